#include "widgets/MySlider.h"
#include "widgets/logging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QWheelEvent>

MySlider::MySlider(QWidget* parent) : QSlider(parent) {}

void MySlider::setGrabMargins(int left, int right)
{
    m_leftGrabMargin = left;
    m_rightGrabMargin = right;
}

void MySlider::mousePressEvent(QMouseEvent* event)
{
    // Measured from the minimum's end: a right-to-left layout draws the handle from the right.
    const int x = isRightToLeft() ? width() - event->pos().x() : event->pos().x();
    const int handleX = maximum() == 0 ? 0 : (width() / maximum()) * value();

    qCDebug(lcWidgets) << "--------------- currentPosX:" << handleX << " currentX:" << x
                       << " width():" << width() << " maximum():" << maximum();

    if (x < handleX - m_leftGrabMargin || x > handleX + m_rightGrabMargin) {
        qCDebug(lcWidgets) << "--------------- return ---------------";
        return;
    }
    qCDebug(lcWidgets) << "--------------- goon ---------------";

    // The base slider grabs the handle for dragging; a press alone never moves the value.
    const int pressedValue = value();
    QSlider::mousePressEvent(event);
    setValue(pressedValue);

    if (QWidget* owner = parentWidget()) {
        QEvent pressed(kHandlePressedEvent);
        QCoreApplication::sendEvent(owner, &pressed);
    }
}

void MySlider::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
