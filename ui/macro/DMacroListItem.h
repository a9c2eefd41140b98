// One macro in the editor's macro list: its name, a click that selects it, an operate button with a
// popup menu (Export, Delete, Modify Name) and an inline name editor that renames the macro in the
// macro store. Everything else is reported through signals.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "widgets/ArrowWidget.h"
class macroMenuToolWidget;

namespace Ui {
class DMacroListItem;
class macroMenuToolWidget;
}  // namespace Ui

// The popup's content: three entries that report a release on them.
class macroMenuToolWidget : public QWidget {
    Q_OBJECT

public:
    explicit macroMenuToolWidget(QWidget* parent = nullptr);
    ~macroMenuToolWidget() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigCloseMenuWidow();
    void sigMacroExport();
    void sigMacroDelete();
    void sigMacroModifyNanme();

private:
    Ui::macroMenuToolWidget* ui = nullptr;
};

class DMacroListItem : public QWidget {
    Q_OBJECT

public:
    explicit DMacroListItem(QWidget* parent = nullptr);
    ~DMacroListItem() override;

    void setMacroXmlPath(const char* path);
    void setMacroInfo(QString index, QString name);
    void setSelected(bool selected);

    QString macroIndex() const { return m_index; }
    QString macroName() const { return m_name; }
    bool isSelected() const { return m_selected; }
    // The row's popup, built on the first click of the operate button and reused afterwards.
    ArrowWidget* popup() const { return m_popup; }

signals:
    void sigMacroItemMouseClicked(QString index, QString name);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameSuccess();
    void sigModifyMacroItemNameFailed();  // the store did not take the name
    void sigExportMacroChildList(QString index, QString name);
    void sigDeleteMacro(QString index, QString name);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

public slots:
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();

private slots:
    void on_pushButton_MacroOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void openNameEditor();

    Ui::DMacroListItem* ui = nullptr;
    QByteArray m_macroXmlPath;  // the macro store, whatever its length
    QString m_name;
    QString m_index = QStringLiteral("-1");
    bool m_selected = false;
    QPointer<ArrowWidget> m_popup;
    QString m_borderColor = QStringLiteral("52,52,86");
    QString m_selectedColor = QStringLiteral("42,42,65");
    QString m_hoverColor = QStringLiteral("37,37,60");
};
