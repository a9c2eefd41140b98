// The Remap page's on-screen keyboard under a real window manager (openbox on the test's own Xvfb;
// clicks and keys go through XTEST), on a simulated magnetic-switch keyboard. The popup opens only
// when the user presses its field; the focus coming back to the field opens nothing: the key-travel
// tab and back (with the calibration mode ticked and unticked), the advanced-keys dialog closed with
// Esc, the window deactivated and activated again, Tab into the field and on. The profile file
// keeps its bytes through all of it, until the user picks a key in a popup the user opened.
#include <QtTest>

#include <functional>

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "platform/x11/X11TestInput.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/customKeys/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "widgets/ArrowWidget.h"

#include "tests/support/x11Pointer.h"
// Last: it brings the X headers, whose macros clash with Qt names.
#include "tests/support/windowManager.h"

namespace x11 = quorin::x11;

namespace {

constexpr int kVkTab = 0x09;
constexpr int kVkEscape = 0x1B;
constexpr int kKeyA = 4;
constexpr int kKeyB = 5;

pid_t g_windowManager = 0;

QPoint centreOf(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

void pressKey(int vk)
{
    QVERIFY(x11::sendVirtualKey(vk, true));
    QVERIFY(x11::sendVirtualKey(vk, false));
    QGuiApplication::sync();
}

// Clicks at a place until what the click does has happened, three times at most. Now and then the
// server hands a click to the window manager alone (while it moves the focus between windows): the
// user clicks again then, and so does the test; it says when it had to.
bool clickUntil(const QPoint& at, const std::function<bool()>& done)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) qWarning() << "click at" << at << "taken by nothing, clicked again";
        if (!testPointer::click(at)) return false;
        if (QTest::qWaitFor(done, 4000)) return true;
    }
    return false;
}

QByteArray fileBytes(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestKeyPopupFocusX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(g_windowManager, "openbox is needed (scripts/setup.sh installs it)");
        QVERIFY(x11::testInputAvailable());
        quorinsim::reset(false);
        quorinsim::plug("QM84", 0);
        m_window = new DMainWidget;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_page = m_window->devicePage();
        QVERIFY(QTest::qWaitFor([&] { return m_page->keyboardView() && !m_page->isSelectionBusy(); }, 15000));
        QVERIFY(
            clickUntil(centreOf(button("toolButton_CustomKey")), [&] { return keysPage()->isVisible(); }));
        // The Remap page is built when it is first chosen.
        selectKeyA();
        chooseRemap();
        m_profile = DDataManager::instance()->getProfileXmlPath();
        QVERIFY(!fileBytes(m_profile).isEmpty());
        // A home kept from an earlier run may hold a remap of A already.
        CQuorinXML_DeleteProFileMacroWithKeyInfoItem(m_profile.constData(), "1", "4", "A");
    }
    void cleanupTestCase()
    {
        delete m_window;
        testWindowManager::stop(g_windowManager);
    }

    // A failed way leaves no popup open for the next one.
    void cleanup()
    {
        if (m_popup && m_popup->isVisible()) {
            QEvent deactivate(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(m_popup, &deactivate);
        }
    }

    void focusComingBackOpensNothing_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"key-travel tab and back", "dialog closed with Esc",
                                "window deactivated and activated", "Tab into the field and on"})
            QTest::newRow(way) << QString(way);
    }
    void focusComingBackOpensNothing()
    {
        QFETCH(QString, way);
        // The user picks A, chooses Remap, opens the popup with a click and closes it with another.
        selectKeyA();
        chooseRemap();
        QTRY_COMPARE(QApplication::activeWindow(), m_window);
        QVERIFY(clickUntil(centreOf(m_remap->keyLineEdit()), [&] { return m_popup->isVisible(); }));
        QVERIFY(clickUntil(besideThePopup(), [&] { return !m_popup->isVisible(); }));
        QTRY_COMPARE(QApplication::activeWindow(), m_window);
        const QByteArray before = fileBytes(m_profile);

        if (way == "key-travel tab and back") {
            QCheckBox* calibration = nullptr;
            QVERIFY(clickUntil(centreOf(button("toolButton_TriggerSetting")), [&] {
                calibration = m_page->findChild<QCheckBox*>("checkBox_CalibrationMode");
                return calibration && calibration->isVisible();
            }));
            QVERIFY(clickUntil(centreOf(calibration), [&] { return calibration->isChecked(); }));
            QVERIFY(clickUntil(centreOf(calibration), [&] { return !calibration->isChecked(); }));
            QVERIFY(clickUntil(centreOf(button("toolButton_CustomKey")),
                               [&] { return keysPage()->isVisible(); }));
        } else if (way == "dialog closed with Esc") {
            QVERIFY(clickUntil(centreOf(button("toolButton_SeniorKey")),
                               [] { return qobject_cast<DSeniorKeysPage*>(QApplication::activeWindow()); }));
            pressKey(kVkEscape);
            QTRY_VERIFY(!m_window->findChild<DSeniorKeysPage*>() ||
                        !m_window->findChild<DSeniorKeysPage*>()->isVisible());
        } else if (way == "window deactivated and activated") {
            QWidget other;
            other.setGeometry(100, 100, 300, 200);
            other.show();
            QTRY_COMPARE(QApplication::activeWindow(), &other);
            other.hide();
            QVERIFY(clickUntil(besideThePopup(), [&] { return QApplication::activeWindow() == m_window; }));
        } else {
            m_remap->keyLineEdit()->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(m_remap->keyLineEdit()->hasFocus());
            pressKey(kVkTab);
            QTRY_VERIFY(!m_remap->keyLineEdit()->hasFocus());
        }
        QTRY_COMPARE(QApplication::activeWindow(), m_window);
        // Whatever the return of the focus set off has been handled.
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        QVERIFY2(!m_popup->isVisible(), "the on-screen keyboard opened by itself");
        QCOMPARE(fileBytes(m_profile), before);
    }

    // The key picked in a popup the user opened is stored, for the key the page shows, and shown.
    void pickedKeyIsStored()
    {
        selectKeyA();
        chooseRemap();
        const QByteArray before = fileBytes(m_profile);
        QVERIFY(clickUntil(centreOf(m_remap->keyLineEdit()), [&] { return m_popup->isVisible(); }));
        QVERIFY(QTest::qWaitForWindowExposed(m_popup));
        SoftKeyboardButCustom* b =
            m_remap->virtualKeyboard()->softKeyboard()->keyButtons().value(kKeyB, nullptr);
        QVERIFY(b);
        QCOMPARE(fileBytes(m_profile), before);
        QVERIFY(clickUntil(centreOf(b), [&] { return m_remap->keyLineEdit()->text() == "B"; }));
        QVERIFY(fileBytes(m_profile) != before);
        keyOperateInfo info{};
        QVERIFY(keyFunctionPage::selectKeyRecord(m_profile, 1, kKeyA, &info));
        QCOMPARE(QByteArray(info.operateType), QByteArray("0"));
        QCOMPARE(QByteArray(info.value3), QByteArray("5"));
        QVERIFY(clickUntil(besideThePopup(), [&] { return !m_popup->isVisible(); }));
    }

private:
    QToolButton* button(const char* name) const
    {
        auto* found = m_page->findChild<QToolButton*>(name);
        if (!found) qWarning() << "no button" << name;
        return found;
    }
    DCustomKeysPage* keysPage() const { return m_page->findChild<DCustomKeysPage*>(); }
    // A place of the main window that the popup does not cover and where a click changes nothing:
    // the keyboard view's top right corner, beside the keyboard. (Not the title bar: a press there
    // starts moving the window.)
    QPoint besideThePopup() const
    {
        const QWidget* view = m_page->keyboardView();
        const QPoint spot = view->mapToGlobal(QPoint(view->width() - 15, 15));
        if (m_popup && m_popup->isVisible() && m_popup->frameGeometry().contains(spot))
            qWarning() << "the popup covers" << spot;
        return spot;
    }

    void selectKeyA()
    {
        keyboardButCustom* a = m_page->keyboardView()->keyLayer()->getKeyButtonMap().value(kKeyA, nullptr);
        QVERIFY(a);
        QVERIFY(
            clickUntil(centreOf(a), [] { return DDataManager::instance()->getCurrentKeyCode() == kKeyA; }));
    }
    void chooseRemap()
    {
        QVERIFY(clickUntil(centreOf(button("toolButton_RemapKey")), [&] {
            m_remap = m_page->findChild<DChangeKeyPage*>();
            return m_remap && m_remap->keyLineEdit()->isVisible();
        }));
        m_popup = m_remap->virtualKeyboardPopup();
        QCOMPARE(m_remap->keyCode(), kKeyA);
    }

    DMainWidget* m_window = nullptr;
    DDevicePage* m_page = nullptr;
    DChangeKeyPage* m_remap = nullptr;
    ArrowWidget* m_popup = nullptr;
    QByteArray m_profile;
};

int main(int argc, char** argv)
{
    g_windowManager = testWindowManager::start();
    QApplication app(argc, argv);
    TestKeyPopupFocusX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_key_popup_focus_x11.moc"
