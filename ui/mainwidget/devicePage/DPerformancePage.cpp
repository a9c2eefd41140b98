#include "ui/mainwidget/devicePage/DPerformancePage.h"

DPerformancePage::DPerformancePage(QWidget* parent) : QWidget(parent)
{
    setObjectName("DPerformancePage");
}

void DPerformancePage::retranslatePage() {}

void DPerformancePage::applyThemeStyle() {}
