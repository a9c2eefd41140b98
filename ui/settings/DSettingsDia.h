// The settings dialog: language, auto start, close to tray, the firmware-upgrade check and the
// About page (the theme section and the background-image switch are built but kept hidden). It
// writes the user settings file and the autostart entry, and tells the main window through its
// signals. A new dialog is built from the stored settings at every opening; it deletes itself when
// closed. A left double click on the title-bar logo opens the firmware information dialog.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

namespace Ui {
class DSettingsDia;
}

class QButtonGroup;
class CbNotice;

class DSettingsDia : public QDialog {
    Q_OBJECT
public:
    // Loads the translation of a language index (1..15); false when it cannot be loaded. Set once
    // by the application object; without one every switch fails.
    using LanguageSwitcher = std::function<bool(int index)>;
    static void setLanguageSwitcher(LanguageSwitcher switcher);
    // The language the program shows (1..15). Set once by the application object; without one the
    // stored language stands for it.
    using LanguageInEffect = std::function<int()>;
    static void setLanguageInEffect(LanguageInEffect query);

    explicit DSettingsDia(QWidget* parent = nullptr);
    ~DSettingsDia() override;

    void showNoUpgradeableDevicesTip();
    void loadAboutInfo();
    void applyThemeStyle();
    void openFirmwareInfo();

    // The native names of the fifteen languages, index 1 first.
    static QStringList languageNames();
    // The language index of a chosen list text: the first native name it contains; 1 when none.
    static int languageIndexOf(const QString& text);
    // The language's own name as the language list shows it (index 1 to 15).
    static QString shownLanguageName(int index);
    // The languages the list offers, in list order: the first three, then the system's language
    // and the language in effect where either is another one.
    static QList<int> offeredLanguages(int systemLanguage, int inEffect);

    int themeIndex() const { return m_themeIndex; }
    CbNotice* notice() const { return m_notice; }

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();
    void sigUpdateApp();

public slots:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString str);
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Close_clicked();
    void on_comboBox_Language_currentIndexChanged(QString text);
    void on_comboBox_Theme_currentIndexChanged(QString text);
    void on_pushButton_UpgradeCheck_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckAppUpdate_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void setControlTexts();
    void selectLanguage(int index);
    void fillThemeList();
    void selectTheme(int index);
    QString companyLinkText() const;
    void showMessage(const QString& text);
    // "Set config success" or "Set config failed".
    void showConfigResult(bool written);
    // Writes one key of settingsKeys.h. When the settings file cannot be written, the file keeps
    // its value, the user is told and false comes back: the caller puts its control back.
    bool writeSetting(const char* key, const QVariant& value);
    void emitClosedOnce();

    Ui::DSettingsDia* ui = nullptr;
    CbNotice* m_notice = nullptr;
    QButtonGroup* m_navigation = nullptr;
    QStringList m_languageNames;
    QString m_companyLink;
    QString m_companyName;
    QString m_settingsFilePath;
    int m_themeIndex = 0;
    int m_languageInEffect = 1;
    bool m_closeSignalled = false;
};
