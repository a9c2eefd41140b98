#pragma once

#include <QEvent>
#include <QSlider>

// A QSlider that can only be grabbed at its handle: a press elsewhere is dropped instead of paging
// the value, and an accepted press is reported to the parent widget with an event of type
// kHandlePressedEvent. The mouse wheel changes nothing.
class MySlider : public QSlider {
public:
    static constexpr QEvent::Type kHandlePressedEvent = static_cast<QEvent::Type>(QEvent::User + 1);

    explicit MySlider(QWidget* parent = nullptr);

    void setGrabMargins(int left, int right);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_leftGrabMargin = 10;
    int m_rightGrabMargin = 5;
};
