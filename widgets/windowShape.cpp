/*
 * Cuts a window to an outline with a mask, or clears the mask where the desktop blends
 * translucency. For rounded windows, an event filter rebuilds the outline from the current size
 * and passes it to the same fitting function.
 */
#include "widgets/windowShape.h"

#include <QEvent>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

#include "platform/windowSystem.h"

namespace windowShape {

namespace {

class RoundedFit : public QObject {
public:
    RoundedFit(QWidget* window, int radius) : QObject(window), m_radius(radius) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
            auto* window = static_cast<QWidget*>(watched);
            QPainterPath body;
            body.addRoundedRect(window->rect(), m_radius, m_radius);
            fit(window, body);
        }
        // The window still handles the event itself.
        return false;
    }

private:
    int m_radius;
};

}  // namespace

bool fit(QWidget* window, const QPainterPath& body)
{
    if (!window || !window->isWindow()) return false;
    if (windowSystem::showsTranslucency()) {
        if (!window->mask().isEmpty()) window->clearMask();
        return false;
    }
    QRegion region;
    // Corner points round to whole pixels, so the cut edge is hard.
    for (const QPolygonF& part : body.toFillPolygons()) region += QRegion(part.toPolygon(), Qt::WindingFill);
    window->setMask(region);
    return true;
}

void keepRounded(QWidget* window, int radius)
{
    // The window owns the filter and deletes it; call once, since each call adds another.
    window->installEventFilter(new RoundedFit(window, radius));
}

}  // namespace windowShape
