#include "ui/mainwidget/devicePage/keyboardView/tintedCoverage.h"

void tintedCoverage::setShape(const QImage& shape)
{
    const QImage source = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_covered.clear();
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            if (qAlpha(line[x]) != 0) m_covered.push_back({y * source.width() + x, qAlpha(line[x])});
    }
    m_image = QImage(source.size(), QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    m_colour = QColor(0, 0, 0, 0);
}

const QImage& tintedCoverage::in(const QColor& colour)
{
    if (colour == m_colour || m_image.isNull()) return m_image;
    const QRgb c = qPremultiply(colour.rgba());
    // Scan lines of a 32-bit image have no padding.
    auto* pixels = reinterpret_cast<QRgb*>(m_image.bits());
    for (const auto& covered : m_covered) {
        const int a = covered.second;
        auto part = [a](int v) { return (v * a + 127) / 255; };
        pixels[covered.first] = qRgba(part(qRed(c)), part(qGreen(c)), part(qBlue(c)), part(qAlpha(c)));
    }
    m_colour = colour;
    return m_image;
}
