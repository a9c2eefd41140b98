// The macro editor on a real X server (its own Xvfb) with the real input hook: a recording made
// with XTEST keys and clicks, Escape held back while recording, key capture in a key field, and
// screenshots for a person to look at.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include "macroFixture.h"
#include "platform/x11/X11TestInput.h"
#include "tests/support/x11Pointer.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "widgets/themedDialogs.h"

using namespace macroFixture;
namespace x11 = quorin::x11;

namespace {

constexpr unsigned kKeyA = 38;
constexpr unsigned kKeyB = 56;
constexpr unsigned kKeypadEnter = 104;
constexpr unsigned kEscape = 9;
const QPoint kOutside(1800, 1000);  // bare desktop, away from the editor

void tap(unsigned keycode)
{
    QVERIFY(x11::sendKeycode(keycode, true));
    QVERIFY(x11::sendKeycode(keycode, false));
}
void clickAt(const QPoint& global, unsigned button = 1)
{
    QVERIFY(testPointer::click(global, button));
}
QPoint centreOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}
// Clicks a widget once it is shown and placed (rows appear one turn of the event loop after they
// are added, and take their place with the layout's next pass).
void clickOn(QWidget* widget, unsigned button = 1)
{
    QVERIFY(QTest::qWaitFor([&] { return widget->isVisible(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    clickAt(centreOf(widget), button);
}
// Where a button's picture differs from its face, inside its frame: the text and any icon.
QRect inkOf(const QImage& image)
{
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    QHash<QRgb, int> seen;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++seen[image.pixel(x, y)];
    QRgb face = 0;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (it.value() > seen.value(face)) face = it.key();
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - qRed(face)) + qAbs(qGreen(p) - qGreen(face)) + qAbs(qBlue(p) - qBlue(face)) >
                90)
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}
// Answers the next file dialog with `path` as a user would: type it into the name field and accept.
void answerFileDialog(const QString& path)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (!name || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    timer->start(100);
}

}  // namespace

class TestMacroPageX11 : public QObject {
    Q_OBJECT

private:
    WindowsHookInterface* m_hook = nullptr;
    HookOwner* m_owner = nullptr;

    std::unique_ptr<Page> open(const Store& store)
    {
        auto page = std::make_unique<Page>();
        page->setMacroXmlPath(store.path.constData());
        page->move(40, 40);
        page->show();
        page->activateWindow();
        if (!QTest::qWaitForWindowActive(page.get()) || !waitForList(page.get()))
            qWarning("editor not ready");
        return page;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<WPARAM>("WPARAM");
        qRegisterMetaType<LPARAM>("LPARAM");
        QVERIFY(x11::testInputAvailable());
        setUsKeyMaps();
        m_hook = new WindowsHookInterface(this);
        m_owner = new HookOwner(m_hook);
    }
    void cleanup()
    {
        m_hook->stopHook();
        QVERIFY(x11::movePointer(kOutside.x(), kOutside.y()));
    }

    void recordsKeysAndClicksThroughTheHook()
    {
        Store store;
        auto page = open(store);
        QTest::mouseClick(child<QWidget>(page.get(), "pushButton_Add"), Qt::LeftButton);
        QTRY_COMPARE(macroRows(page.get()).size(), 1);
        auto* record = child<QWidget>(page.get(), "frame_Record");
        clickAt(centreOf(record));
        QTRY_VERIFY(page->isRecording());
        QVERIFY(testPointer::moveTo(kOutside));
        tap(kKeyA);
        tap(kKeyB);
        tap(kKeypadEnter);
        clickAt(kOutside, 3);
        QTRY_COMPARE(eventRows(page.get()).size(), 8);
        clickAt(centreOf(record));
        QTRY_VERIFY(!page->isRecording());
        const QStringList events = store.events(1);
        QCOMPARE(storedShort(events),
                 (QStringList{"1d4", "1u4", "2d5", "2u5", "3d88", "3u88", "4d516", "4u517"}));
        QCOMPARE(events.first().section(',', 1, 1), QString("0"));
        QCOMPARE(events.at(4).section(',', 4, 4), QString("Ent"));
        QVERIFY(!m_owner->running);
    }

    void escapeWhileRecordingIsRecordedNotObeyed()
    {
        Store store;
        store.create(1, "M");
        auto page = open(store);
        auto* field = child<QLineEdit>(page.get(), "lineEdit_EnterKey");
        clickAt(centreOf(child<QWidget>(page.get(), "frame_Record")));
        QTRY_VERIFY(page->isRecording());
        tap(kEscape);
        tap(kKeyA);
        QTRY_COMPARE(eventRows(page.get()).size(), 4);
        QVERIFY(page->isVisible());
        clickAt(centreOf(child<QWidget>(page.get(), "frame_Record")));
        QTRY_VERIFY(!page->isRecording());
        QCOMPARE(storedShort(store.events(1)), (QStringList{"1d41", "1u41", "2d4", "2u4"}));

        // A key field holds the hook while it has the focus and shows the captured key.
        clickAt(centreOf(field));
        QTRY_VERIFY(field->hasFocus());
        QTRY_VERIFY(m_owner->running);
        tap(kKeypadEnter);
        QTRY_COMPARE(field->text(), QString("Ent"));
        tap(kKeyA);
        QTRY_COMPARE(field->text(), QString("A"));
        QCOMPARE(child<QLineEdit>(page.get(), "lineEdit_PressKey")->text(), QString());
        QCOMPARE(storedShort(store.events(1)).size(), 4);
    }

    // What a new user does: open the editor from the device page, add and rename a macro, record,
    // insert a click, move an event, change a delay, export, delete, import, and close it twice;
    // the main window's dimming goes each time.
    void walkThroughFromTheMainWindow()
    {
        QTemporaryDir files;
        const QString dir = files.path();
        QFile::remove(DDataManager::instance()->getUserConfigDir() + "/appMacro.xml");  // a new user's store
        DMainWidget window;
        const QByteArray storePath = DDataManager::instance()->getMacroXmlPath();
        window.resize(1300, 800);
        window.move(0, 0);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto overlayShown = [&] {
            for (QWidget* w : window.findChildren<QWidget*>("dialogDim", Qt::FindDirectChildrenOnly))
                if (w->isVisible()) return true;
            return false;
        };
        const auto openEditor = [&]() -> DMacroPage* {
            // The device page's macro button (shown only with a keyboard selected): its own handler.
            QMetaObject::invokeMethod(window.devicePage(), "on_toolButton_MacroDialog_clicked");
            if (!QTest::qWaitFor([&] { return window.findChild<DMacroPage*>() != nullptr; })) return nullptr;
            DMacroPage* page = window.findChild<DMacroPage*>();
            if (!QTest::qWaitForWindowExposed(page) || !waitForList(page)) return nullptr;
            return page;
        };
        QPointer<DMacroPage> page = openEditor();
        QVERIFY(page);
        QVERIFY(overlayShown());
        const int before = macroRows(page).size();
        clickOn(child<QWidget>(page, "pushButton_Add"));
        QTRY_COMPARE(macroRows(page).size(), before + 1);
        DMacroListItem* row = macroRows(page).first();
        QTRY_VERIFY(row->isVisible());
        QTest::mouseDClick(row, Qt::LeftButton);
        child<QLineEdit>(row, "lineEdit_MacroName")->setText("Greeting");
        clickOn(child<QWidget>(row, "pushButton_Save"));
        QTRY_COMPARE(row->macroName(), QString("Greeting"));
        const QString index = row->macroIndex();

        clickOn(child<QWidget>(page, "frame_Record"));
        QTRY_VERIFY(page->isRecording());
        QVERIFY(testPointer::moveTo(kOutside));
        tap(kKeyA);
        tap(kKeyB);
        QTRY_COMPARE(eventRows(page).size(), 4);
        clickOn(child<QWidget>(page, "frame_Record"));
        QTRY_VERIFY(!page->isRecording());
        QVERIFY(!m_owner->running);

        clickOn(eventRows(page).at(2));  // B↓
        clickOn(child<QWidget>(page, "radioButton_InsertBefore"));
        clickOn(child<QWidget>(page, "radioButton_Mouse"));
        clickOn(child<QWidget>(page, "radioButton_MouseRight"));
        clickOn(child<QWidget>(page, "pushButton_InsertMacro"));
        QTRY_COMPARE(eventRows(page).size(), 6);
        clickOn(child<QWidget>(page, "pushButton_MoveUp"));  // B↓ above the click's release
        auto* delay = child<QLineEdit>(page, "lineEdit_DelayNum");
        clickOn(delay);
        QTRY_VERIFY(delay->hasFocus());
        delay->clear();
        tap(12);  // 3
        tap(19);  // 0
        QTRY_COMPARE(delay->text(), QString("30"));
        clickOn(child<QWidget>(page, "pushButton_ModifyMacro"));
        Store view;
        view.path = storePath;
        QTRY_COMPARE(storedShort(view.events(index.toInt())),
                     (QStringList{"1d4", "1u4", "3d516", "2d5", "3u517", "2u5"}));
        QCOMPARE(view.events(index.toInt()).at(3).section(',', 1, 1), QString("30"));

        answerFileDialog(dir);
        emit row->sigExportMacroChildList(index, "Greeting");  // the menu's Export, as tested offscreen
        QVERIFY(QFile::exists(dir + "/Greeting.xml"));
        // The activation that comes back after the file dialog would close a menu opened before it.
        QTRY_VERIFY(page->isActiveWindow());
        clickOn(child<QWidget>(row, "pushButton_MacroOperate"));
        QTRY_VERIFY(row->popup() && row->popup()->isVisible());
        clickOn(child<QWidget>(row->popup(), "label_Delete"));
        QTRY_VERIFY(!view.macros().join(' ').contains("Greeting"));
        answerFileDialog(dir + "/Greeting.xml");
        clickOn(child<QWidget>(page, "pushButton_Import"));
        QTRY_VERIFY(view.macros().join(' ').contains("Greeting"));
        const QString imported = view.macros().filter("Greeting").first().section(':', 0, 0);
        QCOMPARE(storedShort(view.events(imported.toInt())),
                 (QStringList{"1d4", "1u4", "3d516", "2d5", "3u517", "2u5"}));

        // Escape closes it (no hook runs now, so the key reaches the editor).
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        tap(kEscape);
        QTRY_VERIFY(page.isNull());
        QTRY_VERIFY(!overlayShown());  // the dim goes once the main window has the editor's end
        // The window manager's close (no window manager here: the same request, made directly).
        page = openEditor();
        QVERIFY(page);
        QVERIFY(overlayShown());
        page->close();
        QTRY_VERIFY(page.isNull());
        QTRY_VERIFY(!overlayShown());
        QVERIFY(!m_owner->running);
    }

    // Right to left (an Arabic catalogue), the file dialog's buttons show their whole text: no
    // letter runs past the button's edge.
    void fileDialogButtonsWholeRightToLeft()
    {
        qApp->setLayoutDirection(Qt::RightToLeft);
        QStringList cut;
        int looked = 0;
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || !dialog->windowHandle()->isExposed()) return;
            timer->stop();
            timer->deleteLater();
            for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
                for (QAbstractButton* button : box->buttons()) {
                    if (!button->isVisible()) continue;
                    ++looked;
                    const QRect ink = inkOf(button->grab().toImage());
                    if (ink.left() <= 5 || ink.right() >= button->width() - 6)
                        cut << QString("%1: ink %2..%3 of %4 px")
                                   .arg(button->text())
                                   .arg(ink.left())
                                   .arg(ink.right())
                                   .arg(button->width());
                }
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        });
        timer->start(50);
        themedDialogs::chooseFile(nullptr, "Open", QDir::tempPath(), "Macro files(*.xml)");
        qApp->setLayoutDirection(Qt::LeftToRight);
        QVERIFY(looked >= 2);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    // Screenshots for a person to look at: QUORIN_SCREENSHOT_DIR=<dir> writes them per theme.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("QUORIN_SCREENSHOT_DIR");
        if (dir.isEmpty()) QSKIP("QUORIN_SCREENSHOT_DIR not set");
        QDir().mkpath(dir);
        const char* names[] = {"Black", "Light"};
        for (int theme : {0, 1}) {
            DDataManager::instance()->loadThemeConfig(theme);
            Store store;
            store.create(1, "Macro1");
            store.create(2, QString::fromUtf8("Copy & paste"));
            store.create(3, "Login");
            std::vector<macroEventInfo> events{
                macroEvents::makeEvent(1, 0, "key", 224, "Ctrl", "down"),
                macroEvents::makeEvent(2, 35, "key", 6, "C", "down"),
                macroEvents::makeEvent(2, 60, "key", 6, "C", "up"),
                macroEvents::makeEvent(1, 20, "key", 224, "Ctrl", "up"),
                macroEvents::makeEvent(3, 400, "mouse", 513, "Left Click", "down"),
                macroEvents::makeEvent(3, 80, "mouse", 514, "Left Click", "up"),
                macroEvents::makeEvent(4, 150, "key", 224, "Ctrl", "down"),
                macroEvents::makeEvent(5, 30, "key", 25, "V", "down"),
                macroEvents::makeEvent(5, 55, "key", 25, "V", "up"),
                macroEvents::makeEvent(4, 25, "key", 224, "Ctrl", "up"),
                macroEvents::makeEvent(6, 200, "key", 40, "Enter", "down"),
                macroEvents::makeEvent(6, 70, "key", 40, "Enter", "up")};
            store.append(1, events);
            auto page = open(store);
            const auto shoot = [&](const QString& what) {
                QTest::qWait(400);
                const QRect area = page->frameGeometry().adjusted(-10, -10, 10, 10);
                QGuiApplication::primaryScreen()
                    ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                    .save(QString("%1/macro_%2_%3.png").arg(dir, what, names[theme]));
            };
            QTest::mousePress(eventRows(page.get()).at(1), Qt::LeftButton, {}, QPoint(300, 20));
            shoot("selected");
            clickAt(centreOf(child<QWidget>(page.get(), "frame_Record")));
            QTRY_VERIFY(page->isRecording());
            QVERIFY(x11::movePointer(kOutside.x(), kOutside.y()));
            tap(kKeyA);
            QTRY_COMPARE(eventRows(page.get()).size(), 14);
            shoot("recording");
            clickAt(centreOf(child<QWidget>(page.get(), "frame_Record")));
            QTRY_VERIFY(!page->isRecording());
            DMacroListItem* row = macroRows(page.get()).at(1);
            clickAt(centreOf(child<QWidget>(row, "pushButton_MacroOperate")));
            QTRY_VERIFY(row->popup() && row->popup()->isVisible());
            shoot("menu");
            row->popup()->hide();
        }
    }
};

QTEST_MAIN(TestMacroPageX11)
#include "test_macro_page_x11.moc"
