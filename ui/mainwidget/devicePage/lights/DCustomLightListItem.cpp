/*
 * Shows one custom light as a list row that switches between a display page and a name editor. The
 * row does not bind or select lights itself: clicks on the row and its check box go out as
 * signals, and its owner answers through the setters. Renaming is the exception, as the row writes
 * the new name to the profile's XML store and updates its label only once that succeeds. Colours
 * come from the theme, so until applyThemeStyle has run the row keeps the style of its form.
 */
#include "ui/mainwidget/devicePage/lights/DCustomLightListItem.h"

#include <QMouseEvent>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui_DCustomLightListItem.h"
#include "widgets/editKeys.h"
#include "widgets/themeStyle.h"

namespace {
constexpr int kNameBytes = 63;  // the store's name field holds 64 bytes with its terminator
}

DCustomLightListItem::DCustomLightListItem(QWidget* parent)
    : QWidget(parent), ui(new Ui::DCustomLightListItem)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming a widget or a slot
    // breaks its connection without a compile error.
    ui->setupUi(this);
    ui->pushButton_CustomOperate->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    // Must be read before a theme is applied: applyRowStyle replaces the frame's sheet and builds
    // each new one from this copy.
    m_formStyle = ui->frame_5->styleSheet();
    editKeys::confirmAndCancel(
        ui->lineEdit_CustomItemName, [this] { on_pushButton_Save_clicked(); },
        [this] { on_pushButton_Cancel_clicked(); });
}

DCustomLightListItem::~DCustomLightListItem()
{
    delete ui;
}

QString DCustomLightListItem::storableName(const QString& name)
{
    QString cut = name;
    // The limit counts UTF-8 bytes, not characters, so the text is encoded again after each cut.
    // Thirty characters of 3 bytes each (90 bytes) are cut to 21, exactly 63 bytes.
    while (cut.toUtf8().size() > kNameBytes) {
        cut.chop(1);
        // Never keep half of a surrogate pair.
        if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate()) cut.chop(1);
    }
    return cut;
}

void DCustomLightListItem::setItemInfo(const QString& index, const QString& name, const QString& isUsing,
                                       int usingFlagIndex)
{
    m_indexText = index;
    m_name = name;
    m_usingStatus = isUsing;
    m_usingFlagIndex = usingFlagIndex;
    // Only the exact text "Using" ticks the box. setChecked does not emit clicked, so filling in a
    // row never sends sigCustomLightUsingStatus.
    ui->checkBox->setChecked(isUsing == QLatin1String("Using"));
    ui->label_CustomItemName->setText(name);
}

void DCustomLightListItem::setSelected(bool selected)
{
    m_selected = selected;
    applyRowStyle();
}

void DCustomLightListItem::setUsingChecked(bool checked)
{
    ui->checkBox->setChecked(checked);
}

bool DCustomLightListItem::isUsingChecked() const
{
    return ui->checkBox->isChecked();
}

void DCustomLightListItem::applyThemeStyle()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    m_rowBgColor = theme.DeviceBorderColor;
    m_selectedBgColor = theme.MacroListItemSelectedColor;
    m_hoverBgColor = theme.MacroListItemHoverColor;
    m_nameColor = theme.TextDefaultColor;
    m_selectedNameColor = theme.TextCheckedColor;
    m_fontFamily = theme.TextFont;
    // Has to be set before applyRowStyle, which otherwise returns without doing anything.
    m_themed = true;
    themeStyle::setSheet(
        ui->lineEdit_CustomItemName,
        QString("QLineEdit{color: rgb(%1); background-color: rgb(%2); border: 1px solid rgb(%3);}"
                "QLineEdit:hover, QLineEdit:pressed{border: 1px solid rgb(%4);}")
            .arg(theme.TextDefaultColor, theme.DeviceRightBgColor, theme.DeviceBorderColor,
                 theme.TextCheckedColor));
    applyRowStyle();
}

void DCustomLightListItem::applyRowStyle()
{
    if (!m_themed) return;  // the form's own style stays until a theme arrives
    QString row = QString("QFrame#frame_5{border: none; border-bottom: 0px solid rgb(50,50,50);");
    // Each branch closes the brace left open above. A selected row gets no hover rule, so its
    // colour stays put under the mouse.
    if (m_selected)
        row += QString("background-color: rgb(%1);}").arg(m_selectedBgColor);
    else
        row += QString("background-color: rgb(%1);}QFrame#frame_5:hover{background-color: rgb(%2);}")
                   .arg(m_rowBgColor, m_hoverBgColor);
    // The check box and buttons keep the form's rules; only the row and the name follow the theme.
    const int keepFrom = m_formStyle.indexOf(QLatin1String("QCheckBox{"));
    // If the form's sheet has no "QCheckBox{" rule, indexOf gives -1 and the whole sheet is kept.
    themeStyle::setSheet(ui->frame_5, row + QLatin1Char('\n') + m_formStyle.mid(keepFrom < 0 ? 0 : keepFrom));
    themeStyle::setSheet(ui->label_CustomItemName,
                         QString("QLabel{color: rgb(%1); font: bold 9pt \"%2\";}")
                             .arg(m_selected ? m_selectedNameColor : m_nameColor, m_fontFamily));
}

void DCustomLightListItem::on_checkBox_clicked()
{
    // The box has already toggled when clicked arrives, so an unchecked box here means the user
    // tried to clear the tick.
    if (!ui->checkBox->isChecked()) {
        // A light is unbound only by binding another one to its slot.
        ui->checkBox->setChecked(true);
        return;
    }
    emit sigCustomLightUsingStatus(true);
    ui->checkBox->clearFocus();
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    const QString typed = ui->lineEdit_CustomItemName->text();
    if (typed.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    // Cut before storing, so that the label and m_name show exactly what the store was given.
    const QString name = storableName(typed);
    DDataManager* data = DDataManager::instance();
    const QByteArray path = data->getProfileXmlPath();
    const QByteArray profile = QByteArray::number(data->getCurrentProfileIndex());
    // The temporary byte arrays live until this call's full expression ends, so their pointers are
    // valid only during the call.
    if (!CQuorinXML_ModifyProFileCustomLightNodeName(path.constData(), profile.constData(),
                                                     m_indexText.toLatin1().constData(),
                                                     name.toUtf8().constData())) {
        // The row keeps the stored name; the editor stays open with the text typed.
        emit sigModifyCustomLightItemNameFailed();
        return;
    }
    ui->label_CustomItemName->setText(name);
    m_name = name;
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    // The typed text is simply left behind; the next double click starts again from m_name.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}

void DCustomLightListItem::mousePressEvent(QMouseEvent* event)
{
    emit sigCustomLightItemMouseClicked(m_indexText, m_name);
    QWidget::mousePressEvent(event);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
    editKeys::beginEditing(ui->lineEdit_CustomItemName, m_name);
    // Qt's default double-click handler calls mousePressEvent, so the row reports itself as
    // clicked once more after the editor has opened.
    QWidget::mouseDoubleClickEvent(event);
}
