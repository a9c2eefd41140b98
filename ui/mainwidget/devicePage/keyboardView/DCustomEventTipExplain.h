// The content of the hover bubble over a key of the keyboard view: the key's name, the kind of
// function it carries and a detail line.
#pragma once

#include <QWidget>

class QLabel;

class DCustomEventTipExplain : public QWidget {
    Q_OBJECT

public:
    explicit DCustomEventTipExplain(QWidget* parent = nullptr);

    // Warning style for the Fn key ("fn", "Fn", "FN") and for keys that cannot be remapped; a
    // detail 215 px wide or more is elided at its right end.
    void setTipInfo(QString keyName, QString functionName, QString detail, bool remappable);
    void setWarningStyle(bool on);
    static int tipTextWidth(QString text);

    QLabel* keyLabel() const { return m_keyLabel; }
    QLabel* functionLabel() const { return m_functionLabel; }
    QLabel* detailLabel() const { return m_detailLabel; }

private:
    QLabel* m_keyLabel = nullptr;
    QLabel* m_functionLabel = nullptr;
    QLabel* m_detailLabel = nullptr;
};
