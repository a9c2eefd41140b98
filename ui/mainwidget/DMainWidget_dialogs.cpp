// The dialogs the main window opens over itself: the macro editor, the advanced keys and the
// settings, each over a dim of the window that leaves when the dialog closes.
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/dialogOverlay.h"
#include "widgets/frameWindow.h"

void DMainWidget::centreOnWindow(QWidget* dialog)
{
    m_overlay = dialogOverlay::dimUnder(this, dialog);
    m_overlay->show();
    frameWindow::openCentred(dialog, this);
}

void DMainWidget::onShowMacroPage()
{
    m_macroPage = new DMacroPage(this);
    connect(m_macroPage, &DMacroPage::sigMacroPageClose, this, &DMainWidget::onMacroPageClose);
    connect(m_macroPage, &DMacroPage::sigMacroListHaveChanged, m_devicePage,
            &DDevicePage::sigMacroListHaveChangedSendToDevice);
    m_macroPage->setMacroXmlPath(m_macroXmlPath.constData());
    centreOnWindow(m_macroPage);
}

void DMainWidget::onShowSeniorKeysPage()
{
    auto* dialog = new DSeniorKeysPage(this);
    connect(dialog, &DSeniorKeysPage::sigSeniorKeysPageClose, this, &DMainWidget::onSeniorKeysPageClose);
    centreOnWindow(dialog);
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    auto* dialog = new DSettingsDia(this);
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    // The whole window, its tray menu and the device page with its tab pages follow a language switch.
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    centreOnWindow(dialog);
}

void DMainWidget::onMacroPageClose()
{
    if (m_overlay) m_overlay->hide();
}

void DMainWidget::onSeniorKeysPageClose()
{
    if (m_overlay) m_overlay->hide();
}

void DMainWidget::onSettingsWindowClose()
{
    if (m_overlay) m_overlay->hide();
}

void DMainWidget::onUpdateApp() {}
