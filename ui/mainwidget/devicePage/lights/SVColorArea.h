// The colour picker of the lighting page: a hue disc fading to white in its centre, inside a
// metallic ring with a knob. A press in the disc picks the colour shown under the pointer; a press
// or drag on the ring turns the knob and reports the ring position (0..100), with which the page
// darkens the picked colour.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>

class QPainter;

class SVColorArea : public QWidget {
    Q_OBJECT
public:
    explicit SVColorArea(QWidget* parent = nullptr);

    void resetRingValue();
    double ringValue() const { return m_ringValue; }

signals:
    void svChangedSignal(int hue, int saturation, int value);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    void sigMoveingStatus(int valueRotate, int degRotate);
    void sigMouseIsPress(bool isPress);

public slots:
    void hueChangedSlot(int hue);
    // Picks the colour under the mouse pointer.
    void print2();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildWheelPixmap();
    void drawWheel(QPainter& painter) const;
    double knobAngle() const;
    void setRingValueFromPos(const QPointF& pos);
    // The colour shown at a global position: read from the screen where that is possible, else
    // from the wheel's own drawing; white where nothing can be read.
    QColor colorAtGlobal(const QPoint& globalPos) const;
    void pickColorAt(const QPoint& globalPos);

    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    int m_wheelDiameter = 80;
    QPixmap m_wheelPixmap;
    QColor m_knobColorStart{255, 49, 53, 255};
    QColor m_knobColorEnd{250, 250, 250, 255};
    double m_ringValue = 0.0;
    double m_ringMax = 100.0;
    double m_ringMin = 0.0;
    bool m_pressedInDisc = false;
    bool m_buttonHeld = false;  // a press whose release has not come yet
};
