// The middle layer of the keyboard view: an empty transparent layer between the picture and the
// key caps (the key layer above paints the caps' and side-light segments' live colours).
#pragma once

#include <QWidget>

namespace Ui {
class keyColorRgbFrameItem;
}

class keyColorRgbFrameItem : public QWidget {
    Q_OBJECT

public:
    explicit keyColorRgbFrameItem(QWidget* parent = nullptr);
    ~keyColorRgbFrameItem() override;

private:
    Ui::keyColorRgbFrameItem* ui = nullptr;
};
