/*
 * Fills one page of a form with the explanation for the given kind and deletes the other pages, so
 * that the stack's size follows the remaining text. The choice is final: after construction only
 * the current page and its labels may be reached through ui. Deletion runs from the last index
 * down because removing a page shifts those behind it.
 */
#include "ui/mainwidget/devicePage/trigger/DKeyCalibrationExplainDia.h"

#include "app/DDataManager.h"
#include "ui_DKeyCalibrationExplainDia.h"
#include "widgets/themeStyle.h"

DKeyCalibrationExplainDia::DKeyCalibrationExplainDia(int kind, QWidget* parent)
    : QWidget(parent), ui(new Ui::DKeyCalibrationExplainDia)
{
    ui->setupUi(this);
    // The steps in the theme's text colour: the bubble takes the theme's background.
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    // Has to follow setupUi, which sets the style sheet being edited. The search is for the exact
    // text, so a different spelling of that grey in the form would stay unchanged.
    setStyleSheet(
        styleSheet().replace(QStringLiteral("rgb(204, 204, 204)"), themeStyle::css(theme.TextDefaultColor)));
    // The page must be made current here, since the loop below keeps only the current one.
    switch (kind) {
        case Calibration:
            ui->stackedWidget->setCurrentWidget(ui->page_1);
            ui->label_1->setText(tr("1.Into key calibration mode first;"));
            ui->label_2->setText(tr("2.Select one key;"));
            ui->label_3->setText(tr("3.Clicked \"Start calibration\";"));
            ui->label_4->setText(tr("4.Press the selected key;"));
            ui->label_5->setText(tr("5.Return key calibration results;"));
            break;
        case QuickTrigger:
            ui->stackedWidget->setCurrentWidget(ui->page_2);
            ui->label_6->setText(tr("When enabled, the quick trigger will only terminate when you completely "
                                    "release the button.") +
                                 QStringLiteral("\n") +
                                 tr("When disabled, the key is released until the axis triggers the travel "
                                    "and terminates the quick "
                                    "trigger."));
            break;
        case PressDuration:
            ui->stackedWidget->setCurrentWidget(ui->page_3);
            ui->label_7->setText(tr("Set the required press key duration for triggering."));
            break;
        default:
            break;  // the form's placeholders on the first page
    }
    // The bubble is as tall as its own text needs (the stack would size for its tallest page).
    for (int i = ui->stackedWidget->count() - 1; i >= 0; --i)
        if (QWidget* page = ui->stackedWidget->widget(i); page != ui->stackedWidget->currentWidget())
            delete page;
}

DKeyCalibrationExplainDia::~DKeyCalibrationExplainDia()
{
    // Frees only the struct of pointers; the widgets are children of this one and go with it.
    delete ui;
}
