/*
 * Runs the link to one keyboard: opens its transport, settles its serial number, then asks for its
 * lights and, on magnetic models, its key settings. Incoming reports arrive as heap copies that
 * the two arrival slots own and free. The general slot picks a handler by the code in byte 1, and
 * the handlers cache the data, write it to the profile file or the shared data manager, or emit
 * signals. Key reports are compared with the previous one, folded into an outgoing report,
 * filtered by the profile's key locks and sent back. Commands do nothing until openHidDevice has
 * succeeded.
 */
#include "device/DDeviceKeyboardLink.h"
#include "device/logging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

#include <cstring>
#include <memory>

#include "app/DDataManager.h"
#include "device/DDeviceHidCmdSend.h"
#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "device/raceAnnotations.h"
#include "device/sleepTimes.h"
#include "devicelib/fixed_text.h"
#include "devicelib/models.h"
#include "devicelib/sdk_api.h"
#include "devicelib/store_change.h"

namespace {
constexpr int kSerialNumberLength = 32;
// A lost serial-number reply is asked for again, a few times, well inside the device page's
// 1300 ms wait for the light support.
constexpr int kSerialNumberRetryMs = 250;
// With 250 ms between timeouts, the retries go out 250, 500 and 750 ms after opening, and the
// timeout at 1000 ms gives up.
constexpr int kSerialNumberMaxRetries = 3;

// HID keyboard usages of Tab and F4, the keys the locks can hold back.
constexpr int kUsageTab = 43;
constexpr int kUsageF4 = 61;
// Bits 3 and 7 of the modifier byte, the left and right GUI keys (usages 227 and 231).
constexpr unsigned char kGuiBits = 0x08 | 0x80;

// Frees a received report copy however the handler leaves.
using ReportGuard = std::unique_ptr<unsigned char[]>;

// Just the exact text "1" means locked; an empty or different text leaves the key free.
bool isLocked(const char* text)
{
    return std::strcmp(text, "1") == 0;
}

// Removes every slot 2..7 holding `usage` from an 8-byte key report, keeping the rest in order.
void removeUsage(unsigned char* report, int usage)
{
    // Compacts in place, which works because the write position never passes the read position.
    // For Tab (43), slots 43, 4, 43, 5, 0, 0 become 4, 5, 0, 0, 0, 0.
    int to = 2;
    for (int from = 2; from < 8; ++from) {
        if (report[from] != usage) report[to++] = report[from];
    }
    while (to < 8) report[to++] = 0;
}
}  // namespace

DDeviceKeyboardLink::DDeviceKeyboardLink(QObject* parent) : QObject(parent)
{
    // Position in this list equals the bit number in the modifier byte, so bit 2 gives 226.
    // handleKeyReport relies on that order.
    for (int usage = 224; usage <= 231; ++usage) m_modifierUsages.append(usage);
    m_serialNumberTimer = new QTimer(this);
    m_serialNumberTimer->setSingleShot(true);
    m_serialNumberTimer->setInterval(kSerialNumberRetryMs);
    connect(m_serialNumberTimer, &QTimer::timeout, this, &DDeviceKeyboardLink::onSerialNumberRetry);
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    // The sender holds a plain pointer to the transport, so it goes first.
    m_hidCmdSend.reset();
    // Closing ends the transport's loop; its destructor waits for the thread to leave it.
    m_hidInterFace.reset();
    // Reports already on their way belong to this link: free them without acting on them.
    m_discardReports = true;
    // Delivers the queued slot calls now, while the object is still whole. The QObject destructor
    // would drop them along with the raw pointers they carry, and the report copies would leak.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void DDeviceKeyboardLink::openHidDevice(int threadIndex, hidStructInfoAll record)
{
    m_deviceInfo = record;
    m_strHidName = devicelib::fixedLatin1(m_deviceInfo.hidName);

    m_hidInterFace = std::make_unique<MainHidInterFace>(threadIndex, m_strHidName, nullptr);
    // The signals are connected before the device is opened and the thread started, so that no
    // early report is missed.
    connect(m_hidInterFace.get(), &MainHidInterFace::sigOpenHidSuccessful, this,
            &DDeviceKeyboardLink::onOpenHidSuccessful);
    connect(m_hidInterFace.get(), &MainHidInterFace::sigHidDataArrived, this,
            &DDeviceKeyboardLink::onHidDataArrived);
    connect(m_hidInterFace.get(), &MainHidInterFace::sigHidSnGetOver, this,
            &DDeviceKeyboardLink::onHidSNDataArrived);

    // On failure no sender is created and the retry timer stays off, which turns the later send
    // calls into no-ops.
    if (m_hidInterFace->openHid(hidPath()) != 0) {
        qCDebug(lcDevice) << "Open the device-failed";
        return;
    }
    m_hidInterFace->start(QThread::InheritPriority);
    m_hidCmdSend = std::make_unique<DDeviceHidCmdSend>(nullptr);
    m_hidCmdSend->setHidInterFace(m_hidInterFace.get());
    m_serialNumberTimer->start();
}

// Signals carry this path so that receivers can tell which keyboard they concern; the charging
// status carries the serial number instead.
QString DDeviceKeyboardLink::hidPath() const
{
    return devicelib::fixedLatin1(m_deviceInfo.hidPath);
}

void DDeviceKeyboardLink::setSerialNumberRetryInterval(int ms)
{
    // If the timer is already running, Qt starts the wait anew with the new interval.
    m_serialNumberTimer->setInterval(ms);
}

void DDeviceKeyboardLink::setCurrentProfileIndex(int index)
{
    m_currentProfileIndex = index;
}

void DDeviceKeyboardLink::setProfileXmlPath(const char* path)
{
    // A null path becomes an empty one, which stands for "no profile" throughout this class and
    // turns off the writes to the profile file.
    m_profileXmlPath = QByteArray(path ? path : "");
}

void DDeviceKeyboardLink::setProfileXmlPath(const QByteArray& path)
{
    m_profileXmlPath = path;
}

bool DDeviceKeyboardLink::isCurrentKeyboard() const
{
    // An empty path never counts as current; otherwise a link without a profile would match a data
    // manager that has no selection yet.
    return !m_profileXmlPath.isEmpty() && m_profileXmlPath == DDataManager::instance()->getProfileXmlPath();
}

// Guards the state that all links share. Unlike isCurrentKeyboard it also says yes while nothing
// is selected; once a profile is selected, only a link with that same path may write.
bool DDeviceKeyboardLink::mayWriteDataManager() const
{
    // Before the first selection no keyboard's state is there to protect, and the replies of
    // the opening exchange (travel range, anti-shake, rate of return) are what the pages read.
    const QByteArray current = DDataManager::instance()->getProfileXmlPath();
    return current.isEmpty() || (!m_profileXmlPath.isEmpty() && current == m_profileXmlPath);
}

void DDeviceKeyboardLink::sendResetCmd()
{
    if (m_hidCmdSend) m_hidCmdSend->resetKeyboard();
}

void DDeviceKeyboardLink::sendCheckSleepTimeCmd()
{
    if (m_hidCmdSend) m_hidCmdSend->checkSleepTime();
}

void DDeviceKeyboardLink::sendSetSleepTimeCmd(int lightSleep, int keyboardSleep, int prohibitSleep)
{
    if (m_hidCmdSend) m_hidCmdSend->setSleepTime(lightSleep, keyboardSleep, prohibitSleep);
}

int DDeviceKeyboardLink::sendLockWinCmd(int windowsKey, int shiftTab, int altTab, int altF4)
{
    if (!m_hidCmdSend) return -1;
    // Passes the enqueue result through; a negative value means the command was not queued, as
    // with the missing sender above.
    return m_hidCmdSend->setLockWin(windowsKey, shiftTab, altTab, altF4);
}

void DDeviceKeyboardLink::setDongleStatusEnabled(int on)
{
    m_dongleTracking = on;
}

void DDeviceKeyboardLink::inquireLightAndLayoutConfig()
{
    if (m_hidCmdSend) {
        m_hidCmdSend->inquireKeyboardLightConfig();
        m_hidCmdSend->inquireSideLightConfig();
        m_hidCmdSend->checkLayoutSupportCustom();
    }
    // From here on handleLightRecord also stores and announces incoming records; with the flag off
    // it just caches them.
    m_lightChangeNotifying = true;
}

// Stores first and announces only what was kept, so that listeners don't show an effect the file
// lacks. Either outcome for a valid record leaves notification switched on.
void DDeviceKeyboardLink::saveLightInfo(int target)
{
    if (storeLightInfo(target)) {
        announceLightInfo(target);
        return;
    }
    // The file keeps the effect it had, and so does the lighting page; the user is told.
    emit sigLightInfoNotKept(target, hidPath());
    m_lightChangeNotifying = true;
}

// Target 0 is the keyboard light, any other value the side light. Returns false only when the
// write itself fails; having no record or no profile counts as success, so the caller does not
// report an error.
bool DDeviceKeyboardLink::storeLightInfo(int target)
{
    const bool valid = target == 0 ? m_keyboardLightValid : m_sideLightValid;
    if (!valid || m_profileXmlPath.isEmpty()) return true;  // nothing to keep
    const colorInfoData record = target == 0 ? m_keyboardLightRecord : m_sideLightRecord;
    const int mode = record.lightMode;
    const QByteArray p = profileIndexText();
    const char* path = m_profileXmlPath.constData();
    // The record and the profile's effect in use land in one write: the effect never points at a
    // record the file does not hold.
    devicelib::StoreChange change(path);
    // A profile holds its light records by target and mode: an existing one is overwritten, and a
    // new one is added only when the mode is not there yet.
    if (CQuorinXML_IsProFileAlreadyHaveLightInfo(path, p.constData(), target, mode))
        change.take(CQuorinXML_ModifyProFileLightInfoItem(path, p.constData(), target, mode, record));
    else
        change.take(CQuorinXML_AddProFileLightInfoItem(path, p.constData(), record));
    change.take(CQuorinXML_ModifyProFileMouseLightUsingIndex(path, p.constData(), target, mode));
    return change.land();
}

void DDeviceKeyboardLink::announceLightInfo(int target)
{
    const bool valid = target == 0 ? m_keyboardLightValid : m_sideLightValid;
    if (!valid) return;
    const int mode = target == 0 ? m_keyboardLightRecord.lightMode : m_sideLightRecord.lightMode;
    // With notification off, the first valid record passes silently and switches it on for the
    // next. A record is announced even if the link has no profile to store it in.
    if (m_lightChangeNotifying) emit sigLightConfigHaveChanged_HidSend(target, mode, hidPath());
    m_lightChangeNotifying = true;
}

// Accepts exactly one set bit: 0x20 is bit 5 and gives 229. Zero or a combination such as 0x03
// gives 0.
int DDeviceKeyboardLink::modifierBitToUsage(int bitMask)
{
    for (int bit = 0; bit < 8; ++bit) {
        if (bitMask == (1 << bit)) return 224 + bit;
    }
    return 0;
}

void DDeviceKeyboardLink::keyStateChanged(int reportCode, int keyIndex, int usage, int pressed)
{
    Q_UNUSED(reportCode)
    Q_UNUSED(keyIndex)
    setOutgoingKey(usage, pressed);
}

// Keeps the report to be forwarded: byte 0 holds the modifier bits and slots 2 to 7 the pressed
// keys without gaps. The count is the index of the next free slot, so it includes the two leading
// bytes, and a value below 3 means that no ordinary key is held. The lock covers both the report
// and the count.
void DDeviceKeyboardLink::setOutgoingKey(int usage, int pressed)
{
    QMutexLocker lock(&m_outgoingKeyLock);
    const bool modifier = usage >= 224 && usage <= 231;
    if (pressed) {
        // Usages 224 to 231 map to bits 0 to 7, so 225 sets 0x02. Other keys take the next free
        // slot; when all six are taken the press is dropped.
        if (modifier) {
            m_outgoingKeyReport[0] |= static_cast<unsigned char>(1u << (usage - 224));
        } else if (usage != 0 && m_outgoingKeyCount < 8) {
            m_outgoingKeyReport[m_outgoingKeyCount++] = static_cast<unsigned char>(usage);
        }
        return;
    }
    if (modifier) {
        m_outgoingKeyReport[0] &= static_cast<unsigned char>(~(1u << (usage - 224)));
        return;
    }
    if (m_outgoingKeyCount < 3) return;
    for (int slot = 2; slot < m_outgoingKeyCount; ++slot) {
        if (m_outgoingKeyReport[slot] != usage) continue;
        // Closes the gap so that the next press can append. With 4, 5, 6 in slots 2 to 4 and a
        // count of 5, releasing 4 leaves 5, 6 and a count of 4.
        for (int later = slot; later < 7; ++later)
            m_outgoingKeyReport[later] = m_outgoingKeyReport[later + 1];
        m_outgoingKeyReport[7] = 0;
        --m_outgoingKeyCount;  // only when the key was there, so the count stays true
        return;
    }
}

void DDeviceKeyboardLink::onOpenHidSuccessful() {}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo)
{
    Q_UNUSED(errorInfo)
}

void DDeviceKeyboardLink::onSerialNumberRetry()
{
    // Ends the cycle without rearming the timer once the number is settled or the transport is
    // closed.
    if (m_serialNumberHandled || !m_hidInterFace || !m_hidInterFace->isOpen()) return;
    if (m_serialNumberRetries >= kSerialNumberMaxRetries) {
        qCDebug(lcDevice) << "---------- *** Inquire [Device SN] Failed *** ----------" << m_strHidName;
        return;
    }
    ++m_serialNumberRetries;
    hidReportBuff inquire(HID_CMD_INQUIRE_SN);
    if (m_hidInterFace->enqueueCmdReport(inquire.data()) < 0)
        qCDebug(lcDevice) << "---------- *** Inquire [Device SN] Failed *** ----------";
    // Rearms even after a refused enqueue, so a refusal uses up one of the retries.
    m_serialNumberTimer->start();
}

void DDeviceKeyboardLink::onHidSNDataArrived(unsigned char* data, QString strHidName)
{
    reportTakeUp(data);
    // Takes ownership before the first return, so each early exit below frees the copy. The buffer
    // must come from new[].
    ReportGuard guard(data);
    if (m_discardReports) return;
    // One exchange per link: a repeated or echoed 0x15 must not make the link write again.
    if (m_serialNumberHandled || !m_hidCmdSend) return;
    // Set before anything is sent, which closes the exchange for later replies and for the retry
    // timer.
    m_serialNumberHandled = true;
    m_serialNumberTimer->stop();

    const QString text = QString::fromLatin1(hidReport::boundedText(data, 6, kSerialNumberLength));
    // A full 32 characters is taken as the keyboard's own number. Anything shorter makes writeSn
    // create a new one, send it to the keyboard and return it for use here.
    if (text.size() == kSerialNumberLength)
        m_serialNumber = text;
    else
        m_serialNumber = m_hidCmdSend->writeSn(QString());

    m_hidCmdSend->inquireKeyboardLightConfig();
    m_hidCmdSend->inquireSideLightConfig();
    // Starts a chain: the reply to this makes onHidDataArrived ask for the side light modes, and
    // that reply leads to the key matrix request.
    m_hidCmdSend->inquireLightMode();
    if (devicelib::isMagneticModel(strHidName.toStdString())) {
        m_hidCmdSend->querySensitivity();
        m_hidCmdSend->queryAntiShake();
        m_hidCmdSend->queryRateOfReturn();
    }
}

// Sorts a report by the code in byte 1 and frees it on return. Some codes need a second byte to
// match as well, and a report that fits no branch is ignored.
void DDeviceKeyboardLink::onHidDataArrived(unsigned char* data, int length, int threadIndex)
{
    Q_UNUSED(length)
    Q_UNUSED(threadIndex)
    reportTakeUp(data);
    ReportGuard guard(data);
    if (m_discardReports) return;
    const unsigned char* r = data;
    const unsigned char code = r[1];

    if (code == HID_REPLY_STATUS && r[5] != 0) {
        handleStatus(r);
    } else if (code == HID_REPLY_SLEEP_TIME && r[2] == 0) {
        emit sigSleepTimeSetSuccessful(hidPath());
    } else if (code == HID_REPLY_KEY_REPORT) {
        handleKeyReport(r);
    } else if (code == HID_REPLY_LIGHT_MODE_LIST) {
        m_keyboardLightSupport = hidReport::parseModeList(r);
        qCDebug(lcDevice) << "-------------[Keyboard] hidName:" << m_strHidName
                          << " lightTypeList Num:" << m_keyboardLightSupport.lightTypeList.size()
                          << "  SpeedMax:" << m_keyboardLightSupport.speedMax
                          << "  BrightnessMax:" << m_keyboardLightSupport.brightnessMax;
        // The side list is asked for only now, so m_lightSupportReady, set when it arrives,
        // normally means that both lists are in.
        if (m_hidCmdSend) m_hidCmdSend->inquireSideLightMode();
    } else if (code == HID_REPLY_SIDE_LIGHT_MODE_LIST) {
        m_sideLightSupport = hidReport::parseModeList(r);
        qCDebug(lcDevice) << "-------------[Side] hidName:" << m_strHidName
                          << "lightTypeList Num:" << m_sideLightSupport.lightTypeList.size()
                          << "  SpeedMax:" << m_sideLightSupport.speedMax
                          << "  BrightnessMax:" << m_sideLightSupport.brightnessMax;
        if (mayWriteDataManager())
            DDataManager::instance()->setHaveSideLight(!m_sideLightSupport.lightTypeList.isEmpty());
        m_lightSupportReady = true;
        if (m_hidCmdSend) m_hidCmdSend->checkLayoutSupportCustom();
    } else if (code == HID_REPLY_KEYBOARD_LIGHT_CONFIG) {
        handleLightRecord(r, 0);
    } else if (code == HID_REPLY_SIDE_LIGHT_CONFIG) {
        handleLightRecord(r, 1);
    } else if (code == HID_REPLY_CUSTOM_LIGHT_IN_USE) {
        // The custom light is recorded as mode 10 of target 0. Only the profile's effect in use
        // changes; no light record is written.
        if (!m_profileXmlPath.isEmpty())
            CQuorinXML_ModifyProFileMouseLightUsingIndex(m_profileXmlPath.constData(),
                                                         profileIndexText().constData(), 0, 10);
        m_customLightInUse = r[2];
        emit sigCustomLight_ConfigHaveChanged_HidSend0x09(0, 10, r[2], hidPath());
    } else if (code == HID_REPLY_KEY_MATRIX) {
        handleKeyMatrix(r);
    } else if (code == HID_REPLY_FULL_KEY_REPORT) {
        // Sends the report's key bytes back unchanged: the forwarding switch and the key locks
        // apply to the other key report, not to this one.
        if (m_hidCmdSend) m_hidCmdSend->writeFullKey(r);
    } else if (code == HID_REPLY_LIGHT_SET_ECHO) {
        // nothing
    } else if (code == HID_REPLY_SLEEP_TIME && r[2] == 2) {
        // The sleep code has two forms: byte 2 is 0 when a set command is confirmed, handled
        // above, and 2 when the report carries the times.
        handleSleepTimes(r);
    } else if (code == HID_REPLY_MACRO_ACK) {
        emit sigRuningOnboard0x19Cmd(hidPath());
    } else if (code == HID_REPLY_ONBOARD_ACK) {
        emit sigRuningOnboard0x18Cmd(hidPath());
    } else if (code == HID_REPLY_TEXT) {
        handleTextReply(r);
    } else if (code == HID_REPLY_NUMBER) {
        emit sigQN9080Recv0x0bCmd(r[2], hidPath());
    } else if (code == HID_REPLY_KEY_FUNCTION) {
        onKeyFunctionEventArrived(r);
    } else if (code == HID_REPLY_MAGNETIC) {
        handleMagneticReply(r);
    }
}

void DDeviceKeyboardLink::handleStatus(const unsigned char* r)
{
    // Decides whether handleKeyReport sends keys back; any value other than 1 turns forwarding
    // off.
    m_forwardingOn = r[6] == 1;
    emit sigSendChargingStatusAndElectricity(r[9], r[10], r[11], r[12], m_serialNumber);
    if (m_dongleTracking) {
        // Signals a change only while byte 11 is 1, but the state below is recorded either way, so
        // repeated equal reports stay silent.
        if (r[11] == 1 && r[12] != m_last24GState) emit sigDongleStatus(r[12], hidPath(), m_strHidName);
        m_last24GState = r[12];
    }
    if (r[13] != 0) emit sigRuningOnboardDownloadStatus(r[13], hidPath());
    // -1 means no mode has been seen yet, so the first status report emits the signal; later ones
    // do so only when byte 14 changes.
    if (devicelib::isWorkingModeModel(m_strHidName.toStdString()) &&
        (m_lastWorkingMode == -1 || m_lastWorkingMode != r[14])) {
        m_lastWorkingMode = r[14];
        emit sigTheKeyboardModeChanged(r[14], hidPath());
    }
}

// Finds presses and releases by comparing the six key slots and the modifier bits with the
// previous report. A key that merely moved to another slot is in both and causes nothing: from 4,
// 5 to 5, 6, key 4 is released and key 6 pressed.
void DDeviceKeyboardLink::handleKeyReport(const unsigned char* r)
{
    const unsigned char* now = r + 6;
    const unsigned char* before = m_previousKeyReport;
    auto contains = [](const unsigned char* report, unsigned char usage) {
        for (int slot = 2; slot < 8; ++slot) {
            if (report[slot] == usage) return true;
        }
        return false;
    };

    // Releases before presses, so a full report that swaps one key keeps a slot for it.
    for (int slot = 2; slot < 8; ++slot) {
        if (before[slot] != 0 && !contains(now, before[slot])) keyStateChanged(r[1], -1, before[slot], 0);
    }
    for (int bit = 0; bit < 8; ++bit) {
        if ((before[0] & (1 << bit)) && !(now[0] & (1 << bit))) keyStateChanged(r[1], -1, 224 + bit, 0);
    }
    for (int bit = 0; bit < 8; ++bit) {
        if (!(before[0] & (1 << bit)) && (now[0] & (1 << bit))) keyStateChanged(r[1], -1, 224 + bit, 1);
    }
    for (int slot = 2; slot < 8; ++slot) {
        if (now[slot] != 0 && !contains(before, now[slot])) keyStateChanged(r[1], -1, now[slot], 1);
    }
    // Saved before the forwarding check, so that key tracking stays in step while forwarding is
    // off.
    std::memcpy(m_previousKeyReport, now, 8);

    if (!m_forwardingOn || !m_hidCmdSend) return;

    // The locks start as "0", so without a profile nothing is held back.
    profileFunctionInfo locks{};
    std::strcpy(locks.altTab, "0");
    std::strcpy(locks.altF4, "0");
    std::strcpy(locks.shiftTab, "0");
    std::strcpy(locks.winKey, "0");
    if (!m_profileXmlPath.isEmpty())
        CQuorinXML_GetProFileFunctionInfo(m_profileXmlPath.constData(), profileIndexText().constData(),
                                          &locks);
    // Forces an end into each text, so that the strcmp in isLocked stops within the field.
    locks.altTab[7] = locks.altF4[7] = locks.shiftTab[7] = locks.winKey[7] = '\0';

    unsigned char out[8];
    {
        // Held just for the copy; the profile lookup above and the send below run without it.
        QMutexLocker lock(&m_outgoingKeyLock);
        std::memcpy(out, m_outgoingKeyReport, 8);
    }
    // The filters act on the copy sent, so a key held back by a lock reappears once the
    // modifier that locked it is released.
    if (out[0] & kGuiBits) {
        // Clears both GUI bits and keeps the other modifiers: 0x09 becomes 0x01. While a GUI key
        // is held, the Alt and Shift locks in the other branch are not applied.
        if (isLocked(locks.winKey)) out[0] &= static_cast<unsigned char>(~kGuiBits);
    } else {
        for (int bit = 0; bit < 8; ++bit) {
            if (!(out[0] & (1 << bit))) continue;
            const int usage = m_modifierUsages.value(bit);
            // 226 and 230 are the Alt keys, 225 and 229 the Shift keys. The modifier itself still
            // goes out; only Tab or F4 is taken from the copy.
            if (usage == 226 || usage == 230) {
                if (isLocked(locks.altTab)) removeUsage(out, kUsageTab);
                if (isLocked(locks.altF4)) removeUsage(out, kUsageF4);
            } else if (usage == 225 || usage == 229) {
                if (isLocked(locks.shiftTab)) removeUsage(out, kUsageTab);
            }
        }
    }
    m_hidCmdSend->writeSixKey(out);
}

void DDeviceKeyboardLink::handleLightRecord(const unsigned char* r, int target)
{
    const colorInfoData record = hidReport::decodeLightRecord(r, target);
    if (target == 0) {
        m_keyboardLightRecord = record;
        m_keyboardLightValid = true;
        qCDebug(lcDevice)
            << "-------------------------->>>>>>>>>>>>>>>>>>>>>> *** [Hid 0x07 return] ledBrightness:"
            << record.brightness << " ledSpeed:" << record.speed << " ledType:" << record.lightMode;
    } else {
        m_sideLightRecord = record;
        m_sideLightValid = true;
    }
    // The record is cached in any case, so a later saveLightInfo call can store it even if it
    // arrived with notification off.
    if (m_lightChangeNotifying) saveLightInfo(target);
}

void DDeviceKeyboardLink::handleKeyMatrix(const unsigned char* r)
{
    // Each reply describes the whole matrix: rebuild, never append to an earlier one.
    m_keyMatrix.clear();
    // One byte for each of the 22 columns, from byte 6 to byte 27.
    for (int column = 0; column < 22; ++column) m_keyMatrix.insert(column, r[6 + column]);
    m_keyPositions = hidReport::keyMatrixPositions(r);
}

void DDeviceKeyboardLink::handleSleepTimes(const unsigned char* r)
{
    const int lightSeconds = hidReport::be16(r, 9);
    const int keyboardSeconds = hidReport::be16(r, 11);
    // Refreshed on each reply if this link may write, unlike the times below, which are taken
    // once.
    if (mayWriteDataManager()) DDataManager::instance()->setProhibitSleep(r[13]);
    // The keyboard's own times are taken into the current profile once, at its first selection,
    // as its lights are. Later the keyboard holds what the profiles gave it (a profile switch sends
    // them), and a profile without times of its own shows the usual ones without being written.
    if (m_profileXmlPath.isEmpty() || m_sleepTimesTaken) return;
    // Set before the comparison, so the one chance is used up even when the profile already holds
    // equal times.
    m_sleepTimesTaken = true;
    bool holdsTimes = false;
    const sleepTimeInfo held = sleepTimes::stored(m_profileXmlPath, m_currentProfileIndex, &holdsTimes);
    // The profile keeps the light time in seconds but the keyboard time in whole minutes, so 1830
    // s compares and is stored as 30. Equal times skip the write.
    if (holdsTimes && held.lightSeconds == lightSeconds && held.keyboardMinutes == keyboardSeconds / 60)
        return;
    CQuorinXML_SetProFileIntoSleepTimeInfo(m_profileXmlPath.constData(), profileIndexText().constData(),
                                           lightSeconds, keyboardSeconds / 60);
}

void DDeviceKeyboardLink::handleTextReply(const unsigned char* r)
{
    const QByteArray text = hidReport::boundedText(r, 6, kHidReportSize - 6);
    const QList<QByteArray> fields = text.split(',');
    // Passes on the fifth comma-separated field: "a,b,c,d,e" gives "e". With fewer fields the
    // signal still goes out, with an empty text.
    const QString field = fields.size() > 4 ? QString::fromLatin1(fields.at(4)) : QString();
    emit sigWaitForDataReturn_0x0d(hidPath(), field);
}

void DDeviceKeyboardLink::handleMagneticReply(const unsigned char* r)
{
    // The data manager holds one keyboard's values, so replies from a keyboard other than the
    // selected one are dropped here.
    if (!mayWriteDataManager()) return;
    DDataManager* dm = DDataManager::instance();
    // Byte 6 names the setting and the values follow from byte 7; an unknown setting is ignored.
    switch (r[6]) {
        case HID_MAGNETIC_SENSITIVITY:
            dm->setSensitivityNum(r[7]);
            break;
        case HID_MAGNETIC_LIVE_TRAVEL:
            dm->emitSensitivityNum(r[7], r[8], r[9]);
            break;
        case HID_MAGNETIC_KEY_TRAVEL:
            dm->emitSensitivityInfo(r[7], r[8], r[9], r[10], r[11]);
            break;
        case HID_MAGNETIC_RATE_OF_RETURN:
            dm->setKeyRateOfReturnNum(r[7]);
            break;
        case HID_MAGNETIC_ANTI_SHAKE:
            dm->setKeyAntiShakeNum(r[7]);
            break;
        case HID_MAGNETIC_CALIBRATE:
            dm->emitCalibrationStatus(r[7]);
            break;
        default:
            break;
    }
}
