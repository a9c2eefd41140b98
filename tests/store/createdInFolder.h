// What a test's code places in a folder, from the kernel's notices.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>

// Names of everything created in a folder from construction until a sentinel file shows up there:
// new files, and files moved in (an atomic write lands as one).
class CreatedInFolder {
public:
    explicit CreatedInFolder(const QString& dir)
        : m_dir(dir),
          m_fd(inotify_init1(IN_CLOEXEC)),
          m_watch(inotify_add_watch(m_fd, QFile::encodeName(dir).constData(), IN_CREATE | IN_MOVED_TO))
    {
    }
    ~CreatedInFolder() { close(m_fd); }

    QStringList untilSentinel()
    {
        QStringList names;
        if (m_fd < 0 || m_watch < 0) return {"(no watch)"};
        const QString sentinel = "sentinel";
        QFile(m_dir + "/" + sentinel).open(QIODevice::WriteOnly);
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t got = read(m_fd, buffer, sizeof buffer);
            if (got <= 0) return names << "(read failed)";
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                const QString name = event->len ? QFile::decodeName(event->name) : QString();
                if (name == sentinel) {
                    QFile::remove(m_dir + "/" + sentinel);
                    return names;
                }
                names << name;
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

private:
    QString m_dir;
    int m_fd;
    int m_watch;
};
