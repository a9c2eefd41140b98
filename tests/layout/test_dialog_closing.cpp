// Every dialog of the main window gives the window back however it closes: Esc, the window
// manager's close, or its own close button. "Back" means a click on the window reaches a button.
#include <QtTest>

#include <QPushButton>
#include <QWindow>

#include <functional>

#include "devicelib/sim_control.h"
#include "ui/firmware/DFirmwareUpdateDriver.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"

namespace {

enum class Closing { Escape, WindowManager, CloseButton };

using Opener = std::function<QWidget*(DMainWidget&)>;

QWidget* openSettings(DMainWidget& w)
{
    w.findChild<QPushButton*>("pushButton_Setting")->click();
    return w.findChild<DSettingsDia*>();
}

QWidget* openMacroEditor(DMainWidget& w)
{
    emit w.devicePage()->sigShowMacroPage();
    return w.findChild<DMacroPage*>();
}

QWidget* openSeniorKeys(DMainWidget& w)
{
    emit w.devicePage()->sigShowSeniorKeysPage();
    return w.findChild<DSeniorKeysPage*>();
}

// The update offer, as it opens by itself over the main window at a first start.
QWidget* openFirmwareUpdate(DMainWidget& w)
{
    w.ontheHidIntoFirmwareUpgradeWait();
    if (!QTest::qWaitFor([&] { return w.firmwareDriver()->window() != nullptr; }, 5000)) return nullptr;
    return w.firmwareDriver()->window();
}

}  // namespace

Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(Opener)

class TestDialogClosing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        quorinsim::reset(false);
        quorinsim::plug("QM84", 0);
        quorinsim::plug("QK108", 0);
        quorinsim::plug("QW98", 0);  // offers a firmware update
    }

    void mainWindowTakesClicksAfterTheDialog_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<Closing>("closing");
        const QList<QPair<const char*, Opener>> dialogs = {{"settings", &openSettings},
                                                           {"macro editor", &openMacroEditor},
                                                           {"senior keys", &openSeniorKeys},
                                                           {"firmware update", &openFirmwareUpdate}};
        for (const auto& dialog : dialogs) {
            QTest::newRow(qPrintable(QString(dialog.first) + ", Esc")) << dialog.second << Closing::Escape;
            QTest::newRow(qPrintable(QString(dialog.first) + ", window manager"))
                << dialog.second << Closing::WindowManager;
            QTest::newRow(qPrintable(QString(dialog.first) + ", close button"))
                << dialog.second << Closing::CloseButton;
        }
    }

    void mainWindowTakesClicksAfterTheDialog()
    {
        QFETCH(Opener, open);
        QFETCH(Closing, closing);
        DMainWidget window;
        window.resize(1280, 860);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DDevicePage* page = window.devicePage();
        QVERIFY(QTest::qWaitFor([&] { return page->deviceLinkMap().size() == 3 && !page->isSelectionBusy(); },
                                15000));

        QPointer<QWidget> dialog = open(window);
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The window manager shows the page's own title, not the form's class name.
        QVERIFY(!dialog->windowTitle().isEmpty());
        QVERIFY2(dialog->windowTitle() != dialog->metaObject()->className(),
                 qPrintable(dialog->windowTitle()));
        switch (closing) {
            case Closing::Escape:
                QTest::keyClick(dialog, Qt::Key_Escape);
                break;
            case Closing::WindowManager:
                dialog->windowHandle()->close();
                break;
            case Closing::CloseButton:
                dialog->findChild<QPushButton*>("pushButton_Close")->click();
                break;
        }
        QTRY_VERIFY(!dialog || !dialog->isVisible());

        // A click through the window system lands on the settings button, not on a leftover dim.
        auto* settings = window.findChild<QPushButton*>("pushButton_Setting");
        QSignalSpy clicked(settings, &QPushButton::clicked);
        const QPoint centre = settings->mapTo(&window, settings->rect().center());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(clicked.count(), 1);
        if (auto* opened = window.findChild<DSettingsDia*>()) opened->close();
    }

    // The firmware information opens over the settings dialog: however it closes, the settings
    // dialog answers again, and after it the main window.
    void firmwareInformationGivesTheSettingsBack_data()
    {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("Esc") << Closing::Escape;
        QTest::newRow("window manager") << Closing::WindowManager;
    }

    void firmwareInformationGivesTheSettingsBack()
    {
        QFETCH(Closing, closing);
        DMainWidget window;
        window.resize(1280, 860);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The settings dialog deletes itself once closed.
        QPointer<DSettingsDia> settings = qobject_cast<DSettingsDia*>(openSettings(window));
        QVERIFY(settings);
        QVERIFY(QTest::qWaitForWindowExposed(settings));

        // The information window runs its own loop: it is closed from there once it is up.
        bool closed = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* info = QApplication::activeModalWidget();
            if (closed || !info || info == settings || !info->isVisible()) return;
            closed = true;
            QVERIFY(!info->windowTitle().isEmpty());
            if (closing == Closing::Escape)
                QTest::keyClick(info, Qt::Key_Escape);
            else
                info->windowHandle()->close();
        });
        poll.start(20);
        settings->openFirmwareInfo();  // returns when the information window has closed
        poll.stop();
        QVERIFY(closed);

        auto* close = settings->findChild<QPushButton*>("pushButton_Close");
        QSignalSpy settingsClosed(close, &QPushButton::clicked);
        QTest::mouseClick(settings->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          close->mapTo(settings, close->rect().center()));
        QCOMPARE(settingsClosed.count(), 1);
        QTRY_VERIFY(!settings || !settings->isVisible());

        auto* button = window.findChild<QPushButton*>("pushButton_Setting");
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(&window, button->rect().center()));
        QCOMPARE(clicked.count(), 1);
        if (auto* opened = window.findChild<DSettingsDia*>()) opened->close();
    }
};

QTEST_MAIN(TestDialogClosing)
#include "test_dialog_closing.moc"
