#include "ui/mainwidget/DMainWidget.h"

DMainWidget::DMainWidget(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    resize(1200, 800);
}

void DMainWidget::updateResizeRegion(int globalX, int globalY) {
    Q_UNUSED(globalX);
    Q_UNUSED(globalY);
}
