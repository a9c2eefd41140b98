// One key of the on-screen keyboard: a tool button showing the key's label, highlighted while the
// pointer is over it and while it is held selected.
#pragma once

#include <QString>
#include <QToolButton>

class SoftKeyboardButCustom : public QToolButton {
    Q_OBJECT

public:
    SoftKeyboardButCustom(int buttonKind, QWidget* parent = nullptr);

    void setKeySize(int width, int height);
    // Stores the code and the character and shows the key's label.
    void setKeyInfo(int keyDec, QString keyCharacter);
    // 0 normal look, selected flag off; 1 highlight look, selected flag on.
    void setKeyState(int state);
    // Whether leaving the key puts it back into the normal look (false while it is held selected).
    void setRestoreStyleOnLeave(bool restore);
    // "r,g,b" texts; rebuilds the looks and applies the one of the current state.
    void setThemeColors(QString textColor, QString highlightColor, QString backgroundColor);

    int keyDec() const { return m_keyDec; }
    qreal labelPointSize() const { return m_fontPoints; }
    QString keyCharacter() const { return m_keyCharacter; }
    bool isKeySelected() const { return m_selected; }
    bool isHighlighted() const { return styleSheet().startsWith(m_highlightTextStyle); }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void rebuildTextStyles();
    void setTextStyles(qreal points);  // both looks' text styles at this font size
    void restyle();                    // the looks rebuilt for the label and size, the current one applied
    void showNormalLook();
    void showHighlightLook();

    int m_buttonKind;
    int m_keyDec = 0;
    QString m_keyCharacter;
    int m_width = 0;
    int m_height = 0;
    bool m_selected = false;
    bool m_restoreOnLeave = true;
    qreal m_fontPoints = 7.0;
    QString m_textColor;
    QString m_highlightColor;
    QString m_backgroundColor;
    QString m_highlightTextStyle;
    QString m_normalTextStyle;
    QString m_backgroundStyle;
};
