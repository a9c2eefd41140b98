/*
 * Keeps groove, ticks and handle as x distances from the start edge and mirrors them only at two
 * points: mouse positions in logicalX() and the painter in paintEvent(). Presses and moves put the
 * handle on a tick and report that tick's index through sigBackCurrentPositionNum. setStepCount()
 * reads the width and the margin, so both must be set before it.
 */
#include "widgets/sliderCustomWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

namespace {
// A press or move closer than this to a tick puts the handle on it.
constexpr int kSnapDistance = 5;
constexpr int kHandleRadius = 6;
}  // namespace

sliderCustomWidget::sliderCustomWidget(QWidget* parent) : QWidget(parent)
{
    setFixedSize(130, 30);
}

void sliderCustomWidget::setWidgetSize(int w, int h)
{
    setFixedSize(w, h);
    m_endX = w - m_margin;
    m_handleY = h / 2 - 1;
    m_lineY = h / 2;
}

void sliderCustomWidget::setStepCount(int n)
{
    // Zero would divide by zero below; the ticks already there stay.
    if (n == 0) return;
    m_stepCount = n;
    m_tickXList.clear();
    const int span = width() - 2 * m_margin;
    // Whole pixels: at width 130 and margin 10, 4 steps give a span of 110, a step of 27 and ticks
    // at 10, 37, 64, 91 and 118, where the groove then ends.
    const int step = span / n;
    for (int i = 0; i <= n; ++i) m_tickXList.append(m_margin + i * step);
    // When the span does not divide evenly the groove ends at the last tick.
    if (span % n != 0)
        m_endX = step * n + m_margin;
    else
        m_endX = width() - m_margin;
}

void sliderCustomWidget::setCurrentPosition(int index)
{
    // The same rounded-down step as in setStepCount() lands the handle exactly on a tick. No
    // signal is sent from here.
    m_handleX = index * ((width() - 2 * m_margin) / m_stepCount) + m_margin;
    update();
}

void sliderCustomWidget::setMargin(int m)
{
    m_margin = m;
}

void sliderCustomWidget::setLineColor(QColor color)
{
    m_lineColor = color;
    update();
}

void sliderCustomWidget::setTickColor(QColor color)
{
    m_tickColor = color;
    update();
}

void sliderCustomWidget::setHandleColor(QColor color)
{
    m_handleColor = color;
    update();
}

// Takes the first tick less than 5 pixels away: one at 37 catches 33 to 41. It signals even when
// the handle is already there.
bool sliderCustomWidget::snapToTick(int x)
{
    for (int i = 0; i < m_tickXList.size(); ++i) {
        const int tick = m_tickXList.at(i);
        if (x - kSnapDistance < tick && tick < x + kSnapDistance) {
            m_handleX = tick;
            emit sigBackCurrentPositionNum(i);
            return true;
        }
    }
    return false;
}

int sliderCustomWidget::logicalX(int x) const
{
    // Pixels run from 0 to width() - 1, so at width 130 right to left, 129 becomes 0.
    return isRightToLeft() ? width() - 1 - x : x;
}

void sliderCustomWidget::mousePressEvent(QMouseEvent* event)
{
    const int x = logicalX(event->pos().x());
    m_pressX = x;

    if (!snapToTick(x)) {
        // Away from every tick: one step towards the press.
        if (m_handleX < x) {
            // The first tick past the handle: from 10, a press at 80 goes to 37 only.
            for (int i = 0; i < m_tickXList.size(); ++i) {
                if (m_tickXList.at(i) > m_handleX) {
                    m_handleX = m_tickXList.at(i);
                    emit sigBackCurrentPositionNum(i);
                    break;
                }
            }
        } else if (m_handleX > x) {
            for (int i = m_tickXList.size() - 1; i >= 0; --i) {
                if (m_tickXList.at(i) < m_handleX) {
                    m_handleX = m_tickXList.at(i);
                    emit sigBackCurrentPositionNum(i);
                    break;
                }
            }
        } else {
            return;
        }
    }
    update();
}

void sliderCustomWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Between ticks the handle stays put, so a drag jumps from tick to tick.
    snapToTick(logicalX(event->pos().x()));
    update();
}

void sliderCustomWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Right to left the first step lies at the right, as a QSlider's minimum does.
    if (isRightToLeft()) {
        painter.translate(width() - 1, 0);
        painter.scale(-1, 1);
    }

    QPen pen(m_lineColor, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.drawLine(m_margin, m_lineY, m_endX, m_lineY);

    pen.setColor(m_tickColor);
    painter.setPen(pen);
    for (int tick : qAsConst(m_tickXList)) painter.drawLine(tick, m_lineY - 3, tick, m_lineY - 1);

    painter.setPen(Qt::NoPen);
    QRadialGradient gradient(m_handleX, m_handleY, kHandleRadius, m_handleX, m_handleY);
    gradient.setColorAt(0, m_handleColor);
    gradient.setColorAt(1, Qt::transparent);
    painter.setBrush(gradient);
    painter.drawEllipse(QPoint(m_handleX, m_handleY), kHandleRadius, kHandleRadius);
    painter.end();

    QWidget::paintEvent(event);
}
