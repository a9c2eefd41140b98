// The selected keyboard's profiles: one file per key layer in the keyboard's own folder, the
// current profile of the layer shown, the profile list and the key marks, switching profiles and
// layers, and the profile operations of the profile bar and its menu.
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include "ui/logging.h"

#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "app/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/onboardData.h"
#include "devicelib/fixed_text.h"
#include "devicelib/sdk_api.h"
#include "devicelib/store_change.h"
#include "devicelib/store_check.h"
#include "platform/windowSystem.h"
#include "ui/exportOutcome.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DPerformancePage.h"
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/profileFileNames.h"
#include "ui/storeWrite.h"
#include "ui_DDevicePage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/editKeys.h"
#include "widgets/themeStyle.h"
#include "widgets/themedDialogs.h"

namespace {

constexpr int kMaxProfiles = 10;
constexpr int kLightSupportWaitMs = 1500;
constexpr int kResetSensitivityWaitMs = 250;
constexpr int kMagneticDeviceType = 4;

template <std::size_t N>
QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, static_cast<int>(strnlen(field, N)));
}

QByteArray decimal(int value)
{
    return QByteArray::number(value);
}

std::vector<macroNodeInfo> profileNodes(const QByteArray& path)
{
    std::vector<macroNodeInfo> nodes;
    if (!path.isEmpty()) CQuorinXML_SelectProFileAllNodes(path.constData(), &nodes);
    return nodes;
}

// The key codes that carry a function in a profile.
QList<int> boundKeyCodes(const QByteArray& path, int profileIndex)
{
    QList<int> codes;
    if (path.isEmpty()) return codes;
    std::vector<keyBindingInfo> bindings;
    CQuorinXML_ProFileKeyInfoSelectAll(path.constData(), decimal(profileIndex).constData(), &bindings);
    for (const keyBindingInfo& b : bindings) codes << fieldText(b.keyCode).toInt();
    return codes;
}

bool hasSideLight(const DDeviceKeyboardLink* link)
{
    return !link->getSideLightSupportInfo().lightTypeList.isEmpty();
}

}  // namespace

// ---- dialogs -----------------------------------------------------------------------------------

DDevicePage::ProfileDialogs DDevicePage::defaultProfileDialogs()
{
    ProfileDialogs dialogs;
    dialogs.chooseDirectory = [](QWidget* parent, const QString& start) {
        return themedDialogs::chooseDirectory(parent, tr("Save directory"), start);
    };
    dialogs.chooseFile = [](QWidget* parent, const QString& start) {
        return themedDialogs::chooseFile(parent, tr("Open profile file"), start, tr("Profile files(*.xml)"));
    };
    dialogs.confirmReset = [](QWidget* parent) {
        return themedDialogs::ask(parent, tr("Tip"), tr("Whether to reset the current profile?"), tr("Yes"),
                                  tr("No"));
    };
    return dialogs;
}

void DDevicePage::setProfileDialogs(ProfileDialogs dialogs)
{
    m_profileDialogs = std::move(dialogs);
}

QString DDevicePage::dialogStartDirectory() const
{
    return QFileInfo(m_defaultFileDir).isDir() ? m_defaultFileDir : QDir::homePath();
}

// ---- opening a keyboard's profiles ---------------------------------------------------------------

void DDevicePage::openKeyboardProfiles(hidStructInfoAll record)
{
    DDeviceKeyboardLink* link = m_currentLink;
    if (!waitForLightSupport(link)) return;  // the keyboard went away during the wait
    takeKeyboardRecord(link, record);

    // A record that is no keyboard keeps no profiles; nothing may go on acting on the files of the
    // keyboard selected before.
    if (fieldText(record.supportName) != "keyboard") {
        forgetKeyboardProfiles();
        return;
    }

    const int layers = prepareProfileFolder(record);

    // The default layer's file takes its new contents and the keyboard's own lights below in one
    // write (a fresh keyboard's first selection writes each new file once), whole or not at all. A
    // file that cannot be made or written (a full disk, a folder that cannot be written) is told:
    // changes to it are not kept. The change holds the store calls only; the pages load after it.
    const QByteArray defaultLayerPath = layerFilePath(0);
    const bool storeLights = link && !link->isLightInfoSaved();
    bool kept = true;
    {
        devicelib::StoreChange defaultLayerSetUp(defaultLayerPath.constData());
        createMissingLayerFiles(layers);
        if (storeLights) defaultLayerSetUp.take(storeKeyboardLights(link, defaultLayerPath));
        kept = defaultLayerSetUp.land();
    }
    if (!kept) DDataManager::instance()->noteFileNotKept(QFile::decodeName(defaultLayerPath));

    m_profileXmlPath = defaultLayerPath;
    loadCurrentProfile();

    // Lights that did not land are not stored: the next selection stores them.
    if (storeLights && kept) {
        link->announceLightInfo(0);
        if (hasSideLight(link)) link->announceLightInfo(1);
        link->setLightInfoSaved(true);
    }
    if (link) link->sendCheckSleepTimeCmd();
}

bool DDevicePage::waitForLightSupport(DDeviceKeyboardLink* link)
{
    if (link && !link->isLightSupportReady())
        waitFor([link, this] { return link != m_currentLink || link->isLightSupportReady(); },
                kLightSupportWaitMs);
    return link == m_currentLink;
}

void DDevicePage::takeKeyboardRecord(DDeviceKeyboardLink* link, const hidStructInfoAll& record)
{
    m_currentSN = link ? link->getSerialNumber() : QString();
    m_currentDevice = record;
    m_currentLayer = 0;

    m_lightEngine->setDeviceInfo(record);
    if (link)
        m_lightEngine->setLightSupportInfo(link->getKeyboardLightSupportInfo(),
                                           link->getSideLightSupportInfo());
}

void DDevicePage::forgetKeyboardProfiles()
{
    m_profileXmlPath.clear();
    m_keyboardProfileDir.clear();
    QSignalBlocker block(ui->comboBox_profileList);
    ui->comboBox_profileList->clear();
}

QByteArray DDevicePage::layerFilePath(int layer) const
{
    return QFile::encodeName(m_keyboardProfileDir + onboard::layerFileName(layer));
}

int DDevicePage::prepareProfileFolder(const hidStructInfoAll& record)
{
    DDataManager* data = DDataManager::instance();
    const QString modelDir = data->getUserConfigDir() + "/" + QString::fromLatin1(fieldText(record.hidName));
    // Closed to other users, as the whole data folder.
    ::mkdir(QFile::encodeName(modelDir).constData(), 0700);
    m_keyboardProfileDir = modelDir + "/" + profileFileNames::keyboardFolderName(m_currentSN);
    ::mkdir(QFile::encodeName(m_keyboardProfileDir).constData(), 0700);

    const int layers = data->isMagneticKeyboard() ? 3 : 2;
    for (int layer = 0; layer < layers; ++layer) {
        if (layer == 2) data->setMagneticProfileXmlPath(layerFilePath(layer));
        // A layer file the store cannot read is kept aside and made afresh, with the user told.
        data->keepAsideIfDamaged(layerFilePath(layer), false);
    }
    return layers;
}

void DDevicePage::createMissingLayerFiles(int layers)
{
    DDataManager* data = DDataManager::instance();
    for (int layer = 0; layer < layers; ++layer) {
        const QByteArray path = layerFilePath(layer);
        if (QFileInfo::exists(QFile::decodeName(path))) continue;
        // The new file with its default lights is written once.
        m_currentProfileIndex = 1;
        m_profileXmlPath = path;
        const bool made = storeWrite::inOneWrite(path, [&] {
            if (!CQuorinXML_CreateXMLFile(path.constData()) ||
                !CQuorinXML_CreateProFileXmlParentNode(path.constData(), "1",
                                                       QString("Profile%1").arg(1).toUtf8().constData(), 0) ||
                !CQuorinXML_ModifyXMLFileProfileIndex(path.constData(), 1))
                return false;
            return layer >= 2 || (addDefaultLightInfo(1) && addDefaultCustomLights(1));
        });
        if (!made) data->noteFileNotKept(QFile::decodeName(path));
    }
}

bool DDevicePage::storeKeyboardLights(DDeviceKeyboardLink* link, const QByteArray& path)
{
    // The link stores into the profile the file holds as current, as it will once the profile is
    // loaded.
    link->setProfileXmlPath(path);
    link->setCurrentProfileIndex(CQuorinXML_GetCreateXMLFileProfileIndex(path.constData()));
    return link->storeLightInfo(0) && (!hasSideLight(link) || link->storeLightInfo(1));
}

// ---- the current profile -------------------------------------------------------------------------

void DDevicePage::loadCurrentProfile()
{
    DDataManager* data = DDataManager::instance();
    data->clearCurrentKey();
    ui->toolButton_CustomKey->setChecked(true);
    onCurIndexChangedMainPage(0);
    if (m_keyboardView) m_keyboardView->leaveLightMode();

    m_currentProfileIndex = CQuorinXML_GetCreateXMLFileProfileIndex(m_profileXmlPath.constData());

    const char* path = m_profileXmlPath.constData();
    if (m_currentLink) {
        m_currentLink->setCurrentProfileIndex(m_currentProfileIndex);
        m_currentLink->setProfileXmlPath(m_profileXmlPath);
    }
    data->setCurrentProfileIndex(m_currentProfileIndex);
    data->setProfileXmlPath(m_profileXmlPath);
    m_customKeysPage->setCurrentProfileIndex(m_currentProfileIndex);
    m_customKeysPage->setProfileXmlPath(path);
    m_lightsConfigPage->setCurrentProfileIndex(m_currentProfileIndex);
    m_lightsConfigPage->setProfileXmlPath(path);
    m_lightsConfigPage->setHidInterface(m_currentHid);
    if (m_currentLink)
        m_lightsConfigPage->setLightSupportInfo(m_currentLink->getKeyboardLightSupportInfo(),
                                                m_currentLink->getSideLightSupportInfo());
    m_performanceProfileIndex = m_currentProfileIndex;
    m_performanceProfilePath = m_profileXmlPath;
    if (m_performancePage) {
        m_performancePage->setCurrentProfileIndex(m_currentProfileIndex);
        m_performancePage->setProfileXmlPath(path);
    }
    m_lightEngine->setHidInterface(m_currentHid);

    refreshProfileList();

    // The magnetic layer's first profile marks its keys on the default layer too.
    if (data->isMagneticKeyboard() && m_currentLayer == 0) {
        const QMap<int, keyboardButCustom*> caps = data->getKeyButtonMap();
        const QColor colour = DDataManager::getKeyFunctionColor();
        for (int code : boundKeyCodes(data->getMagneticProfileXmlPath(), 1)) {
            keyboardButCustom* cap = caps.value(code, nullptr);
            if (!cap) continue;
            cap->setFunctionFillColor(colour);
            cap->setFunctionBorderColor(colour);
            cap->setHaveFunction(true);
        }
    }
}

void DDevicePage::refreshProfileList()
{
    const std::vector<macroNodeInfo> nodes = profileNodes(m_profileXmlPath);
    {
        QSignalBlocker block(ui->comboBox_profileList);
        ui->comboBox_profileList->clear();
        QString currentName;
        for (const macroNodeInfo& node : nodes) {
            const QString name = QString::fromStdString(node.name);
            const int index = std::atoi(node.index.c_str());
            ui->comboBox_profileList->addItem(name, index);
            if (index == m_currentProfileIndex && currentName.isEmpty()) currentName = name;
        }
        if (!currentName.isEmpty()) ui->comboBox_profileList->setCurrentText(currentName);
    }

    const QColor mark =
        themeStyle::color(DDataManager::instance()->getThemeColorInfo().TextCheckedColor, 255);
    const QList<int> bound = boundKeyCodes(m_profileXmlPath, m_currentProfileIndex);
    const QMap<int, keyboardButCustom*> caps = DDataManager::instance()->getKeyButtonMap();
    for (keyboardButCustom* cap : caps) {
        if (!cap) continue;
        cap->setFunctionFillColor(mark);
        cap->setFunctionBorderColor(mark);
        cap->setHaveFunction(false);
    }
    for (int code : bound)
        if (keyboardButCustom* cap = caps.value(code, nullptr)) cap->setHaveFunction(true);
}

void DDevicePage::switchToProfile(int profileIndex)
{
    if (!CQuorinXML_ModifyXMLFileProfileIndex(m_profileXmlPath.constData(), profileIndex)) {
        // The file keeps its current profile, and so do the pages: the list shows it again.
        showProfileNotice(tr("Switch profile failed"));
        refreshProfileList();
        return;
    }
    m_currentProfileIndex = profileIndex;
    loadCurrentProfile();
    bringKeyboardToProfile();
}

void DDevicePage::bringKeyboardToProfile()
{
    // The keyboard keeps one set of lights and sleep times and reports them back: at the next
    // start its lights are stored into the current profile, at every selection its sleep times.
    // Left as the last profile had them, they would be written over this one.
    if (!m_currentLink || m_profileXmlPath.isEmpty()) return;
    m_lightsConfigPage->sendProfileEffects();
    // Sleep times the user cannot set are the keyboard's own, whatever the profile holds.
    if (!sleepTimes::settable(m_currentLink->hidName())) return;
    const sleepTimeInfo sleep = sleepTimes::stored(m_profileXmlPath, m_currentProfileIndex);
    sendSleepTimes(m_currentLink, sleep.lightSeconds, sleep.keyboardMinutes * 60,
                   DDataManager::instance()->getProhibitSleep());
}

void DDevicePage::on_comboBox_profileList_currentIndexChanged(QString text)
{
    Q_UNUSED(text);
    if (m_profileXmlPath.isEmpty() || ui->comboBox_profileList->currentIndex() < 0) return;
    switchToProfile(ui->comboBox_profileList->currentData().toInt());
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    if (m_downloadBusy) {
        m_pendingProfileSwitch = changeProfileIndex;
        return;
    }
    if (!m_currentLink || m_profileXmlPath.isEmpty()) return;
    // A key set to a profile the layer file does not hold would leave the page showing one profile
    // while key saves, resets and the next download act on none: such a press is ignored.
    if (!CQuorinXML_IsExistenceSelectProfileNode(m_profileXmlPath.constData(),
                                                 decimal(changeProfileIndex).constData())) {
        qCDebug(lcUi) << "profile switch key: no profile" << changeProfileIndex << "in" << m_profileXmlPath;
        return;
    }
    switchToProfile(changeProfileIndex);
}

void DDevicePage::onDefaultLayerAndFnLayerSwitch(int pageIndex)
{
    if (pageIndex == m_currentLayer) return;
    m_currentLayer = pageIndex;
    if (!m_profileXmlPath.isEmpty()) {
        const int slash = m_profileXmlPath.lastIndexOf('/');
        m_profileXmlPath = m_profileXmlPath.left(slash) +
                           (pageIndex == 0 ? "/appProfile_Default.xml" : "/appProfile_FN.xml");
        loadCurrentProfile();
    }

    if (m_currentLink) {
        for (const QPair<int, int>& position : m_currentLink->getKeyMatrixList())
            if (keyboardButCustom* cap = keyCapAt(position.first, position.second))
                cap->setRemappable(pageIndex == 0);
    }
    DDataManager* data = DDataManager::instance();
    if (data->isMagneticKeyboard()) {
        m_customKeysPage->setPressDepthSelectorsVisible(pageIndex);
        data->setDefaultLayer(pageIndex == 0);
    }
}

// ---- profile menu --------------------------------------------------------------------------------

void DDevicePage::on_pushButton_ProfileOperate_clicked()
{
    auto* menu = new DProfileMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    connect(menu, &DProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &DProfileMenuToolWidget::sigProfileCreate, this, &DDevicePage::onProfileCreate);
    connect(menu, &DProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &DProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &DProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &DProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);

    replaceTabTip(new ArrowWidget(1, this));
    m_tabTip->setSize(160, 180);
    m_tabTip->setStartPos(120);
    m_tabTip->setCenterWidget(menu);
    QPushButton* button = ui->pushButton_ProfileOperate;
    // At the button's centre 6 above its bottom minus (127, 200): the tip (120 + 7 from the left edge, on
    // the bottom edge) 26 pixels above the button's bottom.
    m_tabTip->placeBeside(button, button->mapToGlobal(QPoint(button->width() / 2, button->height() - 26)));
    m_tabTip->show();
    windowSystem::activate(m_tabTip);
}

// ---- profile operations --------------------------------------------------------------------------

void DDevicePage::showProfileNotice(const QString& text)
{
    m_notice->showNotice(text, getNoticePoint());
}

QString DDevicePage::keyboardName(const DDeviceKeyboardLink* link) const
{
    const hidStructInfoAll record = m_connectedDevices.value(link->hidPath());
    const QString name = (devicelib::fixedUtf8(record.productName) + ' ' +
                          QString::fromLocal8Bit(devicelib::fixedBytes(record.likeName)))
                             .trimmed();
    return name.isEmpty() ? link->hidName() : name;
}

QString DDevicePage::currentProfileName(bool* exists) const
{
    profileNodeInfo node{};
    const bool found = CQuorinXML_SelectProfileNodeInfo(m_profileXmlPath.constData(),
                                                        decimal(m_currentProfileIndex).constData(), &node);
    if (exists) *exists = found;
    return found ? QString::fromUtf8(fieldText(node.name)) : QString();
}

void DDevicePage::onProfileCreate()
{
    if (m_profileXmlPath.isEmpty()) return;
    const std::vector<macroNodeInfo> nodes = profileNodes(m_profileXmlPath);
    if (static_cast<int>(nodes.size()) >= kMaxProfiles) {
        showProfileNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    const int index = (nodes.empty() ? 1 : std::atoi(nodes.back().index.c_str())) + 1;
    const QByteArray indexText = decimal(index);
    if (CQuorinXML_IsExistenceSelectProfileNode(m_profileXmlPath.constData(), indexText.constData())) {
        showProfileNotice(tr("Create failed, the index node is already existence, please checked"));
        return;
    }
    const bool kept = storeWrite::inOneWrite(m_profileXmlPath, [&] {
        if (!CQuorinXML_CreateProFileXmlParentNode(m_profileXmlPath.constData(), indexText.constData(),
                                                   QString("Profile%1").arg(index).toUtf8().constData(), 0))
            return false;
        return addDefaultLightInfo(index) && addDefaultCustomLights(index);
    });
    refreshProfileList();
    showProfileNotice(kept ? tr("Create profile successful") : tr("Create profile failed"));
}

void DDevicePage::onProfileDelete()
{
    if (m_profileXmlPath.isEmpty()) return;
    if (profileNodes(m_profileXmlPath).size() <= 1) {
        showProfileNotice(tr("Need keep at least one profile"));
        return;
    }
    // The profile goes and the first remaining one becomes current in one write.
    int first = m_currentProfileIndex;
    const bool kept = storeWrite::inOneWrite(m_profileXmlPath, [&] {
        if (!CQuorinXML_DeleteProFileSelectedNode(m_profileXmlPath.constData(),
                                                  decimal(m_currentProfileIndex).constData()))
            return false;
        const std::vector<macroNodeInfo> nodes = profileNodes(m_profileXmlPath);
        if (nodes.empty()) return true;
        first = std::atoi(nodes.front().index.c_str());
        return CQuorinXML_ModifyXMLFileProfileIndex(m_profileXmlPath.constData(), first);
    });
    if (!kept) {
        refreshProfileList();
        showProfileNotice(tr("Delete profile failed"));
        return;
    }
    m_currentProfileIndex = first;
    loadCurrentProfile();
    bringKeyboardToProfile();
    showProfileNotice(tr("Delete profile successful"));
}

void DDevicePage::onProfileModifyName()
{
    bool exists = false;
    const QString name = currentProfileName(&exists);
    if (!exists) return;
    ui->stackedWidget_2->setCurrentWidget(ui->page_ModifyName);
    // Typing goes straight into the name, replacing it.
    editKeys::beginEditing(ui->lineEdit_profileName, name);
}

void DDevicePage::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_profileName->text();
    if (name.isEmpty()) {
        showProfileNotice(tr("Profile name can't empty"));
        return;
    }
    const bool kept = CQuorinXML_ModifyProfileNodeInfo(
        m_profileXmlPath.constData(), decimal(m_currentProfileIndex).constData(), name.toUtf8().constData());
    refreshProfileList();
    ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
    showProfileNotice(kept ? tr("Modify profile info successful") : tr("Modify profile info failed"));
}

void DDevicePage::on_pushButton_Cancel_clicked()
{
    ui->lineEdit_profileName->clear();
    ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
}

void DDevicePage::onProfileExport()
{
    const QString directory = m_profileDialogs.chooseDirectory(this, dialogStartDirectory());
    if (directory.isEmpty()) {
        showProfileNotice(tr("Please select save directory first"));
        return;
    }
    bool exists = false;
    const QString name = currentProfileName(&exists);
    if (!exists) {
        showProfileNotice(tr("This index node non-existent"));
        return;
    }
    // The profile's name is the user's text: it names the file, never another directory.
    const QString target = profileFileNames::exportTarget(directory, name, m_currentProfileIndex);
    const QByteArray targetPath = QFile::encodeName(target);
    if (target.isEmpty()) {
        showProfileNotice(tr("Export profile failed"));
        return;
    }
    // An earlier export's file takes the profile in; the folder may be shared with other users, so
    // a link of that name is replaced by a new file, never written through.
    const devicelib::ExportWrite result = devicelib::exportProfile(
        m_profileXmlPath.constData(), targetPath.constData(), decimal(m_currentProfileIndex).constData());
    showProfileNotice(
        exportOutcomeText(result, tr("Export profile successful"), tr("Export profile failed")));
}

void DDevicePage::onProfileImport()
{
    const QString file = m_profileDialogs.chooseFile(this, dialogStartDirectory());
    if (file.isEmpty()) {
        m_notice->showNotice(tr("Please select import file first"), rect().center());
        return;
    }
    if (static_cast<int>(profileNodes(m_profileXmlPath).size()) >= kMaxProfiles) {
        showProfileNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    const QByteArray source = QFile::encodeName(file);
    // Far larger than any profile file: refused before anything reads it.
    if (devicelib::storeFileTooLarge(source.constData())) {
        showProfileNotice(tr("Import profile failed: the file is too large"));
        return;
    }
    const std::vector<macroNodeInfo> sourceNodes = profileNodes(source);
    const std::string index = sourceNodes.empty() ? std::string("1") : sourceNodes.back().index;
    if (CQuorinXML_ProFileImport(m_profileXmlPath.constData(), source.constData(), index.c_str())) {
        refreshProfileList();
        showProfileNotice(tr("Import profile successful"));
    } else if (sourceNodes.empty()) {
        // Not a store file, or one without profiles (a macro file): nothing in it to take over.
        showProfileNotice(tr("Import profile failed: the file is not a profile file"));
    } else {
        showProfileNotice(tr("Import profile failed"));
    }
}

void DDevicePage::on_pushButton_Reset_clicked()
{
    if (!m_profileDialogs.confirmReset(this)) return;
    resetCurrentProfile(DDataManager::instance()->getHidDeviceType() == kMagneticDeviceType);
}

void DDevicePage::onResetoreCurrentProfile()
{
    resetCurrentProfile(false);
}

void DDevicePage::resetCurrentProfile(bool withKeyTravel)
{
    if (m_profileXmlPath.isEmpty()) return;
    bool exists = false;
    QString name = currentProfileName(&exists);
    if (!exists || name.isEmpty()) name = QString("Profile%1").arg(m_currentProfileIndex);
    const QByteArray index = decimal(m_currentProfileIndex);
    const bool kept = storeWrite::inOneWrite(m_profileXmlPath, [&] {
        if (!CQuorinXML_DeleteProFileSelectedNode(m_profileXmlPath.constData(), index.constData()) ||
            !CQuorinXML_CreateProFileXmlParentNode(m_profileXmlPath.constData(), index.constData(),
                                                   name.toUtf8().constData(), 0))
            return false;
        return addDefaultLightInfo(m_currentProfileIndex) && addDefaultCustomLights(m_currentProfileIndex);
    });
    // The keyboard is reset only with its profile.
    if (!kept) {
        showProfileNotice(tr("Operate failed"));
        return;
    }
    // The reset ends on the keyboard it began on, whichever keyboard is selected by then; one
    // unplugged meanwhile cannot take its reset command, and the user is told.
    const QPointer<DDeviceKeyboardLink> link = m_currentLink;
    const bool withLink = link;
    auto finish = [this, link, withLink] {
        if (withLink && (!link || !m_deviceLinks.values().contains(link.data()))) {
            showProfileNotice(tr("Operate failed"));
            return;
        }
        if (link == m_currentLink) loadCurrentProfile();
        if (link) link->sendResetCmd();
        // Over another keyboard's page the notice names the keyboard that was reset.
        if (link && link != m_currentLink)
            showProfileNotice(tr("Keyboard %1 has been reset").arg(keyboardName(link)));
        else
            showProfileNotice(tr("Operate successful"));
        if (link) link->sendCheckSleepTimeCmd();
    };
    if (!withKeyTravel) {
        finish();
        return;
    }
    // The key travel goes back to the factory values too, and the keyboard takes a moment for that
    // before the reset command.
    onMagnetsKeyboardDefaultSensitivity();
    QTimer::singleShot(kResetSensitivityWaitMs, this, finish);
}
