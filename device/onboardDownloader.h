// The onboard download: writes every key layer's entries, the macros bound to keys and, on
// magnetic-switch keyboards, the bound senior keys into the selected keyboard's memory.
//
// GUI thread only. run() is one synchronous call: it processes events inside its waits for the
// keyboard's acknowledgements, which reach it through onMacroAck(), onKeyDataAck() and
// onDownloadStatus(). Reports go out through the enqueue function it is given (the selected
// keyboard's command queue); without one no keyboard is open and nothing is sent.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

#include "device/onboardData.h"
#include "devicelib/sdk_types.h"

class onboardDownloader : public QObject {
    Q_OBJECT
public:
    // Queues one 64-byte report; -1 when the transport refuses it.
    using Enqueue = std::function<int(const unsigned char*)>;

    struct Setup {
        // The key codes of the keyboard view's positions in layout order (0 for an empty one),
        // read once before the download starts.
        QList<int> keyCodes;
        // The selected keyboard's profile directory, which holds its layer files.
        QString profileDir;
        bool magnetic = false;
        QByteArray seniorKeyXmlPath;
        Enqueue enqueue;  // empty: no keyboard open
    };

    enum class Outcome { Busy, Succeeded, Failed };

    // Where the time of the last download went, in microseconds.
    struct Timings {
        qint64 total = 0;
        qint64 fixedWaits = 0;  // the pauses after the layers and before the senior keys
        qint64 layers = 0;      // key-layer reports and the store reads of the layer steps
        qint64 macros = 0;      // macro-data reports and their acknowledgements
        qint64 seniorKeys = 0;  // senior-key reports
        int passes = 0;
    };

    explicit onboardDownloader(QObject* parent = nullptr);

    // The whole download: at most two passes. Busy, at once, while a download runs.
    Outcome run(const Setup& setup);
    bool isRunning() const { return m_running; }
    Timings lastTimings() const { return m_timings; }
    // The keys of the last pass bound to a macro or senior key when every slot of its kind was
    // already taken: they were written with their factory entry. Key names, "Fn+" before the
    // FN layer's.
    QStringList unplacedKeys() const { return m_unplacedKeys; }
    // The macro keys of the last pass whose macro was longer than a slot holds and was cut.
    QStringList shortenedMacroKeys() const { return m_shortenedMacroKeys; }

    // The keyboard's replies: 0x19 acknowledges a macro-data report, 0x18 a key-layer report; the
    // download status comes with its status report.
    void onMacroAck() { m_macroAckReceived = true; }
    void onKeyDataAck() { m_keyDataAckReceived = true; }
    void onDownloadStatus(int status) { m_downloadStatus = status; }
    int downloadStatus() const { return m_downloadStatus; }

    // The acknowledged writer: waits for the keyboard's acknowledgement of the macro-data report
    // before (100 ms, then up to three resends 100 ms apart) and queues this one. After a fourth
    // time-out the pass may no longer write.
    void writeMacroDataReport(const onboard::Report& report);

private:
    struct Layer {
        const char* fileName;
        int layerType;  // onboard layer type
        int layer;      // 0 default, 1 FN, 2 magnetic
    };

    bool runPass();
    // One layer's key entries, with the data of the macro and senior keys it meets; false when the
    // layer file has no current profile.
    bool runLayerStep(const Layer& layer);
    void sendOnboardKeyPacket(int layerType, int packetNumber, const QByteArray& entryBytes);
    // The slot given to a macro or senior key, -1 when every slot is taken.
    int sendOnboardMacroForKey(const keyOperateInfo& record, int layer);
    void sendOnboardMacroData(const keyOperateInfo& record, int slot);
    int sendOnboardSeniorKey(const keyOperateInfo& record);
    void loadSeniorKeyMap();
    // Waits until the last macro-data report is acknowledged, resending it; clears the write flag
    // when it never is.
    void awaitMacroAck();
    bool waitUntil(const std::function<bool()>& done, int ms);
    bool keyboardOpen() const { return static_cast<bool>(m_setup.enqueue); }
    void sleepFixed(int ms);

    Setup m_setup;
    bool m_running = false;

    QByteArray m_onboardLayerFilePath;
    int m_onboardProfileIndex = -1;
    int m_macroSlotIndex = -1;
    QStringList m_unplacedKeys;
    QStringList m_shortenedMacroKeys;
    bool m_lastMacroShortened = false;  // set by the last sendOnboardMacroData
    bool m_macroAckReceived = true;
    bool m_keyDataAckReceived = true;
    int m_downloadStatus = -1;
    onboard::Report m_lastMacroReport{};
    bool m_downloadWriteOk = true;
    QMap<int, seniorKeyInfoStu> m_seniorKeyMap;
    int m_seniorSlotIndex = -1;
    QElapsedTimer m_waitTimer;

    Timings m_timings;
};

namespace onboard {
// Writes the profile's bound copy of a macro ("Macro<index>") anew from the macro's current events
// in the macro file. True when the copy was written.
bool writeBoundMacroCopy(const QByteArray& profileXmlPath, int profileIndex, const QByteArray& macroXmlPath,
                         const QString& macroIndex);
// Replaces the profile's bound copy of a macro with the macro's current events from the macro
// file. Nothing is touched when no key of the profile is bound to the macro. True when the copy
// was replaced.
bool refreshBoundMacroCopy(const QByteArray& profileXmlPath, int profileIndex, const QByteArray& macroXmlPath,
                           const QString& macroIndex);
// The same for every profile of every layer file in a keyboard's profile folder, one change per
// file. Returns the number of copies the files now hold anew; the files whose copies could not
// follow (the file kept its old copies) are added to `filesNotFollowing`.
int refreshBoundMacroCopies(const QString& keyboardFolder, const QByteArray& macroXmlPath,
                            const QString& macroIndex, QStringList* filesNotFollowing = nullptr);
// The keyboards' profile folders below the program's configuration folder (<model>/<keyboard>).
QStringList keyboardFolders(const QString& configRoot);
// The macro indexes that keys are bound to in any profile of any layer file of those folders: a
// new macro must not take one, or those keys would play it while their bound copies hold another.
QSet<int> boundMacroIndexes(const QString& configRoot);
}  // namespace onboard
