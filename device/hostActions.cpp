#include "device/hostActions.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QThread>
#include <QUrl>

#include "platform/x11/X11TestInput.h"

namespace {

constexpr int kVkControl = 0x11;
constexpr int kVkV = 0x56;
constexpr int kShortcutPauseMs = 50;

hostActions* g_installed = nullptr;

// Synthesised key strokes reach the focused window only when the program's windows are on an X
// server that has XTEST (not under Wayland, not drawn off screen).
bool canSynthesiseKeys()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && quorin::x11::testInputAvailable();
}

}  // namespace

hostActions::~hostActions() = default;

void desktopHostActions::pasteText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text, QClipboard::Clipboard);
    if (!canSynthesiseKeys()) {
        qDebug() << "---------- *** Paste text skipped: no X11 key input [hostActions] *** ----------";
        return;
    }
    if (!quorin::x11::sendKeyChord({kVkControl, kVkV}))
        qDebug() << "---------- *** Paste text failed: Ctrl+V not sent [hostActions] *** ----------";
}

void desktopHostActions::launchApplication(const QString& path)
{
    // A local-file URL carries the path as it is: spaces, quotes and semicolons are only
    // characters of the name.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        qDebug() << "---------- *** Launch application failed [hostActions] *** ---------- path:" << path;
}

void desktopHostActions::sendShortcut(int modifierVk, int keyVk)
{
    if (!canSynthesiseKeys()) {
        qDebug() << "---------- *** Shortcut skipped: no X11 key input [hostActions] *** ----------";
        return;
    }
    namespace x11 = quorin::x11;
    x11::sendVirtualKey(modifierVk, true);
    x11::sendVirtualKey(keyVk, true);
    QThread::msleep(kShortcutPauseMs);
    x11::sendVirtualKey(keyVk, false);
    x11::sendVirtualKey(modifierVk, false);
}

hostActions* currentHostActions()
{
    if (g_installed) return g_installed;
    static desktopHostActions desktop;
    return &desktop;
}

void setHostActions(hostActions* actions)
{
    g_installed = actions;
}
