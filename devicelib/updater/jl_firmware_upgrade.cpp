// Our updater library for the keyboards that update through an update-mode drive. It keeps one
// checked ".ufw" image and writes it to the keyboard on a drive letter. The drives are those of the
// program that loaded the library: their two calls (devicelib/update_drive.h) are looked up in the
// running program when the library is loaded, so no second device library is linked in here.
//
// Results: 0 success; -3 the write failed; -5 no update-mode keyboard on the drive; -6 no image
// loaded; -9 the keyboard is not the image's model; -10 a bad argument; -20 .. -25 the image is
// not a valid container (too short, magic, header CRC, model, length, payload CRC).
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "devicelib/ufw_format.h"
#include "devicelib/update_drive.h"

namespace {

using QueryFn = int (*)(int, char*, int, int*);
using WriteFn = int (*)(int, const char*, const char*, int, const unsigned char*, int, quorinDriveProgressFn,
                        void*);

QueryFn g_query = nullptr;
WriteFn g_write = nullptr;

std::mutex g_mutex;  // guards g_image and g_loaded
ufw::Image g_image;
bool g_loaded = false;

__attribute__((constructor)) void resolveDriveCalls()
{
    g_query = reinterpret_cast<QueryFn>(dlsym(RTLD_DEFAULT, "quorinUpdateDriveQuery"));
    g_write = reinterpret_cast<WriteFn>(dlsym(RTLD_DEFAULT, "quorinUpdateDriveWrite"));
    if (!g_query || !g_write)
        std::fprintf(stderr,
                     "jl_firmware_upgrade: the program offers no update-mode drives; keyboards of this "
                     "family cannot be updated here\n");
}

int errorOf(ufw::Error e)
{
    switch (e) {
        case ufw::Error::None:
            return 0;
        case ufw::Error::TooShort:
            return -20;
        case ufw::Error::Magic:
            return -21;
        case ufw::Error::HeaderCrc:
            return -22;
        case ufw::Error::Model:
            return -23;
        case ufw::Error::Length:
            return -24;
        case ufw::Error::PayloadCrc:
            return -25;
    }
    return -26;
}

void percentTrampoline(int percent, void* context)
{
    auto progress = reinterpret_cast<void (*)(int)>(context);
    if (progress) progress(percent);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int JL_loadUfwData(const unsigned char* data, int length)
{
    if (!data || length <= 0) return -10;
    ufw::Image image;
    const ufw::Error e = ufw::parse(data, static_cast<size_t>(length), &image);
    if (e != ufw::Error::None) return errorOf(e);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_image = std::move(image);
    g_loaded = true;
    return 0;
}

__attribute__((visibility("default"))) int JL_getUfwCrc(unsigned short* crc16, unsigned int* crc32)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_loaded) return -6;
    if (crc16) *crc16 = g_image.headerCrc;
    if (crc32) *crc32 = g_image.payloadCrc;
    return 0;
}

__attribute__((visibility("default"))) int JL_getUfwPidVid(char* model, int modelSize, unsigned char* version,
                                                           int versionSize)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_loaded) return -6;
    if (!model || modelSize <= 0 || !version || versionSize <= 0) return -10;
    const size_t m = std::min(g_image.model.size(), static_cast<size_t>(modelSize - 1));
    std::memcpy(model, g_image.model.data(), m);
    model[m] = '\0';
    std::memset(version, 0, static_cast<size_t>(versionSize));
    std::memcpy(version, g_image.version.data(),
                std::min(g_image.version.size(), static_cast<size_t>(versionSize)));
    return 0;
}

__attribute__((visibility("default"))) int JL_queryDevicePidVid(int driveLetter, char* pidVid, int pidVidSize,
                                                                char* version, int versionSize)
{
    if (pidVid && pidVidSize > 0) pidVid[0] = '\0';
    if (version && versionSize > 0) version[0] = '\0';
    if (driveLetter < 'A' || driveLetter > 'Z') return -10;
    if (!g_query) return -5;
    return g_query(driveLetter, nullptr, 0, nullptr) == 0 ? 0 : -5;
}

__attribute__((visibility("default"))) int JL_upgradeDevice(int driveLetter, int, int,
                                                            void (*progress)(int percent))
{
    if (driveLetter < 'A' || driveLetter > 'Z') return -10;
    if (!g_query || !g_write) return -5;
    ufw::Image image;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_loaded) return -6;
        image = g_image;
    }
    char model[ufw::kModelBytes + 1] = {};
    int isDongle = 0;
    if (g_query(driveLetter, model, sizeof model, &isDongle) != 0) return -5;
    if (image.model != model || image.kind != isDongle) return -9;
    const int result = g_write(driveLetter, image.model.c_str(), image.version.c_str(), image.kind,
                               image.payload.data(), static_cast<int>(image.payload.size()),
                               &percentTrampoline, reinterpret_cast<void*>(progress));
    if (result == 0) return 0;
    return result == -9 ? -9 : result == -5 ? -5 : -3;
}
}
