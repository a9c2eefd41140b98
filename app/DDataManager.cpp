#include "app/DDataManager.h"
#include "app/logging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QSettings>
#include <QStandardPaths>
#include <QVariantMap>

#include <sys/stat.h>
#include <cstring>
#include <utility>

#include "app/QtLinguist.h"
#include "app/damagedFiles.h"
#include "app/settingsFile.h"
#include "app/settingsKeys.h"
#include "app/themeConfig.h"
#include "devicelib/file_keeping.h"
#include "devicelib/store_check.h"
#include "devicelib/user_files.h"
#include "platform/dataDirectory.h"
#include "platform/privateFiles.h"

namespace {
const char* const kUserSettingsFile = "/QuorinConfig.ini";
const char* const kDefaultConfigFile = ":/images/configDir/QuorinDefaultConfig.ini";
const char* const kDefaultFontFamily = "Microsoft YaHei";
}  // namespace

DDataManager* DDataManager::instance()
{
    static DDataManager* manager = new DDataManager;
    return manager;
}

DDataManager::DDataManager() : QObject(nullptr)
{
    qRegisterMetaType<WPARAM>("WPARAM");
    qRegisterMetaType<LPARAM>("LPARAM");
    themeConfig::installFontSubstitutes();
    m_keyFunctionDetail = QObject::tr("Unknow");
    initSettings();
}

DDataManager::~DDataManager() = default;

void DDataManager::initSettings()
{
    m_dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(m_dataLocation);
    m_userConfigDir = QStringLiteral("%1/UserConfig").arg(m_dataLocation);
    // The data folder may be a link (a synced folder); nothing below it is followed: a link or
    // anything else that is no folder in the configuration folder's place is kept aside and told.
    struct stat configDir;
    if (::lstat(QFile::encodeName(m_userConfigDir).constData(), &configDir) == 0 &&
        !S_ISDIR(configDir.st_mode)) {
        const QString kept = devicelib::files::keepAside(m_userConfigDir);
        if (!kept.isEmpty()) m_damagedFileNotices << kept;
    }
    QDir().mkpath(m_userConfigDir);

    // Leftovers of saves that were cut short are of no use to anybody.
    damagedFiles::removeInterruptedSaves(m_userConfigDir);
    // A settings file that cannot be read would be replaced by the defaults: keep it aside first.
    const QString settingsPath = m_userConfigDir + QLatin1String(kUserSettingsFile);
    if (damagedFiles::settingsUnreadable(settingsPath)) {
        const QString kept = devicelib::files::keepAside(settingsPath);
        if (!kept.isEmpty())
            m_damagedFileNotices << kept;
        else
            noteDamagedFileLeft(settingsPath);
    }
    // The settings as they are; they stand in for the file should something else take its name.
    // A file that is there but cannot be read as settings, nor moved aside, leaves them unknown:
    // what can be read of it is used, and see below.
    QByteArray startBytes;
    if (devicelib::readOwnFile(settingsPath, damagedFiles::kMaxSettingsFileBytes, &startBytes) ==
        devicelib::ImportRead::Read) {
        m_settingsUnknown = !settingsUsable(startBytes);
    } else {
        struct stat st;
        m_settingsUnknown = ::lstat(QFile::encodeName(settingsPath).constData(), &st) == 0;
        if (m_settingsUnknown) noteDamagedFileLeft(settingsPath);
    }
    if (!m_settingsUnknown) m_settingsBytes = startBytes;
    // The store keeps the files below the folder as the start does: a link that takes the name of
    // one while the program runs is never followed but kept aside, and told of like the ones above.
    devicelib::setOwnFolder(
        m_userConfigDir,
        [this](const QString& kept) {
            QMetaObject::invokeMethod(
                this, [this, kept] { noteKeptAside(kept); }, Qt::QueuedConnection);
        },
        [this](const QString& kept) {
            QMetaObject::invokeMethod(
                this, [this, kept] { noteKeptAsideNotPutBack(kept); }, Qt::QueuedConnection);
        },
        m_dataLocation);
    // Copies kept aside by an earlier start that ended before it could tell of them are told now.
    for (const QString& copy : damagedFiles::untoldCopies(m_userConfigDir))
        if (!m_damagedFileNotices.contains(copy)) m_damagedFileNotices << copy;

    // Read only: what the start changes is written at the end, in one save.
    const QVariantMap user = settingsIn(startBytes);
    const int language = QtLinguist::startLanguageIndex(user);
    m_startLanguage = language;
    QVariantMap changes;

    int themeIndex = 0;
    if (user.contains(QLatin1String(settingsKeys::kTheme)))
        themeIndex = user.value(QLatin1String(settingsKeys::kTheme)).toInt();
    else
        changes.insert(QLatin1String(settingsKeys::kTheme), 0);

    if (user.contains(QLatin1String(settingsKeys::kBgImage))) {
        m_bgImageUsing = user.value(QLatin1String(settingsKeys::kBgImage)).toBool();
    } else {
        m_bgImageUsing = false;
        changes.insert(QLatin1String(settingsKeys::kBgImage), false);
    }

    QSettings defaults(QLatin1String(kDefaultConfigFile), QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");
    m_isUserConfig = defaults.value(QStringLiteral("MyselfConfig/userConfig"), false).toBool();

    if (!m_isUserConfig && themeIndex == themeConfig::Other) {
        themeIndex = themeConfig::Black;
        changes.insert(QLatin1String(settingsKeys::kTheme), themeIndex);
    }

    m_useLocalFont = true;
    loadThemeConfig(themeIndex);
    m_fontDefault = QFont();
    m_fontDefault.setFamily(QLatin1String(kDefaultFontFamily));

    const QString version =
        defaults.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00")).toString();
    const QString storedVersion = user.value(QLatin1String(settingsKeys::kVersion)).toString();
    m_versionChanged = !m_settingsUnknown &&
                       (!user.contains(QLatin1String(settingsKeys::kVersion)) || version != storedVersion);
    if (m_versionChanged) changes.insert(QLatin1String(settingsKeys::kVersion), version);

    m_lightSynchronize = defaults.value(QStringLiteral("LightSynchronize/isSynchronize"), false).toBool();
    m_appIndexNum = defaults.value(QStringLiteral("AppIndexNum/CurrentAppIndexNum"), 0).toInt();
    m_supportAnimation =
        defaults.value(QStringLiteral("SupportAnimation/isSupportAnimation"), false).toBool();

    m_deviceListCtrlFlag = true;

    // The language the program starts in is kept, in the same write as the values above and below.
    const QString languageKey = QLatin1String(settingsKeys::kLanguage);
    if (!user.contains(languageKey) || user.value(languageKey).toInt() != language)
        changes.insert(languageKey, language);

    // A settings file that is there but could not be read, nor moved aside (told as a damaged file
    // left in place), is no first start: this start runs on the defaults, writes nothing over the
    // file and turns nothing on (no auto-start entry, no new-version offer).
    if (!m_settingsUnknown) {
        m_autoStartTurnedOn = firstStartValues(user, &changes);
        // A first start in a folder that cannot be written, or on a full disk: the settings chosen
        // from now on last only as long as the program runs.
        if (!writeSettings(changes) && !m_damagedFilesLeftSeen.contains(settingsPath))
            noteFileNotKept(settingsPath);
    }
    // Macros hold recorded keystrokes and text keys typed text: the whole data folder is closed to
    // other users, files an older version made included.
    privateFiles::tightenTree(m_dataLocation);
}

bool DDataManager::firstStartValues(const QVariantMap& settings, QVariantMap* values)
{
    const bool autoStartMissing = !settings.contains(QLatin1String(settingsKeys::kAutoStart));
    for (const char* key :
         {settingsKeys::kAutoStart, settingsKeys::kMinimizeToTray, settingsKeys::kCloseToTray})
        if (!settings.contains(QLatin1String(key))) values->insert(QLatin1String(key), true);
    return autoStartMissing;
}

bool DDataManager::addFirstStartValues()
{
    QVariantMap values;
    const QVariantMap settings = readSettings();
    if (m_settingsUnknown) return false;  // not a first start: values unknown are not missing ones
    const bool autoStartMissing = firstStartValues(settings, &values);
    writeSettings(values);
    return autoStartMissing;
}

QString DDataManager::settingsFilePath() const
{
    return m_userConfigDir + QLatin1String(kUserSettingsFile);
}

bool DDataManager::writeSetting(const QString& key, const QVariant& value)
{
    return writeSettings({{key, value}});
}

bool DDataManager::currentSettingsBytes(QByteArray* current)
{
    // The file as it is now, read as the start reads it: never through a link. Something other than
    // a settings file that took its name (a link, a pipe, a file far too large) is kept aside, and
    // the settings last read or written take the name back at once, so that the data folder keeps
    // the user's settings should the program end now.
    const QString path = settingsFilePath();
    switch (devicelib::readOwnFile(path, damagedFiles::kMaxSettingsFileBytes, current)) {
        case devicelib::ImportRead::Read:
            m_settingsUnknown = !settingsUsable(*current);
            if (!m_settingsUnknown) {
                m_settingsBytes = *current;
                m_settingsOwed = false;
            }
            return true;
        case devicelib::ImportRead::NotAFile:
        case devicelib::ImportRead::TooLarge:
            *current = m_settingsBytes;
            putSettingsBack(devicelib::files::keepAside(path));
            return true;
        case devicelib::ImportRead::Failed:
            break;
    }
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) return false;  // there, but unreadable
    // A first start, or a file removed meanwhile: a new file. The settings held since a copy that
    // could not take the name back stand in for it.
    *current = m_settingsOwed ? m_settingsBytes : QByteArray();
    return true;
}

bool DDataManager::settingsUsable(const QByteArray& bytes) const
{
    // A damaged settings file left in place at the start is told as one nothing is saved over.
    QVariantMap values;
    return settingsFile::valuesIn(bytes, &values) && !m_damagedFilesLeftSeen.contains(settingsFilePath());
}

void DDataManager::putSettingsBack(const QString& keptCopy)
{
    if (keptCopy.isEmpty()) return;  // nothing moved: what took the name stays, and is never followed
    const QString path = settingsFilePath();
    devicelib::OwnWrite how;
    // With nothing read yet there is no copy of the user's to put back (an empty file would read as
    // a damaged one at the next start).
    const bool back = !m_settingsBytes.isEmpty() && devicelib::writeOwnFile(path, m_settingsBytes, &how);
    noteKeptAside(how.keptAside);
    if (back) {
        m_settingsOwed = false;
        noteKeptAside(keptCopy);  // told in words that say the program's file took the name back
        return;
    }
    // The name is free, but the program's copy could not take it (a full disk): it is held and goes
    // with the next write of the settings, told in words that say so. With no copy held, the file
    // is told as one not kept.
    m_settingsOwed = !m_settingsBytes.isEmpty();
    qCWarning(lcApp).noquote() << "kept aside" << keptCopy << "- the settings could not be put back at"
                               << path;
    if (m_settingsOwed)
        noteKeptAsideNotPutBack(keptCopy);
    else
        noteFileNotKept(path);
}

QVariantMap DDataManager::readSettings()
{
    QByteArray bytes;
    // A file that is there but cannot be read: the settings last read or written stand in.
    if (!currentSettingsBytes(&bytes)) bytes = m_settingsBytes;
    return settingsIn(bytes);
}

QVariantMap DDataManager::settingsIn(const QByteArray& bytes)
{
    // Read from the bytes alone: no file, no folder. Lines that are no settings are passed over, as
    // the start does (a file with such lines is kept aside at the start).
    QVariantMap values;
    settingsFile::valuesIn(bytes, &values);
    return values;
}

bool DDataManager::writeSettings(const QVariantMap& values)
{
    if (values.isEmpty()) return true;
    const QString path = settingsFilePath();
    QByteArray current;
    // There, but cannot be read (or not as settings): left as it is.
    if (!currentSettingsBytes(&current) || m_settingsUnknown) {
        qCWarning(lcApp).noquote() << "cannot read" << path << "- kept as it was:" << values.keys();
        return false;
    }
    QByteArray bytes;
    if (!settingsWith(current, values, &bytes)) {
        qCWarning(lcApp).noquote() << "cannot write" << path << "- kept as it was:" << values.keys();
        return false;
    }
    devicelib::OwnWrite how;
    const bool written = devicelib::writeOwnFile(path, bytes, &how);
    noteKeptAside(how.keptAside);  // a link that took the name between the read and the write
    if (!written) {
        qCWarning(lcApp).noquote() << "cannot write" << path << "- kept as it was:" << values.keys();
        return false;
    }
    m_settingsBytes = bytes;
    m_settingsUnknown = false;
    m_settingsOwed = false;
    return true;
}

bool DDataManager::settingsWith(const QByteArray& current, const QVariantMap& values, QByteArray* bytes)
{
    // Built in memory; the result goes in place in one write of our own.
    return settingsFile::withValues(current, values, bytes);
}

void DDataManager::noteKeptAside(const QString& keptCopy)
{
    if (keptCopy.isEmpty()) return;
    if (!m_keptAsideWhileRunning.contains(keptCopy)) m_keptAsideWhileRunning << keptCopy;
    emit sigDamagedFileKeptAside(keptCopy);
}

void DDataManager::noteKeptAsideNotPutBack(const QString& keptCopy)
{
    if (keptCopy.isEmpty()) return;
    if (!m_keptAsideNotPutBack.contains(keptCopy)) m_keptAsideNotPutBack << keptCopy;
    emit sigDamagedFileKeptAside(keptCopy);
}

void DDataManager::printStartBanner()
{
    qCDebug(lcApp).noquote() << "------------------------- *** App Runing *** ------------------------------";
}

bool DDataManager::keepAsideIfDamaged(const QByteArray& path, bool seniorFile)
{
    if (devicelib::storeFileState(path.constData(), seniorFile) != devicelib::StoreFileState::Damaged)
        return false;
    const QString file = QFile::decodeName(path);
    const QString kept = devicelib::files::keepAside(file);
    if (kept.isEmpty()) {
        if (noteDamagedFileLeft(file)) emit sigDamagedFileKeptAside(file);
        return false;
    }
    m_damagedFileNotices << kept;
    emit sigDamagedFileKeptAside(kept);
    return true;
}

bool DDataManager::noteDamagedFileLeft(const QString& path)
{
    if (m_damagedFilesLeftSeen.contains(path)) return false;
    m_damagedFilesLeftSeen << path;
    m_damagedFilesLeft << path;
    return true;
}

QStringList DDataManager::takeDamagedFileNotices()
{
    QStringList notices;
    notices.swap(m_damagedFileNotices);
    return notices;
}

QStringList DDataManager::takeKeptAsideWhileRunning()
{
    QStringList kept;
    kept.swap(m_keptAsideWhileRunning);
    return kept;
}

QStringList DDataManager::takeKeptAsideNotPutBack()
{
    return std::exchange(m_keptAsideNotPutBack, {});
}

void DDataManager::noteDamagedFilesTold(const QStringList& keptCopies)
{
    damagedFiles::noteTold(m_userConfigDir, keptCopies);
}

void DDataManager::noteFileNotKept(const QString& path)
{
    if (m_filesNotKeptSeen.contains(path)) return;
    m_filesNotKeptSeen << path;
    if (!m_filesNotKept.contains(path)) m_filesNotKept << path;
    qWarning().noquote() << "cannot create or write" << path << "- changes to it are not kept";
    emit sigFileNotKept(path);
}

void DDataManager::noteChangeNotKept(const QString& path)
{
    if (!m_filesNotKeptSeen.contains(path)) m_filesNotKeptSeen << path;
    if (!m_changesNotKept.contains(path)) m_changesNotKept << path;
    qWarning().noquote() << "cannot write" << path << "- the change is not kept";
    emit sigFileNotKept(path);
}

QStringList DDataManager::takeFilesNotKept()
{
    QStringList notKept;
    notKept.swap(m_filesNotKept);
    return notKept;
}

QStringList DDataManager::takeChangesNotKept()
{
    return std::exchange(m_changesNotKept, {});
}

QStringList DDataManager::takeDamagedFilesLeft()
{
    QStringList left;
    left.swap(m_damagedFilesLeft);
    return left;
}

// ---- Settings ---------------------------------------------------------------------------------

QString DDataManager::getAppDirPath()
{
    return dataDirectory::current();
}

QString DDataManager::getUserConfigDir() const
{
    return m_userConfigDir;
}
bool DDataManager::isUserConfig() const
{
    return m_isUserConfig;
}
bool DDataManager::isBgImageUsing() const
{
    return m_bgImageUsing;
}
void DDataManager::setBgImageUsing(bool isUsing)
{
    m_bgImageUsing = isUsing;
}
bool DDataManager::isVersionChanged() const
{
    return m_versionChanged;
}
bool DDataManager::isLightSynchronize() const
{
    return m_lightSynchronize;
}

// ---- Theme and fonts --------------------------------------------------------------------------

void DDataManager::loadThemeConfig(int themeIndex)
{
    const QString path = themeConfig::filePath(themeIndex, m_isUserConfig, getAppDirPath());
    m_themeColorInfo = themeConfig::readFile(path, m_bgImageUsing);
    buildBoldThemeFont();
    buildNormalThemeFont();
}

themeColorInfo DDataManager::getThemeColorInfo() const
{
    return m_themeColorInfo;
}

QString DDataManager::filterThemeColorAlpha(QString colour) const
{
    return themeConfig::filterAlpha(colour, m_bgImageUsing);
}

QFont DDataManager::getFont(int fontClass) const
{
    if (!m_useLocalFont) return m_fontDefault;
    switch (fontClass) {
        case 0:
            return m_fontBold;
        case 1:
            return m_fontNormal;
        default:
            return m_fontDefault;
    }
}

void DDataManager::setUseLocalFont(bool useLocalFont)
{
    m_useLocalFont = useLocalFont;
}

void DDataManager::buildBoldThemeFont()
{
    m_fontBold = QFont(m_themeColorInfo.TextFont, 10, QFont::Bold);
}

void DDataManager::buildNormalThemeFont()
{
    m_fontNormal = QFont(m_themeColorInfo.TextFont, 10, QFont::Normal);
}

// ---- Store paths ------------------------------------------------------------------------------

void DDataManager::copyPath(const QByteArray& path, char* out, std::size_t outSize)
{
    if (!out || outSize == 0) return;
    if (static_cast<std::size_t>(path.size()) >= outSize) {
        qWarning().noquote() << "path does not fit a buffer of" << outSize << "bytes:" << path;
        out[0] = '\0';
        return;
    }
    std::memcpy(out, path.constData(), static_cast<std::size_t>(path.size()) + 1);
}

void DDataManager::setProfileXmlPath(const char* path)
{
    m_profileXmlPath = QByteArray(path ? path : "");
}
void DDataManager::setProfileXmlPath(const QByteArray& path)
{
    m_profileXmlPath = path;
}
QByteArray DDataManager::getProfileXmlPath() const
{
    return m_profileXmlPath;
}
void DDataManager::getProfileXmlPath(char* out, std::size_t outSize) const
{
    copyPath(m_profileXmlPath, out, outSize);
}

void DDataManager::setMacroXmlPath(const char* path)
{
    m_macroXmlPath = QByteArray(path ? path : "");
}
void DDataManager::setMacroXmlPath(const QByteArray& path)
{
    m_macroXmlPath = path;
}
QByteArray DDataManager::getMacroXmlPath() const
{
    return m_macroXmlPath;
}
void DDataManager::getMacroXmlPath(char* out, std::size_t outSize) const
{
    copyPath(m_macroXmlPath, out, outSize);
}

void DDataManager::setMagneticProfileXmlPath(const char* path)
{
    m_magneticProfileXmlPath = QByteArray(path ? path : "");
}
void DDataManager::setMagneticProfileXmlPath(const QByteArray& path)
{
    m_magneticProfileXmlPath = path;
}
QByteArray DDataManager::getMagneticProfileXmlPath() const
{
    return m_magneticProfileXmlPath;
}
void DDataManager::getMagneticProfileXmlPath(char* out, std::size_t outSize) const
{
    copyPath(m_magneticProfileXmlPath, out, outSize);
}

void DDataManager::setSeniorKeyXmlPath(const char* path)
{
    m_seniorKeyXmlPath = QByteArray(path ? path : "");
}
void DDataManager::setSeniorKeyXmlPath(const QByteArray& path)
{
    m_seniorKeyXmlPath = path;
}
QByteArray DDataManager::getSeniorKeyXmlPath() const
{
    return m_seniorKeyXmlPath;
}
void DDataManager::getSeniorKeyXmlPath(char* out, std::size_t outSize) const
{
    copyPath(m_seniorKeyXmlPath, out, outSize);
}

// ---- Current profile and key ------------------------------------------------------------------

int DDataManager::getCurrentProfileIndex() const
{
    return m_currentProfileIndex;
}
void DDataManager::setCurrentProfileIndex(int index)
{
    m_currentProfileIndex = index;
}

int DDataManager::getCurrentKeyCode() const
{
    return m_currentKeyCode;
}
QString DDataManager::getCurrentKeyText() const
{
    return m_currentKeyText;
}

void DDataManager::setCurrentKey(int keyCode, QString strChar)
{
    m_currentKeyCode = keyCode;
    m_currentKeyText = strChar;
    emit sigKeyButtonClickedReturnKeyCodeAndKeyChar(keyCode, strChar);
}

void DDataManager::clearCurrentKey()
{
    m_currentKeyCode = -1;
    m_currentKeyText.clear();
}

// ---- Maps and keyboard view -------------------------------------------------------------------

QMap<int, QString> DDataManager::getKeyCharMap() const
{
    return m_keyCharMap;
}
void DDataManager::setKeyCharMap(QMap<int, QString> keyCharMap)
{
    m_keyCharMap = keyCharMap;
}
QMap<int, int> DDataManager::getQtKeyMap() const
{
    return m_qtKeyMap;
}
void DDataManager::setQtKeyMap(QMap<int, int> qtKeyMap)
{
    m_qtKeyMap = qtKeyMap;
}

QMap<int, keyboardButCustom*> DDataManager::getKeyButtonMap() const
{
    return m_keyButtonMap;
}
void DDataManager::setKeyButtonMap(QMap<int, keyboardButCustom*> keyButtonMap)
{
    m_keyButtonMap = keyButtonMap;
}
QList<keyboardButCustom*> DDataManager::getKeyButtonList() const
{
    return m_keyButtonList;
}
void DDataManager::setKeyButtonList(QList<keyboardButCustom*> keyButtonList)
{
    m_keyButtonList = keyButtonList;
}
keySelectFrame* DDataManager::getKeySelectFrame() const
{
    return m_keySelectFrame;
}

void DDataManager::registerKeySelectFrame(keySelectFrame* frame, QObject* frameObject)
{
    if (m_keySelectFrameWatch) disconnect(m_keySelectFrameWatch);
    m_keySelectFrame = frame;
    m_keySelectFrameObject = frameObject;
    if (!frameObject) return;
    m_keySelectFrameWatch = connect(frameObject, &QObject::destroyed, this, [this](QObject* gone) {
        if (gone != m_keySelectFrameObject) return;
        // The caps were the view's children and are gone with it.
        m_keySelectFrame = nullptr;
        m_keySelectFrameObject = nullptr;
        m_keyButtonMap.clear();
        m_keyButtonList.clear();
    });
}

// ---- Selected device --------------------------------------------------------------------------

int DDataManager::getHidDeviceType() const
{
    return m_hidDeviceType;
}
void DDataManager::setHidDeviceType(int type)
{
    m_hidDeviceType = type;
}
bool DDataManager::isMagneticKeyboard() const
{
    return m_magneticKeyboard;
}
void DDataManager::setMagneticKeyboard(bool isMagnetic)
{
    m_magneticKeyboard = isMagnetic;
}
bool DDataManager::isDefaultLayer() const
{
    return m_defaultLayer;
}
void DDataManager::setDefaultLayer(bool isDefault)
{
    m_defaultLayer = isDefault;
}
bool DDataManager::isCalibrationMode() const
{
    return m_calibrationMode;
}
void DDataManager::setCalibrationMode(bool on)
{
    m_calibrationMode = on;
}
int DDataManager::getProhibitSleep() const
{
    return m_prohibitSleep;
}
void DDataManager::setProhibitSleep(int value)
{
    m_prohibitSleep = value;
}
QString DDataManager::getCurrentHidName() const
{
    return m_currentHidName;
}
void DDataManager::setCurrentHidName(QString name)
{
    m_currentHidName = name;
}
bool DDataManager::getDeviceListCtrlFlag() const
{
    return m_deviceListCtrlFlag;
}
bool DDataManager::haveSideLight() const
{
    return m_haveSideLight;
}
void DDataManager::setHaveSideLight(bool have)
{
    m_haveSideLight = have;
}
bool DDataManager::isSpecialEnterKey() const
{
    return m_specialEnterKey;
}
void DDataManager::setSpecialEnterKey(bool special)
{
    m_specialEnterKey = special;
}

int DDataManager::getSensitivityNum() const
{
    return m_sensitivityNum;
}
void DDataManager::setSensitivityNum(int value)
{
    m_sensitivityNum = value;
}
int DDataManager::getKeyAntiShakeNum() const
{
    return m_keyAntiShakeNum;
}
void DDataManager::setKeyAntiShakeNum(int value)
{
    m_keyAntiShakeNum = value;
}
int DDataManager::getKeyRateOfReturnNum() const
{
    return m_keyRateOfReturnNum;
}
void DDataManager::setKeyRateOfReturnNum(int value)
{
    m_keyRateOfReturnNum = value;
}

QColor DDataManager::getKeyFunctionColor()
{
    return QColor(30, 200, 35, 255);
}

int DDataManager::getSoftKeyboardType(QString model) const
{
    Q_UNUSED(model);
    return 31;
}

// ---- Relays -----------------------------------------------------------------------------------

bool DDataManager::requestMacroRecordHook(bool isStartHook)
{
    // The hook's owner stores its result while the signal runs; with no owner the answer is false,
    // never a result left over from an earlier request.
    m_macroHookResult = false;
    emit sigHookRuningStrtusCtrl_MacroRecord(isStartHook);
    return m_macroHookResult;
}

void DDataManager::setMacroHookResult(bool result)
{
    m_macroHookResult = result;
}

void DDataManager::emitDeviceListChanged()
{
    emit sigDeviceListHaveChanged();
}

void DDataManager::emitMacroKeyboardEvent(int keyCode, int scCode, int flag, int hookFlag)
{
    emit sigRecviveStreamEX_MacroKeyboard(keyCode, scCode, flag, hookFlag);
}

void DDataManager::emitMacroMouseEvent(int nCode, WPARAM wParam, LPARAM lParam)
{
    emit sigRecviveStreamEX_MacroMouse(nCode, wParam, lParam);
}

void DDataManager::emitSensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    emit sigBackDynamicDisplaySensitivityNum(indexX, indexY, sensitivityNum);
}

void DDataManager::querySensitivityNum(int origin, int indexX, int indexY)
{
    m_sensitivityQueryOrigin = origin;
    emit sigQueryDynamicDisplaySensitivityNum(indexX, indexY);
}

void DDataManager::emitSensitivityInfo(int type, int pressNum, int releaseNum, int quickTriggerPressNum,
                                       int quickTriggerReleaseNum)
{
    if (m_sensitivityQueryOrigin == 0) {
        emit sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(type, pressNum, releaseNum);
    } else {
        emit sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(
            type, pressNum, releaseNum, quickTriggerPressNum, quickTriggerReleaseNum);
    }
}

void DDataManager::emitCalibrationPoint(int keyPointX, int keyPointY)
{
    emit sigTheMagneticKeyboardCalibrationPoint(keyPointX, keyPointY);
}

void DDataManager::emitCalibrationStatus(int keyCalibrationStatus)
{
    emit sigTheMagneticKeyboardCalibrationStatusBack(keyCalibrationStatus);
}

void DDataManager::emitSeniorKeysListChanged()
{
    emit sigSeniorKeysListItemHaveChanged();
}
