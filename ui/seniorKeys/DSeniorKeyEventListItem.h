// One row of the senior-key list: the key's name and up to four key names, a delete button, and the
// look of the dialog's current row. The row only reports clicks; the dialog acts on them.
#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

#include "devicelib/sdk_types.h"

namespace Ui {
class DSeniorKeyEventListItem;
}

class DSeniorKeyEventListItem : public QWidget {
    Q_OBJECT
public:
    explicit DSeniorKeyEventListItem(QWidget* parent = nullptr);
    ~DSeniorKeyEventListItem() override;

    void setKeyNameMap(QMap<int, QString> keyNames);
    void setSeniorKeyInfo(seniorKeyInfoStu record);
    void setSelectedStyle(bool selected);
    QString formatKeyName(QString keyText) const;

signals:
    void sigSeniorKeyEventItemClick(int bindingIndex);
    void sigDeleteSeniorKeyEventItem(int keyType, int bindingIndex);

private slots:
    void on_pushButton_DeleteEvent_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Ui::DSeniorKeyEventListItem* ui;
    QMap<int, QString> m_keyNames;
    seniorKeyInfoStu m_record;
};
