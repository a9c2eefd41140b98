/*
 * Turns a JSON keyboard layout into a set of buttons and into the lookup maps that the data
 * manager shares out. Loading drops the old keys, reads the layout into plain records, builds a
 * button from each record, publishes the maps and then signals that the keyboard is ready. The
 * maps can also be published without a page, through the same reader. Clicks come back through one
 * slot, which holds keys selected when both selection switches are on and reports the click in
 * either case. The button map, the selection list and the marked key all point at the same buttons
 * and have to be emptied together.
 */
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui/logging.h"

#include <QDebug>
#include <QFile>

#include <cJSON.h>

#include <memory>

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/customKeys/SoftKeyboardButCustom.h"
#include "ui_DSoftKeyboardPage.h"

namespace {

// Goes into the label map only; the virtual-key map gets no entry for it.
constexpr int kFnKeyCode = -10;

// Frees the whole parsed tree on every way out of the reader; items found in the tree must not
// outlive it.
struct JsonDeleter {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
// cJSON_Print returns memory from cJSON's own allocator, so it has to go back through cJSON_free,
// not delete.
struct PrintDeleter {
    void operator()(char* text) const { cJSON_free(text); }
};

// The label of a key from its "Character" member: the member as a JSON writer prints it, without
// any double quote ("\"|" becomes \|).
QString labelOf(const cJSON* character)
{
    std::unique_ptr<char, PrintDeleter> printed(cJSON_Print(character));
    if (!printed) return QString();
    return QString::fromLocal8Bit(printed.get()).remove('"');
}

// The labels chosen here win over the one in the layout file. The switch applies to every layout,
// while codes 47 and 51 change only for layout 91. tr() runs while the layout is read, so a change
// of language reaches these labels at the next load.
QString relabel(int keyDec, const QString& label, int layoutNumber)
{
    switch (keyDec) {
        // A label containing a double quote would leave labelOf with a stray backslash, as the
        // printed escape loses only its quote; the fixed text avoids that for this key.
        case 52:
            return layoutNumber == 91 ? QString("~^") : QString("' \"");
        case 144:
            return DSoftKeyboardPage::tr("Korean/English");
        case 145:
            return DSoftKeyboardPage::tr("Chinese");
        case 137:
            return DSoftKeyboardPage::tr("K14");
        case 100:
            return DSoftKeyboardPage::tr("K45");
        case 135:
            return DSoftKeyboardPage::tr("K56");
        case 139:
            return DSoftKeyboardPage::tr("K131");
        case 138:
            return DSoftKeyboardPage::tr("K132");
        case 136:
            return DSoftKeyboardPage::tr("K133");
        default:
            break;
    }
    if (layoutNumber == 91) {
        if (keyDec == 47) return QString::fromUtf8("´ `");
        if (keyDec == 51) return QString::fromUtf8("Ç");
    }
    return label;
}

}  // namespace

DSoftKeyboardPage::DSoftKeyboardPage(QWidget* parent) : QWidget(parent), ui(new Ui::DSoftKeyboardPage)
{
    ui->setupUi(this);
    // A picture of a keyboard: left to right as the keyboard itself, in every language.
    setLayoutDirection(Qt::LeftToRight);
    setFixedSize(1000, 245);
    // No keys exist yet: this only sets the three colours that later loads give to their buttons.
    applyThemeStyle();
}

DSoftKeyboardPage::~DSoftKeyboardPage()
{
    delete ui;
}

QString DSoftKeyboardPage::layoutFileName(int layoutNumber)
{
    if (layoutNumber == 31) return "softKeyInfoNormalUS.config";
    return QString("softKeyInfoNormal_%1.config").arg(layoutNumber);
}

void DSoftKeyboardPage::loadKeyboardInfo(QString modelName)
{
    // Must be set before the file is loaded, because parsing passes it on to relabel.
    m_layoutNumber = DDataManager::instance()->getSoftKeyboardType(modelName);
    loadKeyboardFile(":/images/configDir/" + layoutFileName(m_layoutNumber));
}

void DSoftKeyboardPage::dropKeys()
{
    for (SoftKeyboardButCustom* key : qAsConst(m_keyButtonMap)) {
        // deleteLater acts only when the event loop runs again, so the old keys are hidden now to
        // keep them from showing among the new ones.
        key->hide();
        key->deleteLater();
    }
    m_keyButtonMap.clear();
    m_keyCharMap.clear();
    m_qtKeyMap.clear();
    m_selectedKeys.clear();
    m_markedKey = nullptr;
    m_modifierCount = 0;
}

void DSoftKeyboardPage::loadKeyboardFile(const QString& path)
{
    dropKeys();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcUi) << "------------------------ Softkeyboard loadKeyboardInfo => fp == NULL "
                         "-------------------------";
        return;
    }
    parseKeyboardInfo(file.readAll());
}

bool DSoftKeyboardPage::readLayout(const QByteArray& text, int layoutNumber, QList<LayoutKey>* keys)
{
    std::unique_ptr<cJSON, JsonDeleter> root(cJSON_ParseWithLength(text.constData(), size_t(text.size())));
    if (!root) return false;

    for (int row = 1; row <= 6; ++row) {
        const QByteArray member = QString::asprintf("EveryKeyInfo_Row0%d", row).toLatin1();
        const cJSON* items = cJSON_GetObjectItemCaseSensitive(root.get(), member.constData());
        // A missing row is skipped and not treated as an error, so valid JSON without any rows
        // succeeds with no keys.
        if (!cJSON_IsArray(items)) continue;
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, items)
        {
            // The order matters: values 0 to 3 become the rectangle, 4 the key code and 5 the
            // virtual-key code.
            const char* names[] = {"PosX", "PosY", "Width", "Height", "Dec", "qtDec"};
            int values[6] = {};
            bool complete = true;
            for (int i = 0; i < 6 && complete; ++i) {
                const cJSON* value = cJSON_GetObjectItemCaseSensitive(item, names[i]);
                // A missing member comes back as null, which cJSON_IsNumber rejects, so absent and
                // non-numeric members are handled alike.
                complete = cJSON_IsNumber(value);
                if (complete) values[i] = value->valueint;
            }
            const cJSON* character = cJSON_GetObjectItemCaseSensitive(item, "Character");
            if (!complete || !character) {
                qCDebug(lcUi) << "Softkeyboard: a key of" << member << "lacks a member and is skipped";
                continue;
            }
            keys->append({QRect(values[0], values[1], values[2], values[3]), values[4], values[5],
                          relabel(values[4], labelOf(character), layoutNumber)});
        }
    }
    return true;
}

void DSoftKeyboardPage::publishKeyMaps(const QList<LayoutKey>& keys, QMap<int, QString>* keyCharMap,
                                       QMap<int, int>* qtKeyMap)
{
    // insert replaces, so when two keys share a code the later one's label stays. The maps are
    // added to and not cleared here; dropKeys empties the page's own before a file is loaded.
    for (const LayoutKey& key : keys) {
        qtKeyMap->insert(key.qtDec, key.dec);
        keyCharMap->insert(key.dec, key.label);
    }
    keyCharMap->insert(kFnKeyCode, "Fn");
    DDataManager::instance()->setKeyCharMap(*keyCharMap);
    DDataManager::instance()->setQtKeyMap(*qtKeyMap);
}

bool DSoftKeyboardPage::publishKeyMaps(QString modelName)
{
    const int layoutNumber = DDataManager::instance()->getSoftKeyboardType(modelName);
    QFile file(":/images/configDir/" + layoutFileName(layoutNumber));
    QList<LayoutKey> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || !readLayout(file.readAll(), layoutNumber, &keys))
        return false;
    QMap<int, QString> keyCharMap;
    QMap<int, int> qtKeyMap;
    publishKeyMaps(keys, &keyCharMap, &qtKeyMap);
    return true;
}

bool DSoftKeyboardPage::parseKeyboardInfo(const QByteArray& text)
{
    QList<LayoutKey> keys;
    if (!readLayout(text, m_layoutNumber, &keys)) return false;
    for (const LayoutKey& key : qAsConst(keys)) {
        auto* button = new SoftKeyboardButCustom(0, this);
        button->setKeySize(key.geometry.width(), key.geometry.height());
        button->setGeometry(key.geometry);
        button->setKeyInfo(key.dec, key.label);
        // A child created after its parent became visible stays hidden until it is shown.
        button->show();
        // When a code occurs twice, the later button takes the map entry and the earlier one is
        // deleted, since nothing would reach it through the map any more.
        if (SoftKeyboardButCustom* old = m_keyButtonMap.value(key.dec, nullptr)) old->deleteLater();
        m_keyButtonMap.insert(key.dec, button);
        connect(button, &SoftKeyboardButCustom::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
    }
    for (SoftKeyboardButCustom* button : qAsConst(m_keyButtonMap))
        button->setThemeColors(m_textColor, m_highlightColor, m_backgroundColor);

    // Published before the signal, so that its receivers already find the new maps in the data
    // manager.
    publishKeyMaps(keys, &m_keyCharMap, &m_qtKeyMap);
    emit sigSoftKeyboardAlreadyLoad();
    return true;
}

void DSoftKeyboardPage::setMultiSelectEnabled(int enabled)
{
    // Only the value 1 turns selection on; the initial -1 and 0 both leave it off.
    m_multiSelectEnabled = enabled;
}

void DSoftKeyboardPage::setMultiSelectActive(bool active)
{
    m_multiSelectActive = active;
}

void DSoftKeyboardPage::clearSelectedKeys()
{
    for (SoftKeyboardButCustom* key : qAsConst(m_selectedKeys)) {
        // Without this the key would keep its highlight after the next hover, as leaving it would
        // not bring the normal look back.
        key->setRestoreStyleOnLeave(true);
        key->setKeyState(0);
    }
    m_selectedKeys.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::resetKeyLook(int keyDec)
{
    if (m_multiSelectEnabled != 1 || !m_multiSelectActive) return;
    SoftKeyboardButCustom* key = m_keyButtonMap.value(keyDec, nullptr);
    if (!key || m_selectedKeys.contains(key)) return;
    key->setRestoreStyleOnLeave(true);
    key->setKeyState(0);
    m_selectedKeys.append(key);
}

void DSoftKeyboardPage::markKey(int keyDec)
{
    // -1 or an unknown code gives null here, so no key matches in the loop and every lit key
    // outside the selection goes back to normal.
    m_markedKey = m_keyButtonMap.value(keyDec, nullptr);
    for (SoftKeyboardButCustom* key : qAsConst(m_keyButtonMap)) {
        if (m_selectedKeys.contains(key)) continue;
        key->setRestoreStyleOnLeave(key != m_markedKey);
        if (key == m_markedKey)
            key->setKeyState(1);
        else if (key->isKeySelected() || key->isHighlighted())
            key->setKeyState(0);
    }
}

void DSoftKeyboardPage::applyThemeStyle()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    m_highlightColor = theme.TextCheckedColor;
    m_textColor = theme.DeviceSoftkeyboardButDefaultTextColor;
    m_backgroundColor = theme.DeviceSoftkeyboardButColor;
    for (SoftKeyboardButCustom* key : qAsConst(m_keyButtonMap))
        key->setThemeColors(m_textColor, m_highlightColor, m_backgroundColor);
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    // Null when the slot is called directly and not through a button's signal.
    auto* key = qobject_cast<SoftKeyboardButCustom*>(sender());
    if (!key) return;
    if (m_multiSelectEnabled == 1 && m_multiSelectActive) {
        const int dec = key->keyDec();
        // Codes 224 to 231 are the modifiers, and clicks are counted, not distinct keys. A third
        // modifier click raises the count to 3, is put back to 2 and leaves the key unheld, while
        // other keys can still be added.
        if (dec >= 224 && dec <= 231) ++m_modifierCount;
        if (m_modifierCount > 2) {
            --m_modifierCount;
        } else {
            key->setRestoreStyleOnLeave(false);
            key->setKeyState(1);
            m_selectedKeys.append(key);
        }
    }
    // Sent even for a modifier that was not held, so a receiver must apply its own limit.
    emit sigSoftKeyboardClicked(key->keyDec(), key->keyCharacter());
}

void DSoftKeyboardPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}
