/*
 * Splits a shape's alpha into runs of full coverage and single partly covered pixels, then writes
 * a colour through those lists into one kept image. setShape has to come first: until then in()
 * returns a null image.
 */
#include "ui/mainwidget/devicePage/keyboardView/tintedCoverage.h"

#include <algorithm>

void tintedCoverage::setShape(const QImage& shape)
{
    const QImage source = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_full.clear();
    m_partial.clear();
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int a = qAlpha(line[x]);
            // Rows follow each other without a gap in this index, so a run may go on into the next
            // row.
            const int index = y * source.width() + x;
            if (a == 255) {
                // Most of a shape is inside it: those pixels take the colour as it is, run by run.
                if (!m_full.empty() && m_full.back().first + m_full.back().second == index)
                    ++m_full.back().second;
                else
                    m_full.push_back({index, 1});
            } else if (a != 0) {
                m_partial.push_back({index, a});
            }
        }
    }
    m_image = QImage(source.size(), QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    // Matches the transparent image just filled, so the first real colour differs and is painted.
    m_colour = QColor(0, 0, 0, 0);
}

const QImage& tintedCoverage::in(const QColor& colour)
{
    if (colour == m_colour || m_image.isNull()) return m_image;
    const QRgb c = qPremultiply(colour.rgba());
    // Scan lines of a 32-bit image have no padding.
    auto* pixels = reinterpret_cast<QRgb*>(m_image.bits());
    for (const auto& run : m_full) std::fill_n(pixels + run.first, run.second, c);
    for (const auto& covered : m_partial) {
        // Adding 127 rounds the division: a channel of 200 at coverage 128 gives 25727 / 255 =
        // 100.
        const int a = covered.second;
        auto part = [a](int v) { return (v * a + 127) / 255; };
        pixels[covered.first] = qRgba(part(qRed(c)), part(qGreen(c)), part(qBlue(c)), part(qAlpha(c)));
    }
    m_colour = colour;
    return m_image;
}
