#include "platform/instanceChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

// The address of `path`; false when it does not fit.
bool addressOf(const QString& path, sockaddr_un* address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address->sun_path) return false;
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return true;
}

// The byte by which the running instance answers a later start.
const char kAnswer = '1';

// How long a listener that cannot take a queued connection (no descriptor or no memory left) waits
// before it tries again; the connection stays queued and would wake it again at once.
const int kBackOffMs = 200;

// Takes the next queued connection; -1 with errno set when there is none or it cannot be taken. Out
// of descriptors, a queued connection would stay queued for as long as none is free: the spare
// descriptor kept for it is closed to make room (keepSpare() makes it again once one is free).
int acceptConnection(int listener, int* spare)
{
    for (;;) {
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client >= 0) return client;
        if (errno == EINTR) continue;
        if ((errno != EMFILE && errno != ENFILE) || *spare < 0) return -1;
        ::close(*spare);
        *spare = -1;
    }
}

// Whether a failed acceptConnection() is over at once: nothing is queued, or a start gave up.
bool nothingToTake()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNABORTED;
}

// Makes the spare descriptor of `listener` again when it was used.
void keepSpare(int listener, int* spare)
{
    if (*spare < 0) *spare = ::fcntl(listener, F_DUPFD_CLOEXEC, 0);
}

void closeFd(int* fd)
{
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
}

// Waits until the deadline for `events` on fd; true when they came.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    pollfd ready = {fd, events, 0};
    int n;
    do {
        n = ::poll(&ready, 1, int(deadline.remainingTime()));
    } while (n < 0 && errno == EINTR);
    return n > 0;
}

// Writes all of data, waiting at most waitMs in all; false when not all of it went out.
bool writeAll(int fd, const QByteArray& data, int waitMs)
{
    QDeadlineTimer deadline(waitMs);
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::send(fd, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!waitFor(fd, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

// Waits at most waitMs for the running instance to take the message. Taken: it answered, or it read
// the message and closed the connection, as copies of the previous version do. Gone: it closed the
// connection with the message unread or before it accepted it (the system then reports a reset): it
// ended. Silent: nothing came, as from a copy that is stopped or whose event loop is blocked.
instanceChannel::reach awaitAnswer(int fd, int waitMs)
{
    using instanceChannel::reach;
    const QDeadlineTimer deadline(waitMs);
    char byte = 0;
    for (;;) {
        const ssize_t n = ::recv(fd, &byte, 1, 0);
        if (n >= 0) return reach::Answered;
        if (errno == EINTR) continue;
        if (errno != EAGAIN) return reach::Gone;
        if (!waitFor(fd, POLLIN, deadline)) return reach::Silent;
    }
}

// Reads and drops what a later start sent until it ended its side, the read wait is over or `stop`
// becomes readable; answers and closes the connection.
void takeMessage(int fd, int readWaitMs, int stop)
{
    const QDeadlineTimer deadline(readWaitMs);
    char discard[256];
    for (;;) {
        const ssize_t n = ::recv(fd, discard, sizeof discard, 0);
        if (n > 0 || (n < 0 && errno == EINTR)) continue;
        if (n == 0 || errno != EAGAIN) break;
        pollfd ready[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
        const int waited = ::poll(ready, stop < 0 ? 1 : 2, int(deadline.remainingTime()));
        if (waited == 0 || (waited < 0 && errno != EINTR) || (waited > 0 && ready[1].revents)) break;
    }
    // A start that gave up waiting has closed its end: the answer is dropped, never raised as SIGPIPE.
    ::send(fd, &kAnswer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    ::close(fd);
}

}  // namespace

namespace instanceChannel {

reach send(const QString& path, const QByteArray& message, int waitMs, int writeWaitMs, int answerWaitMs)
{
    sockaddr_un address;
    if (!addressOf(path, &address)) return reach::Failed;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return reach::Failed;
    // A full queue answers EAGAIN at once: ask again until the wait is over.
    QDeadlineTimer deadline(waitMs);
    reach result = reach::Failed;
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            // The system takes connections for a copy that is stopped or hangs as well: only the
            // copy taking the message tells that it runs. The end of the stream tells it the
            // message is whole.
            writeAll(fd, message, writeWaitMs);
            ::shutdown(fd, SHUT_WR);
            result = awaitAnswer(fd, answerWaitMs);
            break;
        }
        if (errno == EINTR) continue;
        if (errno == ECONNREFUSED) {
            result = reach::Refused;
            break;
        }
        if (errno != EAGAIN) break;
        if (deadline.hasExpired()) {
            result = reach::Unanswered;
            break;
        }
        QThread::msleep(10);
    }
    ::close(fd);
    return result;
}

}  // namespace instanceChannel

instanceListener::instanceListener(int readWaitMs, QObject* parent)
    : QObject(parent), m_readWaitMs(readWaitMs)
{
}

instanceListener::~instanceListener()
{
    close();
}

instanceListener::listening instanceListener::listen(const QString& path)
{
    close();
    sockaddr_un address;
    if (!addressOf(path, &address)) return listening::Failed;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return listening::Failed;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const bool inUse = errno == EADDRINUSE;
        ::close(fd);
        return inUse ? listening::PathInUse : listening::Failed;
    }
    if (::listen(fd, 30) != 0) {
        ::close(fd);
        QFile::remove(path);
        return listening::Failed;
    }
    m_fd = fd;
    m_path = path;
    m_spare = -1;
    keepSpare(fd, &m_spare);
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &instanceListener::acceptPending);
    return listening::Yes;
}

void instanceListener::close()
{
    stopHelper();
    for (QSocketNotifier* client : qAsConst(m_clients)) {
        ::close(int(client->socket()));
        delete client;
    }
    m_clients.clear();
    if (m_fd < 0) return;
    delete m_notifier;
    m_notifier = nullptr;
    closeFd(&m_spare);
    closeFd(&m_fd);
    QFile::remove(m_path);
    m_path.clear();
}

void instanceListener::acceptPending()
{
    for (;;) {
        const int client = acceptConnection(m_fd, &m_spare);
        if (client < 0) {
            if (errno == ECONNABORTED) continue;
            if (!nothingToTake()) backOff();
            return;
        }
        // What a later start sends is not used; it is waited for while the event loop goes on.
        auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        auto* timer = new QTimer(notifier);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        connect(notifier, &QSocketNotifier::activated, this, [this, notifier] { finish(notifier); });
        connect(timer, &QTimer::timeout, this, [this, notifier] { finish(notifier); });
        m_clients.append(notifier);
        timer->start(m_readWaitMs);
    }
}

void instanceListener::finish(QSocketNotifier* client)
{
    if (!m_clients.removeOne(client)) return;
    client->setEnabled(false);
    client->deleteLater();  // its own signal may be running
    emit knocked();
    // Its wait is over: what is still to come is not waited for.
    takeMessage(int(client->socket()), 0, -1);
    if (!m_helper.joinable()) keepSpare(m_fd, &m_spare);
}

void instanceListener::backOff()
{
    // The connection stays queued: the notifier would wake the event loop again at once.
    m_notifier->setEnabled(false);
    QTimer::singleShot(kBackOffMs, this, [this] {
        if (m_notifier && !m_helper.joinable()) m_notifier->setEnabled(true);
    });
}

std::thread instanceListener::startThread(std::function<void()> work)
{
    return std::thread(std::move(work));
}

void instanceListener::answerWhileBusy()
{
    if (m_fd < 0 || m_helper.joinable()) return;
    if (::pipe2(m_wake, O_CLOEXEC) != 0) return;  // the event loop answers, once it runs
    try {
        m_helper = startThread([this] { answerUntilWoken(); });
    } catch (const std::system_error&) {
        // No thread to be had (the system's limits): the event loop answers, once it runs.
        for (int& fd : m_wake) closeFd(&fd);
        return;
    }
    m_notifier->setEnabled(false);
}

void instanceListener::answerUntilWoken()
{
    // This thread exists because building the window blocks the owner's event loop, for long with
    // large files or on a loaded machine: later starts are answered meanwhile and hand over at
    // once, rather than wait for an answer that would come only once the window is built.
    for (;;) {
        pollfd ready[2] = {{m_fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(ready, 2, -1) < 0 && errno != EINTR) return;
        if (ready[1].revents) return;
        if (!ready[0].revents) continue;
        const int client = acceptConnection(m_fd, &m_spare);
        if (client < 0) {
            if (nothingToTake()) continue;
            // No descriptor or no memory to take it: the connection stays queued and would wake
            // this thread again at once. It is tried again after a while, or the thread is woken.
            pollfd woken = {m_wake[0], POLLIN, 0};
            if (::poll(&woken, 1, kBackOffMs) > 0) return;
            continue;
        }
        takeMessage(client, m_readWaitMs, m_wake[0]);
        keepSpare(m_fd, &m_spare);
        ++m_takenByHelper;
    }
}

int instanceListener::stopHelper()
{
    if (!m_helper.joinable()) return 0;
    const char byte = 0;
    while (::write(m_wake[1], &byte, 1) < 0 && errno == EINTR) {
    }
    m_helper.join();
    for (int& fd : m_wake) closeFd(&fd);
    return m_takenByHelper.exchange(0);
}

void instanceListener::takeBack()
{
    const int taken = stopHelper();
    if (m_fd >= 0) keepSpare(m_fd, &m_spare);
    if (m_notifier) m_notifier->setEnabled(true);
    for (int i = 0; i < taken; ++i) emit knocked();
}
