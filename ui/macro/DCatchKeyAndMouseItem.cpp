/*
 * Draws one macro event as a list row and answers the pointer with signals that carry the event's
 * stored fields. setEventInfo sets the icons, the labels and those fields together, while
 * setDelayTime changes the delay alone. The colours are read from the theme once, in the
 * constructor, and applyStyle combines them into the plain, highlighted or selected look. The row
 * does not remember which look it has, so its owner has to set it again as the state changes.
 */
#include "ui/macro/DCatchKeyAndMouseItem.h"

#include "app/DDataManager.h"
#include "ui/macro/DMacroPage.h"
#include "ui/macro/macroEventBuilder.h"
#include "ui_DCatchKeyAndMouseItem.h"
#include "widgets/buttonText.h"

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(QString mark, QWidget* parent)
    : QWidget(parent), ui(new Ui::DCatchKeyAndMouseItem), m_mark(std::move(mark))
{
    ui->setupUi(this);
    setFixedHeight(46);
    ui->pushButton_Delete->hide();
    ui->label_2->hide();
    ui->label_MarkNum->hide();
    // Reads the member, because the mark parameter was already moved from in the initializer list.
    ui->label_MarkNum->setText(m_mark);
    // The kind icon and the pressed or released arrow are pictures: a click on them selects the row.
    for (QWidget* picture : {ui->pushButton_EventSelect, ui->pushButton_EventStatus}) {
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->setFocusPolicy(Qt::NoFocus);
    }

    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_backgroundColor = theme.MacroCenterBgColor;
    m_textColor = theme.MacroListItemTextColor;
    m_accentTextColor = theme.TextCheckedColor;
    m_fontFamily = theme.TextFont;
    // Must follow the assignments above: applyStyle also reads the border colour and the font
    // family from the members.
    applyStyle(m_backgroundColor, m_textColor);
    ui->frame_2->setStyleSheet(
        QStringLiteral("QFrame#frame_2{border:none; border-right:1px solid rgb(%1); background:transparent;}")
            .arg(m_borderColor));
}

DCatchKeyAndMouseItem::~DCatchKeyAndMouseItem()
{
    delete ui;
}

// Both looks go through here and replace the whole sheet, so no colour of an earlier state is left
// over.
void DCatchKeyAndMouseItem::applyStyle(const QString& background, const QString& text)
{
    ui->frame->setStyleSheet(
        QStringLiteral(
            "QFrame#frame{border:none; border-bottom:1px solid rgb(%1); background-color:rgb(%2);}")
            .arg(m_borderColor, background));
    const QString label =
        QStringLiteral("QLabel{color:rgb(%1); font-weight:75; font-size:10pt; font-family:\"%2\";}")
            .arg(text, m_fontFamily);
    ui->label_DelayTime->setStyleSheet(label);
    ui->label_CatchEventExplain->setStyleSheet(label);
}

void DCatchKeyAndMouseItem::setEventInfo(int delay, QString type, int keyCode, QString codeName,
                                         QString operateExplain)
{
    // A type other than exactly "key" or "mouse" is shown with the time icon.
    QString kind = QStringLiteral("timeSel");
    if (type == QLatin1String("key")) kind = QStringLiteral("keyboardSel");
    if (type == QLatin1String("mouse")) kind = QStringLiteral("mouseSel");
    ui->pushButton_EventSelect->setStyleSheet(
        QStringLiteral("QPushButton{ border-image:url(:/images/macro/%1.png);}").arg(kind));

    // Only a key or mouse event with "down" or "up" sets the arrow; other combinations leave it as
    // it was.
    const bool keyOrMouse = type == QLatin1String("key") || type == QLatin1String("mouse");
    if (keyOrMouse && operateExplain == QLatin1String("down"))
        ui->pushButton_EventStatus->setStyleSheet(
            "QPushButton{ border-image:url(:/images/macro/keyDownSel.png);}");
    else if (keyOrMouse && operateExplain == QLatin1String("up"))
        ui->pushButton_EventStatus->setStyleSheet(
            "QPushButton{ border-image:url(:/images/macro/keyUpDef.png);}");

    setDelayTime(delay);
    // A key's name reads left to right in a right-to-left layout too.
    QString explain = keyNameText(codeName);
    // A key stored without a name reads "Unknown key", a text of the language, not a key name.
    if (type == QLatin1String("key") && codeName.isEmpty()) explain = macroEvents::shownKeyCaption(codeName);
    // The first match decides, in the order Left, Center, Right. A mouse event whose name holds
    // none of them shows an empty text.
    if (type.contains(QLatin1String("mouse"))) {
        if (codeName.contains(QLatin1String("Left")))
            explain = QObject::tr("Left Click");
        else if (codeName.contains(QLatin1String("Center")))
            explain = QObject::tr("Center Click");
        else if (codeName.contains(QLatin1String("Right")))
            explain = QObject::tr("Right Click");
        else
            explain.clear();
    }
    ui->label_CatchEventExplain->setText(explain);

    // The name is stored as it came in, not as the translated text on the label, so the getters
    // and the click signal do not depend on the language.
    m_keyCode = QString::number(keyCode);
    m_type = type;
    m_codeName = codeName;
    m_operateExplain = operateExplain;
}

// The unit goes only to the label: for 25 the stored delay is "25", which is what getDelay() and
// the signal give.
void DCatchKeyAndMouseItem::setDelayTime(int delay)
{
    m_delay = QString::number(delay);
    ui->label_DelayTime->setText(m_delay + QLatin1Char(' ') + DMacroPage::millisecondsUnit());
}

// Changes the background but always uses the plain text colour. It writes the same sheets as
// setSelected, so the last call wins: switching the highlight off also removes the look of a
// selected row.
void DCatchKeyAndMouseItem::setHighlighted(bool on)
{
    applyStyle(on ? m_selectedColor : m_backgroundColor, m_textColor);
}

void DCatchKeyAndMouseItem::setSelected(bool on)
{
    if (on)
        applyStyle(m_selectedColor, m_accentTextColor);
    else
        applyStyle(m_backgroundColor, m_textColor);
}

// Any mouse button counts, as the event is not examined. The base class is not called, since it
// would ignore the event and so pass the press on to the parent widget.
void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    emit sigKeyOrMouseEventClick(m_delay, m_type, m_keyCode, m_codeName, m_operateExplain);
}

// Moving onto the delete button does not leave the row, because the button is its child, so it
// stays visible to be clicked.
void DCatchKeyAndMouseItem::enterEvent(QEvent* event)
{
    ui->pushButton_Delete->show();
    emit sigMouseEnter(m_mark, m_operateExplain);
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent* event)
{
    ui->pushButton_Delete->hide();
    emit sigMouseLeave(m_mark, m_operateExplain);
    QWidget::leaveEvent(event);
}

// The row does not remove itself. The signal carries no fields, so the receiver has to know which
// row sent it.
void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked()
{
    emit sigDeleteKeyAndMouseEvent();
}
