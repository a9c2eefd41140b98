#include "widgets/CbNotice.h"
#include "platform/windowSystem.h"
#include "widgets/windowShape.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace {
// Horizontal padding added to the text's width.
constexpr int kTextPadding = 36;
// Room kept between a toast and the widgets or window edge beside it.
constexpr int kClearance = 12;

// A passive hint window: Qt's own tool tip, or a tool-tip window shown without taking activation
// (a hover bubble). Pickers, which the user works in, are tool-tip windows that take activation.
bool isPassiveTip(const QWidget* w)
{
    return w->isWindow() && w->windowType() == Qt::ToolTip &&
           (w->testAttribute(Qt::WA_ShowWithoutActivating) || w->inherits("QTipLabel"));
}

QRect globalRect(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// Something the user works with: a button, a field, a choice, a slider, a list.
bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}
}  // namespace

CbNotice::CbNotice(QWidget* parent) : QWidget(parent)
{
    initNotice(parent);
    connect(m_hideAnimation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

CbNotice::~CbNotice()
{
    // The animation drives the effect, so it goes first.
    delete m_hideAnimation;
    m_hideAnimation = nullptr;
    delete m_opacityEffect;
    m_opacityEffect = nullptr;
}

void CbNotice::initNotice(QWidget* parent)
{
    if (parent) {
        // The parent's own x is added, its y is not: the toast sits on the parent's inside.
        m_centerPos = QPoint(parent->x() + parent->width() / 2, parent->height() * 2 / 3);
    } else {
        QRect desktop;
        QSize screen(0, 0);
        if (QScreen* primary = QGuiApplication::primaryScreen()) {
            desktop = primary->virtualGeometry();
            screen = primary->size();
        }
        m_centerPos = desktop.topLeft() + QPoint(screen.width() / 2, screen.height() * 2 / 3);
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    m_opacityEffect = new QGraphicsOpacityEffect(this);

    QFont noticeFont;
    noticeFont.setFamily(QStringLiteral("Microsoft YaHei"));
    setFont(noticeFont);
    setPixelSize(20);

    setGraphicsEffect(m_opacityEffect);
    m_opacityEffect->setOpacity(1.0);

    m_hideAnimation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_hideAnimation->setEasingCurve(QEasingCurve::Linear);
}

void CbNotice::showNotice()
{
    hide();
    resize(textWidth() + kTextPadding, m_noticeHeight);
    moveCentreTo(m_centerPos);
    startShowAnimation();
}

void CbNotice::showNotice(QString text)
{
    showNotice(text, QPoint());
}

void CbNotice::showNotice(QString text, QPoint pos)
{
    hide();
    m_text = text;
    fitToText();
    moveCentreTo(pos.isNull() ? m_centerPos : pos);
    startShowAnimation();
}

void CbNotice::showNoticeBeside(const QString& text, const QWidget* title)
{
    const QWidget* host = parentWidget();
    if (!host || !title) return showNotice(text, QPoint());
    m_text = text;
    fitToText();
    QPoint centre = centreBeside(title);
    if (centre.isNull()) centre = centreClearOfControls(title);
    showNotice(text, centre);
}

QPoint CbNotice::centreClearOfControls(const QWidget* title) const
{
    // What the toast must leave uncovered: the title and the controls of the window, as the host sees
    // them. A list counts by the controls in its rows where it has any, else as a whole.
    const QWidget* host = parentWidget();
    QVector<QRect> kept{QRect(title->mapTo(host, QPoint(0, 0)), title->size())};
    for (const QWidget* w : host->findChildren<QWidget*>()) {
        if (w == this || isAncestorOf(w) || w->isWindow() || !w->isVisibleTo(host) || !isControl(w)) continue;
        if (qobject_cast<const QAbstractItemView*>(w) && w->findChild<QAbstractButton*>()) continue;
        kept << QRect(w->mapTo(host, QPoint(0, 0)), w->size()).adjusted(-4, -4, 4, 4);
    }
    const auto covered = [&](const QRect& place) {
        qint64 area = 0;
        for (const QRect& r : qAsConst(kept)) {
            const QRect both = r & place;
            area += qint64(both.width()) * both.height();
        }
        return area;
    };
    // From the bottom centre up, and from the centre outwards on each line: the first place that
    // covers nothing, else the one that covers least.
    const int step = 8;
    const QRect room = host->rect().adjusted(kClearance, kClearance, -kClearance, -kClearance);
    QPoint best(host->width() / 2, host->height() - kClearance - height() / 2);
    qint64 least = -1;
    for (int top = room.bottom() + 1 - height(); top >= room.top(); top -= step) {
        for (int shift = 0; shift <= room.width() / 2; shift += step) {
            for (int side : {1, -1}) {
                const int left = host->width() / 2 + side * shift - width() / 2;
                const QRect place(left, top, width(), height());
                if (!room.contains(place)) continue;
                const qint64 area = covered(place);
                if (least < 0 || area < least) {
                    least = area;
                    best = place.center();
                }
                if (area == 0) return best;
                if (shift == 0) break;
            }
        }
    }
    return best;
}

bool CbNotice::isShownUnder(const QRect& globalArea)
{
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (const CbNotice* notice : top->findChildren<CbNotice*>())
            if (notice->isVisible() && globalRect(notice).intersects(globalArea)) return true;
    }
    return false;
}

void CbNotice::fitToText()
{
    setFixedSize(textWidth() + kTextPadding, m_noticeHeight);
}

QPoint CbNotice::centreBeside(const QWidget* title) const
{
    const QWidget* host = parentWidget();
    const QWidget* bar = title->parentWidget();
    if (!bar || height() > bar->height()) return QPoint();
    const QRect barRect(bar->mapTo(host, QPoint(0, 0)), bar->size());
    // The stretches of the bar between its visible widgets.
    QVector<QPair<int, int>> taken;
    for (const QWidget* w : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->isWindow()) {
            const int left = w->mapTo(host, QPoint(0, 0)).x();
            taken.append({left, left + w->width()});
        }
    std::sort(taken.begin(), taken.end());
    int freeFrom = barRect.left();
    int bestLeft = 0;
    int bestWidth = 0;
    const auto consider = [&](int from, int to) {
        if (to - from > bestWidth) {
            bestLeft = from;
            bestWidth = to - from;
        }
    };
    for (const auto& span : taken) {
        consider(freeFrom, span.first);
        freeFrom = std::max(freeFrom, span.second);
    }
    consider(freeFrom, barRect.left() + barRect.width());
    if (bestWidth < width() + 2 * kClearance) return QPoint();
    return QPoint(bestLeft + bestWidth / 2, barRect.center().y());
}

void CbNotice::moveCentreTo(const QPoint& centre)
{
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

void CbNotice::startShowAnimation()
{
    m_hideAnimation->stop();
    show();
    raise();
    windowSystem::activate(this);
    m_opacityEffect->setOpacity(1.0);
    // A tip cannot be stacked under a widget inside a window: one over the toast goes instead.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) hideTipIfCovering(w);
    if (!m_watchingTips) {
        qApp->installEventFilter(this);
        m_watchingTips = true;
    }

    // The effect clamps the opacity at 1, so the values above 1 are the fully visible time and the
    // fade runs over the last m_fadeTime ms.
    m_hideAnimation->setStartValue(m_fadeTime / 1000.0 + m_showTime / 1000.0);
    m_hideAnimation->setDuration(m_fadeTime + m_showTime);
    m_hideAnimation->setEndValue(m_fadeTime > 0 ? 0.0 : 1.0);
    m_hideAnimation->start();
    update();
}

void CbNotice::setPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
    update();
}

void CbNotice::setBackgroundColor(QColor color)
{
    m_bgColor = color;
    m_bgColor.setAlpha(255);  // a see-through pill lays its text over the text below it
    update();
}

void CbNotice::setTextColor(QColor color)
{
    m_textColor = color;
    update();
}

void CbNotice::setTextFont(QFont font)
{
    setFont(font);
}

void CbNotice::setFadeTime(int ms)
{
    m_fadeTime = ms;
}

int CbNotice::fadeTime() const
{
    return m_fadeTime;
}

int CbNotice::textWidth() const
{
    return QFontMetrics(font()).horizontalAdvance(m_text);
}

void CbNotice::setNoticeHeight(int px)
{
    m_noticeHeight = px;
    resize(width(), m_noticeHeight);
    update();
}

void CbNotice::onActiveHideAnimation()
{
    m_hideAnimation->start();
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

void CbNotice::hideTipIfCovering(QWidget* window)
{
    if (window != this && isPassiveTip(window) && globalRect(window).intersects(globalRect(this)))
        window->hide();
}

bool CbNotice::eventFilter(QObject* watched, QEvent* event)
{
    // The window is being shown when this comes: it is hidden once that is done.
    if (event->type() == QEvent::Show && watched->isWidgetType() && isVisible()) {
        auto* window = static_cast<QWidget*>(watched);
        if (isPassiveTip(window))
            QTimer::singleShot(0, window, [self = QPointer<CbNotice>(this), window] {
                if (self && self->isVisible()) self->hideTipIfCovering(window);
            });
    }
    return QWidget::eventFilter(watched, event);
}

void CbNotice::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_watchingTips) {
        qApp->removeEventFilter(this);
        m_watchingTips = false;
    }
}

void CbNotice::mousePressEvent(QMouseEvent* event)
{
    if (event->pos().x() > 5) QWidget::mousePressEvent(event);
    hide();
}

QPainterPath CbNotice::pillShape() const
{
    const int radius = noticeCornerRadius(m_noticeHeight);
    QPainterPath path;
    path.addRoundedRect(rect(), radius, radius);
    return path;
}

void CbNotice::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    windowShape::fit(this, pillShape());
}

void CbNotice::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    windowShape::fit(this, pillShape());
}

void CbNotice::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen;
    pen.setBrush(m_textColor);
    painter.setPen(pen);

    const QRect box(0, 0, width(), height());
    painter.fillPath(pillShape(), m_bgColor);

    painter.setFont(font());
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, m_text);
}
