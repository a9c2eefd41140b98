// The profile menu: five entries (create, delete, export, import, rename) shown in an arrow
// bubble above the profile bar's operate button. A press on an entry closes the menu, then asks
// for that one operation.
#pragma once

#include <QScopedPointer>
#include <QWidget>

namespace Ui {
class DProfileMenuToolWidget;
}

class DProfileMenuToolWidget : public QWidget {
    Q_OBJECT

public:
    explicit DProfileMenuToolWidget(QWidget* parent = nullptr);
    ~DProfileMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();
    void sigProfileCreate();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileModifyName();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QScopedPointer<Ui::DProfileMenuToolWidget> ui;
};
