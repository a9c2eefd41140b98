#include "ui/mainwidget/devicePage/hoverTip.h"

#include <QWidget>

#include "widgets/ArrowWidget.h"
#include "widgets/DToolTipExplain.h"

void showHoverTip(ArrowWidget*& tip, QWidget* button, const QString& text)
{
    if (tip) {
        tip->hide();
        tip->deleteLater();
    }
    auto* content = new DToolTipExplain(nullptr);
    tip = new ArrowWidget(1, nullptr);
    tip->setAttribute(Qt::WA_ShowWithoutActivating);
    tip->setSize(230, 70);
    tip->setStartPos(30);
    tip->setCenterWidget(content);
    content->setText(text);
    // (bx + w/2 - 38, by - 74): the bubble ends 4 pixels above the button.
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    tip->move(corner.x() + button->width() / 2 - 38, corner.y() - 74);
    tip->show();
}
