/*
 * Collects a key combination one key at a time and stores it as a modifier mask plus one key code.
 * takeKey() drives the entry: modifiers gather in the mask and the shown names, and the first
 * other key completes the entry and saves it. showRecord() goes the opposite way and rebuilds the
 * text from a stored record. The capture controls and the saving itself come from keyCapturePage.
 */
#include "ui/mainwidget/devicePage/customKeys/DKeyCombinationPage.h"

#include <QLineEdit>

#include <cstdlib>

#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/mainwidget/devicePage/customKeys/storeListCombo.h"
#include "ui_DKeyCombinationPage.h"

namespace {
// Key codes 224..231, bit 0..7 of the mask.
constexpr int kFirstModifierKey = 224;
// The order is the bit order of the mask: index i names key code 224 + i, so code 226 is bit 2,
// "L_ALT".
const char* const kModifierNames[] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                      "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
constexpr int kMaxModifiers = 2;
}  // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget* parent)
    : keyCapturePage(KeyOperate_KeyCombination, 1, parent), ui(new Ui::DKeyCombinationPage)
{
    ui->setupUi(this);
    // Runs after setupUi(), which creates the widgets handed over here.
    setCaptureControls({ui->frame_Top2, ui->radioButton_LightPress, ui->radioButton_HeavyPress, ui->label_5,
                        ui->lineEdit_keyCombination, QT_TR_NOOP("Key Combination"),
                        QT_TR_NOOP("Enter key?")});
}

DKeyCombinationPage::~DKeyCombinationPage()
{
    delete ui;
}

void DKeyCombinationPage::retranslatePage()
{
    ui->retranslateUi(this);
    keyCapturePage::retranslatePage();
}

int DKeyCombinationPage::modifierBit(int keyCode)
{
    // Code 225 gives bit 1 and so mask 2. The range check also keeps the shift from getting a
    // negative or too large count.
    const int bit = keyCode - kFirstModifierKey;
    return bit >= 0 && bit < 8 ? 1 << bit : 0;
}

QString DKeyCombinationPage::modifierName(int bit)
{
    for (int i = 0; i < 8; ++i)
        if (bit == 1 << i) return QString::fromLatin1(kModifierNames[i]);
    return QString();
}

void DKeyCombinationPage::clearEntry()
{
    // m_entryInProgress is left alone. With no names left, the next key must be a modifier whether
    // the flag is set or not.
    m_keyNames.clear();
    m_keyNameCount = 0;
    m_modifierMask = 0;
    m_comboKeyDec = 0;
    m_comboKeyChosen = false;
}

void DKeyCombinationPage::resetControls()
{
    keyCapturePage::resetControls();
    clearEntry();  // an entry in progress starts from the emptied state at its next key
}

void DKeyCombinationPage::showRecord(const keyOperateInfo& info)
{
    // "<mask>,<key>"; a value without "," has no key, and only the eight modifier bits are named.
    const QList<QByteArray> parts = recordText(info.value3).split(',');
    // "5,4" gives mask 5, bits 0 and 2, shown as L_CTRL+L_ALT plus the character of key 4. Text
    // that is not a number reads as 0.
    const int mask = std::atoi(parts.value(0).constData());
    const int key = parts.size() > 1 ? std::atoi(parts.at(1).constData()) : 0;
    QStringList names;
    for (int i = 0; i < 8; ++i)
        if (mask & (1 << i)) names << QString::fromLatin1(kModifierNames[i]);
    if (hasKeyCharacter(key)) names << keyCharacter(key);
    ui->lineEdit_keyCombination->setText(names.join('+'));
}

void DKeyCombinationPage::popupStateChanged(bool open)
{
    virtualKeyboard()->setMultiSelectActive(open);
}

void DKeyCombinationPage::takeKey(int keyDec)
{
    // The first key after a finished entry drops what that entry left behind.
    if (!m_entryInProgress) clearEntry();
    m_entryInProgress = true;
    const int bit = modifierBit(keyDec);
    if (m_keyNameCount == 0 && bit == 0) {  // an entry begins with a modifier
        virtualKeyboard()->clearSelectedKeys();
        return;
    }
    if (bit == 0) {  // the completing key ends the entry
        m_entryInProgress = false;
        // A key without a character ends the entry with nothing stored, and the next key starts a
        // new one.
        if (!hasKeyCharacter(keyDec)) return;
        m_comboKeyDec = keyDec;
        m_comboKeyChosen = true;
        appendKeyName(keyCharacter(keyDec));
        // Only the names are dropped here. Calling clearEntry() instead would zero the mask and
        // the key, and saveCurrentKeyInfo() would then store nothing.
        m_keyNameCount = 0;
        m_keyNames.clear();  // the line edit keeps the whole combination
        virtualKeyboard()->clearSelectedKeys();
        saveCurrentKeyInfo();
        return;
    }
    if (m_keyNameCount == kMaxModifiers) {  // a third modifier is refused
        virtualKeyboard()->resetKeyLook(keyDec);
        return;
    }
    m_modifierMask |= bit;
    appendKeyName(modifierName(bit));
}

void DKeyCombinationPage::appendKeyName(const QString& name)
{
    // A modifier pressed twice counts once towards the limit of two, and its bit in the mask is
    // already set.
    if (m_keyNames.contains(name)) return;
    m_keyNames << name;
    m_keyNameCount = m_keyNames.size();
    showKeyText(m_keyNames.join('+'));
}

void DKeyCombinationPage::saveCurrentKeyInfo()
{
    if (m_modifierMask == 0 || m_comboKeyDec == 0) return;
    const QByteArray value3 = decText(m_modifierMask) + ',' + decText(m_comboKeyDec);
    // The value text is built before the reset. With both parts at zero, a second call returns
    // early instead of storing the combination again.
    m_modifierMask = 0;
    m_comboKeyDec = 0;
    saveKeyRecord(KeyOperate_KeyCombination, "1", "1", value3);
}
