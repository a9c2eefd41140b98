// Linked with the program's own main(): once the event loop runs, reports the main window on
// standard output ("ready visible=V minimized=M") and then every change of its visibility or state
// ("state ..."). Environment: PROBE_MINIMIZE / PROBE_HIDE minimise / hide the window first,
// PROBE_EXIT ends the process right after the "ready" line, PROBE_QUIT chooses the tray's Quit then,
// PROBE_OPEN names a main-window slot that opens a dialog; the dialog is then reported as
// "dialog window=W x=X y=Y w=W h=H main=W,H" (W 1 when it is a top-level window of its own; x and y
// relative to the main window's top-left corner); PROBE_COMMANDS reads commands from standard input,
// one a line: "minimize" minimises the window; "choose NAME TEXT" makes TEXT the current entry of
// the list box NAME and answers "chosen NAME=TEXT" (the entry then current); "show NAME" answers
// "shown NAME=TEXT" and "items NAME" answers "items NAME=A|B|..."; "hang" answers "hanging" and
// blocks the GUI thread for good; "winid" answers "winid main=ID" (the main window's X window).
// PROBE_WINDOWS prints "window CLASS id=ID" once for each other top-level window of the program
// when it is first shown after the "ready" line. NAME is an object name, or
// CLASS.NAME for one inside a window of that class; texts are UTF-8.
// PROBE_FLOOD=N writes N lines to standard output and N debug lines on the GUI thread after the
// "ready" line, then "flooded" to descriptor 3 and ends.
// PROBE_TEXTS (comma separated object names) prints "text NAME=TEXT" in UTF-8 for each named label or
// button of the window before the "ready" line; PROBE_BOXES prints "box NAME=TEXT" for each message
// box shown at that moment; before any main window it prints the first message box that a start
// shows and closes it with its default button.
// PROBE_HOLD=PATH holds the start where the main window starts the device library (before the
// window is shown), prints "holding" and goes on once the file PATH exists.
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/DAppllication.h"
#include "devicelib/sdk_api.h"
#include "ui/mainwidget/DMainWidget.h"

namespace {

void report(const char* what, QWidget* window)
{
    std::printf("%s visible=%d minimized=%d\n", what, window && window->isVisible() ? 1 : 0,
                window && window->isMinimized() ? 1 : 0);
    std::fflush(stdout);
}

class StateReporter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowStateChange || type == QEvent::Show || type == QEvent::Hide) {
            auto* window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, window, [window] { report("state", window); });
        }
        return false;
    }
};

// Reports each other top-level window of the program the first time it is shown.
class WindowReporter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() &&
            !widget->inherits("DMainWidget") && !widget->property("probeReported").toBool()) {
            widget->setProperty("probeReported", true);
            std::printf("window %s id=%llu\n", widget->metaObject()->className(),
                        static_cast<unsigned long long>(widget->winId()));
            std::fflush(stdout);
        }
        return false;
    }
};

// Reports the first visible dialog of the process once there is one.
void reportDialog(QWidget* window)
{
    for (QDialog* dialog : window->findChildren<QDialog*>()) {
        if (!dialog->isVisible()) continue;
        const QPoint at = dialog->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
        std::printf("dialog window=%d x=%d y=%d w=%d h=%d main=%d,%d\n", dialog->isWindow() ? 1 : 0, at.x(),
                    at.y(), dialog->width(), dialog->height(), window->width(), window->height());
        std::fflush(stdout);
        return;
    }
    QTimer::singleShot(20, window, [window] { reportDialog(window); });
}

// The texts the window shows in the named widgets.
void printNamedTexts(QWidget* window)
{
    for (const QString& name : qEnvironmentVariable("PROBE_TEXTS").split(',', Qt::SkipEmptyParts)) {
        QString text;
        if (auto* label = window->findChild<QLabel*>(name)) text = label->text();
        if (auto* button = window->findChild<QAbstractButton*>(name)) text = button->text();
        std::printf("text %s=%s\n", qPrintable(name), text.toUtf8().constData());
    }
    std::fflush(stdout);
}

// A widget by "NAME" or "CLASS.NAME" (CLASS: the class of its window).
QWidget* namedWidget(const QString& spec)
{
    const int dot = spec.indexOf('.');
    const QString name = dot < 0 ? spec : spec.mid(dot + 1);
    const QByteArray windowClass = dot < 0 ? QByteArray() : spec.left(dot).toLatin1();
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name &&
            (windowClass.isEmpty() || w->window()->inherits(windowClass.constData())))
            return w;
    return nullptr;
}

QString shownText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText();
    return QString();
}

void answer(const char* what, const QString& name, const QString& text)
{
    std::printf("%s %s=%s\n", what, qPrintable(name), text.toUtf8().constData());
    std::fflush(stdout);
}

void runCommand(QWidget* window, const QString& line)
{
    const QString command = line.section(' ', 0, 0);
    const QString name = line.section(' ', 1, 1);
    const QString argument = line.section(' ', 2);
    if (command == "minimize") {
        window->showMinimized();
    } else if (command == "choose") {
        auto* list = qobject_cast<QComboBox*>(namedWidget(name));
        if (list) list->setCurrentText(argument);
        answer("chosen", name, list ? list->currentText() : QString());
    } else if (command == "show") {
        QWidget* w = namedWidget(name);
        answer("shown", name, w ? shownText(w) : QString());
    } else if (command == "items") {
        QStringList items;
        if (auto* list = qobject_cast<QComboBox*>(namedWidget(name)))
            for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        answer("items", name, items.join('|'));
    } else if (command == "winid") {
        std::printf("winid main=%llu\n", static_cast<unsigned long long>(window->winId()));
        std::fflush(stdout);
    } else if (command == "hang") {
        std::puts("hanging");
        std::fflush(stdout);
        for (;;) ::pause();
    }
}

void printMessageBoxes()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            std::printf("box %s=%s\n", qPrintable(box->objectName()), box->text().toUtf8().constData());
    std::fflush(stdout);
}

void probeMainWindow()
{
    auto* app = qobject_cast<DAppllication*>(QCoreApplication::instance());
    if (!app) return;
    QWidget* window = app->activationWindow();
    if (!window || !window->inherits("DMainWidget")) {
        if (qEnvironmentVariableIsSet("PROBE_BOXES"))
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    printMessageBoxes();
                    box->accept();
                    return;
                }
        QTimer::singleShot(20, qApp, probeMainWindow);
        return;
    }
    if (qEnvironmentVariableIsSet("PROBE_MINIMIZE")) window->showMinimized();
    if (qEnvironmentVariableIsSet("PROBE_HIDE")) window->hide();
    printNamedTexts(window);
    if (qEnvironmentVariableIsSet("PROBE_BOXES")) printMessageBoxes();
    report("ready", window);
    if (qEnvironmentVariableIsSet("PROBE_EXIT")) ::_exit(0);
    if (qEnvironmentVariableIsSet("PROBE_FLOOD")) {
        const int lines = qEnvironmentVariableIntValue("PROBE_FLOOD");
        for (int i = 0; i < lines; ++i) {
            std::puts("-------------------------*** a line nobody reads ***-------------------------");
            qDebug("a debug line nobody reads %d", i);
        }
        [[maybe_unused]] const ssize_t n = ::write(3, "flooded\n", 8);
        ::_exit(0);
    }
    if (qEnvironmentVariableIsSet("PROBE_QUIT"))
        QMetaObject::invokeMethod(window, "onQuitApp", Qt::QueuedConnection);
    window->installEventFilter(new StateReporter(window));
    if (qEnvironmentVariableIsSet("PROBE_WINDOWS")) qApp->installEventFilter(new WindowReporter(qApp));
    if (qEnvironmentVariableIsSet("PROBE_COMMANDS")) {
        auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, window);
        auto* pending = new QByteArray;  // lives as long as the process
        QObject::connect(input, &QSocketNotifier::activated, window, [window, input, pending] {
            char bytes[256];
            const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
            if (n <= 0) input->setEnabled(false);
            if (n > 0) pending->append(bytes, int(n));
            for (int end = pending->indexOf('\n'); end >= 0; end = pending->indexOf('\n')) {
                const QString line = QString::fromUtf8(pending->left(end)).trimmed();
                pending->remove(0, end + 1);
                runCommand(window, line);
            }
        });
    }
    const QByteArray open = qgetenv("PROBE_OPEN");
    if (!open.isEmpty()) {
        QMetaObject::invokeMethod(window, open.constData(), Qt::QueuedConnection);
        QTimer::singleShot(0, window, [window] { reportDialog(window); });
    }
}

// The device library's first part, started once the file PROBE_HOLD names exists.
int heldXmlInit()
{
    const QString sentinel = qEnvironmentVariable("PROBE_HOLD");
    std::puts("holding");
    std::fflush(stdout);
    while (!QFile::exists(sentinel)) QThread::msleep(20);
    return CQuorinXML_Init();
}

// Runs while the application object is being built; the posted call waits for its event loop.
void startProbe()
{
    if (qEnvironmentVariableIsSet("PROBE_HOLD"))
        DMainWidget::setDeviceLibraryStart({&heldXmlInit, &CQuorinHid_Init, &CQuorinLight_Init});
    QTimer::singleShot(0, qApp, probeMainWindow);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
