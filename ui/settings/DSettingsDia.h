// The settings dialog. This is the shell the main window opens over its overlay, with the signals
// the main window connects; it can be closed and reports that it closed. The settings come later.
#pragma once

#include <QDialog>

class DSettingsDia : public QDialog {
    Q_OBJECT
public:
    explicit DSettingsDia(QWidget* parent = nullptr);

    void done(int result) override;

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();
};
