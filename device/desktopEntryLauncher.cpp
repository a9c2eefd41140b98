#include "device/desktopEntryLauncher.h"

#include <gio/gdesktopappinfo.h>

bool launchDesktopEntry(const std::string& path, std::string* error)
{
    GDesktopAppInfo* entry = g_desktop_app_info_new_from_filename(path.c_str());
    if (!entry) {
        if (error) *error = "not a launchable desktop entry";
        return false;
    }
    GError* failure = nullptr;
    const bool started = g_app_info_launch(G_APP_INFO(entry), nullptr, nullptr, &failure);
    if (!started && error) *error = failure ? failure->message : "launch failed";
    if (failure) g_error_free(failure);
    g_object_unref(entry);
    return started;
}
