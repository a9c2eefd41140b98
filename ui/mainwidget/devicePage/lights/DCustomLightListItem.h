// One row of the lighting page's custom-light list: a check box that binds the light to the
// keyboard's custom-light slot in use, the light's name (renamed after a double click) and the
// selection that says which light the keyboard view paints.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DCustomLightListItem;
}

class DCustomLightListItem : public QWidget {
    Q_OBJECT
public:
    explicit DCustomLightListItem(QWidget* parent = nullptr);
    ~DCustomLightListItem() override;

    void setItemInfo(const QString& index, const QString& name, const QString& isUsing, int usingFlagIndex);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setUsingChecked(bool checked);
    bool isUsingChecked() const;
    void applyThemeStyle();
    void setUsingStatus(const QString& status) { m_usingStatus = status; }
    void setUsingFlagIndex(int slot) { m_usingFlagIndex = slot; }

    QString getIndexText() const { return m_indexText; }
    QString getName() const { return m_name; }
    QString getUsingStatus() const { return m_usingStatus; }
    int getUsingFlagIndex() const { return m_usingFlagIndex; }

    // The longest name the store keeps: 63 bytes of UTF-8, cut on a character boundary.
    static QString storableName(const QString& name);

signals:
    void sigCustomLightItemMouseClicked(QString index, QString name);
    void sigCustomLightUsingStatus(bool isUsing);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    void sigModifyCustomLightItemNameFailed();  // the store refused the new name

private slots:
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void applyRowStyle();

    Ui::DCustomLightListItem* ui;
    QString m_indexText = QStringLiteral("-1");
    QString m_name;
    QString m_usingStatus;
    int m_usingFlagIndex = -1;
    bool m_selected = false;
    bool m_themed = false;
    QString m_rowBgColor = QStringLiteral("52,52,86");
    QString m_selectedBgColor = QStringLiteral("42,42,65");
    QString m_hoverBgColor = QStringLiteral("37,37,60");
    QString m_nameColor;
    QString m_selectedNameColor;
    QString m_fontFamily;
    QString m_formStyle;  // the form's own row style, kept until a theme is applied
};
