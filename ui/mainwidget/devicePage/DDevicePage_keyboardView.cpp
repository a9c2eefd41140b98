// The device page's keyboard view: building it for the selected keyboard, zoom, theme and the
// relays between the drag area and the view.
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"
#include "ui_DDevicePage.h"
#include "widgets/themeStyle.h"

namespace {

constexpr int kLightingTab = 1;
constexpr int kTriggerTab = 4;
constexpr int kCustomLightMode = 10;

}  // namespace

keyboardButCustom* DDevicePage::keyCapAt(int row, int column) const
{
    if (row < 0 || row >= 6 || column < 0 || column >= 22) return nullptr;
    return m_keyCapGrid[row][column];
}

void DDevicePage::buildKeyboardView(const hidStructInfoAll& record)
{
    m_zoomFactor = 1.0f;
    ui->label_Multiple->setText(QString::number(m_zoomFactor, 'f', 1));

    delete m_keyboardViewContainer;  // the view and the drag area with it
    m_keyboardViewContainer = nullptr;
    m_keyboardView = nullptr;
    m_dragArea = nullptr;
    for (auto& row : m_keyCapGrid)
        for (auto& cap : row) cap = nullptr;

    if (!m_keyboardScroll) {
        // At zoom 1.0 the keyboard fits and the area shows no scroll bar: the view looks as if it
        // lay on the page itself. A larger zoom scrolls instead of cutting keys off.
        m_keyboardScroll = new QScrollArea(ui->hidDeviceShowFrame);
        m_keyboardScroll->setObjectName(QStringLiteral("scrollArea_keyboardView"));
        m_keyboardScroll->setFrameShape(QFrame::NoFrame);
        m_keyboardScroll->setWidgetResizable(true);
        m_keyboardScroll->viewport()->setAutoFillBackground(false);
        ui->horizontalLayout_17->addWidget(m_keyboardScroll);
        applyKeyboardScrollTheme();
        m_keyboardScroll->show();  // at once, like the view it carries, not on the layout's next turn
    }
    m_keyboardViewContainer = new QWidget;
    m_keyboardViewContainer->setObjectName(QStringLiteral("keyboardViewContainer"));
    m_keyboardView = new hidDeviceJoinFrame(m_keyboardViewContainer);
    connect(m_keyboardView, &hidDeviceJoinFrame::sigDragAreaMoveOneKey, this,
            &DDevicePage::onDragAreaMoveOneKey);
    connect(m_keyboardView, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged, this,
            &DDevicePage::onTheDragAreaHaveChanged);
    m_dragArea = new dragShowArea(m_keyboardViewContainer);
    connect(m_dragArea, &dragShowArea::sigDragArea, this, &DDevicePage::onDragArea_SelectKeys);
    connect(m_dragArea, &dragShowArea::sigDragShowAreaMouseMovePoint, this,
            &DDevicePage::onDragShowAreaMouseMovePoint);
    connect(m_dragArea, &dragShowArea::sigDragAreaMousePressOrRelease, this,
            &DDevicePage::onDragAreaMousePressOrRelease);
    const QColor band = keySelectFrame::themeAccentColour();
    m_dragArea->setDragColor(band.red(), band.green(), band.blue());

    m_keyboardView->buildKeyboardView(record);
    auto* stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_keyboardView);
    stack->addWidget(m_dragArea);
    m_keyboardViewContainer->setLayout(stack);
    m_keyboardScroll->setWidget(m_keyboardViewContainer);

    const QList<keyboardButCustom*> caps = DDataManager::instance()->getKeyButtonList();
    for (int i = 0; i < caps.size() && i < keyGrid::kKeys; ++i)
        m_keyCapGrid[i / keyGrid::kColumns][i % keyGrid::kColumns] = caps.at(i);

    // The drag area starts beneath the view, so clicks reach the key caps.
    m_dragArea->lower();
    m_keyboardView->raise();
    m_keyboardView->show();
    m_keyboardViewContainer->show();
}

void DDevicePage::setZoom(float factor)
{
    m_zoomFactor = factor;
    ui->label_Multiple->setText(QString::number(m_zoomFactor, 'f', 1));
    if (m_keyboardView) m_keyboardView->setZoom(m_zoomFactor, true);
}

void DDevicePage::applyKeyboardScrollTheme()
{
    if (!m_keyboardScroll) return;
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    themeStyle::setSheet(
        m_keyboardScroll,
        "QScrollArea#scrollArea_keyboardView, QWidget#keyboardViewContainer{background: transparent;}");
    // Thin bars in the theme's scroll colours, each with a sheet of its own (what the area's sheet
    // says about its bars does not reach them).
    for (QScrollBar* bar : {m_keyboardScroll->horizontalScrollBar(), m_keyboardScroll->verticalScrollBar()}) {
        const bool across = bar->orientation() == Qt::Horizontal;
        themeStyle::setSheet(
            bar, QString("QScrollBar{background: transparent; %1: 6px; margin: 0px; border: none;}"
                         "QScrollBar::handle{background: %2; min-%3: 20px; border-radius: 3px;}"
                         "QScrollBar::handle:hover{background: %4;}"
                         "QScrollBar::add-line, QScrollBar::sub-line{width: 0px; height: 0px; border: none;}"
                         "QScrollBar::add-page, QScrollBar::sub-page{background: transparent;}")
                     .arg(across ? "height" : "width", themeStyle::css(theme.AllScrollBarColorDef),
                          across ? "width" : "height", themeStyle::css(theme.AllScrollBarColorHover)));
    }
}

void DDevicePage::applyKeyboardViewTheme()
{
    applyKeyboardScrollTheme();
    const QColor accent = keySelectFrame::themeAccentColour();
    for (auto& row : m_keyCapGrid)
        for (keyboardButCustom* cap : row) {
            if (!cap) continue;
            cap->setThemeColors(QColor(220, 40, 45, 255), accent);
            cap->setLightDisplayOn(true);
        }
    if (m_dragArea) m_dragArea->setDragColor(accent.red(), accent.green(), accent.blue());
    // The window behind the picture has the new theme's colours now.
    if (m_keyboardView) m_keyboardView->pictureLayer()->invalidateCache();
}

void DDevicePage::setUpProfilesForDevice(const hidStructInfoAll& record)
{
    openKeyboardProfiles(record);
}

// ---- drag selection relays ---------------------------------------------------------------------

bool DDevicePage::dragSelectionApplies() const
{
    return m_mainTabId == kTriggerTab ||
           (m_mainTabId == kLightingTab && m_keyboardLightMode == kCustomLightMode);
}

void DDevicePage::onDragArea_SelectKeys(int startX, int startY, int endX, int endY)
{
    if (!dragSelectionApplies() || !m_keyboardView) return;
    // A click without a drag.
    if (startX == endX && startY == endY && startX && startY && endX && endY) return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (startX == endX || startY == endY) {
        // A band without width or height clears the selection.
    } else if (startX < endX && startY < endY) {
        x1 = startX, y1 = startY, x2 = endX, y2 = endY;
    } else if (startX > endX && startY > endY) {
        x1 = endX, y1 = endY, x2 = startX, y2 = startY;
    } else if (startX < endX) {  // left of and below
        x1 = startX, y1 = endY, x2 = endX, y2 = startY;
    } else {  // right of and above
        x1 = endX, y1 = startY, x2 = startX, y2 = endY;
    }
    m_keyboardView->selectKeysInArea(x1, y1, x2, y2);
}

void DDevicePage::onDragShowAreaMouseMovePoint(int moveX, int moveY)
{
    if (!dragSelectionApplies() || !m_keyboardView) return;
    m_keyboardView->hoverKeyAt(moveX, moveY, m_mainTabId);
}

void DDevicePage::onDragAreaMousePressOrRelease(bool isMousePress)
{
    if (!dragSelectionApplies() || !m_keyboardView) return;
    m_keyboardView->setMousePressed(isMousePress);
}

void DDevicePage::onDragAreaMoveOneKey(bool isSelectedOneKey)
{
    if (m_dragArea) m_dragArea->setSingleKeyMode(isSelectedOneKey);
}

void DDevicePage::onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY)
{
    // Key travel and custom light act on the drag selection.
    Q_UNUSED(selectedStatus);
    if (m_mainTabId == kTriggerTab) travelSelectionChanged(operateType, indexX, indexY);
}
