/*
 * Sets up an empty widget from its generated form and deletes the form afterwards.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyColorRgbFrameItem.h"

#include "ui_keyColorRgbFrameItem.h"

keyColorRgbFrameItem::keyColorRgbFrameItem(QWidget* parent)
    : QWidget(parent), ui(new Ui::keyColorRgbFrameItem)
{
    ui->setupUi(this);
}

keyColorRgbFrameItem::~keyColorRgbFrameItem()
{
    delete ui;
}
