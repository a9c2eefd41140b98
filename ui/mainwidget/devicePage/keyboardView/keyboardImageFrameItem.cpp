#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"

#include <cstring>

#include "app/DDataManager.h"
#include "ui_keyboardImageFrameItem.h"
#include "widgets/themeStyle.h"

keyboardImageFrameItem::keyboardImageFrameItem(QWidget* parent)
    : QWidget(parent), ui(new Ui::keyboardImageFrameItem)
{
    ui->setupUi(this);
}

keyboardImageFrameItem::~keyboardImageFrameItem()
{
    delete ui;
}

QString keyboardImageFrameItem::picturePath(const QString& model, int mode)
{
    const QString suffix = (mode >= 0 && mode <= 2) ? "_" + QString::number(mode) : QString();
    return DDataManager::getAppDirPath() + "/images/hidImages/Keyboard_" + model + suffix + ".png";
}

void keyboardImageFrameItem::loadImage(hidStuInfo info)
{
    m_modelName = QString::fromLocal8Bit(info.modelName,
                                         static_cast<int>(strnlen(info.modelName, sizeof info.modelName)));
    showPicture(-1);
}

void keyboardImageFrameItem::setPictureVariant(int mode)
{
    showPicture(mode);
}

void keyboardImageFrameItem::setFrameSize(int width, int height)
{
    ui->frame->setFixedSize(width, height);
}

void keyboardImageFrameItem::showPicture(int mode)
{
    m_picture = picturePath(m_modelName, mode);
    // Quoted: unquoted, an apostrophe or a parenthesis in the program's directory breaks the url().
    ui->frame->setStyleSheet(QString("QFrame#frame{border-image: %1;}").arg(themeStyle::cssUrl(m_picture)));
}
