#include "app/WindowsHookInterface.h"
#include "app/logging.h"

#include <QDebug>
#include <QMap>
#include <QPointer>
#include <QString>

#include "app/DDataManager.h"
#include "app/windowHookBackend.h"
#include "platform/x11/X11InputCapture.h"

namespace {

constexpr int kMacroRecordMode = 1;
constexpr int kKeepHeldKeysMode = 4;
constexpr int kPassThroughMode = 5;
constexpr int kMaxHeldKeys = 128;
const QString kRegistryName = QStringLiteral("HOOK");

// The desktop's own backend: the X11 session's key and button events; keys are swallowed with a
// keyboard grab, so the per-event answer for the five free keys cannot hold them back or let them
// through one by one (their lock and modifier state lives in the server and works all the same).
class X11HookBackend : public HookBackend {
public:
    X11HookBackend()
    {
        m_capture.onKey = [this](const quorin::x11::X11InputCapture::KeyEvent& event) {
            if (!m_keyboard) {
                return;
            }
            hookKeyboardRecord record;
            record.vkCode = static_cast<DWORD>(event.vk);
            record.scanCode = static_cast<DWORD>(event.scanCode);
            record.flags = static_cast<DWORD>(event.flags);
            record.time = static_cast<DWORD>(event.time);
            const bool up = event.flags & LLKHF_UP;
            const bool alt = event.flags & LLKHF_ALTDOWN;
            const WPARAM message = up ? (alt ? WM_SYSKEYUP : WM_KEYUP) : (alt ? WM_SYSKEYDOWN : WM_KEYDOWN);
            WindowsHookInterface::keyboardProc(HC_ACTION, message, reinterpret_cast<LPARAM>(&record));
        };
        m_capture.onButton = [this](const quorin::x11::X11InputCapture::ButtonEvent& event) {
            if (!m_mouse) {
                return;
            }
            hookMouseRecord record;
            record.x = event.x;
            record.y = event.y;
            record.mouseData = event.mouseData;
            record.time = static_cast<DWORD>(event.time);
            WindowsHookInterface::mouseProc(HC_ACTION, event.message, reinterpret_cast<LPARAM>(&record));
        };
    }

    long installKeyboardHook() override
    {
        const int error = m_capture.start();
        if (error == quorin::x11::X11InputCapture::NoError) {
            m_keyboard = true;
        }
        return error;
    }
    long installMouseHook() override
    {
        const int error = m_capture.start();
        if (error == quorin::x11::X11InputCapture::NoError) {
            m_mouse = true;
        }
        return error;
    }
    void removeKeyboardHook() override
    {
        m_keyboard = false;
        m_capture.setKeyboardGrab(false);
        if (!m_mouse) {
            m_capture.stop();
        }
    }
    void removeMouseHook() override
    {
        m_mouse = false;
        if (!m_keyboard) {
            m_capture.stop();
        }
    }
    void setSwallowKeys(bool swallow) override { m_capture.setKeyboardGrab(swallow && m_keyboard); }

private:
    quorin::x11::X11InputCapture m_capture;
    bool m_keyboard = false;
    bool m_mouse = false;
};

// The desktop's backend: the X11 session when its capture starts, otherwise the program's own
// windows. The layer is chosen when the keyboard hook is installed; the mouse hook follows it.
class DesktopHookBackend : public HookBackend {
public:
    long installKeyboardHook() override
    {
        const long x11Error = m_x11.installKeyboardHook();
        if (x11Error == 0) {
            m_active = &m_x11;
            qCDebug(lcApp).noquote() << "Keyboard hook: X11 desktop-wide capture";
            return 0;
        }
        if (m_window.installKeyboardHook() != 0) return x11Error;  // no GUI application
        m_active = &m_window;
        qCDebug(lcApp).noquote() << QString::asprintf(
            "Keyboard hook: program windows only (X11 capture unavailable, error code=%ld)", x11Error);
        return 0;
    }
    long installMouseHook() override
    {
        const long error = m_active ? m_active->installMouseHook() : 1;
        m_mouse = error == 0;
        return error;
    }
    void removeKeyboardHook() override
    {
        if (m_active) m_active->removeKeyboardHook();
        if (!m_mouse) m_active = nullptr;
    }
    void removeMouseHook() override
    {
        if (m_active) m_active->removeMouseHook();
        m_mouse = false;
        m_active = nullptr;
    }
    void setSwallowKeys(bool swallow) override
    {
        if (m_active) m_active->setSwallowKeys(swallow);
    }
    HookLayer layer() const override { return m_active ? m_active->layer() : HookLayer::None; }

private:
    X11HookBackend m_x11;
    WindowHookBackend m_window;
    HookBackend* m_active = nullptr;  // the layer of the installed hooks
    bool m_mouse = false;
};

// Process-wide state: the procedures are called without an object and find it by name.
QMap<QString, WindowsHookInterface*> g_registry;
HookBackend* g_backend = nullptr;         // set by setBackend
HookBackend* g_desktopBackend = nullptr;  // made on first use
bool g_keyboardHook = false;
bool g_mouseHook = false;
unsigned char g_heldKeys[kMaxHeldKeys];
int g_heldCount = 0;

HookBackend* backend()
{
    if (g_backend) {
        return g_backend;
    }
    if (!g_desktopBackend) {
        // Lives until the process ends, like the hooks it stands for.
        g_desktopBackend = new DesktopHookBackend;
    }
    return g_desktopBackend;
}

void removeHooks()
{
    if (g_keyboardHook) {
        g_keyboardHook = false;
        backend()->removeKeyboardHook();
    }
    if (g_mouseHook) {
        g_mouseHook = false;
        backend()->removeMouseHook();
    }
}

int heldIndex(int vk)
{
    for (int i = 0; i < g_heldCount; ++i) {
        if (g_heldKeys[i] == vk) {
            return i;
        }
    }
    return -1;
}

void clearHeldKeys()
{
    for (unsigned char& key : g_heldKeys) {
        key = 0;
    }
    g_heldCount = 0;
}

bool isNeverSwallowed(int vk)
{
    return vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL || vk == VK_LCONTROL || vk == VK_RCONTROL;
}

}  // namespace

WindowsHookInterface::WindowsHookInterface(QObject* parent) : QObject(parent)
{
    g_registry.insert(kRegistryName, this);
}

WindowsHookInterface::~WindowsHookInterface()
{
    if (g_registry.value(kRegistryName) == this) {
        g_registry.remove(kRegistryName);
        // Nobody would receive the events any more, and swallowed keys would be lost.
        stopHook();
    }
}

int WindowsHookInterface::startHook(int mode)
{
    hookMode = mode;
    if (mode != kKeepHeldKeysMode) {
        clearHeldKeys();
    }
    if (g_keyboardHook || g_mouseHook) {
        backend()->setSwallowKeys(mode != kPassThroughMode);
        return 1;
    }

    // Nothing is recorded before the installation succeeded, so a later start tries again.
    const long keyboardError = backend()->installKeyboardHook();
    if (keyboardError != 0) {
        qCDebug(lcApp).noquote() << QString::asprintf("Set keyboard Hook error, error code=%ld",
                                                      keyboardError);
        return 0;
    }
    g_keyboardHook = true;

    if (mode == kMacroRecordMode) {
        const long mouseError = backend()->installMouseHook();
        if (mouseError != 0) {
            qCDebug(lcApp).noquote() << QString::asprintf("Set mouse Hook error, error code=%ld", mouseError);
            // The caller hears of a failure: a keyboard hook left behind would go on swallowing keys.
            backend()->removeKeyboardHook();
            g_keyboardHook = false;
            return 0;
        }
        g_mouseHook = true;
    }
    backend()->setSwallowKeys(mode != kPassThroughMode);
    return 1;
}

int WindowsHookInterface::stopHook()
{
    removeHooks();
    return 1;
}

void WindowsHookInterface::emitKeyboardStream(int nCode, WPARAM wParam, LPARAM lParam)
{
    emit sigKeyboardRecviveStream(nCode, wParam, lParam);
}

LRESULT WindowsHookInterface::keyboardProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    Q_UNUSED(wParam);
    if (nCode != HC_ACTION || !g_keyboardHook || lParam == 0) {
        return 0;
    }
    WindowsHookInterface* hook = g_registry.value(kRegistryName);
    if (!hook) {
        return 0;
    }
    const auto* record = reinterpret_cast<const hookKeyboardRecord*>(lParam);
    const int keyCode = static_cast<int>(record->vkCode & 0xFF);
    const int scCode = static_cast<int>(record->scanCode);
    const int flags = static_cast<int>(record->flags);

    // Only the key-up bit decides: an injected press (0x10, 0x30) is still a press.
    int flag = 0;
    if (!(flags & LLKHF_UP)) {
        if (heldIndex(keyCode) >= 0) {
            return 0;  // auto-repeat: neither reported nor swallowed
        }
        if (g_heldCount < kMaxHeldKeys) {
            g_heldKeys[g_heldCount++] = static_cast<unsigned char>(keyCode);
        }
        flag = 1;
    } else {
        const int index = heldIndex(keyCode);
        if (index >= 0) {
            for (int i = index; i + 1 < g_heldCount; ++i) {
                g_heldKeys[i] = g_heldKeys[i + 1];
            }
            g_heldKeys[--g_heldCount] = 0;
        }
    }

    QPointer<WindowsHookInterface> guard(hook);
    if (hook->hookMode == kMacroRecordMode) {
        DDataManager::instance()->emitMacroKeyboardEvent(keyCode, scCode, flag, flags);
    } else {
        emit hook->sigKeyboardRecviveStreamEX_Key(keyCode, scCode, flag, flags);
    }
    if (!guard || guard->hookMode == kPassThroughMode || isNeverSwallowed(keyCode)) {
        return 0;
    }
    return 1;
}

LRESULT WindowsHookInterface::mouseProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && wParam != WM_MOUSEMOVE && g_mouseHook) {
        WindowsHookInterface* hook = g_registry.value(kRegistryName);
        if (hook && hook->hookMode == kMacroRecordMode) {
            DDataManager::instance()->emitMacroMouseEvent(nCode, wParam, lParam);
        }
    }
    return 0;
}

void WindowsHookInterface::setBackend(HookBackend* newBackend)
{
    removeHooks();
    g_backend = newBackend;
}

HookLayer WindowsHookInterface::activeLayer()
{
    return g_keyboardHook ? backend()->layer() : HookLayer::None;
}

QList<int> WindowsHookInterface::heldKeys()
{
    QList<int> keys;
    for (int i = 0; i < g_heldCount; ++i) {
        keys.append(g_heldKeys[i]);
    }
    return keys;
}
