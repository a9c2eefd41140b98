/*
 * Draws a colour disc inside a ring with a knob and reports what the user picks on either. A press
 * in the disc signals the colour shown at that point; a press or drag begun elsewhere sets the
 * ring value and asks for a repaint, and the paint then signals value and angle. The press signal
 * goes out before any colour, and a release or hiding the widget ends the press.
 */
#include "ui/mainwidget/devicePage/lights/SVColorArea.h"

#include <QConicalGradient>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>
#include <QtMath>

#include <cmath>

#include "platform/windowSystem.h"

namespace {
constexpr int kSize = 120;
constexpr int kCentre = 60;
constexpr int kDiscRadius = 40;
}  // namespace

SVColorArea::SVColorArea(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kSize, kSize);
    buildWheelPixmap();
}

// Runs once from the constructor, so a later change of m_wheelDiameter needs another call. The
// white glow is fixed at (60, 60), which is the hue disc's centre when the diameter is 80.
void SVColorArea::buildWheelPixmap()
{
    const int d = m_wheelDiameter;
    m_wheelPixmap = QPixmap(d + 20, d + 20);
    m_wheelPixmap.fill(Qt::transparent);
    QPainter p(&m_wheelPixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    QConicalGradient hue(d / 2 + 20, d / 2 + 20, -140);
    hue.setColorAt(0, QColor(0, 255, 0));
    hue.setColorAt(0.16, QColor(0, 255, 255));
    hue.setColorAt(0.32, QColor(0, 0, 255));
    hue.setColorAt(0.48, QColor(255, 0, 255));
    hue.setColorAt(0.64, QColor(255, 0, 0));
    hue.setColorAt(0.8, QColor(255, 255, 0));
    hue.setColorAt(1, QColor(0, 255, 0));
    p.setBrush(hue);
    p.drawEllipse(20, 20, d, d);

    QRadialGradient white(QPointF(60, 60), 43, QPointF(60, 60));
    white.setColorAt(0, QColor(255, 255, 255));
    white.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(white);
    p.drawEllipse(d / 2 - 17, d / 2 - 18, d - 3, d - 3);
}

// The minimum stands at the top and larger values turn the knob anticlockwise: a quarter of the
// range gives -90, the left side. The two limits must differ, or this divides by zero.
double SVColorArea::knobAngle() const
{
    return -(360.0 / (m_ringMax - m_ringMin)) * (m_ringValue - m_ringMin);
}

void SVColorArea::drawWheel(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, m_wheelPixmap);

    QConicalGradient metal(50, 50, 83);
    metal.setColorAt(0, QColor(255, 255, 255, 255));
    metal.setColorAt(1, QColor(0, 0, 0, 255));
    p.setPen(QPen(QBrush(metal), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(10, 10, 100, 100);

    p.save();
    p.setPen(Qt::NoPen);
    p.translate(kCentre, kCentre);
    p.rotate(knobAngle());
    QLinearGradient knob(0, 0, 16, 16);
    knob.setColorAt(0, m_knobColorStart);
    knob.setColorAt(1, m_knobColorEnd);
    p.setBrush(knob);
    p.drawEllipse(-10, -58, 16, 16);
    p.restore();
}

void SVColorArea::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    drawWheel(p);
    // Each repaint signals, whatever caused it, and several updates may merge into one. A receiver
    // that calls update() on this widget would keep it repainting.
    emit sigMoveingStatus(static_cast<int>(m_ringValue), static_cast<int>(knobAngle()));
    QWidget::paintEvent(event);
}

void SVColorArea::resetRingValue()
{
    m_ringValue = 0;
    update();
}

void SVColorArea::hueChangedSlot(int hue)
{
    m_hue = hue;
    emit svChangedSignal(m_hue, m_saturation, m_value);
    update();
}

void SVColorArea::setRingValueFromPos(const QPointF& pos)
{
    const QPoint centre = rect().center();  // (59, 59): the integer rectangle's centre
    const double dx = pos.x() - centre.x();
    const double dy = pos.y() - centre.y();
    // With dx first, the angle is 0 straight below the centre: below gives half the range, right
    // three quarters and left one quarter, which matches knobAngle.
    const double angle = std::atan2(dx, dy) * 180 / 3.141592653589793;
    double v = (360.0 / 2 + angle) * (m_ringMax - m_ringMin) / 360 + m_ringMin;
    if (!(v > m_ringMin))
        v = m_ringMin;
    else if (!(v < m_ringMax))
        v = m_ringMax;
    m_ringValue = v;
    update();
}

void SVColorArea::mousePressEvent(QMouseEvent* event)
{
    m_buttonHeld = true;
    emit sigMouseIsPress(true);
    const int x = event->pos().x();
    const int y = event->pos().y();
    const float dxf = static_cast<float>(x - kCentre);
    const float dyf = static_cast<float>(y - kCentre);
    const int d = static_cast<int>(std::sqrt(dxf * dxf + dyf * dyf));
    // The distance is cut to whole pixels: (84, 92) lies 24 and 32 away, exactly 40, and so counts
    // as ring.
    if (d < kDiscRadius) {
        m_pressedInDisc = true;
        m_saturation = qBound(0, x, 255);
        m_value = qBound(0, 255 - y, 255);
        emit svChangedSignal(m_hue, m_saturation, m_value);
        pickColorAt(event->globalPos());
        m_ringValue = 0;
        update();
    } else {
        m_pressedInDisc = false;
        setRingValueFromPos(event->localPos());
    }
}

void SVColorArea::mouseMoveEvent(QMouseEvent* event)
{
    // The press decides for the whole drag: one begun in the disc picks once, one begun outside
    // may cross the disc.
    if (m_pressedInDisc) return;
    setRingValueFromPos(event->localPos());
}

void SVColorArea::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    // Cleared before the signal, so a receiver that hides the widget does not make hideEvent
    // report the end again.
    m_buttonHeld = false;
    emit sigMouseIsPress(false);
}

void SVColorArea::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
}

void SVColorArea::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}

void SVColorArea::hideEvent(QHideEvent* event)
{
    // A press whose release will never come here (the page went away under the pointer) still
    // ends: its owner waits for the release before it stores the colour.
    if (m_buttonHeld) {
        m_buttonHeld = false;
        emit sigMouseIsPress(false);
    }
    QWidget::hideEvent(event);
}

QColor SVColorArea::colorAtGlobal(const QPoint& globalPos) const
{
    // Only an X server's screen can be read back (not Wayland's, not one drawn off screen).
    if (windowSystem::isX11()) {
        if (QScreen* screen = QGuiApplication::screenAt(globalPos)) {
            // The grab counts from the screen's own corner: on a screen starting at x = 1920,
            // global 2000 becomes 80.
            const QRect geometry = screen->geometry();
            const QPixmap pixel =
                screen->grabWindow(0, globalPos.x() - geometry.x(), globalPos.y() - geometry.y(), 1, 1);
            if (!pixel.isNull()) {
                const QImage image = pixel.toImage();
                if (!image.isNull() && image.width() > 0 && image.height() > 0)
                    return QColor(image.pixel(0, 0));
            }
        }
    }
    // Our own drawing, at the widget's scale: the same pick as from the screen.
    const QPoint local = mapFromGlobal(globalPos);
    if (!rect().contains(local)) return QColor(255, 255, 255);
    QImage own(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels and drawWheel leaves the surroundings transparent, so
    // the background goes in first.
    own.fill(palette().color(backgroundRole()));
    QPainter painter(&own);
    drawWheel(painter);
    painter.end();
    return QColor(own.pixel(local));
}

void SVColorArea::pickColorAt(const QPoint& globalPos)
{
    const QColor c = colorAtGlobal(globalPos);
    const int r = c.red(), g = c.green(), b = c.blue();
    emit sigGetRGB(r, g, b);
    // Two padded digits per channel: 255, 143, 31 gives #FF8F1F. Translations must keep the three
    // placeholders.
    const QString hex = tr("#%1%2%3")
                            .arg(r, 2, 16, QLatin1Char('0'))
                            .arg(g, 2, 16, QLatin1Char('0'))
                            .arg(b, 2, 16, QLatin1Char('0'))
                            .toUpper();
    emit sigGetHexRGB(hex);
}

void SVColorArea::print2()
{
    pickColorAt(QCursor::pos());
}
