// Desktop-wide key and button events of an X11 session.
//
// The events come from a RECORD context on a display connection of our own; its replies are read
// on the thread that started the capture (the GUI thread) whenever a QSocketNotifier sees data, so
// the handlers run there. Keys are reported with the virtual-key code, the set-1 scan code and the
// flags word of a low-level keyboard event (extended 0x01, Alt held 0x20, key up 0x80; events are
// never marked injected). Buttons are reported as the desktop's mouse messages (513/514 left,
// 516/517 right, 519/520 middle, 522 wheel, 526 horizontal wheel, 523/524 side buttons); pointer
// moves are never reported.
//
// Recording cannot hold keys back. Swallowing is a keyboard grab: while it is held, key events
// reach no other window. The grab is taken on the window that has the input focus, so that the
// focused window (usually ours, whose line edit asked for capture) does not lose its activation.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace quorin {
namespace x11 {

class X11InputCapture : public QObject {
    Q_OBJECT

public:
    struct KeyEvent {
        int vk = 0;
        int scanCode = 0;
        int flags = 0;           // 0x01 extended, 0x20 Alt held, 0x80 key up
        unsigned keycode = 0;    // the X key code
        unsigned long time = 0;  // server time in ms
    };
    struct ButtonEvent {
        unsigned message = 0;  // 513, 514, 516, 517, 519, 520, 522, 523, 524, 526
        int x = 0;             // pointer position on the root window
        int y = 0;
        std::uint32_t mouseData = 0;  // wheel delta or side-button number in the high word
        unsigned long time = 0;
    };

    // Why start() failed. The values appear in the log lines of the callers.
    enum Error {
        NoError = 0,
        NotX11Session = 1,        // a Wayland session, or the program's windows are not on X11
        NoDisplay = 2,            // no X server can be reached
        NoRecordExtension = 3,    // the server has no RECORD extension
        RecordContextFailed = 4,  // the server refused the record context
    };

    explicit X11InputCapture(QObject* parent = nullptr);
    ~X11InputCapture() override;

    // Opens the connections and the record context. Handlers set before start() receive events
    // until stop(). Calling start() while running does nothing and returns NoError.
    int start();
    // Ends the capture and releases a grab. Safe inside a handler: no event of the batch being
    // delivered reaches a handler afterwards.
    void stop();
    bool isRunning() const;

    // Keys held back from every other window (true) or left alone (false). Taking the grab can fail
    // while another client holds one; it is then tried again on the next key press.
    void setKeyboardGrab(bool on);
    bool isKeyboardGrabbed() const;

    std::function<void(const KeyEvent&)> onKey;
    std::function<void(const ButtonEvent&)> onButton;

    // Whether a desktop-wide capture can be expected to work here (an X11 session with a
    // reachable server that has the RECORD extension), without starting one.
    static int probe();

    struct Session;

private:
    void onDataReadable();
    void onControlReadable();
    void deliver(Session* session);
    void tryGrab(Session* session);
    void releaseGrab(Session* session);
    void closeSession();

    std::unique_ptr<Session> m_session;
    unsigned long m_generation = 0;  // counts closed sessions
    bool m_wantGrab = false;
};

}  // namespace x11
}  // namespace quorin
