// The top layer of the keyboard view: a transparent widget over the keyboard picture holding one
// painted key cap per key position of the model and one segment per side-light cell, all built
// from the model's key layout file (:/images/configDir/KeyInfo_<model>.config). A click picks the
// current key, hovering a key shows a tip with its stored function, and the device page's tab,
// lighting and calibration handling switch the caps' display modes here. The layer itself draws
// its caps and segments, in one paint event over those whose look changed.
#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include "devicelib/sdk_types.h"
#include "ui/mainwidget/devicePage/keyboardView/keyGrid.h"
#include "ui/mainwidget/devicePage/keyboardView/layerPaintedButton.h"

namespace Ui {
class keySelectFrame;
}

class ArrowWidget;
class DCustomEventTipExplain;
class keyboardButCustom;
class sideLightButtonCustom;

// One key cell of the layout file, in picture pixels at zoom 1.0.
struct keyPosInfo {
    int keyCode = 0;
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int tag = 999;
    int reserved = 0;
};

// One side-light cell of the layout file; sidePosition 0 none, 1 left, 2 right, 3 top, 4 bottom.
struct sideLightPosInfo {
    int index = 0;
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int tag = 777;
    int sidePosition = 0;
};

// The layout file's header.
struct keyboardIntroInfo {
    QString introduction;
    int sideLightHave = 0;
    int supportOnboard = 0;
    int specialEnterKey = 0;
    int showOnboardSelect = 0;
    int specialEnterKeyShape = 0;
    int hidDeviceType = 0;
    QString flag;
};

class keySelectFrame : public buttonLayer {
    Q_OBJECT

public:
    static constexpr int kRows = keyGrid::kRows;
    static constexpr int kColumns = keyGrid::kColumns;

    explicit keySelectFrame(QWidget* parent = nullptr);
    ~keySelectFrame() override;

    // Loading: once per layer, right after it is created.
    void loadKeyboard(hidStuInfo info);
    void loadKeyboardInfo(QString model);
    // Parses a NUL-terminated layout text, builds the caps and segments, registers them in the data
    // manager and emits sigKeyboardAlreadyLoad(). Text that is not JSON leaves the layer empty.
    void parseKeyboardInfo(const char* text);

    // Read access (copies).
    QMap<int, keyboardButCustom*> getKeyButtonMap() const { return m_keyButtonMap; }
    QList<keyPosInfo> getKeyPosInfoList() const { return m_keyPosInfoList; }
    QMap<int, sideLightButtonCustom*> getSideLightMap() const { return m_sideLightMap; }
    QList<sideLightPosInfo> getSideLightPosInfoList() const { return m_sideLightPosInfoList; }
    bool hasSideLight() const { return m_haveSideLight; }
    // The side-light segments in view (file) order.
    QList<sideLightButtonCustom*> sideLightButtons() const { return m_sideLightButtons; }
    // The key caps, row-major, empty positions included (132 when all six rows are present).
    QList<keyboardButCustom*> keyButtonList() const { return m_keyButtonList; }
    // The cap at (row, column), or null.
    keyboardButCustom* keyButtonAt(int row, int column) const;
    keyboardButCustom* currentKey() const { return m_currentKey; }
    QString modelName() const { return m_modelName; }
    int deviceType() const { return m_hidDeviceType; }
    keyboardIntroInfo introInfo() const { return m_intro; }
    // The hover bubble while one is shown.
    ArrowWidget* hoverPopup() const { return m_arrowWidget; }
    DCustomEventTipExplain* hoverTip() const { return m_hoverTip; }

    // Display modes of the caps.
    void setLightShowMode(bool lightMode, bool highlightEnabled);
    void setKeysHighlightEnabled(bool enabled);
    void clearKeyMarks(bool lightMode);
    void showSideLights(bool show);
    void setTravelDisplayMode(bool on);
    void forgetCurrentKey();
    void showTravelTip(int row, int column, int keyCode, keyboardButCustom* cap);

    // The label a key shows in tips and the key-function pages: double quotes removed, and the
    // quote key (52) shown as apostrophe, space, double quote.
    static QString displayLabel(int keyCode, const QString& label);
    // The theme's "TextCheckedColor", opaque: the caps' accent and the drag band's colour.
    static QColor themeAccentColour();

signals:
    void sigKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum);
    void onArrowWidgetMouseEnter();
    void ontheArrowWillHide();

private:
    void deselectCurrentKey();

    Ui::keySelectFrame* ui = nullptr;
    ArrowWidget* m_arrowWidget = nullptr;
    DCustomEventTipExplain* m_hoverTip = nullptr;
    bool m_haveSideLight = false;
    bool m_specialEnterKey = false;
    int m_specialEnterKeyShape = 0;
    int m_hidDeviceType = 1;
    int m_sideOffsetX = 10;
    int m_sideOffsetY = 10;
    QString m_modelName;
    keyboardIntroInfo m_intro;
    QList<sideLightButtonCustom*> m_sideLightButtons;
    QList<sideLightPosInfo> m_sideLightPosInfoList;
    QMap<int, sideLightButtonCustom*> m_sideLightMap;
    QMap<int, keyboardButCustom*> m_keyButtonMap;
    QList<keyboardButCustom*> m_keyButtonList;
    keyboardButCustom* m_keyButtonGrid[kRows][kColumns] = {};
    QList<keyPosInfo> m_keyPosInfoList;
    keyboardButCustom* m_currentKey = nullptr;
};
