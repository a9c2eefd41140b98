/*
 * Draws a short text in a rounded box on a graphics scene, then fades it out and hides it. Every
 * showNotice overload ends in showAt, which sizes the box to the stored text, places it and
 * restarts the one opacity animation. When that animation runs out, sigFinished is emitted and the
 * item hides.
 */
#include "widgets/CbGraphicsNotice.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

namespace {
// Split evenly by the centred text: a 100 px text gets a 136 px box, 18 px free on each side.
constexpr int kTextPadding = 36;
}

CbGraphicsNotice::CbGraphicsNotice(QGraphicsItem* parent) : QGraphicsWidget(parent)
{
    QFont noticeFont;
    noticeFont.setFamily(QStringLiteral("Microsoft YaHei"));
    noticeFont.setPixelSize(20);
    setFont(noticeFont);

    m_hideAnimation = new QPropertyAnimation(this, "opacity", this);
    m_hideAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(m_hideAnimation, &QPropertyAnimation::finished, this, &CbGraphicsNotice::onHideAnimotionFinish);
    hide();
}

CbGraphicsNotice::~CbGraphicsNotice()
{
    delete m_hideAnimation;
    m_hideAnimation = nullptr;
}

QPointF CbGraphicsNotice::defaultCentre() const
{
    // Without a parent or scene the area stays empty and the centre is (0, 0). An area of 900 x
    // 600 at the origin gives (450, 400).
    QRectF area;
    if (parentItem())
        area = parentItem()->boundingRect();
    else if (scene())
        area = scene()->sceneRect();
    return QPointF(area.x() + area.width() / 2, area.y() + area.height() * 2 / 3);
}

void CbGraphicsNotice::showNotice()
{
    showAt(defaultCentre());
}

void CbGraphicsNotice::showNotice(QString text)
{
    m_text = text;
    showAt(defaultCentre());
}

void CbGraphicsNotice::showNotice(QString text, QPoint pos)
{
    m_text = text;
    // A pos of (0, 0) counts as not given.
    showAt(pos.isNull() ? defaultCentre() : QPointF(pos));
}

void CbGraphicsNotice::showAt(const QPointF& centre)
{
    // Stopping early does not emit finished, so a notice replaced while showing sends no
    // sigFinished of its own.
    m_hideAnimation->stop();
    const int w = QFontMetrics(font()).horizontalAdvance(m_text) + kTextPadding;
    resize(w, m_noticeHeight);
    setPos(centre.x() - w / 2, centre.y() - m_noticeHeight / 2);
    show();
    setOpacity(1.0);

    // Opacity is clamped at 1: fully visible for the show time, then a linear fade.
    m_hideAnimation->setStartValue(kFadeTime / 1000.0 + m_showTime / 1000.0);
    // The value falls by 1.0 per second: a total of 3000 ms starts at 3.0 and dims only in the
    // last 1000 ms.
    m_hideAnimation->setDuration(kFadeTime + m_showTime);
    m_hideAnimation->setEndValue(0.0);
    m_hideAnimation->start();
    update();
}

void CbGraphicsNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

void CbGraphicsNotice::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(0, 0), size());
    const int radius = noticeCornerRadius(m_noticeHeight);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter->fillPath(path, m_bgColor);
    painter->setPen(m_textColor);
    painter->setFont(font());
    painter->drawText(box, Qt::AlignCenter | Qt::TextWordWrap, m_text);
}
