#include "widgets/hoverTip.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "widgets/ArrowWidget.h"
#include "widgets/DToolTipExplain.h"
#include "widgets/bubblePlacement.h"

using bubblePlacement::kArrowTip;

ArrowWidget* showHoverBubble(const QWidget* anchor, const QPoint& tip, const QSize& size, int arrowStart,
                             QWidget* content)
{
    auto* bubble = new ArrowWidget(1, nullptr);
    bubble->setAttribute(Qt::WA_ShowWithoutActivating);
    bubble->setSize(size.width(), size.height());
    bubble->setStartPos(arrowStart);
    bubble->setCenterWidget(content);
    bubble->placeBeside(anchor, tip);
    bubble->show();
    return bubble;
}

void showHoverTip(ArrowWidget*& tip, QWidget* button, const QString& text)
{
    if (tip) {
        tip->hide();
        tip->deleteLater();
    }
    auto* content = new DToolTipExplain(nullptr);
    content->setText(text);
    // At (bx + w/2 - 38, by - 74): the bubble ends 4 pixels above the button, its arrow (30 from
    // its left edge) over the button's centre.
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    tip = showHoverBubble(button,
                          QPoint(corner.x() + button->width() / 2 - 38 + 30 + kArrowTip, corner.y() - 4),
                          QSize(230, 70), 30, content);
}

namespace {

// Takes the tooltip events of the widgets in its root (application wide, so that widgets added
// later count too) and answers them with a bubble. Lives and dies with the root; GUI thread only.
class tipBubbles : public QObject {
public:
    explicit tipBubbles(QWidget* root) : QObject(root), m_root(root) { qApp->installEventFilter(this); }
    ~tipBubbles() override { hideTip(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::ToolTip: {
                auto* widget = qobject_cast<QWidget*>(watched);
                if (!widget || !(widget == m_root || m_root->isAncestorOf(widget)) ||
                    widget->toolTip().isEmpty())
                    return false;
                if (m_anchor != widget || !m_tip) {
                    showHoverTip(m_tip, widget, widget->toolTip());
                    m_anchor = widget;
                }
                return true;  // no system tooltip
            }
            case QEvent::Leave:
            case QEvent::Hide:
            case QEvent::MouseButtonPress:
            case QEvent::WindowDeactivate:
                if (m_anchor && (watched == m_anchor || watched == m_root)) hideTip();
                return false;
            default:
                return false;
        }
    }

private:
    void hideTip()
    {
        if (m_tip) {
            m_tip->hide();
            m_tip->deleteLater();
        }
        m_tip = nullptr;
        m_anchor = nullptr;
    }

    QWidget* m_root;
    QPointer<QWidget> m_anchor;  // the widget whose tip is shown
    ArrowWidget* m_tip = nullptr;
};

}  // namespace

void useTipBubbles(QWidget* root)
{
    new tipBubbles(root);
}
