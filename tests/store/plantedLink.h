// A link planted under a file's name while the program runs, as another program of the user's (or
// root) would plant it: made under a spare name and renamed over the name in one step.
#pragma once

#include <unistd.h>

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <thread>

// Puts a link to `target` in the place of `name`; false when it could not.
inline bool plantLink(const QByteArray& target, const QByteArray& name)
{
    const QByteArray spare = name + ".planting";
    ::unlink(spare.constData());
    return ::symlink(target.constData(), spare.constData()) == 0 &&
           ::rename(spare.constData(), name.constData()) == 0;
}

// Plants the link at once, then again every millisecond on a thread of its own while it lives.
class LinkPlanter {
public:
    LinkPlanter(const QByteArray& target, const QByteArray& name)
        : m_planted(plantLink(target, name)), m_thread([this, target, name] {
              while (!m_stop) {
                  plantLink(target, name);
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    ~LinkPlanter()
    {
        m_stop = true;
        m_thread.join();
    }
    LinkPlanter(const LinkPlanter&) = delete;
    LinkPlanter& operator=(const LinkPlanter&) = delete;

    bool planted() const { return m_planted; }

private:
    std::atomic<bool> m_stop{false};  // set by the owner's thread, read by m_thread
    const bool m_planted;
    std::thread m_thread;  // joined by the destructor
};
