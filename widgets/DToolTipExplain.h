#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// Usual content of an ArrowWidget: one centred label with white bold text.
class DToolTipExplain : public QWidget {
    Q_OBJECT

public:
    explicit DToolTipExplain(QWidget* parent = nullptr);

    void setText(QString text);

private:
    QLabel* m_tipLabel = nullptr;
};
