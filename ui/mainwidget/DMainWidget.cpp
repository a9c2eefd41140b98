#include "ui/mainwidget/DMainWidget.h"
#include "ui/logging.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopWidget>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/DDataManager.h"
#include "app/settingsKeys.h"
#include "devicelib/sdk_api.h"
#include "platform/autostart.h"
#include "platform/windowSystem.h"
#include "ui/firmware/DFirmwareUpdateDriver.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"
#include "ui/storeWrite.h"
#include "ui_DMainWidget.h"
#include "widgets/dialogOverlay.h"
#include "widgets/frameWindow.h"
#include "widgets/themeStyle.h"

namespace {

const char kDefaultConfigPath[] = ":/images/configDir/QuorinDefaultConfig.ini";
const char kFirmwareUpdaterLibrary[] = "jl_firmware_upgrade_x86";
// Where an installed program keeps its own libraries, from its bin/ folder (packaging/).
const char kInstalledLibraryDir[] = "/../lib/quorin/";
const int kTitleHeight = 45;
const int kDeviceListStripWidth = 231;
// A missing system tray is looked for again as long as the program runs (a panel may start or
// restart at any time): every second at first, less often once a hidden start has given up waiting.
int g_trayLookIntervalMs = 1000;
const int kTrayRetryCount = 20;
const int kTrayLaterLookFactor = 3;
// How long the selected keyboard gets to send what closing queued before the process ends.
const int kExitDrainMs = 200;

DMainWidget* g_mainWidget = nullptr;

DMainWidget::DeviceLibraryStart g_libraryStart = {&CQuorinXML_Init, &CQuorinHid_Init, &CQuorinLight_Init};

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

// The red, green and blue of a theme colour text; a fourth (alpha) part is ignored.
QColor opaqueThemeColor(const QString& text)
{
    const QStringList parts = text.split(',');
    auto part = [&](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    return QColor(part(0), part(1), part(2));
}

QString buttonSheet(const QString& def, const QString& sel)
{
    return QString(
               "QPushButton{border-image: url(%1);}"
               "QPushButton:hover{border-image: url(%2);}"
               "QPushButton:pressed{border-image: url(%2);}")
        .arg(def, sel);
}

}  // namespace

void DMainWidget::setDeviceLibraryStart(const DeviceLibraryStart& calls)
{
    g_libraryStart = calls;
}

void DMainWidget::setTrayLookInterval(int ms)
{
    g_trayLookIntervalMs = ms;
}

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

    m_userConfigPath = data->settingsFilePath();
    m_userSettings = new QSettings(m_userConfigPath, QSettings::IniFormat, this);
    QSettings userFile(m_userConfigPath, QSettings::IniFormat);

    // The start's own settings write normally holds the first-start values already; then nothing
    // is written here.
    const bool autoStartMissing = data->addFirstStartValues();
    if (data->takeAutoStartTurnedOn() || autoStartMissing) autostart::writeEntry();

    // With background pictures on, the frame keeps the look it has.
    m_frameBgRule = ui->frame_Bg->styleSheet();
    // The frame's style sheets go on before the pages are built under it (the device page themes
    // itself as it is built), so every widget starts with its sheet and nothing built is restyled.
    applyFrameTheme(userFile.value(settingsKeys::kTheme, 0).toInt());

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

// ---- device library --------------------------------------------------------------------------

void DMainWidget::initDeviceLibrary()
{
    char version[1024];
    std::memset(version, 0, sizeof version);
    CQuorinSDK_VersionStr(version);
    ui->label_SdkVer->setText(QString::fromUtf8(version));
    ui->label_SdkVer->hide();

    const int xmlResult = g_libraryStart.xmlInit();
    const int hidResult = g_libraryStart.hidInit();
    const int lightResult = g_libraryStart.lightInit();
    if (xmlResult != 0 || hidResult != 0 || lightResult != 0) return;

    const QString configDir = DDataManager::instance()->getUserConfigDir();
    m_macroXmlPath = QFile::encodeName(configDir + "/appMacro.xml");
    m_seniorKeyXmlPath = QFile::encodeName(configDir + "/SeniorKeyConfig.xml");
    // A file the store cannot read is kept aside, so a fresh one takes the user's edits.
    DDataManager::instance()->keepAsideIfDamaged(m_macroXmlPath, false);
    DDataManager::instance()->keepAsideIfDamaged(m_seniorKeyXmlPath, true);
    // Files that cannot be made (a full disk, a folder that cannot be written) are told.
    if (!QFileInfo(QFile::decodeName(m_macroXmlPath)).isFile() &&
        !CQuorinXML_CreateXMLFile(m_macroXmlPath.constData()))
        DDataManager::instance()->noteFileNotKept(QFile::decodeName(m_macroXmlPath));

    // The new file reaches the disk once, with its parent node.
    if (!QFileInfo(QFile::decodeName(m_seniorKeyXmlPath)).isFile() &&
        !storeWrite::inOneWrite(m_seniorKeyXmlPath, [this] {
            return CQuorinXML_SeniorKey_CreateXMLFile(m_seniorKeyXmlPath.constData()) &&
                   CQuorinXML_SeniorKey_CreateProFileXmlParentNode(m_seniorKeyXmlPath.constData());
        }))
        DDataManager::instance()->noteFileNotKept(QFile::decodeName(m_seniorKeyXmlPath));

    m_supportInfoList = std::make_unique<std::vector<hidSupportInfoStu>>();
    CQuorinHid_GetSupportInfoList(m_supportInfoList.get());

    loadFirmwareUpdater();
}

void DMainWidget::loadFirmwareUpdater()
{
    // Looked for beside the program first (the build tree), then in the installed program's own
    // library folder, then where the system keeps libraries. It stays loaded for the life of the
    // process.
    const QString programDir = QCoreApplication::applicationDirPath();
    QLibrary library;
    for (const QString& name : {programDir + "/" + kFirmwareUpdaterLibrary,
                                QDir::cleanPath(programDir + kInstalledLibraryDir + kFirmwareUpdaterLibrary),
                                QString(kFirmwareUpdaterLibrary)}) {
        library.setFileName(name);
        if (library.load()) break;
    }
    if (library.isLoaded()) {
        m_JL_loadUfwData = reinterpret_cast<JL_loadUfwData_t>(library.resolve("JL_loadUfwData"));
        m_JL_getUfwCrc = reinterpret_cast<JL_getUfwCrc_t>(library.resolve("JL_getUfwCrc"));
        m_JL_getUfwPidVid = reinterpret_cast<JL_getUfwPidVid_t>(library.resolve("JL_getUfwPidVid"));
        m_JL_upgradeDevice = reinterpret_cast<JL_upgradeDevice_t>(library.resolve("JL_upgradeDevice"));
        m_JL_queryDevicePidVid =
            reinterpret_cast<JL_queryDevicePidVid_t>(library.resolve("JL_queryDevicePidVid"));
    }
    if (!library.isLoaded() || !m_JL_loadUfwData || !m_JL_getUfwCrc || !m_JL_getUfwPidVid ||
        !m_JL_upgradeDevice || !m_JL_queryDevicePidVid)
        qCDebug(lcUi) << "-------------------- *** [ Load JL dll Failed ] *** -----------------------";
    DFirmwareUpdateDriver::Updater updater;
    updater.loadUfwData = m_JL_loadUfwData;
    updater.getUfwCrc = m_JL_getUfwCrc;
    updater.getUfwPidVid = m_JL_getUfwPidVid;
    updater.upgradeDevice = m_JL_upgradeDevice;
    updater.queryDevicePidVid = m_JL_queryDevicePidVid;
    m_firmwareDriver->setUpdater(updater);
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
}

// Device arrival and removal: DMainWidget_devices.cpp.

void DMainWidget::onIntoOrRemoveHidOver() {}

// ---- device list fold button and title-bar names ---------------------------------------------

void DMainWidget::onClickCtrlHidListStatusBut()
{
    m_deviceListShown = !m_deviceListShown;
    styleDeviceListCtrlBut();
    if (m_devicePage) m_devicePage->setDeviceListVisible(m_deviceListShown);
    placeDeviceListCtrlBut();
}

void DMainWidget::styleDeviceListCtrlBut()
{
    // The arrow points the way the list goes: towards the window's edge to hide it, away to show it.
    // A right-to-left window keeps the list at its right edge, so the arrows swap.
    const bool pointsLeft = m_deviceListShown != (layoutDirection() == Qt::RightToLeft);
    themeStyle::setSheet(m_deviceListCtrlBut,
                         pointsLeft
                             ? buttonSheet(":/images/listCtrlHideDef.png", ":/images/listCtrlHideSel.png")
                             : buttonSheet(":/images/listCtrlShowDef.png", ":/images/listCtrlShowSel.png"));
}

void DMainWidget::placeDeviceListCtrlBut()
{
    if (!m_deviceListCtrlBut) return;
    const int h = contentsRect().height();
    const QRect place(m_deviceListShown ? 233 : 5, (h - 300) / 2 + 50 - 100 / 2, 10, 100);
    m_deviceListCtrlBut->setGeometry(QStyle::visualRect(layoutDirection(), rect(), place));
    m_deviceListCtrlBut->raise();
    update();
}

void DMainWidget::onReturnHidLikeName(QString productName, QString likeName)
{
    m_productName = productName;
    m_deviceName = likeName;
    ui->label_ProductName->setText(m_productName);
    ui->label_DeviceName->setText(m_deviceName);
    if (DDataManager::instance()->getDeviceListCtrlFlag()) {
        m_deviceListShown = productName == "HID" && likeName == "RGB";
        onClickCtrlHidListStatusBut();
    }
}

// ---- theme, dialogs and language -------------------------------------------------------------

void DMainWidget::onChangAppTheme(int index)
{
    applyFrameTheme(index);
    if (m_devicePage) m_devicePage->applyThemeStyle();
    update();
}

void DMainWidget::applyFrameTheme(int index)
{
    DDataManager* data = DDataManager::instance();
    const themeColorInfo theme = data->getThemeColorInfo();
    {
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
        mainFrameLook =
            QString("border-image:%1;")
                .arg(themeStyle::cssUrl(dir + "/images/bgImageMain_" + themeName(index) + ".png"));
    } else {
        themeStyle::setSheet(
            ui->frame_Title,
            QString("QFrame#frame_Title{ background-color: rgb(%1);}").arg(theme.MainWidgetTitleColorStart));
        m_frameBgRule =
            QString("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background:transparent;}")
                .arg(theme.MainWidgetBorderColor);
        mainFrameLook =
            QString(" border: none; border-top: 3px solid rgb(%1); ").arg(theme.MainWidgetBorderColor);
    }
    themeStyle::setSheet(ui->frame_Main, QString());
    // The device page's frames too (it is told so when built).
    themeStyle::setSheet(
        ui->frame_Bg, m_frameBgRule + QString("QFrame#frame_Bg > QFrame#frame_Main{%1}").arg(mainFrameLook) +
                          DDevicePage::frameRules(theme));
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

void DMainWidget::omUpdataAllUI()
{
    ui->retranslateUi(this);
    setWindowTitle(m_companyName);
    ui->label_AppName->setText(m_companyName);
    ui->label_ProductName->setText(m_productName);
    ui->label_DeviceName->setText(m_deviceName);
    m_minimizeAction->setText(QCoreApplication::translate("QObject", "Minimize(&N)"));
    m_maximizeAction->setText(QCoreApplication::translate("QObject", "Maximize(&X)"));
    m_restoreAction->setText(QCoreApplication::translate("QObject", "Revert(&R)"));
    m_quitAction->setText(QCoreApplication::translate("QObject", "Quit(&Q)"));
    m_devicePage->retranslatePage();
}

void DMainWidget::onUpdateApp() {}

// ---- firmware update -------------------------------------------------------------------------

void DMainWidget::onHaveCheckUpgradeFirmwareNUC()
{
    if (DDataManager::instance()->isVersionChanged())
        QTimer::singleShot(2000, this, &DMainWidget::ontheHidIntoFirmwareUpgradeWait);
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
    m_firmwareDriver->collectUpgradeableDevices(0);
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    if (m_firmwareDriver->collectUpgradeableDevices(1)) return;
    if (auto* settings = qobject_cast<DSettingsDia*>(sender())) settings->showNoUpgradeableDevicesTip();
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    m_firmwareDriver->openWindow();
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    m_firmwareDriver->windowClosed();
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle)
{
    Q_UNUSED(strHidPath);
    Q_UNUSED(strSN);
    m_firmwareDriver->startUpgrade(strHidName, hidUsbOrDongle);
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    m_firmwareDriver->bootloaderArrived();
}

// ---- frame: edges, dragging, painting ----------------------------------------------------------

DMainWidget::ResizeRegion DMainWidget::hitTest(const QPoint& tl, const QPoint& br, const QPoint& pos)
{
    const int x = pos.x(), y = pos.y();
    const bool left = x >= tl.x() && x <= tl.x() + 4;
    const bool right = x >= br.x() - 4 && x <= br.x();
    const bool top = y >= tl.y() && y <= tl.y() + 4;
    const bool bottom = y >= br.y() - 4 && y <= br.y();
    if (left && top) return LEFTTOP;
    if (right && bottom) return RIGHTBOTTOM;
    if (left && bottom) return LEFTBOTTOM;
    if (right && top) return RIGHTTOP;
    if (left) return LEFT;
    if (right) return RIGHT;
    if (top) return UP;
    if (bottom) return DOWN;
    return NONE;
}

Qt::CursorShape DMainWidget::cursorFor(ResizeRegion region)
{
    switch (region) {
        case LEFTTOP:
        case RIGHTBOTTOM:
            return Qt::SizeFDiagCursor;
        case LEFTBOTTOM:
        case RIGHTTOP:
            return Qt::SizeBDiagCursor;
        case LEFT:
        case RIGHT:
            return Qt::SizeHorCursor;
        case UP:
        case DOWN:
            return Qt::SizeVerCursor;
        default:
            return Qt::ArrowCursor;
    }
}

QRect DMainWidget::resizedGeometry(const QRect& current, ResizeRegion region, const QPoint& g,
                                   int minimumWidth, int minimumHeight)
{
    QRect r = current;
    const QPoint tl = current.topLeft();
    const QPoint br = current.bottomRight();
    auto up = [&] {
        if (br.y() - g.y() > minimumHeight) r.setTop(g.y());
    };
    auto down = [&] { r.setHeight(g.y() - tl.y()); };
    auto left = [&] {
        if (br.x() - g.x() > minimumWidth) r.setLeft(g.x());
    };
    auto right = [&] { r.setWidth(g.x() - tl.x()); };
    switch (region) {
        case UP:
            up();
            break;
        case DOWN:
            down();
            break;
        case LEFT:
            left();
            break;
        case RIGHT:
            right();
            break;
        case LEFTTOP:
            left();
            up();
            break;
        case LEFTBOTTOM:
            down();
            left();
            break;
        case RIGHTBOTTOM:
            right();
            down();
            break;
        case RIGHTTOP:
            right();
            up();
            break;
        case NONE:
            break;
    }
    return r;
}

void DMainWidget::updateResizeRegion(int globalX, int globalY)
{
    if (m_leftButtonPressed) return;
    const ResizeRegion region =
        hitTest(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()), QPoint(globalX, globalY));
    setCursor(cursorFor(region));
}

void DMainWidget::updateResizeDirection(const QPoint& globalPos)
{
    m_resizeRegion = hitTest(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()), globalPos);
    setCursor(cursorFor(m_resizeRegion));
}

void DMainWidget::mousePressEvent(QMouseEvent* event)
{
    m_titleDragging = false;
    if (event->button() == Qt::LeftButton) {
        m_leftButtonPressed = true;
        const QRect titleArea(ui->frame_4->mapTo(this, QPoint(0, 0)), ui->frame_4->size());
        if (titleArea.contains(event->pos())) {
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_titleDragging = true;
        }
        // On Wayland a client cannot place its own window: the compositor moves and resizes it.
        if (!windowSystem::placesWindows() && windowHandle() && !isMaximized() && !isFullScreen()) {
            static const Qt::Edges edges[] = {Qt::TopEdge,
                                              Qt::BottomEdge,
                                              Qt::LeftEdge,
                                              Qt::RightEdge,
                                              Qt::LeftEdge | Qt::TopEdge,
                                              Qt::LeftEdge | Qt::BottomEdge,
                                              Qt::RightEdge | Qt::BottomEdge,
                                              Qt::RightEdge | Qt::TopEdge};
            bool started = false;
            if (m_titleDragging)
                started = windowHandle()->startSystemMove();
            else if (m_resizeRegion != NONE)
                started = windowHandle()->startSystemResize(edges[m_resizeRegion]);
            if (started) {
                m_leftButtonPressed = false;
                m_titleDragging = false;
            }
        }
        return;
    }
    if (event->button() == Qt::RightButton) return;
    QWidget::mousePressEvent(event);
}

void DMainWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint g = event->globalPos();
    if (!m_leftButtonPressed) {
        updateResizeDirection(g);
    } else if (m_titleDragging || isMaximized() || isFullScreen()) {
        if (m_titleDragging && !isMaximized() && !isFullScreen()) {
            move(g - m_dragOffset);
            event->accept();
        }
    } else {
        const QRect current(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
        setGeometry(resizedGeometry(current, m_resizeRegion, g, minimumWidth(), minimumHeight()));
    }
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    m_leftButtonPressed = false;
    m_titleDragging = false;
    if (m_resizeRegion != NONE) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_resizeRegion = NONE;
    }
}

bool DMainWidget::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == ui->frame_Main || watched == ui->frame_4) && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

void DMainWidget::paintEvent(QPaintEvent* event)
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    const QColor leftColor = opaqueThemeColor(theme.DeviceLeftBgColor);
    const QColor rightColor = opaqueThemeColor(theme.DeviceRightBgColor);
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect contents = contentsRect();
        const int w = contents.width(), h = contents.height();
        // The device list's strip stands at the window's leading edge (the right one right to left).
        const auto mirrored = [this](const QRect& r) {
            return QStyle::visualRect(layoutDirection(), rect(), r);
        };
        painter.fillRect(mirrored(QRect(0, kTitleHeight, kDeviceListStripWidth, h)),
                         m_deviceListShown ? leftColor : rightColor);
        painter.fillRect(mirrored(QRect(kDeviceListStripWidth, kTitleHeight, w, h)), rightColor);
    }
    QWidget::paintEvent(event);
}

void DMainWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeDeviceListCtrlBut();
}

void DMainWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && m_deviceListCtrlBut) {
        styleDeviceListCtrlBut();
        placeDeviceListCtrlBut();
    }
}

// ---- title-bar buttons -------------------------------------------------------------------------

void DMainWidget::on_pushButton_Min_clicked()
{
    showMinimized();
}

void DMainWidget::on_pushButton_Max_clicked()
{
    if (isMaximized() || isFullScreen()) {
        themeStyle::setSheet(ui->pushButton_Max, buttonSheet(":/images/mainpage/maxWindowDef.png",
                                                             ":/images/mainpage/maxWindowSel.png"));
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        themeStyle::setSheet(ui->pushButton_Max, buttonSheet(":/images/mainpage/intoMaxWindowDef.png",
                                                             ":/images/mainpage/intoMaxWindowSel.png"));
        showMaximized();
    }
}

void DMainWidget::on_pushButton_Close_clicked()
{
    QSettings userFile(m_userConfigPath, QSettings::IniFormat);
    // Only a tray icon brings a hidden window back. Without a status area the window is closed as
    // with the setting off: a minimised window would be just as lost on a desktop that shows no
    // minimised windows (a window manager without a panel), with the program still running.
    if (userFile.value(settingsKeys::kCloseToTray, false).toBool() && m_trayIcon &&
        QSystemTrayIcon::isSystemTrayAvailable()) {
        hide();
        return;
    }
    qCDebug(lcUi) << "------------------------- *** App Exit (Normal) *** ------------------------------ \n";
    m_endingNow = true;
    close();
    endProcessNow();
}

// ---- tray ------------------------------------------------------------------------------------

void DMainWidget::initTrayMenu()
{
    m_minimizeAction = new QAction(QCoreApplication::translate("QObject", "Minimize(&N)"), this);
    m_maximizeAction = new QAction(QCoreApplication::translate("QObject", "Maximize(&X)"), this);
    m_restoreAction = new QAction(QCoreApplication::translate("QObject", "Revert(&R)"), this);
    m_quitAction = new QAction(QCoreApplication::translate("QObject", "Quit(&Q)"), this);
    m_quitAction->setIcon(QIcon(":/images/mainpage/closeWindowSel.png"));
    connect(m_minimizeAction, &QAction::triggered, this, &DMainWidget::onMinApp);
    connect(m_maximizeAction, &QAction::triggered, this, &QWidget::showMaximized);
    connect(m_restoreAction, &QAction::triggered, this, &QWidget::showNormal);
    connect(m_quitAction, &QAction::triggered, this, &DMainWidget::onQuitApp);

    m_trayMenu = new QMenu(QApplication::desktop());
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_maximizeAction);
    m_trayMenu->addAction(m_restoreAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
}

void DMainWidget::initTrayIcon()
{
    initTrayMenu();
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        createTrayIcon();
        return;
    }
    // The session's panel may come up after the program (auto start) or restart later: keep looking.
    m_trayRetryTimer = new QTimer(this);
    m_trayRetryTimer->setInterval(g_trayLookIntervalMs);
    connect(m_trayRetryTimer, &QTimer::timeout, this, &DMainWidget::onTrayRetry);
    m_trayRetryTimer->start();
}

void DMainWidget::onTrayRetry()
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_trayRetryTimer->stop();
        createTrayIcon();
        return;
    }
    if (m_trayRetries >= kTrayRetryCount || ++m_trayRetries < kTrayRetryCount) return;
    // No tray yet: a window hidden for auto start must stay reachable. The icon still comes when a
    // tray does.
    m_trayRetryTimer->setInterval(g_trayLookIntervalMs * kTrayLaterLookFactor);
    if (!isVisible()) showMinimized();
}

void DMainWidget::createTrayIcon()
{
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(":/images/trayLogo.ico"));
    m_trayIcon->setToolTip(m_companyName);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) showNormal();
}

void DMainWidget::onMinApp()
{
    hide();
}

void DMainWidget::onQuitApp()
{
    m_endingNow = true;
    close();
    endProcessNow();
}

// ---- ending ----------------------------------------------------------------------------------

void DMainWidget::closeEvent(QCloseEvent* event)
{
    if (m_devicePage && m_devicePage->stopLightOnClose()) m_lightSyncOffQueued = true;
    if (m_trayIcon) m_trayIcon->hide();
    event->accept();
    // A close request from the window system ends the program the same way as Quit.
    if (!m_endingNow) endProcessNow();
}

void DMainWidget::endProcessNow()
{
    m_userSettings->sync();
    if (m_lightSyncOffQueued && m_devicePage && m_devicePage->selectedTransport())
        QThread::msleep(kExitDrainMs);
    emit sigProcessEnding();
    std::fflush(nullptr);
    std::_Exit(0);
}
