// One side-light segment of the keyboard view: a thin bar drawn as a gradient of its light colour,
// transparent at both ends.
#pragma once

#include <QColor>
#include <QPoint>

#include "ui/mainwidget/devicePage/keyboardView/layerPaintedButton.h"
#include "ui/mainwidget/devicePage/keyboardView/tintedCoverage.h"

class sideLightButtonCustom : public layerPaintedButton {
    Q_OBJECT

public:
    explicit sideLightButtonCustom(QWidget* parent = nullptr);

    void setSegmentSize(int w, int h);  // also the widget's fixed size
    void setOrigin(int x, int y);
    void setIndex(int index, int validStatus);
    void setRoundedEnds(bool on);
    void setLightColor(QColor color);  // stores and repaints

    int segmentIndex() const { return m_index; }
    int validStatus() const { return m_validStatus; }
    QPoint origin() const { return m_origin; }
    QColor lightColor() const { return m_lightColor; }

protected:
    void paintFace(QPainter& p) override;

private:
    int m_width = 10;
    int m_height = 10;
    QPoint m_origin;
    int m_index = 0;
    int m_validStatus = 0;
    bool m_roundedEnds = false;
    QColor m_lightColor{0, 0, 0, 128};
    tintedCoverage m_bar;
    bool m_barRounded = false;
};
