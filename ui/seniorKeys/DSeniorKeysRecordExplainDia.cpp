/*
 * Shows one page of a stacked widget, picked once in the constructor by a page number, and fills
 * the explanation label with translated text when that page is the first.
 */
#include "ui/seniorKeys/DSeniorKeysRecordExplainDia.h"

#include "ui_DSeniorKeysRecordExplainDia.h"

DSeniorKeysRecordExplainDia::DSeniorKeysRecordExplainDia(int page, QWidget* parent)
    : QWidget(parent), ui(new Ui::DSeniorKeysRecordExplainDia)
{
    ui->setupUi(this);
    // A number other than 1, 2 or 3 matches no branch, so the page set in the form stays in front
    // and the label keeps its form text.
    if (page == 2) {
        ui->stackedWidget->setCurrentWidget(ui->page_Explain02);
    } else if (page == 3) {
        ui->stackedWidget->setCurrentWidget(ui->page_Explain03);
    } else if (page == 1) {
        ui->stackedWidget->setCurrentWidget(ui->page_Explain01);
        // Two entries for the translators, one per way of picking.
        ui->label_KeyRecordExplain->setText(
            tr("When \"Single Key\" is selected, simply click a certain key to complete key configuration;") +
            "\n" +
            tr("When \"Key Combination\" is selected, at least one combination key and one other key need to "
               "be "
               "selected to complete the input of the combination key, such as L_Shift+A or "
               "L_Shift+L_Ctrl+A;"));
    }
}

DSeniorKeysRecordExplainDia::~DSeniorKeysRecordExplainDia()
{
    delete ui;
}
