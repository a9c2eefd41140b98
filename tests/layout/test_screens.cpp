// Every screen a user meets, in every shipped theme and in each language named in
// QUORIN_LAYOUT_LANGUAGES (comma separated catalogue names such as "English,German"; English when
// unset), or only the themes named in QUORIN_LAYOUT_THEMES ("Dark,Pink"): the main tabs, each
// key-function page, the dialogs, the popups and every list popup, over simulated keyboards. Each
// screen must have no overlapping siblings (unless listed below), no cut text and no text below 3:1
// contrast. With QUORIN_LAYOUT_SHOTS naming a folder, every window looked at is saved there as a
// picture.
#include <QtTest>

#include <QScreen>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>

#include "app/DDataManager.h"
#include "app/QtLinguist.h"
#include "app/settingsKeys.h"
#include "devicelib/sim_control.h"
#include "platform/windowSystem.h"
#include "screenFaults.h"
#include "ui/firmware/DFirmwareUpdateDriver.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/trigger/DSensitivityShowWidget.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "ui/settings/DSettingsDia.h"

using screenFaults::IntendedOverlap;

namespace {

// Overlaps the design means. Each names both widgets (object or class name) and why.
const QList<IntendedOverlap> kIntendedOverlaps = {
    {"CbNotice", "*", "a toast is shown over the content for a moment"},
    {"CbGraphicsNotice", "*", "a toast is shown over the content for a moment"},
    {"dialogDim", "*", "the dim under an open dialog covers the window on purpose"},
    {"widget", "*", "an offline device card is greyed by a veil over it"},
    {"deviceListCtrlBut", "frame_Bg", "the device-list toggle sits on the window's border"},
    {"frame_bg", "SoftKeyboardButCustom", "the on-screen keyboard's keys lie on its framed background"},
    {"dragShowArea", "hidDeviceJoinFrame", "the rubber band for choosing keys lies over the keyboard"},
    {"keyboardImageFrameItem", "keyColorRgbFrameItem",
     "the keyboard is drawn in layers: picture, key colours"},
    {"keySelectFrame", "keyColorRgbFrameItem", "the keyboard is drawn in layers: key colours, selection"},
    {"keySelectFrame", "keyboardImageFrameItem", "the keyboard is drawn in layers: picture, selection"},
};

const char* const kThemes[] = {"Dark", "Light", "Blue", "Pink"};

QStringList languages()
{
    const QString listed = qEnvironmentVariable("QUORIN_LAYOUT_LANGUAGES");
    return listed.isEmpty() ? QStringList{QStringLiteral("English")}
                            : listed.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QList<int> themes()
{
    const QStringList listed =
        qEnvironmentVariable("QUORIN_LAYOUT_THEMES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    QList<int> chosen;
    for (int theme = 0; theme < 4; ++theme)
        if (listed.isEmpty() || listed.contains(QLatin1String(kThemes[theme]))) chosen << theme;
    return chosen;
}

// What a step set off and the program handles in its next turns: queued calls and posted events
// (layouts, a zero timer), widgets deleted later, and the X server's answers to what was asked of it
// (windows mapped or moved, the focus given).
void drain()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QGuiApplication::sync();
}

// A window a step opened: mapped and shown by the X server, its first turns handled.
bool waitShown(QWidget* window)
{
    const bool shown = QTest::qWaitForWindowExposed(window);
    drain();
    return shown;
}

// Windows a step closed (or deleted) are off the screen.
bool waitGone(const QList<QPointer<QWidget>>& windows)
{
    const bool gone = QTest::qWaitFor(
        [&] {
            for (const QPointer<QWidget>& w : windows)
                if (w && w->isVisible()) return false;
            return true;
        },
        5000);
    drain();
    return gone;
}

// Whether a style sheet on the bar, an ancestor or the application has rules for scroll bars.
bool scrollBarStyled(const QScrollBar* bar)
{
    if (qApp->styleSheet().contains(QLatin1String("QScrollBar"))) return true;
    for (const QWidget* w = bar; w; w = w->parentWidget())
        if (w->styleSheet().contains(QLatin1String("QScrollBar"))) return true;
    return false;
}

// The pages give their scroll areas the themed scroll bars a moment after they are styled (an area
// takes them only once it is laid out). A step waits until every scroll bar on screen has them, and
// every scroll area of the dialog it opened (whose sheet comes late for all), bars hidden or not;
// one that never gets them is the check's to report, after two seconds.
void waitScrollBarsStyled(QWidget* page = nullptr)
{
    const auto styled = [page] {
        if (page)
            for (QAbstractScrollArea* area : page->findChildren<QAbstractScrollArea*>())
                if (area->window() == page->window() && area->isVisible() &&
                    !scrollBarStyled(area->verticalScrollBar()))
                    return false;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (QAbstractScrollArea* area : top->findChildren<QAbstractScrollArea*>()) {
                if (area->window() != top || !area->isVisible()) continue;
                for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
                    if (bar->isVisible() && !scrollBarStyled(bar)) return false;
            }
        }
        return true;
    };
    drain();
    static_cast<void>(QTest::qWaitFor(styled, 2000));
    drain();
}

// The hover bubbles on screen.
QList<QWidget*> bubbles()
{
    QList<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->inherits("ArrowWidget")) shown << top;
    return shown;
}

template <typename T>
T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

void sendEvent(QObject* target, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(target, &event);
}

// The pointer comes over a control that opens a bubble on hover. A toast still on screen (the
// keyboard's "turned on" at the start, or one a step of the walk gave) goes first: showing takes
// the activation, and a bubble that loses it closes, as one does when the user turns away.
void hover(QWidget* control)
{
    const auto toastShown = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QWidget* w : top->findChildren<QWidget*>())
                if (w->inherits("CbNotice") && w->isVisible()) return true;
        return false;
    };
    QVERIFY2(QTest::qWaitFor([&] { return !toastShown(); }, 15000), "a toast stays on screen");
    sendEvent(control, QEvent::Enter);
    QVERIFY2(QTest::qWaitFor([] { return !bubbles().isEmpty(); }, 5000), "no bubble opens on hover");
    for (QWidget* bubble : bubbles()) QVERIFY2(waitShown(bubble), "a hover bubble does not come on screen");
}

// The pointer leaves a control with a bubble: the step waits until its bubbles go (a key's a moment
// later).
void leave(QWidget* control)
{
    QList<QPointer<QWidget>> shown;
    for (QWidget* bubble : bubbles()) shown << bubble;
    sendEvent(control, QEvent::Leave);
    QVERIFY2(waitGone(shown), "a hover bubble stays after the pointer left");
}

// A click stamped with the input clock's time now, as the window system stamps a user's: the
// bubbles that a lost focus hid swallow a press stamped no later than that moment (the one that
// took the focus away), and QTest's own stamps start at zero.
void clickNow(QWidget* target, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1)) at = target->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(windowSystem::inputClock());
        QCoreApplication::sendEvent(target, &event);
    }
}

// A key cap of the keyboard view with the given label, or the first one.
keyboardButCustom* keyCap(QWidget* page, const QString& label)
{
    const QList<keyboardButCustom*> caps = page->findChildren<keyboardButCustom*>();
    for (keyboardButCustom* cap : caps)
        if (cap->isVisible() && cap->keyText() == label) return cap;
    return caps.isEmpty() ? nullptr : caps.first();
}

void pressEscape(QWidget* dialog)
{
    const QPointer<QWidget> open(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY2(waitGone({open}), "Esc leaves the dialog open");
}

}  // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QDir().mkpath(DDataManager::instance()->getUserConfigDir());
        m_linguist = std::make_unique<QtLinguist>();
    }

    void everyScreen_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("language");
        for (const QString& language : languages())
            for (int theme : themes())
                QTest::newRow(qPrintable(language + QLatin1Char(' ') + QLatin1String(kThemes[theme])))
                    << theme << language;
    }

    void everyScreen()
    {
        QFETCH(int, theme);
        QFETCH(QString, language);
        const int languageIndex =
            QMetaEnum::fromType<QtLinguist::Language>().keyToValue(qPrintable(language));
        QVERIFY2(languageIndex > 0, qPrintable("unknown language " + language));
        // English is the source language: its catalogue may be empty.
        QVERIFY2(m_linguist->loadAndSelectLanguage(languageIndex) || language == QLatin1String("English"),
                 qPrintable("no catalogue for " + language));
        QVERIFY(DDataManager::instance()->writeSetting(QLatin1String(settingsKeys::kTheme), theme));
        DDataManager::instance()->loadThemeConfig(theme);

        quorinsim::reset(false);
        quorinsim::plug("QM84", 0);
        quorinsim::plug("QK108", 0);
        quorinsim::plug("QW98", 0);  // offers a firmware update

        screenFaults::Inspector check(kIntendedOverlaps);
        check.requireRowHeight(QStringLiteral("comboBox_profileList"), 40);
        check.ignoreText(QStringLiteral("BatteryItem"));          // draws the charge level, not its text
        check.allowTightText(QStringLiteral("DAllKeysItemKey"));  // key caps of the keyboard picture
        // The travel gauge paints its values beside its handles.
        check.paintedTexts(QStringLiteral("DSensitivityShowWidget"), [](QWidget* w) {
            return static_cast<DSensitivityShowWidget*>(w)->valueTextRects();
        });
        {
            DMainWidget window;  // at the size it opens with
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            DDevicePage* page = window.devicePage();
            QVERIFY(QTest::qWaitFor([&] { return page->keyboardView() && !page->isSelectionBusy(); }, 15000));

            // Each keyboard kind in turn: the magnetic one has the key travel tab and senior keys.
            for (DDeviceListItem* card : page->deviceCardsInListOrder()) {
                clickNow(card);
                QVERIFY(
                    QTest::qWaitFor([&] { return page->keyboardView() && !page->isSelectionBusy(); }, 15000));
                visitDevicePage(check, &window, page);
            }
            visitDialogs(check, &window, page);
            closeOtherWindows(&window);
        }
        drain();
        const QStringList findings = check.findings();
        for (const QString& finding : findings) qWarning().noquote() << "screen fault:" << finding;
        QVERIFY2(findings.isEmpty(),
                 qPrintable(QStringLiteral("%1 screen faults, listed above").arg(findings.size())));
    }

    // The on-screen keyboard of the key-combination page opens whole on the screen wherever the main
    // window stands: at each edge of the screen, inside it.
    void virtualKeyboardInsideScreen()
    {
        DDataManager::instance()->loadThemeConfig(0);
        quorinsim::reset(false);
        quorinsim::plug("QK108", 0);
        DMainWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DDevicePage* page = window.devicePage();
        QVERIFY(QTest::qWaitFor([&] { return page->keyboardView() && !page->isSelectionBusy(); }, 15000));
        child<QToolButton>(page, "toolButton_CustomKey")->click();
        DDataManager::instance()->setCurrentKey(4, QStringLiteral("A"));
        auto* combination = child<QToolButton>(page, "toolButton_CombinationKey");
        QVERIFY(combination);
        combination->click();
        drain();
        auto* edit = child<QLineEdit>(page, "lineEdit_keyCombination");
        QVERIFY(edit && edit->isVisible());

        const QRect screen = window.screen()->availableGeometry();
        const QSize size = window.frameGeometry().size();
        const QList<QPair<QString, QPoint>> edges = {
            {QStringLiteral("left"), QPoint(screen.left(), screen.center().y() - size.height() / 2)},
            {QStringLiteral("right"),
             QPoint(screen.right() + 1 - size.width(), screen.center().y() - size.height() / 2)},
            {QStringLiteral("top"), QPoint(screen.center().x() - size.width() / 2, screen.top())},
            {QStringLiteral("bottom"),
             QPoint(screen.center().x() - size.width() / 2, screen.bottom() + 1 - size.height())},
        };
        QStringList outside;
        for (const auto& [edge, corner] : edges) {
            window.move(corner);
            QVERIFY(QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == corner; }, 3000));
            QTest::mouseClick(edit, Qt::LeftButton);
            QWidget* popup = onScreenKeyboard();
            QVERIFY2(popup, qPrintable("the on-screen keyboard does not open at the " + edge + " edge"));
            const QRect placed = popup->frameGeometry();
            if (!screen.contains(placed))
                outside << QStringLiteral("%1 edge: popup at (%2,%3 %4x%5), screen (%6,%7 %8x%9)")
                               .arg(edge)
                               .arg(placed.x())
                               .arg(placed.y())
                               .arg(placed.width())
                               .arg(placed.height())
                               .arg(screen.x())
                               .arg(screen.y())
                               .arg(screen.width())
                               .arg(screen.height());
            closeOtherWindows(&window);
        }
        for (const QString& line : qAsConst(outside)) qWarning().noquote() << "screen fault:" << line;
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String("; "))));
    }

private:
    // The hover tips on screen (the window under them shows the hovered control in its hover look).
    static void inspectTips(screenFaults::Inspector& check, const QString& place)
    {
        QVERIFY2(!bubbles().isEmpty(), qPrintable(place + " does not show"));
        for (QWidget* tip : bubbles()) check.inspectWindow(tip, place);
        // With QUORIN_LAYOUT_SHOTS, the screen with the tip over its window.
        const QString shots = qEnvironmentVariable("QUORIN_LAYOUT_SHOTS");
        if (!shots.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                shots + QLatin1Char('/') + QString(place).replace(QLatin1Char(' '), QLatin1Char('_')) +
                ".png");
    }

    // The popups and windows a step opened over the main window go.
    static void closeOtherWindows(QWidget* main)
    {
        QList<QPointer<QWidget>> closed;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != main && top->isVisible() && !top->inherits("QComboBoxPrivateContainer")) {
                closed << top;
                top->close();
            }
        QVERIFY2(waitGone(closed), "a window stays open after closing");
    }

    // The on-screen keyboard's popup, once shown; null when it does not open.
    static QWidget* onScreenKeyboard()
    {
        QWidget* popup = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->isVisible() && top->findChild<DVirtualKeyboardTool*>()) popup = top;
                return popup != nullptr;
            },
            5000);
        return opened && waitShown(popup) ? popup : nullptr;
    }

    static void visitDevicePage(screenFaults::Inspector& check, QWidget* window, DDevicePage* page)
    {
        const char* const tabs[] = {"toolButton_CustomKey", "toolButton_TriggerSetting",
                                    "toolButton_LightConfig", "toolButton_Performance"};
        for (const char* tab : tabs) {
            auto* button = child<QToolButton>(page, tab);
            if (!button || !button->isVisible()) continue;
            button->click();
            waitScrollBarsStyled();
            check.inspectAll(QString::fromLatin1(tab).mid(11));
        }

        // The tabs' hover tips, and a key's hover tip over the keyboard view.
        for (const char* tab : tabs) {
            auto* button = child<QToolButton>(page, tab);
            if (!button || !button->isVisible()) continue;
            hover(button);
            inspectTips(check, QStringLiteral("tab tip ") + QLatin1String(tab).mid(11));
            leave(button);
        }
        child<QToolButton>(page, "toolButton_CustomKey")->click();
        drain();
        if (keyboardButCustom* cap = keyCap(page, QStringLiteral("A"))) {
            hover(cap);
            inspectTips(check, QStringLiteral("key tip"));
            leave(cap);
        }

        // Each key-function page of the key tab, and the on-screen keyboard of those that capture keys.
        // A key chosen first, so that the key-function pages show their whole content.
        DDataManager::instance()->setCurrentKey(4, QStringLiteral("A"));
        drain();
        auto* keys = page->findChild<DCustomKeysPage*>();
        QVERIFY(keys);
        for (QToolButton* function : keys->findChildren<QToolButton*>()) {
            if (!function->isCheckable() || !function->isVisible() || !function->isEnabled()) continue;
            function->click();
            waitScrollBarsStyled();
            const QString place = QStringLiteral("key function ") + function->objectName().mid(11);
            check.inspectAll(place);
            for (const char* name : {"lineEdit_changForKey", "lineEdit_keyCombination"}) {
                auto* edit = keys->findChild<QLineEdit*>(QLatin1String(name));
                if (!edit || !edit->isVisible()) continue;
                QTest::mouseClick(edit, Qt::LeftButton);
                QVERIFY2(onScreenKeyboard(), qPrintable(place + ": the on-screen keyboard does not open"));
                check.inspectAll(place + QStringLiteral(" on-screen keyboard"), false);
                closeOtherWindows(window);
                break;
            }
        }

        // The explanation bubbles of the key travel tab open on hover.
        if (auto* travel = child<QToolButton>(page, "toolButton_TriggerSetting");
            travel && travel->isVisible()) {
            travel->click();
            waitScrollBarsStyled();
            // A key chosen, quick trigger ticked, then with separate press and release values.
            // (On this tab keys are chosen by dragging a rubber band over them.)
            if (keyboardButCustom* cap = keyCap(page, QStringLiteral("A"))) {
                const QRect band(cap->mapTo(page->keyboardView(), QPoint(0, 0)), cap->size());
                page->keyboardView()->selectKeysInArea(band.left(), band.top(), band.right() + 10,
                                                       band.bottom() + 10);
                drain();
            }
            for (const char* box : {"checkBox_QuickTrigger", "checkBox_SecondarySensitivity"}) {
                auto* tick = child<QCheckBox>(page, box);
                if (!tick || !tick->isVisible()) continue;
                if (!tick->isChecked()) tick->click();
                waitScrollBarsStyled();
                check.inspectAll(QStringLiteral("key travel ") + QLatin1String(box).mid(9));
            }
            for (const char* box : {"checkBox_SecondarySensitivity", "checkBox_QuickTrigger"})
                if (auto* tick = child<QCheckBox>(page, box); tick && tick->isVisible() && tick->isChecked())
                    tick->click();
            drain();
            for (const char* name :
                 {"toolButton_Explain", "toolButton_QuickTriggerExplain", "toolButton_MagneticKeyExplain"}) {
                auto* icon = child<QToolButton>(page, name);
                if (!icon || !icon->isVisible()) continue;
                hover(icon);
                check.inspectAll(QStringLiteral("calibration explanation ") + QLatin1String(name));
                leave(icon);
            }
        }

        // The light tab's custom lights: their list, one of them chosen.
        child<QToolButton>(page, "toolButton_LightConfig")->click();
        drain();
        if (auto* custom = child<QToolButton>(page, "toolButton_CustomLed"); custom && custom->isVisible()) {
            custom->click();
            waitScrollBarsStyled();
            check.inspectAll(QStringLiteral("custom lights"));
        }

        // The profile menu.
        child<QToolButton>(page, "toolButton_CustomKey")->click();
        drain();
        if (auto* menu = child<QPushButton>(page, "pushButton_ProfileOperate"); menu && menu->isVisible()) {
            menu->click();
            QVERIFY2(QTest::qWaitFor([] { return !bubbles().isEmpty(); }, 5000),
                     "the profile menu does not open");
            for (QWidget* bubble : bubbles())
                QVERIFY2(waitShown(bubble), "the profile menu does not come on screen");
            check.inspectAll(QStringLiteral("profile menu"), false);
            closeOtherWindows(window);
        }
    }

    static void visitDialogs(screenFaults::Inspector& check, DMainWidget* window, DDevicePage* page)
    {
        // Settings, and the firmware information it opens.
        child<QPushButton>(window, "pushButton_Setting")->click();
        auto* settings = window->findChild<DSettingsDia*>();
        QVERIFY(settings);
        QVERIFY(waitShown(settings));
        waitScrollBarsStyled();
        check.inspectAll(QStringLiteral("settings"));
        // The information window runs its own loop: it is looked at once it lists the keyboards.
        bool informationSeen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* info = qobject_cast<DFirwareInfoShow*>(QApplication::activeModalWidget());
            if (!info || info->rows().isEmpty()) return;
            poll.stop();
            informationSeen = waitShown(info);
            waitScrollBarsStyled();
            check.inspectAll(QStringLiteral("firmware information"));
            info->close();
        });
        poll.start(20);
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] {
            if (auto* info = qobject_cast<DFirwareInfoShow*>(QApplication::activeModalWidget()))
                info->close();
        });
        giveUp.start(15000);
        settings->openFirmwareInfo();
        poll.stop();
        QVERIFY2(informationSeen, "the firmware information lists no keyboard");
        pressEscape(settings);

        // The firmware update window.
        if (window->firmwareDriver()->collectUpgradeableDevices(1) && window->firmwareDriver()->window()) {
            const QPointer<QWidget> update(window->firmwareDriver()->window());
            QVERIFY(waitShown(update));
            waitScrollBarsStyled();
            check.inspectAll(QStringLiteral("firmware update"));
            update->close();
            QVERIFY(waitGone({update}));
        }

        // The macro editor.
        emit page->sigShowMacroPage();
        if (auto* macro = window->findChild<DMacroPage*>()) {
            QVERIFY(waitShown(macro));
            // Its list is read a moment after it opens: rows, or the empty list's page.
            QVERIFY2(
                QTest::qWaitFor(
                    [&] {
                        auto* list = child<QStackedWidget>(macro, "stackedWidget_2");
                        return !macro->findChildren<DMacroListItem*>().isEmpty() ||
                               (list && list->currentWidget()->objectName() == QLatin1String("page_isEmpty"));
                    },
                    5000),
                "the macro list is not read");
            waitScrollBarsStyled(macro);
            check.inspectAll(QStringLiteral("macro editor"));
            pressEscape(macro);
        }

        // The senior keys dialog, empty, then with one key of each kind.
        emit page->sigShowSeniorKeysPage();
        if (auto* senior = window->findChild<DSeniorKeysPage*>()) {
            QVERIFY(waitShown(senior));
            // Its key list and drawing are built a moment after it opens.
            QVERIFY2(QTest::qWaitFor([&] { return senior->findChild<DDksShowWidget*>() != nullptr; }, 5000),
                     "the senior keys' list is not built");
            waitScrollBarsStyled(senior);
            check.inspectAll(QStringLiteral("senior keys"));
            for (const char* kind : {"radioButton_DKS", "radioButton_MT", "radioButton_TGL"}) {
                auto* radio = child<QAbstractButton>(senior, kind);
                auto* create = child<QPushButton>(senior, "pushButton_NewCreate");
                if (!radio || !create) continue;
                radio->click();
                create->click();
                waitScrollBarsStyled();
                check.inspectAll(QStringLiteral("senior keys ") + QLatin1String(kind).mid(12));
            }
            // Each kind's editor, as the rows of the list bring it up.
            int shown = 0;
            for (DSeniorKeyEventListItem* row : senior->findChildren<DSeniorKeyEventListItem*>()) {
                if (!row->isVisible()) continue;
                if (++shown > 3) break;
                clickNow(row, QPoint(10, row->height() / 2));
                waitScrollBarsStyled();
                check.inspectAll(QStringLiteral("senior keys row %1").arg(shown));
            }
            pressEscape(senior);
        }
    }

    std::unique_ptr<QtLinguist> m_linguist;
};

QTEST_MAIN(TestScreens)
#include "test_screens.moc"
