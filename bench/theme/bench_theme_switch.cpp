// Theme switches of the main window against the simulated keyboards, with every page built: the
// magnetic QM84 is selected, every tab and every key-function page is visited once, then the
// window switches between the Dark and Light themes as the settings dialog makes it do. Prints the
// median time per switch (up to the end of the event processing it causes: layout and paint) and,
// per switch, how many widgets were re-polished (style change events), how many of them distinct,
// and how many widgets' own sheet text changed, out of the widgets the window holds.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_theme_switch [switches]
// or under an X server of its own: scripts/with-xvfb.sh build/bench/bench_theme_switch.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/DDataManager.h"
#include "tests/mainwindow/themeWindow.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"

// Every style sheet the program sets goes through here (the bench is linked with
// --wrap for QWidget::setStyleSheet): counted, with the widgets under the widget, which Qt
// re-polishes with it when the text changes or not.
struct SheetCalls {
    int calls = 0;
    int unchanged = 0;
    long widgetsUnder = 0;
    bool list = false;
};
SheetCalls g_sheetCalls;

extern "C" void __real__ZN7QWidget13setStyleSheetERK7QString(QWidget* widget, const QString& sheet);
extern "C" void __wrap__ZN7QWidget13setStyleSheetERK7QString(QWidget* widget, const QString& sheet)
{
    ++g_sheetCalls.calls;
    const bool same = widget->styleSheet() == sheet;
    if (same) ++g_sheetCalls.unchanged;
    const int under = widget->findChildren<QWidget*>().size();
    g_sheetCalls.widgetsUnder += under;
    if (g_sheetCalls.list && under > 3)
        std::printf("  set%s %5d under %s#%s\n", same ? " (same)" : "", under,
                    widget->metaObject()->className(), qPrintable(widget->objectName()));
    __real__ZN7QWidget13setStyleSheetERK7QString(widget, sheet);
}

namespace {

class StyleChangeCounter : public QObject {
public:
    int events = 0;
    QSet<QObject*> widgets;
    void clear()
    {
        events = 0;
        widgets.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange && watched->isWidgetType()) {
            ++events;
            widgets.insert(watched);
        }
        return false;
    }
};

QHash<QWidget*, QString> sheets(QWidget* top)
{
    QHash<QWidget*, QString> all;
    all.insert(top, top->styleSheet());
    for (QWidget* w : top->findChildren<QWidget*>()) all.insert(w, w->styleSheet());
    return all;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("QUORIN_DEVICE_BACKEND", "sim");
    QApplication app(argc, argv);
    const int switches = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;

    DDataManager* data = DDataManager::instance();
    data->loadThemeConfig(0);
    DMainWidget window;
    window.resize(1400, 860);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;

    if (!themeWindow::selectKeyboard(window, "QM84")) return 1;
    DDevicePage* page = window.devicePage();

    // Every page built once.
    auto* keys = page->findChild<DCustomKeysPage*>();
    for (int code : kFunctionPageCodes) {
        keys->functionPage(code);
        QCoreApplication::processEvents();
    }
    for (int tab : {1, 2, 4, 0}) {
        page->onCurIndexChangedMainPage(tab);
        QTest::qWait(50);
    }
    QTest::qWait(300);

    if (qEnvironmentVariableIsSet("BENCH_THEME_TREE")) {
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (w->styleSheet().isEmpty()) continue;
            QString path;
            for (QWidget* a = w; a; a = a->parentWidget())
                path = QString("%1#%2/").arg(a->metaObject()->className(), a->objectName()) + path;
            std::printf("%5d %s\n      %s\n", w->findChildren<QWidget*>().size(), qPrintable(path),
                        qPrintable(w->styleSheet().simplified().left(400)));
        }
    }
    StyleChangeCounter counter;
    app.installEventFilter(&counter);
    std::vector<double> ms;
    std::vector<int> events, distinct, changed, calls, same, under;
    const int widgetCount = window.findChildren<QWidget*>().size() + 1;
    for (int i = 0; i < switches + 2; ++i) {
        const int theme = (i + 1) % 2;  // Light, Dark, Light ...
        const QHash<QWidget*, QString> before = sheets(&window);
        counter.clear();
        g_sheetCalls = SheetCalls();
        g_sheetCalls.list = i == 2 && qEnvironmentVariableIsSet("BENCH_THEME_LIST");
        data->loadThemeConfig(theme);
        QElapsedTimer clock;
        clock.start();
        window.onChangAppTheme(theme);
        QCoreApplication::processEvents();
        const double took = clock.nsecsElapsed() / 1e6;
        // The deferred parts of a switch (a scroll bar sheet set a moment later) are counted too.
        QTest::qWait(250);
        if (i < 2) continue;  // warm-up
        ms.push_back(took);
        events.push_back(counter.events);
        distinct.push_back(counter.widgets.size());
        const QHash<QWidget*, QString> after = sheets(&window);
        int differ = 0;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (before.value(it.key()) != it.value()) ++differ;
        changed.push_back(differ);
        calls.push_back(g_sheetCalls.calls);
        same.push_back(g_sheetCalls.unchanged);
        under.push_back(g_sheetCalls.widgetsUnder);
    }
    std::printf("widgets in the window: %d\n", widgetCount);
    std::printf("theme switch: median %.2f ms, min %.2f ms, max %.2f ms (%zu switches)\n", median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), ms.size());
    std::printf("per switch: %d style change events on %d widgets; %d widgets' own sheet text changed\n",
                int(median(std::vector<double>(events.begin(), events.end()))),
                int(median(std::vector<double>(distinct.begin(), distinct.end()))),
                int(median(std::vector<double>(changed.begin(), changed.end()))));
    std::printf("per switch: %d style sheets set (%d with the text they had), %d widgets under them\n",
                calls[calls.size() / 2], same[same.size() / 2], under[under.size() / 2]);
    return 0;
}
