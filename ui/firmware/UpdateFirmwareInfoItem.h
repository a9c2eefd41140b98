// One keyboard of the firmware update window: its names, current and new version, progress and
// the "Update" button (or "Complete" after a successful update). A click sends the keyboard the
// report that makes it enter its update mode and tells the window.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

#include "device/hidStructInfoAll.h"

namespace Ui {
class UpdateFirmwareInfoItem;
}

class MainHidInterFace;

class UpdateFirmwareInfoItem : public QWidget {
    Q_OBJECT
public:
    // The transport of the keyboard on a HID path now, or null (links come and go with hot plug).
    using TransportLookup = std::function<MainHidInterFace*(const QString& hidPath)>;

    explicit UpdateFirmwareInfoItem(QWidget* parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    void setDeviceInfo(const hidStructInfoAll& record, MainHidInterFace* transport,
                       const QString& serialNumber);
    // With a lookup the transport is found afresh at each click; the stored one is not used.
    void setTransportLookup(TransportLookup lookup) { m_lookup = std::move(lookup); }
    void setUpdateEnabled(bool enabled);
    void setProgress(int percent);
    void showComplete();
    void showUpdateButton();
    // The keyboard is back (after its update): its path now and the version it reports.
    void setKeyboardBack(const QString& hidPath, const QString& firmwareVersion);

    MainHidInterFace* transport() const { return m_transport; }
    QString hidPath() const { return m_hidPath; }
    QString serialNumber() const { return m_serialNumber; }
    QString model() const { return m_model; }
    int usbOrDongle() const { return m_usbOrDongle; }
    bool updateRequested() const { return m_updateRequested; }
    // The transport the last click queued the update-mode report in, or null when it could not be
    // queued (or the transport is gone).
    MainHidInterFace* reportTransport() const;

signals:
    void sigStartUpgradeing();

private slots:
    void on_pushButton_Update_clicked();

private:
    Ui::UpdateFirmwareInfoItem* ui = nullptr;
    MainHidInterFace* m_transport = nullptr;
    TransportLookup m_lookup;
    QString m_hidPath;
    QString m_serialNumber;
    QString m_model;
    int m_usbOrDongle = 0;
    QString m_newVersion;
    bool m_updateRequested = false;
    // The transport the last update-mode report was queued in.
    QPointer<MainHidInterFace> m_sentThrough;
};
