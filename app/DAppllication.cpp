#include "app/DAppllication.h"
#include "app/logging.h"

#include <unistd.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QSettings>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#include "app/DDataManager.h"
#include "app/DLoginWidget.h"
#include "app/QtLinguist.h"
#include "app/settingsKeys.h"
#include "platform/endSignals.h"
#include "platform/instanceChannel.h"
#include "platform/instanceSegment.h"
#include "platform/privateFiles.h"
#include "platform/systemServices.h"
#include "platform/windowSystem.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/DSettingsDia.h"

namespace {

const int kConnectWaitMs = 500;
const int kWriteWaitMs = 30000;
const int kReadWaitMs = 1000;
// How long a later start waits for the running instance to take its message. A first instance that
// is still building the program takes it at once (a thread of its own answers until its event loop
// runs); a copy that is stopped or whose event loop is blocked never takes it, and the start then
// says so and ends.
const int kAnswerWaitMs = 10000;

// Loads the user's language for a process that builds no data manager; no setting is written.
void loadLanguageUntouched(QtLinguist& translation)
{
    const QString userConfigDir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/UserConfig";
    translation.loadLanguage(QtLinguist::startLanguageIndex(userConfigDir));
}

// Empty when there is no folder of this user's own to hold the name.
QString instancePath(const QString& name)
{
    const QString dir = DAppllication::instanceDirectory();
    return dir.isEmpty() ? QString() : dir + "/" + name;
}

}  // namespace

DInstanceSegment::DInstanceSegment(const QString& id)
    : m_key(DAppllication::instanceSegmentKey(id)), m_memory(new QSharedMemory)
{
    m_memory->setNativeKey(m_key);
}

DInstanceSegment::~DInstanceSegment() = default;  // detaching removes the segment

bool DInstanceSegment::create()
{
    if (m_key.isEmpty()) return true;  // no private folder: this process runs on its own
    return m_memory->create(1, QSharedMemory::ReadWrite);
}

DInstanceSegment::claim DInstanceSegment::reclaim()
{
    if (m_key.isEmpty()) return claim::Taken;
    using instanceSegment::holder;
    const holder found = instanceSegment::holderOf(m_key);
    if (found == holder::OwnInUse) return claim::Held;
    if (found == holder::Foreign) return claim::Unusable;
    if (found == holder::OwnUnused) {
        QSharedMemory stale;
        stale.setNativeKey(m_key);
        if (stale.attach()) stale.detach();  // the last one to detach removes the segment
    }
    m_memory.reset(new QSharedMemory);
    m_memory->setNativeKey(m_key);
    if (create()) return claim::Taken;
    // Taken meanwhile by a start of this user, or a segment this process cannot make at all.
    return instanceSegment::holderOf(m_key) == holder::OwnInUse ? claim::Held : claim::Unusable;
}

void DInstanceSegment::release()
{
    m_memory->detach();
}

DAppllication::DAppllication(const QString& id, int& argc, char** argv, bool alreadyRunning,
                             DInstanceSegment* segment)
    : QtSingleApplication(id, argc, argv), m_alreadyRunning(alreadyRunning), m_segment(segment)
{
    // Seeds the framework's pseudo-random numbers that the pages draw.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(uint(QDateTime::currentMSecsSinceEpoch()));
    QT_WARNING_POP

    QFont font = QApplication::font();
    font.setFamily("Microsoft YaHei");
    font.setPixelSize(12);
    QApplication::setFont(font);

    connect(new endSignalWatcher(this), &endSignalWatcher::endRequested, this,
            &DAppllication::onEndRequested);

    // The single-instance server listens before the program is built, which may take long (large
    // files, a loaded machine): later starts find it at once and are answered meanwhile.
    checkRunningInstance();
    // Only a process that owns the segment (or a stale one it took over) and found nobody else
    // running builds the program.
    if (m_isRunning) return;
    initApp();
    createLoginWidget();
}

DAppllication::~DAppllication() = default;

DAppllication* DAppllication::instance()
{
    return static_cast<DAppllication*>(QCoreApplication::instance());
}

bool DAppllication::isRunning() const
{
    return m_isRunning;
}

bool DAppllication::switchLanguage(int index)
{
    return linguist()->loadLanguage(index);
}

QtLinguist* DAppllication::linguist()
{
    if (!m_linguist) m_linguist = new QtLinguist();
    return m_linguist;
}

void DAppllication::exitApp(int code)
{
    if (m_mainWidget) m_mainWidget->hide();
    if (m_loginWidget) m_loginWidget->hide();
    exit(code);
}

bool DAppllication::loadTranslationFile(QString path)
{
    return linguist()->loadTranslationFile(path);
}

bool DAppllication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && m_mainWidget) {
        auto* mouseEvent = static_cast<QMouseEvent*>(event);
        m_mainWidget->updateResizeRegion(mouseEvent->globalX(), mouseEvent->globalY());
    }
    return QApplication::notify(receiver, event);
}

QString DAppllication::instanceDirectory()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty()) return runtime;
    }
    // The shared temporary folder is open to every user: the names go into a folder of this
    // user's own, never beside names another user could have made first.
    static const QString fallback = [] {
        const QString dir = privateFiles::runtimeFallback(QDir::tempPath(), ::getuid());
        if (dir.isEmpty())
            qWarning().noquote() << "no private folder for the single-instance names under"
                                 << QDir::tempPath() << "- running without the single-instance server";
        return dir;
    }();
    return fallback;
}

QString DAppllication::instanceSegmentKey(const QString& id)
{
    return instancePath(id);
}

QString DAppllication::localServerName(const QString& programFileName)
{
    return instancePath(programFileName);
}

void DAppllication::initApp()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setApplicationVersion("1.0.0.0");
    setQuitOnLastWindowClosed(true);

    DDataManager* dataManager = DDataManager::instance();
    dataManager->printStartBanner();

    QtLinguist* translation = linguist();
    translation->systemLanguageIndex();
    // The language the data manager read from the settings at its start (and kept in the file).
    translation->loadLanguage(dataManager->startLanguage());

    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::checkRunningInstance()
{
    m_isRunning = false;
    m_localServer = nullptr;
    m_activationWidget = nullptr;
    m_serverName = localServerName(QFileInfo(applicationFilePath()).fileName());
    if (m_serverName.isEmpty()) {  // no private folder for the names: runs on its own
        m_instanceUndetectable = true;
        return;
    }

    using instanceChannel::reach;
    const QDeadlineTimer answerDeadline(kAnswerWaitMs);
    reach found = sendToRunningInstance(answerDeadline);
    if (found == reach::Answered) {
        m_isRunning = true;
        return;
    }
    if (found == reach::Silent) {
        // Another copy has the connection but never took the message: it is stopped or hangs.
        qCDebug(lcApp).noquote() << "--------------- the running instance does not answer: ending";
        tellInstanceSilent();
        m_isRunning = true;
        return;
    }

    if (m_alreadyRunning) {
        // The segment exists but no instance listens. Either it was left by a process that ended
        // without removing it (a crash, a kill), or another user made one on the same key, or its
        // owner is a first instance that is still starting and not listening yet: that one is
        // waited for, never started beside.
        const DInstanceSegment::claim claim =
            m_segment ? m_segment->reclaim() : DInstanceSegment::claim::Held;
        if (claim == DInstanceSegment::claim::Held) {
            while (found != reach::Answered && found != reach::Silent && !answerDeadline.hasExpired()) {
                QThread::msleep(100);
                found = sendToRunningInstance(answerDeadline);
            }
            if (found != reach::Answered) {
                qCDebug(lcApp).noquote()
                    << "--------------- single-instance segment held, nobody answers: ending";
                tellInstanceSilent();
            }
            m_isRunning = true;
            return;
        }
        if (claim == DInstanceSegment::claim::Taken)
            qCDebug(lcApp).noquote()
                << "--------------- stale single-instance segment removed -----------------";
        else
            qCDebug(lcApp).noquote() << "--------------- the segment on the single-instance key is not this "
                                        "user's: the socket alone tells";
        m_alreadyRunning = false;
    }
    startLocalServer();
}

// Connects to a running instance, hands it the last argument and waits until the deadline for the
// instance to take it. The connection alone wakes the instance, which shows its window.
instanceChannel::reach DAppllication::sendToRunningInstance(const QDeadlineTimer& answerDeadline)
{
    const QStringList args = arguments();
    const QByteArray message = (args.size() > 1 ? args.last() : QString()).toLocal8Bit();
    return instanceChannel::send(m_serverName, message, kConnectWaitMs, kWriteWaitMs,
                                 int(answerDeadline.remainingTime()));
}

void DAppllication::startLocalServer()
{
    m_localServer = new instanceListener(kReadWaitMs, this);
    connect(m_localServer, &instanceListener::knocked, this, &DAppllication::newLocalConnection);
    const instanceListener::listening result = m_localServer->listen(m_serverName);
    m_instanceUndetectable = result != instanceListener::listening::Yes;
    // Until the window is built, later starts are answered by the listener's own thread, and shown
    // the window once it is (onLoginFinished).
    m_localServer->answerWhileBusy();
    if (result != instanceListener::listening::PathInUse) return;
    // A socket file left by an instance that ended without closing it is removed; one that a live
    // process listens on (its connection only timed out, it was not refused) is left alone.
    if (instanceChannel::send(m_serverName, QByteArray(), kConnectWaitMs, kWriteWaitMs, 0) !=
        instanceChannel::reach::Refused) {
        qCDebug(lcApp).noquote() << "--------------- local socket busy, not listening:" << m_serverName;
        return;
    }
    QFile::remove(m_serverName);
    m_instanceUndetectable = m_localServer->listen(m_serverName) != instanceListener::listening::Yes;
    m_localServer->answerWhileBusy();
}

void DAppllication::releaseInstance()
{
    if (m_localServer) m_localServer->close();
    if (m_segment) m_segment->release();
}

void DAppllication::onEndRequested()
{
    // As the tray's Quit: the window saves what it keeps and ends the process, which releases the
    // segment and the socket on its way. Before there is a window, this process owns nothing else.
    if (m_mainWidget) m_mainWidget->onQuitApp();
    releaseInstance();
    std::fflush(nullptr);
    std::_Exit(0);
}

namespace {

// While `modal` blocks `blocked`, the keys handed to the blocked window go to the modal one: the
// window system restores and activates the windows brought back in an order of its own.
class handKeysToModal : public QObject {
public:
    handKeysToModal(QWidget* blocked, QWidget* modal) : QObject(modal), m_modal(modal)
    {
        setObjectName("handKeysToModal");
        blocked->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && m_modal->isVisible() &&
            QApplication::activeModalWidget() == m_modal && watched != m_modal) {
            m_modal->raise();
            m_modal->activateWindow();
        }
        return false;
    }

private:
    QWidget* m_modal;
};

}  // namespace

void DAppllication::newLocalConnection()
{
    // The text a later start sends is not used: any start only wakes this instance.
    windowSystem::bringBack(m_activationWidget);
    // A window that stands over it and blocks it (the firmware offer of a first start) takes the keys.
    QWidget* modal = QApplication::activeModalWidget();
    if (!m_activationWidget || !modal || modal == m_activationWidget || !modal->isVisible()) return;
    if (!modal->findChild<QObject*>("handKeysToModal", Qt::FindDirectChildrenOnly))
        new handKeysToModal(m_activationWidget, modal);
    modal->raise();
    modal->activateWindow();
}

void DAppllication::createLoginWidget()
{
    m_loginWidget = new DLoginWidget();
    setActivationWindow(m_loginWidget, true);
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished,
            Qt::DirectConnection);
    m_loginWidget->finishLogin();
}

void DAppllication::onLoginFinished(bool ok)
{
    if (!ok) {
        // No window comes: the event loop answers later starts, which find nothing to show.
        if (m_localServer) m_localServer->takeBack();
        return;
    }
    m_loginWidget->fadeOut();

    // The settings dialog switches the translation through the application object.
    DSettingsDia::setLanguageSwitcher([this](int index) { return switchLanguage(index); });
    DSettingsDia::setLanguageInEffect([this] { return linguist()->languageInEffect(); });
    m_mainWidget = new DMainWidget();
    connect(m_mainWidget, &DMainWidget::sigProcessEnding, this, &DAppllication::releaseInstance,
            Qt::DirectConnection);
    windowSystem::activate(m_mainWidget);
    m_mainWidget->show();
    m_activationWidget = m_mainWidget;
    setActivationWindow(m_mainWidget, true);

    // Started by the auto-start entry (it adds " --AutoUp"): the program starts in the tray.
    if (DDataManager::instance()->readSettings().value(settingsKeys::kAutoStart, false).toBool() &&
        rawCommandLine().contains("AutoUp"))
        m_mainWidget->hide();
    // The event loop answers later starts from now on; those that came meanwhile show the window.
    if (m_localServer) m_localServer->takeBack();

    if (m_instanceUndetectable) tellInstanceUndetectable();
}

void DAppllication::tellInstanceUndetectable()
{
    // A later start would open a second window on the same files: told once per run.
    auto* box =
        new QMessageBox(QMessageBox::Warning, tr("Another copy cannot be detected"),
                        tr("The program cannot tell whether another copy of it is already running, so "
                           "starting it again opens a second window; two windows may overwrite each "
                           "other's changes."),
                        QMessageBox::Ok, m_mainWidget);
    box->setObjectName("singleInstanceNotice");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void DAppllication::tellInstanceSilent()
{
    // Nothing tells whether the copy that holds the segment is alive but hanging or only slow: this
    // start ends rather than open a second window on the same files, and says why.
    loadLanguageUntouched(*linguist());
    QMessageBox box(QMessageBox::Warning, tr("The program does not answer"),
                    tr("Another copy of the program is running but does not answer, so this start ends. "
                       "Wait a moment and start the program again, or end the copy that hangs."),
                    QMessageBox::Ok);
    box.setObjectName("instanceSilentNotice");
    box.exec();
}

void restartApplication(const QString& path, const QString& argument)
{
    QProcess::startDetached(path, {argument});
}

int runCrashNotice(int& argc, char** argv)
{
    QApplication app(argc, argv);
    QtLinguist translation;
    loadLanguageUntouched(translation);
    showCrashMessageBox();
    return 0;
}

void showCrashMessageBox()
{
    QMessageBox::critical(
        nullptr, QObject::tr("Software exit"),
        QString("<FONT size=3><div><b>%1</b></div>").arg(QObject::tr("Conflict, software out of operation!")),
        QMessageBox::Ok);
}
