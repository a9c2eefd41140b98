// The middle layer of the keyboard view: an empty transparent layer between the picture and the
// key caps (the caps and side-light segments paint the live colours themselves).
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
