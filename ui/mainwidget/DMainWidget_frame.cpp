// The frameless window's frame: the edge bands that resize it, dragging it by the title bar (or
// handing both to the compositor), and the title bar's minimise and maximise buttons.
#include <QMouseEvent>
#include <QWindow>

#include "platform/windowSystem.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui_DMainWidget.h"
#include "widgets/themeStyle.h"

// Returns the frame region under a point, all in global coordinates, with tl and br as the
// window's inclusive corner pixels. Each band is five pixels deep: with tl.x() at 100, x from 100
// to 104 is left and 105 is not. Corners are tested before single edges, because a corner point
// lies in two bands and would otherwise be taken for a plain edge.
DMainWidget::ResizeRegion DMainWidget::hitTest(const QPoint& tl, const QPoint& br, const QPoint& pos)
{
    const int x = pos.x(), y = pos.y();
    const bool left = x >= tl.x() && x <= tl.x() + 4;
    const bool right = x >= br.x() - 4 && x <= br.x();
    const bool top = y >= tl.y() && y <= tl.y() + 4;
    const bool bottom = y >= br.y() - 4 && y <= br.y();
    if (left && top) return LEFTTOP;
    if (right && bottom) return RIGHTBOTTOM;
    if (left && bottom) return LEFTBOTTOM;
    if (right && top) return RIGHTTOP;
    if (left) return LEFT;
    if (right) return RIGHT;
    if (top) return UP;
    if (bottom) return DOWN;
    return NONE;
}

Qt::CursorShape DMainWidget::cursorFor(ResizeRegion region)
{
    switch (region) {
        case LEFTTOP:
        case RIGHTBOTTOM:
            return Qt::SizeFDiagCursor;
        case LEFTBOTTOM:
        case RIGHTTOP:
            return Qt::SizeBDiagCursor;
        case LEFT:
        case RIGHT:
            return Qt::SizeHorCursor;
        case UP:
        case DOWN:
            return Qt::SizeVerCursor;
        default:
            return Qt::ArrowCursor;
    }
}

// Computes the window rectangle for a pointer at g while one edge or corner is dragged; the
// opposite edge stays where it is. It touches no widget state. NONE returns the rectangle
// unchanged, so a drag that began away from the bands has no effect.
QRect DMainWidget::resizedGeometry(const QRect& current, ResizeRegion region, const QPoint& g,
                                   int minimumWidth, int minimumHeight)
{
    QRect r = current;
    const QPoint tl = current.topLeft();
    const QPoint br = current.bottomRight();
    // The top and left edges check the minimum here, since setGeometry enforces a minimum size by
    // growing from the top left, which would push the whole window along. With the bottom at 399
    // and a minimum of 200, g.y() of 198 is taken (201 > 200), while 199 leaves the top as it was.
    auto up = [&] {
        if (br.y() - g.y() > minimumHeight) r.setTop(g.y());
    };
    // setHeight and setWidth keep the top left corner, so no check is needed: setGeometry itself
    // holds the size to the widget's minimum.
    auto down = [&] { r.setHeight(g.y() - tl.y()); };
    auto left = [&] {
        if (br.x() - g.x() > minimumWidth) r.setLeft(g.x());
    };
    auto right = [&] { r.setWidth(g.x() - tl.x()); };
    switch (region) {
        case UP:
            up();
            break;
        case DOWN:
            down();
            break;
        case LEFT:
            left();
            break;
        case RIGHT:
            right();
            break;
        case LEFTTOP:
            left();
            up();
            break;
        case LEFTBOTTOM:
            down();
            left();
            break;
        case RIGHTBOTTOM:
            right();
            down();
            break;
        case RIGHTTOP:
            right();
            up();
            break;
        case NONE:
            break;
    }
    return r;
}

// Only shows the matching cursor; unlike updateResizeDirection it leaves m_resizeRegion alone.
// While the left button is down the cursor stays as the drag began.
void DMainWidget::updateResizeRegion(int globalX, int globalY)
{
    if (m_leftButtonPressed) return;
    const ResizeRegion region =
        hitTest(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()), QPoint(globalX, globalY));
    setCursor(cursorFor(region));
}

// Stores the region that a following press will resize by. It runs on moves without the left
// button, so the region is fixed for the length of a drag.
void DMainWidget::updateResizeDirection(const QPoint& globalPos)
{
    m_resizeRegion = hitTest(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()), globalPos);
    setCursor(cursorFor(m_resizeRegion));
}

void DMainWidget::mousePressEvent(QMouseEvent* event)
{
    m_titleDragging = false;
    if (event->button() == Qt::LeftButton) {
        m_leftButtonPressed = true;
        // frame_4 may be nested deeper, so its corner is mapped into this widget's coordinates,
        // the ones event->pos() uses.
        const QRect titleArea(ui->frame_4->mapTo(this, QPoint(0, 0)), ui->frame_4->size());
        if (titleArea.contains(event->pos())) {
            // The pointer's distance from the window corner, which mouseMoveEvent subtracts again.
            // A window at (100, 100) pressed at (150, 110) gives (50, 10); a move to (250, 160)
            // then puts the window at (200, 150).
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_titleDragging = true;
        }
        // On Wayland a client cannot place its own window: the compositor moves and resizes it.
        if (!windowSystem::placesWindows() && windowHandle() && !isMaximized() && !isFullScreen()) {
            // Indexed by m_resizeRegion, so the entries must stay in the order of the ResizeRegion
            // values. NONE has no entry and is ruled out before the lookup.
            static const Qt::Edges edges[] = {Qt::TopEdge,
                                              Qt::BottomEdge,
                                              Qt::LeftEdge,
                                              Qt::RightEdge,
                                              Qt::LeftEdge | Qt::TopEdge,
                                              Qt::LeftEdge | Qt::BottomEdge,
                                              Qt::RightEdge | Qt::BottomEdge,
                                              Qt::RightEdge | Qt::TopEdge};
            bool started = false;
            if (m_titleDragging)
                started = windowHandle()->startSystemMove();
            else if (m_resizeRegion != NONE)
                started = windowHandle()->startSystemResize(edges[m_resizeRegion]);
            // Once the compositor has taken over, the button's release may not reach this window.
            // Left set, these flags would make the next plain move continue a drag that is already
            // over.
            if (started) {
                m_leftButtonPressed = false;
                m_titleDragging = false;
            }
        }
        return;
    }
    if (event->button() == Qt::RightButton) return;
    QWidget::mousePressEvent(event);
}

void DMainWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint g = event->globalPos();
    if (!m_leftButtonPressed) {
        updateResizeDirection(g);
    } else if (m_titleDragging || isMaximized() || isFullScreen()) {
        // A maximised or full screen window is neither moved nor resized; only the base class call
        // below still happens.
        if (m_titleDragging && !isMaximized() && !isFullScreen()) {
            move(g - m_dragOffset);
            event->accept();
        }
    } else {
        const QRect current(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
        setGeometry(resizedGeometry(current, m_resizeRegion, g, minimumWidth(), minimumHeight()));
    }
    QWidget::mouseMoveEvent(event);
}

// Ends a drag on the left button's release only; letting go of another button leaves it running.
// The region is cleared too, so the next move without a button has to find it afresh.
void DMainWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    m_leftButtonPressed = false;
    m_titleDragging = false;
    if (m_resizeRegion != NONE) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_resizeRegion = NONE;
    }
}

// The edge cursor is set on the whole window and its children inherit it, so it is put back to the
// arrow when the pointer enters the inner frames. The event itself is passed on, not swallowed.
bool DMainWidget::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == ui->frame_Main || watched == ui->frame_4) && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

void DMainWidget::on_pushButton_Min_clicked()
{
    showMinimized();
}

// Switches between normal and maximised size, counting full screen as maximised. The state is read
// before the change, so each branch sets the button picture for the state the window is about to
// enter.
void DMainWidget::on_pushButton_Max_clicked()
{
    if (isMaximized() || isFullScreen()) {
        themeStyle::setSheet(ui->pushButton_Max, buttonSheet(":/images/mainpage/maxWindowDef.png",
                                                             ":/images/mainpage/maxWindowSel.png"));
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        themeStyle::setSheet(ui->pushButton_Max, buttonSheet(":/images/mainpage/intoMaxWindowDef.png",
                                                             ":/images/mainpage/intoMaxWindowSel.png"));
        showMaximized();
    }
}
