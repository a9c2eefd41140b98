#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "widgets/CbNoticeInterface.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// Toast: a rounded, opaque box with one centred line of text. It stays fully visible for
// m_showTime ms, fades out over m_fadeTime ms and hides itself. A click hides it at once.
class CbNotice : public QWidget, public CbNoticeInterface {
    Q_OBJECT

public:
    explicit CbNotice(QWidget* parent = nullptr);
    ~CbNotice() override;

    void showNotice() override;
    void showNotice(QString text) override;
    void showNotice(QString text, QPoint pos) override;
    // Shows the toast where it hides neither the window's title nor the controls in use: in the title
    // bar, in the widest stretch left free beside `title` and the bar's other widgets, when the toast
    // fits there; else at the bottom of the window, as near its centre as it can stand without covering
    // a control or the title (the place that covers least when none is free).
    void showNoticeBeside(const QString& text, const QWidget* title);

    // Whether a toast on screen lies under `globalArea`: a tip placed there would cover it.
    static bool isShownUnder(const QRect& globalArea);

    void setPixelSize(int px);
    // The pill is always opaque (any alpha is dropped): a toast shown over text stays readable.
    void setBackgroundColor(QColor color);
    void setTextColor(QColor color);
    void setTextFont(QFont font);

    void setFadeTime(int ms);
    int fadeTime() const;
    int textWidth() const;
    QString text() const { return m_text; }
    void setNoticeHeight(int px);

signals:
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    // While the toast is up, a tool tip that would cover it is hidden.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The rounded pill: what is painted, and a top-level toast's shape where the desktop shows no
    // translucency.
    QPainterPath pillShape() const;
    void initNotice(QWidget* parent);
    void startShowAnimation();
    void moveCentreTo(const QPoint& centre);
    void fitToText();
    // The centre in the title bar beside the title, or a null point when the toast does not fit there.
    QPoint centreBeside(const QWidget* title) const;
    void hideTipIfCovering(QWidget* window);
    QPoint centreClearOfControls(const QWidget* title) const;

    int m_noticeHeight = 40;
    int m_showTime = 1300;
    int m_fadeTime = 1000;
    QColor m_textColor{255, 143, 31, 255};
    QColor m_bgColor{52, 52, 85};
    QPoint m_centerPos;
    QString m_text;
    QPropertyAnimation* m_hideAnimation = nullptr;
    QGraphicsOpacityEffect* m_opacityEffect = nullptr;
    bool m_watchingTips = false;
};
