// The key-function page that launches an application: the user picks a file in an open-file dialog
// and its path is stored at once (type 8, the path as value3). The path field only shows it.
#pragma once

#include <QFileInfo>

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

namespace Ui {
class DKeyWithAppPage;
}

class DKeyWithAppPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DKeyWithAppPage(QWidget* parent = nullptr);
    ~DKeyWithAppPage() override;

    void retranslatePage() override;
    void applyThemeStyle() override;
    // Stores the path last chosen, when it names an existing file.
    void saveCurrentKeyInfo();

    // Where the dialog starts: the desktop folder, or home when there is none.
    static QString startDirectory();

private slots:
    void on_pushButton_selectAppPath_clicked();

protected:
    // The modal open-file dialog; returns the chosen path, empty when cancelled. Tests hand a path
    // in its place.
    virtual QString chooseFile(const QString& caption, const QString& directory, const QString& filter);

    void resetControls() override;
    void showRecord(const keyOperateInfo& info) override;

private:
    Ui::DKeyWithAppPage* ui;
    QString m_appPath;
    QFileInfo m_appFileInfo;
};
