/*
 * Drives a real trigger settings page through its widgets and checks what it shows and what its
 * Apply button emits. The Page helper fills the DDataManager singleton, shows the page and loads
 * it; the tests then click controls, move sliders or feed in a key's answer through the same
 * singleton. Travel points reach the page from the gauge's painting, so a repaint has to come
 * between a change and the Apply click, which the helper's methods take care of. The singleton
 * outlives each page, so a value set by one test is still there for the next unless it is set
 * again.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/trigger/DKeyCalibrationExplainDia.h"
#include "ui/mainwidget/devicePage/trigger/DSensitivityShowWidget.h"
#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"
#include "widgets/sliderCustomWidget.h"

namespace {

using Apply = QList<int>;  // mode, L, R, QT_L, QT_R

// A shown page on a keyboard with the given travel range, loaded as on entering the tab.
struct Page {
    // Declared before the spy, because members are built in this order and the spy connects to the
    // finished page; on destruction the spy goes first.
    DTriggerSettingPage page;
    QSignalSpy apply{&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig};

    // The range counts steps of 0.1 mm, so 40 means 4.0 mm of travel and a middle point of 20,
    // shown as 2.0mm. The rate is a plain number that the page shows with a K behind it.
    explicit Page(int range = 40, int rate = 1)
    {
        // Loading takes the range and rate from the singleton, so they are set before
        // loadCurrentSettings. They stay set after this page is gone, which is why the constructor
        // writes them again for each new page.
        DDataManager* data = DDataManager::instance();
        data->setSensitivityNum(range);
        data->setKeyRateOfReturnNum(rate);
        data->setKeyAntiShakeNum(0);
        page.resize(1097, 253);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.loadCurrentSettings();
        settle();
    }
    template <typename T>
    T* get(const char* name)
    {
        // The search goes through nested children by object name, so the tests depend on the names
        // in the form. A missing or wrongly typed widget aborts the run with its name instead of
        // crashing on a null pointer later.
        T* w = page.findChild<T*>(QString::fromLatin1(name));
        if (!w) qFatal("no %s", name);
        return w;
    }
    QCheckBox* check(const char* name) { return get<QCheckBox>(name); }
    QString text(const char* name) { return get<QLabel>(name)->text(); }
    QString currentPage() { return get<QStackedWidget>("stackedWidget")->currentWidget()->objectName(); }
    // The stored travel points come from the gauge's paint.
    void settle() { page.gauge()->repaint(); }
    void click(const char* name)
    {
        // QAbstractButton is the common base of push buttons and check boxes, so one helper clicks
        // both kinds. The simulated press and release go through the normal click handling, as a
        // user's would.
        QTest::mouseClick(page.findChild<QAbstractButton*>(name), Qt::LeftButton);
    }
    // Clicks Apply and returns what it emitted (empty when nothing).
    Apply clickApply()
    {
        // Repainting first makes the page hold the points the gauge now shows. The spy is cleared
        // after that, so the list read below can come from nothing but this click.
        settle();
        apply.clear();
        click("pushButton_TriggerApply");
        if (apply.isEmpty()) return {};
        Apply out;
        // The signal's arguments are read in the order of the Apply alias: mode, left and right
        // travel, left and right quick-trigger value. The spy stores them as QVariant, hence the
        // conversion.
        for (const QVariant& v : apply.takeFirst()) out << v.toInt();
        return out;
    }
    // Plays the keyboard's reply to a click on a key. The list holds the type, press point,
    // release point and the two quick-trigger values, in the order in which Apply sends them back.
    // It needs five entries, since they are read by index.
    void keyAnswer(const QList<int>& a)
    {
        DDataManager* data = DDataManager::instance();
        // The query decides how the next answer is taken: with 1 as first argument it reaches the
        // page, with 0 it counts as a hover and is passed over, as the end of keyAnswers checks.
        data->querySensitivityNum(1, 0, 0);  // a click query
        data->emitSensitivityInfo(a[0], a[1], a[2], a[3], a[4]);
        settle();
    }
    // setValue moves the slider and updates its label but does not store the value. The release
    // signal normally comes from the mouse, so it is emitted by hand to make the page take the
    // value over.
    void releaseSlider(const char* name, int value)
    {
        QSlider* slider = get<QSlider>(name);
        slider->setValue(value);
        emit slider->sliderReleased();
    }
};

}  // namespace

class TestTriggerPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and again before each data row, so a theme
    // loaded by one test does not carry over into the next.
    void init() { DDataManager::instance()->loadThemeConfig(0); }

    void loadingPlacesOneMiddlePoint()
    {
        Page p(40);
        DSensitivityShowWidget* gauge = p.page.gauge();
        // A range of 40 gives 41 bars, one more than the number of travel steps.
        QCOMPARE(gauge->barCount(), 41);
        QVERIFY(!gauge->isTwoHandleMode());
        QVERIFY(!gauge->isLiveTravelVisible());
        // The single handle starts in the middle of the range: 40 / 2 = 20 steps of 0.1 mm.
        QCOMPARE(gauge->handleLabel(DSensitivityShowWidget::CENTER), QStringLiteral("2.0mm"));
        QVERIFY(!p.check("checkBox_QuickTrigger")->isChecked());
        // The secondary box belongs to the quick trigger and stays hidden until that is switched
        // on.
        QVERIFY(!p.check("checkBox_SecondarySensitivity")->isVisible());
        QVERIFY(!p.get<QStackedWidget>("stackedWidget")->isVisible());
        QCOMPARE(p.text("label_Journey3"), QStringLiteral("0.1mm"));
        // Hidden controls stay hidden.
        for (const char* name : {"frame_Top", "toolButton_QuickTriggerExplain", "pushButton_ResetSensitivity",
                                 "toolButton_LeftIco", "toolButton_RightIco", "checkBox_IntensityTracking"})
            QVERIFY2(!p.get<QWidget>(name)->isVisible(), name);
    }

    void loadingBeforeTheTabWasShown()
    {
        // No show and no repaint here: the gauge has to get its size and ticks from loading alone,
        // since a widget that was not shown yet has not had its layout applied by a show event.
        DDataManager::instance()->setSensitivityNum(40);
        DTriggerSettingPage page;
        page.loadCurrentSettings();
        // Ticks 1 .. 40 over the 140-pixel gauge area: (140 / 41) i + 5.
        QCOMPARE(page.gauge()->ticks().size(), 40);
        // The step is an integer division, 140 / 41 = 3, so the last tick lies at 3 * 40 + 5 =
        // 125. Rounding or floating point would give another place.
        QCOMPARE(page.gauge()->ticks().last(), 3 * 40 + 5);
        QCOMPARE(page.findChild<QWidget*>("widget_SensitivityShow")->size(), QSize(168, 140));
    }

    // Fills the table for applyRule, which runs once per row. The mode number combines both boxes:
    // 0 for neither, 1 for secondary, 12 for quick trigger, 13 for both. Without secondary the one
    // point is sent twice.
    void applyRule_data()
    {
        QTest::addColumn<bool>("secondary");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<Apply>("expected");
        // After loading with range 40: single point 20, press 19, release 20, quick-trigger values 1.
        QTest::newRow("neither") << false << false << Apply{0, 20, 20, 1, 1};
        QTest::newRow("secondary") << true << false << Apply{1, 19, 20, 1, 1};
        QTest::newRow("quick") << false << true << Apply{12, 20, 20, 1, 1};
        QTest::newRow("both") << true << true << Apply{13, 19, 20, 1, 1};
    }
    void applyRule()
    {
        QFETCH(bool, secondary);
        QFETCH(bool, quick);
        QFETCH(Apply, expected);
        Page p(40);
        // setChecked works although the secondary box is hidden at this moment, and it does
        // nothing when the state is already right. It emits toggled but not clicked. The order
        // matters when reading the table: secondary comes first here and gives 19 and 20, while
        // slidersStoreOnlyOnRelease clicks quick trigger first and ends with 20 and 19.
        p.check("checkBox_SecondarySensitivity")->setChecked(secondary);
        p.check("checkBox_QuickTrigger")->setChecked(quick);
        QCOMPARE(p.clickApply(), expected);
    }

    // A key's stored settings as the keyboard answers them, then what Apply sends unchanged.
    void keyAnswers_data()
    {
        QTest::addColumn<QList<int>>("answer");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<bool>("secondary");
        QTest::addColumn<QString>("stackPage");
        QTest::addColumn<QStringList>("labels");  // Journey3, PressJourneySecond4, ReleaseJourneySecond5
        QTest::addColumn<Apply>("expected");
        const QString close = "page_SecondClose", open = "page_SecondOpen";
        // With type 0 the quick trigger is off, so the 5 and 5 of the answer are dropped and 1 and
        // 1 are sent.
        QTest::newRow("0") << QList<int>{0, 25, 25, 5, 5} << false << false << close
                           << QStringList{"0.1mm", "0.1mm", "0.1mm"} << Apply{0, 25, 25, 1, 1};
        // Type 1 checks the secondary box although it stays hidden without the quick trigger. The
        // two travel points are kept apart, while the quick-trigger values are sent as 1.
        QTest::newRow("1") << QList<int>{1, 15, 30, 0, 0} << false << true << open
                           << QStringList{"0.1mm", "0.1mm", "0.1mm"} << Apply{1, 15, 30, 1, 1};
        // Type 12 has one quick-trigger slider, fed by the first of the two values: 15 is shown as
        // 1.5mm and sent for both sides, and the 0 behind it is ignored.
        QTest::newRow("12") << QList<int>{12, 18, 18, 15, 0} << true << false << close
                            << QStringList{"1.5mm", "0.1mm", "0.1mm"} << Apply{12, 18, 18, 15, 15};
        // Press not deeper than release (set by another program): shown and sent back as it is.
        QTest::newRow("13") << QList<int>{13, 10, 20, 4, 6} << true << true << open
                            << QStringList{"0.1mm", "0.4mm", "0.6mm"} << Apply{13, 10, 20, 4, 6};
        // Points are pulled into 1 .. range: 0 becomes 1 and 500 becomes 40.
        QTest::newRow("points off the scale")
            << QList<int>{1, 0, 500, 3, 3} << false << true << open << QStringList{"0.1mm", "0.1mm", "0.1mm"}
            << Apply{1, 1, 40, 1, 1};
        // Quick-trigger values beyond the sliders' 1..20: shown and sent back within it.
        QTest::newRow("12, quick trigger 40")
            << QList<int>{12, 18, 18, 40, 0} << true << false << close
            << QStringList{"2.0mm", "0.1mm", "0.1mm"} << Apply{12, 18, 18, 20, 20};
        // The two sides are limited separately: 0 rises to 1 and 255 falls to 20, shown as 0.1mm
        // and 2.0mm.
        QTest::newRow("13, quick trigger 0 and 255")
            << QList<int>{13, 10, 20, 0, 255} << true << true << open
            << QStringList{"0.1mm", "0.1mm", "2.0mm"} << Apply{13, 10, 20, 1, 20};
        // A type the page does not know is handled like 0: both boxes off and one point, here 500
        // limited to 40.
        QTest::newRow("unknown type") << QList<int>{7, 500, 500, 3, 3} << false << false << close
                                      << QStringList{"0.1mm", "0.1mm", "0.1mm"} << Apply{0, 40, 40, 1, 1};
    }
    void keyAnswers()
    {
        QFETCH(QList<int>, answer);
        QFETCH(bool, quick);
        QFETCH(bool, secondary);
        QFETCH(QString, stackPage);
        QFETCH(QStringList, labels);
        QFETCH(Apply, expected);
        Page p(40);
        p.keyAnswer(answer);
        QCOMPARE(p.check("checkBox_QuickTrigger")->isChecked(), quick);
        QCOMPARE(p.check("checkBox_SecondarySensitivity")->isChecked(), secondary);
        // Visibility follows the quick trigger and not the box's own state, so in row "1" the box
        // is checked and hidden at once.
        QCOMPARE(p.check("checkBox_SecondarySensitivity")->isVisible(), quick);
        QCOMPARE(p.page.gauge()->isTwoHandleMode(), secondary);
        QCOMPARE(p.page.gauge()->isQuickTriggerMode(), quick);
        QCOMPARE(p.currentPage(), stackPage);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{p.text("label_Journey3"), p.text("label_PressJourneySecond4"),
                              p.text("label_ReleaseJourneySecond5")}),
                 labels);
        QCOMPARE(p.clickApply(), expected);
        // A hover answer does not reach the page.
        DDataManager::instance()->querySensitivityNum(0, 0, 0);
        DDataManager::instance()->emitSensitivityInfo(0, 3, 3, 1, 1);
        // Had the hover answer been taken, Apply would now send mode 0 with a travel of 3, which
        // is in none of the rows.
        QCOMPARE(p.clickApply(), expected);
    }

    void slidersStoreOnlyOnRelease()
    {
        Page p(40);
        p.check("checkBox_QuickTrigger")->click();
        // Stands for dragging without letting go: the label already follows to 0.9mm, while Apply
        // still sends the stored 1.
        p.get<QSlider>("horizontalSlider_PressReleaseJourney")->setValue(9);
        QCOMPARE(p.text("label_Journey3"), QStringLiteral("0.9mm"));
        QCOMPARE(p.clickApply(), (Apply{12, 20, 20, 1, 1}));
        emit p.get<QSlider>("horizontalSlider_PressReleaseJourney")->sliderReleased();
        QCOMPARE(p.clickApply(), (Apply{12, 20, 20, 9, 9}));

        // Quick trigger with secondary: two handles, press one tick deeper than release.
        p.check("checkBox_SecondarySensitivity")->click();
        QCOMPARE(p.currentPage(), QStringLiteral("page_SecondOpen"));
        QVERIFY(p.page.gauge()->isTwoHandleMode());
        p.releaseSlider("horizontalSlider_PressJourney", 5);
        p.releaseSlider("horizontalSlider_ReleaseJourney", 7);
        // The sliders feed the two sides separately, 5 to the press side and 7 to the release
        // side. The handles still stand at 20 and 19, because the sliders do not move the travel
        // points.
        QCOMPARE(p.clickApply(), (Apply{13, 20, 19, 5, 7}));
    }

    void togglesResetQuickTriggerToOne()
    {
        Page p(40);
        p.keyAnswer({13, 30, 20, 4, 6});
        p.check("checkBox_SecondarySensitivity")->click();  // off: one slider
        // Going back to one handle keeps the press point: 30 is sent for both sides and the
        // release point 20 is dropped. The 4 and 6 are not carried over to the single slider.
        QCOMPARE(p.clickApply(), (Apply{12, 30, 30, 1, 1}));
        QCOMPARE(p.text("label_PressJourneySecond4"), QStringLiteral("0.1mm"));

        p.keyAnswer({13, 30, 20, 4, 6});
        p.check("checkBox_QuickTrigger")->click();  // off: back to the middle, nothing of the key kept
        QVERIFY(!p.check("checkBox_SecondarySensitivity")->isVisible());
        QCOMPARE(p.clickApply(), (Apply{0, 20, 20, 1, 1}));
        // The sliders and labels must go back together with the stored values, or the page would
        // show something other than what Apply sends.
        for (const char* name : {"horizontalSlider_PressReleaseJourney", "horizontalSlider_PressJourney",
                                 "horizontalSlider_ReleaseJourney"})
            QCOMPARE(p.get<QSlider>(name)->value(), 1);
        for (const char* name :
             {"label_Journey3", "label_PressJourneySecond4", "label_ReleaseJourneySecond5"})
            QCOMPARE(p.text(name), QStringLiteral("0.1mm"));
    }

    void rateOfReturn()
    {
        Page p(40, 3);  // a rate the stepper cannot show
        // The label is written from the stored number, not from the stepper, so a rate without a
        // position of its own still appears correctly.
        QCOMPARE(p.text("label_Rate"), QStringLiteral("3K"));
        QSignalSpy rate(&p.page, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum);
        sliderCustomWidget* stepper = p.page.rateStepper();
        // Emitting the stepper's signal stands for pressing it. The argument is a position and not
        // a rate: position 0 sends 1, position 1 sends 2 and position 3 sends 8.
        emit stepper->sigBackCurrentPositionNum(0);
        emit stepper->sigBackCurrentPositionNum(3);
        emit stepper->sigBackCurrentPositionNum(3);  // the stepper repeating where it stands
        // Three reports came from the stepper but two signals left the page, because the repeated
        // position 3 is held back.
        QCOMPARE(rate.size(), 2);
        QCOMPARE(rate.at(0).at(0).toInt(), 1);
        QCOMPARE(rate.at(1).at(0).toInt(), 8);
        QCOMPARE(p.text("label_Rate"), QStringLiteral("8K"));

        // Loading with 8 puts the stepper on 8K: pressing there again sends nothing.
        DDataManager::instance()->setKeyRateOfReturnNum(8);
        p.page.loadCurrentSettings();
        rate.clear();
        emit stepper->sigBackCurrentPositionNum(3);
        QVERIFY(rate.isEmpty());
        emit stepper->sigBackCurrentPositionNum(1);
        QCOMPARE(rate.takeFirst().at(0).toInt(), 2);
    }

    void calibrationSignals()
    {
        Page p(40);
        QSignalSpy mode(&p.page, &DTriggerSettingPage::sigCalibrationMode);
        QSignalSpy start(&p.page, &DTriggerSettingPage::sigKeyCalibrationStartRuning);
        // The box is clicked three times with one click on the start button in between. The mode
        // signal follows the box alone, 1, 0, 1, and the start signal comes once.
        p.click("checkBox_CalibrationMode");
        p.click("pushButton_KeyCalibration");
        p.click("checkBox_CalibrationMode");
        p.click("checkBox_CalibrationMode");
        QCOMPARE(mode.size(), 3);
        QCOMPARE((QList<int>{mode.at(0).at(0).toInt(), mode.at(1).at(0).toInt(), mode.at(2).at(0).toInt()}),
                 (QList<int>{1, 0, 1}));
        QCOMPARE(start.size(), 1);

        // The box is still checked from the third click. Leaving must clear both it and the flag
        // in the singleton without emitting the mode signal again, so the count stays at 3.
        DDataManager::instance()->setCalibrationMode(true);
        p.page.leaveCalibrationMode();
        QCOMPARE(mode.size(), 3);
        QVERIFY(!p.check("checkBox_CalibrationMode")->isChecked());
        QVERIFY(!DDataManager::instance()->isCalibrationMode());
    }

    void liveTravelKeptNotDrawn()
    {
        Page p(40);
        DDataManager::instance()->emitSensitivityNum(2, 3, 40);
        // The third number of the report is kept as the live travel while the gauge goes on hiding
        // it; clearing sets it back to 0.
        QCOMPARE(p.page.liveTravel(), 40);
        QVERIFY(!p.page.gauge()->isLiveTravelVisible());
        p.page.clearLiveTravel();
        QCOMPARE(p.page.liveTravel(), 0);
    }

    void shortRangesPlaceNoHandles()
    {
        for (const int range : {0, 1, 2}) {
            Page p(range);
            // This spy watches the points the gauge reports from its painting. With a range this
            // small it must stay silent, so the page gets nothing to store and Apply has nothing
            // to send.
            QSignalSpy reports(p.page.gauge(), &DSensitivityShowWidget::sigCurrentStrengthNumBack);
            p.settle();
            QVERIFY(p.clickApply().isEmpty());
            p.check("checkBox_QuickTrigger")->click();
            p.check("checkBox_SecondarySensitivity")->click();
            // Even a complete answer for a key with two handles must not bring up points on a
            // scale without room for them.
            p.keyAnswer({13, 2, 1, 3, 3});
            QVERIFY(p.clickApply().isEmpty());
            QVERIFY(reports.isEmpty());

            // Once the keyboard told its range, entering the tab loads normally.
            DDataManager::instance()->setSensitivityNum(35);
            p.page.loadCurrentSettings();
            // Half of 35 is 17.5 and the point lands on 18. Mode 0 shows that loading also cleared
            // the boxes clicked above.
            QCOMPARE(p.clickApply(), (Apply{0, 18, 18, 1, 1}));
        }
    }

    void themeStyles()
    {
        DDataManager* data = DDataManager::instance();
        data->setBgImageUsing(true);  // theme colours keep their alpha
        data->loadThemeConfig(0);
        const themeColorInfo theme = data->getThemeColorInfo();
        // Three commas mean four parts, red, green, blue and alpha. The opacity check further down
        // would prove nothing if the theme had no alpha to drop.
        QCOMPARE(theme.DeviceRightBgColor.count(','), 3);
        Page p(40);
        p.page.applyThemeStyle();

        const QString apply = p.get<QPushButton>("pushButton_TriggerApply")->styleSheet();
        // Builds the pattern for one border rule. It accepts both rgb( and rgba(, and escapes the
        // colour so that its characters are matched literally.
        auto border = [](const QString& colour) {
            return "border: 2px solid rgba?\\(" + QRegularExpression::escape(colour) + "\\)";
        };
        // The part [^}]* cannot run past a closing brace, so the border has to be in this very
        // rule. Without it the normal rule could match with the border of the hover rule.
        QVERIFY(apply.contains(QRegularExpression("^QPushButton\\{[^}]*" + border(theme.DeviceBorderColor))));
        QVERIFY(
            apply.contains(QRegularExpression("QPushButton:hover\\{[^}]*" + border(theme.TextCheckedColor))));

        // The gauge's colours are opaque whatever the theme's alpha.
        DSensitivityShowWidget* gauge = p.page.gauge();
        for (const QColor& c :
             {gauge->barColor(), gauge->liveColor(), gauge->labelColor(), gauge->trackColor()})
            QCOMPARE(c.alpha(), 255);
        // The track colour takes the first three parts and leaves out the fourth, the alpha.
        const QStringList track = theme.DeviceRightBgColor.split(',');
        QCOMPARE(gauge->trackColor(), QColor(track[0].toInt(), track[1].toInt(), track[2].toInt()));

        // The scroll bar style follows after 200 ms.
        QFrame* frame3 = p.get<QFrame>("frame_3");
        QVERIFY(!frame3->styleSheet().contains("QScrollBar"));
        // The check before this one must run while no events have been processed, or the timer
        // could already have fired. QTRY_VERIFY then keeps the event loop turning until the style
        // is there or its time is up.
        QTRY_VERIFY(frame3->styleSheet().contains("QScrollBar"));
        // The flag lives in the singleton, so it is put back for the tests that follow.
        data->setBgImageUsing(false);
    }

    void explanationContent_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("calibration") << 0 << "page_1"
                                     << QStringList{"1.Into key calibration mode first;", "2.Select one key;",
                                                    "3.Clicked \"Start calibration\";",
                                                    "4.Press the selected key;",
                                                    "5.Return key calibration results;"};
        QTest::newRow("quick trigger")
            << 1 << "page_2"
            << QStringList{
                   "When enabled, the quick trigger will only terminate when you completely release the "
                   "button.\nWhen disabled, the key is released until the axis triggers the travel and "
                   "terminates the quick trigger."};
        QTest::newRow("press duration")
            << 2 << "page_3" << QStringList{"Set the required press key duration for triggering."};
        // An unknown kind falls back to the first page, with its five numbered lines reading
        // plainly "Explain".
        QTest::newRow("other") << 9 << "page_1"
                               << QStringList{"1.Explain", "2.Explain", "3.Explain", "4.Explain",
                                              "5.Explain"};
    }
    void explanationContent()
    {
        QFETCH(int, kind);
        QFETCH(QString, page);
        QFETCH(QStringList, texts);
        // The dialog is not shown: the constructor alone must choose the page and fill in the
        // texts.
        DKeyCalibrationExplainDia dia(kind);
        QCOMPARE(dia.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(), page);
        // The first page has five labels and the others one. Each row's texts must have as many
        // entries as there are names here, since both lists are read with the same index.
        const QStringList names = page == "page_1"
                                      ? QStringList{"label_1", "label_2", "label_3", "label_4", "label_5"}
                                  : page == "page_2" ? QStringList{"label_6"}
                                                     : QStringList{"label_7"};
        for (int i = 0; i < names.size(); ++i) {
            QLabel* label = dia.findChild<QLabel*>(names[i]);
            QCOMPARE(label->text(), texts[i]);
            QVERIFY(label->wordWrap());
        }
    }

    void popupsSitAboveTheirButtons()
    {
        Page p(40);
        struct Case {
            const char* button;
            QSize size;
            int lift;
        };
        // A QPointer turns null when its object is destroyed, so it can tell a deleted pop-up from
        // one that is merely hidden.
        QPointer<ArrowWidget> previous;
        for (const Case& c : {Case{"toolButton_Explain", {310, 215}, 217},
                              Case{"toolButton_MagneticKeyExplain", {310, 130}, 132}}) {
            QToolButton* button = p.get<QToolButton>(c.button);
            // Room above the button and on both sides (the page is wider than the screen).
            p.page.move(400 - button->mapTo(&p.page, button->rect().center()).x(), 300);
            QEvent enter(QEvent::Enter);
            // Sent directly to the button, so the test does not depend on where the real mouse
            // pointer is. The event is handled before sendEvent returns, and the pop-up can be
            // read right after it.
            QCoreApplication::sendEvent(button, &enter);
            ArrowWidget* popup = p.page.currentPopup();
            QVERIFY(popup && popup->isVisible());
            QVERIFY(!popup->parent());
            QCOMPARE(popup->size(), c.size);
            const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
            // The anchor is the middle of the button's lower edge. Going up by the button's height
            // and the lift puts a pop-up of 215 with a lift of 217 two pixels above the button;
            // 130 and 132 give the same gap.
            QCOMPARE(popup->pos(), anchor - QPoint(38, button->height() + c.lift));
            QVERIFY(!previous);  // a replaced pop-up is gone
            previous = popup;

            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(button, &leave);
            // Leaving hides the pop-up but does not destroy it yet, as it is still read here. It
            // has to be gone by the time the next button has opened its own.
            QVERIFY(!popup->isVisible());
        }
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output is included below, after
// the class it belongs to.
QTEST_MAIN(TestTriggerPage)
#include "test_trigger_page.moc"
