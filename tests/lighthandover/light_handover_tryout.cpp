// Shots of the light hand-over for a person to look at (not a test; needs an X server):
//   scripts/with-xvfb.sh build/tools/light_handover_tryout <dir>
// The main window on simulated keyboards: the lighting tab in Custom light with a band of keys
// painted green, the 2.4 GHz keyboard charging, and every theme with background pictures off and on.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>

#include "app/DDataManager.h"
#include "devicelib/sim_control.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"

int main(int argc, char** argv)
{
    qputenv("QUORIN_DEVICE_BACKEND", "sim");
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? argv[1] : QDir::currentPath();
    QDir().mkpath(dir);
    quorinsim::reset(false);
    const std::string wireless = quorinsim::plug("QW98", 0);
    quorinsim::plug("QK108", 0);

    DMainWidget window;
    window.resize(1400, 900);
    window.show();
    DDevicePage* page = window.devicePage();
    if (!QTest::qWaitFor([&] { return page->currentLink() && !page->isSelectionBusy(); }, 15000)) return 1;
    auto shot = [&](const QString& name) {
        QTest::qWait(300);
        window.grab().save(dir + "/" + name + ".png");
    };

    // Lighting tab, Custom light, a band over the digits painted green.
    page->onCurIndexChangedMainPage(1);
    // What the main tab handler of the performance work does on the lighting tab: caps in light
    // mode, side light shown.
    page->keyboardView()->clearSelection(true);
    page->keyboardView()->keyLayer()->showSideLights(true);
    auto* lights = page->findChild<DLightsConfigPage*>();
    lights->findChild<QAbstractButton*>("toolButton_CustomLed")->click();
    const QPoint a = page->keyCapAt(1, 1)->mapTo(page->keyboardView(), QPoint(-3, -3));
    const QPoint b = page->keyCapAt(2, 6)->mapTo(page->keyboardView(), QPoint(8, 8));
    page->onDragArea_SelectKeys(a.x(), a.y(), b.x(), b.y());
    lights->onColorItemSelcSignal(QColor(30, 220, 60));
    shot("custom_light");

    // The wireless keyboard, charging.
    for (const auto& entry : page->connectedDevices().toStdMap())
        if (entry.first.toStdString() == quorinsim::currentPath(wireless))
            page->onHidItemMouseClicked(entry.second);
    if (!QTest::qWaitFor([&] { return !page->isSelectionBusy(); }, 5000)) return 1;
    quorinsim::Status st;
    quorinsim::status(wireless, &st);
    st.charging = 1;
    st.mode = 1;
    quorinsim::setStatus(wireless, st);
    QTest::qWait(1200);
    shot("charging");

    const char* names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    DDataManager* data = DDataManager::instance();
    for (bool pictures : {false, true})
        for (int theme = 0; theme < 5; ++theme) {
            data->setBgImageUsing(pictures);
            data->loadThemeConfig(theme);
            window.onChangAppTheme(theme);
            shot(QString("theme_%1%2").arg(names[theme], pictures ? "_pictures" : ""));
        }
    return 0;
}
