/*
 * Shows one senior-key record as a name and up to four key labels, and keeps a copy of it so that
 * clicks can report its index. Texts are worked out once, when the record is set, so the key-name
 * map has to be given first. The selected look is a separate step that touches only the style
 * sheet. The row changes no record itself: a press and the delete button each just emit a signal.
 */
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"

#include <QLabel>
#include <QMouseEvent>

#include <cstring>

#include "app/DDataManager.h"
#include "ui/seniorKeys/seniorKeyRecord.h"
#include "ui_DSeniorKeyEventListItem.h"
#include "widgets/buttonText.h"
#include "widgets/themeStyle.h"

DSeniorKeyEventListItem::DSeniorKeyEventListItem(QWidget* parent)
    : QWidget(parent), ui(new Ui::DSeniorKeyEventListItem)
{
    std::memset(&m_record, 0, sizeof(m_record));
    ui->setupUi(this);
    setFixedHeight(45);
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    ui->frame_Center->setStyleSheet(
        QString(
            "QLabel{ color: rgb(%1); border: 1px solid rgb(%1); border-radius: 6px; font: 75 8pt \"%2\"; }")
            .arg(theme.TextDefaultColor, theme.TextFont));
}

DSeniorKeyEventListItem::~DSeniorKeyEventListItem()
{
    delete ui;
}

void DSeniorKeyEventListItem::setKeyNameMap(QMap<int, QString> keyNames)
{
    m_keyNames = keyNames;
}

// All four labels are shown first, because an earlier record of another type may have hidden some.
// The type then decides how many stay: a kMt record keeps two and hides the third and fourth. An
// unknown type clears the name and stops before any key text is set.
void DSeniorKeyEventListItem::setSeniorKeyInfo(seniorKeyInfoStu record)
{
    m_record = record;
    QLabel* labels[4] = {ui->label_SeniorKey01, ui->label_SeniorKey02, ui->label_SeniorKey03,
                         ui->label_SeniorKey04};
    for (QLabel* label : labels) label->show();
    int shown = 4;
    switch (record.type) {
        case seniorKey::kDks:
            shown = 4;
            break;
        case seniorKey::kMt:
            shown = 2;
            break;
        case seniorKey::kTgl:
            shown = 1;
            break;
        default:
            ui->label_Type->clear();
            return;
    }
    ui->label_Type->setText(seniorKey::recordName(record));
    for (int i = 0; i < 4; ++i) {
        if (i >= shown) {
            labels[i]->hide();
            continue;
        }
        // A kTgl record without a set key keeps its label visible but blank.
        const bool tglKeyMissing = record.type == seniorKey::kTgl && record.value[seniorKey::kTglKeySet] != 1;
        labels[i]->setText(tglKeyMissing ? QString()
                                         : keyNameText(formatKeyName(seniorKey::keyText(record, i))));
    }
}

// Reads the theme and the layout sides on each call, so it must be called again when either
// changes. The new sheet replaces the old one completely, which is why the borders and the name's
// style are added in both states. A selected row has the same colour under the pointer, so
// hovering does not alter it.
void DSeniorKeyEventListItem::setSelectedStyle(bool selected)
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    const QString borders =
        QString(
            "QFrame#frame_Left{ border: none; border-%2: 1px solid rgb(%1); }"
            "QFrame#frame_Right{ border: none; border-%3: 1px solid rgb(%1); }"
            "QFrame#frame_Center{ border: none; }")
            .arg(theme.MacroBorderColor, themeStyle::trailingSide(this), themeStyle::leadingSide(this));
    QString background;
    if (selected) {
        background = QString(
                         "QFrame#frame_BgABC01{ background-color: rgb(%1); border-radius: 6px; }"
                         "QFrame#frame_BgABC01:hover{ background-color: rgb(%1); }")
                         .arg(theme.MacroListItemSelectedColor);
    } else {
        // The list's own background, half transparent.
        background = QString(
                         "QFrame#frame_BgABC01{ background-color: rgba(%1, 128); border-radius: 6px; }"
                         "QFrame#frame_BgABC01:hover{ background-color: rgb(%2); }")
                         .arg(theme.DeviceListAreaDefaultBgColor, theme.MacroListItemHoverColor);
    }
    ui->frame_BgABC01->setStyleSheet(background + borders +
                                     QString("QLabel#label_Type{ color: rgb(%1); font: 75 9pt \"%2\"; }")
                                         .arg(theme.TextDefaultColor, theme.TextFont));
}

QString DSeniorKeyEventListItem::formatKeyName(QString keyText) const
{
    return seniorKey::formatKeyName(keyText, m_keyNames);
}

// Qt connects this slot by its name during setupUi, so renaming the slot or the button breaks the
// link without a compile error.
void DSeniorKeyEventListItem::on_pushButton_DeleteEvent_clicked()
{
    emit sigDeleteSeniorKeyEventItem(m_record.type, m_record.index);
}

void DSeniorKeyEventListItem::mousePressEvent(QMouseEvent* event)
{
    // Accepting keeps the press from travelling on to the parent widget. A left press on the
    // delete button is taken by that button and does not arrive here.
    event->accept();
    emit sigSeniorKeyEventItemClick(m_record.index);
}
