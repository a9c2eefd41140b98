// The application object. A first start builds the data manager and the translation, listens for
// later starts of the program and builds the main window; a later start hands its last argument to
// the running instance, which raises its window, and ends (main returns 1).
//
// The rendezvous of the instances is per user: a one-byte System V shared-memory segment and a local
// socket, both named in the user's runtime directory ($XDG_RUNTIME_DIR), or in the temporary
// directory with the user id in their names when there is none. The quit paths end the process
// without destructors, so the main window announces the end and the instance closes its socket and
// removes its segment then. A segment that no process is attached to is the leftover of a process
// that did not end cleanly (a crash, a kill): it is removed and the start goes on as the first
// instance. A segment on the key that another user made (the key is easy to guess) cannot stand for
// a copy of the program: the start goes on without a segment, and the socket alone tells whether
// another copy of this user runs. The first instance listens before it builds the program and
// answers later starts while it builds it; a later start waits a bounded time for the running
// instance to take its message (a copy of the previous version takes it without an answer). A
// segment a live process of this user holds is never taken over, nor is a copy that has the
// connection but never takes the message (it is stopped or its event loop is blocked): the start
// then says so on screen and ends as a later start does. A socket file is removed only when a
// connection to it is refused. SIGTERM and SIGHUP end the program as its Quit does (see
// platform/endSignals.h).
#pragma once

#include <QString>
#include <memory>

#include "app/QtSingleApplication.h"
#include "platform/instanceChannel.h"

class DLoginWidget;
class DMainWidget;
class QtLinguist;
class QDeadlineTimer;
class QEvent;
class QSharedMemory;
class QWidget;

// The single-instance key: the segment's name and the application identifier.
constexpr char kSingleInstanceKey[] = "VantreoV2.0_1.2.0.1";
// The event loop's result that asks for a restart of the program with the argument "reopen".
constexpr int kRestartExitCode = 123;

// This user's single-instance segment (1 byte, read-write). A stale segment is removed and created
// anew through fresh framework objects: one that failed to create a segment cannot be used again.
class DInstanceSegment {
public:
    explicit DInstanceSegment(const QString& id);
    ~DInstanceSegment();

    enum class claim {
        Taken,     // this process holds the segment now
        Held,      // a live process of this user holds it
        Unusable,  // another user's segment sits on the key: this process runs without one
    };

    // Creates the segment; false when it exists already.
    bool create();
    // After a failed create: removes a segment of this user that no process is attached to and
    // creates it again.
    claim reclaim();
    // Detaches from the segment; the last process to detach removes it.
    void release();

private:
    QString m_key;
    std::unique_ptr<QSharedMemory> m_memory;
};

class DAppllication : public QtSingleApplication {
    Q_OBJECT
public:
    // alreadyRunning: creating the single-instance segment failed. segment: that segment (given so
    // that a stale one can be removed and created again).
    DAppllication(const QString& id, int& argc, char** argv, bool alreadyRunning,
                  DInstanceSegment* segment = nullptr);
    ~DAppllication() override;

    static DAppllication* instance();

    // Another instance answered this process's connection, or another copy of this user runs and
    // never answered (the user was told): main returns 1 without an event loop.
    bool isRunning() const;

    bool switchLanguage(int index);
    QtLinguist* linguist();
    void exitApp(int code);
    bool loadTranslationFile(QString path);

    bool notify(QObject* receiver, QEvent* event) override;

    // The directory of this user's segment key file and local socket: the runtime directory, or
    // without one a private folder under the temporary directory. Empty when no such folder can be
    // had; the program then runs without the single-instance server.
    static QString instanceDirectory();
    // The segment's key file for the identifier, and the local socket for the program file name.
    static QString instanceSegmentKey(const QString& id);
    static QString localServerName(const QString& programFileName);

signals:
    void sigGlobalMouseMove(QEvent* e);

public slots:
    void onLoginFinished(bool ok);
    void newLocalConnection();
    // The process is about to end without destructors: closes the local server (removing its socket
    // file) and removes the segment.
    void releaseInstance();

private:
    void initApp();
    void checkRunningInstance();
    instanceChannel::reach sendToRunningInstance(const QDeadlineTimer& answerDeadline);
    void startLocalServer();
    void createLoginWidget();
    void tellInstanceUndetectable();
    void tellInstanceSilent();
    void onEndRequested();

    DLoginWidget* m_loginWidget = nullptr;
    DMainWidget* m_mainWidget = nullptr;
    QtLinguist* m_linguist = nullptr;
    bool m_isRunning = false;
    instanceListener* m_localServer = nullptr;
    QString m_serverName;
    QWidget* m_activationWidget = nullptr;
    bool m_alreadyRunning = false;
    DInstanceSegment* m_segment = nullptr;
    // Runs without a listening single-instance server: a later start would not find this one.
    bool m_instanceUndetectable = false;
};

// Starts the program file `path` detached with the single argument `argument`.
void restartApplication(const QString& path, const QString& argument);

// The process that a crash starts (see platform/crashHandler.h): builds a bare application, loads
// the user's language without writing any setting, shows the crash message and returns 0.
int runCrashNotice(int& argc, char** argv);
// The modal "Software exit" message box.
void showCrashMessageBox();
