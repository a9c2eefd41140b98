/*
 * Lets the user pick a file and stores its path as the key's launch record. A click on the select
 * button runs the dialog, keeps the pick in m_appPath and m_appFileInfo, shows it, then calls
 * saveCurrentKeyInfo, which checks the file again before writing. Records travel the other way
 * through showRecord, which fills the field but leaves the two pick members alone.
 */
#include "ui/mainwidget/devicePage/customKeys/DKeyWithAppPage.h"

#include <QDir>
#include <QStandardPaths>

#include "app/DDataManager.h"
#include "app/themeColorInfo.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionStyles.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/mainwidget/devicePage/customKeys/storeListCombo.h"
#include "ui_DKeyWithAppPage.h"
#include "widgets/themeStyle.h"
#include "widgets/themedDialogs.h"

DKeyWithAppPage::DKeyWithAppPage(QWidget* parent)
    : keyFunctionPage(KeyOperate_LaunchApplication, KeyOperate_LaunchApplication, parent),
      ui(new Ui::DKeyWithAppPage)
{
    ui->setupUi(this);
    DKeyWithAppPage::retranslatePage();
}

DKeyWithAppPage::~DKeyWithAppPage()
{
    // The Ui object is no QObject, so the parent chain does not free it.
    delete ui;
}

void DKeyWithAppPage::retranslatePage()
{
    ui->label_10->setText(tr("Select App"));
    ui->textEdit_appPath->setPlaceholderText(tr("Please select the path where your app is located"));
    ui->pushButton_selectAppPath->setText(tr("Select application"));
}

void DKeyWithAppPage::applyThemeStyle()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    themeStyle::setSheet(ui->label_10, keyFunctionStyle::titleLabel("label_10", theme));
    ui->label_10->setFont(keyFunctionStyle::themeFont(12));
    themeStyle::setSheet(ui->pushButton_selectAppPath, keyFunctionStyle::okCancelButtons(theme));
    ui->pushButton_selectAppPath->setFont(keyFunctionStyle::themeFont(12));
    themeStyle::setSheet(ui->textEdit_appPath, keyFunctionStyle::textField(theme));
}

void DKeyWithAppPage::resetControls()
{
    ui->textEdit_appPath->clear();
}

void DKeyWithAppPage::showRecord(const keyOperateInfo& info)
{
    ui->textEdit_appPath->setPlainText(QString::fromUtf8(recordText(info.value3)));
}

QString DKeyWithAppPage::startDirectory()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The empty test comes first because QDir of an empty path means the current directory, which
    // would pass exists().
    return !desktop.isEmpty() && QDir(desktop).exists() ? desktop : QDir::homePath();
}

QString DKeyWithAppPage::chooseFile(const QString& caption, const QString& directory, const QString& filter)
{
    return themedDialogs::chooseFile(this, caption, directory, filter);
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    // Programs on Linux carry no extension: any file can be chosen.
    const QString path = chooseFile(tr("Select App"), startDirectory(), tr("App(*)"));
    const QFileInfo chosen(path);
    // A cancelled dialog gives an empty path; that, a folder or a missing file leaves the earlier
    // pick and the record untouched.
    if (path.isEmpty() || !chosen.isFile()) return;
    m_appPath = path;
    m_appFileInfo = chosen;
    ui->textEdit_appPath->clear();
    ui->textEdit_appPath->setPlainText(path);
    saveCurrentKeyInfo();
}

void DKeyWithAppPage::saveCurrentKeyInfo()
{
    // QFileInfo caches file details, so without this a file deleted since the pick could still
    // pass isFile().
    m_appFileInfo.refresh();
    if (m_appPath.isEmpty() || !m_appFileInfo.isFile()) return;
    saveKeyRecord(KeyOperate_LaunchApplication, "1", "1", m_appPath.toUtf8());
}
