#pragma once

#include <QWidget>

// The program's frameless main window.
class DMainWidget : public QWidget {
    Q_OBJECT
public:
    explicit DMainWidget(QWidget* parent = nullptr);

    // Updates the resize-edge state and cursor for a pointer at global (x, y).
    void updateResizeRegion(int globalX, int globalY);
};
