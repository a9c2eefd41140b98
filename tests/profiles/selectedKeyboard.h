// A device page with one simulated keyboard selected, and what its profile bar and layer files
// hold, for the tests that drive the profile operations.
#pragma once

#include <QtTest>

#include <QComboBox>

#include <cstdlib>
#include <memory>
#include <vector>

#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

// Waits until the keyboard's answers to what the page has asked so far have been taken in: the
// keyboard is asked for its serial number once more (which changes nothing), and its replies come
// in the order of the questions.
inline bool keyboardAnswered(DDevicePage* page, int timeoutMs = 10000)
{
    DDeviceKeyboardLink* link = page->currentLink();
    if (!link || !link->hidInterface()) return false;
    bool answered = false;
    const QMetaObject::Connection seen =
        QObject::connect(link->hidInterface(), &MainHidInterFace::sigHidSnGetOver, link,
                         [&answered](unsigned char*, QString) { answered = true; });
    const hidReportBuff inquire(HID_CMD_INQUIRE_SN);
    const bool asked = link->hidInterface()->enqueueCmdReport(inquire.data()) >= 0;
    const bool done = asked && QTest::qWaitFor([&answered] { return answered; }, timeoutMs);
    QObject::disconnect(seen);
    return done;
}

// (index, name) of every profile of a layer file, in file order.
inline QList<QPair<int, QString>> profiles(const QByteArray& path)
{
    std::vector<macroNodeInfo> nodes;
    CQuorinXML_SelectProFileAllNodes(path.constData(), &nodes);
    QList<QPair<int, QString>> out;
    for (const auto& n : nodes) out << qMakePair(std::atoi(n.index.c_str()), QString::fromStdString(n.name));
    return out;
}

inline int fileCurrent(const QByteArray& path)
{
    return CQuorinXML_GetCreateXMLFileProfileIndex(path.constData());
}

// The names the profile bar lists.
inline QStringList listed(DDevicePage* page)
{
    auto* combo = page->findChild<QComboBox*>("comboBox_profileList");
    QStringList names;
    for (int i = 0; i < combo->count(); ++i) names << combo->itemText(i);
    return names;
}

// Answers for the profile operations' questions: `file` chosen to import, no folder, reset
// confirmed.
inline DDevicePage::ProfileDialogs testDialogs(const QString& file = QString())
{
    DDevicePage::ProfileDialogs none;
    none.chooseDirectory = [](QWidget*, const QString&) { return QString(); };
    none.chooseFile = [file](QWidget*, const QString&) { return file; };
    none.confirmReset = [](QWidget*) { return true; };
    return none;
}

// A page that has enumerated, selected the one plugged keyboard and loaded its profiles (when
// `written` is false, loaded what could be had without files).
inline std::unique_ptr<DDevicePage> selectedPage(const char* model, QString* path = nullptr,
                                                 const QString& serial = QString(), bool written = true)
{
    quorinsim::reset(false);
    const QString p = QString::fromStdString(quorinsim::plug(model, 0));
    if (!serial.isNull()) quorinsim::setSerial(p.toStdString(), serial.toStdString());
    if (path) *path = p;
    auto page = std::make_unique<DDevicePage>();
    page->setProfileDialogs(testDialogs());
    page->resize(1400, 900);
    page->show();
    const bool ready = QTest::qWaitFor(
        [&] {
            // The keyboard's answer to the sleep-time inquiry of the selection is the last write
            // into the default file.
            sleepTimeInfo sleep{};
            return page->currentLayer() == 0 && !page->profileXmlPath().isEmpty() &&
                   !page->isSelectionBusy() &&
                   (!written ||
                    CQuorinXML_GetProFileIntoSleepTimeInfo(page->profileXmlPath().constData(), "1", &sleep));
        },
        10000);
    Q_UNUSED(ready);  // the tests check what they need
    return page;
}
