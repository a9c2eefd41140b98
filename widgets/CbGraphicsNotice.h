#pragma once

#include <QColor>
#include <QGraphicsWidget>
#include <QPoint>
#include <QString>

#include "widgets/CbNoticeInterface.h"

class QPropertyAnimation;

// The toast for graphics scenes: same sizes and timing as CbNotice, drawn as a scene item. The
// fade-out always lasts 1000 ms after the show time.
class CbGraphicsNotice : public QGraphicsWidget, public CbNoticeInterface {
    Q_OBJECT

public:
    explicit CbGraphicsNotice(QGraphicsItem* parent = nullptr);
    ~CbGraphicsNotice() override;

    void showNotice() override;
    void showNotice(QString text) override;
    void showNotice(QString text, QPoint pos) override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void sigFinished();

private slots:
    void onHideAnimotionFinish();

private:
    QPointF defaultCentre() const;
    void showAt(const QPointF& centre);

    int m_noticeHeight = 40;
    int m_showTime = 1300;
    static constexpr int kFadeTime = 1000;
    QColor m_textColor{254, 254, 254};
    QColor m_bgColor{25, 25, 25, 160};
    QString m_text;
    QPropertyAnimation* m_hideAnimation = nullptr;
};
