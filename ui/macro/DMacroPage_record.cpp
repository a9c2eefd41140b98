// Recording key presses and clicks from the input hook, and capturing single keys for the key fields.
#include <QButtonGroup>
#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/macro/macroEventBuilder.h"
#include "ui_DMacroPage.h"
#include "widgets/captureLimitLine.h"

namespace {

constexpr int kMaxEventRows = 40;
constexpr int kMaxPresses = 20;
constexpr std::uint32_t kMaxDelay = 65535;

}  // namespace

std::uint32_t DMacroPage::tickNow() const
{
    return macroEvents::tickNow();
}

bool DMacroPage::requestHook(bool on)
{
    const bool done = DDataManager::instance()->requestMacroRecordHook(on);
    if (on && !done) notice(QObject::tr("Macro recording needs an X11 session"));
    captureLimitLine::update(m_limitLine, on && done);
    return done;
}

bool DMacroPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->frame_Record) {
        if (event->type() == QEvent::Enter) m_ignoreMouse = true;
        if (event->type() == QEvent::Leave) m_ignoreMouse = false;
        if (event->type() == QEvent::MouseButtonRelease) toggleRecording();
    } else if (watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) {
        if (event->type() == QEvent::FocusIn) {
            m_keyTarget = watched == ui->lineEdit_EnterKey ? &m_insertKey : &m_modifyKey;
            m_ignoreMouse = true;
            requestHook(true);
        }
        // Starting a recording disables the field and takes its focus; the hook stays on for it.
        if (event->type() == QEvent::FocusOut && !m_isRecording) requestHook(false);
    }
    return QDialog::eventFilter(watched, event);
}

void DMacroPage::setEditingEnabled(bool enabled)
{
    ui->frame_Right->setEnabled(enabled);
    ui->frame_Center->setEnabled(enabled);
    ui->frame_29->setEnabled(enabled);
    ui->frame_34->setEnabled(enabled);
}

void DMacroPage::toggleRecording()
{
    if (!m_isRecording) {
        if (!m_currentMacroRow) return;
        if (!requestHook(true)) return;
        ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
        m_isRecording = true;
        m_markCounter = nextEventMark();
        m_pressedMarks.clear();
        m_recordedEvents.clear();
        setRecordLook(true);
        notice(QObject::tr("Start record macro"));
        m_lastTick = 0;
        m_lastDelay = 0;
        showTotal();
        setEditingEnabled(false);
        return;
    }
    if (!requestHook(false)) return;
    m_isRecording = false;
    setRecordLook(false);
    notice(QObject::tr("Stop record macro"));
    const bool kept = storeRecordedEvents();
    m_recordedEvents.clear();
    setEditingEnabled(true);
    if (kept)
        emitMacroListChanged();
    else
        notice(QObject::tr("Operate failed"));
}

bool DMacroPage::storeRecordedEvents()
{
    const bool kept =
        CQuorinXML_AddKeyOrMouseEventItem(m_macroXmlPath, m_recordedEvents, indexArg().constData());
    // The list shows what the store holds, recorded events that could not be kept gone.
    selectMacro(m_currentMacroRow, m_currentMacroIndex, m_currentMacroName);
    return kept;
}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    const macroEvents::HookKey key = macroEvents::remapHookKey(keyCode, scCode, flag, hookFlag);
    if (m_downEventCount >= kMaxPresses && key.flag == 1) {
        notice(QObject::tr("The record of events has reached the limit"));
        return;
    }
    const int code = m_qtKeyMap.value(key.code, macroEvents::kUnknownKeyCode);
    const QString caption = m_keyCharMap.value(code);
    if (!m_isRecording) {
        // The key goes to the field that switched the hook on (the one with the focus, or the last
        // one that had it), and stays with that field only.
        if (m_keyTarget) showKey(*m_keyTarget, code, caption);
        return;
    }
    if (key.flag == 1) {
        ++m_downEventCount;
        recordKeyDown(code, caption);
        return;
    }
    m_keyUpCode = code;
    m_keyUpName = caption;
    if (!m_pressedMarks.contains(code)) return;
    m_releaseMark = m_pressedMarks.take(code);
    recordKeyUp();
}

int DMacroPage::measuredDelay()
{
    const std::uint32_t now = tickNow();
    if (m_lastTick != 0) m_lastDelay = now - m_lastTick;
    m_lastTick = now;
    return static_cast<int>(qMin(m_lastDelay, kMaxDelay));
}

void DMacroPage::recordKeyDown(int keyCode, const QString& codeName)
{
    ++m_markCounter;
    m_pressedMarks.insert(keyCode, m_markCounter);
    appendRecordedEvent(m_markCounter, measuredDelay(), QStringLiteral("key"), keyCode, codeName,
                        QStringLiteral("down"));
}

void DMacroPage::recordKeyUp()
{
    appendRecordedEvent(m_releaseMark, measuredDelay(), QStringLiteral("key"), m_keyUpCode, m_keyUpName,
                        QStringLiteral("up"));
}

void DMacroPage::onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam)
{
    Q_UNUSED(nCode);
    Q_UNUSED(lParam);
    // Clicks count only inside a recording: with a key field focused the hook runs too, and a
    // click on the event list must not slip a pair into the next rewrite of the macro.
    if (m_ignoreMouse || !m_isRecording) return;
    const int message = static_cast<int>(wParam);
    switch (message) {
        case macroEvents::LeftDown:
        case macroEvents::RightDown:
        case macroEvents::CenterDown:
            recordMouseDown(message);
            break;
        case macroEvents::LeftDown + 1:
        case macroEvents::RightDown + 1:
        case macroEvents::CenterDown + 1:
            recordMouseUp(message);
            break;
        default:
            break;
    }
}

void DMacroPage::recordMouseDown(int message)
{
    ++m_markCounter;
    m_pressedMarks.insert(message, m_markCounter);
    appendRecordedEvent(m_markCounter, measuredDelay(), QStringLiteral("mouse"), message,
                        macroEvents::mouseButtonName(message), QStringLiteral("down"));
}

void DMacroPage::recordMouseUp(int message)
{
    if (!m_pressedMarks.contains(message - 1)) return;
    const int mark = m_pressedMarks.take(message - 1);
    appendRecordedEvent(mark, measuredDelay(), QStringLiteral("mouse"), message,
                        macroEvents::mouseButtonName(message), QStringLiteral("up"));
}

void DMacroPage::appendRecordedEvent(int mark, int delay, const QString& type, int keyCode,
                                     const QString& codeName, const QString& operateExplain)
{
    if (eventRowCount() >= kMaxEventRows) {
        notice(QObject::tr("The record of events has reached the limit"));
        return;
    }
    if (m_delayGroup->checkedId() == 1) delay = 0;
    if (m_delayGroup->checkedId() == 2) delay = ui->lineEdit_DefaultDelayNum->text().toInt();
    delay = qBound(0, delay, static_cast<int>(kMaxDelay));
    m_recordedEvents.push_back(macroEvents::makeEvent(mark, delay, type, keyCode, codeName, operateExplain));
    m_totalDelay += delay;
    showTotal();
    insertEventRow(-1, QString::number(mark), delay, type, keyCode, codeName, operateExplain);
    // The range grows only once the layout has placed the row; the constructor's range watch
    // scrolls there too while recording.
    QScrollBar* bar = ui->scrollArea_3->verticalScrollBar();
    bar->setValue(bar->maximum() + 40);
}
