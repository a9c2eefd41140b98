// One entry of the firmware information dialog: an information text and a second text.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DFirwareInfoItem;
}

class DFirwareInfoItem : public QWidget {
    Q_OBJECT
public:
    explicit DFirwareInfoItem(QWidget* parent = nullptr);
    ~DFirwareInfoItem() override;

    // The information text is shown from just after its first "-" (whole without one).
    void setInfoTexts(QString info, QString second);
    QString shownInfo() const;
    QString shownSecond() const;

private:
    Ui::DFirwareInfoItem* ui = nullptr;
};
