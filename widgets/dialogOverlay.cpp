#include "widgets/dialogOverlay.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Watches the dialog: once it is hidden (or gone) the dim is removed and the host takes input again.
class DimWatcher : public QObject {
public:
    DimWatcher(QWidget* dim, QWidget* dialog) : QObject(dialog), m_dim(dim)
    {
        dialog->installEventFilter(this);
        connect(dialog, &QObject::destroyed, dim, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) m_seen = true;
        if (m_seen && event->type() == QEvent::Hide && m_dim) m_dim->hide();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_dim;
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
    new DimWatcher(dim, dialog);
    return dim;
}

}  // namespace dialogOverlay
