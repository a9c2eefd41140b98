/*
 * Fills a tip laid out by its generated form with five texts and hides either of two frames.
 * setTipInfo writes each label even inside a hidden frame, so one call replaces the whole content
 * of the tip.
 */
#include "ui/mainwidget/devicePage/keyboardView/DMagneticCustomEventTipView.h"

#include "ui_DMagneticCustomEventTipView.h"

DMagneticCustomEventTipView::DMagneticCustomEventTipView(QWidget* parent)
    : QWidget(parent), ui(new Ui::DMagneticCustomEventTipView)
{
    ui->setupUi(this);
}

DMagneticCustomEventTipView::~DMagneticCustomEventTipView()
{
    delete ui;
}

void DMagneticCustomEventTipView::setTipInfo(QString text1, QString text2, QString text3, QString text4,
                                             QString text5, bool hideCenter, bool hideBottom)
{
    ui->label_1->setText(text1);
    ui->label_2->setText(text2);
    ui->label_3->setText(text3);
    ui->label_4->setText(text4);
    ui->label_5->setText(text5);
    ui->frame_Center->setHidden(hideCenter);
    ui->frame_Bottom->setHidden(hideBottom);
}
