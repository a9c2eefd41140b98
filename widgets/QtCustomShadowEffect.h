/*
 * Surrounds its source with a soft halo built from three stored settings, which draw reads when it
 * paints.
 */
#pragma once

#include <QColor>
#include <QGraphicsEffect>

// Draws a blurred, tinted copy of its source under the source itself.
class QtCustomShadowEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    explicit QtCustomShadowEffect(QObject* parent = nullptr);

    void setDistance(qreal distance);
    qreal distance() const;
    void setBlurRadius(qreal blurRadius);
    qreal blurRadius() const;
    void setColor(const QColor& color);
    QColor color() const;

    // Each side grows by distance plus blur radius, 14 by default.
    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    // Growth of the silhouette on every side, not an offset.
    qreal m_distance = 4.0;
    qreal m_blurRadius = 10.0;
    QColor m_color{0, 0, 0, 80};
};
