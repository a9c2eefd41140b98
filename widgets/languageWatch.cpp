/*
 * An event filter owned by the widget it watches calls the stored function whenever a language
 * change reaches that widget.
 */
#include "languageWatch.h"

#include <QEvent>
#include <QWidget>

namespace {

class LanguageWatch : public QObject {
public:
    LanguageWatch(QWidget* widget, std::function<void()> retranslate)
        : QObject(widget), m_retranslate(std::move(retranslate))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == parent()) m_retranslate();
        // Not consumed, so the widget still handles the event itself after its texts are set.
        return false;
    }

private:
    std::function<void()> m_retranslate;
};

}  // namespace

void onLanguageChange(QWidget* widget, std::function<void()> retranslate)
{
    new LanguageWatch(widget, std::move(retranslate));
}
