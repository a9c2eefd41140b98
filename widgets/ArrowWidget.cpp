#include "widgets/ArrowWidget.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QScreen>
#include <QStringList>
#include <QTimer>

#include "app/DDataManager.h"
#include "platform/windowSystem.h"
#include "widgets/CbNotice.h"
#include "widgets/bubblePlacement.h"
#include "widgets/windowShape.h"

using bubblePlacement::kArrowHeight;
using bubblePlacement::kArrowTip;
using bubblePlacement::kArrowWidth;
using bubblePlacement::kBorder;
using bubblePlacement::kCornerRadius;

ArrowWidget::ArrowWidget(int direction, QWidget* parent) : QDialog(parent)
{
    m_startX = 50;
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::ToolTip);
    setWindowOpacity(0.9);

    m_shadow = new QGraphicsDropShadowEffect(this);
    m_shadow->setOffset(0, 0);
    m_shadow->setColor(Qt::gray);
    m_shadow->setBlurRadius(15);
    setGraphicsEffect(m_shadow);

    installEventFilter(this);
    arrowDirection = direction;
    m_ownDirection = direction;

    const QStringList parts = DDataManager::instance()->getThemeColorInfo().AllBgColor.split(',');
    int rgb[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i) rgb[i] = parts.at(i).trimmed().toInt();
    m_backgroundColor = QColor(rgb[0], rgb[1], rgb[2], 255);

    // A tool-tip window is not always given the input focus on X11 (it bypasses the window
    // manager), so the deactivation that hides the bubble may never come. Leaving the application
    // hides it as well.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &ArrowWidget::onApplicationStateChanged);
}

ArrowWidget::~ArrowWidget()
{
    if (m_watchingApp) qApp->removeEventFilter(this);
}

void ArrowWidget::setSize(int width, int height)
{
    setFixedSize(width, height);
}

int ArrowWidget::bodyHeight() const
{
    const QMargins m = bubblePlacement::contentMargins(arrowDirection);
    return height() - m.top() - m.bottom();
}

void ArrowWidget::setArrowDirection(int direction)
{
    if (direction == arrowDirection) return;
    const int body = bodyHeight();
    arrowDirection = direction;
    if (layout()) layout()->setContentsMargins(bubblePlacement::contentMargins(direction));
    setFixedSize(width(), bubblePlacement::windowHeight(body, direction));
    fitShape();
    update();
}

void ArrowWidget::setStartPos(int x)
{
    m_startX = x;
    fitShape();
}

void ArrowWidget::setCenterWidget(QWidget* content)
{
    // A second content replaces the first one's layout rather than being left unplaced.
    delete layout();
    auto* box = new QHBoxLayout(this);
    box->addWidget(content);
    box->setSpacing(0);
    box->setContentsMargins(bubblePlacement::contentMargins(arrowDirection));
}

void ArrowWidget::setBackgroundColor(int r, int g, int b)
{
    m_backgroundColor = QColor(r, g, b, 255);
    update();
}

bool ArrowWidget::isPopupOpen() const
{
    return m_popupOpen;
}

void ArrowWidget::setPopupOpen(bool open)
{
    m_popupOpen = open;
}

void ArrowWidget::setDismissClickConsumed(bool consumed)
{
    m_consumeDismissClick = consumed;
}

void ArrowWidget::placeBeside(const QWidget* control, const QPoint& tip)
{
    const QScreen* screen = QGuiApplication::screenAt(tip);
    if (!screen) screen = control->screen();
    bubblePlacement::request wanted;
    wanted.width = width();
    wanted.bodyHeight = bodyHeight();
    wanted.arrowStart = m_startX;
    wanted.preferred = bubblePlacement::sideOf(m_ownDirection);
    wanted.control = QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    wanted.tip = tip;
    wanted.area = screen->availableGeometry();
    wanted.taken = &CbNotice::isShownUnder;
    const bubblePlacement::placement place = bubblePlacement::beside(wanted);
    // A bubble drawn without an arrow stays as it is made.
    if (m_ownDirection == 0 || m_ownDirection == 1)
        setArrowDirection(bubblePlacement::arrowDirection(place.where));
    setStartPos(place.arrowStart);
    move(place.topLeft);
}

void ArrowWidget::hideItself(bool pressed)
{
    // Deactivation, a click outside and leaving the application can all follow one user action, and
    // hiding the active bubble deactivates it on the spot: the owner hears of it once.
    if (!isVisible() || m_hidingItself) return;
    if (m_consumeDismissClick && !pressed) {
        m_hiddenAt = windowSystem::inputClock();
        m_dismissPressPending = m_hiddenAt != 0;
    }
    m_hidingItself = true;
    hide();
    m_hidingItself = false;
    emit sigArrowWidgetHide();
}

void ArrowWidget::stopWatchingClicks()
{
    m_dismissPressPending = false;
    if (m_watchingApp) {
        qApp->removeEventFilter(this);
        m_watchingApp = false;
    }
}

bool ArrowWidget::isInsideBubble(QObject* receiver, const QPoint& globalPos) const
{
    for (QObject* o = receiver; o; o = o->parent()) {
        if (o == this) return true;
    }
    return frameGeometry().contains(globalPos);
}

void ArrowWidget::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive) hideItself();
}

bool ArrowWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hideItself();
    } else if (watched != this && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (!isVisible()) {
            // Hidden by losing the focus: only a press from before that moment is the dismissing one;
            // the first later press is the user's next click, and watching ends with it.
            const bool dismissing =
                m_dismissPressPending && qint32(quint32(press->timestamp()) - quint32(m_hiddenAt)) <= 0;
            stopWatchingClicks();
            if (dismissing) return true;
        } else if (!isInsideBubble(watched, press->globalPos())) {
            hideItself(true);
            if (m_consumeDismissClick) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ArrowWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_dismissPressPending = false;
    fitShape();  // a compositing manager may have come or gone
    // Start watching clicks once the event that showed the bubble has been handled: the press that
    // gave focus to the owner's control (and so opened the bubble) is not a click outside.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !m_watchingApp) {
            qApp->installEventFilter(this);
            m_watchingApp = true;
        }
    });
}

void ArrowWidget::hideEvent(QHideEvent* event)
{
    // The press that took the focus away may still be on its way.
    if (!m_dismissPressPending) stopWatchingClicks();
    // A bubble that took the keyboard hands it back to its owner's window, or typed keys go nowhere.
    // (A tool-tip window holds the focus without ever being the application's active window.)
    if (windowSystem::hadFocus(this) && parentWidget()) windowSystem::returnFocus(parentWidget());
    QDialog::hideEvent(event);
}

void ArrowWidget::enterEvent(QEvent* event)
{
    emit sigArrowWidgetMouseEnter();
    QDialog::enterEvent(event);
}

void ArrowWidget::leaveEvent(QEvent* event)
{
    emit sigArrowWidgetMouseLeave();
    QDialog::leaveEvent(event);
}

QPainterPath ArrowWidget::bubbleShape() const
{
    const int w = width();
    const int h = height();
    const int s = m_startX;

    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    QRect body;
    if (arrowDirection == 0) {
        QPolygon arrow;
        const int bodyTop = kBorder + kArrowHeight;
        arrow << QPoint(s, bodyTop) << QPoint(s + kArrowTip, kBorder) << QPoint(s + kArrowWidth, bodyTop);
        path.addPolygon(arrow);
        path.closeSubpath();
        body = QRect(kBorder, bodyTop, w - 2 * kBorder, h - bodyTop - kBorder);
    } else {
        if (arrowDirection == 1) {
            QPolygon arrow;
            arrow << QPoint(s, h - kBorder) << QPoint(s + kArrowTip, h)
                  << QPoint(s + kArrowWidth, h - kBorder);
            path.addPolygon(arrow);
            path.closeSubpath();
        }
        body = QRect(kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder);
    }
    path.addRoundedRect(body, kCornerRadius, kCornerRadius);
    return path;
}

void ArrowWidget::fitShape()
{
    // The shadow lies outside the body: where the window is cut to its body, it goes too (and
    // comes back with the translucency).
    const bool cut = windowShape::fit(this, bubbleShape());
    if (cut != m_cut) m_shadow->setEnabled(!cut);
    m_cut = cut;
}

void ArrowWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitShape();
}

void ArrowWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawPath(bubbleShape());
}
