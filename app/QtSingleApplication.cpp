/*
 * Stores an identifier, a window and an activation flag for other code to read; the QPointer makes
 * activationWindow return null once that window has been destroyed.
 */
#include "app/QtSingleApplication.h"

#include <QWidget>

QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv), m_id(id)
{
}

QString QtSingleApplication::id() const
{
    return m_id;
}

void QtSingleApplication::setActivationWindow(QWidget* window, bool activateOnMessage)
{
    m_activationWindow = window;
    m_activateOnMessage = activateOnMessage;
}

QWidget* QtSingleApplication::activationWindow() const
{
    return m_activationWindow;
}

bool QtSingleApplication::activatesOnMessage() const
{
    return m_activateOnMessage;
}
