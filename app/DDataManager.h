// The process-wide data bus: settings read at start-up, the theme record and fonts, the state that
// pages leave for one another (current profile and store paths, current key, key maps, the keyboard
// view's key caps, device kind and travel values) and the signals relayed between pages that do not
// know each other. One instance, created by the first instance() call, never deleted; GUI thread only.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstddef>
#include <type_traits>
#include <utility>

#include "app/themeColorInfo.h"
#include "app/winTypes.h"
#include "devicelib/sdk_types.h"

class keyboardButCustom;
class keySelectFrame;

class DDataManager : public QObject {
    Q_OBJECT

public:
    static DDataManager* instance();
    ~DDataManager() override;

    void printStartBanner();

    // ---- Settings and configuration files ------------------------------------------------------
    static QString getAppDirPath();    // the program's data folder (translation/, images/, configDir/)
    QString getUserConfigDir() const;  // <data location>/UserConfig, no trailing separator
    bool isUserConfig() const;         // a user file may replace the "Other" theme
    bool isBgImageUsing() const;
    void setBgImageUsing(bool isUsing);  // in memory only; the settings dialog writes the file
    bool isVersionChanged() const;       // first run of this program version
    // The language the start chose: the settings file's, else the system's (the start keeps it in
    // the file).
    int startLanguage() const { return m_startLanguage; }
    // The user settings file (QuorinConfig.ini in the user configuration folder).
    QString settingsFilePath() const;
    // Every change of the settings file goes through these: the values (keys "Group/key", see
    // settingsKeys.h) are written in one save. False when the file could not be written (a full
    // disk, a folder that cannot be written): the file keeps its bytes and the values are taken
    // back, so that no later save of the file, whoever makes it, carries them along.
    bool writeSettings(const QVariantMap& values);
    bool writeSetting(const QString& key, const QVariant& value);
    // Every read of the settings file while the program runs goes through this: the values by key
    // ("Group/key"), read as the start reads them. Something other than a settings file that took
    // its name (a link, a pipe, a file far too large) is kept aside and told, and the settings last
    // read or written stand in for it and take its name back at once.
    QVariantMap readSettings();
    // The values of a settings file's bytes `bytes`, by key, as the framework's settings class reads
    // them; parsed from the bytes alone (no file is needed). Any thread.
    static QVariantMap settingsIn(const QByteArray& bytes);
    // First start: puts the tray and auto-start switches on where the settings file has no value
    // yet (a user's own value is kept). True when the auto-start value was missing.
    bool addFirstStartValues();
    // True once after the start's settings write turned auto-start on: the caller makes its entry.
    bool takeAutoStartTurnedOn() { return std::exchange(m_autoStartTurnedOn, false); }
    bool isLightSynchronize() const;

    // ---- Theme colours and fonts ---------------------------------------------------------------
    void loadThemeConfig(int themeIndex);  // 0 Black, 1 Light, 2 Blue, 3 Pink, 4 Other; else Black
    themeColorInfo getThemeColorInfo() const;
    QString filterThemeColorAlpha(QString colour) const;
    QFont getFont(int fontClass) const;  // 0 bold theme font, 1 normal theme font, else default
    void setUseLocalFont(bool useLocalFont);
    void buildBoldThemeFont();
    void buildNormalThemeFont();

    // ---- Key-function display texts ------------------------------------------------------------
    QString getKeyFunctionText(const keyOperateInfo& info);  // type name; sets the detail text
    QString getKeyFunctionDetail();                          // detail of the last request

    // ---- Store paths ---------------------------------------------------------------------------
    // Paths are kept whole in growable strings (local 8-bit encoding, as the device library takes
    // them). The QByteArray getters are the ones to use. The buffer getters copy the path with its
    // terminating zero into a caller's buffer of outSize bytes; a path that does not fit is never
    // cut (a cut path names another file): the buffer then receives the empty text.
    void setProfileXmlPath(const char* path);
    void setProfileXmlPath(const QByteArray& path);
    QByteArray getProfileXmlPath() const;
    void getProfileXmlPath(char* out, std::size_t outSize = 256) const;

    void setMacroXmlPath(const char* path);
    void setMacroXmlPath(const QByteArray& path);
    QByteArray getMacroXmlPath() const;
    void getMacroXmlPath(char* out, std::size_t outSize = 256) const;

    void setMagneticProfileXmlPath(const char* path);
    void setMagneticProfileXmlPath(const QByteArray& path);
    QByteArray getMagneticProfileXmlPath() const;
    void getMagneticProfileXmlPath(char* out, std::size_t outSize = 256) const;

    void setSeniorKeyXmlPath(const char* path);
    void setSeniorKeyXmlPath(const QByteArray& path);
    QByteArray getSeniorKeyXmlPath() const;
    void getSeniorKeyXmlPath(char* out, std::size_t outSize = 256) const;

    // ---- Current profile and key ---------------------------------------------------------------
    int getCurrentProfileIndex() const;
    void setCurrentProfileIndex(int index);

    int getCurrentKeyCode() const;  // -1 when no key is selected
    QString getCurrentKeyText() const;
    void setCurrentKey(int keyCode, QString strChar);  // stores both, then emits the click signal
    void clearCurrentKey();                            // -1 and empty text; emits nothing

    // ---- Soft-keyboard maps --------------------------------------------------------------------
    QMap<int, QString> getKeyCharMap() const;  // key code -> key character
    void setKeyCharMap(QMap<int, QString> keyCharMap);
    QMap<int, int> getQtKeyMap() const;  // virtual-key code -> key code
    void setQtKeyMap(QMap<int, int> qtKeyMap);

    // ---- Keyboard view -------------------------------------------------------------------------
    // The key caps are children of the registered view. When that view is destroyed, the view
    // pointer, the key-cap map and the key-cap list are cleared, so nobody reaches deleted caps
    // while the device page rebuilds the view.
    QMap<int, keyboardButCustom*> getKeyButtonMap() const;
    void setKeyButtonMap(QMap<int, keyboardButCustom*> keyButtonMap);
    QList<keyboardButCustom*> getKeyButtonList() const;
    void setKeyButtonList(QList<keyboardButCustom*> keyButtonList);
    keySelectFrame* getKeySelectFrame() const;
    // Called with the view itself (its class must be complete where the call is made).
    template <typename Frame>
    void setKeySelectFrame(Frame* frame)
    {
        static_assert(std::is_base_of<keySelectFrame, Frame>::value, "a keyboard view is expected");
        registerKeySelectFrame(frame, static_cast<QObject*>(frame));
    }
    void setKeySelectFrame(std::nullptr_t) { registerKeySelectFrame(nullptr, nullptr); }

    // ---- Selected device -----------------------------------------------------------------------
    int getHidDeviceType() const;  // hidDeviceType of the key layout; 4 magnetic
    void setHidDeviceType(int type);
    bool isMagneticKeyboard() const;
    void setMagneticKeyboard(bool isMagnetic);
    bool isDefaultLayer() const;
    void setDefaultLayer(bool isDefault);
    bool isCalibrationMode() const;
    void setCalibrationMode(bool on);
    int getProhibitSleep() const;
    void setProhibitSleep(int value);
    QString getCurrentHidName() const;
    void setCurrentHidName(QString name);
    bool getDeviceListCtrlFlag() const;
    bool haveSideLight() const;
    void setHaveSideLight(bool have);
    bool isSpecialEnterKey() const;
    void setSpecialEnterKey(bool special);

    // ---- Key travel values (tenths of a millimetre) --------------------------------------------
    int getSensitivityNum() const;
    void setSensitivityNum(int value);
    int getKeyAntiShakeNum() const;
    void setKeyAntiShakeNum(int value);
    int getKeyRateOfReturnNum() const;
    void setKeyRateOfReturnNum(int value);

    // ---- Constants -----------------------------------------------------------------------------
    static QColor getKeyFunctionColor();           // (30, 200, 35, 255)
    int getSoftKeyboardType(QString model) const;  // 31 for every model

    // ---- Relays --------------------------------------------------------------------------------
    // Asks the owner of the input hook to start (true) or stop (false) macro recording and returns
    // the result it stored with setMacroHookResult; false when nobody handled the request.
    bool requestMacroRecordHook(bool isStartHook);
    void setMacroHookResult(bool result);
    void emitDeviceListChanged();
    void emitMacroKeyboardEvent(int keyCode, int scCode, int flag, int hookFlag);
    void emitMacroMouseEvent(int nCode, WPARAM wParam, LPARAM lParam);
    void emitSensitivityNum(int indexX, int indexY, int sensitivityNum);
    void querySensitivityNum(int origin, int indexX, int indexY);
    void emitSensitivityInfo(int type, int pressNum, int releaseNum, int quickTriggerPressNum,
                             int quickTriggerReleaseNum);
    void emitCalibrationPoint(int keyPointX, int keyPointY);
    void emitCalibrationStatus(int keyCalibrationStatus);
    void emitSeniorKeysListChanged();

    // Damaged user files. A store file (macros, advanced keys, a profile layer file) that the
    // store cannot read is moved aside the first time the program needs it, so the store creates
    // a fresh one instead of refusing every later edit. Returns true when the file was moved. One
    // that cannot be moved (a read-only folder) stays as it is and the store writes nothing over it.
    bool keepAsideIfDamaged(const QByteArray& path, bool seniorFile);
    // The copies kept so far, by this start or by one that ended before it told of them, that the
    // user has not been told about (then forgotten).
    QStringList takeDamagedFileNotices();
    // The copies kept aside while the program ran, not yet told (then forgotten): something that
    // took the name of a file of ours, whose place the program's own copy then took.
    QStringList takeKeptAsideWhileRunning();
    // The same for copies whose name the program's own file could not take back yet (a full disk):
    // the store holds that file and writes it at the next chance.
    QStringList takeKeptAsideNotPutBack();
    // The user was shown `keptCopies` (taken above): no later start tells of them again.
    void noteDamagedFilesTold(const QStringList& keptCopies);
    // The damaged files that could not be moved aside and that the user has not been told about.
    QStringList takeDamagedFilesLeft();
    // User files that could not be created or written when the program or a keyboard's profiles
    // started (a full disk, a folder that cannot be written): the program goes on without them, but
    // changes to what they hold are not kept. Each is told once per run.
    void noteFileNotKept(const QString& path);
    // A change the user made could not reach `path`, which now differs from what the screens show
    // (a keyboard's next download would write the old contents): told at each refusal.
    void noteChangeNotKept(const QString& path);
    // The files noted so far that the user has not been told about (then forgotten): those that
    // could not be created or written, and those a change could not reach.
    QStringList takeFilesNotKept();
    QStringList takeChangesNotKept();

signals:
    void sigKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void sigDeviceListHaveChanged();
    void sigHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void sigRecviveStreamEX_MacroKeyboard(int keyCode, int scCode, int flag, int hookFlag);
    void sigRecviveStreamEX_MacroMouse(int nCode, WPARAM wParam, LPARAM lParam);
    void sigBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum);
    void sigQueryDynamicDisplaySensitivityNum(int indexX, int indexY);
    void sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(int type, int pressNum, int releaseNum);
    void sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(int type, int pressNum, int releaseNum,
                                                                    int QuickTriggerPressNum,
                                                                    int QuickTriggerReleaseNum);
    void sigTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void sigTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus);
    void sigSeniorKeysListItemHaveChanged();
    // A damaged user file was kept aside under `keptCopy`, or left where it is (then its path).
    void sigDamagedFileKeptAside(QString keptCopy);
    // A user file could not be created or written (noteFileNotKept, noteChangeNotKept).
    void sigFileNotKept(QString path);

private:
    DDataManager();
    void initSettings();
    // Adds the first-start values missing from `settings` to `values`; true when auto start was.
    static bool firstStartValues(const QVariantMap& settings, QVariantMap* values);
    // The settings file's bytes as they are now, never read through a link (see readSettings()).
    // False when the file is there but cannot be read.
    bool currentSettingsBytes(QByteArray* current);
    // Whether `bytes` read at the settings file's name are settings that may be written over: of
    // the format, and not a damaged file left in place at the start.
    bool settingsUsable(const QByteArray& bytes) const;
    // Something that took the settings file's name was kept aside at `keptCopy` (nothing when
    // empty): the settings last read or written take the name back at once and the user is told.
    void putSettingsBack(const QString& keptCopy);
    // `values` written over the settings file's bytes `current`, in the file's format, as *bytes.
    static bool settingsWith(const QByteArray& current, const QVariantMap& values, QByteArray* bytes);
    // A copy kept aside while the program runs (a link that took the name of a file of ours): told
    // in words of its own, as the program's copy went on under the name. Nothing for an empty text.
    void noteKeptAside(const QString& keptCopy);
    // The same when the program's own copy could not take the name back (yet).
    void noteKeptAsideNotPutBack(const QString& keptCopy);
    // Remembers a damaged file that stays in place; false when it was noted before.
    bool noteDamagedFileLeft(const QString& path);
    void registerKeySelectFrame(keySelectFrame* frame, QObject* frameObject);
    static void copyPath(const QByteArray& path, char* out, std::size_t outSize);

    // Settings
    QString m_dataLocation;
    QString m_userConfigDir;
    QByteArray m_settingsBytes;           // the settings file as last read or written (main thread)
    QStringList m_damagedFileNotices;     // kept copies not yet told to the user
    QStringList m_keptAsideWhileRunning;  // copies kept aside while running, not yet told
    QStringList m_keptAsideNotPutBack;    // the same, whose name ours could not take back, not yet told
    QStringList m_damagedFilesLeft;       // damaged files that could not be moved, not yet told
    QStringList m_damagedFilesLeftSeen;   // every such file, told once per run
    QStringList m_filesNotKept;           // files that could not be written, not yet told
    QStringList m_filesNotKeptSeen;       // every such file, told once per run (noteFileNotKept)
    QStringList m_changesNotKept;         // files a change could not reach, not yet told
    // Fonts and theme
    bool m_useLocalFont = true;
    QFont m_fontBold;
    QFont m_fontNormal;
    QFont m_fontDefault;
    themeColorInfo m_themeColorInfo;
    // Store paths
    QByteArray m_profileXmlPath;
    int m_currentProfileIndex = 1;
    QByteArray m_macroXmlPath;
    QByteArray m_magneticProfileXmlPath;
    QByteArray m_seniorKeyXmlPath;
    // Settings switches
    bool m_settingsUnknown = false;  // the file there cannot be read as settings: nothing goes over it
    bool m_settingsOwed = false;     // m_settingsBytes could not take the name back: next write
    int m_startLanguage = 0;
    bool m_isUserConfig = false;
    bool m_bgImageUsing = false;
    bool m_versionChanged = false;
    bool m_autoStartTurnedOn = false;
    bool m_lightSynchronize = false;
    int m_appIndexNum = 0;
    bool m_supportAnimation = false;
    // Soft-keyboard maps and keyboard view
    QMap<int, QString> m_keyCharMap;
    QMap<int, int> m_qtKeyMap;
    QMap<int, keyboardButCustom*> m_keyButtonMap;
    QList<keyboardButCustom*> m_keyButtonList;
    keySelectFrame* m_keySelectFrame = nullptr;
    QObject* m_keySelectFrameObject = nullptr;
    QMetaObject::Connection m_keySelectFrameWatch;
    // Selected device and current key
    int m_hidDeviceType = 1;
    int m_currentKeyCode = -1;
    QString m_currentKeyText;
    QString m_keyFunctionDetail;
    bool m_macroHookResult = false;
    int m_sensitivityNum = 0;
    int m_keyAntiShakeNum = 0;
    int m_keyRateOfReturnNum = 0;
    bool m_magneticKeyboard = false;
    bool m_defaultLayer = false;
    bool m_calibrationMode = false;
    int m_prohibitSleep = 0;
    QString m_currentHidName;
    bool m_deviceListCtrlFlag = true;
    bool m_haveSideLight = false;
    int m_sensitivityQueryOrigin = -1;
    bool m_specialEnterKey = false;
};
