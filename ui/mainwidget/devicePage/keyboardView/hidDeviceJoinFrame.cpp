/*
 * Stacks a keyboard picture under its key caps, scales both, and turns pointer positions and
 * dragged rectangles into hovered and selected keys. buildKeyboardView comes first: loading the
 * key layer emits sigKeyboardAlreadyLoad, which fills the hit grid that hoverKeyAt searches. The
 * layout records stay unscaled; setZoom, selectKeysInArea and hoverKeyAt derive places from them
 * with the zoom and a fixed margin of 10 pixels. m_hoverKey and m_dragSelection point at caps
 * owned by the key layer, which this class marks but does not delete.
 */
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"

#include <QStackedLayout>

#include <algorithm>
#include <cstring>

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/keyboardView/keyColorRgbFrameItem.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImageFrameItem.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardModels.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"
#include "ui_hidDeviceJoinFrame.h"

namespace {

// Reads at most N bytes, so a field that fills its array without a closing zero is still read
// within bounds.
template <size_t N>
QString fieldText(const char (&field)[N])
{
    return QString::fromLocal8Bit(field, static_cast<int>(strnlen(field, N)));
}

// The source length is bounded by M and the copy by N - 1, so the result is terminated even when
// the source is not: "keyboard" copied into char[4] becomes "key".
template <size_t N, size_t M>
void copyField(char (&to)[N], const char (&from)[M])
{
    const size_t n = std::min(N - 1, strnlen(from, M));
    std::memcpy(to, from, n);
    to[n] = '\0';
}

// Takes the bounds in either order and includes both, so a band dragged up or to the left works
// like one dragged down to the right.
bool between(int v, int a, int b)
{
    return v >= std::min(a, b) && v <= std::max(a, b);
}

}  // namespace

hidDeviceJoinFrame::hidDeviceJoinFrame(QWidget* parent) : QWidget(parent), ui(new Ui::hidDeviceJoinFrame)
{
    ui->setupUi(this);
    // A picture of the keyboard: left to right as the keyboard itself, in every language.
    setLayoutDirection(Qt::LeftToRight);
}

hidDeviceJoinFrame::~hidDeviceJoinFrame()
{
    delete ui;
}

QFrame* hidDeviceJoinFrame::pictureArea() const
{
    return ui->frame_hidSpace;
}

// The first decimal comes from cutting value * 10: 12.4375 gives 124, decimal 4, and so 13, while
// 12.25 gives 122, decimal 2, and so 12.
int hidDeviceJoinFrame::scaleToPixels(float value)
{
    const int firstDecimal = static_cast<int>(value * 10.0f) % 10;
    return firstDecimal >= 4 ? static_cast<int>(value + 1.0f) : static_cast<int>(value);
}

void hidDeviceJoinFrame::buildKeyboardView(hidStructInfoAll record)
{
    m_modelName = fieldText(record.hidName);
    const QSize picture = pictureSizeByModel(m_modelName);
    // The 20 pixels are a margin of 10 on each side, which setZoom takes off again before it
    // scales.
    m_baseWidth = picture.width() + 20;
    m_baseHeight = picture.height() + 20;
    ui->frame_hidSpace->setFixedSize(m_baseWidth, m_baseHeight);

    m_layerContainer = new QWidget(ui->frame_hidSpace);
    m_keyLayer = new keySelectFrame(m_layerContainer);
    m_colourLayer = new keyColorRgbFrameItem(m_layerContainer);
    m_pictureLayer = new keyboardImageFrameItem(m_layerContainer);
    // Connected before loadKeyboard below, which emits the signal while it runs; a later
    // connection would miss it and leave the hit grid empty.
    connect(m_keyLayer, &keySelectFrame::sigKeyboardAlreadyLoad, this,
            &hidDeviceJoinFrame::onKeyboardAlreadyLoad);

    auto* stack = new QStackedLayout;
    // The default mode shows only the current widget; StackAll keeps the three layers visible
    // together.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_keyLayer);
    stack->addWidget(m_colourLayer);
    stack->addWidget(m_pictureLayer);
    m_layerContainer->setLayout(stack);
    ui->horizontalLayout_2->addWidget(m_layerContainer);
    m_pictureLayer->lower();
    m_colourLayer->lower();
    m_keyLayer->raise();

    hidStuInfo info;
    std::memset(&info, 0, sizeof info);
    copyField(info.hidPath, record.hidPath);
    copyField(info.modelName, record.hidName);
    m_pictureLayer->loadImage(info);
    m_keyLayer->loadKeyboard(info);
    m_keyLayer->setLightShowMode(false, true);
    updateCapLegends(QSize(m_baseWidth, m_baseHeight));
}

// Each mask is made for the geometry its cap has now, so the caps must already be placed for the
// same area.
void hidDeviceJoinFrame::updateCapLegends(const QSize& area)
{
    if (!m_keyLayer || !m_pictureLayer) return;
    const QMap<int, keyboardButCustom*> caps = m_keyLayer->getKeyButtonMap();
    for (keyboardButCustom* cap : caps)
        if (cap)
            cap->setLegendMask(m_pictureLayer->legendMask(cap->geometry(), area),
                               keyboardImageFrameItem::kLegendInset);
    m_pictureLayer->endLegendPass();  // the masks are made; the view never reads the copy again
}

// Rebuilds the rows from the flat record list by counting 22 records to a row: record 22, counted
// from 0, lands in row 1, column 0. This relies on each layout row having given 22 records. The
// first record of a row also goes to m_rowHeads, whose position and height give hoverKeyAt the
// vertical band of that row.
void hidDeviceJoinFrame::onKeyboardAlreadyLoad()
{
    const QList<keyPosInfo> records = m_keyLayer->getKeyPosInfoList();
    m_rowHeads.clear();
    if (records.isEmpty()) return;  // nothing to hit
    m_rowHeads.append(records.first());
    int row = 0, column = 0;
    for (const keyPosInfo& info : records) {
        if (column != 0 && column % keySelectFrame::kColumns == 0) {
            ++row;
            column = 0;
            m_rowHeads.append(info);
        }
        if (row >= keySelectFrame::kRows) break;
        m_hitGrid[row][column] = info;
        ++column;
    }
}

void hidDeviceJoinFrame::setZoom(float factor, bool repaint)
{
    Q_UNUSED(repaint);
    const float s = factor;
    // Only the picture scales, not the margin: a base width of 1020 at zoom 1.5 gives 1500 + 20 =
    // 1520.
    const int areaWidth = scaleToPixels(static_cast<float>(m_baseWidth - 20) * s) + 20;
    const int areaHeight = scaleToPixels(static_cast<float>(m_baseHeight - 20) * s) + 20;
    ui->frame_hidSpace->setFixedSize(areaWidth, areaHeight);
    m_zoomFactor = s;
    if (!m_keyLayer) return;

    auto scaled = [s](int v) { return scaleToPixels(static_cast<float>(v) * s); };
    const QMap<int, keyboardButCustom*> caps = m_keyLayer->getKeyButtonMap();
    // Places are computed from the layout records, not from the caps' present geometry, so
    // rounding does not add up over repeated zooms. At 1.5 a posX of 101 gives 151.5, rounded to
    // 152, plus 10 is 162.
    for (const keyPosInfo& info : m_keyLayer->getKeyPosInfoList()) {
        if (info.keyCode == 0) continue;
        keyboardButCustom* cap = caps.value(info.keyCode, nullptr);
        if (!cap) continue;
        const int x = scaled(info.posX) + 10, y = scaled(info.posY) + 10;
        const int w = scaled(info.width), h = scaled(info.height);
        cap->setGeometry(x, y, w, h);
        cap->setOrigin(x, y);
        cap->setCapSize(w, h);
        cap->refresh();
    }
    updateCapLegends(QSize(areaWidth, areaHeight));
    if (DDataManager::instance()->isSpecialEnterKey()) {
        if (keyboardButCustom* enter = caps.value(40, nullptr))
            enter->setEnterShape(scaled(10), scaled(enterUpperHeight(m_modelName)));
    }
    if (!m_keyLayer->hasSideLight()) return;
    const QMap<int, sideLightButtonCustom*> segments = m_keyLayer->getSideLightMap();
    for (const sideLightPosInfo& info : m_keyLayer->getSideLightPosInfoList()) {
        if (info.sidePosition == 0) continue;
        int x = 0, y = 0, w = 0, h = 0;
        // Sides 1 to 4 are left, right, top and bottom. Right and bottom strips start 10 pixels
        // before the far edge and keep their thickness, as do left and top strips at coordinate 0;
        // the length along the edge scales. At 1.5 a left strip with posX 0, width 8, posY 20 and
        // height 40 gets x 0, width 8, y 40 and height 60.
        switch (info.sidePosition) {
            case 1:
                x = info.posX != 0 ? scaled(info.posX) + 10 : 0;
                w = info.posX != 0 ? scaled(info.width) : info.width;
                y = scaled(info.posY) + 10;
                h = scaled(info.height);
                break;
            case 2:
                x = areaWidth - 10;
                y = scaled(info.posY) + 10;
                w = info.width;
                h = scaled(info.height);
                break;
            case 3:
                x = scaled(info.posX) + 10;
                y = info.posY != 0 ? scaled(info.posY) + 10 : 0;
                h = info.posY != 0 ? scaled(info.height) : info.height;
                w = scaled(info.width);
                break;
            case 4:
                x = scaled(info.posX) + 10;
                y = areaHeight - 10;
                w = scaled(info.width);
                h = info.height;
                break;
            default:
                break;
        }
        if (x < 0) x = info.posX + 10;
        if (y < 0) y = info.posY + 10;
        sideLightButtonCustom* segment = segments.value(info.index, nullptr);
        if (!segment) continue;
        segment->setGeometry(x, y, w, h);
        segment->setOrigin(x, y);
        segment->setSegmentSize(w, h);
    }
}

// A key counts by its top-left corner alone: posX 100 at zoom 1.5, in a picture area at x 20,
// gives 150 + 20 + 10 = 180, which must lie between x1 and x2. The signal goes out even when no
// key is hit, so listeners also learn of an emptied selection.
void hidDeviceJoinFrame::selectKeysInArea(int x1, int y1, int x2, int y2)
{
    for (keyboardButCustom* cap : qAsConst(m_dragSelection)) cap->setDragMarked(false);
    m_dragSelection.clear();
    if (m_keyLayer) {
        const QPoint o = ui->frame_hidSpace->pos();
        const QMap<int, keyboardButCustom*> caps = m_keyLayer->getKeyButtonMap();
        for (const keyPosInfo& info : m_keyLayer->getKeyPosInfoList()) {
            if (info.keyCode == 0) continue;
            const int left = static_cast<int>(static_cast<float>(info.posX) * m_zoomFactor + o.x() + 10);
            const int top = static_cast<int>(static_cast<float>(info.posY) * m_zoomFactor + o.y() + 10);
            if (!between(left, x1, x2) || !between(top, y1, y2)) continue;
            keyboardButCustom* cap = caps.value(info.keyCode, nullptr);
            if (!cap) continue;
            cap->setDragMarked(true);
            m_dragSelection.append(cap);
        }
    }
    emit sigTheDragAreaHaveChanged(0, -1, -1, -1);
}

void hidDeviceJoinFrame::hoverKeyAt(int x, int y, int tabId)
{
    // The hover key stays fixed while a press is held, so the key toggled by the press remains the
    // hover key until the release.
    if (m_mousePressed) return;
    const QPoint o = ui->frame_hidSpace->pos();
    const int right = ui->frame_hidSpace->width() + o.x();
    const float s = m_zoomFactor;
    bool found = false;
    const QMap<int, keyboardButCustom*> caps =
        m_keyLayer ? m_keyLayer->getKeyButtonMap() : QMap<int, keyboardButCustom*>();
    // Finds the row by the band of its first cell, then searches only the cells of that row. The
    // edges themselves do not count as inside.
    for (int r = 0; r < m_rowHeads.size() && r < keySelectFrame::kRows; ++r) {
        const keyPosInfo& head = m_rowHeads.at(r);
        const int top = static_cast<int>(static_cast<float>(head.posY) * s + o.y() + 10);
        const int bottom = top + static_cast<int>(static_cast<float>(head.height) * s);
        if (!(o.x() < x && x < right && top < y && y < bottom)) continue;
        for (int c = 0; c < keySelectFrame::kColumns; ++c) {
            const keyPosInfo& info = m_hitGrid[r][c];
            if (info.keyCode == 0) continue;
            const int L = static_cast<int>(static_cast<float>(info.posX) * s + o.x() + 10);
            const int T = static_cast<int>(static_cast<float>(info.posY) * s + o.y() + 10);
            const int R = L + static_cast<int>(static_cast<float>(info.width) * s);
            const int B = T + static_cast<int>(static_cast<float>(info.height) * s);
            if (!(L < x && x < R && T < y && y < B)) continue;
            found = true;
            keyboardButCustom* cap = caps.value(info.keyCode, nullptr);
            // Marks change only when the pointer reaches another key, not on each move within the
            // same one.
            if (cap && cap != m_hoverKey) {
                if (m_hoverKey) m_hoverKey->setHovered(false);
                cap->setHovered(true);
                m_hoverKey = cap;
                if (tabId == 4) m_keyLayer->showTravelTip(r, c, info.keyCode, cap);
            }
            break;
        }
        break;
    }
    if (!found && m_hoverKey) {
        m_hoverKey->setHovered(false);
        m_hoverKey = nullptr;
        if (tabId == 4 && m_keyLayer) m_keyLayer->forgetCurrentKey();
    }
    emit sigDragAreaMoveOneKey(found);
}

// The flag is set even with no key under the pointer, since it also holds off hoverKeyAt. Status 1
// reports a key added and -1 a key removed; operate type 1 tells this toggle from the 0 of a new
// rectangle.
void hidDeviceJoinFrame::setMousePressed(bool pressed)
{
    m_mousePressed = pressed;
    if (!pressed || !m_hoverKey) return;
    int status;
    if (m_dragSelection.contains(m_hoverKey)) {
        m_hoverKey->setDragMarked(false);
        m_dragSelection.removeAll(m_hoverKey);
        status = -1;
    } else {
        m_hoverKey->setDragMarked(true);
        m_dragSelection.append(m_hoverKey);
        status = 1;
    }
    emit sigTheDragAreaHaveChanged(1, status, m_hoverKey->row(), m_hoverKey->column());
}

// Once the pointer is null, hoverKeyAt marks the same key again when the pointer returns;
// otherwise it would take it for unchanged.
void hidDeviceJoinFrame::dropHoverKey()
{
    // The pointer left the keys through another page or tab: no move over the drag area tells.
    if (m_hoverKey) m_hoverKey->setHovered(false);
    m_hoverKey = nullptr;
}

// With lightMode false the marks on the caps go but m_dragSelection keeps its keys, so
// getDragSelection still returns them. With true the list is emptied too.
void hidDeviceJoinFrame::clearSelection(bool lightMode)
{
    dropHoverKey();
    if (lightMode) {
        for (keyboardButCustom* cap : qAsConst(m_dragSelection)) cap->setDragMarked(false);
        m_dragSelection.clear();
    }
    if (m_keyLayer) m_keyLayer->clearKeyMarks(lightMode);
}

void hidDeviceJoinFrame::leaveLightMode()
{
    dropHoverKey();
    if (m_keyLayer) m_keyLayer->clearKeyMarks(false);
}

void hidDeviceJoinFrame::setPictureVariant(int mode)
{
    if (m_pictureLayer) m_pictureLayer->setPictureVariant(mode);
}
