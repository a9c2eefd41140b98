#include "widgets/QtCustomShadowEffect.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// One pass of a running-sum box filter over a line of alpha values.
void boxBlurLine(const int* in, int* out, int count, int stride, int radius)
{
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        const int j = std::clamp(i, 0, count - 1);
        sum += in[j * stride];
    }
    for (int i = 0; i < count; ++i) {
        out[i * stride] = sum / window;
        const int leaving = std::clamp(i - radius, 0, count - 1);
        const int entering = std::clamp(i + radius + 1, 0, count - 1);
        sum += in[entering * stride] - in[leaving * stride];
    }
}

// Blurs the alpha channel of a premultiplied image with three box passes each way (close to a
// Gaussian) and returns a black image carrying the blurred alpha.
QImage blurredAlpha(const QImage& source, qreal blurRadius)
{
    const int w = source.width();
    const int h = source.height();
    QVector<int> a(w * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) a[y * w + x] = qAlpha(line[x]);
    }

    // Three box passes of width b give a variance of (b*b - 1) / 4; aim at sigma = radius / 2.
    const qreal sigma = blurRadius / 2.0;
    const int radius = std::max(1, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
    QVector<int> tmp(w * h);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) boxBlurLine(a.constData() + y * w, tmp.data() + y * w, w, 1, radius);
        for (int x = 0; x < w; ++x) boxBlurLine(tmp.constData() + x, a.data() + x, h, w, radius);
    }

    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) line[x] = qRgba(0, 0, 0, std::clamp(a[y * w + x], 0, 255));
    }
    return out;
}

}  // namespace

QtCustomShadowEffect::QtCustomShadowEffect(QObject* parent) : QGraphicsEffect(parent) {}

void QtCustomShadowEffect::setDistance(qreal distance)
{
    m_distance = distance;
    updateBoundingRect();
}

qreal QtCustomShadowEffect::distance() const
{
    return m_distance;
}

void QtCustomShadowEffect::setBlurRadius(qreal blurRadius)
{
    m_blurRadius = blurRadius;
    updateBoundingRect();
}

qreal QtCustomShadowEffect::blurRadius() const
{
    return m_blurRadius;
}

void QtCustomShadowEffect::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QColor QtCustomShadowEffect::color() const
{
    return m_color;
}

QRectF QtCustomShadowEffect::boundingRectFor(const QRectF& rect) const
{
    const qreal grow = m_distance + m_blurRadius;
    return rect.adjusted(-grow, -grow, grow, grow);
}

void QtCustomShadowEffect::draw(QPainter* painter)
{
    if (m_distance + m_blurRadius <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    const QPixmap source =
        sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull()) return;

    // The pixmap and its offset are in logical coordinates, so they are drawn under the painter's
    // own transform, which is left as it was found.
    const QTransform savedTransform = painter->worldTransform();

    // The shadow's silhouette is the source grown by the distance on every side (the pixmap is
    // padded to the effect's bounding rectangle, so it fits), then blurred and tinted.
    const int grow = int(2 * m_distance);
    const QPixmap grown =
        source.scaled(source.size() + QSize(grow, grow), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage shadow(source.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(QPointF(-m_distance, -m_distance), grown);
    }
    shadow = blurredAlpha(shadow, m_blurRadius);
    {
        QPainter p(&shadow);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), m_color);
    }

    painter->drawImage(offset, shadow);
    painter->drawPixmap(offset, source);
    painter->setWorldTransform(savedTransform);
}
