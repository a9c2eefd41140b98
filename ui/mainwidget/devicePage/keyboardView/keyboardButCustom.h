// One painted key cap of the keyboard view: a transparent button over one key of the keyboard
// picture. It draws an outline and a tinted fill in colours that tell the key's state on the
// current tab (hovered, selected, given a function, not remappable, lit in its live light colour,
// marked by a drag selection). A lit cap also draws the key's legend, light or dark by the
// brightness of its colour, since its fill hides the dark legend of the picture beneath. In the
// keyboard view the key layer draws it (see layerPaintedButton).
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include "ui/mainwidget/devicePage/keyboardView/layerPaintedButton.h"
#include "ui/mainwidget/devicePage/keyboardView/tintedCoverage.h"

class keyboardButCustom : public layerPaintedButton {
    Q_OBJECT

public:
    explicit keyboardButCustom(QWidget* parent = nullptr);

    // Geometry and identity (set by the layout load and the zoom).
    void setCapSize(int w, int h);  // also the widget's fixed size
    void setOrigin(int x, int y);
    void setKey(int keyCode, QString label);
    void setRowColumn(int row, int column);
    void setSpecialEnter(bool on);
    void setShapeKind(int kind);
    // Notch width a and upper height b of the L-shaped Enter; the lower part follows from the cap
    // size at the time of the call.
    void setEnterShape(int a, int b);

    // State.
    void setSelected(bool selected, bool repaint, int reason = 0);
    void setHovered(bool hovered);
    void setDragMarked(bool marked);
    void setHaveFunction(bool have);
    void setRemappable(bool remappable);
    void setHighlightEnabled(bool enabled);
    bool isHighlightEnabled() const { return m_highlightEnabled; }
    void setLightMode(bool on);
    void setTravelDisplayMode(bool on);
    void setLightDisplayOn(bool on);
    // While light display is off the colour is dropped and transparent black is kept instead.
    void setLightColor(QColor color);
    void setCustomLightColor(QColor color);

    // Colours.
    void setFunctionFillColor(QColor color);  // alpha forced to 50
    void setFunctionBorderColor(QColor color);
    void setHoverFillColor(QColor color);     // alpha forced to 50
    void setSelectedFillColor(QColor color);  // alpha forced to 50
    void setHoverBorderColor(QColor color);
    void setSelectedBorderColor(QColor color);
    // Selected fill and border from `selected`; hover, function and light-highlight colours from
    // `accent`.
    void setThemeColors(QColor selected, QColor accent);
    void refresh();

    QString keyText() const { return m_label; }
    int keyCode() const { return m_keyCode; }
    int row() const { return m_row; }
    int column() const { return m_column; }
    bool isRemappable() const { return m_remappable; }
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    bool isDragMarked() const { return m_dragMarked; }
    bool haveFunction() const { return m_haveFunction; }
    QPoint origin() const { return m_origin; }
    QColor lightColor() const { return m_lightColor; }
    QColor getCustomLightColor() const { return m_customLightColor; }
    // The legend colour on a cap lit in `fill` over the picture: dark on bright colours, light on
    // dark ones.
    static QColor legendColorOn(const QColor& fill);
    // The picture's legend under the cap (white with alpha, see keyboardImageFrameItem::legendMask),
    // drawn at (inset, inset) in the legend colour while the cap is lit.
    void setLegendMask(const QImage& mask, int inset);

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintFace(QPainter& p) override;

private:
    void paintRounded(QPainter& p, const QColor& fill, const QColor& border);
    void paintEnterShape(QPainter& p, const QColor& fill, const QColor& border);
    void paintOutline(QPainter& p, const QColor& fill, const QColor& border);
    void paintLegend(QPainter& p);
    bool isWheelOrRoller() const;

    int m_capWidth = 34;
    int m_capHeight = 38;
    QPoint m_origin;
    int m_row = 0;
    int m_column = 0;
    int m_keyCode = 0;
    QString m_label;
    bool m_hovered = false;
    bool m_dragMarked = false;
    bool m_selected = false;
    bool m_haveFunction = false;
    bool m_remappable = true;
    int m_shapeKind = 0;
    bool m_specialEnter = false;
    int m_notchWidth = 0;
    int m_upperHeight = 0;
    int m_lowerWidth = 0;
    int m_lowerHeight = 0;
    bool m_highlightEnabled = true;
    bool m_lightMode = false;
    bool m_lightDisplayOn = false;
    bool m_travelDisplay = false;
    QColor m_hoverFill{255, 49, 53, 50};
    QColor m_hoverBorder{255, 49, 53};
    QColor m_selectedFill{255, 128, 0, 50};
    QColor m_selectedBorder{255, 128, 0};
    QColor m_functionFill{255, 49, 53, 50};
    QColor m_functionBorder{255, 49, 53};
    QColor m_lightColor{0, 0, 0, 0};
    QColor m_lightHighlight{255, 49, 53, 255};
    QColor m_customLightColor;
    tintedCoverage m_outline;  // the rounded border
    QImage m_legendMask;       // the print under the cap, coverage only
    QImage m_legendDark;       // the print in the dark and light legend colours, made when a lit cap
    QImage m_legendLight;      // first shows it (an unlit cap draws no legend)
    int m_legendInset = 0;
};
