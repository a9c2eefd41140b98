/*
 * Shows one macro as a row with a name, an inline name editor and a popup of three entries, and
 * writes a new name to the macro store. A stacked widget switches between the plain name and the
 * editor. A release on a popup entry travels from the label's event filter through the menu's
 * signals to the row's slots, which either open the editor or emit the macro's index and name for
 * the owner to act on. The row itself writes only renames; export and delete are left to whoever
 * listens. The store path and the macro's index must be set before a rename can reach the right
 * node.
 */
#include "ui/macro/DMacroListItem.h"

#include <QEvent>
#include <QLabel>

#include <cstring>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "platform/windowSystem.h"
#include "ui/macro/macroEventBuilder.h"
#include "ui/macro/macroTheme.h"
#include "ui_DMacroListItem.h"
#include "ui_macroMenuToolWidget.h"
#include "widgets/ArrowWidget.h"
#include "widgets/editKeys.h"
#include "widgets/languageWatch.h"

macroMenuToolWidget::macroMenuToolWidget(QWidget* parent) : QWidget(parent), ui(new Ui::macroMenuToolWidget)
{
    ui->setupUi(this);
    // Kept as a lambda because the same texts are needed twice: once now, and again each time the
    // language changes while the menu exists.
    const auto setTexts = [this] {
        ui->label_Delete->setText(QObject::tr("Delete"));
        ui->label_Export->setText(QObject::tr("Export"));
        ui->label_ModifyNanme->setText(QObject::tr("Modify Name"));
    };
    setTexts();
    onLanguageChange(this, setTexts);
    // A QLabel has no clicked signal, so the menu watches the mouse events of its three labels
    // itself.
    for (QLabel* label : {ui->label_Export, ui->label_Delete, ui->label_ModifyNanme})
        label->installEventFilter(this);

    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    setStyleSheet(QStringLiteral("QLabel{color:rgb(%1); font-weight:75; font-size:10pt; font-family:\"%2\"; "
                                 "background-color:rgb(%3);}"
                                 "QLabel:hover{background-color:rgb(%4);}")
                      .arg(theme.MacroListItemTextColor, theme.TextFont, theme.MacroLeftBgColor,
                           theme.MacroListItemHoverColor));
}

macroMenuToolWidget::~macroMenuToolWidget()
{
    delete ui;
}

// Turns a press and release on a label into a menu choice. The press only colours the label; the
// release clears that colour and emits the signals. The event is then passed on to the base class,
// so the labels still get it.
bool macroMenuToolWidget::eventFilter(QObject* watched, QEvent* event)
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    auto* label = qobject_cast<QLabel*>(watched);
    if (label && event->type() == QEvent::MouseButtonPress) {
        // Style sheets know no pressed state for a label: it is set by hand until the release.
        label->setStyleSheet(
            QStringLiteral("QLabel{background-color:rgb(%1);}").arg(theme.MacroListItemSelectedColor));
    }
    if (label && event->type() == QEvent::MouseButtonRelease) {
        // An empty sheet drops the pressed colour, and the label falls back to the menu's own
        // sheet with its hover rule.
        label->setStyleSheet(QString());
        if (watched == ui->label_Export) {
            // The close signal goes first in each of the three branches, so the popup is already
            // hidden when the owner shows a notice or the name editor takes the focus.
            emit sigCloseMenuWidow();
            emit sigMacroExport();
        } else if (watched == ui->label_Delete) {
            emit sigCloseMenuWidow();
            emit sigMacroDelete();
        } else if (watched == ui->label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigMacroModifyNanme();
        }
    }
    return QWidget::eventFilter(watched, event);
}

DMacroListItem::DMacroListItem(QWidget* parent) : QWidget(parent), ui(new Ui::DMacroListItem)
{
    ui->setupUi(this);
    setFixedHeight(46);
    ui->label_BindingStatus->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);

    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    // The three colours are kept as members because setSelected rebuilds the sheet from them on
    // every change of selection. They have to be filled before the call below, which would
    // otherwise use the defaults.
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_hoverColor = theme.MacroListItemHoverColor;
    ui->label_MacroName->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1); font-weight:75; font-size:10pt; font-family:\"%2\";}")
            .arg(theme.MacroListItemTextColor, theme.TextFont));
    setSelected(false);
    ui->lineEdit_MacroName->setStyleSheet(
        QStringLiteral("QLineEdit{color:rgb(%1); font-weight:75; font-size:12pt; font-family:\"%2\"; "
                       "background-color:rgba(%3,0); border:0px solid rgb(%4);}"
                       "QLineEdit:hover,QLineEdit:pressed{border:0px solid rgb(%5);}")
            .arg(theme.TextDefaultColor, theme.TextFont,
                 macroTheme::rgbText(theme.MacroListItemSelectedColor), theme.MacroBorderColor,
                 theme.TextCheckedColor));
    // The editor's confirm and cancel callbacks run the same slots as the Save and Cancel buttons,
    // so the keyboard and the mouse share one set of checks.
    editKeys::confirmAndCancel(
        ui->lineEdit_MacroName, [this] { on_pushButton_Save_clicked(); },
        [this] { on_pushButton_Cancel_clicked(); });
}

DMacroListItem::~DMacroListItem()
{
    delete ui;
}

// Copies the text, so the caller's buffer may go away afterwards. A null pointer is stored as an
// empty path.
void DMacroListItem::setMacroXmlPath(const char* path)
{
    m_macroXmlPath = QByteArray(path ? path : "");
}

void DMacroListItem::setMacroInfo(QString index, QString name)
{
    m_index = std::move(index);
    m_name = std::move(name);
    ui->label_MacroName->setText(m_name);
}

// Swaps the whole sheet of the row's frame. Only the unselected sheet has a hover rule, so a
// selected row keeps its colour under the pointer. No signal is emitted, and the owner has to
// deselect the other rows.
void DMacroListItem::setSelected(bool selected)
{
    m_selected = selected;
    if (selected)
        ui->frame_5->setStyleSheet(
            QStringLiteral(
                "QFrame{border:none;}"
                "QFrame#frame_5{border:none; border-bottom:1px solid rgb(%1); background-color:rgb(%2);}")
                .arg(m_borderColor, m_selectedColor));
    else
        ui->frame_5->setStyleSheet(
            QStringLiteral("QFrame{border:none;}"
                           "QFrame#frame_5{border:none; border-bottom:1px solid rgb(%1);}"
                           "QFrame#frame_5:hover{background-color:rgb(%2);}")
                .arg(m_borderColor, m_hoverColor));
}

// Reports a press of whichever mouse button. The base class is not called, so the press stays
// accepted and does not travel on to the parent. A double click delivers its first press here, so
// the row is selected before its editor opens.
void DMacroListItem::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    emit sigMacroItemMouseClicked(m_index, m_name);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    openNameEditor();
}

void DMacroListItem::openNameEditor()
{
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
    // However it opens (double click, the menu), typing goes straight into the name.
    editKeys::beginEditing(ui->lineEdit_MacroName, m_name);
}

void DMacroListItem::onCloseMenuWidow()
{
    // The pointer is a QPointer and turns null if the popup is destroyed, hence the check.
    if (m_popup) m_popup->hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_index, m_name);
}

void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_index, m_name);
}

void DMacroListItem::onMacroModifyNanme()
{
    openNameEditor();
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // One popup and menu per row, built on first use: a new pair on every click would pile up
    // until the row goes.
    if (!m_popup) {
        auto* menu = new macroMenuToolWidget(this);
        connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
        connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
        connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
        connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);
        m_popup = new ArrowWidget(0, this);
        m_popup->setSize(160, 130);
        m_popup->setStartPos(73);
        m_popup->setCenterWidget(menu);
    }
    // The anchor is computed on every click, since the row may have scrolled or the window moved
    // since the popup was last shown.
    QPushButton* button = ui->pushButton_MacroOperate;
    // At the button's centre 6 above its bottom minus (80, 20): the tip (73 + 7 from the left edge, the
    // border below the top) 11 pixels above the button's bottom.
    m_popup->placeBeside(button, button->mapToGlobal(QPoint(button->width() / 2, button->height() - 11)));
    m_popup->show();
    windowSystem::activate(m_popup);
}

// Stores the edited name first and changes the row only if the store took it. An empty text or a
// refused write leaves the editor page open. An unchanged name is written like a new one.
void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString text = ui->lineEdit_MacroName->text();
    if (text.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    // The index goes out as Latin-1 and the name as UTF-8, so names outside ASCII survive. The
    // temporary byte arrays live until the call returns, which keeps both pointers valid.
    if (!CQuorinXML_ModifyMacroNodeName(m_macroXmlPath, m_index.toLatin1().constData(),
                                        text.toUtf8().constData())) {
        // The row keeps the stored name; the editor stays open with the text typed.
        emit sigModifyMacroItemNameFailed();
        return;
    }
    ui->label_MacroName->setText(text);
    // Must be set before the success signal: the page's slot reads macroName() from the row to
    // update its own copy.
    m_name = text;
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

// Only the page is switched; m_name was never touched, and the next opening passes it to the
// editor again.
void DMacroListItem::on_pushButton_Cancel_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
