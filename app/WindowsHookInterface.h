// The desktop-wide keyboard (and, for macro recording, mouse) hook.
//
// The hook object filters out auto-repeat with a list of held keys, hands every key and mouse event
// to the receiver of its mode and decides which keys are swallowed:
//
//   mode 1     macro recording: keys and clicks go to the data manager's macro signals; the mouse
//              hook is installed too; keys are swallowed
//   mode 2, 3  key capture for a key-function page: keys go to sigKeyboardRecviveStreamEX_Key and
//              are swallowed
//   mode 4     as 2, but a start keeps the held-key list
//   mode 5     interactive keyboard light: keys are reported and not swallowed
//
// Caps Lock, Num Lock, Scroll Lock and both Ctrl keys are never swallowed. The key-customisation
// page owns the program's one hook object and always stops it before starting it again.
//
// The installation of the hooks and the delivery of events belong to a backend (HookBackend): the
// desktop's own one records the X11 session (platform/x11) and, where that cannot start and a GUI
// application exists, falls back to the program's own windows (app/windowHookBackend.h); tests put
// a fake one in its place.
// Everything runs on the GUI thread: the backend calls the hook procedures there, and receivers run
// inside them.
#pragma once

#include <QList>
#include <QObject>

#include <cstdint>

#include "app/winTypes.h"

// One key event as a backend hands it to WindowsHookInterface::keyboardProc (lParam points to it).
struct hookKeyboardRecord {
    DWORD vkCode = 0;    // virtual-key code
    DWORD scanCode = 0;  // set-1 scan code
    DWORD flags = 0;     // 0x01 extended, 0x20 Alt held, 0x80 key up (0x10 injected)
    DWORD time = 0;      // ms
    std::uintptr_t extraInfo = 0;
};

// One mouse event as a backend hands it to WindowsHookInterface::mouseProc (lParam points to it;
// valid only while the receivers run).
struct hookMouseRecord {
    int x = 0;  // pointer position on the screen
    int y = 0;
    DWORD mouseData = 0;  // wheel delta or side-button number in the high word
    DWORD flags = 0;
    DWORD time = 0;
    std::uintptr_t extraInfo = 0;
};

// Where the hook sees input: nowhere (not started), the whole desktop (the X11 session), or only the
// program's own focused windows (an application event filter, where no desktop-wide capture can
// start, as in a Wayland session).
enum class HookLayer { None, Desktop, ProgramWindows };

class HookBackend {
public:
    virtual ~HookBackend() = default;
    // 0 on success, otherwise an error code for the log line.
    virtual long installKeyboardHook() = 0;
    virtual long installMouseHook() = 0;
    virtual void removeKeyboardHook() = 0;
    virtual void removeMouseHook() = 0;
    // Keys are to be held back from the desktop (the procedure answers 1 for them) or not. A
    // backend that can only hold back all keys at once takes this as its switch.
    virtual void setSwallowKeys(bool swallow) = 0;
    // The layer the installed hooks listen on.
    virtual HookLayer layer() const { return HookLayer::Desktop; }
};

class WindowsHookInterface : public QObject {
    Q_OBJECT

public:
    explicit WindowsHookInterface(QObject* parent = nullptr);
    ~WindowsHookInterface() override;

    // 1 success, 0 failure (logged). When a hook is already installed only the mode changes.
    int startHook(int mode);
    // Removes whatever hook is installed; always 1.
    int stopHook();
    void emitKeyboardStream(int nCode, WPARAM wParam, LPARAM lParam);

    int getHookMode() const { return hookMode; }

    // The hook procedures, called by the backend for each event. The keyboard procedure answers 1
    // for a key to swallow and 0 for a key that goes on to the desktop; the mouse procedure always
    // answers 0.
    static LRESULT keyboardProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT mouseProc(int nCode, WPARAM wParam, LPARAM lParam);

    // The backend used by the hooks (not owned); nullptr restores the desktop's own. Installed
    // hooks are removed first.
    static void setBackend(HookBackend* backend);
    // The held-key list, in the order the keys went down.
    static QList<int> heldKeys();
    // The layer of the installed keyboard hook; None while none is installed. Pages tell the user
    // that keys are captured only inside the program's window when it is ProgramWindows.
    static HookLayer activeLayer();

signals:
    void sigKeyboardRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    // A key event outside macro recording: flag 1 press, 0 release; hookFlag the raw flags word.
    void sigKeyboardRecviveStreamEX_Key(int keyCode, int scCode, int flag, int hookFlag);
    void sigKeyboardRecviveStreamEX(int keyCode, int scCode, int flag, int hookFlag);  // never emitted
    void sigMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);               // never emitted

private:
    int hookMode = 999;
};
