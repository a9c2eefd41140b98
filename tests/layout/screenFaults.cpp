#include "screenFaults.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace screenFaults {

namespace {

// Pixels of overlap, clipping or excess below which nothing is reported (anti-aliasing, rounding).
constexpr int kSlack = 2;
constexpr double kMinContrast = 3.0;
// Contrast between a checked button and an unchecked one, in fill or in text: a difference of hue
// alone (pink beside light pink) is not seen at a glance.
constexpr double kMinStateContrast = 1.3;
// Free pixels a push button's text keeps from its border, and texts side by side keep between them.
constexpr int kPadding = 4;
constexpr int kMinGap = 6;
// A radio circle or check box lies about 6 px from its own text; the text before it keeps clearly more.
constexpr int kMinGapBeforeIndicator = 10;

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QString describe(const QWidget* w)
{
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName();
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), name);
}

// What a button shows of its text: "&&" is a literal ampersand, a single '&' marks a shortcut
// and is not drawn. `lost` tells whether a single '&' swallowed itself.
QString shownButtonText(const QString& text, bool* lost)
{
    QString shown;
    *lost = false;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            } else {
                *lost = true;
            }
            continue;
        }
        shown += text.at(i);
    }
    return shown;
}

bool matches(const QWidget* w, const char* pattern)
{
    const QLatin1String p(pattern);
    return p == QLatin1String("*") || w->objectName() == p || w->inherits(pattern);
}

// Parents whose children are their own mechanics (pages of a stack, viewports, spin box parts).
bool hasOwnMechanics(const QWidget* parent)
{
    return qobject_cast<const QStackedWidget*>(parent) || qobject_cast<const QAbstractScrollArea*>(parent) ||
           qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent) ||
           qobject_cast<const QLineEdit*>(parent);
}

// The viewport of a scrolling area: what lies outside it may be scrolled into view.
bool scrollsItsContent(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return parent && qobject_cast<const QAbstractScrollArea*>(parent) &&
           static_cast<const QAbstractScrollArea*>(parent)->viewport() == w;
}

// What of a rectangle of a widget (in window coordinates) its ancestors and the window let be seen,
// and whether a cut is one the user can scroll away.
struct Clip {
    QRect wanted;
    QRect visible;
    const QAbstractScrollArea* area = nullptr;  // the innermost scrolling area around the widget
    bool moves = false;                         // inside a ticker whose text moves through its room

    bool cutAcross() const { return visible.width() < wanted.width() - kSlack; }
    bool cutDown() const { return visible.height() < wanted.height() - kSlack; }
    bool outOfView() const { return cutAcross() || cutDown(); }
    // A cut is reachable only across a direction in which the area shows its scroll bar: a cut at
    // the edge of an area with no bar that way (turned off, or not needed as the area sees it)
    // cannot be scrolled into view. (A horizontal bar is a fault of its own, reported apart.)
    bool cut() const
    {
        if (moves || (area && visible.isEmpty())) return false;
        const bool across = cutAcross() && !(area && area->horizontalScrollBar()->isVisible());
        const bool down = cutDown() && !(area && area->verticalScrollBar()->isVisible());
        return across || down;
    }
};

Clip clipOf(QWidget* w, const QRect& inWindow, QWidget* window)
{
    Clip clip;
    clip.wanted = inWindow;
    clip.visible = inWindow;
    clip.moves = w->inherits("TextMoveWidget");
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        clip.visible &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        clip.moves = clip.moves || p->inherits("TextMoveWidget");
        if (!clip.area && scrollsItsContent(p))
            clip.area = static_cast<const QAbstractScrollArea*>(p->parentWidget());
    }
    clip.visible &= window->rect();
    return clip;
}

// Room a single line of text takes: its advance across, its inked height (a line's leading may be cut).
QSize inkSize(const QFontMetrics& fm, const QString& text)
{
    return QSize(fm.horizontalAdvance(text), fm.tightBoundingRect(text).height());
}

// Room the line takes on screen: the contrast is read over the whole line, not only its ink.
QSize lineSize(const QFontMetrics& fm, const QString& text)
{
    return QSize(fm.horizontalAdvance(text), fm.height());
}

// How far up and down the ink of a line of text reaches (across: the rectangle's width) when it is drawn into
// `rect` with `flags`, as a label or a button draws it: drawn for real on a canvas with room all round, so
// that every script, shaping and fallback font counts. A null rectangle when nothing is inked.
QRect inkRect(const QWidget* widget, const QString& text, const QRect& rect, int flags)
{
    const int pad = rect.height() + 16;
    QImage canvas(rect.width() + 2 * pad, rect.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    // At the widget's resolution: a point size gives as many pixels as on its screen.
    canvas.setDotsPerMeterX(qRound(widget->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(widget->logicalDpiY() / 0.0254));
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setLayoutDirection(widget->layoutDirection());
        painter.setFont(widget->font());
        painter.setPen(Qt::black);
        // Unclipped: the widget cuts what leaves its rectangle, here it shows how much that is.
        painter.drawText(rect.translated(pad - rect.left(), pad - rect.top()), flags | Qt::TextDontClip,
                         text);
    }
    // Faint anti-aliasing at a glyph's edge (under half covered) does not count as ink.
    constexpr int kInkAlpha = 128;
    const auto inked = [&](int y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(line[x]) >= kInkAlpha) return true;
        return false;
    };
    // Only how far the ink reaches up and down counts: the rows are searched from each edge inwards.
    int top = 0;
    while (top < canvas.height() && !inked(top)) ++top;
    if (top == canvas.height()) return QRect();
    int bottom = canvas.height() - 1;
    while (bottom > top && !inked(bottom)) --bottom;
    return QRect(rect.left(), top + rect.top() - pad, rect.width(), bottom - top + 1);
}

// The first column, from the left, with a pixel that stands out from the background (1.5:1); -1
// when none does.
int firstInkColumn(const QImage& image, const QColor& background)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (contrastRatio(image.pixelColor(x, y), background) >= 1.5) return x;
    return -1;
}

// Whether a style sheet on the scroll bar, an ancestor or the application styles vertical scroll bars.
bool hasScrollBarRule(const QWidget* bar)
{
    static const QRegularExpression rule(QStringLiteral("QScrollBar(:vertical)?\\s*(\\{|::handle:vertical)"));
    QStringList sheets{qApp->styleSheet()};
    for (const QWidget* p = bar; p; p = p->parentWidget()) sheets << p->styleSheet();
    for (const QString& sheet : qAsConst(sheets))
        if (sheet.contains(rule)) return true;
    return false;
}

QImage opaque(const QImage& image)
{
    // Transparent window parts show black where no compositor blends them.
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    return out;
}

QImage grabOpaque(QWidget* w)
{
    return opaque(w->grab().toImage());
}

// Notes the first paint of a widget: the sign that a window just shown has been laid out and drawn.
class PaintSeen : public QObject {
public:
    explicit PaintSeen(QWidget* watched) : m_watched(watched) { watched->installEventFilter(this); }
    ~PaintSeen() override
    {
        if (m_watched) m_watched->removeEventFilter(this);
    }
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) m_seen = true;
        return false;
    }

private:
    QPointer<QWidget> m_watched;
    bool m_seen = false;
};

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

TextPixels measureText(const QImage& image)
{
    TextPixels result;
    if (image.width() < 2 || image.height() < 2) return result;
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), background = it.key();
    result.background = QColor(background);
    result.text = result.background;
    result.ratio = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrastRatio(QColor(it.key()), result.background);
        if (ratio > result.ratio) result.ratio = ratio, result.text = QColor(it.key());
    }
    return result;
}

void Inspector::report(const QString& place, QWidget* widget, const QString& what)
{
    const QString line = QStringLiteral("%1: %2: %3").arg(place, widget ? describe(widget) : QString(), what);
    // The same fault seen again from another screen of the same window is reported once.
    const QString key = (widget ? describe(widget->window()) + describe(widget) : QString()) + what;
    if (m_seen.contains(key)) return;
    m_seen.insert(key);
    m_findings << line;
}

bool Inspector::overlapIntended(const QWidget* a, const QWidget* b) const
{
    for (const IntendedOverlap& o : m_intended)
        if ((matches(a, o.first) && matches(b, o.second)) || (matches(b, o.first) && matches(a, o.second)))
            return true;
    return false;
}

void Inspector::checkOverlaps(QWidget* parent, const QString& place)
{
    if (hasOwnMechanics(parent)) return;
    QList<QWidget*> shown;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (w->width() <= kSlack || w->height() <= kSlack) continue;
        shown << w;
    }
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRect both = shown[i]->geometry() & shown[j]->geometry();
            if (both.width() <= kSlack || both.height() <= kSlack) continue;
            if (overlapIntended(shown[i], shown[j])) continue;
            report(place, shown[i],
                   QStringLiteral("overlaps %1 by %2x%3 px")
                       .arg(describe(shown[j]))
                       .arg(both.width())
                       .arg(both.height()));
        }
}

void Inspector::checkText(QWidget* w, const QImage& shot, QWidget* window, const QString& place)
{
    QString shown;
    QRect room;       // where the text is drawn, in widget coordinates
    QRect ink;        // what a neighbour must keep clear of (the text, and an indicator beside it)
    QRect indicator;  // a radio circle's or check box's, in widget coordinates
    QSize need;
    bool measured = true;  // false: the widget computed its own fit (wrapped or rich text)
    const QFontMetrics fm(w->font());

    for (const QString& name : qAsConst(m_textNotDrawn))
        if (w->inherits(qPrintable(name))) return;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull()) return;
        const int m = label->margin();
        room = label->contentsRect().adjusted(m, m, -m, -m);
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (label->wordWrap() || rich) {
            measured = false;
            const int height =
                label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            if (height > label->height() + kSlack)
                report(place, w,
                       QStringLiteral("text needs %1 px of height, has %2").arg(height).arg(label->height()));
            if (!label->wordWrap() && label->sizeHint().width() > label->width() + kSlack)
                report(place, w,
                       QStringLiteral("text needs %1 px of width, has %2")
                           .arg(label->sizeHint().width())
                           .arg(label->width()));
            shown = label->text();
        } else {
            shown = label->text();
            need = inkSize(fm, shown);
            // A leading alignment follows the text's own direction: Arabic lies at the right.
            const Qt::LayoutDirection direction =
                shown.isRightToLeft() ? Qt::RightToLeft : label->layoutDirection();
            room = QStyle::alignedRect(direction, label->alignment(), lineSize(fm, shown), room) & room;
            const QRect full = label->contentsRect().adjusted(m, m, -m, -m);
            checkInk(w, shown, full, QStyle::visualAlignment(direction, label->alignment()), window, place);
            if (need.width() > full.width() + kSlack || need.height() > full.height() + kSlack)
                report(place, w,
                       QStringLiteral("text \"%1\" needs %2x%3 px, has %4x%5")
                           .arg(shown)
                           .arg(need.width())
                           .arg(need.height())
                           .arg(full.width())
                           .arg(full.height()));
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty()) return;
        if (auto* tool = qobject_cast<QToolButton*>(w)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) return;
            if (tool->text() == QLatin1String("...")) return;  // the form's placeholder under a picture
        }
        bool lost = false;
        shown = shownButtonText(button->text(), &lost);
        if (lost)
            report(place, w,
                   QStringLiteral("\"%1\" shows as \"%2\": a '&' is taken as a shortcut mark")
                       .arg(button->text(), shown));
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<QRadioButton*>(w)) element = QStyle::SE_RadioButtonContents;
        if (qobject_cast<QCheckBox*>(w)) element = QStyle::SE_CheckBoxContents;
        QRect full = qobject_cast<QToolButton*>(w)
                         ? button->contentsRect()
                         : button->style()->subElementRect(element, &option, button);
        if (!full.isValid()) full = button->contentsRect();
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        if (element != QStyle::SE_PushButtonContents && button->isEnabled())
            checkIndicator(button,
                           element == QStyle::SE_RadioButtonContents ? QStyle::SE_RadioButtonIndicator
                                                                     : QStyle::SE_CheckBoxIndicator,
                           option, shot, window, place);
        need = inkSize(fm, shown);
        const QSize total(need.width() + iconWidth, need.height());
        if (total.width() > full.width() + kSlack || total.height() > full.height() + kSlack)
            report(place, w,
                   QStringLiteral("text \"%1\" needs %2x%3 px, has %4x%5")
                       .arg(shown)
                       .arg(total.width())
                       .arg(total.height())
                       .arg(full.width())
                       .arg(full.height()));
        else if (qobject_cast<QPushButton*>(w) && total.width() + 2 * kPadding > full.width() &&
                 !std::any_of(m_tightText.cbegin(), m_tightText.cend(),
                              [w](const QString& name) { return w->inherits(qPrintable(name)); }))
            report(place, w,
                   QStringLiteral("text \"%1\" (%2 px) touches its border: has %3 px, needs %4 px of it free "
                                  "on each side")
                       .arg(shown)
                       .arg(total.width())
                       .arg(full.width())
                       .arg(kPadding));
        const Qt::Alignment align =
            element == QStyle::SE_PushButtonContents && !qobject_cast<QToolButton*>(w)
                ? Qt::AlignCenter
                : (qobject_cast<QToolButton*>(w) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        room =
            QStyle::alignedRect(w->layoutDirection(), align, QSize(total.width(), fm.height()), full) & full;
        checkInk(w, button->text(), full,
                 QStyle::visualAlignment(w->layoutDirection(), align) | Qt::TextShowMnemonic, window, place);
        if (iconWidth) room.adjust(iconWidth, 0, 0, 0);
        // A radio circle or a check box belongs to its text: a neighbour must keep clear of both.
        if (element != QStyle::SE_PushButtonContents) {
            indicator = button->style()->subElementRect(element == QStyle::SE_RadioButtonContents
                                                            ? QStyle::SE_RadioButtonIndicator
                                                            : QStyle::SE_CheckBoxIndicator,
                                                        &option, button);
            ink = room.united(indicator);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal) return;
        shown = edit->text();
        room = edit->contentsRect().adjusted(2, 2, -2, -2);
        measured = false;
    } else {
        return;
    }

    if (measured && shown.contains(QChar(0x2026)) && w->toolTip().isEmpty())
        report(place, w,
               QStringLiteral("text \"%1\" is elided without showing the whole text as a tip").arg(shown));

    // Clipped by an ancestor (a frame too small, a window edge). A push button's box is its text's
    // frame and where it is clicked: all of it must be seen, not only its text.
    const QRect inWindow(w->mapTo(window, room.topLeft()), room.size());
    const Clip clip = clipOf(w, inWindow, window);
    const QRect visible = clip.visible;
    const bool outOfView = clip.outOfView();
    if (clip.cut())
        report(place, w,
               QStringLiteral("text \"%1\" is clipped to %2x%3 of %4x%5 px")
                   .arg(shown)
                   .arg(visible.width())
                   .arg(visible.height())
                   .arg(inWindow.width())
                   .arg(inWindow.height()));
    else if (qobject_cast<QPushButton*>(w)) {
        const QRect box(w->mapTo(window, QPoint(0, 0)), w->size());
        const Clip boxClip = clipOf(w, box, window);
        if (boxClip.cut())
            report(place, w,
                   QStringLiteral("button \"%1\" is cut to %2x%3 of %4x%5 px")
                       .arg(shown)
                       .arg(boxClip.visible.width())
                       .arg(boxClip.visible.height())
                       .arg(box.width())
                       .arg(box.height()));
    }
    if (outOfView) return;
    if (measured) {
        const QRect own = ink.isValid() ? ink : room;
        m_textRects << PlacedText{
            w, QRect(w->mapTo(window, own.topLeft()), own.size()),
            indicator.isValid() ? QRect(w->mapTo(window, indicator.topLeft()), indicator.size()) : QRect()};
    }

    checkContrast(w, shown, visible, shot, window, place, true);
}

void Inspector::checkInk(QWidget* w, const QString& text, const QRect& drawn, int flags, QWidget* window,
                         const QString& place)
{
    // The glyphs as drawn, against what the widget and its ancestors let be seen: a descender or an
    // accent cut by a room of fixed height leaves the word maimed (or a stray mark), though its line
    // box fits.
    const QRect ink = inkRect(w, text, drawn, flags);
    if (ink.isNull()) return;
    const QRect inWindow(w->mapTo(window, ink.topLeft()), ink.size());
    Clip clip = clipOf(w, inWindow, window);
    // A widget draws its text clipped to the rectangle it gives it.
    clip.visible &= QRect(w->mapTo(window, drawn.topLeft()), drawn.size());
    if (clip.moves || clip.visible.isEmpty()) return;
    if (clip.area && clip.area->verticalScrollBar()->isVisible()) return;
    const int above = clip.visible.top() - inWindow.top();
    const int below = inWindow.bottom() - clip.visible.bottom();
    if (above > 0 || below > 0)
        report(place, w,
               QStringLiteral("ink of \"%1\" is cut %2 px at the top and %3 px at the bottom (needs %4 px of "
                              "height, the text's room is %5 px)")
                   .arg(text)
                   .arg(qMax(0, above))
                   .arg(qMax(0, below))
                   .arg(ink.height())
                   .arg(w->height()));
}

void Inspector::checkContrast(QWidget* w, const QString& shown, const QRect& visible, const QImage& shot,
                              QWidget* window, const QString& place, bool paletteColour)
{
    // Disabled controls are exempt, as WCAG allows, and so is what a toast covers for a moment.
    if (!w->isEnabled() || visible.width() < 3 || visible.height() < 3) return;
    for (QWidget* toast : window->findChildren<QWidget*>())
        if (toast->inherits("CbNotice") && toast->isVisible() &&
            QRect(toast->mapTo(window, QPoint(0, 0)), toast->size()).intersects(visible))
            return;
    // The text colour is read from the pixels; a glyph thinner than a pixel (an "I") never reaches
    // its full colour there, so the colour the style sheet resolved to counts as well.
    TextPixels pixels = measureText(shot.copy(visible));
    const QColor resolved = w->palette().color(w->foregroundRole());
    if (paletteColour && contrastRatio(resolved, pixels.background) > pixels.ratio)
        pixels.ratio = contrastRatio(resolved, pixels.background), pixels.text = resolved;
    if (pixels.ratio < kMinContrast)
        report(place, w,
               QStringLiteral("text \"%1\" has contrast %2:1 (%3 on %4)")
                   .arg(shown)
                   .arg(pixels.ratio, 0, 'f', 2)
                   .arg(pixels.text.name(), pixels.background.name()));
}

void Inspector::checkPaintedTexts(QWidget* w, const QImage& shot, QWidget* window, const QString& place)
{
    for (auto it = m_painted.cbegin(); it != m_painted.cend(); ++it) {
        if (!w->inherits(qPrintable(it.key()))) continue;
        for (const QRect& rect : it.value()(w)) {
            const QRect inWindow(w->mapTo(window, rect.topLeft()), rect.size());
            checkContrast(w, QStringLiteral("(painted)"), inWindow & window->rect(), shot, window, place,
                          false);
        }
    }
}

void Inspector::checkCrowding(const QString& place)
{
    // Texts on one line (they share at least half the lower one's height) keep a gap between them, or
    // they read as one ("Default layerFN layer"). A radio circle or a check box keeps a wider one from
    // the text before it than from its own text, or it seems to belong to the text before it.
    for (int i = 0; i < m_textRects.size(); ++i)
        for (int j = i + 1; j < m_textRects.size(); ++j) {
            const PlacedText& left =
                m_textRects[i].rect.left() <= m_textRects[j].rect.left() ? m_textRects[i] : m_textRects[j];
            const PlacedText& right = &left == &m_textRects[i] ? m_textRects[j] : m_textRects[i];
            const QRect a = left.rect, b = right.rect;
            const int shared = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top()) + 1;
            if (shared < qMin(a.height(), b.height()) / 2) continue;
            const int gap = b.left() - a.right() - 1;
            // The indicator faces the gap: at the left of the right one, or the right of the left one
            // (right to left).
            const bool indicatorAtGap =
                (right.indicator.isValid() && right.indicator.left() <= b.left() + kSlack) ||
                (left.indicator.isValid() && left.indicator.right() >= a.right() - kSlack);
            const int least = indicatorAtGap ? kMinGapBeforeIndicator : kMinGap;
            if (gap >= least) continue;
            QWidget* first = left.widget;
            QWidget* second = right.widget;
            if (!first || !second || first->isAncestorOf(second) || second->isAncestorOf(first)) continue;
            report(
                place, first,
                gap < 0
                    ? QStringLiteral("text runs into the text of %1 by %2 px").arg(describe(second)).arg(-gap)
                    : QStringLiteral("text is only %1 px from the %2 of %3, needs %4")
                          .arg(gap)
                          .arg(indicatorAtGap ? QStringLiteral("indicator and text") : QStringLiteral("text"))
                          .arg(describe(second))
                          .arg(least));
        }
}

void Inspector::checkScrollBars(QWidget* w, const QString& place)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    if (!area) return;
    // A horizontal scroll bar hides what lies to the right until the user scrolls: cut text.
    if (area->horizontalScrollBar()->isVisible())
        report(place, w,
               QStringLiteral("shows a horizontal scroll bar: its content needs %1 px more across")
                   .arg(area->horizontalScrollBar()->maximum()));
    // A vertical one belongs to the form where its style sheets draw one; an unstyled one (the
    // platform's white bar) turns up only where the content outgrew a room meant to hold it.
    if (area->verticalScrollBar()->isVisible() && !hasScrollBarRule(area->verticalScrollBar()))
        report(place, w,
               QStringLiteral("shows a vertical scroll bar the form does not have (no style of its own): its "
                              "content needs %1 px more down")
                   .arg(area->verticalScrollBar()->maximum()));
}

void Inspector::checkStates(QWidget* parent, const QImage& shot, QWidget* window, const QString& place)
{
    // Checkable push and tool buttons side by side (layer switches, tabs, key slots) must show which
    // one is checked: its background or its text differs from an unchecked sibling's at a glance.
    QList<QAbstractButton*> checked, unchecked;
    for (QObject* o : parent->children()) {
        auto* b = qobject_cast<QAbstractButton*>(o);
        if (!b || !b->isCheckable() || !b->isVisible() || !b->isEnabled() || qobject_cast<QRadioButton*>(b) ||
            qobject_cast<QCheckBox*>(b) || b->width() < 8 || b->height() < 8)
            continue;
        (b->isChecked() ? checked : unchecked) << b;
    }
    if (checked.isEmpty() || unchecked.isEmpty()) return;
    auto look = [&](QAbstractButton* b) {
        // As painted in the window: the most frequent colour is the fill, the farthest one the text
        // (or a border).
        const QRect inWindow(b->mapTo(window, QPoint(0, 0)), b->size());
        return measureText(shot.copy(inWindow & window->rect()));
    };
    const TextPixels on = look(checked.first());
    for (QAbstractButton* off : qAsConst(unchecked)) {
        const TextPixels other = look(off);
        const double fill = contrastRatio(on.background, other.background);
        const double text = contrastRatio(on.text, other.text);
        if (qMax(fill, text) < kMinStateContrast)
            report(place, checked.first(),
                   QStringLiteral(
                       "checked looks like unchecked %1: fill %2 vs %3, text %4 vs %5 (contrast %6:1)")
                       .arg(describe(off), on.background.name(), other.background.name(), on.text.name(),
                            other.text.name())
                       .arg(qMax(fill, text), 0, 'f', 2));
    }
}

void Inspector::checkIndicator(QAbstractButton* button, QStyle::SubElement element,
                               const QStyleOptionButton& option, const QImage& shot, QWidget* window,
                               const QString& place)
{
    // The circle or box must stand out from what lies around it (3:1, as for any control's outline),
    // checked or not. The background is read on a frame of 2 px around the indicator.
    const QRect indicator = button->style()->subElementRect(element, &option, button);
    if (!indicator.isValid() || indicator.width() < 4) return;
    const QRect around(button->mapTo(window, indicator.topLeft()) - QPoint(2, 2),
                       indicator.size() + QSize(4, 4));
    if (!window->rect().contains(around)) return;
    const QImage image = shot.copy(around);
    QHash<QRgb, int> counts;
    for (int x = 0; x < image.width(); ++x)
        for (int y : {0, image.height() - 1}) ++counts[image.pixel(x, y) | 0xff000000u];
    for (int y = 0; y < image.height(); ++y)
        for (int x : {0, image.width() - 1}) ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), background = it.key();
    double best = 1.0;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            best = qMax(best, contrastRatio(image.pixelColor(x, y), QColor(background)));
    if (best < kMinContrast)
        report(
            place, button,
            QStringLiteral("its %1 %2 stands out from %3 by only %4:1")
                .arg(button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"),
                     qobject_cast<QRadioButton*>(button) ? QStringLiteral("circle") : QStringLiteral("box"),
                     QColor(background).name())
                .arg(best, 0, 'f', 2));
}

void Inspector::checkProgressBar(QWidget* w, QWidget* window, const QString& place)
{
    auto* bar = static_cast<QProgressBar*>(w);
    if (bar->maximum() <= bar->minimum() || bar->width() < 20) return;
    const int old = bar->value();
    bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) / 2);
    const QImage image = opaque(bar->grab().toImage());
    bar->setValue(old);
    const int y = image.height() / 2;
    const int h = qMax(1, image.height() / 4);
    const TextPixels fill = measureText(image.copy(image.width() / 20, y - h / 2, image.width() / 6, h));
    const TextPixels track = measureText(image.copy(image.width() * 3 / 4, y - h / 2, image.width() / 6, h));
    const double ratio = contrastRatio(fill.background, track.background);
    Q_UNUSED(window);
    if (ratio < kMinContrast)
        report(place, w,
               QStringLiteral("fill %1 against track %2 has contrast %3:1")
                   .arg(fill.background.name(), track.background.name())
                   .arg(ratio, 0, 'f', 2));
}

void Inspector::inspectWindow(QWidget* window, const QString& place)
{
    if (!window->isVisible()) return;
    // A window dimmed under an open dialog is not meant to be read; it was looked at undimmed.
    for (QWidget* dim :
         window->findChildren<QWidget*>(QStringLiteral("dialogDim"), Qt::FindDirectChildrenOnly))
        if (dim->isVisible()) return;
    const QImage shot = grabOpaque(window);
    m_textRects.clear();
    QList<QWidget*> all{window};
    all += window->findChildren<QWidget*>();
    for (QWidget* w : qAsConst(all)) {
        if (w != window && (w->window() != window || !w->isVisible())) continue;
        checkOverlaps(w, place);
        checkScrollBars(w, place);
        checkStates(w, shot, window, place);
        checkPaintedTexts(w, shot, window, place);
        if (qobject_cast<QProgressBar*>(w))
            checkProgressBar(w, window, place);
        else
            checkText(w, shot, window, place);
    }
    checkCrowding(place);
}

void Inspector::checkPopup(QComboBox* combo, const QString& place)
{
    QAbstractItemView* view = combo->view();
    const PaintSeen drawn(view->viewport());
    combo->showPopup();
    QWidget* popup = view->window();
    if (!QTest::qWaitForWindowExposed(popup, 2000) || !QTest::qWaitFor([&] { return drawn.seen(); }, 2000)) {
        report(place, combo, QStringLiteral("list popup does not open"));
        combo->hidePopup();
        return;
    }
    const QImage shot = grabOpaque(popup);
    const QString where = place + QStringLiteral(" list");
    const int minimum = m_rowHeights.value(combo->objectName(), QFontMetrics(view->font()).height());
    QMap<QString, int> indents;  // row text: the column where its ink starts
    for (int row = 0; row < combo->count() && row < 40; ++row) {
        const QRect r = view->visualRect(combo->model()->index(row, combo->modelColumn()));
        if (!r.isValid() || !view->viewport()->rect().contains(r.center())) continue;
        if (r.height() < minimum)
            report(where, combo,
                   QStringLiteral("row \"%1\" is %2 px high, needs %3")
                       .arg(combo->itemText(row))
                       .arg(r.height())
                       .arg(minimum));
        const QRect inPopup(view->viewport()->mapTo(popup, r.topLeft()), r.size());
        // Only what the list's viewport shows of the row (a row cut at the bottom does not take in
        // the popup's border).
        const QRect shown(view->viewport()->mapTo(popup, QPoint(0, 0)), view->viewport()->size());
        const QRect textRect = (inPopup & shown & popup->rect()).adjusted(2, 2, -2, -2);
        if (combo->itemText(row).isEmpty() || textRect.width() < 3) continue;
        const TextPixels pixels = measureText(shot.copy(textRect));
        if (combo->layoutDirection() == Qt::LeftToRight && !combo->itemText(row).isRightToLeft()) {
            const int ink = firstInkColumn(shot.copy(textRect), pixels.background);
            if (ink >= 0) indents.insert(combo->itemText(row), ink);
        }
        if (pixels.ratio < kMinContrast)
            report(where, combo,
                   QStringLiteral("row \"%1\" has contrast %2:1 (%3 on %4)")
                       .arg(combo->itemText(row))
                       .arg(pixels.ratio, 0, 'f', 2)
                       .arg(pixels.text.name(), pixels.background.name()));
    }
    // Every row's text starts at the same indent, the selected one too.
    if (!indents.isEmpty()) {
        const auto [least, most] = std::minmax_element(indents.cbegin(), indents.cend());
        if (most.value() - least.value() > kSlack * 2)
            report(where, combo,
                   QStringLiteral("row \"%1\" is indented %2 px more than row \"%3\"")
                       .arg(most.key())
                       .arg(most.value() - least.value())
                       .arg(least.key()));
    }
    // The list stays within the window it belongs to, side to side, and on the screen.
    const QRect owner = combo->window()->frameGeometry();
    const QRect list = popup->frameGeometry();
    if (list.left() < owner.left() - kSlack || list.right() > owner.right() + kSlack)
        report(where, combo,
               QStringLiteral("list (x %1..%2) runs past its window (x %3..%4)")
                   .arg(list.left())
                   .arg(list.right())
                   .arg(owner.left())
                   .arg(owner.right()));
    combo->hidePopup();
    // The next list opens once this one has left the screen.
    if (!QTest::qWaitFor([popup] { return !popup->windowHandle() || !popup->windowHandle()->isExposed(); },
                         2000))
        report(where, combo, QStringLiteral("list popup does not close"));
}

void Inspector::inspectComboPopups(QWidget* window, const QString& place)
{
    for (QComboBox* combo : window->findChildren<QComboBox*>())
        if (combo->isVisible() && combo->isEnabled() && combo->count() > 0 && combo->window() == window)
            checkPopup(combo, place);
}

void Inspector::inspectAll(const QString& place, bool openLists)
{
    QApplication::processEvents();
    // Looking at one window runs the event loop (popups open and close), in which another window
    // may go away.
    QList<QPointer<QWidget>> tops;
    for (QWidget* top : QApplication::topLevelWidgets()) tops << top;
    for (const QPointer<QWidget>& top : qAsConst(tops)) {
        if (!top || !top->isVisible() || qobject_cast<QMenu*>(top.data())) continue;
        if (top->inherits("QComboBoxPrivateContainer")) continue;
        const QString title =
            top->windowTitle().isEmpty() ? QLatin1String(top->metaObject()->className()) : top->windowTitle();
        // With QUORIN_LAYOUT_SHOTS naming a folder, each window seen is saved there for a person to look at.
        const QString shots = qEnvironmentVariable("QUORIN_LAYOUT_SHOTS");
        if (!shots.isEmpty()) {
            QString name = place + QLatin1Char('-') + title;
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
            top->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
        inspectWindow(top, place + QStringLiteral(" [") + title + QStringLiteral("]"));
        if (openLists) inspectComboPopups(top, place + QStringLiteral(" [") + title + QStringLiteral("]"));
    }
}

}  // namespace screenFaults
