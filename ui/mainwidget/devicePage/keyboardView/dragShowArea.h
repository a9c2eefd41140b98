// A transparent layer over the keyboard view that draws a rubber band and reports pointer
// movements, presses and dragged rectangles while the lighting or trigger tab selects several keys.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

class dragShowArea : public QWidget {
    Q_OBJECT

public:
    explicit dragShowArea(QWidget* parent = nullptr);

    void setDragColor(int r, int g, int b);
    // Over a key a left press toggles that key instead of starting a band.
    void setSingleKeyMode(bool on);
    void setSelectEnabled(bool on);

    bool isSingleKeyMode() const { return m_singleKeyMode; }
    bool isSelectEnabled() const { return m_selectEnabled; }
    QColor dragColor() const { return m_color; }

signals:
    void sigDragArea(int startX, int startY, int endX, int endY);
    void sigDragShowAreaMouseMovePoint(int moveX, int moveY);
    void sigDragAreaMousePressOrRelease(bool isMousePress);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint clamped(const QPoint& p) const;

    bool m_dragging = false;
    QPoint m_pressPoint;
    QPoint m_currentPoint;
    QPoint m_releasePoint;
    QColor m_color{255, 143, 31};
    bool m_singleKeyMode = false;
    bool m_selectEnabled = false;
};
