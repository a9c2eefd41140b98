/*
 * Wraps items into rows, with one routine, arrangeItems, doing both the measuring and the placing.
 * Qt asks heightForWidth for the height a given width needs, then calls setGeometry with the final
 * rectangle; both run the same pass, so the measured height matches the placed rows. The gaps come
 * from the constructor or, when negative, from the parent or style.
 */
#include "widgets/FlowLayout.h"

#include <QApplication>
#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing) : m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

// The layout owns its items, and the QLayout base does not delete them; takeAt returns null once
// the list is empty, which ends the loop.
FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_itemList.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return m_itemList.value(index, nullptr);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    // QList::takeAt needs a valid index, while Qt's layout code expects null past the end.
    if (index < 0 || index >= m_itemList.size()) return nullptr;
    return m_itemList.takeAt(index);
}

int FlowLayout::count() const
{
    return m_itemList.size();
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    // Room for the largest single item, since rows can wrap down to one item each.
    QSize size;
    for (const QLayoutItem* item : m_itemList) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(2 * m.left(), 2 * m.top());
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrangeItems(rect, false);
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrangeItems(QRect(0, 0, width, 0), true);
}

int FlowLayout::horizontalGap() const
{
    if (m_hSpace >= 0) return m_hSpace;
    return styleSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalGap() const
{
    if (m_vSpace >= 0) return m_vSpace;
    return styleSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::styleSpacing(QStyle::PixelMetric metric) const
{
    QObject* owner = parent();
    // Without a parent, -1 makes arrangeItems ask the style for a spacing per item.
    if (!owner) return -1;
    if (owner->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    return static_cast<QLayout*>(owner)->spacing();
}

int FlowLayout::arrangeItems(const QRect& rect, bool testOnly) const
{
    // getContentsMargins resolves the style's margins where a margin was given as -1.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect area = rect.adjusted(left, top, -right, -bottom);
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;

    for (QLayoutItem* item : m_itemList) {
        const QWidget* widget = item->widget();
        const QStyle* style = widget ? widget->style() : QApplication::style();
        int spaceX = horizontalGap();
        if (spaceX == -1)
            spaceX = style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        int spaceY = verticalGap();
        if (spaceY == -1)
            spaceY = style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);

        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // The trailing gap does not count towards the fit. With width 100, no margins, items 40
        // wide and gaps of 10, the third would end at 140 and wraps. A zero lineHeight marks a
        // row's start, so an item wider than the area stays there instead of leaving an empty row.
        if (nextX - spaceX > area.right() && lineHeight > 0) {
            x = area.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly) item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // y already includes the top margin, so only the bottom one is added.
    return y + lineHeight - rect.y() + bottom;
}
