// Where the toasts of the pages and dialogs show up, in Russian (long texts): never over the window's
// title nor over the control just used, always inside the window; and a hover tip shown while a toast
// is up does not cover it, whichever comes first.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

#include "tests/macro/macroFixture.h"
#include "tests/seniorKeys/seniorFixture.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/hoverTip.h"

namespace {

// `widget`'s rectangle in `window`'s coordinates.
QRect rectIn(const QWidget* widget, const QWidget* window)
{
    // mapTo() needs `window` to be an ancestor of `widget`, at any depth. The result compares
    // directly with the geometry() of a direct child of `window`.
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// In screen coordinates, since a hover tip is a window of its own and shares no parent with the
// toast it is compared with.
QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// A look for a person under a real X server: QUORIN_SCREENSHOT_DIR=<dir> saves the whole screen.
void shoot(const QString& name)
{
    // With the variable unset nothing is saved and the wait below costs a normal run no time.
    const QString dir = qEnvironmentVariable("QUORIN_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QTest::qWait(300);
    // Blocks until the picture is taken. The exit code is ignored, so a machine without the
    // `import` tool still passes.
    QProcess::execute("import", {"-window", "root", dir + "/" + name + ".png"});
}

// Delivers the event synchronously, without moving the real pointer, so the widget has reacted by
// the time this returns.
void enter(QWidget* widget, bool in)
{
    QEvent event(in ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// An owner shown and brought to show its toast through one of its own paths: the window, its title
// (none for the device page) and the control used.
struct Opened {
    // The pointers stay null for what an owner lacks and turn null if the widget is deleted, so
    // the test checks each before use.
    QPointer<QWidget> window;
    QPointer<QWidget> title;
    QPointer<QWidget> used;
    std::function<void()> cleanup;
    // A failed QVERIFY returns from the test function, and the destructor still deletes the owner
    // then. Pass this struct by reference: a copy would carry the same cleanup and delete the
    // owner twice.
    ~Opened()
    {
        if (cleanup) cleanup();
    }
};

// These strings select the branch in open() and also name the data rows and screenshots. "device
// page" is matched by the final else, so a new owner needs its own branch there.
const char* const kOwners[] = {"macro editor", "advanced keys", "settings", "firmware", "device page"};

// Failures in here only warn: a QVERIFY would return from this helper alone and the test would
// carry on regardless. The caller checks the window and the toast itself.
void open(const QString& owner, Opened& o)
{
    if (owner == "macro editor") {
        auto* store = new macroFixture::Store;
        auto* page = new macroFixture::Page;
        page->setMacroXmlPath(store->path.constData());
        page->show();
        if (!macroFixture::waitForList(page)) qWarning("macro list not loaded");
        o.window = page;
        o.used = page->findChild<QWidget*>("pushButton_ClearMacroLst");
        static_cast<QPushButton*>(o.used.data())->click();  // no macro chosen
        o.cleanup = [page, store] {
            // The page goes before the store, so it never outlives the files it was opened on.
            delete page;
            delete store;
        };
    } else if (owner == "advanced keys") {
        auto* store = new SeniorStore;
        // Fills every place from 1 to kMaxSeniorKeys inclusive. With one fewer, the click on the
        // create button below would find room and not be refused.
        for (int i = 1; i <= seniorKey::kMaxSeniorKeys; ++i) store->add(i, seniorKey::kDks);
        auto* dialog = new DSeniorKeysPage;
        dialog->show();
        if (!QTest::qWaitFor([&] { return dialog->findChild<DAllKeysShowPage*>() != nullptr; }, 3000))
            qWarning("key list not loaded");
        o.window = dialog;
        o.used = dialog->findChild<QWidget*>("pushButton_NewCreate");
        static_cast<QPushButton*>(o.used.data())->click();  // the list is full
        o.cleanup = [dialog, store] {
            delete dialog;
            delete store;
        };
    } else if (owner == "settings") {
        auto* dialog = new DSettingsDia;
        dialog->show();
        o.window = dialog;
        // The button is not clicked; the tip is called directly, and the button only serves as the
        // control the toast must keep clear of.
        o.used = dialog->findChild<QWidget*>("pushButton_UpgradeCheck");
        dialog->showNoUpgradeableDevicesTip();
        o.cleanup = [dialog] { delete dialog; };
    } else if (owner == "firmware") {
        auto* window = new DUpdateFirmwareDia;
        hidStructInfoAll device;
        // Zeroing first gives every field not set here a defined value; only the path is filled
        // in.
        std::memset(&device, 0, sizeof device);
        std::strcpy(device.hidPath, "/dev/hidraw9");
        // Must come before rows().first() below, which needs a list that is not empty.
        window->setDeviceList({device}, {});
        window->show();
        o.window = window;
        UpdateFirmwareInfoItem* row = window->rows().first();
        o.used = row;
        // The row's start signal goes first, so the failure is reported for an upgrade already
        // announced.
        emit row->sigStartUpgradeing();
        window->reportUpgradeFailure();
        o.cleanup = [window] { delete window; };
    } else {
        auto* page = new DDevicePage;
        page->resize(1200, 760);
        page->show();
        o.window = page;
        // The context and the English text must match the catalogue entry exactly; otherwise
        // translate() returns the English and the long Russian text is not tested. `used` stays
        // null here, so that check is skipped.
        page->onEveryPageBackTip(QCoreApplication::translate("DDevicePage", "Please select one Key first"));
        o.cleanup = [page] { delete page; };
    }
    if (!QTest::qWaitForWindowExposed(o.window)) qWarning("window not exposed");
    if (!o.title) o.title = o.window->findChild<QLabel*>("label_Title");
}

}  // namespace

class TestToastPlace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Owned by the application, so it serves all the tests. It is installed before any widget
        // exists because texts are looked up as widgets are built.
        auto* russian = new QTranslator(qApp);
        QVERIFY(russian->load(QStringLiteral(QUORIN_CATALOGUE_DIR "/Russian.qm")));
        QCoreApplication::installTranslator(russian);
    }

    void toastHidesNeitherTitleNorControl_data()
    {
        QTest::addColumn<QString>("owner");
        for (const char* owner : kOwners) QTest::newRow(owner) << QString(owner);
    }

    void toastHidesNeitherTitleNorControl()
    {
        QFETCH(QString, owner);
        Opened o;
        open(owner, o);
        QVERIFY(o.window);
        auto* notice = o.window->findChild<CbNotice*>();
        QVERIFY(notice && notice->isVisible());
        const QRect toast = notice->geometry();
        // Taken before the checks, so a badly placed toast is pictured too.
        shoot(QString(owner).replace(' ', '_'));
        QVERIFY2(o.window->rect().contains(toast), qPrintable(QString("toast %1,%2 %3x%4 leaves the window")
                                                                  .arg(toast.x())
                                                                  .arg(toast.y())
                                                                  .arg(toast.width())
                                                                  .arg(toast.height())));
        if (o.title) QVERIFY2(!toast.intersects(rectIn(o.title, o.window)), "the toast hides the title");
        if (o.used) QVERIFY2(!toast.intersects(rectIn(o.used, o.window)), "the toast hides the control used");
    }

    // A toast too long for the title bar stands where it covers no control: not over the buttons at
    // the bottom centre of the window, nor over a field beside them.
    void longToastCoversNoControl()
    {
        // The title ends at x 312 (12 + 300) and the close button starts at 600, leaving 288
        // pixels between them. The two lower buttons, 140 wide from x 250, are centred on 320, the
        // middle of the 640 wide window.
        QWidget window;
        window.resize(640, 420);
        auto* bar = new QWidget(&window);
        bar->setGeometry(0, 0, 640, 44);
        auto* title = new QLabel(QStringLiteral("Makro"), bar);
        title->setGeometry(12, 4, 300, 36);
        auto* close = new QPushButton(QStringLiteral("x"), bar);
        close->setGeometry(600, 8, 28, 28);
        QList<QWidget*> controls{close};
        controls << new QPushButton(QStringLiteral("Aufnahme starten"), &window);
        controls.last()->setGeometry(250, 370, 140, 36);
        controls << new QPushButton(QStringLiteral("Ändern"), &window);
        controls.last()->setGeometry(250, 320, 140, 36);
        controls << new QLineEdit(&window);
        controls.last()->setGeometry(20, 370, 200, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* notice = new CbNotice(&window);
        notice->setPixelSize(14);
        notice->showNoticeBeside(QStringLiteral("Export: a link of that name was replaced by the file"),
                                 title);
        QVERIFY(notice->isVisible());
        const QRect toast = notice->geometry();
        QVERIFY2(window.rect().contains(toast), "the toast leaves the window");
        QVERIFY2(!toast.intersects(rectIn(title, &window)), "the toast hides the title");
        for (QWidget* control : qAsConst(controls))
            QVERIFY2(!toast.intersects(rectIn(control, &window)),
                     qPrintable(QStringLiteral("the toast at %1,%2 %3x%4 covers %5")
                                    .arg(toast.x())
                                    .arg(toast.y())
                                    .arg(toast.width())
                                    .arg(toast.height())
                                    .arg(control->metaObject()->className())));
    }

    void hoverTipLeavesTheToastUncovered_data()
    {
        QTest::addColumn<bool>("keyTip");
        QTest::newRow("key bubble of the keyboard view") << true;
        QTest::newRow("tab tip of the device page") << false;
    }

    // A hover tip over a control under a toast: shown after the toast it stands clear of it; shown
    // before, it goes when the toast comes up.
    void hoverTipLeavesTheToastUncovered()
    {
        QFETCH(bool, keyTip);
        QWidget window;
        window.resize(1400, 700);
        auto* frame = new keySelectFrame(&window);
        frame->loadKeyboardInfo("QK108");
        frame->setGeometry(0, 80, 1400, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // value() gives null for a key the layout lacks, hence the check below.
        QWidget* control = frame->getKeyButtonMap().value(41);  // Esc, in the top row
        QVERIFY(control);
        ArrowWidget* tabTip = nullptr;
        // The key's bubble belongs to the keyboard view and follows the events; the tab tip is
        // handled here. Resetting tabTip after the delete keeps tip() from returning a dangling
        // pointer.
        const auto hover = [&](bool in) {
            if (keyTip) return enter(control, in);
            if (in) showHoverTip(tabTip, control, QStringLiteral("Custom keys"));
            if (!in) delete tabTip;
            if (!in) tabTip = nullptr;
        };
        const auto tip = [&] { return keyTip ? frame->hoverPopup() : tabTip; };
        auto* notice = new CbNotice(&window);
        notice->setPixelSize(14);
        // Centred on the key and 50 pixels above its top, in window coordinates: a key 20 below
        // the top of the view, itself at y 80, gives 80 + 20 - 50 = 50.
        const QPoint above = control->mapTo(&window, QPoint(control->width() / 2, 0)) - QPoint(0, 50);
        // A hidden tip counts as not covering. tip() must not be null here.
        const auto covered = [&] {
            return tip()->isVisible() && tip()->frameGeometry().intersects(globalRect(notice));
        };

        notice->showNotice(QStringLiteral("Operate successful"), above);
        hover(true);
        QVERIFY(tip());
        // Visibility is required as well, since a tip that merely failed to show would also leave
        // the toast uncovered.
        QVERIFY2(tip()->isVisible() && !covered(), "the tip over a shown toast covers it");
        hover(false);

        notice->hide();
        hover(true);
        // Proves the tip is up before the toast comes; without it the next check could pass with
        // no tip at all.
        QVERIFY(tip() && tip()->isVisible());  // no toast, the tip shows
        notice->showNotice(QStringLiteral("Operate successful"), above);
        // Retried for up to five seconds, because the tip may give way only in a later turn of the
        // event loop.
        QTRY_VERIFY2(!covered(), "the toast comes up under a tip");
        hover(false);
    }
};

QTEST_MAIN(TestToastPlace)
#include "test_toast_place.moc"
