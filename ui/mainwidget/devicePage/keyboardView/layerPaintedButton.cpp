#include "ui/mainwidget/devicePage/keyboardView/layerPaintedButton.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

buttonLayer::buttonLayer(QWidget* parent) : QWidget(parent) {}

void buttonLayer::buttonChanged(const QRect& area)
{
    if (!isVisible()) return;  // the show repaints the whole layer
    // Marking what is marked already costs a walk up to the window for nothing.
    if (m_markedBounds.contains(area)) return;
    m_changedBounds |= area;
    m_changedArea += static_cast<qint64>(area.width()) * area.height();
    // The bounding rectangle only while the changed caps fill at least half of it: a few caps
    // scattered over the keyboard are cheaper one by one than the whole keyboard.
    const qint64 boundsArea = static_cast<qint64>(m_changedBounds.width()) * m_changedBounds.height();
    if (++m_changedCount > kSeparateAreas && 2 * m_changedArea >= boundsArea) {
        m_markedBounds = m_changedBounds;
        update(m_markedBounds);
    } else {
        update(area);
    }
}

void buttonLayer::paintEvent(QPaintEvent* event)
{
    m_changedBounds = m_markedBounds = QRect();
    m_changedCount = 0;
    m_changedArea = 0;
    const QRegion& region = event->region();
    const QRect bounds = region.boundingRect();
    const bool oneRect = region.rectCount() == 1;
    QPainter p(this);
    for (QObject* child : children()) {
        auto* button = qobject_cast<layerPaintedButton*>(child);
        if (!button || !button->isDrawnByLayer() || button->isHidden()) continue;
        const QRect area = button->geometry();
        if (area.isEmpty() || !bounds.intersects(area) || (!oneRect && !region.intersects(area))) continue;
        p.save();
        p.translate(area.topLeft());
        const QRegion mask = button->mask();
        if (!mask.isEmpty()) p.setClipRegion(mask & QRect(QPoint(0, 0), area.size()));
        button->paintFace(p);
        p.restore();
    }
}

layerPaintedButton::layerPaintedButton(QWidget* parent) : QToolButton(parent) {}

void layerPaintedButton::setDrawnByLayer(bool on)
{
    if (on == m_drawnByLayer) return;
    auto* layer = qobject_cast<buttonLayer*>(parentWidget());
    if (on && !layer) return;
    if (!on && layer && !isHidden()) layer->buttonChanged(geometry());  // what it drew there goes
    m_drawnByLayer = on;
    setUpdatesEnabled(!on);
    repaintFace();
}

void layerPaintedButton::repaintFace()
{
    if (!m_drawnByLayer) {
        update();
        return;
    }
    if (auto* layer = qobject_cast<buttonLayer*>(parentWidget()))
        if (!isHidden()) layer->buttonChanged(geometry());
}

void layerPaintedButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter p(this);
    paintFace(p);
}

void layerPaintedButton::moveEvent(QMoveEvent* event)
{
    QToolButton::moveEvent(event);
    // The widget system clears the old place in the layer; the new one is drawn here.
    if (m_drawnByLayer) repaintFace();
}

void layerPaintedButton::resizeEvent(QResizeEvent* event)
{
    QToolButton::resizeEvent(event);
    if (m_drawnByLayer) repaintFace();
}
