#pragma once

#include <QColor>
#include <QDialog>
#include <QPainterPath>

class QGraphicsDropShadowEffect;

// Floating speech bubble: a frameless, slightly transparent, always-on-top window with a drop
// shadow, a rounded body and a small arrow on its top (direction 0) or bottom (direction 1) edge;
// any other direction draws no arrow. It holds one content widget and hides itself when it loses
// activation, or when the user clicks outside it or leaves the application.
class ArrowWidget : public QDialog {
    Q_OBJECT

public:
    explicit ArrowWidget(int arrowDirection, QWidget* parent = nullptr);
    ~ArrowWidget() override;

    void setSize(int width, int height);
    void setStartPos(int x);
    int startPos() const { return m_startX; }
    void setCenterWidget(QWidget* content);
    void setBackgroundColor(int r, int g, int b);

    // A flag kept for the owner (whether it considers its popup open); the bubble never changes it.
    bool isPopupOpen() const;
    void setPopupOpen(bool open);

    // Whether the press outside that closes the bubble stops there. Off by default: closing a tip
    // must not cost the user the click meant for the control below. A picker that stands over the
    // controls it fills (the on-screen keyboard) turns it on, so that closing it chooses nothing.
    // Under a window manager the press may first move the focus to the window below, which hides
    // the bubble before the press itself arrives: a press made before the bubble hid stops too.
    void setDismissClickConsumed(bool consumed);

    // Moves the bubble beside `control` with its arrow's tip at the global point `tip`: on the side
    // its arrow was made for (the arrow at the bottom: above the control) where it fits on the screen
    // and covers no toast, else on the other side with the arrow turned over and the tip as far from
    // the control; then shifted as far as needed to lie inside the screen's available area, the arrow
    // moved back along its edge (see bubblePlacement). The body keeps its size.
    void placeBeside(const QWidget* control, const QPoint& tip);

signals:
    void sigArrowWidgetHide();
    void sigArrowWidgetMouseEnter();
    void sigArrowWidgetMouseLeave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The arrow and the rounded body, in the bubble's coordinates: what is painted, and the window's
    // shape where the desktop shows no translucency.
    QPainterPath bubbleShape() const;
    // Turns the arrow over (0: top edge, 1: bottom edge), the body keeping its size.
    void setArrowDirection(int direction);
    int bodyHeight() const;
    void fitShape();
    // `pressed`: hidden by a press outside, which the filter has in hand.
    void hideItself(bool pressed = false);
    void stopWatchingClicks();
    bool isInsideBubble(QObject* receiver, const QPoint& globalPos) const;
    void onApplicationStateChanged(Qt::ApplicationState state);

    int m_startX = 50;
    int arrowDirection = 0;  // where the arrow is drawn now
    int m_ownDirection = 0;  // where it was made to be
    QColor m_backgroundColor;
    QGraphicsDropShadowEffect* m_shadow = nullptr;
    bool m_cut = false;  // cut to its body, without the shadow
    bool m_popupOpen = false;
    bool m_watchingApp = false;
    bool m_hidingItself = false;
    bool m_consumeDismissClick = false;
    // Hidden by losing the focus while presses are consumed: a press stamped no later than this
    // (the input clock when the bubble hid) is the one that moved the focus.
    bool m_dismissPressPending = false;
    unsigned long m_hiddenAt = 0;
};
