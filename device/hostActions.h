// The desktop services that keys with host-executed functions use: pasting a text into the
// focused window, opening an application or file, and typing a shortcut. The keyboard link goes
// through the object installed here, so that tests can put a recording one in its place.
// GUI thread only.
#pragma once

#include <QString>

class hostActions {
public:
    virtual ~hostActions();

    // Leaves the text on the clipboard and pastes it into the focused window (Ctrl+V).
    virtual void pasteText(const QString& text) = 0;
    // Starts the program or launcher at the path, or opens any other file with the desktop's opener;
    // the path is never given to a shell.
    virtual void launchApplication(const QString& path) = 0;
    // Modifier down, key down, a 50 ms pause, key up, modifier up (virtual-key codes).
    virtual void sendShortcut(int modifierVk, int keyVk) = 0;
};

// The desktop's own services on Linux: the Qt clipboard, key strokes through XTEST (skipped, with
// a log line, where the program's windows are not on an X server with XTEST), QProcess for
// executable files, GIO for desktop-entry launchers and QDesktopServices for other files.
class desktopHostActions : public hostActions {
public:
    void pasteText(const QString& text) override;
    void launchApplication(const QString& path) override;
    void sendShortcut(int modifierVk, int keyVk) override;
};

// The object in use: the one installed with setHostActions, else the desktop's.
hostActions* currentHostActions();
// Installs an object (not owned) in place of the desktop's; nullptr restores the desktop's.
void setHostActions(hostActions* actions);
