#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// Hand-drawn stepped slider: a groove with m_stepCount + 1 evenly spaced ticks and a round handle
// that the user puts on a tick. Owners call setWidgetSize, setMargin, setStepCount and then
// setCurrentPosition, in that order. Right to left it is drawn and used mirrored (the first tick at the
// right); positions are kept from the start edge.
class sliderCustomWidget : public QWidget {
    Q_OBJECT

public:
    explicit sliderCustomWidget(QWidget* parent = nullptr);

    void setWidgetSize(int w, int h);
    void setStepCount(int n);
    void setCurrentPosition(int index);
    void setMargin(int m);
    void setLineColor(QColor color);
    void setTickColor(QColor color);
    void setHandleColor(QColor color);

signals:
    void sigBackCurrentPositionNum(int currPositionIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool snapToTick(int x);
    // A widget x as the distance the slider counts from its start edge.
    int logicalX(int x) const;

    int m_stepCount = 5;
    int m_margin = 10;
    int m_endX = 120;
    QList<int> m_tickXList;
    int m_lineY = 15;
    int m_handleX = 10;
    int m_handleY = 14;
    int m_pressX = 0;
    QColor m_lineColor{138, 128, 128, 255};
    QColor m_tickColor{138, 128, 128, 255};
    QColor m_handleColor{255, 143, 31, 255};
};
