// One card of the device list: the keyboard's picture, its product text and its display name with
// the connection kind. The selected keyboard's card has a border; an offline card is dimmed and, while
// the device list shows only online devices, hidden. A press anywhere on the card reports its record.
#pragma once

#include <QScopedPointer>
#include <QString>
#include <QWidget>

#include "device/hidStructInfoAll.h"

namespace Ui {
class DDeviceListItem;
}

class DDeviceListItem : public QWidget {
    Q_OBJECT

public:
    explicit DDeviceListItem(QWidget* parent = nullptr);
    ~DDeviceListItem() override;

    // Keeps the record and shows it: picture, names, connection suffix and online look.
    void setHidInfo(hidStructInfoAll hidInfo);
    hidStructInfoAll getHidInfo() const { return m_hidInfo; }
    int onlineStatus() const { return m_onlineStatus; }
    bool isSelected() const { return m_isSelected; }

    void setSelected(bool selected);
    // 0: dimmed and (with the device-list flag set) hidden; any other value: shown.
    void setOnlineStatus(int online);
    // Colours and fonts from the current theme; keeps the selection border.
    void applyThemeStyle();
    void setDemoNumber(int number);

    // The connection text after the display name: "(USB)", "(2.4G)" or "(OffLine)".
    static QString connectionSuffix(const hidStructInfoAll& hidInfo);
    // Where the picture of a model is looked for, next to the program.
    static QString picturePath(const QString& hidName);

signals:
    void sigHidItemMouseClicked(hidStructInfoAll hidInfo);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showPicture();

    const QScopedPointer<Ui::DDeviceListItem> ui;
    hidStructInfoAll m_hidInfo{};
    int m_onlineStatus = 0;
    bool m_isSelected = false;
    QString m_borderColor;
    QWidget* m_offlineMask = nullptr;
};
