// The device list's side of the window: the strip painted behind it, its fold button and the
// selected device's names in the title bar, which also fold the list.
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "app/DDataManager.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DMainWidget.h"
#include "widgets/themeStyle.h"

namespace {

const int kTitleHeight = 45;
const int kDeviceListStripWidth = 231;

// The red, green and blue of a theme colour text; a fourth (alpha) part is ignored.
QColor opaqueThemeColor(const QString& text)
{
    const QStringList parts = text.split(',');
    auto part = [&](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    return QColor(part(0), part(1), part(2));
}

}  // namespace

void DMainWidget::onClickCtrlHidListStatusBut()
{
    m_deviceListShown = !m_deviceListShown;
    styleDeviceListCtrlBut();
    if (m_devicePage) m_devicePage->setDeviceListVisible(m_deviceListShown);
    placeDeviceListCtrlBut();
}

void DMainWidget::styleDeviceListCtrlBut()
{
    // The arrow points the way the list goes: towards the window's edge to hide it, away to show it.
    // A right-to-left window keeps the list at its right edge, so the arrows swap.
    const bool pointsLeft = m_deviceListShown != (layoutDirection() == Qt::RightToLeft);
    themeStyle::setSheet(m_deviceListCtrlBut,
                         pointsLeft
                             ? buttonSheet(":/images/listCtrlHideDef.png", ":/images/listCtrlHideSel.png")
                             : buttonSheet(":/images/listCtrlShowDef.png", ":/images/listCtrlShowSel.png"));
}

void DMainWidget::placeDeviceListCtrlBut()
{
    if (!m_deviceListCtrlBut) return;
    const int h = contentsRect().height();
    const QRect place(m_deviceListShown ? 233 : 5, (h - 300) / 2 + 50 - 100 / 2, 10, 100);
    m_deviceListCtrlBut->setGeometry(QStyle::visualRect(layoutDirection(), rect(), place));
    m_deviceListCtrlBut->raise();
    update();
}

void DMainWidget::onReturnHidLikeName(QString productName, QString likeName)
{
    m_productName = productName;
    m_deviceName = likeName;
    ui->label_ProductName->setText(m_productName);
    ui->label_DeviceName->setText(m_deviceName);
    if (DDataManager::instance()->getDeviceListCtrlFlag()) {
        m_deviceListShown = productName == "HID" && likeName == "RGB";
        onClickCtrlHidListStatusBut();
    }
}

void DMainWidget::paintEvent(QPaintEvent* event)
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    const QColor leftColor = opaqueThemeColor(theme.DeviceLeftBgColor);
    const QColor rightColor = opaqueThemeColor(theme.DeviceRightBgColor);
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect contents = contentsRect();
        const int w = contents.width(), h = contents.height();
        // The device list's strip stands at the window's leading edge (the right one right to left).
        const auto mirrored = [this](const QRect& r) {
            return QStyle::visualRect(layoutDirection(), rect(), r);
        };
        painter.fillRect(mirrored(QRect(0, kTitleHeight, kDeviceListStripWidth, h)),
                         m_deviceListShown ? leftColor : rightColor);
        painter.fillRect(mirrored(QRect(kDeviceListStripWidth, kTitleHeight, w, h)), rightColor);
    }
    QWidget::paintEvent(event);
}

void DMainWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeDeviceListCtrlBut();
}

void DMainWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && m_deviceListCtrlBut) {
        styleDeviceListCtrlBut();
        placeDeviceListCtrlBut();
    }
}
