/*
 * Sets up a fixed-size start widget with window opacity 0 and reports the login by signal.
 * finishLogin goes through the button's slot, so code and a click both emit
 * sigLoginFinished(true).
 */
#include "app/DLoginWidget.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QPropertyAnimation>

#include "ui_DLoginWidget.h"

DLoginWidget::DLoginWidget(QWidget* parent) : QWidget(parent), ui(new Ui::DLoginWidget)
{
    ui->setupUi(this);
    setFixedSize(300, 400);
    setWindowIcon(QIcon(":/images/quorinLogo.png"));
    setWindowOpacity(0);
}

// Defined here because QScopedPointer needs the complete Ui::DLoginWidget to delete it, and the
// header only declares that type.
DLoginWidget::~DLoginWidget() = default;

void DLoginWidget::finishLogin()
{
    on_pushButton_Login_clicked();
}

void DLoginWidget::fadeOut()
{
    auto* effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(100);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setEasingCurve(QEasingCurve::OutBack);
    connect(animation, &QPropertyAnimation::finished, this, &QWidget::hide);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void DLoginWidget::on_pushButton_Login_clicked()
{
    emit sigLoginFinished(true);
}
