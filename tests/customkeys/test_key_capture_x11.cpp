// The Remap page's capture of physical keys on a real X server (the test runs under its own Xvfb):
// the key-customisation page runs the hook while the page's popup is open, and keys typed through
// XTEST are stored as the remap target.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"
#include "devicelib/sdk_api.h"
#include "platform/x11/X11TestInput.h"
#include "ui/mainwidget/devicePage/customKeys/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/customKeys/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "widgets/ArrowWidget.h"

namespace x11 = quorin::x11;

namespace {

constexpr unsigned kKeyEsc = 9;  // X key codes (evdev + 8)
constexpr unsigned kKeyA = 38;
constexpr unsigned kKeyB = 56;
constexpr unsigned kKeypad8 = 80;

QByteArray fileBytes(const QByteArray& path)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray storedTarget(const QByteArray& path)
{
    keyOperateInfo info{};
    keyFunctionPage::selectKeyRecord(path, 1, 4, &info);
    return QByteArray(info.value3, int(strnlen(info.value3, sizeof info.value3)));
}

}  // namespace

class TestKeyCaptureX11 : public QObject {
    Q_OBJECT

private slots:
    void physicalKeysBecomeTheRemapTarget()
    {
        QVERIFY(x11::testInputAvailable());
        QTemporaryDir dir;
        const QByteArray profile = QFile::encodeName(dir.filePath("appProfile_Default.xml"));
        CQuorinXML_CreateXMLFile(profile.constData());
        CQuorinXML_CreateProFileXmlParentNode(profile.constData(), "1", "Profile1", 0);
        DDataManager* data = DDataManager::instance();
        data->loadThemeConfig(0);
        data->setProfileXmlPath(profile);
        data->setCurrentProfileIndex(1);

        DCustomKeysPage page;
        page.setProfileXmlPath(profile.constData());
        page.setCurrentProfileIndex(1);
        page.applyThemeStyle();
        page.setGeometry(500, 500, 1097, 250);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QVERIFY(x11::movePointer(1900, 1000));

        data->setCurrentKey(4, "A");
        page.onCurIndexChanged_Key(FunctionPage_RemapKey);
        auto* remap = static_cast<DChangeKeyPage*>(page.functionPage(FunctionPage_RemapKey));
        QSignalSpy updates(remap, &keyFunctionPage::sigShoudUpdateKeyboard);
        ArrowWidget* popup = remap->virtualKeyboardPopup();

        QTest::mouseClick(remap->keyLineEdit(), Qt::LeftButton);
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(page.hookMode(), 2);
        QCOMPARE(WindowsHookInterface::activeLayer(), HookLayer::Desktop);

        // B: stored on the press; the release stores nothing.
        QVERIFY(x11::sendKeycode(kKeyB, true));
        QTRY_COMPARE(storedTarget(profile), QByteArray("5"));
        QTRY_COMPARE(remap->keyLineEdit()->text(), QString("B"));
        QCOMPARE(updates.count(), 1);
        QVERIFY(x11::sendKeycode(kKeyB, false));

        // The keypad with Num Lock off is still the keypad. Its keys come after B's release: once
        // the keypad key is stored, that release has been handled too.
        QVERIFY(x11::sendKeycode(kKeypad8, true));
        QVERIFY(x11::sendKeycode(kKeypad8, false));
        QTRY_COMPARE(storedTarget(profile), QByteArray("96"));
        QCOMPARE(updates.count(), 2);

        // Closing the popup stops the capture.
        QEvent off(QEvent::WindowDeactivate);
        QApplication::sendEvent(popup, &off);
        QVERIFY(!popup->isVisible());
        QCOMPARE(WindowsHookInterface::activeLayer(), HookLayer::None);

        // Esc typed closes the popup and stores nothing. (The user's own click opens it again.)
        QLineEdit* field = remap->keyLineEdit();
        const QPoint onField = field->mapToGlobal(field->rect().center());
        const auto clickField = [&] {
            return x11::movePointer(onField.x(), onField.y()) && x11::sendButton(1, true) &&
                   x11::sendButton(1, false);
        };
        QVERIFY(clickField());
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(WindowsHookInterface::activeLayer(), HookLayer::Desktop);
        const QByteArray before = fileBytes(profile);
        QVERIFY(x11::sendKeycode(kKeyEsc, true));
        QVERIFY(x11::sendKeycode(kKeyEsc, false));
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(WindowsHookInterface::activeLayer(), HookLayer::None);
        QCOMPARE(fileBytes(profile), before);
        QCOMPARE(updates.count(), 2);

        // Opened again it takes the keys typed; Esc is chosen on the popup's own keyboard.
        QVERIFY(clickField());
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(x11::sendKeycode(kKeyA, true));
        QVERIFY(x11::sendKeycode(kKeyA, false));
        QTRY_COMPARE(storedTarget(profile), QByteArray("4"));
        SoftKeyboardButCustom* escKey = remap->virtualKeyboard()->softKeyboard()->keyButtons().value(41);
        QVERIFY(escKey);
        QTest::mouseClick(escKey, Qt::LeftButton);
        QTRY_COMPARE(storedTarget(profile), QByteArray("41"));
        QVERIFY(popup->isVisible());
        QApplication::sendEvent(popup, &off);
    }
};

QTEST_MAIN(TestKeyCaptureX11)
#include "test_key_capture_x11.moc"
