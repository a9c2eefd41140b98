/*
 * Keeps the state of one key cap and turns it into a picture on demand. The setters store
 * geometry, key identity, state flags and colours, and those that change the look right away end
 * in repaintFace(). paintFace() then picks one display mode from the flags and hands a fill and a
 * border to paintOutline(), which draws either the rounded cap or the L-shaped Enter. A lit cap
 * may get its legend on top, tinted from the mask given to setLegendMask(). Sizes are in pixels of
 * the current cap, so the Enter shape has to be set after the cap size.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <QPolygon>
#include <QRegion>
#include <algorithm>

#include "widgets/themeStyle.h"

namespace {

// Both greys are translucent, so the legend in the picture stays readable under a greyed key.
const QColor kNotRemappableFill(128, 128, 128, 90);
const QColor kNotRemappableBorder(128, 128, 128, 150);

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The keyboard picture's cap colour that a lit cap's fill is blended over.
const QColor kPictureCap(150, 150, 165);

}  // namespace

// Judges the colour as it looks on the picture, not the raw fill. Black at alpha 128 over the
// cap's 150 gives about 75 per channel, which is below the limit and gets the light legend. A
// fully transparent fill leaves the cap's own grey, which gets the dark one.
QColor keyboardButCustom::legendColorOn(const QColor& fill)
{
    const double a = fill.alphaF();
    // Dividing by 255 brings the mix into the 0 to 1 range that fromRgbF() takes.
    auto blend = [a](int c, int under) { return (a * c + (1.0 - a) * under) / 255.0; };
    // The colour seen: the fill over the picture's cap.
    const QColor seen =
        QColor::fromRgbF(blend(fill.red(), kPictureCap.red()), blend(fill.green(), kPictureCap.green()),
                         blend(fill.blue(), kPictureCap.blue()));
    // The contrast against black and against white meet at a luminance of about 0.18.
    return themeStyle::relativeLuminance(seen) > 0.18 ? QColor(20, 20, 28) : QColor(250, 250, 250);
}

keyboardButCustom::keyboardButCustom(QWidget* parent) : layerPaintedButton(parent)
{
    setFixedSize(m_capWidth, m_capHeight);
}

// The rounded border follows a new size by itself at the next paint, but the notch and the widget
// mask of an L-shaped Enter do not: call setEnterShape() again afterwards.
void keyboardButCustom::setCapSize(int w, int h)
{
    m_capWidth = w;
    m_capHeight = h;
    setFixedSize(w, h);
}

void keyboardButCustom::setOrigin(int x, int y)
{
    m_origin = QPoint(x, y);
}

void keyboardButCustom::setKey(int keyCode, QString label)
{
    m_keyCode = keyCode;
    m_label = label;
}

void keyboardButCustom::setRowColumn(int row, int column)
{
    m_row = row;
    m_column = column;
}

void keyboardButCustom::setSpecialEnter(bool on)
{
    m_specialEnter = on;
}

void keyboardButCustom::setShapeKind(int kind)
{
    m_shapeKind = kind;
}

void keyboardButCustom::setEnterShape(int a, int b)
{
    m_notchWidth = a;
    m_upperHeight = b;
    m_lowerWidth = m_capWidth - a;
    m_lowerHeight = m_capHeight - b;
    // Clicks and paint outside the L pass through to the picture.
    const int W = m_capWidth, H = m_capHeight;
    // The L leaves out the lower left corner. The 3 px margin beyond the notch keeps the 2 px
    // lines that paintEnterShape() draws at y = b and x = a inside the mask.
    const QPolygon shape({QPoint(0, b + 3), QPoint(a - 3, b + 3), QPoint(a - 3, H), QPoint(W, H),
                          QPoint(W, 0), QPoint(0, 0), QPoint(0, b)});
    setMask(QRegion(shape, Qt::OddEvenFill));
}

// Passing false for repaint lets a caller change several things and repaint once. The reason has
// no effect here.
void keyboardButCustom::setSelected(bool selected, bool repaint, int reason)
{
    Q_UNUSED(reason);
    m_selected = selected;
    if (repaint) repaintFace();
}

void keyboardButCustom::setHovered(bool hovered)
{
    m_hovered = hovered;
    repaintFace();
}

// The mark shows only in light mode with highlighting enabled; the other branches of paintFace()
// do not look at it.
void keyboardButCustom::setDragMarked(bool marked)
{
    m_dragMarked = marked;
    repaintFace();
}

void keyboardButCustom::setHaveFunction(bool have)
{
    m_haveFunction = have;
    repaintFace();
}

// Does not repaint, and neither does setHighlightEnabled(): the change shows at the cap's next
// repaint, which refresh() can request.
void keyboardButCustom::setRemappable(bool remappable)
{
    m_remappable = remappable;
}

void keyboardButCustom::setHighlightEnabled(bool enabled)
{
    m_highlightEnabled = enabled;
}

void keyboardButCustom::setLightMode(bool on)
{
    if (on == m_lightMode) return;
    m_lightMode = on;
    repaintFace();  // the light colour no longer repaints a cap whose colour stays the same
}

void keyboardButCustom::setTravelDisplayMode(bool on)
{
    m_travelDisplay = on;
    repaintFace();
}

void keyboardButCustom::setLightDisplayOn(bool on)
{
    if (on == m_lightDisplayOn) return;
    m_lightDisplayOn = on;
    repaintFace();
}

void keyboardButCustom::setLightColor(QColor color)
{
    if (!m_lightDisplayOn) {
        m_lightColor = QColor(0, 0, 0, 0);
        return;
    }
    // The light clock offers every cap its colour many times a second: repaint only a change.
    if (color == m_lightColor) return;
    m_lightColor = color;
    repaintFace();
}

// Stored for getCustomLightColor() only; painting uses the live light colour.
void keyboardButCustom::setCustomLightColor(QColor color)
{
    m_customLightColor = color;
}

// Like the other single colour setters it does not repaint, so that setThemeColors() can set them
// all and repaint once.
void keyboardButCustom::setFunctionFillColor(QColor color)
{
    m_functionFill = withAlpha(color, 50);
}

void keyboardButCustom::setFunctionBorderColor(QColor color)
{
    m_functionBorder = color;
}

void keyboardButCustom::setHoverFillColor(QColor color)
{
    m_hoverFill = withAlpha(color, 50);
}

void keyboardButCustom::setSelectedFillColor(QColor color)
{
    m_selectedFill = withAlpha(color, 50);
}

void keyboardButCustom::setHoverBorderColor(QColor color)
{
    m_hoverBorder = color;
}

void keyboardButCustom::setSelectedBorderColor(QColor color)
{
    m_selectedBorder = color;
}

void keyboardButCustom::setThemeColors(QColor selected, QColor accent)
{
    setSelectedFillColor(selected);
    setSelectedBorderColor(selected);
    setHoverFillColor(accent);
    setHoverBorderColor(accent);
    setFunctionFillColor(accent);
    setFunctionBorderColor(accent);
    m_lightHighlight = accent;
    repaintFace();
}

void keyboardButCustom::refresh()
{
    repaintFace();
}

void keyboardButCustom::enterEvent(QEvent* event)
{
    m_hovered = true;
    // Sent after the flag is set, so a directly connected slot already sees isHovered() as true.
    emit sigCustomButMouseEnter();
    repaintFace();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent* event)
{
    m_hovered = false;
    emit sigCustomButMouseLeave();
    repaintFace();
    QToolButton::leaveEvent(event);
}

// The key codes that stay without a light fill when lighting is shown with highlighting off. In
// the other modes they are painted like any other key.
bool keyboardButCustom::isWheelOrRoller() const
{
    switch (m_keyCode) {
        case 800:
        case 801:
        case 802:
        case 850:
        case 851:
        case 852:
        case 901:
        case 902:
        case 950:
        case 951:
            return true;
        default:
            return false;
    }
}

void keyboardButCustom::paintRounded(QPainter& p, const QColor& fill, const QColor& border)
{
    // The fill stays 1 px inside the edge: a 34 x 38 cap without contents margins gets a 32 x 36
    // fill.
    const QRect inner = contentsRect().adjusted(1, 1, -1, -1);
    p.fillRect(inner, fill);
    // A transparent border means fill only, which also avoids building the outline for caps that
    // never show one.
    if (border.alpha() == 0) return;
    // The 3 px rounded border, rasterised once per cap size.
    if (m_outline.size() != QSize(m_capWidth, m_capHeight)) {
        QPainterPath rounded;
        // The path runs along the image's edge, so the outer half of the 3 px stroke is cut off
        // and about 1.5 px remains visible along the straight sides.
        rounded.addRoundedRect(QRectF(0, 0, m_capWidth, m_capHeight), 6, 6, Qt::AbsoluteSize);
        QPainterPathStroker stroker;
        stroker.setWidth(3);
        stroker.setCapStyle(Qt::SquareCap);
        stroker.setJoinStyle(Qt::BevelJoin);
        QImage shape(m_capWidth, m_capHeight, QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        QPainter raster(&shape);
        raster.setRenderHint(QPainter::Antialiasing);
        raster.fillPath(stroker.createStroke(rounded), Qt::white);
        raster.end();
        m_outline.setShape(shape);
    }
    p.drawImage(0, 0, m_outline.in(border));
}

void keyboardButCustom::paintEnterShape(QPainter& p, const QColor& fill, const QColor& border)
{
    // Only shape kind 1 has a drawing; with the default kind 0 a special Enter paints neither fill
    // nor border.
    if (m_shapeKind != 1) return;
    const int a = m_notchWidth, b = m_upperHeight, W = m_capWidth, H = m_capHeight;
    // The two notch edges use the thin pen because they lie wholly inside the cap. The thick lines
    // run on the cap's outer edge, where part of their width falls outside.
    QPen thin(border, 2);
    QPen thick(border, 3);
    p.setPen(thin);
    p.drawLine(5, b, a - 5, b);
    p.drawLine(a, b + 5, a, H - 5);
    p.setPen(thick);
    p.drawLine(a + 5, H, W - 5, H);
    p.drawLine(W, H - 5, W, 5);
    p.drawLine(W - 5, 0, 5, 0);
    p.drawLine(0, b - 5, 0, 5);
    p.setPen(thin);
    const struct {
        int x, y, start, span;
    } arcs[] = {{0, b - 10, -180, 90}, {a, H - 10, -180, 90}, {a - 10, b, 360, 90},
                {W - 10, 0, 360, 90},  {0, 0, 90, 90},        {W - 10, H - 10, -90, 90}};
    // drawArc() takes sixteenths of a degree, counter-clockwise from three o'clock. The third
    // entry, 360 with a span of 90, is thus the top right quarter of its box and joins the two
    // notch edges.
    for (const auto& arc : arcs) p.drawArc(QRect(arc.x, arc.y, 10, 10), arc.start * 16, arc.span * 16);
    // This arc is in the fill colour and follows the inner side of the bend, where the rounded
    // corner of the lower rectangle would leave a gap.
    p.setPen(QPen(fill, 2));
    p.drawArc(QRect(a - 8, b - 1, 10, 10), 360 * 16, 90 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRect(2, 2, W - 4, b - 3), 6, 6, Qt::RelativeSize);
    p.drawRoundedRect(QRect(a + 1, b - 1, (W - a) - 3, H - b - 1), 6, 6, Qt::RelativeSize);
}

void keyboardButCustom::paintOutline(QPainter& p, const QColor& fill, const QColor& border)
{
    // The Enter drawing changes pen and brush; restoring them keeps one layer from affecting the
    // next when paintFace() stacks several.
    p.save();
    if (m_specialEnter)
        paintEnterShape(p, fill, border);
    else
        paintRounded(p, fill, border);
    p.restore();
}

void keyboardButCustom::setLegendMask(const QImage& mask, int inset)
{
    m_legendInset = inset;
    // The tinted copies belong to the old mask. Clearing them makes paintLegend() build new ones
    // when a lit cap next needs them.
    m_legendDark = m_legendLight = QImage();
    if (mask.isNull()) {
        m_legendMask = QImage();
        return;
    }
    m_legendMask = mask.convertToFormat(QImage::Format_Alpha8);
    repaintFace();
}

void keyboardButCustom::paintLegend(QPainter& p)
{
    // Below half opacity the picture's own print still shows through the fill, so no second legend
    // is drawn over it.
    if (m_legendMask.isNull() || m_lightColor.alpha() < 128) return;
    // Testing one copy is enough, as both are cleared and built together.
    if (m_legendDark.isNull()) {
        auto tinted = [this](const QColor& c) {
            QImage out(m_legendMask.size(), QImage::Format_ARGB32_Premultiplied);
            out.fill(c);
            QPainter tint(&out);
            // DestinationIn keeps the flat colour only where the mask has coverage, which turns
            // the filled image into coloured print.
            tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            tint.drawImage(0, 0, m_legendMask);
            tint.end();
            // An image keeps the paint engine it was painted with as long as it lives: a copy does not.
            return out.copy();
        };
        m_legendDark = tinted(legendColorOn(QColor(255, 255, 255)));
        m_legendLight = tinted(legendColorOn(QColor(0, 0, 0)));
    }
    const bool dark = legendColorOn(m_lightColor) == legendColorOn(QColor(255, 255, 255));
    // Kept inside the cap, as the layer drawing it does not clip.
    const QRect inside = QRect(0, 0, m_capWidth - 2 * m_legendInset, m_capHeight - 2 * m_legendInset);
    if (inside.isEmpty()) return;
    p.drawImage(QPoint(m_legendInset, m_legendInset), dark ? m_legendDark : m_legendLight, inside);
}

// The modes exclude each other in this order: travel display, lighting with highlighting, lighting
// alone, key customisation. An earlier one hides the flags that only a later one reads.
void keyboardButCustom::paintFace(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor clear(0, 0, 0, 0);
    // Looks at the colour channels only, so black counts as unlit whatever its alpha.
    const bool lit = m_lightColor.red() || m_lightColor.green() || m_lightColor.blue();

    if (m_travelDisplay) {
        paintOutline(p, m_lightColor, (m_selected || m_hovered) ? m_lightHighlight : clear);
    } else if (m_lightMode && m_highlightEnabled) {
        if (lit) {
            paintOutline(p, m_lightColor, (m_hovered || m_dragMarked) ? m_lightHighlight : m_lightColor);
            paintLegend(p);
        } else {
            paintOutline(p, clear, (m_dragMarked || m_hovered) ? m_lightHighlight : clear);
        }
    } else if (m_lightMode) {
        // These keys get a fully transparent outline even when a light colour has been set for
        // them.
        if (!m_specialEnter && isWheelOrRoller()) {
            paintOutline(p, clear, clear);
        } else {
            paintOutline(p, m_lightColor, m_lightColor);
            if (lit) paintLegend(p);
        }
    } else {
        // Key customisation: the layers are drawn on one painter, in this order.
        if (m_haveFunction) {
            p.setBrush(Qt::transparent);
            paintOutline(p, m_functionFill, m_functionBorder);
        }
        // A selected key shows the hover colours under the mouse even with highlighting disabled,
        // and is not greyed when it cannot be remapped.
        if (m_selected) {
            if (m_hovered)
                paintOutline(p, m_hoverFill, m_hoverBorder);
            else
                paintOutline(p, m_selectedFill, m_selectedBorder);
        } else {
            if (m_hovered && m_highlightEnabled) paintOutline(p, m_hoverFill, m_hoverBorder);
            // A key that cannot take a function is greyed, not outlined in red: red is the mark of
            // the selected key, and on a layer where no key can be remapped every key would look
            // selected.
            if (!m_remappable) paintOutline(p, kNotRemappableFill, kNotRemappableBorder);
        }
    }
}
