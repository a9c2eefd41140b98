/*
 * Keeps one record of sixteen action values as a 4 by 4 grid and edits it with the mouse. While no
 * button is held, moves look for a point under the pointer and may arm its drag handle. A press
 * then toggles a point, marks a hold for removal or, when armed, waits for movement. Drags and
 * removals change a copy of one row, which the release writes to the record and the grid before it
 * signals. Painting reads the grid, so the stored row keeps its look until then. Editing needs
 * both a canvas size and a record, set in either order.
 */
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/logging.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/DDataManager.h"
#include "ui/seniorKeys/seniorKeyRecord.h"

namespace {

constexpr int kPointHalf = 8;  // half the size of a point's image and of a bar's height

// In a row, 0 is an empty point and 1 a single action. A 2 starts a hold or, right after another
// hold value, continues it by one cell; a 3 starts a separate hold where the one before it ends.
// So {2, 2, 0, 0} is one hold over two cells and {2, 3, 0, 0} is two holds of one cell.
bool isHold(int value)
{
    return value == 2 || value == 3;
}

}  // namespace

DDksShowWidget::DDksShowWidget(QWidget* parent) : QWidget(parent)
{
    std::memset(&m_record, 0, sizeof(m_record));
    // Without tracking, Qt sends moves only while a button is held, and updateHover could not arm
    // a handle.
    setMouseTracking(true);
    m_emptyPoint.load(QStringLiteral(":/images/DKS/addEventDef.png"));
    m_actionPoint.load(QStringLiteral(":/images/DKS/addEventSel.png"));
    const QColor theme =
        seniorKey::themeColour(DDataManager::instance()->getThemeColorInfo().TextCheckedColor, 255,
                               QColor(m_themeR, m_themeG, m_themeB));
    m_themeR = theme.red();
    m_themeG = theme.green();
    m_themeB = theme.blue();
}

// Derives the coordinates used for both hit tests and painting. A width of 400 gives cells of 100,
// columns at 20, 120, 220 and 320, and midpoints at 70, 170 and 270. Until this is called the
// lists are empty and no press can hit a point.
void DDksShowWidget::setCanvasSize(int width, int height)
{
    m_width = width;
    m_height = height;
    m_cellWidth = width / kColumns;
    m_cellHeight = height / kRows;
    m_columnX.clear();
    m_rowY.clear();
    m_midX.clear();
    for (int j = 0; j < kColumns; ++j) m_columnX << m_cellWidth * j + 20;
    for (int r = 0; r < kRows; ++r) m_rowY << m_cellHeight * r + 15;
    for (int k = 0; k < kColumns - 1; ++k) m_midX << m_cellWidth * k + 20 + m_cellWidth / 2;
    update();
}

void DDksShowWidget::setSeniorKeyInfo(seniorKeyInfoStu record)
{
    m_record = record;
    m_loaded = true;
    refreshFromRecord();
    update();
}

seniorKeyInfoStu DDksShowWidget::getSeniorKeyInfo() const
{
    return m_record;
}

// The record stores the grid row by row: value 6 belongs to column 2 of row 1.
void DDksShowWidget::refreshFromRecord()
{
    for (int i = 0; i < 16; ++i) {
        m_actions[i] = m_record.value[i];
        m_grid[i % kColumns][i / kColumns] = m_record.value[i];
    }
}

DDksShowWidget::Line DDksShowWidget::rowValues(int row) const
{
    return {m_grid[0][row], m_grid[1][row], m_grid[2][row], m_grid[3][row]};
}

// Zeroes the hold that covers the cell at k and leaves the last point as it is. Multi-cell
// patterns are tested first, because a 2 after a hold value belongs to the same hold: {2, 2, 3, 0}
// with k = 1 loses its two-cell hold and becomes {0, 0, 2, 0}. The 3 turns into 2 there, as no
// hold ends at its start any more.
DDksShowWidget::Line DDksShowWidget::removeHold(const Line& c, int k)
{
    if (k < 0 || k > 2) return c;  // no hold starts at the last point
    const int C0 = c[0], C1 = c[1], C2 = c[2], C3 = c[3];
    if (C0 == 2 && C1 == 2 && C2 == 2) return {0, 0, 0, C3};
    if (C0 == 2 && C1 == 2 && C2 == 3) return k <= 1 ? Line{0, 0, 2, C3} : Line{C0, C1, 0, C3};
    if (C0 == 2 && C1 == 3 && C2 == 2) return k == 0 ? Line{0, 2, C2, C3} : Line{C0, 0, 0, C3};
    if (C0 == 2 && C1 == 3 && C2 == 3) {
        if (k == 0) return {0, 2, C2, C3};
        if (k == 1) return {C0, 0, 2, C3};
        return {C0, C1, 0, C3};
    }
    if (C0 == 2 && C1 == 2) return {0, 0, C2, C3};
    if (C0 != 2 && isHold(C1) && C2 == 2) return {C0, 0, 0, C3};
    if (C0 == 2 || isHold(C1) || isHold(C2)) {
        // the hold that starts at k ends at k + 1; one starting right after it no longer touches
        if (k == 0) return {0, C1 == 3 ? 2 : C1, C2, C3};
        if (k == 1) return {C0, 0, C2 == 3 ? 2 : C2, C3};
        return {C0, C1, 0, C3};
    }
    return c;
}

// The limits T, W + T and 2 * W + T lie just past the middle of each cell. With W = 100 they are
// 55, 155 and 255: growing from 50 to 170 at k = 0 passes two of them and turns {1, 0, 0, 0} into
// {2, 2, 0, 0}; falling back to 50 restores {1, 0, 0, 0}. Each limit is tested separately, so a
// fast move that skips a cell still applies every rule in turn.
bool DDksShowWidget::applyDragWidth(Line& L, int k, int W, int lastWidth, int width)
{
    if (k < 0 || k > 2 || W <= 0 || width == lastWidth) return false;
    const int T = W / 2 + 5;
    bool entered = false;
    if (width > lastWidth) {
        // a band (lo, hi) is entered when the width passes its lower end
        auto enters = [&](int lo) { return lastWidth <= lo && width > lo; };
        if (enters(T)) {
            entered = true;
            if (k == 0) {
                L[0] = 2;
                // The next hold now starts where this one ends; left as 2 it would read as part of
                // this one.
                if (L[1] == 2) L[1] = 3;
            } else if (k == 1) {
                // A 2 beside another 2 would merge both holds: {2, 1, 0, 0} has to become {2, 3,
                // 0, 0}.
                if (L[0] == 2 || L[2] == 2 || L[2] == 1) {
                    L[1] = 3;
                    if (L[2] == 2) L[2] = 3;
                } else {
                    L[1] = 2;
                }
            } else {
                L[2] = isHold(L[1]) ? 3 : 2;
            }
        }
        if (enters(W + T)) {
            entered = true;
            if (k == 0) {
                L[1] = 2;
                if (L[2] == 2) L[2] = 3;
            } else if (k == 1) {
                L[2] = 2;
            }
        }
        if (enters(2 * W + T)) {
            entered = true;
            if (k + 2 <= 3 && L[k + 2] == 0) L[k + 2] = 2;
        }
    } else {
        // a band is entered from above when the width falls below its upper end
        auto leaves = [&](int hi) { return lastWidth >= hi && width < hi; };
        if (leaves(2 * W + T)) {
            entered = true;
            if (k + 2 <= 3) L[k + 2] = 0;
        }
        if (leaves(W + T)) {
            entered = true;
            L[k + 1] = 0;
        }
        if (leaves(T)) {
            entered = true;
            L[k] = 1;  // back to a single action
        }
    }
    return entered;
}

void DDksShowWidget::logLine(const char* title, const Line& line)
{
    qCDebug(lcUi).nospace() << title << line[0] << " [1]:" << line[1] << " [2]:" << line[2]
                            << " [3]:" << line[3];
}

void DDksShowWidget::updateHover(const QPoint& pos)
{
    bool found = false;
    for (int j = 0; j < m_columnX.size() && !found; ++j) {
        for (int r = 0; r < m_rowY.size(); ++r) {
            if (std::abs(pos.x() - m_columnX[j]) < kPointHalf && std::abs(pos.y() - m_rowY[r]) < kPointHalf) {
                found = true;
                m_hovering = true;
                m_hoverX = m_pressX = m_columnX[j];
                m_hoverY = m_pressY = m_rowY[r];
                m_hoverColumn = j;
                m_hoverRow = r;
                m_columnsRight = kColumns - 1 - j;
                break;
            }
        }
    }
    if (!found) {
        m_hovering = false;
        m_handleArmed = false;
        setCursor(Qt::ArrowCursor);
        return;
    }
    const int dx = pos.x() - m_hoverX;
    // The handle is the strip 5 to 7 pixels right of the centre of a single action. The last
    // column has none, as no point follows it.
    if (m_loaded && dx > 4 && dx < kPointHalf && m_columnsRight >= 1 &&
        m_grid[m_hoverColumn][m_hoverRow] == 1) {
        m_handleArmed = true;
        m_dragX = pos.x();
        setCursor(Qt::SizeHorCursor);
    } else {
        m_handleArmed = false;
        setCursor(Qt::ArrowCursor);
    }
}

// Gives the bar's width for both the drag and the painting, so the two agree. Near the last column
// the pointer snaps to it: with cells of 100 and a drag from column 1 (x = 120), x = 320 counts as
// 314 and gives 200, exactly the two cells to the right.
int DDksShowWidget::dragBarWidth(int x) const
{
    if (x < m_pressX) return -1;
    int current = x;
    if (x - m_pressX > m_columnsRight * m_cellWidth - 6) current = 3 * m_cellWidth + 14;  // the last column
    return std::min(current - m_pressX + 6, m_freeSpan * m_cellWidth);
}

void DDksShowWidget::dragTo(const QPoint& pos)
{
    m_dragX = pos.x();
    m_dragY = pos.y();
    m_preview = m_dragX > m_pressX && m_hoverColumn < m_midX.size() && m_dragX > m_midX[m_hoverColumn];
    if (!m_dragStarted) {
        m_dragStarted = true;
        m_editRow = m_hoverRow;
        m_OneHorizontalKeysTypeTemp = rowValues(m_editRow);
        m_lineChanged = false;
        qCDebug(lcUi) << "---------------------------------------------------------";
        m_freeSpan = 1;
        // Counts the cells up to the next occupied point: {1, 0, 1, 0} dragged from column 0 gives
        // 2, so the hold may end on that action but not run past it.
        for (int j = m_hoverColumn + 1; j < kColumns && m_grid[j][m_editRow] == 0; ++j) ++m_freeSpan;
        m_lastDragWidth = 0;
    }
    int width = dragBarWidth(m_dragX);
    if (width < 0) {
        qCDebug(lcUi) << "--------------------------------------------------------- m_mousePressPosX:"
                      << m_pressX;
        // Width 0 lies below all limits, so dragging back past the start leaves a single action.
        width = 0;
    }
    if (width == m_lastDragWidth) return;
    const bool growing = width > m_lastDragWidth;
    const bool entered =
        applyDragWidth(m_OneHorizontalKeysTypeTemp, m_hoverColumn, m_cellWidth, m_lastDragWidth, width);
    if (entered || width > 10) {
        qCDebug(lcUi)
            << (growing ? "--------------------------- [Move] Left->Right -------------------------------"
                        : "--------------------------- [Move] Right->Left -------------------------------");
        m_lineChanged = true;
        logLine("--------------------------------------------------------- m_OneHorizontalKeysTypeTemp [0]:",
                m_OneHorizontalKeysTypeTemp);
    }
    m_lastDragWidth = width;
}

void DDksShowWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit sigDksPageMouseMovePointXY(event->pos().x(), event->pos().y());
    if (m_pressed && m_handleArmed) {
        dragTo(event->pos());
    } else if (event->buttons() == Qt::NoButton && !m_pressed) {
        // Handles are armed only while no button is held.
        updateHover(event->pos());
    }
    update();
}

// Only prepares the row without the hold; the release commits it. A cell's area starts 8 pixels
// left of its point, so the bar can be pressed anywhere along its length, not just on a point.
void DDksShowWidget::pressOnHold(const QPoint& pos)
{
    int row = -1, column = -1;
    for (int r = 0; r < m_rowY.size(); ++r)
        if (std::abs(m_rowY[r] - pos.y()) < 9) {
            row = r;
            break;
        }
    for (int j = 0; j < m_columnX.size(); ++j)
        if (m_columnX[j] - kPointHalf < pos.x() && pos.x() < m_columnX[j] + m_cellWidth - kPointHalf) {
            column = j;
            break;
        }
    if (row < 0 || column < 0 || column > 2 || !isHold(m_grid[column][row])) return;
    m_editRow = row;
    logLine(
        "--------------------------------------------------------- ************* [Change Befor] Line [0]:",
        rowValues(row));
    m_OneHorizontalKeysTypeTemp = removeHold(rowValues(row), column);
    logLine(
        "--------------------------------------------------------- ************* [Change After] Line [0]:",
        m_OneHorizontalKeysTypeTemp);
    m_lineChanged = true;
}

void DDksShowWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_loaded) return;  // nothing to edit before a record was given
    m_pressed = true;
    m_dragStarted = false;
    // A press on an armed handle starts a drag, so it must not toggle the point beneath it.
    if (!m_handleArmed) {
        const QPoint pos = event->pos();
        for (int j = 0; j < m_columnX.size(); ++j) {
            for (int r = 0; r < m_rowY.size(); ++r) {
                if (std::abs(pos.x() - m_columnX[j]) >= kPointHalf ||
                    std::abs(pos.y() - m_rowY[r]) >= kPointHalf)
                    continue;
                int& value = m_grid[j][r];
                if (value == 0 || value == 1) {
                    value = value == 0 ? 1 : 0;
                    m_actions[r * kColumns + j] = value;
                    // The record must be current before the signal, because getSeniorKeyInfo
                    // returns it to the receiver.
                    m_record.value[r * kColumns + j] = value;
                    update();
                    emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
                    return;
                }
                j = m_columnX.size();  // a hold's point: handled as a press on the hold
                break;
            }
        }
        pressOnHold(pos);
    }
    update();
}

// Clears all gesture state, so the next drag needs a new hover to arm its handle. A handle pressed
// and released without movement has no changed row and commits nothing.
void DDksShowWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
    m_hovering = false;
    m_handleArmed = false;
    m_preview = false;
    m_dragStarted = false;
    m_hoverX = m_hoverY = m_pressX = m_pressY = m_dragX = m_dragY = 0;
    m_columnsRight = 0;
    m_freeSpan = 0;
    setCursor(Qt::ArrowCursor);
    if (m_lineChanged && m_editRow >= 0) {
        m_lineChanged = false;
        for (int j = 0; j < kColumns; ++j)
            m_record.value[m_editRow * kColumns + j] = m_OneHorizontalKeysTypeTemp[j];
        refreshFromRecord();
        m_OneHorizontalKeysTypeTemp = {0, 0, 0, 0};
        m_editRow = -1;
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    m_lineChanged = false;
    update();
}

void DDksShowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor solid(m_themeR, m_themeG, m_themeB, 255);

    // 1. grid
    painter.setPen(QPen(QColor(98, 98, 98, 128), 2));
    for (int y : m_rowY) painter.drawLine(0, y, m_width - 50, y);
    for (int x : m_columnX) painter.drawLine(x, 0, x, m_height);
    for (int x : m_columnX)
        for (int y : m_rowY) painter.drawPixmap(x - kPointHalf, y - kPointHalf, 16, 16, m_emptyPoint);
    painter.setPen(Qt::NoPen);

    auto bar = [&](int x, int y, int width, const QColor& colour) {
        painter.setBrush(colour);
        painter.drawRoundedRect(QRect(x - kPointHalf, y - kPointHalf, width, 16), 8, 8);
    };

    // 2. the hold being dragged
    if (m_pressed && m_handleArmed && m_dragStarted) {
        const int width = dragBarWidth(m_dragX);
        if (width >= 0) {
            // The translucent bar shows the whole cells the drag is heading for: with cells of
            // 100, a width of 180 leaves a span of 174, which rounds to two cells, or 200 pixels.
            if (m_preview) {
                const int span = width - 6;
                int cells = span / m_cellWidth + (span % m_cellWidth > m_cellWidth / 2 ? 1 : 0);
                bar(m_pressX, m_pressY, std::min(cells * m_cellWidth, m_freeSpan * m_cellWidth),
                    QColor(m_themeR, m_themeG, m_themeB, 160));
            }
            bar(m_pressX, m_pressY, width, solid);
        }
    }

    // 3. the record's actions
    if (m_loaded && m_columnX.size() == kColumns && m_rowY.size() == kRows) {
        for (int r = 0; r < kRows; ++r) {
            const Line v = rowValues(r);
            for (int j = 0; j < kColumns; ++j)
                painter.drawPixmap(m_columnX[j] - kPointHalf, m_rowY[r] - kPointHalf, 16, 16,
                                   v[j] == 0 ? m_emptyPoint : m_actionPoint);
            for (int j = 0; j < kColumns - 1; ++j)
                if (isHold(v[j])) bar(m_columnX[j], m_rowY[r], m_cellWidth, solid);
            // The loop above drew each cell as its own rounded bar; one long bar over the cells of
            // the same hold closes the notches between them. Cells of separate holds, as in {2, 3,
            // 0, 0}, keep their notch.
            if (v[0] == 2 && v[1] == 2 && v[2] == 2)
                bar(m_columnX[0], m_rowY[r], 3 * m_cellWidth, solid);
            else if (v[0] == 2 && v[1] == 2)
                bar(m_columnX[0], m_rowY[r], 2 * m_cellWidth, solid);
            else if ((v[1] == 2 && v[2] == 2) || (v[1] == 3 && v[2] == 2))
                bar(m_columnX[1], m_rowY[r], 2 * m_cellWidth, solid);
        }
    }

    // 4. the point under the pointer
    if (m_hovering) painter.drawPixmap(m_hoverX - kPointHalf, m_hoverY - kPointHalf, 16, 16, m_actionPoint);
}
