// The Remap, Key-combination, Macro, Text, Application and Profile-switch pages against profile and
// macro files of the store: what each choice stores, what a load shows, and what is refused.
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "tests/store/failingWrites.h"
#include "ui/mainwidget/devicePage/customKeys/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/customKeys/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/customKeys/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/customKeys/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "widgets/ArrowWidget.h"

namespace {

struct storedRecord {
    QByteArray type, value1, value2, value3;
    bool operator==(const storedRecord& o) const
    {
        return type == o.type && value1 == o.value1 && value2 == o.value2 && value3 == o.value3;
    }
};

QByteArray field(const char* text, std::size_t n)
{
    return QByteArray(text, int(strnlen(text, n)));
}

// The remap or the key-combination page, shown at its size in the device page.
std::unique_ptr<keyCapturePage> shownCapturePage(bool combination)
{
    std::unique_ptr<keyCapturePage> page;
    if (combination)
        page.reset(new DKeyCombinationPage);
    else
        page.reset(new DChangeKeyPage);
    page->resize(463, 177);
    page->show();
    return page;
}

// Key 4's record in profile 1; type "-1" when it has none.
storedRecord recordOf(const QByteArray& path, int key = 4)
{
    keyOperateInfo info{};
    keyFunctionPage::selectKeyRecord(path, 1, key, &info);
    return {field(info.operateType, 8), field(info.value1, 8), field(info.value2, 8),
            field(info.value3, 5120)};
}

QByteArray fileBytes(const QByteArray& path)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void addRecord(const QByteArray& path, int type, const QByteArray& v1, const QByteArray& v2,
               const QByteArray& v3)
{
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A",
                                                      decText(type).constData(), v1.constData(),
                                                      v2.constData(), v3.constData()));
}

macroEventInfo keyEvent(const char* mark, const char* code)
{
    macroEventInfo e{};
    std::strcpy(e.mark, mark);
    std::strcpy(e.delay, "10");
    std::strcpy(e.type, "key");
    std::strcpy(e.keyCode, code);
    std::strcpy(e.codeName, code);
    std::strcpy(e.operateExplain, "down");
    return e;
}

void addMacro(const QByteArray& path, const char* index, const char* name, const char* code)
{
    QVERIFY(CQuorinXML_CreateMacroXmlParentNode(path.constData(), index, name));
    QVERIFY(CQuorinXML_AddKeyOrMouseEventItem(path.constData(), {keyEvent("1", code)}, index));
}

// The key codes of the bound copy "Macro<index>" in profile 1; empty when there is none.
QStringList boundMacro(const QByteArray& path, int index)
{
    std::vector<macroEventInfo> events;
    const QByteArray name = "Macro" + decText(index);
    CQuorinXML_ProFileMacroWithKeyInfoSelectAll(path.constData(), "1", decText(index).constData(),
                                                name.constData(), &events);
    QStringList codes;
    for (const macroEventInfo& e : events) codes << QString::fromLatin1(e.keyCode);
    return codes;
}

// An application page whose dialog answers with a given path.
class scriptedAppPage : public DKeyWithAppPage {
public:
    QString answer;
    QStringList asked;

protected:
    QString chooseFile(const QString& caption, const QString& directory, const QString& filter) override
    {
        asked = QStringList{caption, directory, filter};
        return answer;
    }
};

void sendFocusIn(QWidget* w, Qt::FocusReason reason)
{
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(w, &in);
}

// A Remap page on screen, loaded for the current key.
struct shownRemapPage {
    DChangeKeyPage page;
    shownRemapPage()
    {
        page.resize(463, 177);
        page.show();
        page.loadCurrentKeyInfo();
    }
};

// The user's press on the key field: what opens its popup.
void pressField(keyCapturePage* page)
{
    QTest::mouseClick(page->keyLineEdit(), Qt::LeftButton);
}

void deactivate(QWidget* w)
{
    QEvent off(QEvent::WindowDeactivate);
    QApplication::sendEvent(w, &off);
}

}  // namespace

class TestKeyFunctionPages : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_profile;
    QByteArray m_macros;
    DDataManager* m_data = nullptr;

    void clickSoftKey(keyCapturePage* page, int code)
    {
        SoftKeyboardButCustom* key = page->virtualKeyboard()->softKeyboard()->keyButtons().value(code);
        QVERIFY(key);
        key->click();
    }
    int heldKeys(keyCapturePage* page) const
    {
        return page->virtualKeyboard()->softKeyboard()->selectedKeys().size();
    }

private slots:
    void initTestCase()
    {
        m_data = DDataManager::instance();
        m_data->loadThemeConfig(0);
    }

    void init()
    {
        m_profile = QFile::encodeName(m_dir.filePath("appProfile_Default.xml"));
        m_macros = QFile::encodeName(m_dir.filePath("appMacro.xml"));
        QFile::remove(QFile::decodeName(m_profile));
        QFile::remove(QFile::decodeName(m_macros));
        CQuorinXML_CreateXMLFile(m_profile.constData());
        CQuorinXML_CreateProFileXmlParentNode(m_profile.constData(), "1", "Profile1", 0);
        CQuorinXML_CreateXMLFile(m_macros.constData());
        m_data->setProfileXmlPath(m_profile);
        m_data->setMacroXmlPath(m_macros);
        m_data->setCurrentProfileIndex(1);
        m_data->setCurrentKey(4, "A");
    }

    // ---- Remap ----------------------------------------------------------------------------------

    void remapStoresEachChosenKey()
    {
        DChangeKeyPage page;
        page.loadCurrentKeyInfo();
        pressField(&page);
        QSignalSpy updated(&page, &keyFunctionPage::sigShoudUpdateKeyboard);
        QSignalSpy saved(&page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);

        clickSoftKey(&page, 5);  // "B"
        QCOMPARE(recordOf(m_profile), (storedRecord{"0", "1", "1", "5"}));
        QCOMPARE(page.keyLineEdit()->text(), QString("B"));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0).at(0).toInt(), 4);
        QCOMPARE(saved.count(), 1);

        clickSoftKey(&page, 5);  // the same key again stores again
        QCOMPARE(saved.count(), 2);

        clickSoftKey(&page, kRemapKeyCodeFn);
        QCOMPARE(recordOf(m_profile).value3, QByteArray("-10"));
        page.loadCurrentKeyInfo();
        QCOMPARE(page.keyLineEdit()->text(), QString("Fn"));
        QCOMPARE(updated.count(), 3);

        // A record of another type loads empty and writes nothing.
        m_data->setCurrentKey(5, "B");
        addRecord(m_profile, KeyOperate_Mouse, "1", "1", "2");
        const QByteArray before = fileBytes(m_profile);
        page.loadCurrentKeyInfo();
        QVERIFY(page.keyLineEdit()->text().isEmpty());
        QCOMPARE(fileBytes(m_profile), before);
    }

    void capturePopupOpensOnlyOnThePress()
    {
        shownRemapPage shown;
        DChangeKeyPage& page = shown.page;
        QSignalSpy hook(&page, &keyCapturePage::sigMesgStartOrStopHook);
        ArrowWidget* popup = page.virtualKeyboardPopup();
        QLineEdit* field = page.keyLineEdit();

        // The focus coming to the field, whatever brought it, opens nothing; typing goes nowhere.
        for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::OtherFocusReason, Qt::TabFocusReason,
                                       Qt::MouseFocusReason, Qt::PopupFocusReason})
            sendFocusIn(field, reason);
        QTest::keyClicks(field, "xy");
        QVERIFY(!popup->isVisible());
        QCOMPARE(hook.count(), 0);
        QVERIFY(field->text().isEmpty());

        pressField(&page);
        QVERIFY(popup->isVisible());
        QVERIFY(popup->isPopupOpen());
        QCOMPARE(hook.count(), 1);
        QCOMPARE(hook.at(0).at(0).toBool(), true);
        // Above the field it would stand beyond the screen's top (the page at 0,0 on an 800 x 600
        // screen, narrower than the popup): it stands below the field instead, turned over, from the
        // screen's left edge, its tip as far from the field's top as it would have been from its bottom.
        QCOMPARE(popup->pos(), QPoint(0, field->mapToGlobal(QPoint(0, 0)).y() + 30 - 15));
        QCOMPARE(popup->size(), QSize(1050, 355));

        pressField(&page);  // already open: nothing
        QCOMPARE(hook.count(), 1);

        clickSoftKey(&page, 5);
        QVERIFY(popup->isVisible());  // a choice leaves it open

        deactivate(popup);
        deactivate(popup);
        QCOMPARE(hook.count(), 2);
        QCOMPARE(hook.at(1).at(0).toBool(), false);
        QVERIFY(!popup->isVisible());
        QVERIFY(!popup->isPopupOpen());

        // From the keyboard: Space or Enter on the field.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(field, key);
            QVERIFY(popup->isVisible());
            deactivate(popup);
        }
        QCOMPARE(hook.count(), 8);

        // A press soon after the last one arrives as a double click: it is still the user's press.
        QMouseEvent again(QEvent::MouseButtonDblClick, field->rect().center(), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(field, &again);
        QVERIFY(popup->isVisible());
        deactivate(popup);
    }

    // The press outside that closes the popup stops there while no key was chosen (closing chooses
    // nothing); once the popup took a key, the press is the user's next action and reaches what it
    // lands on (a key of the keyboard picture is selected, not lost).
    void closingPressAfterAChoiceGoesThrough_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<int>("reached");
        QTest::newRow("nothing chosen") << false << 0;
        QTest::newRow("a key chosen") << true << 1;
    }
    void closingPressAfterAChoiceGoesThrough()
    {
        QFETCH(bool, chosen);
        shownRemapPage shown;
        DChangeKeyPage& page = shown.page;
        QPushButton below("key cap");
        below.show();
        QSignalSpy pressed(&below, &QPushButton::pressed);
        for (int round = 0; round < 2; ++round) {  // the popup opened again starts as the first time
            pressField(&page);
            QVERIFY(page.virtualKeyboardPopup()->isVisible());
            QCoreApplication::processEvents();  // the popup watches presses once shown
            if (chosen && round == 0) clickSoftKey(&page, 5);
            QTest::mousePress(&below, Qt::LeftButton);
            QTest::mouseRelease(&below, Qt::LeftButton);
            QVERIFY(!page.virtualKeyboardPopup()->isVisible());
        }
        QTEST(int(pressed.count()), "reached");
    }

    // The key field shows the stored key only: neither typing nor any paste, cut or undo route (the
    // keys as X delivers them, with a control character as their text, the field's menu, a middle
    // click, paste()) changes its text or the file. It keeps the focus and its popup keys.
    void keyFieldTakesNoPastedText_data()
    {
        QTest::addColumn<bool>("combination");
        QTest::addColumn<QByteArray>("value3");
        QTest::addColumn<QString>("shown");
        QTest::newRow("remap") << false << QByteArray("5") << "B";
        QTest::newRow("key combination") << true << QByteArray("9,6") << "L_CTRL+L_WIN+C";
    }
    void keyFieldTakesNoPastedText()
    {
        QFETCH(bool, combination);
        QFETCH(QByteArray, value3);
        QFETCH(QString, shown);
        addRecord(m_profile, combination ? KeyOperate_KeyCombination : KeyOperate_Remap, "1", "1", value3);
        const std::unique_ptr<keyCapturePage> owner = shownCapturePage(combination);
        keyCapturePage& page = *owner;
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.loadCurrentKeyInfo();
        QLineEdit* field = page.keyLineEdit();
        QCOMPARE(field->text(), shown);
        const QByteArray before = fileBytes(m_profile);
        QApplication::clipboard()->setText("Pasted");
        if (QApplication::clipboard()->supportsSelection())
            QApplication::clipboard()->setText("Pasted", QClipboard::Selection);
        page.activateWindow();
        field->setFocus();

        struct typed {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QString text;
        };
        const typed keys[] = {{Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16))},
                              {Qt::Key_Insert, Qt::ShiftModifier, QString()},
                              {Qt::Key_X, Qt::ControlModifier, QString(QChar(0x18))},
                              {Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1a))},
                              {Qt::Key_Backspace, Qt::NoModifier, QString(QChar(0x08))},
                              {Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f))},
                              {Qt::Key_Q, Qt::NoModifier, QString("q")}};
        for (const typed& k : keys) {
            field->selectAll();
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
            QApplication::sendEvent(field, &press);
            QCOMPARE(field->text(), shown);
        }
        // Every entry of the field's own menu.
        std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        for (QAction* action : menu->actions()) {
            field->selectAll();
            action->trigger();
            QCOMPARE(field->text(), shown);
        }
        field->end(false);
        QTest::mouseClick(field, Qt::MiddleButton);
        field->paste();
        QCOMPARE(field->text(), shown);
        QCOMPARE(fileBytes(m_profile), before);

        QVERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Space);
        QVERIFY(page.virtualKeyboardPopup()->isVisible());
        deactivate(page.virtualKeyboardPopup());
    }

    // A key chosen in the popup remaps only the key it was opened for, while that key is the current
    // one: otherwise the popup closes and nothing is stored.
    void capturedKeysReachOnlyThePopupsKey()
    {
        shownRemapPage shown;
        DChangeKeyPage& page = shown.page;
        QSignalSpy hook(&page, &keyCapturePage::sigMesgStartOrStopHook);
        ArrowWidget* popup = page.virtualKeyboardPopup();
        const QByteArray untouched = fileBytes(m_profile);

        // No popup open: neither a click on its keyboard nor a captured key stores.
        clickSoftKey(&page, 5);
        page.setCapturedKeyCode(43);
        QCOMPARE(fileBytes(m_profile), untouched);

        // The selection moved to B while the popup stood open for A.
        pressField(&page);
        m_data->setCurrentKey(5, "B");
        clickSoftKey(&page, 6);
        page.setCapturedKeyCode(43);
        QVERIFY(!popup->isVisible());
        QCOMPARE(hook.count(), 2);
        QCOMPARE(hook.at(1).at(0).toBool(), false);
        QCOMPARE(fileBytes(m_profile), untouched);
        QVERIFY(page.keyLineEdit()->text().isEmpty());

        // Another key loaded, or the page hidden (another function page or tab in front), closes it.
        m_data->setCurrentKey(4, "A");
        page.loadCurrentKeyInfo();
        pressField(&page);
        m_data->setCurrentKey(5, "B");
        page.loadCurrentKeyInfo();
        QVERIFY(!popup->isVisible());
        pressField(&page);
        QVERIFY(popup->isVisible());
        page.hide();
        QVERIFY(!popup->isVisible());
        QCOMPARE(hook.count(), 6);
        QCOMPARE(hook.at(5).at(0).toBool(), false);
        QCOMPARE(fileBytes(m_profile), untouched);
    }

    // Esc typed on the physical keyboard, whether the hook captured it or the popup's window got it,
    // closes the popup and stores nothing (keys typed before it that stored nothing yet are dropped);
    // the popup opens again and takes typed keys; Esc clicked on the popup's keyboard is stored.
    void typedEscClosesThePopupAndStoresNothing_data()
    {
        QTest::addColumn<bool>("combination");
        QTest::addColumn<bool>("toPopupWindow");  // else through the capture
        QTest::addColumn<QList<int>>("typed");    // typed after opening again
        QTest::addColumn<QByteArray>("typedStored");
        QTest::addColumn<QList<int>>("clicked");  // clicked on the popup's keyboard
        QTest::addColumn<QByteArray>("clickedStored");
        for (bool window : {false, true}) {
            const char* route = window ? "popup window" : "capture";
            QTest::newRow(qPrintable(QString("remap, %1").arg(route)))
                << false << window << QList<int>{4} << QByteArray("4") << QList<int>{41} << QByteArray("41");
            QTest::newRow(qPrintable(QString("combination, %1").arg(route)))
                << true << window << QList<int>{224, 4} << QByteArray("1,4") << QList<int>{224, 41}
                << QByteArray("1,41");
        }
    }

    void typedEscClosesThePopupAndStoresNothing()
    {
        QFETCH(bool, combination);
        QFETCH(bool, toPopupWindow);
        QFETCH(QList<int>, typed);
        QFETCH(QByteArray, typedStored);
        QFETCH(QList<int>, clicked);
        QFETCH(QByteArray, clickedStored);
        const std::unique_ptr<keyCapturePage> owner = shownCapturePage(combination);
        keyCapturePage& page = *owner;
        page.loadCurrentKeyInfo();
        QSignalSpy hook(&page, &keyCapturePage::sigMesgStartOrStopHook);
        ArrowWidget* popup = page.virtualKeyboardPopup();
        const QByteArray untouched = fileBytes(m_profile);

        pressField(&page);
        QVERIFY(popup->isVisible());
        if (combination) page.setCapturedKeyCode(224);  // a modifier held, nothing stored yet
        if (toPopupWindow)
            QTest::keyClick(popup, Qt::Key_Escape);
        else
            page.setCapturedKeyCode(41);
        QVERIFY(!popup->isVisible());
        QVERIFY(!popup->isPopupOpen());
        QCOMPARE(hook.count(), 2);
        QCOMPARE(hook.at(1).at(0).toBool(), false);
        QCOMPARE(fileBytes(m_profile), untouched);
        // An entry begun goes on when the popup opens again, as after any other way of closing it.
        QCOMPARE(page.keyLineEdit()->text(), combination ? QString("L_CTRL") : QString());

        pressField(&page);
        QVERIFY(popup->isVisible());
        for (int key : typed) page.setCapturedKeyCode(key);
        QCOMPARE(recordOf(m_profile).value3, typedStored);
        for (int key : clicked) clickSoftKey(&page, key);
        QCOMPARE(recordOf(m_profile).value3, clickedStored);
        QVERIFY(popup->isVisible());
        deactivate(popup);
    }

    // The popup marks the key stored, however it was chosen: not F1 still under the pointer after
    // Tab came from the physical keyboard.
    void remapPopupMarksTheStoredKey()
    {
        addRecord(m_profile, KeyOperate_Remap, "1", "1", "58");  // A -> F1
        DChangeKeyPage page;
        page.show();
        page.loadCurrentKeyInfo();
        const QMap<int, SoftKeyboardButCustom*> keys = page.virtualKeyboard()->softKeyboard()->keyButtons();
        SoftKeyboardButCustom* f1 = keys.value(58);
        SoftKeyboardButCustom* tab = keys.value(43);
        pressField(&page);
        QVERIFY(f1->isHighlighted());
        QVERIFY(!tab->isHighlighted());

        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(f1, &enter);  // the pointer on F1
        page.setCapturedKeyCode(43);
        QCOMPARE(recordOf(m_profile).value3, QByteArray("43"));
        QVERIFY(tab->isHighlighted());
        QVERIFY(!f1->isHighlighted());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tab, &leave);  // the mark stays when the pointer passes over it
        QVERIFY(tab->isHighlighted());

        clickSoftKey(&page, 58);
        QVERIFY(f1->isHighlighted());
        QVERIFY(!tab->isHighlighted());
        // A mark, not a selection.
        QVERIFY(page.virtualKeyboard()->softKeyboard()->selectedKeys().isEmpty());

        // A key without a remap marks nothing.
        m_data->setCurrentKey(5, "B");
        page.loadCurrentKeyInfo();
        QVERIFY(!f1->isHighlighted());
        deactivate(page.virtualKeyboardPopup());
    }

    // ---- Key combination ------------------------------------------------------------------------

    void combinationEntry_data()
    {
        QTest::addColumn<QList<int>>("keys");  // clicked on the popup, -N: captured key N
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("stored");  // value3, empty: nothing stored
        QTest::addColumn<int>("held");           // keys still held on the popup
        QTest::newRow("ctrl shift A")
            << QList<int>{224, 225, 4} << "L_CTRL+L_SHIFT+A" << QByteArray("3,4") << 0;
        QTest::newRow("ctrl shift, not complete")
            << QList<int>{224, 225} << "L_CTRL+L_SHIFT" << QByteArray() << 2;
        QTest::newRow("A first") << QList<int>{4} << "" << QByteArray() << 0;
        QTest::newRow("third modifier refused")
            << QList<int>{224, 225, 226, 4} << "L_CTRL+L_SHIFT+A" << QByteArray("3,4") << 0;
        QTest::newRow("ctrl twice") << QList<int>{224, 224, 4} << "L_CTRL+A" << QByteArray("1,4") << 0;
        QTest::newRow("captured ctrl F1") << QList<int>{-224, -58} << "L_CTRL+F1" << QByteArray("1,58") << 0;
    }

    void combinationEntry()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, shown);
        QFETCH(QByteArray, stored);
        QFETCH(int, held);
        DKeyCombinationPage page;
        page.show();
        page.loadCurrentKeyInfo();
        QSignalSpy saved(&page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        pressField(&page);  // the popup holds the keys clicked while open
        for (int key : keys) {
            if (key < 0)
                page.setCapturedKeyCode(-key);
            else
                clickSoftKey(&page, key);
        }
        QCOMPARE(page.keyLineEdit()->text(), shown);
        QCOMPARE(recordOf(m_profile).value3, stored);
        QCOMPARE(saved.count(), stored.isEmpty() ? 0 : 1);
        if (!stored.isEmpty()) QCOMPARE(recordOf(m_profile).type, QByteArray("2"));
        QCOMPARE(heldKeys(&page), held);
        deactivate(page.virtualKeyboardPopup());
    }

    void combinationLoad_data()
    {
        QTest::addColumn<QByteArray>("value3");
        QTest::addColumn<QString>("shown");
        QTest::newRow("bits in order") << QByteArray("9,6") << "L_CTRL+L_WIN+C";
        QTest::newRow("no comma") << QByteArray("5") << "L_CTRL+L_ALT";
        QTest::newRow("comma only") << QByteArray(",") << "";
        QTest::newRow("mask above 8 bits") << QByteArray("257,4") << "L_CTRL+A";
    }

    void combinationLoad()
    {
        QFETCH(QByteArray, value3);
        QFETCH(QString, shown);
        addRecord(m_profile, KeyOperate_KeyCombination, "1", "1", value3);
        DKeyCombinationPage page;
        page.loadCurrentKeyInfo();
        QCOMPARE(page.keyLineEdit()->text(), shown);
    }

    // ---- Macro ----------------------------------------------------------------------------------

    void macroBindsTheShownMacroOnce()
    {
        addMacro(m_macros, "3", "Copy", "6");
        addMacro(m_macros, "7", "Paste", "25");
        DMacroCmdPage page;
        page.loadCurrentKeyInfo();
        auto* combo = page.findChild<QComboBox*>("comboBox_Macro");
        QCOMPARE(combo->currentText(), QString("Copy"));

        // A mode click before any choice binds the macro on show.
        page.findChild<QRadioButton*>("radioButton_playKeyPressRelStop")->click();
        QCOMPARE(recordOf(m_profile), (storedRecord{"1", "1", "3", "3"}));
        QCOMPARE(boundMacro(m_profile, 3), QStringList{"6"});

        // Later changes of the macro do not rewrite the copy while a key of the profile uses it.
        QVERIFY(CQuorinXML_AddKeyOrMouseEventItem(m_macros.constData(), {keyEvent("2", "7")}, "3"));
        page.findChild<QRadioButton*>("radioButton_playOne")->click();
        m_data->setCurrentKey(5, "B");
        page.loadCurrentKeyInfo();
        page.findChild<QRadioButton*>("radioButton_playOne")->click();
        QCOMPARE(recordOf(m_profile, 5).value3, QByteArray("3"));
        QCOMPARE(boundMacro(m_profile, 3), QStringList{"6"});

        // Another macro, picked in the list.
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QCOMPARE(recordOf(m_profile, 5).value3, QByteArray("7"));
        QCOMPARE(boundMacro(m_profile, 7), QStringList{"25"});
    }

    void macroPlayCount()
    {
        addMacro(m_macros, "3", "Copy", "6");
        DMacroCmdPage page;
        page.loadCurrentKeyInfo();
        auto* count = page.findChild<QLineEdit*>("lineEdit_playMany");
        page.findChild<QRadioButton*>("radioButton_playMany")->click();
        QVERIFY(count->isEnabled());
        count->clear();
        QTest::keyClicks(count, "12");
        QCOMPARE(recordOf(m_profile), (storedRecord{"1", "12", "2", "3"}));

        // Texts outside 1..255 on the way are not stored.
        for (const char* text : {"0", "", "300"}) {
            emit count->textEdited(QString::fromLatin1(text));
            QCOMPARE(recordOf(m_profile).value1, QByteArray("12"));
        }

        page.findChild<QRadioButton*>("radioButton_playOne")->click();
        QCOMPARE(recordOf(m_profile), (storedRecord{"1", "1", "1", "3"}));
        QVERIFY(!count->isEnabled());
    }

    void macroLoadShowsTheBindingAndWritesNothing()
    {
        addMacro(m_macros, "3", "Same", "6");
        addMacro(m_macros, "7", "Same", "25");
        addRecord(m_profile, KeyOperate_Macro, "7", "2", "7");
        const QByteArray before = fileBytes(m_profile);
        DMacroCmdPage page;
        page.loadCurrentKeyInfo();
        QVERIFY(page.findChild<QRadioButton*>("radioButton_playMany")->isChecked());
        auto* count = page.findChild<QLineEdit*>("lineEdit_playMany");
        QCOMPARE(count->text(), QString("7"));
        QVERIFY(count->isEnabled());
        // Two macros of one name: the bound one is selected.
        QCOMPARE(page.findChild<QComboBox*>("comboBox_Macro")->currentIndex(), 1);
        page.retranslatePage();
        QCOMPARE(fileBytes(m_profile), before);
    }

    // A key whose macro was deleted shows the first macro; a save binds that one, never the index
    // that is gone.
    void macroDeletedSinceBindsTheShownOne()
    {
        addMacro(m_macros, "3", "Copy", "6");
        addRecord(m_profile, KeyOperate_Macro, "1", "3", "9");
        DMacroCmdPage page;
        page.loadCurrentKeyInfo();
        QCOMPARE(page.findChild<QComboBox*>("comboBox_Macro")->currentText(), QString("Copy"));
        page.findChild<QRadioButton*>("radioButton_playOne")->click();
        QCOMPARE(recordOf(m_profile), (storedRecord{"1", "1", "1", "3"}));
        QCOMPARE(boundMacro(m_profile, 3), QStringList{"6"});
    }

    // The bound copy cannot be written (here: a file-size limit that the large copy exceeds): the
    // save is reported as failed and the key keeps its record.
    void macroCopyWriteFailureIsReported()
    {
        QVERIFY(CQuorinXML_CreateMacroXmlParentNode(m_macros.constData(), "3", "Long"));
        std::vector<macroEventInfo> events(400, keyEvent("1", "6"));
        QVERIFY(CQuorinXML_AddKeyOrMouseEventItem(m_macros.constData(), events, "3"));
        DMacroCmdPage page;
        page.loadCurrentKeyInfo();
        QSignalSpy saved(&page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy failed(&page, &keyFunctionPage::sigCustomKeyInfoSaveFailed);
        const QByteArray before = fileBytes(m_profile);

        {
            FailingWrites limit(static_cast<rlim_t>(before.size() + 4096));
            QVERIFY(limit.active());
            page.findChild<QRadioButton*>("radioButton_playOne")->click();
        }

        QCOMPARE(saved.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toInt(), int(KeyOperate_Macro));
        QCOMPARE(fileBytes(m_profile), before);
    }

    void macroWithAnEmptyStoreStoresNothing()
    {
        DMacroCmdPage page;
        page.loadCurrentKeyInfo();
        const QByteArray before = fileBytes(m_profile);
        QSignalSpy saved(&page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        page.findChild<QRadioButton*>("radioButton_playOne")->click();
        QCOMPARE(saved.count(), 0);
        QCOMPARE(fileBytes(m_profile), before);
    }

    // ---- Text -----------------------------------------------------------------------------------

    void textKeepsWithinItsLimits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");  // where the insert goes
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");
        const QString a(4900, 'a'), b(300, 'b'), c(5000, 'c');
        QTest::newRow("paste at the end") << a << 4900 << b << a + QString(100, 'b') << 5000;
        QTest::newRow("paste in the middle")
            << a << 2000 << b << QString(2000, 'a') + QString(100, 'b') + QString(2900, 'a') << 2100;
        QTest::newRow("typing at the limit") << c << 10 << "x" << c << 10;
        const QString cjk(1700, QChar(0x4E16));  // 3 bytes each: 5100 bytes
        QTest::newRow("bytes: whole characters")
            << cjk << 1700 << QString(300, QChar(0x754C)) << cjk + QString(6, QChar(0x754C)) << 1706;
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // 2 units, 4 bytes
        QTest::newRow("a pair across the unit limit")
            << QString(4999, 'a') << 4999 << emoji << QString(4999, 'a') << 4999;
        QTest::newRow("controls dropped") << "ab" << 1 << QString("x\x01y\tz") << QString("axy\tzb") << 5;
        QTest::newRow("markup literal") << "" << 0 << "<b>bold</b>"
                                        << "<b>bold</b>" << 11;
    }

    void textKeepsWithinItsLimits()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, insert);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        DKeyWithTextPage page;
        page.loadCurrentKeyInfo();
        auto* field = page.findChild<QPlainTextEdit*>("textEdit_keyText");
        field->setPlainText(before);
        QTextCursor at = field->textCursor();
        at.setPosition(cursor);
        field->setTextCursor(at);
        field->insertPlainText(insert);
        QCOMPARE(field->toPlainText(), after);
        QCOMPARE(page.text(), after);
        QCOMPARE(field->textCursor().position(), cursorAfter);
        QVERIFY(after.toUtf8().size() <= DKeyWithTextPage::keyTextByteLimit);

        page.saveCurrentKeyInfo();
        if (!after.isEmpty()) QCOMPARE(QString::fromUtf8(recordOf(m_profile).value3), after);
    }

    void textSaveAndLoad()
    {
        DKeyWithTextPage page;
        page.loadCurrentKeyInfo();
        auto* field = page.findChild<QPlainTextEdit*>("textEdit_keyText");
        QSignalSpy failed(&page, &keyFunctionPage::sigCustomKeyInfoSaveFailed);
        QSignalSpy saved(&page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy cancelled(&page, &DKeyWithTextPage::sigClickedCancel);

        field->setPlainText("   ");  // blanks are a text
        page.findChild<QPushButton*>("pushButton_OK")->click();
        QCOMPARE(recordOf(m_profile), (storedRecord{"6", "1", "1", "   "}));
        QCOMPARE(saved.count(), 1);

        // Empty: refused, the stored text stays.
        page.loadCurrentKeyInfo();
        QCOMPARE(field->toPlainText(), QString("   "));
        QCOMPARE(field->textCursor().position(), 3);
        field->clear();
        page.findChild<QPushButton*>("pushButton_OK")->click();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toInt(), 6);
        QCOMPARE(failed.at(0).at(1).toInt(), 0);
        QCOMPARE(recordOf(m_profile).value3, QByteArray("   "));

        // A longer text written by other means loads cut, and is not stored by the load.
        addRecord(m_profile, KeyOperate_Text, "1", "1", QByteArray(5100, 'z'));
        const QByteArray before = fileBytes(m_profile);
        page.loadCurrentKeyInfo();
        QCOMPARE(field->toPlainText(), QString(5000, 'z'));
        QCOMPARE(fileBytes(m_profile), before);

        page.findChild<QPushButton*>("pushButton_Cancel")->click();
        QCOMPARE(cancelled.count(), 1);
    }

    // ---- Application ----------------------------------------------------------------------------

    void applicationStoresTheChosenPath()
    {
        const QString folder = m_dir.filePath(QString::fromUtf8("My \"Apps\" 'x'; $(touch x) `id` ünï"));
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + "/run me";
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        scriptedAppPage page;
        page.loadCurrentKeyInfo();
        auto* field = page.findChild<QPlainTextEdit*>("textEdit_appPath");
        QSignalSpy saved(&page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);

        // Cancel and a missing file write nothing.
        const QByteArray before = fileBytes(m_profile);
        for (const QString& answer : {QString(), folder + "/gone"}) {
            page.answer = answer;
            page.findChild<QPushButton*>("pushButton_selectAppPath")->click();
        }
        QCOMPARE(fileBytes(m_profile), before);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(page.asked.value(1), DKeyWithAppPage::startDirectory());
        QCOMPARE(page.asked.value(2), QString("App(*)"));

        page.answer = program;
        page.findChild<QPushButton*>("pushButton_selectAppPath")->click();
        QCOMPARE(recordOf(m_profile), (storedRecord{"8", "1", "1", program.toUtf8()}));
        QCOMPARE(field->toPlainText(), program);
        QCOMPARE(saved.count(), 1);

        page.loadCurrentKeyInfo();
        QCOMPARE(field->toPlainText(), program);
        QVERIFY(field->isReadOnly());
    }

    // ---- Profile switch -------------------------------------------------------------------------

    void profileSwitchSelectsAndStores()
    {
        for (const char* index : {"2", "3"})
            CQuorinXML_CreateProFileXmlParentNode(m_profile.constData(), index, "Same", 0);
        addRecord(m_profile, KeyOperate_SwitchProfile, "1", "1", "3");
        DChangProfilePage page;
        page.loadCurrentKeyInfo();
        auto* combo = page.findChild<QComboBox*>("comboBox_Profile");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentData().toString(), QString("3"));  // by index, though "Same" twice

        QSignalSpy saved(&page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        combo->setCurrentIndex(combo->currentIndex());  // the same entry: nothing
        QCOMPARE(saved.count(), 0);
        combo->setCurrentIndex(0);
        QCOMPARE(recordOf(m_profile), (storedRecord{"7", "1", "1", "1"}));
        QCOMPARE(saved.count(), 1);
    }

    // The list shows the first profile for a key it names no profile for; picking that entry
    // stores it. Picking the stored profile again stores nothing.
    void profileSwitchStoresTheEntryShown_data()
    {
        QTest::addColumn<QByteArray>("stored");  // the record's profile; empty: a remap instead
        QTest::addColumn<bool>("stores");
        QTest::newRow("key with another function") << QByteArray() << true;
        QTest::newRow("stored profile is gone") << QByteArray("9") << true;
        QTest::newRow("stored profile shown") << QByteArray("1") << false;
    }
    void profileSwitchStoresTheEntryShown()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, stores);
        CQuorinXML_CreateProFileXmlParentNode(m_profile.constData(), "2", "Other", 0);
        if (stored.isEmpty())
            addRecord(m_profile, KeyOperate_Remap, "0", "0", "5");
        else
            addRecord(m_profile, KeyOperate_SwitchProfile, "1", "1", stored);
        DChangProfilePage page;
        page.loadCurrentKeyInfo();
        auto* combo = page.findChild<QComboBox*>("comboBox_Profile");
        QCOMPARE(combo->currentIndex(), 0);
        const QByteArray before = fileBytes(m_profile);
        QSignalSpy saved(&page, &keyFunctionPage::sigCustomKeyInfoSaveSuccessful);
        emit combo->activated(0);  // the user picks the entry shown
        QCOMPARE(saved.count(), stores ? 1 : 0);
        if (stores)
            QCOMPARE(recordOf(m_profile), (storedRecord{"7", "1", "1", "1"}));
        else
            QCOMPARE(fileBytes(m_profile), before);
        emit combo->activated(0);  // once stored, again: nothing
        QCOMPARE(saved.count(), stores ? 1 : 0);
    }
};

QTEST_MAIN(TestKeyFunctionPages)
#include "test_key_function_pages.moc"
