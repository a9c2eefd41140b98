#include "widgets/dialogOverlay.h"

#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

namespace {

// Watches the dialog: once it is hidden (or gone) the dim is removed and the host takes input again.
class DimWatcher : public QObject {
public:
    DimWatcher(QWidget* dim, QWidget* dialog, QWidget* host) : QObject(dialog), m_dim(dim), m_dialog(dialog)
    {
        dialog->installEventFilter(this);
        // The dim covers the host at every size the host takes while it is there.
        host->installEventFilter(this);
        connect(dialog, &QObject::destroyed, dim, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_dialog) {
            if (event->type() == QEvent::Resize && m_dim)
                m_dim->resize(static_cast<QResizeEvent*>(event)->size());
            return false;
        }
        if (event->type() == QEvent::Show) m_seen = true;
        if (m_seen && event->type() == QEvent::Hide && m_dim) m_dim->hide();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_dim;
    QWidget* m_dialog;  // the watcher's parent
    bool m_seen = false;
};

}  // namespace

namespace dialogOverlay {

QWidget* dimUnder(QWidget* host, QWidget* dialog)
{
    auto* dim = new QWidget(host, Qt::FramelessWindowHint);
    dim->setObjectName("dialogDim");
    dim->setStyleSheet("#dialogDim {background-color:rgba(10, 10, 10, 100); border-radius:0px;}");
    dim->setAttribute(Qt::WA_StyledBackground);
    dim->resize(host->size());
    new DimWatcher(dim, dialog, host);
    return dim;
}

}  // namespace dialogOverlay
