/*
 * Turns a JSON key list into buttons in three flow layouts and a map from key code to label. This
 * happens once, inside the constructor: the file is read whole, parsed, and each usable element
 * gives one button and one map entry. After that, a click finds its button through sender() and
 * passes on its code and label. A list that cannot be opened or parsed leaves the sections and the
 * map empty.
 */
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "ui/logging.h"

#include <QDebug>
#include <QFile>

#include <cjson/cJSON.h>

#include <memory>

#include "ui_DAllKeysShowPage.h"
#include "widgets/FlowLayout.h"
#include "widgets/buttonText.h"
#include "widgets/languageWatch.h"

DAllKeysItemKey::DAllKeysItemKey() : QPushButton(nullptr) {}

// Only the button's text goes through buttonText; the stored label, which a click reports, stays
// as given.
void DAllKeysItemKey::setKeyInfo(int keyDec, QString keyCharacter)
{
    this->keyDec = keyDec;
    this->keyCharacter = keyCharacter;
    setText(buttonText(keyCharacter));
}

// The layouts must exist before the list is loaded, because each button goes straight into its
// section's layout. The loaded signal also fires in here, before a caller can connect to it.
DAllKeysShowPage::DAllKeysShowPage(QWidget* parent, const QString& keyListFile)
    : QWidget(parent), ui(new Ui::DAllKeysShowPage)
{
    ui->setupUi(this);
    const auto setTexts = [this] {
        ui->label_15->setText(tr("Key Combination"));
        ui->label_16->setText(tr("Normal Keys"));
        ui->label_17->setText(tr("Special Keys"));
    };
    setTexts();
    onLanguageChange(this, setTexts);
    QWidget* sections[3] = {ui->widget_KeyCombination, ui->widget_NormalKeys, ui->widget_SpecialKeys};
    for (int i = 0; i < 3; ++i) m_sectionLayouts[i] = new FlowLayout(sections[i], -1, -1, -1);
    loadAllKeysInfo(keyListFile);
}

DAllKeysShowPage::~DAllKeysShowPage()
{
    delete ui;
}

QMap<int, QString> DAllKeysShowPage::getAllKeysMap() const
{
    return m_keyMap;
}

void DAllKeysShowPage::loadAllKeysInfo(const QString& keyListFile)
{
    // The resource is read straight through the resource system; no copy on disk is needed.
    QFile file(keyListFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcUi) << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return;
    }
    buildKeyButtons(file.readAll());
}

void DAllKeysShowPage::buildKeyButtons(const QByteArray& text)
{
    // Owns the whole parsed tree; the row and element pointers below are borrowed from it.
    // Malformed text gives null, which skips the loop but still emits the signal.
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(text.constData()), &cJSON_Delete);
    if (root) {
        for (int section = 1; section <= 3; ++section) {
            const QByteArray member = QString::asprintf("EveryKeyInfo_Row0%d", section).toLatin1();
            const cJSON* row = cJSON_GetObjectItem(root.get(), member.constData());
            const int count = row ? cJSON_GetArraySize(row) : 0;
            for (int i = 0; i < count; ++i) {
                const cJSON* element = cJSON_GetArrayItem(row, i);
                const cJSON* dec = cJSON_GetObjectItem(element, "Dec");
                const cJSON* character = cJSON_GetObjectItem(element, "Character");
                // Elements lacking a code or a label cannot be picked: they are left out.
                if (!cJSON_IsNumber(dec) || !character) continue;
                const int keyDec = dec->valueint;
                // The label is the JSON text of the member without its double quotes, so an escaped
                // quote keeps its backslash ("\"|" shows as \|).
                char* printed = cJSON_Print(character);
                QString label = QString::fromLocal8Bit(printed);
                cJSON_free(printed);
                label.remove(QLatin1Char('"'));
                // Usage 52 is the apostrophe key, whose label has a double quote of its own that
                // the removal above would strip.
                if (keyDec == 52) label = QStringLiteral("' \"");

                auto* button = new DAllKeysItemKey;
                connect(button, &QPushButton::clicked, this, &DAllKeysShowPage::onKeyButtonClicked);
                button->setMinimumSize(30, 30);
                button->setKeyInfo(keyDec, label);
                m_sectionLayouts[section - 1]->addWidget(button);
                // Two elements with the same code give two buttons, but the map keeps the later
                // label.
                m_keyMap.insert(keyDec, label);
            }
        }
    }
    emit sigAllKeysInfoAlreadyLoadedA();
}

void DAllKeysShowPage::onKeyButtonClicked()
{
    auto* button = qobject_cast<DAllKeysItemKey*>(sender());
    if (!button) return;
    emit sigKeyListClicked(button->getKeyDec(), button->getKeyCharacter());
}
