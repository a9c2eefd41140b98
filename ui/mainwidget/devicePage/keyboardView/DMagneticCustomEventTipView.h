// A tip design for the keys of magnetic-switch keyboards: the key's name, then a light-press and a
// heavy-press pair of function and detail.
#pragma once

#include <QWidget>

namespace Ui {
class DMagneticCustomEventTipView;
}

class DMagneticCustomEventTipView : public QWidget {
    Q_OBJECT

public:
    explicit DMagneticCustomEventTipView(QWidget* parent = nullptr);
    ~DMagneticCustomEventTipView() override;

    // The five texts go to the five labels in order; hideCenter and hideBottom hide the two pairs.
    void setTipInfo(QString text1, QString text2, QString text3, QString text4, QString text5,
                    bool hideCenter, bool hideBottom);

private:
    Ui::DMagneticCustomEventTipView* ui = nullptr;
};
