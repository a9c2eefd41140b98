// A button of the keyboard view that its parent layer can draw. The light clock changes the
// colour of a hundred caps many times a second; one paint event of the layer over all the caps
// that changed costs far less than a paint event, a painter and a clip for each cap. A button
// drawn by its layer has its own updates off (the widget system then skips it when it paints the
// layer) and keeps everything else of a widget: hit testing, hover, clicks, tips, its geometry.
#pragma once

#include <QRect>
#include <QToolButton>
#include <QWidget>

class QPainter;
class QRegion;

// The widget under which layerPaintedButtons are drawn by it: its paint event draws them, and a
// button whose look changed marks only its own area, or, when many changed before the next paint
// and fill most of their bounding rectangle (the light clock changes them all at once), that
// rectangle: one rectangle is painted and sent to the screen for less than a hundred small ones.
class buttonLayer : public QWidget {
    Q_OBJECT

public:
    explicit buttonLayer(QWidget* parent = nullptr);

    // Changed areas up to this many are repainted one by one.
    static constexpr int kSeparateAreas = 16;
    void buttonChanged(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_changedBounds;  // of the areas changed since the last paint
    QRect m_markedBounds;   // the last bounds marked for repaint
    int m_changedCount = 0;
    qint64 m_changedArea = 0;  // the changed areas' sizes added up
};

class layerPaintedButton : public QToolButton {
    Q_OBJECT

public:
    explicit layerPaintedButton(QWidget* parent = nullptr);

    // On: the parent buttonLayer draws the button (no effect under another parent).
    void setDrawnByLayer(bool on);
    bool isDrawnByLayer() const { return m_drawnByLayer; }

protected:
    friend class buttonLayer;
    // Draws the button with p's origin at its top-left corner, inside its rectangle (a button
    // with a mask is clipped to it).
    virtual void paintFace(QPainter& p) = 0;
    // Repaints the button's area: in the layer while drawn by it, else the widget itself.
    void repaintFace();

    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_drawnByLayer = false;
};
