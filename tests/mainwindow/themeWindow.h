// A main window started in a theme with one simulated keyboard selected, for the theme switch's
// test, its bench and its screen grabs.
#pragma once

#include <QTest>

#include <cstring>

#include "app/DDataManager.h"
#include "app/settingsKeys.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

namespace themeWindow {

// The theme kept in the settings (as a start reads it) and loaded.
inline void setStartTheme(int theme)
{
    DDataManager* data = DDataManager::instance();
    // Through the program's own writer: a QSettings write could rewrite the file from a copy it
    // read before the program last replaced it.
    if (!data->writeSetting(QLatin1String(settingsKeys::kTheme), theme)) qWarning("cannot store the theme");
    data->loadThemeConfig(theme);
}

// Waits for the device list, selects the keyboard of that model and waits until its view is up.
inline bool selectKeyboard(DMainWidget& window, const char* model)
{
    DDevicePage* page = window.devicePage();
    if (!QTest::qWaitFor([&] { return !page->connectedDevices().isEmpty(); }, 10000)) return false;
    for (const hidStructInfoAll& info : page->connectedDevices())
        if (std::strcmp(info.hidName, model) == 0) page->onHidItemMouseClicked(info);
    return QTest::qWaitFor([&] { return page->keyboardView() && !page->isSelectionBusy(); }, 10000);
}

}  // namespace themeWindow
