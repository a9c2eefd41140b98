// Screenshots of the senior-keys dialog in one theme, for a person to look at:
//   senior_keys_shots <output dir> <theme index: 0 Black, 1 Light>
// Each picture is a grab of the dialog (or of the popup shown over it) in a state worth checking.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "seniorFixture.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "widgets/ArrowWidget.h"

namespace {

// Set once by pictureToolArgs at the start of main, before the first picture; save and the popup
// picture build their file names from both.
QString g_dir;
QString g_theme;

// Runs the event loop for that time, so the dialog's deferred load, its layouts and its repaints
// can take place; a plain sleep would hold them up.
void settle(int ms = 300)
{
    QTest::qWait(ms);
}

// With the name "02_dks" and the Light theme the file is 02_dks_Light.png in the output directory.
void save(QWidget* w, const QString& name)
{
    settle(50);
    w->grab().save(QString("%1/%2_%3.png").arg(g_dir, name, g_theme));
}

// The caller owns the dialog and deletes it before opening the next one. A new dialog reads the
// store afresh, so records must be added before this call.
DSeniorKeysPage* open()
{
    auto* dialog = new DSeniorKeysPage;
    dialog->move(40, 40);
    dialog->show();
    settle();
    return dialog;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int theme = pictureToolArgs(argc, argv, &g_dir, &g_theme);
    if (theme < 0) return 2;
    DDataManager::instance()->loadThemeConfig(theme);
    SeniorStore store;

    DSeniorKeysPage* dialog = open();
    save(dialog, "01_empty");
    delete dialog;

    // The index is chosen here, not by the store. Type name and index together make the row
    // captions looked for below: DKS1, MT2 and TGL3.
    seniorKeyInfoStu dks = seniorKey::newRecord(1, seniorKey::kDks);
    seniorKey::setKeyText(dks, 0, "4");
    // A combination is a modifier mask, a comma and a key code: left Ctrl 1 plus left Shift 2
    // gives 3, and code 5 is B.
    seniorKey::setKeyText(dks, 1, "3,5");
    seniorKey::setKeyText(dks, 2, "41");
    dks.value[0] = 1;                                       // K1: single action at point 1
    dks.value[4] = 2, dks.value[5] = 2;                     // K2: a hold over two segments
    dks.value[8] = 2, dks.value[9] = 3, dks.value[10] = 2;  // K3: a hold touching another
    // Each key has four cells, so K4's last point is 3 * 4 + 3 = 15; this action sits on a slot
    // that was given no key text.
    dks.value[15] = 1;
    store.add(dks);
    seniorKeyInfoStu mt = seniorKey::newRecord(2, seniorKey::kMt);
    seniorKey::setKeyText(mt, 0, "225");
    seniorKey::setKeyText(mt, 1, "1,6");
    mt.value[seniorKey::kValueTime] = 250;
    store.add(mt);
    seniorKeyInfoStu tgl = seniorKey::newRecord(3, seniorKey::kTgl);
    seniorKey::setKeyText(tgl, 0, "58");
    // The flag goes with the key text: clearing a TGL key in the dialog sets it back to 0.
    tgl.value[seniorKey::kTglKeySet] = 1;
    store.add(tgl);

    dialog = open();
    save(dialog, "02_dks");
    QList<DSeniorKeyEventListItem*> rows = dialog->findChildren<DSeniorKeyEventListItem*>();
    for (DSeniorKeyEventListItem* row : rows) {
        if (row->findChild<QLabel*>("label_Type")->text() == "MT2") {
            QTest::mousePress(row, Qt::LeftButton);
            save(dialog, "03_mt");
        }
    }
    // The rows are looked up again, so no row pointer from before the last press is used.
    for (DSeniorKeyEventListItem* row : dialog->findChildren<DSeniorKeyEventListItem*>()) {
        if (row->findChild<QLabel*>("label_Type")->text() == "TGL3") {
            QTest::mousePress(row, Qt::LeftButton);
            save(dialog, "04_tgl");
        }
    }
    // Back to the DKS key, because the trigger-point captions belong to its page.
    for (DSeniorKeyEventListItem* row : dialog->findChildren<DSeniorKeyEventListItem*>())
        if (row->findChild<QLabel*>("label_Type")->text() == "DKS1") QTest::mousePress(row, Qt::LeftButton);
    settle(50);

    // trigger-point popup over its overlay: the dialog and the popup composed into one picture
    emit dialog->findChild<QLabel*>("label_Stroke01")->linkActivated("x");
    settle();
    if (auto* popup = dialog->findChild<DStrokeConfigView*>()) {
        // A grab holds just the widget and its children. The popup is a window of its own, so it
        // is painted in at its offset from the dialog's position.
        QPixmap shot = dialog->grab();
        QPainter painter(&shot);
        painter.drawPixmap(popup->pos() - dialog->pos(), popup->grab());
        painter.end();
        shot.save(QString("%1/05_triggerPopup_%2.png").arg(g_dir, g_theme));
        popup->close();
    }
    settle();

    // the explanation bubble
    QToolButton* help = dialog->findChild<QToolButton*>("toolButton_ExplainInfo");
    // Hovering is simulated with an event sent directly, so the picture does not depend on where
    // the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(help, &enter);
    settle();
    if (auto* bubble = dialog->findChild<ArrowWidget*>()) save(bubble, "06_explain");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(help, &leave);
    delete dialog;

    // forty rows, scrolled to the end
    for (int i = 4; i <= 40; ++i) store.add(i, 1 + i % 3);
    // The loop adds indices 4 to 40 to the three records above, which fills the list to its
    // maximum of forty.
    dialog = open();
    if (auto* area = dialog->findChild<QScrollArea*>("scrollArea_2")) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    }
    save(dialog, "07_forty");
    if (auto* keys = dialog->findChild<QScrollArea*>("scrollArea_3")) {
        keys->verticalScrollBar()->setValue(keys->verticalScrollBar()->maximum());
        save(dialog, "08_pickerScrolled");
    }
    delete dialog;
    return 0;
}
