// Dialogs on a Wayland compositor (a headless weston started for the test, scripts/with-weston.sh),
// where they are shown inside the main window: Settings takes Esc again after the firmware window
// opened from it has closed, and an open dialog with its dim follows the main window's size.
#include <QtTest>

#include <QPushButton>

#include "devicelib/sim_control.h"
#include "ui/firmware/DFirmwareUpdateDriver.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/settings/DSettingsDia.h"

namespace {

// Esc as the compositor hands it to the main window: Qt gives it to the window's focus widget.
void pressEscape(QWidget* window)
{
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
}

// Whether the widget's centre is the window's, give or take the rounding of an odd difference.
bool centredIn(const QWidget* widget, const QWidget* window)
{
    const QPoint off = widget->geometry().center() - window->rect().center();
    return qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1;
}

// The dim that is shown, if any.
QWidget* shownDim(QWidget* window)
{
    for (QWidget* dim : window->findChildren<QWidget*>("dialogDim"))
        if (dim->isVisible()) return dim;
    return nullptr;
}

}  // namespace

class TestDialogsWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName().startsWith("wayland"), "not on a Wayland compositor");
        quorinsim::reset(false);
        quorinsim::plug("QM84", 0);
        quorinsim::plug("QW98", 0);  // has an update to offer
        m_window = new DMainWidget;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        DDevicePage* page = m_window->devicePage();
        QVERIFY(QTest::qWaitFor([&] { return page->keyboardView() && !page->isSelectionBusy(); }, 15000));
    }
    void cleanupTestCase() { delete m_window; }

    void escapeReachesSettingsAfterTheFirmwareWindow()
    {
        m_window->findChild<QPushButton*>("pushButton_Setting")->click();
        QPointer<DSettingsDia> settings = m_window->findChild<DSettingsDia*>();
        QVERIFY(settings && settings->isVisible());
        QVERIFY(!settings->isWindow());

        settings->findChild<QPushButton*>("pushButton_UpgradeCheck")->click();
        QTRY_VERIFY(m_window->firmwareDriver()->window());
        QPointer<QWidget> update = m_window->firmwareDriver()->window();
        QTRY_VERIFY(update->isVisible());

        pressEscape(m_window);
        QTRY_VERIFY(!update || !update->isVisible());
        QVERIFY(settings && settings->isVisible());
        pressEscape(m_window);
        QTRY_VERIFY(!settings || !settings->isVisible());
        QTRY_VERIFY(!shownDim(m_window));
    }

    void dialogAndDimFollowTheWindowsSize()
    {
        const QSize before = m_window->size();
        m_window->findChild<QPushButton*>("pushButton_Setting")->click();
        QPointer<DSettingsDia> settings = m_window->findChild<DSettingsDia*>();
        QVERIFY(settings && settings->isVisible());
        QVERIFY(centredIn(settings, m_window));

        for (const QSize& size : {before + QSize(400, 200), before}) {
            m_window->resize(size);
            QTRY_COMPARE(m_window->size(), size);
            QVERIFY(shownDim(m_window));
            QCOMPARE(shownDim(m_window)->geometry(), m_window->rect());
            QVERIFY(centredIn(settings, m_window));
        }
        pressEscape(m_window);
        QTRY_VERIFY(!settings || !settings->isVisible());
    }

private:
    DMainWidget* m_window = nullptr;
};

QTEST_MAIN(TestDialogsWayland)
#include "test_dialogs_wayland.moc"
