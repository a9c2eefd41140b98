#include "ui/mainwidget/devicePage/hoverTip.h"

#include <QWidget>

#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/DToolTipExplain.h"

hoverTipPlace placeHoverTip(const QWidget* anchor, int left, const QSize& size, int gap)
{
    const int top = anchor->mapToGlobal(QPoint(0, 0)).y();
    const QRect above(left, top - gap - size.height(), size.width(), size.height());
    if (!CbNotice::isShownUnder(above)) return {above, false};
    return {QRect(left, top + anchor->height() + gap, size.width(), size.height() + 10), true};
}

void showHoverTip(ArrowWidget*& tip, QWidget* button, const QString& text)
{
    if (tip) {
        tip->hide();
        tip->deleteLater();
    }
    // (bx + w/2 - 38, by - 74): the bubble ends 4 pixels above the button.
    const hoverTipPlace place = placeHoverTip(
        button, button->mapToGlobal(QPoint(0, 0)).x() + button->width() / 2 - 38, QSize(230, 70), 4);
    auto* content = new DToolTipExplain(nullptr);
    tip = new ArrowWidget(place.below ? 0 : 1, nullptr);
    tip->setAttribute(Qt::WA_ShowWithoutActivating);
    tip->setSize(place.rect.width(), place.rect.height());
    tip->setStartPos(30);
    tip->setCenterWidget(content);
    content->setText(text);
    tip->move(place.rect.topLeft());
    tip->show();
}
