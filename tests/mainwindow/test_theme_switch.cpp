// A theme switch of the main window with its pages built looks like a start in the theme it
// switches to: every widget under the window has the same style sheet, and the tab pages draw the
// same pixels, after Light -> Dark -> Light as after a Light start (and the other way round), also
// for pages first built after the switch.
#include <QtTest>

#include <QMap>

#include <algorithm>
#include <memory>

#include "app/DDataManager.h"
#include "tests/mainwindow/themeWindow.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"

namespace {

constexpr int kDark = 0;
constexpr int kLight = 1;

// Tabs of the device page: key functions, lighting, performance, trigger.
const int kTabs[] = {0, 1, 2, 4};

// What a window shows: each widget's own style sheet by its place in the tree, and a picture of
// each tab page and of the device list.
// The simulator plugs one keyboard of each model.
constexpr int kSimulatedKeyboards = 4;

struct Look {
    QMap<QString, QString> sheets;
    QMap<QString, QImage> pictures;
};

void collectSheets(QWidget* widget, const QString& path, QMap<QString, QString>* sheets)
{
    sheets->insert(path, widget->styleSheet());
    QMap<QString, int> seen;
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        const QString key = QString("%1#%2").arg(w->metaObject()->className(), w->objectName());
        collectSheets(w, path + '/' + key + '[' + QString::number(seen[key]++) + ']', sheets);
    }
}

class ThemeSwitchTest : public QObject {
    Q_OBJECT

    // Builds a window started in one theme with the magnetic keyboard selected; with buildAll,
    // every tab page and key-function page is built at once.
    std::unique_ptr<DMainWidget> startWindow(int theme, bool buildAll)
    {
        themeWindow::setStartTheme(theme);
        auto window = std::make_unique<DMainWidget>();
        window->resize(1400, 860);
        window->show();
        // Every keyboard listed and reachable (the wireless one answers a moment after its
        // receiver): the windows compared must show the same device list.
        const auto allOnline = [&] {
            const QList<DDeviceListItem*> cards = window->findChildren<DDeviceListItem*>();
            return cards.size() == kSimulatedKeyboards &&
                   std::all_of(cards.begin(), cards.end(),
                               [](DDeviceListItem* c) { return c->onlineStatus() != 0; });
        };
        if (!QTest::qWaitFor(allOnline, 10000) || !themeWindow::selectKeyboard(*window, "QM84"))
            return nullptr;
        if (buildAll) visitAll(window.get());
        return window;
    }

    void visitAll(DMainWidget* window)
    {
        DDevicePage* page = window->devicePage();
        auto* keys = page->findChild<DCustomKeysPage*>();
        for (int code : kFunctionPageCodes) keys->functionPage(code);
        for (int tab : kTabs) {
            page->onCurIndexChangedMainPage(tab);
            QCoreApplication::processEvents();
        }
    }

    void switchTo(DMainWidget* window, int theme)
    {
        DDataManager::instance()->loadThemeConfig(theme);
        window->onChangAppTheme(theme);
    }

    Look look(DMainWidget* window)
    {
        visitAll(window);  // pages not built yet are built now, in the theme in effect
        // The scroll bars of the device list and of some pages take their sheet from a 200 ms timer
        // each, started with the theme: a timer of ours as long, started after theirs, ends after
        // them (timers of one length end in the order they were started).
        bool styled = false;
        QTimer::singleShot(200, [&] { styled = true; });
        Look seen;
        seen.sheets.insert("scroll bars styled",
                           QTest::qWaitFor([&] { return styled; }, 10000) ? "yes" : "no");
        collectSheets(window, "window", &seen.sheets);
        DDevicePage* page = window->devicePage();
        auto* keys = page->findChild<DCustomKeysPage*>();
        DDataManager::instance()->setCurrentKey(4, "A");
        const QList<std::pair<int, QWidget*>> pages = {{0, keys},
                                                       {1, page->findChild<DLightsConfigPage*>()},
                                                       {2, page->findChild<DPerformancePage*>()},
                                                       {4, page->findChild<DTriggerSettingPage*>()}};
        for (const auto& tab : pages) {
            page->onCurIndexChangedMainPage(tab.first);
            if (tab.first == 0) {
                // The remap page shows the on-screen keyboard.
                keys->onCurIndexChanged_Key(FunctionPage_RemapKey);
                QCoreApplication::processEvents();
                seen.pictures.insert("remap", keys->grab().toImage());
                keys->onCurIndexChanged_Key(FunctionPage_Macro);
            }
            QCoreApplication::processEvents();
            seen.pictures.insert(tab.second->metaObject()->className(), tab.second->grab().toImage());
        }
        seen.pictures.insert("device list", window->findChild<QWidget*>("frame_left")->grab().toImage());
        return seen;
    }

private slots:
    void switchedLooksLikeStarted_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("switches");
        QTest::addColumn<bool>("buildFirst");
        QTest::newRow("Light, Dark, Light") << kLight << QList<int>{kDark, kLight} << true;
        QTest::newRow("Dark, Light, Dark") << kDark << QList<int>{kLight, kDark} << true;
        QTest::newRow("Light to Dark") << kLight << QList<int>{kDark} << true;
        QTest::newRow("pages built after Dark to Light") << kDark << QList<int>{kLight} << false;
    }
    void switchedLooksLikeStarted()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, switches);
        QFETCH(bool, buildFirst);
        const int last = switches.last();
        Look started;
        {
            auto window = startWindow(last, true);
            QVERIFY(window);
            started = look(window.get());
        }
        auto window = startWindow(start, buildFirst);
        QVERIFY(window);
        for (int theme : switches) switchTo(window.get(), theme);
        const Look switched = look(window.get());

        // A widget that only one of the windows made (a popup made on demand) has no sheet of its own.
        for (const Look* one : {static_cast<const Look*>(&started), &switched}) {
            const Look* other = one == &started ? &switched : &started;
            for (auto it = one->sheets.cbegin(); it != one->sheets.cend(); ++it)
                QVERIFY2(other->sheets.contains(it.key()) || it.value().isEmpty(), qPrintable(it.key()));
        }
        for (auto it = started.sheets.cbegin(); it != started.sheets.cend(); ++it)
            QVERIFY2(!switched.sheets.contains(it.key()) || switched.sheets.value(it.key()) == it.value(),
                     qPrintable(QString("%1:\n  started:  %2\n  switched: %3")
                                    .arg(it.key(), it.value(), switched.sheets.value(it.key()))));
        for (auto it = started.pictures.cbegin(); it != started.pictures.cend(); ++it) {
            QVERIFY2(!it.value().isNull(), qPrintable(it.key()));
            QVERIFY2(switched.pictures.value(it.key()) == it.value(), qPrintable(it.key()));
        }
    }
};

}  // namespace

QTEST_MAIN(ThemeSwitchTest)
#include "test_theme_switch.moc"
