#include "frameWindow.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/windowSystem.h"

namespace frameWindow {

namespace {

// Installed on a title area; owned by it. The move starts once the pointer has travelled the drag
// distance with the button held, so clicks and double clicks in the title area still arrive.
class TitleDrag : public QObject {
public:
    explicit TitleDrag(QWidget* titleArea) : QObject(titleArea), m_titleArea(titleArea) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_titleArea) return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        QWidget* window = m_titleArea->window();
        if (type == QEvent::MouseButtonPress) {
            if (mouse->button() != Qt::LeftButton) return false;
            m_pressed = true;
            m_following = false;
            m_pressPos = mouse->globalPos();
            m_offset = mouse->globalPos() - window->frameGeometry().topLeft();
            return false;
        }
        if (type == QEvent::MouseButtonRelease) {
            if (mouse->button() == Qt::LeftButton) m_pressed = m_following = false;
            return false;
        }
        if (!m_pressed || !(mouse->buttons() & Qt::LeftButton)) return false;
        if (!m_following) {
            if ((mouse->globalPos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
                return false;
            QWindow* handle = window->windowHandle();
            if (handle && handle->startSystemMove()) {
                m_pressed = false;
                return true;
            }
            m_following = true;
        }
        window->move(mouse->globalPos() - m_offset);
        return true;
    }

private:
    QWidget* m_titleArea;
    bool m_pressed = false;    // left button went down in the title area
    bool m_following = false;  // the window system cannot move the window: it follows the pointer
    QPoint m_pressPos;         // screen coordinates
    QPoint m_offset;           // press position minus the window's top-left corner, screen coordinates
};

// Installed on the application. When a modal window that has the keyboard focus hides, the focus goes
// at once to the window that now takes the keys: the modal window below it, else its parent's window.
// Left to the window manager, it arrives a moment later, and keys pressed meanwhile are lost.
// The window a closing `window` hands the keyboard focus to: the window it was opened over (its
// transient parent), else the modal window in use, else its parent's window; null when none.
QWidget* windowBelow(QWidget* window)
{
    QWidget* below = nullptr;
    if (QWindow* opener = window->windowHandle() ? window->windowHandle()->transientParent() : nullptr)
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != window && top->isVisible() && top->windowHandle() == opener) below = top;
    if (!below) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != window) below = modal;
    }
    if (!below && window->parentWidget()) below = window->parentWidget()->window();
    return below != window ? below : nullptr;
}

class FocusReturn : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal() || !window->windowHandle() ||
            QGuiApplication::focusWindow() != window->windowHandle())
            return false;
        if (QWidget* below = windowBelow(window)) windowSystem::returnFocus(below);
        return false;
    }
};

// Where `window`'s top-left corner goes, relative to over's, for the two to share their centre.
QPoint centredOffset(const QWidget* window, const QWidget* over)
{
    return QPoint((over->width() - window->width()) / 2, (over->height() - window->height()) / 2);
}

// Marks a window shown inside its host's top-level window (where the compositor places windows).
const char* const kShownInside = "quorinShownInside";

// Where `window`, shown inside `host`, goes to be centred on `over`, kept inside the host so that its
// title and close button stay in reach.
QPoint insidePlace(const QWidget* window, const QWidget* over, const QWidget* host)
{
    const QPoint place = over->mapTo(host, QPoint(0, 0)) + centredOffset(window, over);
    const int x = qMax(0, qMin(place.x(), host->width() - window->width()));
    const int y = qMax(0, qMin(place.y(), host->height() - window->height()));
    return QPoint(x, y);
}

// Owned by a window shown inside its host's top-level window. It keeps the window centred on `over`
// when the host is resized (a compositor's tiling, a window shown after a hidden start) or `over`
// moves. When the window hides with the keyboard focus in it, the focus goes to the window shown
// inside the host below it, the way a closing top-level dialog hands it to the one below.
class InsideWindow : public QObject {
public:
    InsideWindow(QWidget* window, QWidget* over, QWidget* host)
        : QObject(window), m_window(window), m_over(over), m_host(host)
    {
        window->setProperty(kShownInside, true);
        window->installEventFilter(this);
        host->installEventFilter(this);
        if (over != host) over->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_window) {
            if (type == QEvent::Hide) handFocusBelow();
            return false;
        }
        if ((type == QEvent::Resize || type == QEvent::Move) && m_over && m_host && m_window->isVisible())
            m_window->move(insidePlace(m_window, m_over, m_host));
        return false;
    }

private:
    void handFocusBelow()
    {
        if (!m_host) return;
        // The host's focus widget, not the application's: it is kept while the window is inactive.
        QWidget* focus = m_host->focusWidget();
        if (!focus || (focus != m_window && !m_window->isAncestorOf(focus))) return;
        const QObjectList& siblings = m_host->children();
        for (int i = siblings.size() - 1; i >= 0; --i) {
            auto* below = qobject_cast<QWidget*>(siblings.at(i));
            if (below && below != m_window && below->isVisible() && below->property(kShownInside).toBool()) {
                below->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }

    QWidget* m_window;
    QPointer<QWidget> m_over;
    QPointer<QWidget> m_host;
};

}  // namespace

void openCentred(QWidget* window, QWidget* over)
{
    if (!window) return;
    if (!over) {
        window->show();
        return;
    }
    if (!windowSystem::placesWindows()) {
        // A compositor puts a new top-level window wherever it likes: make it part of over's window.
        QWidget* host = over->window();
        window->setParent(host, (window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Widget);
        window->move(insidePlace(window, over, host));
        if (!window->property(kShownInside).toBool()) new InsideWindow(window, over, host);
        window->show();
        window->raise();
        window->setFocus(Qt::OtherFocusReason);
        return;
    }
    window->move(over->mapToGlobal(QPoint(0, 0)) + centredOffset(window, over));
    window->setWindowModality(Qt::WindowModal);
    // Opened over another modal window (the firmware window over the settings), it belongs to that one
    // for the window manager, which then gives the focus back to it, not to the blocked main window.
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && modal != window && modal->windowHandle()) {
        window->winId();
        window->windowHandle()->setTransientParent(modal->windowHandle());
    }
    window->show();
}

void returnFocusOnClose()
{
    static FocusReturn* filter = nullptr;
    if (filter) return;
    filter = new FocusReturn(qApp);
    qApp->installEventFilter(filter);
}

void handFocusBack(QWidget* window)
{
    if (!window || !window->isVisible() || !window->windowHandle() ||
        QGuiApplication::focusWindow() != window->windowHandle())
        return;
    if (QWidget* below = windowBelow(window)) windowSystem::returnFocus(below);
}

void enableTitleDrag(QWidget* titleArea)
{
    if (titleArea) titleArea->installEventFilter(new TitleDrag(titleArea));
}

}  // namespace frameWindow
