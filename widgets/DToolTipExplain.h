#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// Usual content of an ArrowWidget: one centred label with bold text, white where the theme's bubble
// is dark enough for it, else in the theme's text colour.
class DToolTipExplain : public QWidget {
    Q_OBJECT

public:
    explicit DToolTipExplain(QWidget* parent = nullptr);

    void setText(QString text);

private:
    void applyTextColour();

    QLabel* m_tipLabel = nullptr;
};
