// The signals by which the session or another program ask the program to end (SIGTERM, as a
// logout or `kill` sends it, and SIGHUP, when its terminal goes away). Their handler only writes a
// byte into a pipe; the event loop reads it and the program then ends as its own Quit does, so the
// single-instance segment, the socket and the settings are left as after a normal quit.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace endSignals {

// Installs the handler. Call once, early (before the single-instance segment is taken); a signal
// that comes before an endSignalWatcher exists waits in the pipe for it. A signal that the starting
// process ignores (as nohup does SIGHUP) stays ignored.
bool install();

}  // namespace endSignals

// Tells the GUI thread of an end request. Create it on the GUI thread after install().
class endSignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit endSignalWatcher(QObject* parent = nullptr);

signals:
    // SIGTERM or SIGHUP came (several that come at once are told once).
    void endRequested();

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;  // GUI thread
};
