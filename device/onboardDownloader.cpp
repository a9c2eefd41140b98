/*
 * Drives one onboard download from start to finish and, apart from that, keeps the macro copies in
 * the layer files in step with the macro file. A pass walks the layers; a key bound to a macro or
 * senior key first gets a slot and its data reports, and then its entry, which carries that slot,
 * joins the next key-layer report. Slots left over are sent empty afterwards. The pass shares
 * m_downloadWriteOk: once a macro report stays unacknowledged, later macro and key-layer reports
 * are dropped and the pass fails. The functions in namespace onboard work on the stored files and
 * group their writes through StoreChange.
 */
#include "device/onboardDownloader.h"
#include "device/logging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "devicelib/fixed_text.h"
#include "devicelib/sdk_api.h"
#include "devicelib/store_change.h"

namespace {

constexpr int kAckWaitMs = 100;
constexpr int kAckTimeouts = 4;  // the fourth time-out fails the pass
constexpr int kPauseMs = 400;
constexpr int kStatusWaitMs = 3000;
constexpr int kMaxPasses = 2;
// The nap bounds how often a wait looks for events: a 100 ms wait makes at most about 500 passes
// over them.
constexpr unsigned long kWaitNapMicros = 200;

// A clock started at its construction, read in microseconds.
class phaseClock {
public:
    phaseClock() { m_clock.start(); }
    // The division drops the fraction of a microsecond, so sums of many short readings can fall
    // slightly below the total.
    qint64 elapsed() const { return m_clock.nsecsElapsed() / 1000; }

private:
    QElapsedTimer m_clock;
};

// How the notices name a key: its text as the key page stored it (its code when there is
// none), "Fn+" before a key of the FN layer.
QString keyName(const keyOperateInfo& record, int code, int layer)
{
    // runLayerStep presets the text to "-1" before the store read, so "-1" counts as no text here.
    // Code 4 without a text on the FN layer gives "Fn+4".
    const QByteArray text = devicelib::fixedBytes(record.keyText);
    const QString name = text.isEmpty() || text == "-1" ? QString::number(code) : QString::fromUtf8(text);
    return layer == 1 ? QStringLiteral("Fn+") + name : name;
}

}  // namespace

onboardDownloader::onboardDownloader(QObject* parent) : QObject(parent) {}

onboardDownloader::Outcome onboardDownloader::run(const Setup& setup)
{
    // The waits process events, and with them a second Download press or anything else that
    // leads here: only one download runs.
    if (m_running) return Outcome::Busy;
    // Set before the first wait can process events and cleared after the last pass, so a nested
    // call meets it in between.
    m_running = true;
    // A copy, so that handlers run inside the waits cannot change the setup under a running pass.
    m_setup = setup;
    m_timings = Timings{};
    phaseClock total;

    // Read once for both passes. The key records and macro events, by contrast, are read from the
    // store again in each pass.
    if (m_setup.magnetic) loadSeniorKeyMap();
    bool succeeded = false;
    // A second pass starts again from the first layer, since runPass resets the slots and flags.
    // The timings are not reset between passes and add up over both.
    for (int pass = 0; pass < kMaxPasses && !succeeded; ++pass) {
        if (pass > 0)
            qCDebug(lcDevice) << "-------------------------- *** Onboard Download [Try again] *** "
                                 "--------------------------";
        ++m_timings.passes;
        succeeded = runPass();
    }
    qCDebug(lcDevice)
        << "-------------------------- *** Onboard Download at laster [ Hid back download status ] *** "
           "--------------------------";
    m_timings.total = total.elapsed();
    m_running = false;
    return succeeded ? Outcome::Succeeded : Outcome::Failed;
}

bool onboardDownloader::runPass()
{
    // The slot counters hold the last slot given, -1 for none. Starting over here lets a second
    // pass hand out slots from 0 again, and clearing the lists keeps a key from being named twice.
    m_macroSlotIndex = -1;
    m_unplacedKeys.clear();
    m_shortenedMacroKeys.clear();
    // No macro report is outstanding yet, so the first one goes out without a wait.
    m_macroAckReceived = true;
    m_downloadWriteOk = true;
    m_downloadStatus = -1;
    m_lastMacroReport.fill(0);
    m_seniorSlotIndex = -1;

    // The order matters: slots are handed out as the layers are walked, so when they run short it
    // is the later layers that go without. The layer number and the layer type are different
    // numberings: FN is layer 1 but type 2, magnetic is layer 2 but type 1.
    static const Layer layers[] = {{onboard::layerFileName(0), onboard::kLayerTypeDefault, 0},
                                   {onboard::layerFileName(1), onboard::kLayerTypeFn, 1},
                                   {onboard::layerFileName(2), onboard::kLayerTypeMagnetic, 2}};
    const int layerCount = m_setup.magnetic ? 3 : 2;
    for (int i = 0; i < layerCount; ++i) {
        // A layer file without a current profile fails the pass: nothing consistent can be written.
        if (!runLayerStep(layers[i])) {
            qCDebug(lcDevice) << "onboard download: no current profile in" << m_onboardLayerFilePath;
            return false;
        }
    }
    qCDebug(lcDevice)
        << "-------------------- ****** Onboard download over [ Default & FN & Magnetic ] layer ****** "
           "--------------------";
    sleepFixed(kPauseMs);

    // Continues after the last slot given, so that no macro of an earlier download stays in the
    // rest. With three macros placed the counter is 2, and slots 3 to 9 are emptied with 7 x 5 =
    // 35 reports.
    for (int slot = m_macroSlotIndex + 1; slot < onboard::kMacroSlots; ++slot)
        for (const onboard::Report& report : onboard::emptyMacroReports(slot)) writeMacroDataReport(report);
    // The last macro-data report is acknowledged like the others before the pass is decided.
    phaseClock lastAck;
    awaitMacroAck();
    m_timings.macros += lastAck.elapsed();
    qCDebug(lcDevice) << "-------------------------- *** End Onboard Download [ Macro download over ] *** "
                         "--------------------------";

    if (m_setup.magnetic) {
        sleepFixed(kPauseMs);
        phaseClock seniorClock;
        // Empties the remaining senior-key slots in the same way. These reports are queued without
        // waiting for an acknowledgement, and a refusal by the transport is logged but does not
        // fail the pass.
        for (int slot = m_seniorSlotIndex + 1; slot < onboard::kSeniorSlots; ++slot) {
            if (!keyboardOpen()) continue;
            const onboard::Report report = onboard::seniorKeyReport(slot, nullptr);
            if (m_setup.enqueue(report.data()) == -1)
                qCDebug(lcDevice) << "USB serial port [Write ADD SeniorKes-data] Failed ...";
            else
                qCDebug(lcDevice)
                    << QString(
                           "USB serial port ADD [Write SeniorKes-data] Successful ...  ADD storeIndex: %1")
                           .arg(slot);
        }
        m_timings.seniorKeys += seniorClock.elapsed();
        qCDebug(lcDevice)
            << "-------------------------- *** End Onboard Download [ SeniorKey download over ] *** "
               "--------------------------";
    }

    // The keyboard's own status report is recorded by onDownloadStatus; the pass rests on the
    // acknowledgements of its macro data.
    m_downloadStatus = 1;
    waitUntil([this] { return m_downloadStatus != -1; }, kStatusWaitMs);
    return m_downloadWriteOk && m_downloadStatus == 1;
}

// Walks the key codes in layout order and packs their entries fourteen to a report. The store is
// read key by key, and slot data is sent in the middle of the walk, ahead of the report that holds
// the key's entry.
bool onboardDownloader::runLayerStep(const Layer& layer)
{
    phaseClock clock;
    // Macro and senior-key work inside this step adds to its own sums; these starting values let
    // it be taken out of the layer time at the end.
    const qint64 macrosBefore = m_timings.macros, seniorBefore = m_timings.seniorKeys;

    const QList<int>& codes = m_setup.keyCodes;
    const int n = codes.size();
    // With 87 codes there are 6 full reports, packets 0 to 5, and 3 entries left for packet 6.
    // With 84 codes nothing is left over and the last full report ends the layer.
    const int fullReports = n / onboard::kEntriesPerReport;
    const int lastEntries = n % onboard::kEntriesPerReport;
    int packet = 0;

    // Kept in a member, like the profile index below, because sendOnboardMacroData reads the macro
    // from the same file and profile.
    m_onboardLayerFilePath = QFile::encodeName(m_setup.profileDir + layer.fileName);
    // The magnetic layer always uses its first profile.
    const int index =
        layer.layer == 2 ? 1 : CQuorinXML_GetCreateXMLFileProfileIndex(m_onboardLayerFilePath.constData());
    if (index == -1) return false;
    m_onboardProfileIndex = index;
    const QByteArray indexText = QByteArray::number(index);

    QByteArray entries;
    int count = 0;
    for (const int code : codes) {
        // An empty position keeps this all-zero entry and still takes its place in the report;
        // leaving it out would shift the entries of the keys after it.
        onboard::Entry entry{};
        if (code != 0) {
            keyOperateInfo record;
            // The result of the store read below is not looked at. A field it leaves alone still
            // says "-1", which is how a key without a stored function is told apart.
            std::memset(&record, 0, sizeof record);
            std::strcpy(record.keyText, "-1");
            std::strcpy(record.operateType, "-1");
            std::strcpy(record.value1, "-1");
            std::strcpy(record.value2, "-1");
            std::strcpy(record.value3, "-1");
            CQuorinXML_SelectProFileKeyOperateInfo(m_onboardLayerFilePath.constData(), indexText.constData(),
                                                   QByteArray::number(code).constData(), &record);
            const int type = onboard::operateTypeOf(record);
            // Stays 0 for types that need no slot. It must not be negative for them, because a
            // negative slot selects the factory entry below.
            int slot = 0;
            if (type == 1)
                slot = sendOnboardMacroForKey(record, layer.layer);
            else if (type == 40)
                slot = sendOnboardSeniorKey(record);
            // Every slot taken: the key keeps its factory function. Both this and a macro cut to
            // the keyboard's length are told to the user.
            if (slot < 0) m_unplacedKeys << keyName(record, code, layer.layer);
            // The flag belongs to the last macro sent, so it is read only when this very key has
            // just sent one.
            if (type == 1 && slot >= 0 && m_lastMacroShortened)
                m_shortenedMacroKeys << keyName(record, code, layer.layer);
            entry = slot < 0 ? onboard::defaultEntry(code) : onboard::keyEntry(code, record, slot);
        }
        entries.append(reinterpret_cast<const char*>(entry.data()), 4);
        ++count;
        // Tested before the remainder case: when the codes divide evenly by fourteen, this branch
        // sends the last report and no empty one follows.
        if (count % onboard::kEntriesPerReport == 0) {
            sendOnboardKeyPacket(layer.layerType, packet, entries);
            entries.clear();
            ++packet;
        } else if (count % onboard::kEntriesPerReport == lastEntries && packet == fullReports) {
            // The packet test in the condition holds this back until the full reports are out.
            // With 87 codes the third entry of packet 0 would otherwise match the remainder of 3
            // as well and go out as a short report.
            sendOnboardKeyPacket(layer.layerType, packet, entries);
            entries.clear();
        }
    }
    // For example, 9000 on the clock with 6000 added for macros and 1000 for senior keys leaves
    // 2000 for the layer itself.
    m_timings.layers +=
        clock.elapsed() - (m_timings.macros - macrosBefore) - (m_timings.seniorKeys - seniorBefore);
    return true;
}

void onboardDownloader::sendOnboardKeyPacket(int layerType, int packetNumber, const QByteArray& entryBytes)
{
    // After a failed acknowledgement the layer walk still runs to its end, but its packets stop
    // here.
    if (!m_downloadWriteOk || !keyboardOpen()) return;
    const onboard::Report report = onboard::keyLayerReport(layerType, packetNumber, entryBytes);
    if (m_setup.enqueue(report.data()) == -1)
        qCDebug(lcDevice) << "USB serial port [Write keyboard Onboard-data] Failed ...";
}

int onboardDownloader::sendOnboardMacroForKey(const keyOperateInfo& record, int layer)
{
    Q_UNUSED(layer);  // the layer step has set the file and profile of every layer, magnetic included
    // Tested before the counter moves, so it stays at 9 once the slots are full and later macro
    // keys get -1 too. Slots go by key, not by macro: two keys bound to the same macro take two.
    if (m_macroSlotIndex + 1 >= onboard::kMacroSlots) {
        qCDebug(lcDevice) << "onboard download: no macro slot left for macro"
                          << devicelib::fixedBytes(record.value3);
        return -1;
    }
    ++m_macroSlotIndex;
    sendOnboardMacroData(record, m_macroSlotIndex);
    return m_macroSlotIndex;
}

void onboardDownloader::sendOnboardMacroData(const keyOperateInfo& record, int slot)
{
    phaseClock clock;
    std::vector<macroEventInfo> events;
    // The events come from the copy in the current layer file and profile, not from the macro
    // file, so a macro edited later reaches the keyboard only once its bound copy has been
    // refreshed.
    CQuorinXML_ProFileMacroWithKeyInfoSelectAll(
        m_onboardLayerFilePath.constData(), QByteArray::number(m_onboardProfileIndex).constData(),
        devicelib::fixedBytes(record.value3).constData(), "", &events);
    // value1 holds the play count and value2 the play mode, the reverse of the order macroReports
    // takes them in. Text without leading digits reads as 0.
    const int playCount = std::atoi(devicelib::fixedBytes(record.value1).constData());
    const int playMode = std::atoi(devicelib::fixedBytes(record.value2).constData());
    // Lets the sum be set at the end instead of added to. With 1000 before, 4000 added by the
    // reports and 5000 on this clock, the result is 6000 and not 10000.
    const qint64 before = m_timings.macros;
    // Cleared first, so that an earlier macro's cut is not reported for this key.
    m_lastMacroShortened = false;
    for (const onboard::Report& report :
         onboard::macroReports(slot, playMode, playCount, events, &m_lastMacroShortened))
        writeMacroDataReport(report);
    // writeMacroDataReport accounts its own time; the store read is part of the macro too.
    m_timings.macros = before + clock.elapsed();
}

void onboardDownloader::writeMacroDataReport(const onboard::Report& report)
{
    phaseClock clock;
    // Waits for the report before this one, not for this one, so whoever sends the last report
    // must call awaitMacroAck once more.
    awaitMacroAck();
    if (m_downloadWriteOk) {
        // awaitMacroAck resends from this copy.
        m_lastMacroReport = report;
        // Cleared before the report is queued, so that the clearing cannot wipe out its own
        // acknowledgement. A refused report, or one with no keyboard open, leaves it false as well
        // and is then handled like a lost one by the next wait.
        m_macroAckReceived = false;
        if (keyboardOpen() && m_setup.enqueue(report.data()) == -1)
            qCDebug(lcDevice) << "USB serial port [Write keyboard Macro-data list Failed ...";
    }
    m_timings.macros += clock.elapsed();
}

void onboardDownloader::awaitMacroAck()
{
    int timeouts = 0;
    // The fourth time-out clears the flag and so also ends this loop. From then on calls return at
    // once, and the rest of the pass spends no more time waiting for acknowledgements.
    while (m_downloadWriteOk) {
        if (waitUntil([this] { return m_macroAckReceived; }, kAckWaitMs)) break;
        if (++timeouts == kAckTimeouts)
            m_downloadWriteOk = false;
        else if (keyboardOpen())
            m_setup.enqueue(m_lastMacroReport.data());
    }
}

int onboardDownloader::sendOnboardSeniorKey(const keyOperateInfo& record)
{
    phaseClock clock;
    const int index = std::atoi(devicelib::fixedBytes(record.value3).constData());
    if (m_seniorSlotIndex + 1 >= onboard::kSeniorSlots) {
        qCDebug(lcDevice) << "onboard download: no senior-key slot left for senior key" << index;
        return -1;
    }
    // The slot is used up even when the senior key is not found or no keyboard is open, so the
    // numbering depends on the bound keys alone.
    const int slot = ++m_seniorSlotIndex;
    const auto found = m_seniorKeyMap.constFind(index);
    // A senior key that is no longer stored leaves its slot empty.
    const onboard::Report report =
        onboard::seniorKeyReport(slot, found == m_seniorKeyMap.constEnd() ? nullptr : &found.value());
    if (keyboardOpen()) {
        if (m_setup.enqueue(report.data()) == -1)
            qCDebug(lcDevice) << "USB serial port [Write SeniorKes-data] Failed ...";
        else
            qCDebug(lcDevice)
                << QString("USB serial port [Write SeniorKes-data] Successful ...  storeIndex: %1").arg(slot);
    }
    m_timings.seniorKeys += clock.elapsed();
    return slot;
}

void onboardDownloader::loadSeniorKeyMap()
{
    // Cleared before the early return, so that records of an earlier download cannot be sent when
    // the path is empty or the read fails. Bound senior keys then get empty reports.
    m_seniorKeyMap.clear();
    std::vector<seniorKeyInfoStu> records;
    if (m_setup.seniorKeyXmlPath.isEmpty() ||
        !CQuorinXML_SeniorKey_SelectAllInfoItem(m_setup.seniorKeyXmlPath.constData(), &records))
        return;
    // If two records share an index, the later one replaces the earlier.
    for (const seniorKeyInfoStu& record : records) m_seniorKeyMap.insert(record.index, record);
}

bool onboardDownloader::waitUntil(const std::function<bool()>& done, int ms)
{
    // A reply comes as an event posted from the transport thread. Waiting for more events inside
    // this nested loop left such an event until the next timer fired, a few milliseconds per
    // reply; short naps between passes over the events keep its delay far below that.
    m_waitTimer.restart();
    // The condition is asked before any event is processed, so a wait that is already fulfilled
    // returns at once.
    while (!done() && !m_waitTimer.hasExpired(ms)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!done()) QThread::usleep(kWaitNapMicros);
    }
    // Asked once more because the reply may have arrived in the last pass over the events, just as
    // the time ran out.
    return done();
}

void onboardDownloader::sleepFixed(int ms)
{
    // The keyboard stores what it received; no events are processed meanwhile.
    phaseClock clock;
    QThread::msleep(static_cast<unsigned long>(ms));
    m_timings.fixedWaits += clock.elapsed();
}

namespace onboard {

bool writeBoundMacroCopy(const QByteArray& profileXmlPath, int profileIndex, const QByteArray& macroXmlPath,
                         const QString& macroIndex)
{
    if (profileXmlPath.isEmpty()) return false;
    const QByteArray prof = QByteArray::number(profileIndex);
    const QByteArray index = macroIndex.toUtf8();
    // Macro 7 is kept as "Macro7". Deleting and adding must use the same name, or the old copy
    // would stay beside the new one.
    const QByteArray copyName = QStringLiteral("Macro%1").arg(macroIndex).toUtf8();
    std::vector<macroEventInfo> events;
    CQuorinXML_SelectAllKeyOrMouseEvent(macroXmlPath.constData(), index.constData(), &events);
    // The old copy goes and the new one comes in one write.
    devicelib::StoreChange change(profileXmlPath.constData());
    CQuorinXML_DeleteProFileBindMacroNode(profileXmlPath.constData(), prof.constData(), index.constData(),
                                          copyName.constData());  // false when there was no copy yet
    // Only the result of adding is handed to the change; a missing old copy is normal and must not
    // make it fail.
    change.take(CQuorinXML_AddProFileBindMacroItem(profileXmlPath.constData(), prof.constData(), events,
                                                   index.constData(), copyName.constData()));
    return change.land();
}

namespace {

bool hasBoundCopy(const QByteArray& profileXmlPath, const QByteArray& profile, const QByteArray& macroIndex)
{
    // A zero and a negative answer from the store both read as no copy.
    return CQuorinXML_GetProFileValueNum(profileXmlPath.constData(), profile.constData(), "1",
                                         macroIndex.constData()) > 0;
}

}  // namespace

bool refreshBoundMacroCopy(const QByteArray& profileXmlPath, int profileIndex, const QByteArray& macroXmlPath,
                           const QString& macroIndex)
{
    if (profileXmlPath.isEmpty()) return false;
    if (!hasBoundCopy(profileXmlPath, QByteArray::number(profileIndex), macroIndex.toUtf8())) return false;
    return writeBoundMacroCopy(profileXmlPath, profileIndex, macroXmlPath, macroIndex);
}

namespace {

// The layer files a keyboard folder holds, with the profiles each lists.
template <typename Visit>
void forEachLayerFile(const QString& keyboardFolder, Visit visit)
{
    for (int layer = 0; layer < kLayerFiles; ++layer) {
        // The file names begin with a slash, so the folder is given without one at its end:
        // "cfg/M/K" becomes "cfg/M/K/appProfile_Default.xml".
        const QByteArray path = QFile::encodeName(keyboardFolder + layerFileName(layer));
        if (!QFile::exists(QFile::decodeName(path))) continue;
        std::vector<macroNodeInfo> profiles;
        // Files that are absent or whose profiles cannot be read are passed over without a word to
        // the caller; the visitor does not run for them.
        if (!CQuorinXML_SelectProFileAllNodes(path.constData(), &profiles)) continue;
        QList<int> numbers;
        for (const macroNodeInfo& profile : profiles) {
            bool ok = false;
            const int number = QByteArray::fromStdString(profile.index).toInt(&ok);
            // A profile index that is not a number is left out, so the visitor can be given an
            // empty list.
            if (ok) numbers << number;
        }
        visit(path, numbers);
    }
}

}  // namespace

int refreshBoundMacroCopies(const QString& keyboardFolder, const QByteArray& macroXmlPath,
                            const QString& macroIndex, QStringList* filesNotFollowing)
{
    int refreshed = 0;
    const QByteArray index = macroIndex.toUtf8();
    forEachLayerFile(keyboardFolder, [&](const QByteArray& path, const QList<int>& profiles) {
        // Every copy in the file follows in one write, or none does: a copy counts once the file
        // holds it.
        devicelib::StoreChange change(path.constData());
        int copies = 0;
        for (int number : profiles) {
            if (!hasBoundCopy(path, QByteArray::number(number), index)) continue;
            // The first failure ends the loop, since it already keeps the whole file from
            // following; copies made before it are not counted either.
            if (!change.take(writeBoundMacroCopy(path, number, macroXmlPath, macroIndex))) break;
            ++copies;
        }
        if (change.land())
            refreshed += copies;
        else if (filesNotFollowing)
            *filesNotFollowing << QFile::decodeName(path);
    });
    return refreshed;
}

QStringList keyboardFolders(const QString& configRoot)
{
    QStringList folders;
    const QDir root(configRoot);
    // Exactly two levels are read, models and then keyboards. A root that does not exist yields an
    // empty list.
    for (const QString& model : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir modelDir(root.filePath(model));
        for (const QString& keyboard : modelDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            folders << modelDir.filePath(keyboard);
    }
    return folders;
}

QSet<int> boundMacroIndexes(const QString& configRoot)
{
    QSet<int> bound;
    for (const QString& folder : keyboardFolders(configRoot)) {
        forEachLayerFile(folder, [&](const QByteArray& path, const QList<int>& profiles) {
            for (int number : profiles) {
                std::vector<keyBindingInfo> keys;
                if (!CQuorinXML_ProFileKeyInfoSelectAll(path.constData(),
                                                        QByteArray::number(number).constData(), &keys))
                    continue;
                // Looks at the key records rather than at the macro copies, so an index counts as
                // bound even if its copy is absent. Several keys on one macro give a single member
                // of the set.
                for (const keyBindingInfo& key : keys)
                    if (devicelib::fixedNumber(key.info.operateType) == 1)
                        bound.insert(devicelib::fixedNumber(key.info.value3));
            }
        });
    }
    return bound;
}

}  // namespace onboard
