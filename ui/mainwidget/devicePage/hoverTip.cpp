#include "ui/mainwidget/devicePage/hoverTip.h"

#include <QWidget>

#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/DToolTipExplain.h"

void showHoverTip(ArrowWidget*& tip, QWidget* button, const QString& text)
{
    if (tip) {
        tip->hide();
        tip->deleteLater();
    }
    // (bx + w/2 - 38, by - 74): the bubble ends 4 pixels above the button; it starts 4 pixels below
    // it instead when a toast is shown where it would stand.
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    QRect place(corner.x() + button->width() / 2 - 38, corner.y() - 74, 230, 70);
    const bool below = CbNotice::isShownUnder(place);
    if (below)
        place = QRect(place.x(), corner.y() + button->height() + 4, 230, 80);  // a top arrow takes 10 more
    auto* content = new DToolTipExplain(nullptr);
    tip = new ArrowWidget(below ? 0 : 1, nullptr);
    tip->setAttribute(Qt::WA_ShowWithoutActivating);
    tip->setSize(place.width(), place.height());
    tip->setStartPos(30);
    tip->setCenterWidget(content);
    content->setText(text);
    tip->move(place.topLeft());
    tip->show();
}
