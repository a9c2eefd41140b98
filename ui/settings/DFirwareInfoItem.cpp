/*
 * Shows two texts in theme-styled labels; the first is shortened before display, so shownInfo()
 * returns what is visible and not the text passed in.
 */
#include "ui/settings/DFirwareInfoItem.h"

#include "app/DDataManager.h"
#include "ui_DFirwareInfoItem.h"
#include "widgets/themeStyle.h"

DFirwareInfoItem::DFirwareInfoItem(QWidget* parent) : QWidget(parent), ui(new Ui::DFirwareInfoItem)
{
    ui->setupUi(this);
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    const QString label =
        QString("color: %1; font: 75 12pt \"%2\";").arg(themeStyle::css(theme.TextDefaultColor), theme.TextFont);
    ui->label_HidInfo->setStyleSheet(label);
    ui->label_DataTimeInfo->setStyleSheet(label);
    ui->frame->setStyleSheet("QFrame#frame{border: none; border-bottom: 1px solid rgb(50,50,50);}");
}

DFirwareInfoItem::~DFirwareInfoItem()
{
    delete ui;
}

void DFirwareInfoItem::setInfoTexts(QString info, QString second)
{
    // The cut is at the first hyphen: "KB-V1-A" shows "V1-A". A text that ends with its only
    // hyphen shows as empty.
    const int hyphen = info.indexOf('-');
    ui->label_HidInfo->setText(hyphen < 0 ? info : info.mid(hyphen + 1));
    ui->label_DataTimeInfo->setText(second);
}

QString DFirwareInfoItem::shownInfo() const
{
    return ui->label_HidInfo->text();
}

QString DFirwareInfoItem::shownSecond() const
{
    return ui->label_DataTimeInfo->text();
}
