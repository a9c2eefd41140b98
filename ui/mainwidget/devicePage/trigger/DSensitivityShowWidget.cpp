/*
 * Draws a key's travel as a column of bars with either one centre handle or a press handle on the
 * left and a release handle on the right. Mouse handlers and index setters only store positions;
 * painting snaps them to ticks, applies the ordering rule and emits the resulting indexes. A drag
 * is therefore reported through the repaint it requests. Ticks come from the area height and bar
 * count, so setAreaSize must precede setBarCount, and both must precede the index setters.
 */
#include "ui/mainwidget/devicePage/trigger/DSensitivityShowWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtGlobal>

namespace {

constexpr int kGripHalf = 7;    // a press this close to a handle's grip starts a drag
constexpr int kZoneWidth = 20;  // width of the press zone beside the bars
// Distance from the bar's edge to the middle of a grip, for the hit test.
constexpr int kGripOffset = 15;

}  // namespace

DSensitivityShowWidget::DSensitivityShowWidget(QWidget* parent)
    : QWidget(parent),
      m_pixCenter(QStringLiteral(":/images/device/Sensitivity/slider_C.png")),
      m_pixLeft(QStringLiteral(":/images/device/Sensitivity/slider_L.png")),
      m_pixRight(QStringLiteral(":/images/device/Sensitivity/slider_R.png"))
{
    // The gauge pictures a key's travel: the same in every language.
    setLayoutDirection(Qt::LeftToRight);
    // Passes the members' starting colours through the setter so that the live components and
    // their darkening steps are computed too.
    setColors(m_barColor, m_liveColor, m_labelColor, m_trackColor);
}

// Only stores the size; the ticks and bar height change with the next setBarCount.
void DSensitivityShowWidget::setAreaSize(int width, int height)
{
    m_areaWidth = width;
    m_areaHeight = height;
}

// With a height of 410 and 41 bars the step is 10 and the 40 ticks lie at 15, 25, up to 405. Tick
// i is where i whole steps end, so an index equals the number of bars above it. A single bar
// leaves no ticks, which the setters and painting check for.
void DSensitivityShowWidget::setBarCount(int n)
{
    m_barCount = qMax(1, n);
    const int step = m_areaHeight / m_barCount;
    m_barHeight = step - m_gap;
    m_ticks.clear();
    for (int i = 1; i < m_barCount; ++i) m_ticks.append(step * i + 5);
    // A smaller bar count may leave the old live count beyond the new limit.
    m_liveCount = qBound(0, m_liveCount, m_barCount - 1);
}

void DSensitivityShowWidget::setBarWidth(int width)
{
    m_barWidth = width;
}

void DSensitivityShowWidget::setReleaseLabelColor(QColor color)
{
    m_releaseLabelColor = color;
    update();
}

void DSensitivityShowWidget::setColors(QColor bar, QColor live, QColor label, QColor track)
{
    m_barColor = bar;
    m_liveColor = live;
    m_labelColor = label;
    m_trackColor = track;
    m_liveR = live.red();
    m_liveG = live.green();
    m_liveB = live.blue();
    // Each live bar is a little darker than the one above; n bars never go below half the colour.
    auto step = [this](int component) { return component / 2 > m_barCount ? component / 2 / m_barCount : 0; };
    // For 255 and 40 bars the step is 127 / 40 = 3, so the 39th live bar has 255 - 38 * 3 = 141. A
    // component too small to be divided keeps one shade. The steps use the bar count at the time
    // of the call, so set the count first.
    m_stepR = step(m_liveR);
    m_stepG = step(m_liveG);
    m_stepB = step(m_liveB);
    update();
}

// Indexes are 1-based. Callers return early when there are no ticks, as 1 to 0 would be no range.
int DSensitivityShowWidget::clampIndex(int v) const
{
    return qBound(1, v, m_ticks.size());
}

// The setters also move the "previous" value a refused move falls back to, so a position the
// keyboard reports that breaks the press-below-release rule still shows and reports its own index.
void DSensitivityShowWidget::setCenterIndex(int v)
{
    if (m_ticks.isEmpty()) return;
    const int index = clampIndex(v);
    // Index 1 is the first list entry. None of the three index setters requests a repaint, so the
    // handle moves when the widget is next painted.
    m_centerY = m_ticks.at(index - 1);
    m_centerValue = index;
}

void DSensitivityShowWidget::setLeftIndex(int v)
{
    if (m_ticks.isEmpty()) return;
    const int index = clampIndex(v);
    m_leftY = m_lastLeftY = m_ticks.at(index - 1);
    m_leftValue = m_prevLeftValue = index;
}

void DSensitivityShowWidget::setRightIndex(int v)
{
    if (m_ticks.isEmpty()) return;
    const int index = clampIndex(v);
    m_rightY = m_lastRightY = m_ticks.at(index - 1);
    m_rightValue = m_prevRightValue = index;
}

void DSensitivityShowWidget::setLiveTravel(int count)
{
    // The limit is one below the bar count because the last bar is drawn transparent.
    m_liveCount = qBound(0, count, m_barCount - 1);
    update();
}

void DSensitivityShowWidget::setTwoHandleMode(bool on)
{
    m_twoHandleMode = on;
    update();
}

void DSensitivityShowWidget::setLiveTravelVisible(bool on)
{
    m_liveVisible = on;
    update();
}

void DSensitivityShowWidget::setQuickTriggerMode(bool on)
{
    // Read when painting; the ordering rule applies from the next repaint on.
    m_quickTriggerMode = on;
}

QString DSensitivityShowWidget::travelText(int count)
{
    // One bar stands for 0.1 mm: 15 gives "1.5mm" and 20 gives "2.0mm".
    return QString::number(count / 10.0, 'f', 1) + QStringLiteral("mm");
}

// Returns the y of the nearest tick and also stores its index as the value of the given handle.
// The tick list must not be empty. With ticks at 15, 25 and 35, a y of 19 gives 15 and index 1,
// while 20 is a tie and gives 25 and index 2.
int DSensitivityShowWidget::snapToTick(int kind, int y)
{
    const int last = m_ticks.size() - 1;
    int index = 0;
    int result = 0;
    if (y <= m_ticks.first()) {
        index = 1;
        result = m_ticks.first();
    } else if (y >= m_ticks.at(last)) {
        index = last + 1;
        result = m_ticks.at(last);
    } else {
        // Finds the first tick below y on the screen; the search ends because y is above the last
        // tick here.
        int i = 1;
        while (m_ticks.at(i) <= y) ++i;
        const int below = m_ticks.at(i) - y;
        const int above = y - m_ticks.at(i - 1);
        // A tie goes to the deeper tick.
        if (below <= above) {
            index = i + 1;
            result = m_ticks.at(i);
        } else {
            index = i;
            result = m_ticks.at(i - 1);
        }
    }
    if (kind == CENTER)
        m_centerValue = index;
    else if (kind == LEFT)
        m_leftValue = index;
    else if (kind == RIGHT)
        m_rightValue = index;
    return result;
}

QString DSensitivityShowWidget::handleLabel(int kind) const
{
    if (kind == LEFT) return travelText(m_leftValue);
    // The release distance counts from the bottom: with 41 bars, index 38 reads "0.3mm".
    if (kind == RIGHT) return travelText(m_barCount - m_rightValue);
    return travelText(m_centerValue);
}

void DSensitivityShowWidget::drawLabel(QPainter& painter, int x, int y, const QColor& color, int kind)
{
    painter.setPen(QPen(color, 1));
    const QString text = handleLabel(kind);
    painter.drawText(QPoint(x, y), text);
    const QFontMetrics metrics(painter.font());
    // The text is drawn from its baseline, so the rectangle starts one ascent higher.
    m_valueTextRects << QRect(x, y - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
}

void DSensitivityShowWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // drawLabel appends to the list, so it would grow with each repaint if it were not emptied.
    m_valueTextRects.clear();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const int cx = m_areaWidth / 2;
    const int hb = m_barWidth / 2;
    const QRect contents = contentsRect();
    painter.fillRect(QRect(cx - hb, contents.top(), m_barWidth, contents.height()), m_trackColor);

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < m_barCount; ++i) {
        // The last bar stays transparent: the column shows n - 1 bars between its ticks.
        painter.setBrush(i == m_barCount - 1 ? QColor(0, 0, 0, 0) : m_barColor);
        painter.drawRoundedRect(QRect(cx - hb, 5 + i * (m_barHeight + m_gap), m_barWidth, m_barHeight), 3, 3);
    }
    if (m_liveVisible) {
        // Live bars cover the plain ones from the top, using the same rectangles.
        for (int i = 0; i < m_liveCount; ++i) {
            painter.setBrush(QColor(m_liveR - i * m_stepR, m_liveG - i * m_stepG, m_liveB - i * m_stepB));
            painter.drawRoundedRect(QRect(cx - hb, 5 + i * (m_barHeight + m_gap), m_barWidth, m_barHeight), 3,
                                    3);
        }
    }
    // Without ticks there is nothing to snap to, so no handle is drawn and no index reported.
    if (m_ticks.isEmpty()) return;

    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(9);
    painter.setFont(font);
    const bool ordered = m_twoHandleMode && m_quickTriggerMode;

    if (!m_twoHandleMode) {
        const int y = snapToTick(CENTER, m_centerY);
        painter.drawPixmap(cx - 5, y - 6, 11, 11, m_pixCenter);
        drawLabel(painter, cx - 5 + 28, y + 4, m_labelColor, CENTER);
        // Emitted at each repaint, even with an unchanged index, so receivers must cope with
        // repeats.
        emit sigCurrentStrengthNumBack(CENTER, m_centerValue);
        return;
    }

    // With quick trigger the press point must stay deeper than the release point: a move that
    // breaks that keeps the handle where it was drawn last.
    int y = snapToTick(LEFT, m_leftY);
    // Equal positions are refused too, which keeps the handles at least one tick apart. Position,
    // index and stored mouse y all go back together; otherwise the label or the next repaint would
    // still follow the refused move.
    if (ordered && y <= m_lastRightY) {
        y = m_lastLeftY;
        m_leftValue = m_prevLeftValue;
        m_leftY = y;
    }
    m_lastLeftY = y;
    painter.drawPixmap(cx - hb - 19, y - 7, 10, 12, m_pixLeft);
    // Saved after the check, so the fallback is an accepted index or one given by the setter.
    m_prevLeftValue = m_leftValue;
    drawLabel(painter, cx - hb - 64, y + 4, m_labelColor, LEFT);
    emit sigCurrentStrengthNumBack(LEFT, m_leftValue);

    y = snapToTick(RIGHT, m_rightY);
    // The left handle is settled by now, so this compares with its position in the current
    // repaint.
    if (ordered && y >= m_lastLeftY) {
        y = m_lastRightY;
        m_rightValue = m_prevRightValue;
        m_rightY = y;
    }
    m_lastRightY = y;
    painter.drawPixmap(cx + hb + 9, y - 7, 10, 12, m_pixRight);
    m_prevRightValue = m_rightValue;
    drawLabel(painter, cx + hb + 24, y + 4, m_releaseLabelColor, RIGHT);
    emit sigCurrentStrengthNumBack(RIGHT, m_rightValue);
}

bool DSensitivityShowWidget::pressOnHandle(int x, int y, int gripX, int lastY) const
{
    // Strict comparisons allow up to 6 pixels either way.
    return qAbs(x - gripX) < kGripHalf && qAbs(y - lastY) < kGripHalf;
}

void DSensitivityShowWidget::mousePressEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    const int y = event->pos().y();
    if (!m_twoHandleMode) {
        // With one handle, a press anywhere moves it there and starts a drag.
        m_dragging = true;
        m_centerY = y;
        update();
        return;
    }
    const int cx = m_areaWidth / 2;
    const int hb = m_barWidth / 2;
    // For an area width of 200 and bars 40 wide, the left zone is x 61 to 79 with the grip at 65,
    // and the right zone is 121 to 139 with the grip at 135.
    if (x > cx - hb - kZoneWidth && x < cx - hb) {
        m_activeHandle = LEFT;
        m_leftY = y;
        // Compares with the drawn position, since m_leftY already holds the press. On the grip a
        // drag starts and the handle waits for a move; elsewhere in the zone it jumps to the press
        // without a drag.
        if (pressOnHandle(x, y, cx - hb - kGripOffset, m_lastLeftY)) {
            m_dragging = true;
            return;
        }
    } else if (x > cx + hb && x < cx + hb + kZoneWidth) {
        m_activeHandle = RIGHT;
        m_rightY = y;
        if (pressOnHandle(x, y, cx + hb + kGripOffset, m_lastRightY)) {
            m_dragging = true;
            return;
        }
    }
    update();
}

void DSensitivityShowWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) return;
    // While the button is held y can lie outside the widget; snapToTick then settles on the first
    // or last tick.
    const int y = event->pos().y();
    if (!m_twoHandleMode)
        m_centerY = y;
    else if (m_activeHandle == LEFT)
        m_leftY = y;
    else if (m_activeHandle == RIGHT)
        m_rightY = y;
    update();
}

void DSensitivityShowWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    // Nothing is emitted here, as the repaints during the drag report the index. The active handle
    // stays set but has no effect until the next drag.
    m_dragging = false;
}
