#include "widgets/TextMoveWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QTimer>

namespace {
// A text longer than the widget swings until its left edge is this far inside either edge.
constexpr int kBounceInset = 10;

// The moving label. Its text is laid out and drawn once into a picture at a step of the marquee;
// every step repaints the label, and then only the picture is copied. Anything that changes the
// label's look (text, font, colour, size, style) drops the picture: the label draws itself until
// the next step draws the picture anew.
class MarqueeLabel : public QLabel {
public:
    using QLabel::QLabel;

    void setText(const QString& text)
    {
        m_picture = QPixmap();
        QLabel::setText(text);
    }

    // Draws the picture when it is missing; called between paints (drawing a widget into a picture
    // from inside a paint of it does not work).
    // While set, the label draws nothing (the marquee takes a picture of what lies under it).
    void setBlank(bool blank) { m_blank = blank; }

    void preparePicture()
    {
        const qreal ratio = devicePixelRatioF();
        if (!m_picture.isNull() && m_picture.devicePixelRatioF() == ratio) return;
        QPixmap picture(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        m_drawing = true;
        render(&picture, QPoint(), QRegion(), RenderFlags());
        m_drawing = false;
        m_picture = picture;
    }

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::FontChange:
            case QEvent::PaletteChange:
            case QEvent::StyleChange:
            case QEvent::Polish:
            case QEvent::EnabledChange:
            case QEvent::ScreenChangeInternal:
                m_picture = QPixmap();
                break;
            default:
                break;
        }
        return QLabel::event(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        m_picture = QPixmap();
        QLabel::resizeEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (m_blank) return;
        if (m_drawing || m_picture.isNull() || m_picture.devicePixelRatioF() != devicePixelRatioF()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter(this).drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;  // the label as drawn last; null: to be drawn anew
    bool m_drawing = false;
    bool m_blank = false;
};

// Steps after which the picture of what lies under the marquee is taken anew all the same: a change
// under it that sends the marquee no event shows within a second.
constexpr int kUnderRefreshSteps = 50;
}  // namespace

TextMoveWidget::TextMoveWidget(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);

    m_moveLabel = new MarqueeLabel(this);
    m_moveLabel->setAlignment(Qt::AlignVCenter);
    m_moveLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    setForeground(m_foreground);
    setBackground(m_background);

    m_moveTimer = new QTimer(this);
    m_moveTimer->setInterval(m_interval);
    connect(m_moveTimer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
    m_textWidth = QFontMetrics(font()).horizontalAdvance(m_text);
}

TextMoveWidget::~TextMoveWidget()
{
    if (m_moveTimer->isActive()) m_moveTimer->stop();
}

void TextMoveWidget::updatePos()
{
    if (m_mouseHoverStop && m_hovering) return;

    const int tw = m_textWidth;
    const int w = width();

    switch (m_moveStyle) {
        case MoveStyle_LeftAndRight:
            if (w < tw) {
                // Turn on reaching or passing a bound, so that any step keeps the text in its swing.
                if (m_textX >= kBounceInset)
                    m_movingRight = false;
                else if (m_textX <= w - tw - kBounceInset)
                    m_movingRight = true;
            } else {
                if (m_textX + tw > w)
                    m_movingRight = false;
                else if (m_textX <= 0)
                    m_movingRight = true;
            }
            m_textX += m_movingRight ? m_step : -m_step;
            break;
        case MoveStyle_LeftToRight:
            if (m_textX > w) m_textX = -tw;
            m_textX += m_step;
            break;
        case MoveStyle_RightToLeft:
            if (m_textX < -tw) m_textX = w;
            m_textX -= m_step;
            break;
        default:
            return;
    }
    static_cast<MarqueeLabel*>(m_moveLabel)->preparePicture();
    prepareUnder();
    m_moveLabel->move(m_textX, m_textY);
}

void TextMoveWidget::dropUnder()
{
    m_under = QPixmap();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TextMoveWidget::prepareUnder()
{
    QWidget* top = window();
    const QPoint place = mapTo(top, QPoint(0, 0));
    if (!m_under.isNull() && place == m_underPlace && m_under.devicePixelRatioF() == devicePixelRatioF() &&
        ++m_underSteps < kUnderRefreshSteps)
        return;
    if (!isVisible() || top == this) return;
    // The window as it is drawn at the marquee's place, the marquee's own background included and
    // its text left out. While the marquee shows this picture it is opaque: a step repaints the
    // marquee alone, not everything behind it up to the window.
    dropUnder();
    auto* label = static_cast<MarqueeLabel*>(m_moveLabel);
    label->setBlank(true);
    m_under = top->grab(QRect(place, size()));
    label->setBlank(false);
    m_underPlace = place;
    m_underSteps = 0;
    if (!m_under.isNull()) setAttribute(Qt::WA_OpaquePaintEvent, true);
}

bool TextMoveWidget::event(QEvent* event)
{
    switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::Polish:
        case QEvent::ParentChange:
        case QEvent::ScreenChangeInternal:
        case QEvent::Move:
            dropUnder();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void TextMoveWidget::paintEvent(QPaintEvent* event)
{
    if (m_under.isNull() || !testAttribute(Qt::WA_OpaquePaintEvent)) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, m_under);
}

void TextMoveWidget::updateTimer()
{
    // The text moves while it is seen, whether it fits or not; a hidden marquee costs no wake-ups.
    if (isVisible()) {
        if (!m_moveTimer->isActive()) m_moveTimer->start();
    } else {
        m_moveTimer->stop();
    }
}

void TextMoveWidget::applyLabelSheet()
{
    // One sheet for both: a second setStyleSheet would drop the first one's rules.
    m_moveLabel->setStyleSheet(m_fontSheet + m_colourSheet);
    m_moveLabel->adjustSize();
}

void TextMoveWidget::setText(QString text)
{
    m_text = text;
    static_cast<MarqueeLabel*>(m_moveLabel)->setText(text);
    // The label is not in a layout: fit it to the new text so that none of it is cut off.
    m_moveLabel->adjustSize();
    switch (m_moveStyle) {
        case MoveStyle_LeftAndRight:
            m_textX = 0;
            break;
        case MoveStyle_LeftToRight:
            m_textX = -m_moveLabel->width();
            break;
        case MoveStyle_RightToLeft:
            m_textX = width();
            break;
        default:
            break;
    }
    m_textWidth = QFontMetrics(font()).horizontalAdvance(m_text);
    updateTimer();
}

void TextMoveWidget::setTextFont(QString textFont, int textFontSize)
{
    QFont f(textFont);
    f.setPointSize(textFontSize);
    setFont(f);
    m_fontSheet = QStringLiteral("font: 75 %2pt \"%1\";").arg(textFont).arg(textFontSize);
    applyLabelSheet();
    m_textWidth = QFontMetrics(font()).horizontalAdvance(m_text);
    updateTimer();
}

void TextMoveWidget::setStep(int step)
{
    m_step = step;
}

void TextMoveWidget::setInterval(int interval)
{
    m_interval = interval;
    m_moveTimer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop)
{
    m_mouseHoverStop = mouseHoverStop;
}

void TextMoveWidget::setForeground(QColor foreground)
{
    m_foreground = foreground;
    // A sheet, not the palette: a style sheet set later on a parent would restore the old palette.
    m_colourSheet = QStringLiteral("color: rgba(%1, %2, %3, %4);")
                        .arg(foreground.red())
                        .arg(foreground.green())
                        .arg(foreground.blue())
                        .arg(foreground.alpha());
    applyLabelSheet();
}

void TextMoveWidget::setBackground(QColor background)
{
    dropUnder();
    m_background = background;
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
}

void TextMoveWidget::setMoveStyle(TextMoveWidget::MoveStyle moveStyle)
{
    m_moveStyle = moveStyle;
}

void TextMoveWidget::enterEvent(QEvent* event)
{
    m_hovering = true;
    if (m_mouseHoverStop) {
        QFont f = m_moveLabel->font();
        f.setUnderline(true);
        m_moveLabel->setFont(f);
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent* event)
{
    m_hovering = false;
    if (m_mouseHoverStop) {
        QFont f = m_moveLabel->font();
        f.setUnderline(false);
        m_moveLabel->setFont(f);
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}

void TextMoveWidget::resizeEvent(QResizeEvent* event)
{
    dropUnder();
    m_textY = (height() - QFontMetrics(font()).height()) / 2;
    QWidget::resizeEvent(event);
    updateTimer();
}

void TextMoveWidget::showEvent(QShowEvent* event)
{
    dropUnder();
    QWidget::showEvent(event);
    updateTimer();
}

void TextMoveWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_moveTimer->stop();
}

bool TextMoveWidget::isMoving() const
{
    return m_moveTimer->isActive();
}
