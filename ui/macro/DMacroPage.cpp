/*
 * Runs the macro dialog: it lists the macros of an XML store, shows the events and total delay of
 * the selected one, and creates, deletes or empties macros. loadMacroList rebuilds the rows and
 * hands one to selectMacro, which reads that macro's events from the store and fills the event
 * list; row signals lead back into the same functions. The store is written first and the screen
 * follows only on success. The current row, index and name must stay in step, because later reads
 * and writes use them. While m_isRecording is set, selecting and deleting are refused. Each way of
 * closing passes through reportClosing, which stops the recording hook once.
 */
#include "ui/macro/DMacroPage.h"
#include "ui/logging.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QIntValidator>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

#include "app/DDataManager.h"
#include "device/onboardDownloader.h"
#include "devicelib/sdk_api.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/macroEventBuilder.h"
#include "ui/macro/macroTheme.h"
#include "ui/storeWrite.h"
#include "ui_DMacroPage.h"
#include "widgets/CbNotice.h"
#include "widgets/captureLimitLine.h"
#include "widgets/frameWindow.h"
#include "widgets/hoverTip.h"
#include "widgets/languageWatch.h"
#include "widgets/themeStyle.h"
#include "widgets/windowShape.h"

namespace {

// Milliseconds 0 to 65535. The plain integer validator calls a number above its top "intermediate",
// which a line edit lets the user type (and the editor would store).
class DelayValidator : public QIntValidator {
public:
    // The top of 65535 is the largest value that fits in 16 bits without a sign.
    explicit DelayValidator(QObject* parent) : QIntValidator(0, 65535, parent) {}
    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        // Typing 70000 reaches this line as Intermediate and is refused at the last digit, while
        // 7000 is in range and stays. Empty text remains Intermediate, so the user can clear the
        // field before typing a new number; readers of the field must therefore expect an empty
        // string.
        if (state == Intermediate && !input.isEmpty()) return Invalid;
        return state;
    }
};

}  // namespace

DMacroPage::DMacroPage(QWidget* parent) : QDialog(parent), ui(new Ui::DMacroPage)
{
    ui->setupUi(this);
    // Each key field is tied to its line edit before retranslatePage runs, since that function
    // walks both fields.
    m_insertKey.edit = ui->lineEdit_EnterKey;
    m_modifyKey.edit = ui->lineEdit_PressKey;
    m_notice = new CbNotice(this);
    m_notice->setPixelSize(14);
    useTipBubbles(this);

    // Texts again through the program's own context; units, numbers and the hidden choice keep the
    // form's.
    retranslatePage();
    // The connection is bound to this page, and the lambda rereads the texts together with the
    // current state, such as the record label and the total.
    onLanguageChange(this, [this] { retranslatePage(); });

    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // Closing also destroys the dialog, so the owner must not keep using a plain pointer to it
    // after sigMacroPageClose.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a translucent window the area outside the frame's rounded corners would be painted
    // as square corners.
    setAttribute(Qt::WA_TranslucentBackground);
    windowShape::keepRounded(this, 12);  // the frame's corners
    setFixedSize(1050, 690);
    frameWindow::enableTitleDrag(ui->frame_Title);
    // Above the events caught while recording.
    m_limitLine = captureLimitLine::create(ui->widget_5, true);
    ui->radioButton_Delay->hide();

    // The group makes the three delay choices exclusive wherever they sit in the form, and gives
    // them the ids 0, 1 and 2 by which the chosen mode can be asked for.
    m_delayGroup = new QButtonGroup(this);
    m_delayGroup->addButton(ui->radioButton_RecordDelay, 0);
    m_delayGroup->addButton(ui->radioButton_NoDelay, 1);
    m_delayGroup->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);
    // One validator serves the three delay fields. It holds no state of its own beyond the range,
    // and the page owns it as parent.
    m_delayValidator = new DelayValidator(this);
    ui->lineEdit_DefaultDelayNum->setValidator(m_delayValidator);
    ui->lineEdit_EnterDelayNum->setValidator(m_delayValidator);
    ui->lineEdit_DelayNum->setValidator(m_delayValidator);
    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
    // The key fields show the captured key; typed text would be stored with a stale key code.
    ui->lineEdit_EnterKey->setReadOnly(true);
    ui->lineEdit_PressKey->setReadOnly(true);

    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The desktop path can be empty or name a folder that does not exist, so both are checked
    // before falling back to the home directory.
    m_startDirectory = !desktop.isEmpty() && QDir(desktop).exists() ? desktop : QDir::homePath();

    // The lists show the panel behind them.
    ui->scrollArea_2->viewport()->setAutoFillBackground(false);
    ui->scrollArea_3->viewport()->setAutoFillBackground(false);
    // The record control is a frame, not a button, so it has no clicked signal and its events have
    // to be caught by a filter. The pointing hand cursor set below marks it as clickable.
    ui->frame_Record->installEventFilter(this);
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    QScrollBar* eventBar = ui->scrollArea_3->verticalScrollBar();
    connect(eventBar, &QScrollBar::valueChanged, this, &DMacroPage::onScrollAreaValueChanged);
    // A recording keeps its newest row in view.
    connect(eventBar, &QScrollBar::rangeChanged, this, [this, eventBar](int, int maximum) {
        // The range grows only once the layout has taken in the new row. Scrolling right after the
        // insertion would stop at the old maximum, one row short, so the bar is moved from here.
        // Outside a recording the user's scroll position is left alone.
        if (m_isRecording) eventBar->setValue(maximum);
    });

    DDataManager* data = DDataManager::instance();
    // Both streams stay connected for the life of the page, also when nothing is being recorded;
    // the slots have to look at the page's state themselves.
    connect(data, &DDataManager::sigRecviveStreamEX_MacroKeyboard, this,
            &DMacroPage::onKeyboardRecviveStream);
    connect(data, &DDataManager::sigRecviveStreamEX_MacroMouse, this, &DMacroPage::onMouseRecviveStream);
    m_qtKeyMap = data->getQtKeyMap();
    m_keyCharMap = data->getKeyCharMap();
    applyThemeStyle();
    // Loading waits 200 ms, which lets the creator call setMacroXmlPath after the constructor;
    // until then the path is unset. With the page as context, the timer's call is dropped if the
    // page is destroyed first.
    QTimer::singleShot(200, this, &DMacroPage::onLoadMacroList);
}

DMacroPage::~DMacroPage()
{
    // Deleted without being closed (its parent goes): the hook still stops, but nobody is told,
    // since the receivers are the parent being torn down.
    if (!m_closeReported) DDataManager::instance()->requestMacroRecordHook(false);
    delete ui;
}

// Copies the path, with null stored as empty. It does not reload the list: rows already built keep
// the path they were given, so it belongs before the first load.
void DMacroPage::setMacroXmlPath(const char* path)
{
    m_macroXmlPath = QByteArray(path ? path : "");
}

void DMacroPage::notice(const QString& text)
{
    m_lastNotice = text;
    m_notice->showNoticeBeside(text, ui->label_Title);
}

void DMacroPage::emitMacroListChanged()
{
    emit sigMacroListHaveChanged(m_currentMacroIndex, m_currentMacroName);
}

// ---- Closing -------------------------------------------------------------------------------------

void DMacroPage::reportClosing()
{
    // Every way out (close button, Escape, the window manager, deletion) switches the hook off and
    // tells the main window once; events recorded but not stored are dropped.
    if (m_closeReported) return;
    // Set before the signal goes out. If a receiver closes the page in reply, the nested call
    // returns at once instead of reporting a second time.
    m_closeReported = true;
    m_isRecording = false;
    m_recordedEvents.clear();
    DDataManager::instance()->requestMacroRecordHook(false);
    emit sigMacroPageClose();
}

void DMacroPage::on_pushButton_Close_clicked()
{
    // Reporting comes before close(), while the page is certain to exist. The close event that
    // follows calls reportClosing again, which then does nothing.
    reportClosing();
    close();
}

// Escape in a QDialog arrives here rather than as a close event, so this path needs its own
// report.
void DMacroPage::reject()
{
    reportClosing();
    QDialog::reject();
}

void DMacroPage::closeEvent(QCloseEvent* event)
{
    qCDebug(lcUi).noquote()
        << "------------------------- *** [DMacroPage] closeEvent *** -------------------------";
    reportClosing();
    QDialog::closeEvent(event);
}

void DMacroPage::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Shares the width 3:4:3 as upper limits. A width of 1050 gives a tenth of 105 and so 315, 420
    // and 315. The integer division drops up to 9 pixels at widths that are not a multiple of ten.
    const int tenth = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(tenth * 3);
    ui->frame_Center->setMaximumWidth(tenth * 4);
    ui->frame_Right->setMaximumWidth(tenth * 3);
}

// ---- Macro list ----------------------------------------------------------------------------------

void DMacroPage::onLoadMacroList()
{
    // A slot without parameters for the timer in the constructor, because loadMacroList takes the
    // index to select.
    loadMacroList();
}

// Takes the rows out of the layout and forgets them. They are hidden because a removed widget
// remains a visible child of its parent until it is deleted. deleteLater puts the deletion off
// until control is back in the event loop, so a row whose signal is still being handled is not
// destroyed under it.
void DMacroPage::clearMacroRows()
{
    for (DMacroListItem* row : m_macroRows) {
        ui->verticalLayout_17->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_macroRows.clear();
    // Cleared along with the rows, or it would point at a row about to be deleted.
    m_currentMacroRow = nullptr;
}

// Rebuilds the list from the store and selects the macro with the given index, or the first row if
// the index is empty or not found. Every call creates new rows, so row pointers taken earlier must
// not be used afterwards.
void DMacroPage::loadMacroList(const QString& selectIndex)
{
    clearMacroRows();
    std::vector<macroNodeInfo> macros;
    CQuorinXML_SelectMacroAllNodes(m_macroXmlPath, &macros);
    if (macros.empty()) ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    for (const macroNodeInfo& macro : macros) {
        auto* row = new DMacroListItem(ui->scrollAreaWidgetContents_2);
        connect(row, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
        connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this,
                &DMacroPage::onModifyMacroItemNameIsEmpty);
        connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this,
                &DMacroPage::onModifyMacroItemNameSuccess);
        connect(row, &DMacroListItem::sigModifyMacroItemNameFailed, this,
                [this] { notice(QObject::tr("Modify macro name failed")); });
        connect(row, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
        connect(row, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
        // The path is a copy in each row, since the row writes its renames to the store without
        // going through the page.
        row->setMacroXmlPath(m_macroXmlPath);
        row->setMacroInfo(QString::fromStdString(macro.index), QString::fromStdString(macro.name));
        // Rows go in just before the layout's last item, which therefore stays below them, and
        // they keep the order of the store. With one item in the layout the first row lands at 0
        // and the second at 1.
        ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, row);
        m_macroRows.append(row);
    }
    if (m_macroRows.isEmpty()) return;
    // The macro asked for when it is listed, else the first one.
    DMacroListItem* chosen = m_macroRows.first();
    for (DMacroListItem* row : m_macroRows)
        if (!selectIndex.isEmpty() && row->macroIndex() == selectIndex) chosen = row;
    // The row is made current before selectMacro is called, which then sees no change of row and
    // skips its highlighting. That is why the row is marked as selected here.
    m_currentMacroRow = chosen;
    chosen->setSelected(true);
    selectMacro(chosen, chosen->macroIndex(), chosen->macroName());
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    // sender() is only meaningful while the row's signal is being delivered, so the row is
    // resolved here and passed on as an argument.
    selectMacro(qobject_cast<DMacroListItem*>(sender()), strMacroIndex, strMacroName);
}

// Makes a macro current and fills the event list from the store. It works in three steps: settle
// the row and its highlight, reset everything that belongs to the previous macro, then read and
// add the events. Calling it for the row already current reads the events again but keeps
// m_recordedEvents and m_selectedIndex. A null row changes the index and name without moving the
// highlight.
void DMacroPage::selectMacro(DMacroListItem* row, const QString& index, const QString& name)
{
    // A recording belongs to the current macro, so a change of macro has to wait until it ends.
    if (m_isRecording) return;
    // A request for the first row is honoured once and then forgotten. Only the row is replaced,
    // not the index and name, so the caller must pass those of the first row as well.
    if (m_selectFirstRow && !m_macroRows.isEmpty()) {
        row = m_macroRows.first();
        m_selectFirstRow = false;
    }
    if (row && row != m_currentMacroRow) {
        for (DMacroListItem* other : m_macroRows) other->setSelected(other == row);
        m_selectedIndex = 0;
        m_currentMacroRow = row;
        // Events recorded but not stored belong to the macro being left and must not end up in the
        // next one.
        m_recordedEvents.clear();
    }
    m_eventSelected = false;
    m_currentMacroIndex = index;
    m_currentMacroName = name;
    // The counters go back to zero before the read. If the read fails or finds nothing, the early
    // return then leaves an empty list with a total of 0 rather than the previous macro's figures.
    m_downEventCount = 0;
    m_lastTick = 0;
    m_lastDelay = 0;
    m_totalDelay = 0;
    clearEventRows();
    clearEventProperties();
    showTotal();

    bool ok = false;
    const std::vector<macroEventInfo> events = readCurrentEvents(&ok);
    // A failed read and a macro without events look the same to the user: the page for an empty
    // record.
    if (!ok || events.empty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    for (const macroEventInfo& event : events) {
        const QString operate = macroEvents::fieldText(event.operateExplain);
        // Counts the presses among the stored events, which a later recording may add to.
        if (operate == QLatin1String("down")) ++m_downEventCount;
        const int delay = macroEvents::fieldNumber(event.delay);
        insertEventRow(-1, macroEvents::fieldText(event.mark), delay, macroEvents::fieldText(event.type),
                       macroEvents::fieldNumber(event.keyCode), macroEvents::fieldText(event.codeName),
                       operate);
        // The total is the plain sum of the delays: events of 10, 25 and 0 give 35. It is shown
        // once after the loop rather than for each row.
        m_totalDelay += delay;
    }
    showTotal();
    ui->scrollArea_3->verticalScrollBar()->setValue(0);
}

void DMacroPage::clearEventProperties()
{
    // The panel shows the selected event; with another macro none is selected.
    m_selectedRow = nullptr;
    ui->lineEdit_DelayNum->clear();
    clearKey(m_modifyKey);
    ui->radioButton_KeyboardEvent->setChecked(true);
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

// Has to be called after each change of m_totalDelay, since the label does not follow the member
// by itself. A total of 35 reads as 35, a space and the translated unit.
void DMacroPage::showTotal()
{
    ui->label_TotalTime->setText(QString::number(m_totalDelay) + QLatin1Char(' ') + millisecondsUnit());
}

QString DMacroPage::millisecondsUnit()
{
    // The form's own text, so that its labels and the total share one translation.
    return QCoreApplication::translate("DMacroPage", "MS");
}

// Empties the event list and its figures but keeps the current index and name, because an emptied
// macro is still selected. m_downEventCount is not touched here; onDeleteMacro and
// on_pushButton_ClearMacroLst_clicked set it to 0 themselves.
void DMacroPage::showEmptyMacro()
{
    clearEventRows();
    m_recordedEvents.clear();
    m_eventSelected = false;
    m_totalDelay = 0;
    showTotal();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
}

void DMacroPage::on_pushButton_Add_clicked()
{
    std::vector<macroNodeInfo> macros;
    // Read afresh instead of taken from the rows, so the new index and name are chosen against
    // what the store holds now.
    CQuorinXML_SelectMacroAllNodes(m_macroXmlPath, &macros);
    // The choice takes in the indexes already bound as well as those of the stored macros.
    const int newIndex = macroEvents::newMacroIndex(macros, boundMacroIndexes());
    const QString index = QString::number(newIndex);
    const QString name = macroEvents::defaultMacroName(newIndex, macros);
    if (!CQuorinXML_CreateMacroXmlParentNode(m_macroXmlPath, index.toLatin1().constData(),
                                             name.toUtf8().constData())) {
        notice(QObject::tr("Add macro failed"));
        return;
    }
    // The new macro is the one selected: a recording started next goes into it.
    loadMacroList(index);
    notice(QObject::tr("Add macro successful"));
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    notice(QObject::tr("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameSuccess()
{
    auto* row = qobject_cast<DMacroListItem*>(sender());
    // Keeps the page's copy of the name current. Clearing a macro creates its node again under
    // m_currentMacroName, so a stale copy would bring the old name back.
    if (row && row == m_currentMacroRow) m_currentMacroName = row->macroName();
    notice(QObject::tr("Modify macro name successful"));
}

// Deletes the macro whose row sent the signal. The store goes first, so a refused delete leaves
// the row where it is. Removing a macro that is not current ends there and keeps the selection;
// removing the current one moves to the first remaining row or, if none is left, to the empty
// page.
void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName);
    if (m_isRecording) return;
    auto* row = qobject_cast<DMacroListItem*>(sender());
    // A row already taken out of the list may still exist until the event loop deletes it; a
    // signal from such a row is ignored.
    if (!row || !m_macroRows.contains(row)) return;
    if (!CQuorinXML_DeleteMacroNode(m_macroXmlPath, strMacroIndex.toLatin1().constData())) {
        notice(QObject::tr("Delete macro failed"));
        return;
    }
    ui->verticalLayout_17->removeWidget(row);
    row->hide();
    // The row is the sender of the signal now being handled, so it must outlive this function.
    row->deleteLater();
    m_macroRows.removeOne(row);
    notice(QObject::tr("Delete macro successful"));
    if (strMacroIndex != m_currentMacroIndex) return;

    // The row is on its way to deletion, and selectMacro compares against this pointer.
    m_currentMacroRow = nullptr;
    if (!m_macroRows.isEmpty()) {
        // selectMacro uses up this flag during the call below. A recording would make it return
        // earlier with the flag still set, but that was ruled out at the top.
        m_selectFirstRow = true;
        DMacroListItem* first = m_macroRows.first();
        selectMacro(first, first->macroIndex(), first->macroName());
        return;
    }
    m_currentMacroIndex.clear();
    m_currentMacroName.clear();
    showEmptyMacro();
    // Two empty strings tell the receivers that no macro is current any more.
    emit sigMacroListHaveChanged(QString(), QString());
    m_downEventCount = 0;
}

// Empties the current macro by deleting its node and creating it again with the same index and
// name. Its row in the list therefore stays valid and selected, and the list need not be reloaded.
void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    if (m_currentMacroIndex.isEmpty()) {
        notice(QObject::tr("Please select a macro first"));
        return;
    }
    // Emptied in one write: the macro is never lost between its removal and its creation.
    const bool kept = storeWrite::inOneWrite(m_macroXmlPath, [this] {
        // The second call runs only if the delete succeeded, and the combined result tells
        // inOneWrite whether both steps worked.
        return CQuorinXML_DeleteMacroNode(m_macroXmlPath, indexArg().constData()) &&
               CQuorinXML_CreateMacroXmlParentNode(m_macroXmlPath, indexArg().constData(),
                                                   m_currentMacroName.toUtf8().constData());
    });
    if (!kept) {
        notice(QObject::tr("Clear record macro failed"));
        return;
    }
    // The screen is emptied only after the write, so on failure the events shown still match the
    // store.
    showEmptyMacro();
    notice(QObject::tr("Clear record macro successful"));
    emitMacroListChanged();
    m_downEventCount = 0;
}

void DMacroPage::onScrollAreaValueChanged(int value)
{
    Q_UNUSED(value);
}

QSet<int> DMacroPage::boundMacroIndexes() const
{
    // Read from the user's configuration directory at each call, not cached, so bindings changed
    // while the page is open are taken into account.
    return onboard::boundMacroIndexes(DDataManager::instance()->getUserConfigDir());
}

// Asks the store for the events of the current macro at each call instead of keeping a copy. The
// ok pointer may be null; without it a failed read cannot be told from a macro with no events.
std::vector<macroEventInfo> DMacroPage::readCurrentEvents(bool* ok) const
{
    std::vector<macroEventInfo> events;
    const bool read = CQuorinXML_SelectAllKeyOrMouseEvent(m_macroXmlPath, indexArg().constData(), &events);
    if (ok) *ok = read;
    return events;
}

int DMacroPage::nextEventMark() const
{
    // One above the largest mark in use, so a new event gets a mark of its own even when deletions
    // have left gaps: with 1, 2 and 5 stored, the next is 6.
    return macroEvents::largestMark(readCurrentEvents()) + 1;
}

// ---- Theme ---------------------------------------------------------------------------------------

void DMacroPage::applyThemeStyle()
{
    // Builds each style sheet from the theme's colours, given as text for rgb(), and sets them
    // panel by panel. The helper lambdas return sheet text and apply nothing themselves. Sheets
    // name their frame by id where a border or background must not spread to the children, because
    // a plain QFrame rule also matches labels, which are QFrames too.
    DDataManager* data = DDataManager::instance();
    const themeColorInfo t = data->getThemeColorInfo();
    m_notice->setBackgroundColor(macroTheme::colour(t.AllBgColor, 255));
    m_notice->setTextColor(macroTheme::colour(t.TextCheckedColor, 255));
    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);

    // Frames without a sheet of their own are plain containers inside the themed panels (a
    // panel's own sheet takes precedence over this rule of its column).
    const QString plain = QStringLiteral("QFrame{border:none; background:transparent;}");
    // The general rule comes first and the rule with the id second. The id is the more specific
    // selector, so the named frame gets its border while the frames and labels inside it stay
    // bare.
    const auto panel = [&](const QString& name, const QString& bg) {
        return plain +
               QStringLiteral(
                   "QFrame#%1{background-color:rgb(%2); border:2px solid rgb(%3); border-radius:12px;}")
                   .arg(name, bg, t.MacroBorderColor);
    };
    const auto textColour = [](const QString& name, const QString& colour) {
        return QStringLiteral("QLabel#%1{color:rgb(%2);}").arg(name, colour);
    };
    // Radio buttons and line edits of a panel, on the panel's background.
    const auto controls = [&](const QString& bg) {
        // The arguments are filled in by a single arg() call, which replaces the markers in one
        // pass, so a percent sign in a font name cannot be taken for a marker. The numbers may
        // repeat: %1 is the normal and %2 the highlighted colour throughout.
        return QStringLiteral(
                   "QRadioButton{color:rgb(%1); font-weight:75; font-size:10pt; font-family:\"%3\";}"
                   "QRadioButton:unchecked{color:rgb(%1);}"
                   "QRadioButton:checked{color:rgb(%2);}"
                   "QLineEdit{color:rgb(%1); font-weight:75; font-size:8pt; font-family:\"%3\"; "
                   "background-color:rgb(%4);"
                   " border:1px solid rgb(%5); border-radius:4px;}"
                   "QLineEdit:hover,QLineEdit:pressed{border:1px solid rgb(%2);}")
                   .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont, bg, t.MacroBorderColor) +
               themeStyle::radioIndicators(t);
    };
    // The same look as the line edits in controls, on the right panel's background. It is set
    // directly on the two key fields, which are QLineEdits of their own.
    const QString lineEdit =
        QStringLiteral(
            "QLineEdit{color:rgb(%1); font-weight:75; font-size:8pt; font-family:\"%3\"; "
            "background-color:rgb(%4);"
            " border:1px solid rgb(%5); border-radius:4px;}"
            "QLineEdit:hover,QLineEdit:pressed{border:1px solid rgb(%2);}")
            .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont, t.MacroRightBgColor, t.MacroBorderColor);

    ui->frame_Bg->setStyleSheet(
        QStringLiteral(
            "QFrame#frame_Bg{border:1px solid rgb(%1); background-color:rgb(%2); border-radius:12px;}")
            .arg(t.TextCheckedColor, t.SettingsTitleColorStart));
    ui->frame_Title->setStyleSheet(
        QStringLiteral(
            "QFrame#frame_Title{background-color:rgb(%1); border:none; border-bottom:3px solid rgb(%2);"
            " border-top-left-radius:12px; border-top-right-radius:12px;}"
            "QLabel#label_Title{color:rgb(%3);}")
            .arg(t.SettingsTitleColorStart, t.MacroBorderColor, t.TextCheckedColor));
    ui->frame_29->setStyleSheet(
        plain + QStringLiteral("QFrame#frame_29{background-color:rgb(%1);}").arg(t.MacroLeftBgColor));
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{background:transparent;}"));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background:transparent;}"));
    ui->frame_3->setStyleSheet(
        QStringLiteral(
            "QFrame#frame_3{border:2px solid rgb(%1); border-radius:12px; background:transparent;}")
            .arg(t.MacroBorderColor));
    ui->label_MacroGroup->setStyleSheet(textColour("label_MacroGroup", t.TextCheckedColor));
    // Kept as a member because it is used twice: here for the event list, and by onScrollSheetSet
    // for the macro list.
    m_scrollSheet =
        QStringLiteral(
            "QScrollBar:vertical{background:transparent; width:4px; margin:3px 0px 3px 0px;}"
            "QScrollBar::handle:vertical{background-color:rgb(%1); min-height:20px; border-radius:2px;}"
            "QScrollBar::handle:vertical:hover{background-color:rgb(%2);}"
            "QScrollBar::add-line:vertical{height:0px; subcontrol-position:bottom;}"
            "QScrollBar::sub-line:vertical{height:0px; subcontrol-position:top;}"
            "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background-color:rgb(%3); "
            "border-radius:3px;}")
            .arg(t.AllScrollBarColorDef, t.AllScrollBarColorHover, t.AllScrollBgColor);
    ui->frame_34->setStyleSheet(panel("frame_34", t.MacroLeftBgColor));
    // A sheet also covers the descendants of its widget, so this one string styles the frame, its
    // two labels and the radio buttons and line edits inside it.
    ui->frame_24->setStyleSheet(
        plain + QStringLiteral("QFrame#frame_24{background-color:rgb(%1);}").arg(t.MacroLeftBgColor) +
        textColour("label_10", t.TextCheckedColor) +
        QStringLiteral("QLabel#label_11{color:rgb(%1); font-weight:75; font-size:11pt; font-family:\"%2\";}")
            .arg(t.TextDefaultColor, t.TextFont) +
        controls(t.MacroLeftBgColor));
    ui->label->setStyleSheet(textColour("label", t.TextDefaultColor));
    // Gives the record control its idle look. The constructor calls this function before a
    // recording can have begun, so false is right at that point.
    setRecordLook(false);
    ui->frame_Center->setStyleSheet(
        plain + QStringLiteral("QFrame#frame_Center{background-color:rgb(%1);}").arg(t.MacroCenterBgColor));
    ui->scrollArea_3->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_3{background:transparent;}"));
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{background:transparent;}"));
    ui->widget_5->setStyleSheet(m_scrollSheet);
    ui->label_12->setStyleSheet(textColour("label_12", t.TextCheckedColor));
    ui->label_14->setStyleSheet(textColour("label_14", t.TextCheckedColor));
    ui->label_TotalTime->setStyleSheet(
        QStringLiteral(
            "QLabel#label_TotalTime{color:rgb(%1); font-weight:75; font-size:11pt; font-family:\"%2\";}")
            .arg(t.TextDefaultColor, t.TextFont));
    ui->frame_5->setStyleSheet(panel("frame_5", t.MacroLeftBgColor));
    ui->frame_Right->setStyleSheet(
        plain + QStringLiteral("QFrame#frame_Right{background-color:rgb(%1);}").arg(t.MacroCenterBgColor));
    ui->label_InsertMacro->setStyleSheet(textColour("label_InsertMacro", t.TextCheckedColor));
    ui->frame_8->setStyleSheet(panel("frame_8", t.MacroLeftBgColor));
    // The QLabel rule has no id on purpose: it colours the labels inside the panel without listing
    // them.
    const auto sidePanel = [&](const QString& name) {
        return plain +
               QStringLiteral("QFrame#%1{background-color:rgb(%2);} QLabel{color:rgb(%3);}")
                   .arg(name, t.MacroRightBgColor, t.TextDefaultColor) +
               controls(t.MacroRightBgColor);
    };
    ui->frame_6->setStyleSheet(sidePanel("frame_6"));
    const QString actionButton =
        QStringLiteral(
            "QPushButton{border-radius:8px; border:2px solid rgb(%1); background-color:rgb(%2); "
            "color:rgb(%3);}"
            "QPushButton:hover{background-color:rgb(%2); border:2px solid rgb(%4); border-radius:8px;}"
            "QPushButton:pressed{color:rgb(%4); background-color:rgb(%2); border:2px solid rgb(%4); "
            "border-radius:8px;}")
            .arg(t.MacroBorderColor, t.MacroRightBgColor, t.TextDefaultColor, t.TextCheckedColor);
    ui->pushButton_InsertMacro->setStyleSheet(actionButton);
    ui->pushButton_ModifyMacro->setStyleSheet(actionButton);
    ui->label_Property->setStyleSheet(textColour("label_Property", t.TextCheckedColor));
    ui->lineEdit_EnterKey->setStyleSheet(lineEdit);
    ui->lineEdit_PressKey->setStyleSheet(lineEdit);
    ui->frame_13->setStyleSheet(panel("frame_13", t.MacroLeftBgColor));
    ui->frame_9->setStyleSheet(sidePanel("frame_9"));
    // The property operands sit on stacked pages, which do not pick up the panel's container rule.
    ui->frame_23->setStyleSheet(plain);
    ui->frame_31->setStyleSheet(plain);

    const auto setFont = [&](QWidget* widget, int kind, int points) {
        // The font is a local copy, so setting the point size here does not alter the one the data
        // manager hands out. The labels' sheets above set only colours; where a sheet names a
        // font, the sheet wins over setFont.
        QFont font = data->getFont(kind);
        font.setPointSize(points);
        widget->setFont(font);
    };
    for (QWidget* w :
         {static_cast<QWidget*>(ui->label_Title), static_cast<QWidget*>(ui->label_MacroGroup),
          static_cast<QWidget*>(ui->label_10), static_cast<QWidget*>(ui->label_12),
          static_cast<QWidget*>(ui->label_InsertMacro), static_cast<QWidget*>(ui->label_Property)})
        setFont(w, 0, 12);
    setFont(ui->pushButton_InsertMacro, 0, 11);
    setFont(ui->pushButton_ModifyMacro, 0, 11);
    setFont(ui->label, 0, 13);
    setFont(ui->label_14, 0, 18);
    for (QWidget* w :
         {ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4, ui->label_3, ui->label_13})
        setFont(w, 1, 10);
    // The macro list's scroll sheet is set a little later, from onScrollSheetSet. The page is the
    // timer's context, so nothing runs if it has gone by then.
    QTimer::singleShot(200, this, &DMacroPage::onScrollSheetSet);
}

void DMacroPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_scrollSheet);
}

// Sets the texts again from the present state of the page. It runs from the constructor before the
// button group, validator and record look exist, so it may rely only on the form, the two key
// fields and plain members.
void DMacroPage::retranslatePage()
{
    ui->label_Title->setText(QObject::tr("Macro Record"));
    // Taken from the label, so it has to follow the line that translates it.
    setWindowTitle(ui->label_Title->text());  // what the window manager shows
    ui->label_MacroGroup->setText(QObject::tr("Macro Group"));
    ui->label_10->setText(QObject::tr("Delay Setting"));
    ui->radioButton_RecordDelay->setText(QObject::tr("Recording delay"));
    ui->radioButton_NoDelay->setText(QObject::tr("No delay"));
    ui->radioButton_DefaultDelay->setText(QObject::tr("Default delay"));
    // The label depends on the state: a change of language during a recording must go on saying
    // how to stop it.
    ui->label->setText(m_isRecording ? QObject::tr("Stop record") : QObject::tr("Start record"));
    ui->label_12->setText(QObject::tr("Event List"));
    ui->label_14->setText(QObject::tr("Record is empty"));
    ui->label_InsertMacro->setText(QObject::tr("Insert Event"));
    ui->label_5->setText(QObject::tr("Position"));
    ui->radioButton_InsertAfter->setText(QObject::tr("Insert event after"));
    ui->radioButton_InsertBefore->setText(QObject::tr("Insert event before"));
    ui->label_6->setText(QObject::tr("Event"));
    ui->radioButton_Key->setText(QObject::tr("Keyboard Event"));
    ui->radioButton_Mouse->setText(QObject::tr("Mouse Event"));
    ui->label_7->setText(QObject::tr("Operate"));
    ui->lineEdit_EnterKey->setPlaceholderText(QObject::tr("Please enter a key"));
    ui->radioButton_MouseLeft->setText(QObject::tr("Left Click"));
    ui->radioButton_MouseCenter->setText(QObject::tr("Center Click"));
    ui->radioButton_MouseRight->setText(QObject::tr("Right Click"));
    ui->pushButton_InsertMacro->setText(QObject::tr("Insert"));
    ui->label_Property->setText(QObject::tr("Property"));
    ui->label_2->setText(QObject::tr("Delay"));
    ui->label_4->setText(QObject::tr("Event"));
    ui->radioButton_KeyboardEvent->setText(QObject::tr("Keyboard Event"));
    ui->radioButton_MouseEvent->setText(QObject::tr("Mouse Event"));
    ui->label_3->setText(QObject::tr("Press Key"));
    ui->lineEdit_PressKey->setPlaceholderText(QObject::tr("Please enter a key"));
    ui->radioButton_1left->setText(QObject::tr("Left Click"));
    ui->radioButton_2center->setText(QObject::tr("Center Click"));
    ui->radioButton_3right->setText(QObject::tr("Right Click"));
    ui->pushButton_ModifyMacro->setText(QObject::tr("Modify"));
    ui->pushButton_Import->setToolTip(QObject::tr("Import"));
    ui->pushButton_Add->setToolTip(QObject::tr("Create"));
    ui->pushButton_ClearMacroLst->setToolTip(QObject::tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(QObject::tr("Up"));
    ui->pushButton_MoveDown->setToolTip(QObject::tr("Down"));
    ui->label_9->setText(millisecondsUnit());
    ui->label_11->setText(millisecondsUnit());
    // The number is unchanged; only its unit may read differently in the new language.
    showTotal();
    // "Unknown key" in the language now in use.
    for (KeyField* field : {&m_insertKey, &m_modifyKey})
        if (field->held) showKey(*field, field->code, field->caption);
}

// Changes only the look of the record control: icon, text, colour and border. It neither reads nor
// sets m_isRecording, so callers must pass a value that agrees with it, or the next
// retranslatePage would show a different text.
void DMacroPage::setRecordLook(bool recording)
{
    const themeColorInfo t = DDataManager::instance()->getThemeColorInfo();
    ui->frame_RecordIco->setStyleSheet(
        QStringLiteral("QFrame#frame_RecordIco{border-image:url(:/images/macro/%1.png);}")
            .arg(recording ? QStringLiteral("recordSel") : QStringLiteral("recordDef")));
    ui->label->setText(recording ? QObject::tr("Stop record") : QObject::tr("Start record"));
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color:rgb(%1);}")
                                 .arg(recording ? t.TextCheckedColor : t.TextDefaultColor));
    QFont font = DDataManager::instance()->getFont(0);
    font.setPointSize(13);
    ui->label->setFont(font);
    // While recording, the normal border already has the highlight colour, so hovering changes
    // nothing. When idle, the border lights up under the pointer.
    ui->frame_Record->setStyleSheet(
        QStringLiteral("QFrame#frame_Record{border-radius:8px; border:2px solid rgb(%1);}"
                       "QFrame#frame_Record:hover{border:2px solid rgb(%2);}")
            .arg(recording ? t.TextCheckedColor : t.MacroBorderColor, t.TextCheckedColor));
}
