// The keyboard view: the picture area of the selected model with three stacked layers (picture,
// empty colour layer, key caps on top), zoom, and the hit tests behind the drag selection that the
// device page relays from its drag area.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "device/hidStructInfoAll.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"

namespace Ui {
class hidDeviceJoinFrame;
}

class QFrame;
class keyColorRgbFrameItem;
class keyboardButCustom;
class keyboardImageFrameItem;

class hidDeviceJoinFrame : public QWidget {
    Q_OBJECT

public:
    explicit hidDeviceJoinFrame(QWidget* parent = nullptr);
    ~hidDeviceJoinFrame() override;

    // Builds the three layers for the record's model and loads its layout (once per view).
    void buildKeyboardView(hidStructInfoAll record);
    // Re-places every cap and side-light segment for the zoom factor (1.0 to 2.0).
    void setZoom(float factor, bool repaint = true);
    // Replaces the drag selection with the keys whose top-left corner lies in the rectangle.
    void selectKeysInArea(int x1, int y1, int x2, int y2);
    // Pointer tracking through the drag area (view coordinates); tabId 4 is the trigger tab.
    void hoverKeyAt(int x, int y, int tabId);
    // A press over the hover key toggles it in the drag selection.
    void setMousePressed(bool pressed);
    // Both also drop the hover mark of the key the pointer was last tracked over.
    void clearSelection(bool lightMode);
    void leaveLightMode();
    void setPictureVariant(int mode);
    QList<keyboardButCustom*> getDragSelection() const { return m_dragSelection; }

    // A length in picture pixels scaled by the zoom: a first decimal of 4 or more rounds up.
    static int scaleToPixels(float value);

    keySelectFrame* keyLayer() const { return m_keyLayer; }
    keyboardImageFrameItem* pictureLayer() const { return m_pictureLayer; }
    keyColorRgbFrameItem* colourLayer() const { return m_colourLayer; }
    QFrame* pictureArea() const;
    float zoomFactor() const { return m_zoomFactor; }
    keyboardButCustom* hoverKey() const { return m_hoverKey; }
    QString modelName() const { return m_modelName; }

signals:
    void sigDragAreaMoveOneKey(bool isSelectedOneKey);
    void sigTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY);

public slots:
    void onKeyboardAlreadyLoad();

private:
    void dropHoverKey();
    // Hands every key cap the picture's legend under it, for a view of that size.
    void updateCapLegends(const QSize& area);
    Ui::hidDeviceJoinFrame* ui = nullptr;
    keySelectFrame* m_keyLayer = nullptr;
    keyColorRgbFrameItem* m_colourLayer = nullptr;
    keyboardImageFrameItem* m_pictureLayer = nullptr;
    QWidget* m_layerContainer = nullptr;
    int m_baseWidth = 0;
    int m_baseHeight = 0;
    float m_zoomFactor = 1.0f;
    bool m_mousePressed = false;
    QList<keyboardButCustom*> m_dragSelection;
    keyboardButCustom* m_hoverKey = nullptr;
    keyPosInfo m_hitGrid[keySelectFrame::kRows][keySelectFrame::kColumns] = {};
    QList<keyPosInfo> m_rowHeads;
    QString m_modelName;
};
