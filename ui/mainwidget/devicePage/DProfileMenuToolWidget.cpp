/*
 * Turns mouse presses on five labels into the signals for creating, deleting, exporting, importing
 * and renaming a profile. The constructor sets the texts, installs the widget as event filter on
 * the labels and styles them from the current theme. From then on eventFilter does the work,
 * emitting the close signal and then the one that belongs to the pressed label.
 */
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"

#include <QEvent>

#include "app/DDataManager.h"
#include "ui_DProfileMenuToolWidget.h"
#include "widgets/languageWatch.h"

DProfileMenuToolWidget::DProfileMenuToolWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::DProfileMenuToolWidget)
{
    ui->setupUi(this);
    // Shared by the first fill and the language change, so a new label needs its text only here.
    const auto setTexts = [this] {
        ui->label_CreateNew->setText(tr("Create"));
        ui->label_Delete->setText(tr("Delete"));
        ui->label_Export->setText(tr("Export"));
        ui->label_Import->setText(tr("Import"));
        ui->label_ModifyNanme->setText(tr("Modify Name"));
    };
    setTexts();
    onLanguageChange(this, setTexts);
    // QLabel has no clicked signal, so presses are caught by the filter. A new entry needs a place
    // in this list and a branch in eventFilter.
    for (QLabel* label :
         {ui->label_CreateNew, ui->label_Delete, ui->label_Export, ui->label_Import, ui->label_ModifyNanme})
        label->installEventFilter(this);

    // Built once: every opening makes a new menu, so a theme change shows at the next opening.
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    setStyleSheet(QString("QLabel{color: rgb(%1); font-family: %2; font-weight: 75; font-size: 10pt; "
                          "background-color: rgb(%3);}"
                          "QLabel:hover{background-color: rgb(%4);}"
                          "QLabel:pressed{background-color: rgb(%5);}")
                      .arg(theme.MacroListItemTextColor, theme.TextFont, theme.MacroLeftBgColor,
                           theme.MacroListItemHoverColor, theme.MacroListItemSelectedColor));
}

DProfileMenuToolWidget::~DProfileMenuToolWidget() = default;

bool DProfileMenuToolWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Stays null for any other watched object, and then nothing is emitted.
        void (DProfileMenuToolWidget::*entry)() = nullptr;
        if (watched == ui->label_CreateNew)
            entry = &DProfileMenuToolWidget::sigProfileCreate;
        else if (watched == ui->label_Delete)
            entry = &DProfileMenuToolWidget::sigProfileDelete;
        else if (watched == ui->label_Export)
            entry = &DProfileMenuToolWidget::sigProfileExport;
        else if (watched == ui->label_Import)
            entry = &DProfileMenuToolWidget::sigProfileImport;
        else if (watched == ui->label_ModifyNanme)
            entry = &DProfileMenuToolWidget::sigProfileModifyName;
        if (entry) {
            // Closing goes first, so directly connected handlers have finished with the menu
            // before the action starts. They must not delete this widget at once, since the next
            // signal is still emitted from it.
            emit sigCloseMenuWidow();
            emit(this->*entry)();
        }
    }
    // The press is not consumed; the label still receives it.
    return QWidget::eventFilter(watched, event);
}
