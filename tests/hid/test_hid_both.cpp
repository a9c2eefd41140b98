// Real and simulated keyboards side by side (QUORIN_DEVICE_BACKEND=both): hidapi starts without a
// keyboard attached, and the simulated keyboards and their notices are still there.
#include <QtTest>

#include <string>
#include <vector>

#include "devicelib/hotplug.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"

class TestHidBoth : public QObject {
    Q_OBJECT
private slots:
    void bothBackends()
    {
        QCOMPARE(qgetenv("QUORIN_DEVICE_BACKEND"), QByteArray("both"));
        QCOMPARE(CQuorinHid_Init(), 0);
        int notices = 0;
        CQuorinHid_SetHotplugListener([&](const std::string&, bool) { ++notices; });
        std::vector<std::string> paths;
        QVERIFY(CQuorinHid_GetHidInfoList(&paths));
        QVERIFY(paths.size() >= 4);
        QCOMPARE(paths.back(), std::string("sim:QW98:1"));  // hidraw nodes sort first
        QCOMPARE(CQuorinHid_OpenPath("/dev/hidraw-none"), 0);
        const int h = CQuorinHid_OpenPath("sim:QK61:1");
        QVERIFY(h > 0);
        QCOMPARE(CQuorinHid_Close(h), 0);
        quorinsim::unplug("sim:QK61:1");
        QCOMPARE(notices, 1);
        CQuorinHid_SetHotplugListener(nullptr);
    }
};

QTEST_GUILESS_MAIN(TestHidBoth)
#include "test_hid_both.moc"
