// A shape rasterised once and drawn in any colour. The light clock recolours the caps' borders and
// the side-light bars many times a second; rasterising an antialiased outline or a gradient each
// time cost more than all the rest of their painting. Each covered pixel keeps its coverage and
// takes the colour, premultiplied, just as an antialiased fill of the shape in that colour gives.
#pragma once

#include <QColor>
#include <QImage>

#include <utility>
#include <vector>

class tintedCoverage {
public:
    // `shape`: the shape in opaque white on transparent (its alpha is the coverage).
    void setShape(const QImage& shape);
    bool isNull() const { return m_image.isNull(); }
    QSize size() const { return m_image.size(); }
    // The shape in `colour`; recoloured only when the colour differs from the last call's.
    const QImage& in(const QColor& colour);

private:
    std::vector<std::pair<int, int>> m_full;     // runs of fully covered pixels: first index, length
    std::vector<std::pair<int, int>> m_partial;  // pixel index, coverage 1-254
    QImage m_image;
    QColor m_colour;
};
