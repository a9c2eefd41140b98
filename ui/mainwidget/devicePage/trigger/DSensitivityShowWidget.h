// The travel gauge of the trigger tab: a column of bars for the key's travel from the top (not
// pressed) to the bottom (fully pressed), one bar per tenth of a millimetre. The user drags either
// one centre handle (one point for press and release) or, in two-handle mode, a left (press) and a
// right (release) handle; each snaps to the nearest tick. Every handle drawn is reported with its
// tick index through sigCurrentStrengthNumBack, so the page always holds what the gauge shows.
#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class DSensitivityShowWidget : public QWidget {
    Q_OBJECT

public:
    enum HandleKind { LEFT = 0, CENTER = 1, RIGHT = 2 };

    explicit DSensitivityShowWidget(QWidget* parent = nullptr);

    // The size the layout arithmetic uses; call setBarCount afterwards to rebuild the ticks.
    void setAreaSize(int width, int height);
    void setBarCount(int n);  // n >= 1; ticks 1 .. n - 1
    void setBarWidth(int width);
    void setColors(QColor bar, QColor live, QColor label, QColor track);
    void setReleaseLabelColor(QColor color);

    // Handle positions as tick indices, clamped to 1 .. n - 1; ignored while there is no tick.
    void setCenterIndex(int v);
    void setLeftIndex(int v);
    void setRightIndex(int v);

    void setLiveTravel(int count);  // clamped to 0 .. n - 1
    void setTwoHandleMode(bool on);
    void setLiveTravelVisible(bool on);
    void setQuickTriggerMode(bool on);

    int liveTravel() const { return m_liveCount; }
    bool isTwoHandleMode() const { return m_twoHandleMode; }
    bool isQuickTriggerMode() const { return m_quickTriggerMode; }
    bool isLiveTravelVisible() const { return m_liveVisible; }
    int barCount() const { return m_barCount; }
    const QList<int>& ticks() const { return m_ticks; }
    QColor barColor() const { return m_barColor; }
    QColor liveColor() const { return m_liveColor; }
    QColor labelColor() const { return m_labelColor; }
    QColor trackColor() const { return m_trackColor; }
    // Where the last paint drew the handles' value texts.
    QList<QRect> valueTextRects() const { return m_valueTextRects; }

    // Tick index of a y position, storing it as the handle's value (ticks must exist).
    int snapToTick(int kind, int y);

    // The label a handle shows for its current value; the release label gives the distance of the
    // release point from the bottom of the travel.
    QString handleLabel(int kind) const;
    // The label text of a travel count: 15 -> "1.5mm".
    static QString travelText(int count);

signals:
    void sigCurrentStrengthNumBack(int whereData, int StrengthNum);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int clampIndex(int v) const;
    void drawLabel(class QPainter& painter, int x, int y, const QColor& color, int kind);
    bool pressOnHandle(int x, int y, int gripX, int lastY) const;

    int m_areaWidth = 0;
    int m_areaHeight = 0;
    int m_barCount = 10;
    int m_barHeight = 0;
    int m_gap = 2;
    QColor m_barColor{92, 92, 126};
    QColor m_liveColor{255, 143, 31};
    QColor m_labelColor{255, 143, 31};
    QColor m_trackColor{26, 27, 49};
    QList<QRect> m_valueTextRects;
    QColor m_releaseLabelColor{255, 49, 53};
    int m_barWidth = 100;
    int m_liveCount = 0;
    bool m_twoHandleMode = false;
    bool m_liveVisible = true;
    bool m_quickTriggerMode = false;
    bool m_dragging = false;
    int m_centerY = 0;
    int m_leftY = 0;
    int m_rightY = 0;
    int m_activeHandle = CENTER;
    QPixmap m_pixCenter;
    QPixmap m_pixLeft;
    QPixmap m_pixRight;
    QList<int> m_ticks;  // y of tick i at position i - 1
    int m_lastLeftY = -1;
    int m_lastRightY = -1;
    int m_liveR = 0, m_liveG = 0, m_liveB = 0;
    int m_stepR = 0, m_stepG = 0, m_stepB = 0;
    int m_centerValue = 0;
    int m_leftValue = 0;
    int m_rightValue = 0;
    int m_prevLeftValue = 0;
    int m_prevRightValue = 0;
};
