// The firmware update window: one row per keyboard that a newer compiled-in image exists for.
// A row's "Update" starts the update through the driver, which reports progress and the outcome
// back; the window shows them. It deletes itself when closed and knows nothing of the routes.
#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <atomic>

#include "device/hidStructInfoAll.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"

namespace Ui {
class DUpdateFirmwareDia;
}

class CbNotice;
class DDeviceKeyboardLink;

class DUpdateFirmwareDia : public QDialog {
    Q_OBJECT
public:
    explicit DUpdateFirmwareDia(QWidget* parent = nullptr);
    ~DUpdateFirmwareDia() override;

    void setDeviceList(const QList<hidStructInfoAll>& devices,
                       const QMap<QString, DDeviceKeyboardLink*>& links);
    // Rows made afterwards find their keyboard's transport through this at each click.
    void setTransportLookup(UpdateFirmwareInfoItem::TransportLookup lookup) { m_lookup = std::move(lookup); }
    void clearDeviceRows();

    // Reports of the driver; callable from any thread.
    void setUpgradeProgress(int total, int done);
    void reportUpgradeSuccess();
    void reportUpgradeFailure();
    // How an update's end is told (also where no update window is open).
    static QString successText() { return tr("Update successful"); }
    static QString failureText() { return tr("Update failed"); }
    // Whether the rows' "Update" buttons take a click (off while an update runs).
    void setUpdateButtonsEnabled(bool enabled);
    // A keyboard arrived (on the GUI thread): the rows of its serial number show it as it is now.
    void showArrivedKeyboard(const QString& hidPath, const QString& serialNumber,
                             const QString& firmwareVersion);

    const QList<UpdateFirmwareInfoItem*>& rows() const { return m_rows; }
    UpdateFirmwareInfoItem* currentRow() const { return m_currentRow; }

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName, int hidUsbOrDongle);
    void sigUpgradeProgress(int ProgressNum);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();

public slots:
    void onStartUpgradeing();
    void onUpgradeProgress(int ProgressNum);
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void on_pushButton_Close_clicked();

protected:
    // Esc and the window manager's close end the window like its close button.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyThemeStyle();
    void fitRows();
    void reportClosing();

    Ui::DUpdateFirmwareDia* ui = nullptr;
    CbNotice* m_notice = nullptr;
    bool m_closeReported = false;
    UpdateFirmwareInfoItem* m_currentRow = nullptr;
    QList<UpdateFirmwareInfoItem*> m_rows;
    UpdateFirmwareInfoItem::TransportLookup m_lookup;
    // Written by the reporting thread, reset on the GUI thread when a row starts an update.
    std::atomic<int> m_highestPercent{-1};
};
