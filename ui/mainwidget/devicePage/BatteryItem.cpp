/*
 * Paints a small battery whose fill colour and width are worked out when the level is set, not
 * while painting. The level colour switch is read both then and in the paint step, so it should be
 * set before the value.
 */
#include "ui/mainwidget/devicePage/BatteryItem.h"

#include <QPainter>

BatteryItem::BatteryItem(QWidget* parent) : QLabel(parent) {}

// Expects 0 to 100. Up to 25 is red, 26 to 50 amber, and above that green; with level colours off
// it is always green.
void BatteryItem::setBatteryValue(int percent)
{
    if (!m_levelColorEnabled)
        m_fillColor = QColor(100, 150, 100);
    else if (percent >= 0 && percent <= 25)
        m_fillColor = QColor(255, 60, 0);
    else if (percent >= 26 && percent <= 50)
        m_fillColor = QColor(200, 140, 0);
    else
        m_fillColor = QColor(100, 150, 100);
    m_batteryValue = percent;
    // One pixel for each four percent, rounded down: 100 gives 25 and 50 gives 12, which fits
    // inside the 29 pixel outline.
    m_fillWidth = percent / 4;
    update();
}

// Neither recolours nor repaints by itself; the fill colour follows at the next setBatteryValue.
void BatteryItem::setLevelColorEnabled(bool enabled)
{
    m_levelColorEnabled = enabled;
}

void BatteryItem::setOutlineColor(QColor color)
{
    m_outlineColor = color;
}

void BatteryItem::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // The picture of the battery keeps its shape right to left; it only stands at the leading edge.
    painter.setLayoutDirection(Qt::LeftToRight);
    // The picture takes about 32 pixels, so in a label 100 wide it starts at x = 68.
    if (layoutDirection() == Qt::RightToLeft) painter.translate(width() - 32, 0);
    painter.setPen(QColor(136, 205, 12, 255));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0, 0, 29, 15), 2.0, 2.0, Qt::AbsoluteSize);
    painter.drawRect(29, 5, 1, 6);
    painter.drawRect(29, 5, 2, 6);

    painter.setPen(m_fillColor);
    painter.setBrush(m_fillColor);
    painter.drawRect(2, 2, m_fillWidth, 11);

    if (m_levelColorEnabled) {
        QFont font("Microsoft YaHei");
        font.setPointSize(7);
        font.setWeight(75);
        font.setItalic(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        painter.setFont(font);
        painter.setPen(QColor(235, 245, 245, 255));
        painter.drawText(QRectF(2.0, 2.0, 25.0, 11.0), Qt::AlignCenter,
                         QString::number(m_batteryValue) + "%");
    }
}
