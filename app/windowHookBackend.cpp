/*
 * Turns the key, mouse button and wheel events that Qt delivers to this application's windows into
 * hook records, and hands them to the procedures of WindowsHookInterface. One event filter on the
 * application object serves both hooks, with a flag for each: installing sets a flag, removing
 * clears it, and the filter leaves the application once both are clear. A key travels from
 * eventFilter() through the key table to keyboardProc, whose answer decides whether the window
 * still gets it. Mouse events are only reported and go on to the window whatever mouseProc
 * answers.
 */
#include "app/windowHookBackend.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdint>

#include "platform/x11/x11KeyTable.h"

namespace {

constexpr unsigned kNumLockMask = 0x10;  // Mod2 in the native modifier word of xcb and Wayland
constexpr int kVkLeftAlt = 0xA4;
constexpr int kVkRightAlt = 0xA5;
constexpr int kWheelStep = 120;

// The application when it is a GUI one (qGuiApp alone would also name a bare core application).
QGuiApplication* guiApplication()
{
    // Null when there is no application object or it is not a GUI one; callers must check.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

}  // namespace

class WindowHookBackend::Filter : public QObject {
public:
    bool keyboard = false;
    bool mouse = false;

    // Returning true stops the event before the window sees it, which only a key can cause.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window first, then each widget it propagates to: only the window's delivery counts.
        if (!watched->isWindowType()) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return keyboard && onKey(static_cast<QKeyEvent*>(event));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:  // takes the place of the second press
            case QEvent::MouseButtonRelease:
                if (mouse) onButton(static_cast<QMouseEvent*>(event));
                return false;
            case QEvent::Wheel:
                if (mouse) onWheel(static_cast<QWheelEvent*>(event));
                return false;
            default:
                return false;
        }
    }

private:
    bool onKey(QKeyEvent* event)
    {
        const bool up = event->type() == QEvent::KeyRelease;
        // The platform marks a repeat as a release and a press; only the press is a repeat to the
        // hook, which lets it through.
        if (up && event->isAutoRepeat()) return false;
        quorin::x11::winKeyCode key;
        // Of the native modifiers only the Num Lock bit reaches the table. A key without an entry
        // goes on to the window and the hook never hears of it.
        if (!quorin::x11::x11KeycodeToWinKey(event->nativeScanCode(), event->nativeModifiers() & kNumLockMask,
                                             &key))
            return false;
        const bool isAlt = key.vk == kVkLeftAlt || key.vk == kVkRightAlt;
        // Updated before altHeld is worked out, so pressing Alt alone gives WM_SYSKEYDOWN and
        // releasing it gives WM_KEYUP. The event's own modifiers count only for other keys, which
        // also covers an Alt pressed while the keyboard flag was off.
        if (key.vk == kVkLeftAlt) m_leftAltDown = !up;
        if (key.vk == kVkRightAlt) m_rightAltDown = !up;
        const bool altHeld =
            m_leftAltDown || m_rightAltDown || (!isAlt && (event->modifiers() & Qt::AltModifier));

        hookKeyboardRecord record;
        record.vkCode = DWORD(key.vk);
        record.scanCode = DWORD(key.scanCode);
        record.flags =
            (key.extended ? LLKHF_EXTENDED : 0) | (up ? LLKHF_UP : 0) | (altHeld ? LLKHF_ALTDOWN : 0);
        record.time = DWORD(event->timestamp());
        const WPARAM message =
            up ? (altHeld ? WM_SYSKEYUP : WM_KEYUP) : (altHeld ? WM_SYSKEYDOWN : WM_KEYDOWN);
        // The record lives on this stack frame, so the pointer is valid only during the call. An
        // answer of 1 swallows the key.
        return WindowsHookInterface::keyboardProc(HC_ACTION, message, reinterpret_cast<LPARAM>(&record)) == 1;
    }

    void onButton(QMouseEvent* event)
    {
        const bool down = event->type() != QEvent::MouseButtonRelease;
        unsigned message = 0;
        std::uint32_t mouseData = 0;
        switch (event->button()) {
            case Qt::LeftButton:
                message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
                break;
            case Qt::RightButton:
                message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
                break;
            case Qt::MiddleButton:
                message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
                break;
            case Qt::BackButton:
            case Qt::ForwardButton:
                message = down ? WM_XBUTTONDOWN : WM_XBUTTONUP;
                // The high word tells the two buttons apart: 0x10000 for back, 0x20000 for
                // forward.
                mouseData = std::uint32_t(event->button() == Qt::BackButton ? 1 : 2) << 16;
                break;
            default:
                return;
        }
        send(message, event->globalPos(), mouseData);
    }

    void onWheel(QWheelEvent* event)
    {
        // Fine-grained wheels send parts of a step: they add up to whole steps of ±120.
        m_wheelRest += event->angleDelta();
        const QPoint position = event->globalPosition().toPoint();
        for (int* rest : {&m_wheelRest.ry(), &m_wheelRest.rx()}) {
            const unsigned message = rest == &m_wheelRest.ry() ? WM_MOUSEWHEEL : WM_MOUSEHWHEEL;
            // Deltas of 50, 50 and 50 send one message at 150 and keep 30 for the next event; a
            // single -240 sends two.
            while (*rest >= kWheelStep || *rest <= -kWheelStep) {
                const int step = *rest > 0 ? kWheelStep : -kWheelStep;
                *rest -= step;
                // The step sits in the high word as a signed 16-bit number: -120 becomes 0xFF88,
                // so mouseData is 0xFF880000.
                send(message, position, std::uint32_t(std::uint16_t(std::int16_t(step))) << 16);
            }
        }
    }

    static void send(unsigned message, const QPoint& position, std::uint32_t mouseData)
    {
        hookMouseRecord record;
        record.x = position.x();
        record.y = position.y();
        record.mouseData = mouseData;
        WindowsHookInterface::mouseProc(HC_ACTION, message, reinterpret_cast<LPARAM>(&record));
    }

    // Kept per side, so that releasing one Alt while the other is down still counts as held.
    bool m_leftAltDown = false;
    bool m_rightAltDown = false;
    // Parts of a wheel step not yet sent, x horizontal and y vertical, carried from one event to
    // the next.
    QPoint m_wheelRest;
};

WindowHookBackend::WindowHookBackend() : m_filter(new Filter) {}

WindowHookBackend::~WindowHookBackend()
{
    // The application may already be gone here, in which case there is nothing to detach from.
    if (QGuiApplication* app = guiApplication()) app->removeEventFilter(m_filter.get());
}

// One filter serves both hooks: installing it again only moves it to the front.
long WindowHookBackend::install(bool Filter::*hook)
{
    QGuiApplication* app = guiApplication();
    // Nonzero means failure, and the hook's flag stays as it was.
    if (!app) return 1;
    app->installEventFilter(m_filter.get());
    m_filter.get()->*hook = true;
    return 0;
}

void WindowHookBackend::remove(bool Filter::*hook)
{
    // Cleared before the test below, which must see the new state: the filter stays while the
    // other hook is still on.
    m_filter.get()->*hook = false;
    if (QGuiApplication* app = guiApplication(); app && !m_filter->keyboard && !m_filter->mouse)
        app->removeEventFilter(m_filter.get());
}

long WindowHookBackend::installKeyboardHook()
{
    return install(&Filter::keyboard);
}

long WindowHookBackend::installMouseHook()
{
    return install(&Filter::mouse);
}

void WindowHookBackend::removeKeyboardHook()
{
    remove(&Filter::keyboard);
}

void WindowHookBackend::removeMouseHook()
{
    remove(&Filter::mouse);
}

void WindowHookBackend::setSwallowKeys(bool)
{
    // The keyboard procedure's answer decides for each key.
}
