#include "device/desktopEntryLauncher.h"

#include <gio/gdesktopappinfo.h>

#include "platform/systemLibrary.h"

namespace {

// GIO is opened at the first launch: most users never bind a key to a launcher.
struct gioApi {
    decltype(&g_desktop_app_info_new_from_filename) desktop_app_info_new_from_filename;
    decltype(&g_app_info_launch) app_info_launch;
    decltype(&g_error_free) error_free;
    decltype(&g_object_unref) object_unref;
    bool ok = false;
    std::string problem;

    gioApi()
    {
        using systemLibrary::bind;
        ok = systemLibrary::open(
            "libgio-2.0.so.0",
            {bind(&desktop_app_info_new_from_filename, "g_desktop_app_info_new_from_filename"),
             bind(&app_info_launch, "g_app_info_launch"), bind(&error_free, "g_error_free"),
             bind(&object_unref, "g_object_unref")},
            &problem);
    }
};

}  // namespace

bool launchDesktopEntry(const std::string& path, std::string* error)
{
    static const gioApi gio;
    if (!gio.ok) {
        if (error) *error = gio.problem;
        return false;
    }
    GDesktopAppInfo* entry = gio.desktop_app_info_new_from_filename(path.c_str());
    if (!entry) {
        if (error) *error = "not a launchable desktop entry";
        return false;
    }
    GError* failure = nullptr;
    // A desktop entry is an application description: the interface is the object itself.
    const bool started = gio.app_info_launch(reinterpret_cast<GAppInfo*>(entry), nullptr, nullptr, &failure);
    if (!started && error) *error = failure ? failure->message : "launch failed";
    if (failure) gio.error_free(failure);
    gio.object_unref(entry);
    return started;
}
