// A main window started in a theme with one simulated keyboard selected, for the theme switch's
// test, its bench and its screen grabs.
#pragma once

#include <QSettings>
#include <QTest>

#include <cstring>

#include "app/DDataManager.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

namespace themeWindow {

// The theme kept in the settings (as a start reads it) and loaded.
inline void setStartTheme(int theme)
{
    DDataManager* data = DDataManager::instance();
    {
        QSettings settings(data->getUserConfigDir() + "/QuorinConfig.ini", QSettings::IniFormat);
        settings.setValue("Theme/selectThemeIndex", theme);
    }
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
