// Editing the selected macro one event pair at a time: select, insert, modify, move and delete.
#include <QLayoutItem>
#include <QVBoxLayout>

#include "devicelib/sdk_api.h"
#include "ui/macro/DCatchKeyAndMouseItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/macro/macroEventBuilder.h"
#include "ui/storeWrite.h"
#include "ui_DMacroPage.h"

namespace {

// Counts rows, not pairs. The test runs before a pair is added, so 38 rows still grow to 40, and
// at 40 the next insert is refused.
constexpr int kMaxEventRows = 40;

}  // namespace

int DMacroPage::eventRowCount() const
{
    // The layout holds one item more than there are event rows, and it stays behind the last row.
    // Code that walks or appends rows must use this count, not the layout's own.
    return ui->verticalLayout_20->count() - 1;
}

DCatchKeyAndMouseItem* DMacroPage::eventRowAt(int position) const
{
    // Callers may pass a neighbour's position unchecked: outside the rows, or on an item that is
    // not an event row, the answer is null.
    if (position < 0 || position >= eventRowCount()) return nullptr;
    return qobject_cast<DCatchKeyAndMouseItem*>(ui->verticalLayout_20->itemAt(position)->widget());
}

// A negative position appends. The row joins the layout at its display position but m_eventRows at
// the end, so only eventRowAt gives the order on screen. Store, total delay and press count are
// left to the caller.
DCatchKeyAndMouseItem* DMacroPage::insertEventRow(int position, const QString& mark, int delay,
                                                  const QString& type, int keyCode, const QString& codeName,
                                                  const QString& operateExplain)
{
    auto* row = new DCatchKeyAndMouseItem(mark, ui->scrollAreaWidgetContents_3);
    row->setEventInfo(delay, type, keyCode, codeName, operateExplain);
    // The click and delete slots find their row through sender(), so they only work when run by a
    // row's signal, not when called directly.
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(row, &DCatchKeyAndMouseItem::sigMouseEnter, this, &DMacroPage::onMouseEnter);
    connect(row, &DCatchKeyAndMouseItem::sigMouseLeave, this, &DMacroPage::onMouseLeave);
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this,
            &DMacroPage::onDeleteKeyAndMouseEvent);
    ui->verticalLayout_20->insertWidget(position < 0 ? eventRowCount() : position, row);
    m_eventRows.append(row);
    return row;
}

// A row can be removed while its own signal is still being handled, so it is deleted later, from
// the event loop. Until then its getters still work, which onDeleteKeyAndMouseEvent relies on. It
// is hidden because leaving the layout does not take it off its parent.
void DMacroPage::removeEventRow(DCatchKeyAndMouseItem* row)
{
    ui->verticalLayout_20->removeWidget(row);
    m_eventRows.removeOne(row);
    row->hide();
    row->deleteLater();
}

void DMacroPage::clearEventRows()
{
    // Loops over a copy because removeEventRow takes entries out of m_eventRows.
    for (DCatchKeyAndMouseItem* row : QList<DCatchKeyAndMouseItem*>(m_eventRows)) removeEventRow(row);
    // The QPointer would turn null only once the row is really deleted, which happens later.
    m_selectedRow = nullptr;
}

// The press and release of one pair share a mark and differ in their operation: for mark 7 and
// "down" this finds the row with mark 7 and "up". Null when the event stands alone.
DCatchKeyAndMouseItem* DMacroPage::partnerOf(const QString& mark, const QString& operateExplain) const
{
    for (DCatchKeyAndMouseItem* row : m_eventRows)
        if (row->getMark() == mark && row->getOperateExplain() != operateExplain) return row;
    return nullptr;
}

void DMacroPage::onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                        QString operateExplain)
{
    auto* row = qobject_cast<DCatchKeyAndMouseItem*>(sender());
    if (!row) return;
    // A mouse row puts no key into the field, so a key left from the previously selected row must
    // not stay there.
    clearKey(m_modifyKey);
    m_selectedRow = row;
    const bool down = operateExplain.contains(QLatin1String("down"));
    m_selectedOperate = down ? QStringLiteral("down") : QStringLiteral("up");
    // The store calls take the operation as a number, 0 for the press and 1 for the release, to
    // tell the two events of one mark apart.
    m_selectedOperateCode = down ? 0 : 1;
    m_selectedMark = row->getMark();
    // A display position, not an index into m_eventRows. Inserting and moving have to keep it in
    // step with the row.
    m_selectedIndex = ui->verticalLayout_20->indexOf(row);
    ui->lineEdit_DelayNum->setText(delay);
    if (type == QLatin1String("key")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    if (!type.contains(QLatin1String("mouse"))) {
        showKey(m_modifyKey, keyCode.toInt(), codeName);
    } else if (keyCode == QLatin1String("513") || keyCode == QLatin1String("514")) {
        ui->radioButton_1left->setChecked(true);
    } else if (keyCode == QLatin1String("519") || keyCode == QLatin1String("520")) {
        ui->radioButton_2center->setChecked(true);
    } else if (keyCode == QLatin1String("516") || keyCode == QLatin1String("517")) {
        ui->radioButton_3right->setChecked(true);
    }
    m_eventSelected = true;
    DCatchKeyAndMouseItem* partner = partnerOf(m_selectedMark, m_selectedOperate);
    // Visits every row, which also takes the light off the former pair. The clicked row is visited
    // too, so its selected look has to be set after the loop.
    for (DCatchKeyAndMouseItem* other : m_eventRows) other->setHighlighted(other == partner);
    row->setSelected(true);
}

void DMacroPage::showKey(KeyField& field, int code, const QString& caption)
{
    field.held = true;
    field.code = code;
    field.caption = caption;
    const QString text = macroEvents::shownKeyCaption(caption);
    // The limit is set before the text because QLineEdit cuts text to the current limit: after a
    // one-letter key, a five-letter caption would otherwise lose four letters.
    field.edit->setMaxLength(qMax(1, text.length()));
    field.edit->setText(text);
}

void DMacroPage::clearKey(KeyField& field)
{
    field.held = false;
    field.code = -1;
    field.caption.clear();
    field.edit->clear();
}

bool DMacroPage::keyFieldHoldsKey(const KeyField& field)
{
    // The flag decides, not the caption, since a key without a name has an empty caption and is
    // still valid.
    if (field.held) return true;
    notice(QObject::tr("Please enter a key"));
    return false;
}

// Gives a row the look the selection calls for: selected for the selected row, highlighted for
// another row with its mark, plain for the rest.
void DMacroPage::restoreRowLook(DCatchKeyAndMouseItem* row)
{
    if (m_eventSelected && row == m_selectedRow)
        row->setSelected(true);
    else
        row->setHighlighted(m_eventSelected && row->getMark() == m_selectedMark);
}

void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    DCatchKeyAndMouseItem* partner = partnerOf(selectMark, selectOperateExplain);
    // The selected row keeps its own look; hovering only lights up plain partners.
    if (partner && !(m_eventSelected && partner == m_selectedRow)) partner->setHighlighted(true);
}

void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    // Goes through restoreRowLook instead of switching the light off, so the selected row's
    // partner stays lit after the mouse has passed over the pair.
    if (DCatchKeyAndMouseItem* partner = partnerOf(selectMark, selectOperateExplain)) restoreRowLook(partner);
}

// Puts the new pair on screen first, then reads all rows back in display order and stores that
// list as the whole macro. When storing fails, the two rows are taken out again.
void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (!m_eventSelected) {
        notice(QObject::tr("Please select a specific location first"));
        return;
    }
    const bool key = ui->radioButton_Key->isChecked();
    if (key && !keyFieldHoldsKey(m_insertKey)) return;
    if (eventRowCount() >= kMaxEventRows) {
        notice(QObject::tr("The record of events has reached the limit"));
        return;
    }
    const QString mark = QString::number(nextEventMark());
    // With row 3 selected, inserting before puts the pair at 3 and 4, inserting after at 4 and 5.
    const int position = ui->radioButton_InsertBefore->isChecked() ? m_selectedIndex : m_selectedIndex + 1;
    DCatchKeyAndMouseItem* pair[2] = {};
    if (key) {
        // Both rows carry the same new mark, which makes them partners. Their delay is 0, so the
        // total delay stays as it is.
        pair[0] = insertEventRow(position, mark, 0, QStringLiteral("key"), m_insertKey.code,
                                 m_insertKey.caption, QStringLiteral("down"));
        pair[1] = insertEventRow(position + 1, mark, 0, QStringLiteral("key"), m_insertKey.code,
                                 m_insertKey.caption, QStringLiteral("up"));
    } else {
        int down = macroEvents::LeftDown;
        if (ui->radioButton_MouseCenter->isChecked()) down = macroEvents::CenterDown;
        if (ui->radioButton_MouseRight->isChecked()) down = macroEvents::RightDown;
        const QString name = macroEvents::mouseButtonName(down);
        pair[0] =
            insertEventRow(position, mark, 0, QStringLiteral("mouse"), down, name, QStringLiteral("down"));
        pair[1] = insertEventRow(position + 1, mark, 0, QStringLiteral("mouse"), down + 1, name,
                                 QStringLiteral("up"));
    }

    std::vector<macroEventInfo> events;
    // Reads through eventRowAt because m_eventRows has the new rows at its end, wherever they were
    // inserted.
    for (int i = 0; i < eventRowCount(); ++i) {
        const DCatchKeyAndMouseItem* row = eventRowAt(i);
        events.push_back(macroEvents::makeEvent(row->getMark(), row->getDelay(), row->getType(),
                                                row->getKeyCode(), row->getCodeName(),
                                                row->getOperateExplain()));
    }
    // The macro is written again whole, in one write.
    const bool kept = storeWrite::inOneWrite(m_macroXmlPath, [&] {
        // The order matters: the old node goes, an empty one with the same index and name takes
        // its place, then the events are added to it. The first step that fails stops the rest.
        return CQuorinXML_DeleteMacroNode(m_macroXmlPath, indexArg().constData()) &&
               CQuorinXML_CreateMacroXmlParentNode(m_macroXmlPath, indexArg().constData(),
                                                   m_currentMacroName.toUtf8().constData()) &&
               CQuorinXML_AddKeyOrMouseEventItem(m_macroXmlPath, events, indexArg().constData());
    });
    if (!kept) {
        for (DCatchKeyAndMouseItem* row : pair) removeEventRow(row);
        notice(QObject::tr("Insert failed"));
        return;
    }
    // Only inserting before the selected row pushes it down, by the two new rows: 3 becomes 5.
    if (position == m_selectedIndex) m_selectedIndex += 2;
    notice(QObject::tr("Insert successful"));
    emitMacroListChanged();
    // Counts presses, so one for each pair.
    ++m_downEventCount;
}

// Changes type, key or button, and delay of the selected event. Its partner takes over the type
// and key or button but keeps its own delay. The rows are touched only after the store has
// accepted both, so a failure needs no undoing on screen.
void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    if (!m_eventSelected) {
        notice(QObject::tr("Please select a specific location first"));
        return;
    }
    DCatchKeyAndMouseItem* row = m_selectedRow;
    if (!row) return;
    const bool key = ui->radioButton_KeyboardEvent->isChecked();
    if (key && !keyFieldHoldsKey(m_modifyKey)) return;
    // The field holds the row's own key from its selection, or the key captured into it since.
    int keyCode = m_modifyKey.code;
    QString caption = m_modifyKey.caption;
    QString type = QStringLiteral("key");
    int down = 0;
    if (!key) {
        type = QStringLiteral("mouse");
        down = macroEvents::LeftDown;
        if (ui->radioButton_2center->isChecked()) down = macroEvents::CenterDown;
        if (ui->radioButton_3right->isChecked()) down = macroEvents::RightDown;
        caption = macroEvents::mouseButtonName(down);
        // A selected release needs the release code: for the left button 514 instead of 513.
        keyCode = m_selectedOperateCode == 0 ? down : down + 1;
    }
    const QString delayText = ui->lineEdit_DelayNum->text();
    const int delay = delayText.toInt();
    const macroEventInfo record = macroEvents::makeEvent(
        m_selectedMark, delayText, type, QString::number(keyCode), caption, m_selectedOperate);
    DCatchKeyAndMouseItem* partner = partnerOf(m_selectedMark, m_selectedOperate);
    const QString partnerOperate = partner ? partner->getOperateExplain() : QString();
    // Key events share one code for press and release, while a mouse partner gets the code of its
    // own operation: when a centre press (519) is selected, its release gets 520.
    const int partnerCode = key ? keyCode : (partnerOperate == QLatin1String("down") ? down : down + 1);
    // Both events of the pair change in one write, or neither.
    const bool kept = storeWrite::inOneWrite(m_macroXmlPath, [&] {
        if (!CQuorinXML_UpdateEventItem(m_macroXmlPath, indexArg().constData(),
                                        m_selectedMark.toLatin1().constData(), m_selectedOperateCode, record))
            return false;
        // An event without a partner is complete after the first update.
        if (!partner) return true;
        const macroEventInfo partnerRecord =
            macroEvents::makeEvent(partner->getMark(), partner->getDelay(), type,
                                   QString::number(partnerCode), caption, partnerOperate);
        return CQuorinXML_UpdateEventItem(m_macroXmlPath, indexArg().constData(),
                                          m_selectedMark.toLatin1().constData(),
                                          m_selectedOperateCode == 0 ? 1 : 0, partnerRecord);
    });
    if (!kept) {
        notice(QObject::tr("Modify failed"));
        return;
    }
    // Has to run before the row takes the new delay, as it needs the old one: from 50 to 80 the
    // total grows by 30.
    m_totalDelay += delay - row->getDelay().toInt();
    showTotal();
    row->setDelayTime(delay);
    row->setEventInfo(delay, type, keyCode, caption, m_selectedOperate);
    if (partner)
        partner->setEventInfo(partner->getDelay().toInt(), type, partnerCode, caption, partnerOperate);
    notice(QObject::tr("Modify successful"));
    emitMacroListChanged();
}

void DMacroPage::moveSelectedEvent(bool up)
{
    if (!m_eventSelected) {
        notice(QObject::tr("Please select a specific location first"));
        return;
    }
    // At either end of the list the move is dropped without a notice.
    if (up && m_selectedIndex == 0) return;
    if (!up && m_selectedIndex >= eventRowCount() - 1) return;
    DCatchKeyAndMouseItem* a = eventRowAt(m_selectedIndex);
    const int neighbour = up ? m_selectedIndex - 1 : m_selectedIndex + 1;
    DCatchKeyAndMouseItem* b = eventRowAt(neighbour);
    if (!a || !b) return;
    // A press never moves below its release, nor a release above its press.
    if (b->getMark() == a->getMark()) return;
    if (!CQuorinXML_MacroEventItemUpOrDownOperate(m_macroXmlPath, indexArg().constData(),
                                                  a->getMark().toLatin1().constData(), up ? 1 : 0,
                                                  a->getOperateExplain() == QLatin1String("down") ? 0 : 1)) {
        notice(QObject::tr("Operate failed"));
        return;
    }
    // Taking the row out closes the gap, so the neighbour's old position is right both ways.
    // Moving down from 2, the neighbour slips to 2 and the row goes in at 3; moving up, it goes in
    // at 1 and pushes the neighbour to 2.
    ui->verticalLayout_20->removeWidget(a);
    ui->verticalLayout_20->insertWidget(neighbour, a);
    m_selectedIndex = neighbour;
    emitMacroListChanged();
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    moveSelectedEvent(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    moveSelectedEvent(false);
}

// Deletes the whole pair, whichever of its rows asked for it, since a press and its release belong
// together.
void DMacroPage::onDeleteKeyAndMouseEvent()
{
    auto* row = qobject_cast<DCatchKeyAndMouseItem*>(sender());
    // A removed row lives on until the event loop deletes it; a signal from it in that time is
    // ignored.
    if (!row || !m_eventRows.contains(row)) return;
    const QString mark = row->getMark();
    const QString operate = row->getOperateExplain();
    if (!CQuorinXML_DeleteEventItem(m_macroXmlPath, indexArg().constData(), mark.toLatin1().constData())) {
        notice(QObject::tr("Operate failed"));
        return;
    }
    removeEventRow(row);
    m_totalDelay -= row->getDelay().toInt();
    showTotal();
    // The partner is looked up by the saved mark and operation, after the first row has already
    // left m_eventRows.
    if (DCatchKeyAndMouseItem* partner = partnerOf(mark, operate)) {
        m_totalDelay -= partner->getDelay().toInt();
        removeEventRow(partner);
        showTotal();
    }
    emitMacroListChanged();
    // The selection is dropped even when another pair was deleted, because the rows below have
    // moved up and m_selectedIndex may no longer fit.
    m_eventSelected = false;
    m_selectedRow = nullptr;
    --m_downEventCount;
    if (m_eventRows.isEmpty()) ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
}

void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

// A click here asks for a fresh key, so Modify is refused until one is captured. Selecting a row
// checks this button in code, which emits no clicked signal, so the key shown for that row
// survives.
void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    clearKey(m_modifyKey);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    // Starts from the left button. As with the keyboard choice, only a user's click gets here, so
    // the button shown for a newly selected row is not overwritten.
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}
