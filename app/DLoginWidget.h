// The start screen. The program builds it on a first start but never shows it: finishing the
// "login" at once is what leads the application object on to the main window.
#pragma once

#include <QScopedPointer>
#include <QWidget>

namespace Ui {
class DLoginWidget;
}

class DLoginWidget : public QWidget {
    Q_OBJECT
public:
    explicit DLoginWidget(QWidget* parent = nullptr);
    ~DLoginWidget() override;

    // Emits sigLoginFinished(true) at once.
    void finishLogin();
    // Fades the widget out over 100 ms, then hides it.
    void fadeOut();

signals:
    void sigLoginFinished(bool ok);

private slots:
    void on_pushButton_Login_clicked();

private:
    const QScopedPointer<Ui::DLoginWidget> ui;
};
