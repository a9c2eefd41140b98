// One event of the selected macro in the editor's event list: its delay, a kind icon, a pressed or
// released icon, the key or button it stands for, and a delete button shown while the pointer is
// over the row. The row keeps the event's fields as text and only reports through its signals.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DCatchKeyAndMouseItem;
}

class DCatchKeyAndMouseItem : public QWidget {
    Q_OBJECT

public:
    explicit DCatchKeyAndMouseItem(QString mark, QWidget* parent = nullptr);
    ~DCatchKeyAndMouseItem() override;

    void setEventInfo(int delay, QString type, int keyCode, QString codeName, QString operateExplain);
    void setDelayTime(int delay);
    void setHighlighted(bool on);
    void setSelected(bool on);

    QString getMark() const { return m_mark; }
    QString getDelay() const { return m_delay; }
    QString getType() const { return m_type; }
    QString getKeyCode() const { return m_keyCode; }
    QString getCodeName() const { return m_codeName; }
    QString getOperateExplain() const { return m_operateExplain; }

signals:
    void sigDeleteKeyAndMouseEvent();
    void sigKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                 QString operateExplain);
    void sigMouseEnter(QString mark, QString operateExplain);
    void sigMouseLeave(QString mark, QString operateExplain);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void on_pushButton_Delete_clicked();

private:
    void applyStyle(const QString& background, const QString& text);

    Ui::DCatchKeyAndMouseItem* ui = nullptr;
    QString m_mark;
    QString m_delay = QStringLiteral("0");
    QString m_type;
    QString m_keyCode;
    QString m_codeName;
    QString m_operateExplain;
    QString m_borderColor = QStringLiteral("52,52,86");
    QString m_selectedColor = QStringLiteral("42,42,65");
    QString m_backgroundColor = QStringLiteral("32,32,55");
    QString m_textColor = QStringLiteral("175,175,175");
    QString m_accentTextColor = QStringLiteral("255,143,31");
    QString m_fontFamily = QStringLiteral("Microsoft YaHei");
};
