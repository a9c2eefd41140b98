#include "device/hostActions.h"
#include "device/logging.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>
#include <QUrl>

#include "device/desktopEntryLauncher.h"
#include "platform/windowSystem.h"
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
    return windowSystem::isX11() && quorin::x11::testInputAvailable();
}

}  // namespace

hostActions::~hostActions() = default;

void desktopHostActions::pasteText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text, QClipboard::Clipboard);
    if (!canSynthesiseKeys()) {
        qCDebug(lcDevice)
            << "---------- *** Paste text skipped: no X11 key input [hostActions] *** ----------";
        return;
    }
    if (!quorin::x11::sendKeyChord({kVkControl, kVkV}))
        qCDebug(lcDevice) << "---------- *** Paste text failed: Ctrl+V not sent [hostActions] *** ----------";
}

void desktopHostActions::launchApplication(const QString& path)
{
    // The path is never part of a command line: spaces, quotes, semicolons, "$(...)" and backticks
    // are only characters of the name.
    const QFileInfo file(path);
    bool started = false;
    QString why;
    if (file.isFile() && path.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive)) {
        // A launcher: its Exec line, as the desktop runs it.
        std::string error;
        started = launchDesktopEntry(QFile::encodeName(path).toStdString(), &error);
        why = QString::fromStdString(error);
    } else if (file.isFile() && file.isExecutable()) {
        // A program: run it with no arguments.
        started = QProcess::startDetached(path, QStringList());
    } else {
        // A document (or anything else): the desktop's opener for it.
        started = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    if (!started)
        qCDebug(lcDevice) << "---------- *** Launch application failed [hostActions] *** ---------- path:"
                          << path << why;
}

void desktopHostActions::sendShortcut(int modifierVk, int keyVk)
{
    if (!canSynthesiseKeys()) {
        qCDebug(lcDevice) << "---------- *** Shortcut skipped: no X11 key input [hostActions] *** ----------";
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
