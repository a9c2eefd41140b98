// One keyboard of the firmware update window: its names, current and new version, progress and
// the "Update" button (or "Complete" after a successful update). A click sends the keyboard the
// report that makes it enter its update mode and tells the window; the row tells again once the
// transport has written that report to the keyboard.
#pragma once

#include <QByteArray>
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
    // The update-mode report waits in an open transport and has not been written yet: the host is
    // behind, the keyboard has not been asked.
    bool isUpdateReportQueued() const;

signals:
    void sigStartUpgradeing();
    // The transport wrote the update-mode report to the keyboard (ok: the write succeeded).
    void sigUpdateReportWritten(bool ok);

private slots:
    void on_pushButton_Update_clicked();

private:
    void onReportWritten(const QByteArray& report, bool ok);

    Ui::UpdateFirmwareInfoItem* ui = nullptr;
    MainHidInterFace* m_transport = nullptr;
    TransportLookup m_lookup;
    QString m_hidPath;
    QString m_serialNumber;
    QString m_model;
    int m_usbOrDongle = 0;
    QString m_newVersion;
    bool m_updateRequested = false;
    // The transport the last update-mode report went to, and whether it has written it.
    QPointer<MainHidInterFace> m_sentThrough;
    bool m_reportWritten = false;
};
