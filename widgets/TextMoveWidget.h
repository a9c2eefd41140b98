#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

// Marquee label: a timer moves the text across the widget, bouncing between the edges or running
// through in one direction. The timer runs only while the widget is shown.
class TextMoveWidget : public QWidget {
    Q_OBJECT

public:
    enum MoveStyle {
        MoveStyle_LeftAndRight = 0,  // bounce between the edges
        MoveStyle_LeftToRight = 1,
        MoveStyle_RightToLeft = 2
    };
    Q_ENUM(MoveStyle)

    explicit TextMoveWidget(QWidget* parent = nullptr);
    ~TextMoveWidget() override;

    bool isMoving() const;  // the move timer runs

public slots:
    void updatePos();
    void setText(QString text);
    void setTextFont(QString textFont, int textFontSize);
    void setStep(int step);
    void setInterval(int interval);
    void setMouseHoverStop(bool mouseHoverStop);
    void setForeground(QColor foreground);
    void setBackground(QColor background);
    void setMoveStyle(TextMoveWidget::MoveStyle moveStyle);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateTimer();
    // The picture of what lies under the marquee, taken at a step when it is missing or old.
    void prepareUnder();
    void dropUnder();
    void applyLabelSheet();

    QString m_text = QStringLiteral("0123456789");
    int m_step = 2;
    int m_interval = 20;
    bool m_mouseHoverStop = false;
    QColor m_foreground{200, 80, 0, 255};
    QColor m_background{30, 30, 30, 0};
    int m_moveStyle = MoveStyle_LeftAndRight;
    bool m_hovering = false;
    QString m_fontSheet;    // the label's font, from setTextFont
    QString m_colourSheet;  // the label's text colour, from setForeground
    bool m_movingRight = true;
    int m_textX = 0;
    int m_textY = 0;
    int m_textWidth = 0;  // of m_text in the widget's font
    QLabel* m_moveLabel = nullptr;
    QTimer* m_moveTimer = nullptr;
    QPixmap m_under;       // what lies under the marquee, its own background included; null: none
    QPoint m_underPlace;   // where in its window m_under was taken
    int m_underSteps = 0;  // steps since m_under was taken
};
