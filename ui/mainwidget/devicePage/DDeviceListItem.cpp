/*
 * Fills one card from a device record and keeps a copy of that record, which a mouse press sends
 * out again. setHidInfo is the main way in: it stores the record, sets the names, loads the
 * picture and finally applies the online state, which may show or hide the card. Theme colours are
 * read from DDataManager, and the border colour among them is kept for later selection changes.
 */
#include "ui/mainwidget/devicePage/DDeviceListItem.h"

#include <QDebug>

#include <QImage>
#include <QMap>
#include <QMouseEvent>
#include <QPixmap>
#include <QSize>

#include <cstring>

#include "app/DDataManager.h"
#include "devicelib/fixed_text.h"
#include "ui_DDeviceListItem.h"
#include "widgets/themeStyle.h"

namespace {

const int kCardWidth = 190;
const int kCardHeight = 140;

// Models whose picture is shown at a size of its own instead of the card's picture area.
const QMap<QString, QSize>& pictureSizes()
{
    static const QMap<QString, QSize> sizes;
    return sizes;
}

}  // namespace

DDeviceListItem::DDeviceListItem(QWidget* parent) : QWidget(parent), ui(new Ui::DDeviceListItem)
{
    ui->setupUi(this);
    setFixedSize(kCardWidth, kCardHeight);

    // A child laid over the whole card to dim it. It takes its size from the card, so the fixed
    // size must be set before this.
    m_offlineMask = new QWidget(this, Qt::FramelessWindowHint);
    m_offlineMask->resize(size());
    // Makes the plain widget paint the background that its style sheet gives it.
    m_offlineMask->setAttribute(Qt::WA_StyledBackground);
    m_offlineMask->hide();

    applyThemeStyle();
}

// Defined here because QScopedPointer needs the complete Ui type to delete it, and the header only
// declares that type.
DDeviceListItem::~DDeviceListItem() = default;

// Only an isOnline of exactly 1 counts as connected; the cable or wireless text is chosen after
// that.
QString DDeviceListItem::connectionSuffix(const hidStructInfoAll& hidInfo)
{
    if (hidInfo.isOnline != 1) return "(OffLine)";
    return hidInfo.hidUsbOrDongle == 0 ? "(USB)" : "(2.4G)";
}

QString DDeviceListItem::picturePath(const QString& hidName)
{
    return DDataManager::getAppDirPath() + "/images/hidImages/Keyboard_" + hidName + ".png";
}

// The record is stored first because the steps below, showPicture included, read it from the
// member.
void DDeviceListItem::setHidInfo(hidStructInfoAll hidInfo)
{
    m_hidInfo = hidInfo;

    if (QString::fromLocal8Bit(devicelib::fixedBytes(m_hidInfo.productName)).isEmpty()) {
        ui->label_ProductName->hide();
        ui->label_DeviceName->setAlignment(Qt::AlignCenter);
    } else {
        ui->label_ProductName->show();
        ui->label_ProductName->setText(devicelib::fixedUtf8(m_hidInfo.productName));
    }

    ui->label_DeviceName->setText(QString::fromLocal8Bit(devicelib::fixedBytes(m_hidInfo.likeName)) +
                                  connectionSuffix(m_hidInfo));

    showPicture();
    setOnlineStatus(m_hidInfo.isOnline);
}

void DDeviceListItem::showPicture()
{
    const QString model = devicelib::fixedLatin1(m_hidInfo.hidName);
    // A model without a size of its own gets the card less 4 pixels each way, 186 by 136.
    const QSize area = pictureSizes().value(model, QSize(width() - 4, height() - 4));
    // Read as an image, not a pixmap: a pixmap read from a file stays in the pixmap cache at full
    // size, while the card only keeps the scaled copy.
    const QImage picture(picturePath(model));
    if (picture.isNull()) {
        qWarning().noquote() << "missing picture:" << picturePath(model);
        // Clears the label so that a card given a new record does not go on showing the previous
        // model's picture.
        ui->label_DeviceImage->setPixmap(QPixmap());
        return;
    }
    // The proportions are kept, so a picture of 372 by 136 becomes 186 by 68 and does not fill the
    // area's height.
    ui->label_DeviceImage->setPixmap(
        QPixmap::fromImage(picture.scaled(area, Qt::KeepAspectRatio, Qt::FastTransformation)));
}

// Both states draw a border one pixel wide and differ only in its opacity, so selecting a card
// does not shift its contents. The hover rule shows the border in either state. m_borderColor must
// hold just the three colour components, as the alpha is added here.
void DDeviceListItem::setSelected(bool selected)
{
    m_isSelected = selected;
    const QString sheet = selected ? "QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, 255); } "
                                     "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }"
                                   : "QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, 0); } "
                                     "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }";
    themeStyle::setSheet(ui->frame_DeviceImageBg, sheet.arg(m_borderColor));
}

void DDeviceListItem::setOnlineStatus(int online)
{
    m_onlineStatus = online;
    // Keeps the stored record in step, so that a later press reports the current state.
    m_hidInfo.isOnline = online;
    const bool onlineOnly = DDataManager::instance()->getDeviceListCtrlFlag();
    if (online == 0) {
        m_offlineMask->setObjectName("widget");
        themeStyle::setSheet(m_offlineMask, "#widget {background-color:rgba(10, 10, 10, 100);}");
        m_offlineMask->show();
        // Brings the mask above the card's other children, which would otherwise cover it.
        m_offlineMask->raise();
        // The border shows the selection only while the card is online; the flag itself is kept.
        const bool keep = m_isSelected;
        setSelected(false);
        m_isSelected = keep;
        if (onlineOnly) hide();
    } else {
        m_offlineMask->hide();
        if (onlineOnly) show();
    }
}

// Takes the border colour first and ends with setSelected, which builds the border's sheet from
// it; otherwise the border would keep the old theme's colour.
void DDeviceListItem::applyThemeStyle()
{
    DDataManager* data = DDataManager::instance();
    const themeColorInfo theme = data->getThemeColorInfo();
    m_borderColor = theme.TextCheckedColor;

    themeStyle::setSheet(
        ui->frame,
        QString("QFrame#frame{ background-color: rgb(%1);}").arg(theme.DeviceListAreaDefaultBgColor));

    themeStyle::setSheet(ui->label_ProductName,
                         QString("QLabel#label_ProductName{ color: rgb(%1);}").arg(theme.TextCheckedColor));
    QFont productFont = data->getFont(0);
    productFont.setPointSize(11);
    ui->label_ProductName->setFont(productFont);

    themeStyle::setSheet(ui->label_DeviceName,
                         QString("QLabel#label_DeviceName{ color: rgb(%1);}").arg(theme.TextDefaultColor));
    QFont nameFont = data->getFont(1);
    nameFont.setPointSize(12);
    ui->label_DeviceName->setFont(nameFont);

    setSelected(m_isSelected);
}

// Replaces the shown name only; the stored record is unchanged, and the next setHidInfo writes the
// real name again.
void DDeviceListItem::setDemoNumber(int number)
{
    ui->label_DeviceName->setText(QString("Demo keyboard %1").arg(number));
}

// A press on the offline mask arrives here as well, since a plain QWidget ignores it and Qt hands
// it to the parent. Accepting it stops it from going on to the card's own parent.
void DDeviceListItem::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit sigHidItemMouseClicked(m_hidInfo);
}
