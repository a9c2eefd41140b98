#include "platform/instanceSegment.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

instanceSegment::holder instanceSegment::holderOf(const QString& keyFile)
{
    const key_t key = ::ftok(QFile::encodeName(keyFile).constData(), 'Q');
    if (key == -1) return holder::None;
    const int id = ::shmget(key, 0, 0);
    if (id == -1) return errno == ENOENT ? holder::None : holder::Foreign;
    struct shmid_ds info {};
    if (::shmctl(id, IPC_STAT, &info) != 0)
        return errno == EINVAL || errno == EIDRM ? holder::None : holder::Foreign;
    // Both the creator and the owner: a segment another user made and then handed over is not ours.
    const uid_t self = ::geteuid();
    if (info.shm_perm.cuid != self || info.shm_perm.uid != self) return holder::Foreign;
    return info.shm_nattch == 0 ? holder::OwnUnused : holder::OwnInUse;
}
