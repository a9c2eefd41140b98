// The program's main window: built once, it reads the default configuration, writes the first-start
// settings and starts the tray, the device notifications, the device library and the device page.
// Its other parts, one file each: DMainWidget_deviceLibrary.cpp (the library's start),
// DMainWidget_devices.cpp (device arrival and removal), DMainWidget_firmware.cpp (firmware update),
// DMainWidget_deviceList.cpp (the list's strip, fold button and title names), DMainWidget_frame.cpp
// (edges, dragging, minimise and maximise), DMainWidget_themeLanguage.cpp, DMainWidget_dialogs.cpp,
// DMainWidget_tray.cpp, DMainWidget_damagedFiles.cpp and DMainWidget_ending.cpp.
#include "ui/mainwidget/DMainWidget.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include "app/DDataManager.h"
#include "app/settingsKeys.h"
#include "platform/autostart.h"
#include "ui/firmware/DFirmwareUpdateDriver.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DMainWidget.h"
#include "widgets/frameWindow.h"

namespace {

DMainWidget* g_mainWidget = nullptr;

}  // namespace

DMainWidget* DMainWidget::instance()
{
    return g_mainWidget;
}

DMainWidget::DMainWidget(QWidget* parent) : QWidget(parent), ui(new Ui::DMainWidget)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    g_mainWidget = this;
    frameWindow::returnFocusOnClose();
    m_firmwareDriver = new DFirmwareUpdateDriver(this);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        setMinimumSize(minimumSizeFor(screen->availableGeometry().size()));

    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);

    for (QWidget* w : {static_cast<QWidget*>(ui->frame_Bg), static_cast<QWidget*>(ui->frame_Title),
                       static_cast<QWidget*>(ui->frame_Main), static_cast<QWidget*>(ui->stackedWidget_Main),
                       static_cast<QWidget*>(this)})
        w->setMouseTracking(true);
    m_leftButtonPressed = false;
    m_resizeRegion = NONE;
    setCursor(Qt::ArrowCursor);

    installEventFilter(this);
    ui->frame_Bg->installEventFilter(this);
    ui->frame_Title->installEventFilter(this);
    ui->frame_Main->installEventFilter(this);

    m_deviceListCtrlBut = new QPushButton(this);
    m_deviceListCtrlBut->setObjectName("deviceListCtrlBut");
    m_deviceListCtrlBut->setFocusPolicy(Qt::NoFocus);
    styleDeviceListCtrlBut();
    connect(m_deviceListCtrlBut, &QPushButton::clicked, this, &DMainWidget::onClickCtrlHidListStatusBut);

    DDataManager* data = DDataManager::instance();
    {
        QSettings defaultConfig(kDefaultConfigPath, QSettings::IniFormat);
        defaultConfig.setIniCodec("UTF_8");
        data->setUseLocalFont(defaultConfig.value("UseLocalFont/useFontStatus", false).toBool());
        if (defaultConfig.contains("CompanyName/ComName"))
            m_companyName = defaultConfig.value("CompanyName/ComName").toString();
    }

    setWindowTitle(m_companyName);
    QFont appNameFont = data->getFont(0);
    appNameFont.setPointSize(16);
    ui->label_AppName->setFont(appNameFont);
    ui->label_AppName->setText(m_companyName);
    ui->appLogo->setStyleSheet(QString("QPushButton{border-image: url(%1);}").arg(":/images/quorinLogo.png"));
    setWindowIcon(QIcon(":/images/quorinLogo.png"));

    // The start's own settings write normally holds the first-start values already; then nothing
    // is written here.
    const bool autoStartMissing = data->addFirstStartValues();
    if (data->takeAutoStartTurnedOn() || autoStartMissing) autostart::writeEntry();

    // With background pictures on, the frame keeps the look it has.
    m_frameBgRule = ui->frame_Bg->styleSheet();
    // The frame's style sheets go on before the pages are built under it (the device page themes
    // itself as it is built), so every widget starts with its sheet and nothing built is restyled.
    applyFrameTheme(data->readSettings().value(settingsKeys::kTheme, 0).toInt());

    initTrayIcon();
    registerDeviceNotification();
    initDeviceLibrary();
    initDevicePage();

    data->setMacroXmlPath(m_macroXmlPath);
    data->setSeniorKeyXmlPath(m_seniorKeyXmlPath);

    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this,
            &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove);

    if (data->getDeviceListCtrlFlag()) {
        m_deviceListShown = true;
        onClickCtrlHidListStatusBut();
    }

    watchDamagedFiles();
}

DMainWidget::~DMainWidget()
{
    if (g_mainWidget == this) g_mainWidget = nullptr;
    delete m_trayMenu.data();
}

QSize DMainWidget::minimumSizeFor(const QSize& availableSize)
{
    if (availableSize.width() > 1920 || availableSize.height() > 1080) return QSize(1450, 810);
    return QSize(1280, 715);
}

QString DMainWidget::buttonSheet(const QString& def, const QString& sel)
{
    return QString(
               "QPushButton{border-image: url(%1);}"
               "QPushButton:hover{border-image: url(%2);}"
               "QPushButton:pressed{border-image: url(%2);}")
        .arg(def, sel);
}

void DMainWidget::initDevicePage()
{
    m_devicePage = new DDevicePage(ui->page_Device);
    m_devicePage->carryFrameRulesAbove();  // the frame's sheet carries them
    ui->page_Device->layout()->addWidget(m_devicePage);
    connect(m_devicePage, &DDevicePage::sigShowMacroPage, this, &DMainWidget::onShowMacroPage);
    connect(m_devicePage, &DDevicePage::sigReturnHidLikeName, this, &DMainWidget::onReturnHidLikeName);
    connect(m_devicePage, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC, this,
            &DMainWidget::onHaveCheckUpgradeFirmwareNUC);
    connect(m_devicePage, &DDevicePage::sigIntoOrRemoveHidOver, this, &DMainWidget::onIntoOrRemoveHidOver);
    connect(m_devicePage, &DDevicePage::sigShowSeniorKeysPage, this, &DMainWidget::onShowSeniorKeysPage);
    DDevicePage* page = m_devicePage;
    m_firmwareDriver->setDeviceSources([page] { return page->deviceList(); },
                                       [page] { return page->deviceLinkMap(); });
    connect(m_firmwareDriver, &DFirmwareUpdateDriver::sigUpdateStarting, m_devicePage,
            &DDevicePage::reselectAfterFirmwareUpdate);
    connect(m_devicePage, &DDevicePage::sigKeyboardArrived, m_firmwareDriver,
            &DFirmwareUpdateDriver::keyboardArrived);
    connect(m_firmwareDriver, &DFirmwareUpdateDriver::sigTellWithoutWindow, this,
            &DMainWidget::onUpdateEndedWithoutWindow);
}

void DMainWidget::onIntoOrRemoveHidOver() {}
