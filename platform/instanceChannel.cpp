#include "platform/instanceChannel.h"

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

// Waits at most waitMs for the running instance's answer; false when none came (the instance closed
// the connection without one, or it is stopped or hangs).
bool answered(int fd, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    char byte = 0;
    for (;;) {
        const ssize_t n = ::recv(fd, &byte, 1, 0);
        if (n == 1) return byte == kAnswer;
        if (n == 0) return false;
        if (errno == EINTR) continue;
        if (errno != EAGAIN || !waitFor(fd, POLLIN, deadline)) return false;
    }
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
            // The system takes connections for a copy that is stopped or hangs as well: only its
            // answer tells that it runs. The end of the stream tells it the message is whole.
            writeAll(fd, message, writeWaitMs);
            ::shutdown(fd, SHUT_WR);
            result = answered(fd, answerWaitMs) ? reach::Answered : reach::Silent;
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
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &instanceListener::acceptPending);
    return listening::Yes;
}

void instanceListener::setAnswer(std::function<bool()> answer)
{
    m_answer = std::move(answer);
}

void instanceListener::close()
{
    for (QSocketNotifier* client : qAsConst(m_clients)) {
        ::close(int(client->socket()));
        delete client;
    }
    m_clients.clear();
    if (m_fd < 0) return;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_fd);
    m_fd = -1;
    QFile::remove(m_path);
    m_path.clear();
}

void instanceListener::acceptPending()
{
    for (;;) {
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR) continue;
            return;  // nothing more queued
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
    const int fd = int(client->socket());
    char discard[256];
    while (::recv(fd, discard, sizeof discard, 0) > 0) {
    }
    client->setEnabled(false);
    client->deleteLater();  // its own signal may be running
    emit knocked();
    // A start that gave up waiting has closed its end: the answer is dropped, never raised as SIGPIPE.
    if (!m_answer || m_answer()) ::send(fd, &kAnswer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    ::close(fd);
}
