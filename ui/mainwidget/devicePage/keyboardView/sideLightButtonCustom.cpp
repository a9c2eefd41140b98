#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"

#include <QLinearGradient>
#include <QPainter>

sideLightButtonCustom::sideLightButtonCustom(QWidget* parent) : layerPaintedButton(parent)
{
    setFixedSize(m_width, m_height);
}

void sideLightButtonCustom::setSegmentSize(int w, int h)
{
    m_width = w;
    m_height = h;
    setFixedSize(w, h);
}

void sideLightButtonCustom::setOrigin(int x, int y)
{
    m_origin = QPoint(x, y);
}

void sideLightButtonCustom::setIndex(int index, int validStatus)
{
    m_index = index;
    m_validStatus = validStatus;
}

void sideLightButtonCustom::setRoundedEnds(bool on)
{
    m_roundedEnds = on;
}

void sideLightButtonCustom::setLightColor(QColor color)
{
    if (color == m_lightColor) return;  // offered many times a second: repaint only a change
    m_lightColor = color;
    repaintFace();
}

void sideLightButtonCustom::paintFace(QPainter& p)
{
    const int w = width(), h = height();
    if (w == h) return;  // a square segment has no direction
    // The bar is a gradient from transparent to the colour in the middle and back, built once per
    // size in white and recoloured on each change.
    const bool rounded = w > h && m_roundedEnds;
    if (m_bar.size() != QSize(w, h) || m_barRounded != rounded) {
        QLinearGradient gradient(0, 0, w > h ? w : 0, w > h ? 0 : h);
        gradient.setColorAt(0, Qt::transparent);
        gradient.setColorAt(0.5, Qt::white);
        gradient.setColorAt(1, Qt::transparent);
        gradient.setSpread(QGradient::RepeatSpread);
        QImage shape(w, h, QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        QPainter raster(&shape);
        raster.setRenderHint(QPainter::Antialiasing);
        raster.setPen(Qt::NoPen);
        raster.setBrush(gradient);
        if (rounded) {
            const int r = h / 2 - 1;
            raster.drawRoundedRect(QRect(0, 0, w, h), r, r, Qt::AbsoluteSize);
        } else {
            raster.drawRect(QRect(0, 0, w, h));
        }
        raster.end();
        m_bar.setShape(shape);
        m_barRounded = rounded;
    }
    p.drawImage(0, 0, m_bar.in(m_lightColor));
}
