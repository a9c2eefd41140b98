// Uses the senior-keys dialog as a person would, inside the program's main window against the
// simulated keyboards, with real pointer events on an X server, and saves screen grabs:
//   scripts/with-xvfb.sh senior_keys_tryout <output dir> <theme index: 0 Black, 1 Light>
// Steps: select the magnetic QM84, open the dialog from the device page, create a DKS, an MT and a
// TGL key, pick single keys and a combination, place, drag and remove actions, set the trigger
// point and a hold time, delete one key and close. Prints each step and what the store holds.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <cstdio>
#include <cstring>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "seniorFixture.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/seniorKeys/seniorKeyRecord.h"

namespace {

// Filled by pictureToolArgs before the window is made. The shot counter is raised before use, so
// the files sort in the order of the steps, starting at 01.
QString g_dir, g_theme;
int g_shot = 0;

// Grabs the screen from its top left corner instead of one widget, so that the main window, the
// dialog and a popup appear together as they overlap. The wait lets the last step be painted
// first. The first picture in the Black theme is tryout_01_devicePage_Black.png.
void shot(const QString& what)
{
    QTest::qWait(350);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1400, 860);
    screen.save(
        QString("%1/tryout_%2_%3_%4.png").arg(g_dir).arg(++g_shot, 2, 10, QChar('0')).arg(what, g_theme));
}

void step(const char* text)
{
    std::printf("-- %s\n", text);
    // Flushed at once, so the steps already done can be read even if the run stops early while the
    // output goes to a file or pipe.
    std::fflush(stdout);
}

// Reads the records from the file again instead of asking the dialog, so the printout shows what
// was really stored.
void dumpStore()
{
    std::vector<seniorKeyInfoStu> records;
    CQuorinXML_SeniorKey_SelectAllInfoItem(DDataManager::instance()->getSeniorKeyXmlPath().constData(),
                                           &records);
    for (const seniorKeyInfoStu& r : records) {
        std::printf("   %d %-6s type %d keys [%s|%s|%s|%s] actions", r.index,
                    qPrintable(seniorKey::recordName(r)), r.type, qPrintable(seniorKey::keyText(r, 0)),
                    qPrintable(seniorKey::keyText(r, 1)), qPrintable(seniorKey::keyText(r, 2)),
                    qPrintable(seniorKey::keyText(r, 3)));
        // A space before every fourth cell splits the sixteen into one group per key: a single
        // action on K1 and a two-segment hold on K2 print as 1000 2200 0000 0000.
        for (int i = 0; i < 16; ++i) std::printf("%s%d", i % 4 ? "" : " ", r.value[i]);
        std::printf(" points %d %d %d %d time %d tgl %d\n", r.value[16], r.value[17], r.value[18],
                    r.value[19], r.value[20], r.value[21]);
    }
    std::fflush(stdout);
}

// A null point, which is also what QPoint(0, 0) is, means the centre of the widget. The short wait
// lets the click's effects run before the next step.
void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint())
{
    QTest::mouseClick(w, button, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
    QTest::qWait(60);
}

// Clicks the first picker key with that code and stops; a code that no key has does nothing.
void pick(QWidget* dialog, int code)
{
    for (DAllKeysItemKey* key : dialog->findChildren<DAllKeysItemKey*>())
        if (key->getKeyDec() == code) return click(key);
}

// Finds a list row by its caption, such as MT2. Hidden rows are passed over, so one that is no
// longer shown cannot be taken for the current one. Returns null when nothing matches.
DSeniorKeyEventListItem* row(QWidget* dialog, const QString& name)
{
    for (DSeniorKeyEventListItem* r : dialog->findChildren<DSeniorKeyEventListItem*>())
        if (r->isVisible() && r->findChild<QLabel*>("label_Type")->text() == name) return r;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int theme = pictureToolArgs(argc, argv, &g_dir, &g_theme);
    if (theme < 0) return 2;

    DMainWidget window;
    DDataManager::instance()->loadThemeConfig(theme);
    window.onChangAppTheme(theme);
    // At the origin because shot grabs a fixed 1400 by 860 area starting there.
    window.move(0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    {  // a fresh store for the try-out
        // The path is the one in force once the main window is up, not a scratch directory. The
        // records are read into a list of their own first, so deleting from the file does not
        // disturb the loop. With the store empty, the new keys get the indices 1, 2 and 3 that the
        // captions below rely on.
        const QByteArray path = DDataManager::instance()->getSeniorKeyXmlPath();
        std::vector<seniorKeyInfoStu> old;
        CQuorinXML_SeniorKey_SelectAllInfoItem(path.constData(), &old);
        for (const seniorKeyInfoStu& r : old)
            CQuorinXML_SeniorKey_DeleteInfoItem(path.constData(), r.type, r.index);
    }

    step("select the QM84");
    DDevicePage* page = window.devicePage();
    // The simulated keyboards connect while the event loop runs, so the list may still be empty
    // here; after eight seconds the run gives up with code 1.
    if (!QTest::qWaitFor([&] { return !page->connectedDevices().isEmpty(); }, 8000)) return 1;
    for (const hidStructInfoAll& info : page->connectedDevices())
        if (std::strcmp(info.hidName, "QM84") == 0) page->onHidItemMouseClicked(info);
    QToolButton* seniorButton = page->findChild<QToolButton*>("toolButton_SeniorKey");
    // The button becomes visible some time after the device is selected, hence the second wait.
    if (!QTest::qWaitFor([&] { return seniorButton->isVisible(); }, 8000)) {
        std::printf("the senior-keys button did not show\n");
        return 1;
    }
    shot("devicePage");

    step("open the dialog from the device page");
    click(seniorButton);
    auto* dialog = window.findChild<DSeniorKeysPage*>();
    if (!dialog) return 1;
    // Time for the dialog's deferred load; Create does nothing until the list is known.
    QTest::qWait(400);
    shot("opened");

    step("create DKS, MT and TGL keys");
    auto* create = dialog->findChild<QPushButton*>("pushButton_NewCreate");
    // DKS is the type ticked when the dialog opens, so the first click needs no choice of type.
    click(create);
    click(dialog->findChild<QRadioButton*>("radioButton_MT"));
    click(create);
    click(dialog->findChild<QRadioButton*>("radioButton_TGL"));
    click(create);
    dumpStore();

    step("DKS: K1 = A, K2 = L_Ctrl + L_Shift + B (combination), K3 = Esc");
    pick(dialog, 4);
    click(dialog->findChild<QToolButton*>("toolButton_SeniorKey02"));
    click(dialog->findChild<QRadioButton*>("radioButton_CombinationKeys"));
    // In combination mode the modifiers are picked first and the plain key ends the combination; a
    // plain key picked first would change nothing.
    pick(dialog, 224);
    pick(dialog, 225);
    pick(dialog, 5);
    click(dialog->findChild<QRadioButton*>("radioButton_SingleKey"));
    click(dialog->findChild<QToolButton*>("toolButton_SeniorKey03"));
    pick(dialog, 41);

    step("DKS canvas: place actions, drag a hold, remove a hold");
    auto* canvas = dialog->findChild<DDksShowWidget*>();
    // A column is a quarter of the drawing page wide, with 90 as a stand-by while the canvas has
    // no width yet.
    const int W = canvas->width() > 0 ? dialog->findChild<QWidget*>("widget_DksDrawPage")->width() / 4 : 90;
    const int V = dialog->findChild<QWidget*>("widget_DksDrawPage")->height() / 4;
    // A point 20 right of a column's left edge and 15 below a row's top: with columns of 90, pt(2,
    // 1) has x = 200.
    auto pt = [&](int column, int r) { return QPoint(W * column + 20, V * r + 15); };
    click(canvas, Qt::LeftButton, pt(0, 0));  // K1: single action at the first point
    click(canvas, Qt::LeftButton, pt(0, 1));  // K2: action, then dragged over two segments
    // The pointer hovers over the new action before the press, a little to the right of the click
    // that placed it.
    QTest::mouseMove(canvas, pt(0, 1) + QPoint(6, 0));
    QTest::qWait(50);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, pt(0, 1) + QPoint(6, 0));
    // Small steps with pauses, like a hand. With columns of 90, x runs from 30 to 190, which ends
    // just short of the third point's x of 200.
    for (int x = pt(0, 1).x() + 10; x <= pt(2, 1).x() - 8; x += 10) {
        QTest::mouseMove(canvas, QPoint(x, pt(0, 1).y()));
        QTest::qWait(15);
    }
    // Taken with the button still down, to show the canvas in the middle of the drag.
    shot("dragging");
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(pt(2, 1).x() - 8, pt(0, 1).y()));
    click(canvas, Qt::LeftButton, pt(3, 2));  // K3: action at the last point
    click(canvas, Qt::LeftButton, pt(1, 2));  // K3: action at point 2, dragged fast to the end
    QTest::mouseMove(canvas, pt(1, 2) + QPoint(6, 0));
    QTest::qWait(50);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, pt(1, 2) + QPoint(6, 0));
    // One jump across two columns with no moves between, unlike the slow drag above.
    QTest::mouseMove(canvas, pt(3, 2) + QPoint(5, 0));
    QTest::qWait(50);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, pt(3, 2) + QPoint(5, 0));
    dumpStore();
    shot("dksEdited");
    QTest::mouseMove(canvas, pt(1, 2) + QPoint(40, 0));
    click(canvas, Qt::LeftButton, pt(1, 2) + QPoint(40, 0));  // a click on that hold removes it
    dumpStore();

    step("trigger point: the popup, slider released at 0.8mm");
    emit dialog->findChild<QLabel*>("label_Stroke01")->linkActivated("Company|1.5mm|");
    QTest::qWait(300);
    if (auto* popup = dialog->findChild<DStrokeConfigView*>()) {
        auto* slider = popup->findChild<QSlider*>("horizontalSlider_StrokeView");
        // The slider counts tenths of a millimetre, so 8 is 0.8mm. Setting the slider down and up
        // again sends its pressed and released signals, and the release is what stores the value.
        slider->setValue(8);
        slider->setSliderDown(true);
        slider->setSliderDown(false);
        shot("triggerPopup");
        click(popup->findChild<QPushButton*>("pushButton_Close"));
    }
    shot("triggerSet");

    step("MT: hold = L_Shift, click = B, hold time 250 ms");
    // Shows the MT key. Its hold slot is the one ticked at the start, so the first pick goes
    // there.
    click(row(dialog, "MT2"));
    pick(dialog, 225);
    click(dialog->findChild<QToolButton*>("toolButton_ClickKey"));
    pick(dialog, 5);
    auto* hold = dialog->findChild<QSlider*>("horizontalSlider_HoldDuration");
    // One slider step is 10 ms, so 25 is 250 ms.
    hold->setValue(25);
    hold->setSliderDown(true);
    hold->setSliderDown(false);
    shot("mt");

    step("TGL: key F1, then cleared with a right click and set again to Space");
    click(row(dialog, "TGL3"));
    pick(dialog, 58);
    auto* tglButton = dialog->findChild<QToolButton*>("toolButton_TglKey");
    // A right click clears the key just when the pointer is over the button, so the pointer goes
    // there first and the wait lets the button notice it.
    QTest::mouseMove(tglButton);
    QTest::qWait(100);
    click(tglButton, Qt::RightButton);
    pick(dialog, 44);
    shot("tgl");

    step("the explanation bubble");
    QTest::mouseMove(dialog->findChild<QToolButton*>("toolButton_ExplainInfo"));
    QTest::qWait(300);
    shot("explain");
    // Moves the pointer off the button, so the bubble is gone from the next pictures.
    QTest::mouseMove(dialog, QPoint(200, 300));

    step("delete the MT key and close");
    dumpStore();
    click(row(dialog, "MT2")->findChild<QPushButton*>("pushButton_DeleteEvent"));
    shot("deleted");
    // Made after the creates and the delete, so it counts just the notices sent while closing. One
    // is expected, however many keys were created or deleted.
    QSignalSpy changed(DDataManager::instance(), &DDataManager::sigSeniorKeysListItemHaveChanged);
    click(dialog->findChild<QPushButton*>("pushButton_Close"));
    shot("closed");
    std::printf("list-changed notices at close: %d\n", changed.count());
    dumpStore();
    return 0;
}
