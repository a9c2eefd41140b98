/*
 * Turns left drags into rectangles, reports other pointer movement as positions, and paints the
 * band while a drag runs. With selection off, the mouse handlers and the painting do nothing. A
 * left press either starts a band, held in m_dragging until the release, or in single key mode
 * only reports press and release.
 */
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

dragShowArea::dragShowArea(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unreported.
    setMouseTracking(true);
}

void dragShowArea::setDragColor(int r, int g, int b)
{
    m_color = QColor(r, g, b);
    update();
}

void dragShowArea::setSingleKeyMode(bool on)
{
    m_singleKeyMode = on;
}

void dragShowArea::setSelectEnabled(bool on)
{
    m_selectEnabled = on;
}

QPoint dragShowArea::clamped(const QPoint& p) const
{
    const QRect r = contentsRect();
    return QPoint(std::clamp(p.x(), 0, r.width()), std::clamp(p.y(), 0, r.height()));
}

void dragShowArea::mousePressEvent(QMouseEvent* event)
{
    if (!m_selectEnabled) return;
    if (event->button() == Qt::LeftButton) {
        if (m_singleKeyMode) {
            m_dragging = false;
            emit sigDragAreaMousePressOrRelease(true);
        } else {
            m_pressPoint = m_currentPoint = m_releasePoint = event->pos();
            m_dragging = true;
        }
    } else if (event->button() == Qt::RightButton) {
        emit sigDragArea(0, 0, 0, 0);
    }
}

void dragShowArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_selectEnabled) return;
    if (!m_dragging) {
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        return;
    }
    m_currentPoint = clamped(event->pos());
    update();
}

void dragShowArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_selectEnabled || event->button() != Qt::LeftButton) return;
    if (m_singleKeyMode) {
        // The release goes out before the position because hidDeviceJoinFrame::hoverKeyAt ignores
        // positions while a press is held.
        emit sigDragAreaMousePressOrRelease(false);
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        return;
    }
    m_releasePoint = event->pos();
    m_dragging = false;
    update();
    m_releasePoint = clamped(m_releasePoint);
    emit sigDragArea(m_pressPoint.x(), m_pressPoint.y(), m_releasePoint.x(), m_releasePoint.y());
}

void dragShowArea::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (!m_selectEnabled || !m_dragging) return;
    // Pulls the moving corner 2 pixels towards the press point in either direction: 50 becomes 48
    // and -50 becomes -48.
    auto shrink = [](int extent) { return extent < 0 ? extent + 2 : (extent > 0 ? extent - 2 : 0); };
    const int w = shrink(m_currentPoint.x() - m_pressPoint.x());
    const int h = shrink(m_currentPoint.y() - m_pressPoint.y());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_color;
    fill.setAlpha(100);
    p.fillRect(QRect(m_pressPoint.x(), m_pressPoint.y(), w, h), fill);
    p.setPen(QPen(m_color, 1));
    p.drawRect(QRect(m_pressPoint.x(), m_pressPoint.y(), w, h));
}
