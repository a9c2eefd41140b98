// Screenshots of a download for a person to look at (not a test):
//   download_shots <output dir> <theme index: 0 Black, 1 Light> <model>
// The main window with one simulated keyboard of the model: a few keys bound, Download pressed,
// one picture while the download runs and one after it, with its notice; then a second download
// with the keyboard pulled out in the middle, and the window after the removal; then, with the
// keyboard back, eleven macro keys of a long macro and the notice of what did not fit.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"

int main(int argc, char** argv)
{
    qputenv("QUORIN_DEVICE_BACKEND", "sim");
    QApplication app(argc, argv);
    if (argc < 4) return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int theme = QString(argv[2]).toInt();
    const QString model = QString::fromLatin1(argv[3]);
    const QString themeName = theme == 1 ? "Light" : "Black";
    QDir().mkpath(dir);

    quorinsim::reset(false);
    const std::string path = quorinsim::plug(model.toStdString(), 0);
    quorinsim::Faults slow;
    slow.macroAckDelayMs = 15;  // long enough to be seen
    quorinsim::setFaults(path, slow);

    DDataManager::instance()->loadThemeConfig(theme);
    DMainWidget window;
    window.resize(1400, 900);
    window.show();
    DDevicePage* page = window.devicePage();
    if (!QTest::qWaitFor([page] { return !page->profileXmlPath().isEmpty() && !page->isSelectionBusy(); },
                         15000))
        return 1;
    QTest::qWait(1500);

    const QByteArray layer = QFile::encodeName(page->keyboardProfileDir() + "/appProfile_Default.xml");
    CQuorinXML_AddProFileMacroWithKeyInfoItem(layer.constData(), "1", "4", "A", "0", "0", "0", "5");
    CQuorinXML_AddProFileMacroWithKeyInfoItem(layer.constData(), "1", "5", "B", "6", "0", "0", "hello");
    page->refreshProfileList();

    auto shot = [&](const QString& name) {
        window.grab().save(QString("%1/%2_%3_%4.png").arg(dir, model, name, themeName));
    };
    QTimer during;
    during.setSingleShot(true);
    QObject::connect(&during, &QTimer::timeout, [&] { shot("01_downloading"); });
    during.start(200);
    page->findChild<DCustomKeysPage*>()->findChild<QPushButton*>("pushButton_Download")->click();
    QTest::qWait(300);
    shot("02_done");

    // A second download, and the keyboard pulled out in the middle of its macro data.
    QTest::qWait(3000);
    quorinsim::Faults unplug = slow;
    unplug.unplugAfterReports = 20 * (model == "QM84" ? 3 : 2) + 12;
    quorinsim::setFaults(path, unplug);
    page->findChild<DCustomKeysPage*>()->findChild<QPushButton*>("pushButton_Download")->click();
    QTest::qWait(300);
    shot("03_unplugged_toast");
    QTest::qWait(1500);
    shot("04_after_unplug");

    // The keyboard back, eleven keys bound to one long macro: the notice of what did not fit.
    const std::string again = quorinsim::replug(path);
    if (again.empty() || !QTest::qWaitFor(
                             [page] {
                                 return page->currentLink() && !page->isHotPlugBusy() &&
                                        !page->isSelectionBusy() && !page->profileXmlPath().isEmpty();
                             },
                             15000))
        return 1;
    QTest::qWait(1500);
    quorinsim::setFaults(again, slow);
    const QByteArray back = QFile::encodeName(page->keyboardProfileDir() + "/appProfile_Default.xml");
    std::vector<macroEventInfo> events;
    for (int i = 0; i < 70; ++i) {
        macroEventInfo e{};
        std::strcpy(e.type, "key");
        std::snprintf(e.keyCode, sizeof e.keyCode, "%d", 10 + i / 2);
        std::strcpy(e.operateExplain, i % 2 == 0 ? "down" : "up");
        std::strcpy(e.delay, "10");
        events.push_back(e);
    }
    CQuorinXML_AddProFileBindMacroItem(back.constData(), "1", events, "1", "Macro1");
    const char* caps[] = {"C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M"};
    for (int code = 6; code < 17; ++code)
        CQuorinXML_AddProFileMacroWithKeyInfoItem(back.constData(), "1", QByteArray::number(code).constData(),
                                                  caps[code - 6], "1", "1", "1", "1");
    page->findChild<DCustomKeysPage*>()->findChild<QPushButton*>("pushButton_Download")->click();
    QTest::qWait(500);
    shot("05_limits_main");
    if (QWidget* box = page->findChild<QWidget*>("downloadLimitsNotice"))
        box->grab().save(QString("%1/%2_06_limits_notice_%3.png").arg(dir, model, themeName));
    return 0;
}
