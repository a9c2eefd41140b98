// The application base class with an instance identifier and an activation window. It only keeps
// them: deciding about a running instance and waking it is the application object's own work
// (DAppllication), so this class opens no channel of its own.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

class QWidget;

class QtSingleApplication : public QApplication {
    Q_OBJECT
public:
    QtSingleApplication(const QString& id, int& argc, char** argv);

    QString id() const;

    // The window that a later start of the program brings to the front.
    void setActivationWindow(QWidget* window, bool activateOnMessage = true);
    QWidget* activationWindow() const;
    bool activatesOnMessage() const;

private:
    QString m_id;
    QPointer<QWidget> m_activationWindow;
    bool m_activateOnMessage = true;
};
