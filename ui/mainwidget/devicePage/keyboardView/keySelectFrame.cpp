/*
 * Builds the key caps and side-light segments of a model from its compiled-in layout, then handles
 * their display modes, clicks and hover bubbles. loadKeyboard stores the model name and leads to
 * parseKeyboardInfo, which fills the lists, maps and grid, hands the caps to DDataManager and
 * emits sigKeyboardAlreadyLoad, on which hidDeviceJoinFrame builds its hit grid. The mode setters
 * walk those containers, so they have an effect only after loading. m_currentKey is the one
 * selected cap; m_arrowWidget and m_hoverTip together are the one open bubble.
 */
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/logging.h"

#include <QDebug>
#include <QFile>
#include <QTimer>

#include <cJSON.h>

#include <cstring>
#include <vector>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomEventTipExplain.h"
#include "ui/mainwidget/devicePage/keyboardView/keyLayoutNumbers.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardModels.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"
#include "ui_keySelectFrame.h"
#include "widgets/ArrowWidget.h"
#include "widgets/hoverTip.h"

namespace {

// A member of a layout object: integers read 0 and texts empty when missing or of another type.
int intMember(const cJSON* object, const char* name)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

QByteArray textMember(const cJSON* object, const char* name)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(item) && item->valuestring ? QByteArray(item->valuestring) : QByteArray();
}

// A key cell's label: the "Character" value as JSON prints it, double quotes removed.
QString cellLabel(const cJSON* cell)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(cell, "Character");
    if (!item) return QString();
    // Printing treats a number like a text: 7 gives 7, and "A" gives A once its quotes are
    // removed. The printed buffer comes from cJSON's allocator and so goes back through
    // cJSON_free.
    char* printed = cJSON_PrintUnformatted(item);
    QByteArray text(printed ? printed : "");
    cJSON_free(printed);
    text.replace('"', "");
    return QString::fromLocal8Bit(text);
}

const char kQuoteKeyLabel[] = "' \"";
const char* const kGeometryMembers[4] = {"PosX", "PosY", "Width", "Height"};

}  // namespace

keySelectFrame::keySelectFrame(QWidget* parent) : buttonLayer(parent), ui(new Ui::keySelectFrame)
{
    ui->setupUi(this);
    connect(DDataManager::instance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo,
            this, &keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo);
}

keySelectFrame::~keySelectFrame()
{
    // Closes a bubble that is still open the same way as a leave does, so it does not outlive the
    // layer.
    onCustomButMouseLeave();
    delete ui;
}

QString keySelectFrame::displayLabel(int keyCode, const QString& label)
{
    // The label of this key contains a double quote itself, which the removal below would strip,
    // so it is given as a constant.
    if (keyCode == 52) return QString::fromLatin1(kQuoteKeyLabel);
    QString text = label;
    return text.remove('"');
}

// Reads the colour from a text of comma-separated numbers. Missing or non-numeric parts become 0:
// "12, 34" gives red 12, green 34, blue 0.
QColor keySelectFrame::themeAccentColour()
{
    const QStringList parts = DDataManager::instance()->getThemeColorInfo().TextCheckedColor.split(',');
    auto part = [&](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    return QColor(part(0), part(1), part(2), 255);
}

// Null means either a position outside the grid or a cell for which the layout gave no cap, so
// callers must check.
keyboardButCustom* keySelectFrame::keyButtonAt(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return nullptr;
    return m_keyButtonGrid[row][column];
}

// ---- loading -----------------------------------------------------------------------------------

void keySelectFrame::loadKeyboard(hidStuInfo info)
{
    // The name is set before the layout is parsed, because the shape of a special Enter key is
    // looked up by model.
    m_modelName = QString::fromLocal8Bit(info.modelName,
                                         static_cast<int>(strnlen(info.modelName, sizeof info.modelName)));
    loadKeyboardInfo(m_modelName);
}

void keySelectFrame::loadKeyboardInfo(QString model)
{
    // The layout is compiled in: read straight from the resource, nothing goes to disk.
    QFile file(":/images/configDir/KeyInfo_" + model + ".config");
    // Without a layout for the model nothing is parsed: no caps are made and
    // sigKeyboardAlreadyLoad is not sent.
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcUi) << "------------------------ NormalKeyboard loadKeyboardInfo => fp == NULL "
                         "-------------------------";
        return;
    }
    const QByteArray text = file.readAll();
    // QByteArray keeps a zero byte after its data, so the file's content can be passed on as a C
    // string.
    parseKeyboardInfo(text.constData());
}

// Reads the header object first, because it decides whether the side-light row is read and whether
// the Enter key gets its special shape. The cells then become widgets, and the collected maps are
// published before the signal. A text that does not parse leaves the lists empty and sends no
// signal.
void keySelectFrame::parseKeyboardInfo(const char* text)
{
    DDataManager* data = DDataManager::instance();
    m_haveSideLight = false;
    m_specialEnterKey = false;
    m_sideLightButtons.clear();
    m_sideLightPosInfoList.clear();
    m_sideLightMap.clear();
    m_keyButtonMap.clear();
    m_keyButtonList.clear();
    m_keyPosInfoList.clear();

    const QColor accent = themeAccentColour();

    cJSON* root = text ? cJSON_Parse(text) : nullptr;
    if (!root) return;

    if (const cJSON* header = cJSON_GetObjectItemCaseSensitive(root, "Keyboard")) {
        m_intro.introduction = QString::fromLocal8Bit(textMember(header, "KeyboardIntroduction"));
        m_intro.sideLightHave = intMember(header, "sideLightHave");
        m_intro.supportOnboard = intMember(header, "supportOnboard");
        m_intro.specialEnterKey = intMember(header, "specialEnterKey");
        m_intro.showOnboardSelect = intMember(header, "showOnboardSelect");
        m_intro.specialEnterKeyShape = intMember(header, "specialEnterKeyShape");
        m_intro.hidDeviceType = intMember(header, "hidDeviceType");
        m_intro.flag = QString::fromLocal8Bit(textMember(header, "flag"));
        m_haveSideLight = m_intro.sideLightHave == 1;
        if (m_intro.specialEnterKey == 1) {
            m_specialEnterKey = true;
            m_specialEnterKeyShape = m_intro.specialEnterKeyShape;
            data->setSpecialEnterKey(true);
        } else {
            data->setSpecialEnterKey(false);
        }
        m_hidDeviceType = m_intro.hidDeviceType;
        data->setHidDeviceType(m_hidDeviceType);
    }

    // Row 0 holds the side lights and is read only when the header declares them. Rows 1 to 6 hold
    // keys and go to grid rows 0 to 5, so EveryKeyInfo_Row03 fills grid row 2.
    for (int j = m_haveSideLight ? 0 : 1; j <= kRows; ++j) {
        const QByteArray rowName = "EveryKeyInfo_Row0" + QByteArray::number(j);
        const cJSON* row = cJSON_GetObjectItemCaseSensitive(root, rowName.constData());
        if (!cJSON_IsArray(row)) continue;
        int i = 0;
        for (const cJSON* cell = row->child; cell && i < keyLayoutNumbers::kMaxRowCells;
             cell = cell->next, ++i) {
            // A missing member reads 0; a cell placed or sized beyond any layout is left out.
            int geometry[4] = {};
            bool placed = true;
            for (int g = 0; g < 4; ++g)
                placed = placed && keyLayoutNumbers::coordinate(cell, kGeometryMembers[g], &geometry[g]) !=
                                       keyLayoutNumbers::Read::OutOfRange;
            // The counter i still moves on, so the cells after a skipped one keep their own grid
            // columns.
            if (!placed) continue;
            const int x = geometry[0], y = geometry[1], w = geometry[2], h = geometry[3];
            // This branch ends before the column limit below, so a side-light row may hold more
            // than 22 cells, up to kMaxRowCells.
            if (j == 0) {
                sideLightPosInfo info;
                info.index = intMember(cell, "Index");
                info.posX = x, info.posY = y, info.width = w, info.height = h;
                info.sidePosition = intMember(cell, "SidePosition");
                auto* segment = new sideLightButtonCustom(this);
                segment->setDrawnByLayer(true);
                segment->setSegmentSize(w, h);
                // Segments are placed with their own offsets, while the records keep the bare
                // layout values for setZoom to scale.
                segment->setGeometry(x + m_sideOffsetX, y + m_sideOffsetY, w, h);
                segment->setOrigin(x + m_sideOffsetX, y + m_sideOffsetY);
                segment->setIndex(info.index, intMember(cell, "validStatus"));
                segment->setRoundedEnds(false);
                segment->hide();
                segment->setLightColor(QColor(255, 0, 0, 255));
                m_sideLightButtons.append(segment);
                m_sideLightMap.insert(info.index, segment);
                m_sideLightPosInfoList.append(info);
                continue;
            }
            if (i >= kColumns) break;  // cells past the grid are ignored
            const int code = intMember(cell, "Dec");
            // For code 52 the printed label would lose the double quote that belongs to it, hence
            // the constant.
            const QString label = code == 52 ? QString::fromLatin1(kQuoteKeyLabel) : cellLabel(cell);
            auto* cap = new keyboardButCustom(this);
            cap->setDrawnByLayer(true);
            cap->setCapSize(w, h);
            connect(cap, &keyboardButCustom::clicked, this, &keySelectFrame::onKeyButtonClicked);
            connect(cap, &keyboardButCustom::sigCustomButMouseEnter, this,
                    &keySelectFrame::onCustomButMouseEnter);
            connect(cap, &keyboardButCustom::sigCustomButMouseLeave, this,
                    &keySelectFrame::onCustomButMouseLeave);
            // Code 40 is the Enter key. Its upper part is set here for zoom 1.0;
            // hidDeviceJoinFrame::setZoom scales the same two values later.
            if (code == 40 && m_specialEnterKey) {
                cap->setSpecialEnter(true);
                cap->setShapeKind(1);
                cap->setEnterShape(10, enterUpperHeight(m_modelName));
            }
            // The 10 pixels are the margin around the picture. It is left out of the key record
            // below, because setZoom scales the bare position and adds the margin afterwards.
            cap->setGeometry(x + 10, y + 10, w, h);
            cap->setOrigin(x + 10, y + 10);
            cap->setSelected(false, false);
            cap->setKey(code, label);
            cap->setRowColumn(j - 1, i);
            // The map keeps one cap per code, the last one read, while the grid and the list keep
            // a cap for each cell. Methods that walk the map therefore reach one cap per code.
            m_keyButtonMap.insert(code, cap);
            m_keyButtonGrid[j - 1][i] = cap;
            m_keyButtonList.append(cap);
            keyPosInfo info;
            info.keyCode = code;
            info.posX = x, info.posY = y, info.width = w, info.height = h;
            m_keyPosInfoList.append(info);
        }
    }
    // The tree can go now: texts were copied into Qt strings and numbers into the records, so
    // nothing kept points into it.
    cJSON_Delete(root);

    // DDataManager gets the caps before the signal goes out, so slots that run on it already find
    // the new keyboard there.
    data->setKeyButtonMap(m_keyButtonMap);
    data->setKeyButtonList(m_keyButtonList);
    data->setKeySelectFrame(this);
    emit sigKeyboardAlreadyLoad();

    // Walks the grid rather than the map, so caps that share a code are coloured too; cells
    // without a cap are null.
    for (auto& row : m_keyButtonGrid)
        for (keyboardButCustom* cap : row) {
            if (!cap) continue;
            cap->setThemeColors(QColor(220, 40, 45, 255), accent);
            cap->setLightDisplayOn(true);
        }
}

// ---- display modes -----------------------------------------------------------------------------

void keySelectFrame::deselectCurrentKey()
{
    // Clears the selection in this layer only; the current key last given to DDataManager is not
    // changed here.
    if (m_currentKey) m_currentKey->setSelected(false, true);
    m_currentKey = nullptr;
}

// Switching the mode also drops the selected key, so no cap carries a selection over from the
// former mode.
void keySelectFrame::setLightShowMode(bool lightMode, bool highlightEnabled)
{
    for (keyboardButCustom* cap : qAsConst(m_keyButtonMap)) {
        cap->setLightMode(lightMode);
        cap->setHighlightEnabled(highlightEnabled);
    }
    deselectCurrentKey();
}

void keySelectFrame::setKeysHighlightEnabled(bool enabled)
{
    for (keyboardButCustom* cap : qAsConst(m_keyButtonMap)) cap->setHighlightEnabled(enabled);
}

// Unlike setLightShowMode this also removes the drag marks and leaves the highlight setting as it
// is.
void keySelectFrame::clearKeyMarks(bool lightMode)
{
    for (keyboardButCustom* cap : qAsConst(m_keyButtonMap)) {
        cap->setLightMode(lightMode);
        cap->setDragMarked(false);
    }
    deselectCurrentKey();
}

void keySelectFrame::showSideLights(bool show)
{
    // Segments start hidden, and even with show true only those with validStatus 1 appear.
    // Keyboards without side lights are left alone.
    if (!m_haveSideLight) return;
    for (sideLightButtonCustom* segment : qAsConst(m_sideLightButtons))
        segment->setVisible(show && segment->validStatus() == 1);
}

void keySelectFrame::setTravelDisplayMode(bool on)
{
    for (keyboardButCustom* cap : qAsConst(m_keyButtonMap)) cap->setTravelDisplayMode(on);
}

// Only the pointer is dropped, with no setSelected call on the cap. The next click on the same key
// is then handled as a new one instead of being ignored as already current.
void keySelectFrame::forgetCurrentKey()
{
    m_currentKey = nullptr;
    onCustomButMouseLeave();
}

void keySelectFrame::showTravelTip(int row, int column, int keyCode, keyboardButCustom* cap)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    Q_UNUSED(keyCode);
    Q_UNUSED(cap);
}

// ---- key selection and tips --------------------------------------------------------------------

void keySelectFrame::onKeyButtonClicked()
{
    // sender() is set only while a signal calls this slot, so a direct call ends here.
    auto* cap = qobject_cast<keyboardButCustom*>(sender());
    if (!cap) return;
    const QString label = displayLabel(cap->keyCode(), cap->keyText());
    if (cap == m_currentKey) return;
    DDataManager* data = DDataManager::instance();
    const bool calibration = data->isCalibrationMode();
    // Outside calibration the Fn key and keys that cannot be remapped are ignored, and the earlier
    // selection stays. During calibration any key may be chosen, and its row and column are sent
    // instead of its code and label.
    if (!calibration && (label == "fn" || label == "Fn" || label == "FN" || !cap->isRemappable())) return;
    // The old key is released before the new one is marked, so at most one cap is selected through
    // this slot.
    deselectCurrentKey();
    cap->setSelected(true, true);
    m_currentKey = cap;
    if (calibration)
        data->emitCalibrationPoint(cap->row(), cap->column());
    else
        data->setCurrentKey(cap->keyCode(), label);
}

void keySelectFrame::onCustomButMouseEnter()
{
    auto* cap = qobject_cast<keyboardButCustom*>(sender());
    if (!cap) return;
    // A second enter without a leave closes the older bubble first.
    onCustomButMouseLeave();
    DDataManager* data = DDataManager::instance();
    const QString label = displayLabel(cap->keyCode(), cap->keyText());
    // Created without a parent; the pointer is kept so that onCustomButMouseLeave can delete the
    // tip.
    m_hoverTip = new DCustomEventTipExplain(nullptr);

    keyOperateInfo record;
    std::memset(&record, 0, sizeof record);
    // The text "-1" stands for no function. It is set beforehand so that a skipped lookup, as in
    // calibration, or one that leaves the record untouched counts as a key without a function.
    std::strcpy(record.keyText, "-1");
    std::strcpy(record.operateType, "-1");
    if (!data->isCalibrationMode()) {
        char path[256] = {};
        data->getProfileXmlPath(path, sizeof path);
        const QByteArray profile = QByteArray::number(data->getCurrentProfileIndex());
        const QByteArray code = QByteArray::number(cap->keyCode());
        CQuorinXML_SelectProFileKeyOperateInfo(path, profile.constData(), code.constData(), &record);
    }
    const QString functionText = data->getKeyFunctionText(record);
    // The length is bounded by the array, so the comparison also works when the text fills the
    // whole field.
    const bool noFunction =
        QByteArray(record.keyText, static_cast<int>(strnlen(record.keyText, sizeof record.keyText))) == "-1";
    // A key without a function that has code -10 or cannot be remapped gets the warning text.
    // Another key without a function shows its own label as the detail, so A appears as both name
    // and detail. A key with a function shows that function's detail.
    if (noFunction && (cap->keyCode() == -10 || !cap->isRemappable()))
        m_hoverTip->setTipInfo(label, functionText, tr("Cannot remapped"), false);
    else if (noFunction)
        m_hoverTip->setTipInfo(label, functionText, label, true);
    else
        m_hoverTip->setTipInfo(label, functionText, data->getKeyFunctionDetail(), true);

    // Above the key (below it when a toast is shown there); a hint: the keyboard view keeps the focus.
    // At the cap's top centre minus (130, 120): its tip (123 + 7 from its left edge) on the cap's top.
    m_arrowWidget =
        showHoverBubble(cap, cap->mapToGlobal(QPoint(cap->width() / 2, 0)), QSize(260, 120), 123, m_hoverTip);
}

// Closes the bubble and may be called at any time: with none open it returns at once, which the
// enter slot, forgetCurrentKey and the destructor rely on.
void keySelectFrame::onCustomButMouseLeave()
{
    if (!m_arrowWidget) return;
    ArrowWidget* popup = m_arrowWidget;
    DCustomEventTipExplain* tip = m_hoverTip;
    // Both members are cleared before anything is deleted, so a further leave raised while the
    // bubble closes finds nothing left to do.
    m_arrowWidget = nullptr;
    m_hoverTip = nullptr;
    // The tip goes before the popup. If the popup has become its parent, Qt takes the tip off the
    // parent's child list; in the reverse order the popup would already have deleted it.
    delete tip;
    popup->hide();
    delete popup;
}

void keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum)
{
    qCDebug(lcUi) << "----------------------------------- BackInfo type:" << type << "  pressNum:" << pressNum
                  << " releaseNum:" << releaseNum;
}

void keySelectFrame::onArrowWidgetMouseEnter()
{
    // The wait is 100 ms. With this layer as the timer's context, the call is dropped if the layer
    // is destroyed first.
    QTimer::singleShot(100, this, &keySelectFrame::ontheArrowWillHide);
}

void keySelectFrame::ontheArrowWillHide()
{
    // Closes the bubble and also drops the current key, so the next click on that key is handled
    // again.
    forgetCurrentKey();
}
