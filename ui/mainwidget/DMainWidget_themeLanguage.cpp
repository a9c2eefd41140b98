// The window frame's theme (title, borders, names and logo) and the switch of the whole window to
// another language.
#include <QAction>
#include <QSettings>

#include "app/DDataManager.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DMainWidget.h"
#include "widgets/themeStyle.h"

namespace {

// These words are parts of picture file names, as in leftTopLogo_Black.png for 0, and so must not
// be translated. An index outside 0 to 4 gives an empty string.
QString themeName(int index)
{
    switch (index) {
        case 0:
            return "Black";
        case 1:
            return "Light";
        case 2:
            return "Blue";
        case 3:
            return "Pink";
        case 4:
            return "Other";
        default:
            return QString();
    }
}

}  // namespace

// Themes the frame first, then the device page if it has been built, and repaints the window.
void DMainWidget::onChangAppTheme(int index)
{
    applyFrameTheme(index);
    if (m_devicePage) m_devicePage->applyThemeStyle();
    update();
}

// The index only picks the picture files; the colours come from whatever theme DDataManager holds
// at the time of the call. A caller must therefore have the new theme in place there first, or
// pictures and colours will not match.
void DMainWidget::applyFrameTheme(int index)
{
    DDataManager* data = DDataManager::instance();
    const themeColorInfo theme = data->getThemeColorInfo();
    {
        // The local font switch is read again at each theme change, before the first getFont call
        // below. A missing entry counts as false.
        QSettings defaultConfig(kDefaultConfigPath, QSettings::IniFormat);
        defaultConfig.setIniCodec("UTF_8");
        data->setUseLocalFont(defaultConfig.value("UseLocalFont/useFontStatus", false).toBool());
    }

    QFont appNameFont = data->getFont(0);
    appNameFont.setPointSize(16);
    ui->label_AppName->setFont(appNameFont);
    themeStyle::setSheet(ui->label_AppName,
                         QString("QLabel#label_AppName{color: rgb(%1);}").arg(theme.TextCheckedColor));
    themeStyle::setSheet(ui->pushButton,
                         QString("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}")
                             .arg(themeName(index)));

    // The frame's sheet carries the main frame's rule too: a sheet set on the main frame would
    // re-polish the whole device page under it once more.
    QString mainFrameLook;
    if (data->isBgImageUsing()) {
        const QString dir = DDataManager::getAppDirPath();
        // Quoted, so a program directory with a space or a parenthesis still shows the pictures.
        themeStyle::setSheet(ui->frame_Title, QString("QFrame#frame_Title{border-image:%1;}")
                                                  .arg(themeStyle::cssUrl(dir + "/images/bgImageTitle_" +
                                                                          themeName(index) + ".png")));
        // Holds bare declarations only; the selector for frame_Main is wrapped around them where
        // the sheet of frame_Bg is put together.
        mainFrameLook =
            QString("border-image:%1;")
                .arg(themeStyle::cssUrl(dir + "/images/bgImageMain_" + themeName(index) + ".png"));
    } else {
        themeStyle::setSheet(
            ui->frame_Title,
            QString("QFrame#frame_Title{ background-color: rgb(%1);}").arg(theme.MainWidgetTitleColorStart));
        // Kept in a member because the sheet of frame_Bg is built from it in picture mode too,
        // where this branch does not run and the rule stored last stays in use.
        m_frameBgRule =
            QString("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background:transparent;}")
                .arg(theme.MainWidgetBorderColor);
        mainFrameLook =
            QString(" border: none; border-top: 3px solid rgb(%1); ").arg(theme.MainWidgetBorderColor);
    }
    // Cleared because a sheet of its own would take precedence over the rule that frame_Main gets
    // from frame_Bg below.
    themeStyle::setSheet(ui->frame_Main, QString());
    // The device page's frames too (it is told so when built).
    themeStyle::setSheet(
        ui->frame_Bg, m_frameBgRule + QString("QFrame#frame_Bg > QFrame#frame_Main{%1}").arg(mainFrameLook) +
                          DDevicePage::frameRules(theme));
    // Over a background picture the two name labels are not touched here and keep the colour and
    // font they already have.
    if (!data->isBgImageUsing()) {
        themeStyle::setSheet(
            ui->label_ProductName,
            QString("QLabel#label_ProductName{color: rgb(%1);}").arg(theme.TextCheckedColor));
        themeStyle::setSheet(ui->label_DeviceName,
                             QString("QLabel#label_DeviceName{color: rgb(%1);}").arg(theme.TextDefaultColor));
        QFont nameFont = data->getFont(0);
        nameFont.setPointSize(14);
        ui->label_ProductName->setFont(nameFont);
        ui->label_DeviceName->setFont(nameFont);
    }
}

// Puts the window's texts into the language now installed. The tray actions and the device page
// are used without a check, so initTrayMenu must have run and the page must exist.
void DMainWidget::omUpdataAllUI()
{
    ui->retranslateUi(this);
    // retranslateUi writes the form's own texts back into the labels, so the title and the names
    // have to be set after it.
    setWindowTitle(m_companyName);
    ui->label_AppName->setText(m_companyName);
    ui->label_ProductName->setText(m_productName);
    ui->label_DeviceName->setText(m_deviceName);
    // The tray actions are made in code, not in the form, so retranslateUi does not reach them.
    // The source strings must stay the same as in initTrayMenu to find the same translations.
    m_minimizeAction->setText(QCoreApplication::translate("QObject", "Minimize(&N)"));
    m_maximizeAction->setText(QCoreApplication::translate("QObject", "Maximize(&X)"));
    m_restoreAction->setText(QCoreApplication::translate("QObject", "Revert(&R)"));
    m_quitAction->setText(QCoreApplication::translate("QObject", "Quit(&Q)"));
    m_devicePage->retranslatePage();
}
