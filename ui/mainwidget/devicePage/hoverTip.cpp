/*
 * Places parentless speech bubbles next to a widget in global coordinates, above it or, when a
 * toast is in the way, below. showHoverTip() fills a bubble with text and replaces the previous
 * one through the caller's pointer, which must be null or point to a live bubble.
 */
#include "ui/mainwidget/devicePage/hoverTip.h"

#include <QWidget>

#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/DToolTipExplain.h"

ArrowWidget* showHoverBubble(const QWidget* anchor, int left, const QSize& size, int gap, int arrowStart,
                             QWidget* content)
{
    const int top = anchor->mapToGlobal(QPoint(0, 0)).y();
    QRect place(left, top - gap - size.height(), size.width(), size.height());
    const bool below = CbNotice::isShownUnder(place);
    // With the anchor's top at 500, its height 30, gap 4 and size height 70, the bubble starts at
    // 426 above or at 534 below.
    if (below) place = QRect(left, top + anchor->height() + gap, size.width(), size.height() + 10);
    auto* bubble = new ArrowWidget(below ? 0 : 1, nullptr);
    // Has to be set before show() to keep the focus where it is.
    bubble->setAttribute(Qt::WA_ShowWithoutActivating);
    bubble->setSize(place.width(), place.height());
    bubble->setStartPos(arrowStart);
    bubble->setCenterWidget(content);
    bubble->move(place.topLeft());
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
    // (bx + w/2 - 38, by - 74): the bubble ends 4 pixels above the button.
    tip = showHoverBubble(button, button->mapToGlobal(QPoint(0, 0)).x() + button->width() / 2 - 38,
                          QSize(230, 70), 4, 30, content);
}
