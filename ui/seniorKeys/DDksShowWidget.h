// The DKS editor canvas: a 4 × 4 grid of trigger points, one row per key (K1 to K4) and one column per
// trigger point. A click on a point places or removes a single action; dragging the right edge of a
// single action stretches it into a hold over the following points; a click on a hold removes it.
// A toggle is committed at once, a drag or a removal on release; each commit emits
// sigTheSeniorKeyInfoStuNeedUpdate_DKS. The canvas never touches the store.
#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <array>

#include "devicelib/sdk_types.h"

class DDksShowWidget : public QWidget {
    Q_OBJECT
public:
    using Line = std::array<int, 4>;  // the four action values of one row, one per column

    explicit DDksShowWidget(QWidget* parent = nullptr);

    void setCanvasSize(int width, int height);
    void setSeniorKeyInfo(seniorKeyInfoStu record);
    seniorKeyInfoStu getSeniorKeyInfo() const;

    // The row after a click on its hold at column k (the values 2 and 3 of the rows are holds).
    static Line removeHold(const Line& row, int k);
    // Applies to the working line the rules of every width band entered when a hold dragged from
    // column k changes its width from lastWidth to width (cell width cellWidth): growing bands low
    // to high, shrinking bands high to low. Returns whether a band was entered.
    static bool applyDragWidth(Line& line, int k, int cellWidth, int lastWidth, int width);

signals:
    void sigDksPageMouseMovePointXY(int posX, int posY);
    void sigTheSeniorKeyInfoStuNeedUpdate_DKS();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateHover(const QPoint& pos);
    void dragTo(const QPoint& pos);
    int dragBarWidth(int x) const;  // -1 while the pointer is left of the press point
    void pressOnHold(const QPoint& pos);
    Line rowValues(int row) const;
    void refreshFromRecord();
    static void logLine(const char* title, const Line& line);

    int m_themeR = 255, m_themeG = 143, m_themeB = 31;
    bool m_loaded = false;
    seniorKeyInfoStu m_record;
    bool m_pressed = false;
    int m_width = 0, m_height = 0;
    static constexpr int kColumns = 4;
    static constexpr int kRows = 4;
    QList<int> m_columnX, m_rowY, m_midX;
    int m_cellWidth = 0, m_cellHeight = 0;
    QPixmap m_emptyPoint, m_actionPoint;
    // hover
    bool m_hovering = false;
    int m_hoverX = 0, m_hoverY = 0, m_hoverColumn = -1, m_hoverRow = -1;
    // drag
    int m_pressX = 0, m_pressY = 0;
    bool m_handleArmed = false;
    int m_dragX = 0, m_dragY = 0;
    bool m_dragStarted = false;
    int m_lastDragWidth = 0;
    bool m_preview = false;
    int m_columnsRight = 0;
    int m_freeSpan = 0;
    int m_editRow = -1;
    int m_actions[16] = {};
    int m_grid[kColumns][kRows] = {};  // [column][row]
    Line m_OneHorizontalKeysTypeTemp = {0, 0, 0, 0};
    bool m_lineChanged = false;
};
