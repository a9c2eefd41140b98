// Screen grabs of every main page after a start in one theme and, optionally, switches through the
// settings dialog, for comparing a theme switch with a start in that theme (not a test; needs an X
// server with a window manager):
//   theme_shots <output dir> <name prefix> <start theme> [theme to switch to]...
// All pages are built (visited once) before the first switch. Grabs: the key-function tab (Default,
// Macro and Remap pages), lighting, performance and trigger tabs, the settings dialog's General and About
// pages, the macro editor and the advanced-keys dialog. Writes <prefix>-<page>.png.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <cstdio>

#include "app/DDataManager.h"
#include "tests/mainwindow/themeWindow.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/CbNotice.h"

namespace {

QString g_dir, g_prefix;

// The firmware update window that the simulated keyboards open a while after the start, closed
// so that it covers no page.
void closeUpdateWindow(int waitMs)
{
    (void)QTest::qWaitFor(
        [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<DUpdateFirmwareDia*>(w) && w->isVisible()) return true;
            return false;
        },
        waitMs);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<DUpdateFirmwareDia*>(w) && w->isVisible()) {
            if (auto* close = w->findChild<QPushButton*>("pushButton_Close"))
                close->click();
            else
                w->close();
        }
}

void shot(const QString& what)
{
    QCursor::setPos(1910, 1070);
    QTest::qWait(600);
    closeUpdateWindow(0);
    // Toasts come and go with time.
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<CbNotice*>(w)) w->hide();
    QTest::qWait(100);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, 0, 0, 1400, 860)
        .save(QString("%1/%2-%3.png").arg(g_dir, g_prefix, what));
}

template <typename T>
T* waitForChild(QWidget* parent)
{
    T* found = nullptr;
    if (!QTest::qWaitFor([&] { return (found = parent->findChild<T*>()) && found->isVisible(); }, 5000))
        return nullptr;
    return found;
}

void closeDialog(QWidget* dialog)
{
    if (!dialog) return;
    QPointer<QWidget> guard(dialog);
    if (auto* close = dialog->findChild<QPushButton*>("pushButton_Close")) close->click();
    if (!QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, 5000))
        std::fprintf(stderr, "a dialog stayed open\n");
    QTest::qWait(200);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QUORIN_DEVICE_BACKEND", "sim");
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: theme_shots <dir> <prefix> <start theme> [switch to]...\n");
        return 2;
    }
    g_dir = QString::fromLocal8Bit(argv[1]);
    g_prefix = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_dir);
    const int start = std::atoi(argv[3]);

    themeWindow::setStartTheme(start);
    DDataManager* data = DDataManager::instance();
    DMainWidget window;
    window.move(0, 0);
    window.resize(1400, 860);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;

    if (!themeWindow::selectKeyboard(window, "QM84")) return 1;
    DDevicePage* page = window.devicePage();
    QTest::qWait(500);

    auto* keys = page->findChild<DCustomKeysPage*>();
    closeUpdateWindow(4000);
    auto visitAll = [&] {
        // A key selected (A), so the function pages show.
        data->setCurrentKey(4, "A");
        for (int code : kFunctionPageCodes) {
            keys->functionPage(code);
            keys->onCurIndexChanged_Key(code);
            QTest::qWait(20);
        }
        keys->onCurIndexChanged_Key(FunctionPage_Default);
        for (int tab : {1, 2, 4, 0}) {
            page->onCurIndexChangedMainPage(tab);
            QTest::qWait(100);
        }
    };
    auto* settingsButton = window.findChild<QPushButton*>("pushButton_Setting");
    if (argc > 4) visitAll();
    for (int i = 4; i < argc; ++i) {
        settingsButton->click();
        auto* dialog = waitForChild<DSettingsDia>(&window);
        if (!dialog) return 1;
        dialog->findChild<QComboBox*>("comboBox_Theme")->setCurrentIndex(std::atoi(argv[i]));
        QTest::qWait(300);
        closeDialog(dialog);
    }

    // The tabs.
    page->onCurIndexChangedMainPage(0);
    data->setCurrentKey(4, "A");
    keys->onCurIndexChanged_Key(FunctionPage_Default);
    shot("keys");
    keys->onCurIndexChanged_Key(FunctionPage_Macro);
    shot("keys-macro");
    keys->onCurIndexChanged_Key(FunctionPage_RemapKey);
    shot("keys-remap");
    keys->onCurIndexChanged_Key(FunctionPage_Default);
    const std::pair<int, const char*> tabs[] = {{1, "lights"}, {2, "performance"}, {4, "trigger"}};
    for (const auto& tab : tabs) {
        page->onCurIndexChangedMainPage(tab.first);
        shot(tab.second);
    }
    page->onCurIndexChangedMainPage(0);
    QTest::qWait(200);

    // The settings dialog's two pages.
    settingsButton->click();
    if (auto* dialog = waitForChild<DSettingsDia>(&window)) {
        shot("settings-general");
        dialog->findChild<QPushButton*>("pushButton_About")->click();
        shot("settings-about");
        closeDialog(dialog);
    }
    // The macro editor and the advanced-keys dialog.
    window.onShowMacroPage();
    if (auto* macro = waitForChild<DMacroPage>(&window)) {
        shot("macro");
        closeDialog(macro);
    }
    window.onShowSeniorKeysPage();
    if (auto* senior = waitForChild<DSeniorKeysPage>(&window)) {
        shot("seniorkeys");
        closeDialog(senior);
    }
    return 0;
}
