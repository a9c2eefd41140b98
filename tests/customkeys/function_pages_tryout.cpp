// Uses the key-function pages as a person would, inside the program's main window against the simulated
// keyboards, with real pointer events on an X server, and saves screen grabs:
//   scripts/with-xvfb.sh build/tools/function_pages_tryout <output dir> <theme index: 0 Black, 1 Light>
// Steps: QK108: key A -> Multimedia -> Search, hover A, Default -> OK, Keyboard Light, Atmosphere Light
// when shown, Key Config, Mouse, Shortcuts, Disable; QM84: Key Config, Senior Keys with seeded entries.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <cstdio>
#include <cstring>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "widgets/ArrowWidget.h"

namespace {

QString g_dir, g_theme;
// Raised once per grab and never reset, so the file names sort in the order the steps ran.
int g_shot = 0;

void shot(const QString& what)
{
    // Runs the event loop, so the page can finish painting and a late dialog can appear before the
    // loop below closes it.
    QTest::qWait(400);
    // The firmware offer (not the hover tips, also dialogs) of a simulated wireless keyboard may pop up
    // meanwhile.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && !qobject_cast<ArrowWidget*>(w) && w->isVisible()) w->close();
    // Gives the window time to repaint the area a closed dialog had covered.
    QTest::qWait(100);
    // Window 0 is the whole screen, so tips and drop-down lists, which are windows of their own,
    // are in the picture. The fixed area starts at 0,0, which is why main() moves the window
    // there.
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1400, 860);
    // The counter is padded to two digits: the first grab with theme 0 is
    // Black_01_QK108_multimedia_search.png.
    screen.save(
        QString("%1/%2_%3_%4.png").arg(g_dir).arg(g_theme).arg(++g_shot, 2, 10, QChar('0')).arg(what));
    std::printf("-- %s\n", qPrintable(what));
    std::fflush(stdout);
}

// A null or hidden widget is reported and passed over, so callers can hand in the result of
// named() or cap() unchecked and the run goes on.
void click(QWidget* w)
{
    if (!w || !w->isVisible()) {
        std::printf("   not shown: %s\n", w ? qPrintable(w->objectName()) : "(none)");
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QTest::qWait(80);
}

// Several widgets may share an object name, so a visible one wins. Otherwise the first match is
// returned even if hidden, which lets click() print its name, or null if there is none.
template <typename T>
T* named(QWidget* root, const char* name)
{
    for (T* w : root->findChildren<T*>(name))
        if (w->isVisible()) return w;
    return root->findChild<T*>(name);
}

// The X pointer onto the widget, so that it gets its enter event and shows its tip.
void hover(QWidget* w)
{
    if (!w) return;
    // A pointer already resting on the widget would cause no new enter event, so it first goes 40
    // pixels left of and below it.
    QCursor::setPos(w->mapToGlobal(QPoint(-40, w->height() + 40)));  // off the cap first
    QTest::qWait(100);
    QCursor::setPos(w->mapToGlobal(w->rect().center()));
    QTest::qWait(800);
}

// Finds a key by its code; the callers use 4, the A key. Hidden caps with the same code are passed
// over, and null means that no such cap is visible.
keyboardButCustom* cap(QWidget* root, int code)
{
    for (keyboardButCustom* c : root->findChildren<keyboardButCustom*>())
        if (c->keyCode() == code && c->isVisible()) return c;
    return nullptr;
}

// Each stage waits for the one before it: both keyboards listed, the model's view built and the
// selection settled, then the A key visible. False means that a wait ran out of time.
bool selectKeyboard(DDevicePage* page, const char* model)
{
    if (!QTest::qWaitFor([&] { return page->connectedDevices().size() >= 2; }, 8000)) return false;
    for (const hidStructInfoAll& info : page->connectedDevices())
        if (std::strcmp(info.hidName, model) == 0) page->onHidItemMouseClicked(info);
    if (!QTest::qWaitFor([&] { return page->keyboardView() && !page->isSelectionBusy(); }, 8000))
        return false;
    click(named<QToolButton>(page, "toolButton_CustomKey"));
    return QTest::qWaitFor([&] { return cap(page, 4) != nullptr; }, 4000);
}

}  // namespace

// Returns 2 when arguments are missing and 1 when the window or a keyboard does not come up. A
// control that is not shown only prints a line and leaves the result at 0.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    g_dir = QString::fromLocal8Bit(argv[1]);
    const int theme = QString(argv[2]).toInt();
    g_theme = theme == 1 ? QStringLiteral("Light") : QStringLiteral("Black");
    QDir().mkpath(g_dir);

    DMainWidget window;
    // The colours are loaded before the window is told of the change, so it finds the new record
    // in the manager.
    DDataManager::instance()->loadThemeConfig(theme);
    window.onChangAppTheme(theme);
    window.move(0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    DDevicePage* page = window.devicePage();

    if (!selectKeyboard(page, "QK108")) return 1;
    click(cap(page, 4));
    click(named<QToolButton>(page, "toolButton_Multimedia"));
    click(named<QRadioButton>(page, "radioButton_wwwSearch"));
    QTest::qWait(100);
    shot("QK108_multimedia_search");
    hover(cap(page, 4));
    shot("QK108_hover_A");
    click(named<QToolButton>(page, "toolButton_Default"));
    click(named<QPushButton>(page, "pushButton_OK"));
    QTest::qWait(100);
    shot("QK108_default_ok");
    hover(cap(page, 4));
    shot("QK108_default_hover_A");
    const char* pages[][2] = {
        {"toolButton_KBLightAbout", "keyboard_light"},  {"toolButton_SideLightAbout", "side_light"},
        {"toolButton_KeyConfigFunction", "key_config"}, {"toolButton_Mouse", "mouse"},
        {"toolButton_Shortcuts", "shortcuts"},          {"toolButton_Disable", "disable"}};
    for (auto& p : pages) {
        auto* button = named<QToolButton>(page, p[0]);
        // Skipped before shot() is called, so a page that is not shown uses up no number.
        if (!button || !button->isVisible()) {
            std::printf("   %s not shown on QK108\n", p[0]);
            continue;
        }
        click(button);
        shot(QString("QK108_") + p[1]);
    }

    {  // seeded senior keys, stored out of index order
        // This copy owns the bytes that constData() points to in the calls below, so it must
        // outlive them.
        const QByteArray path = DDataManager::instance()->getSeniorKeyXmlPath();
        std::vector<seniorKeyInfoStu> old;
        // The existing entries are read into a list and then deleted, so repeated runs start from
        // the same three seeds.
        CQuorinXML_SeniorKey_SelectAllInfoItem(path.constData(), &old);
        for (const seniorKeyInfoStu& r : old)
            CQuorinXML_SeniorKey_DeleteInfoItem(path.constData(), r.type, r.index);
        const char* names[] = {"Gamma TGL", "Alpha DKS", "Beta MT"};
        const int indexes[] = {3, 1, 2};
        for (int i = 0; i < 3; ++i) {
            // Zeroing the record also provides the terminator, as strncpy copies at most one byte
            // less than the size of the name.
            seniorKeyInfoStu r{};
            r.index = indexes[i];
            // Type and index come out equal: "Gamma TGL" gets 3, "Alpha DKS" 1 and "Beta MT" 2.
            r.type = indexes[i] == 1 ? 1 : indexes[i] == 2 ? 2 : 3;
            std::strncpy(r.name, names[i], sizeof r.name - 1);
            CQuorinXML_SeniorKey_AddInfoItem(path.constData(), r.type, r);
        }
    }
    if (!selectKeyboard(page, "QM84")) return 1;
    click(cap(page, 4));
    click(named<QToolButton>(page, "toolButton_KeyConfigFunction"));
    shot("QM84_key_config");
    click(named<QToolButton>(page, "toolButton_SeniorKeys"));
    shot("QM84_senior_keys");
    auto* box = named<QComboBox>(page, "comboBox_SeniorKeys");
    click(box);
    shot("QM84_senior_keys_list");
    // The open list takes the keyboard focus from the box, so the key goes to whichever widget has
    // it. The focus is looked up again for Return because it may have moved.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
    shot("QM84_senior_keys_chosen");
    // Starts zeroed, so the line printed below shows only what the query filled in for key code 4.
    keyOperateInfo info{};
    CQuorinXML_SelectProFileKeyOperateInfo(DDataManager::instance()->getProfileXmlPath().constData(), "1",
                                           "4", &info);
    std::printf("   key A: type %s value3 %s\n", info.operateType, info.value3);
    return 0;
}
