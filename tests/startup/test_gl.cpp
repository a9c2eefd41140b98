// The program starts on an X server without loading any OpenGL driver, unless the user asks for
// the GL integration by name, and without the libraries that only a corner of it uses.
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "processFixture.h"

namespace {

const QString kProbe = QStringLiteral(STARTUP_PROBE);

// The shared objects mapped into the process whose names contain one of the texts.
QStringList mappedLibraries(qint64 pid, const QStringList& texts)
{
    QStringList found;
    QFile maps(QString("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) return {"(maps unreadable)"};
    for (const QByteArray& line : maps.readAll().split('\n'))
        for (const QString& text : texts)
            if (line.contains(text.toLatin1()) && !found.contains(text)) found << text;
    return found;
}

bool installed(const QString& library)
{
    for (const char* dir : {"/usr/lib/x86_64-linux-gnu", "/usr/lib64", "/usr/lib"})
        if (QFile::exists(QString("%1/%2").arg(dir, library))) return true;
    return false;
}

}  // namespace

class TestStartupGl : public QObject {
    Q_OBJECT
private slots:
    void glDrivers_data()
    {
        QTest::addColumn<QString>("userValue");  // null: not set
        QTest::addColumn<bool>("glLoaded");
        QTest::newRow("not set: no GL integration") << QString() << false;
        QTest::newRow("the user's choice is kept") << QString("xcb_glx") << true;
    }

    void glDrivers()
    {
        QFETCH(QString, userValue);
        QFETCH(bool, glLoaded);
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server the test runs under");
        if (glLoaded && !installed("libGLX_mesa.so.0")) QSKIP("Mesa's GLX library is not installed");

        PrivateHome home;
        QProcessEnvironment env = home.environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("QT_XCB_GL_INTEGRATION");
        if (!userValue.isNull()) env.insert("QT_XCB_GL_INTEGRATION", userValue);
        env.insert("PROBE_MINIMIZE", "1");
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(kProbe, QStringList());
        QVERIFY(waitForLine(process, "ready").startsWith("ready"));

        const QStringList gl = mappedLibraries(process.processId(), {"swrast_dri", "libGLX_mesa"});
        process.kill();
        process.waitForFinished(5000);
        if (glLoaded)
            QVERIFY2(gl.contains("libGLX_mesa"), qPrintable(gl.join(", ")));
        else
            QVERIFY2(gl.isEmpty(), qPrintable(gl.join(", ")));
    }

    // The sound client (Musical Rhythm records with it) and GIO (a key can start a desktop entry)
    // are opened when first used; the start maps neither, nor anything they bring along, nor the
    // network module (the single-instance socket is a plain one).
    void cornerLibrariesWaitForTheirUse()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the X server the test runs under");
        PrivateHome home;
        QProcessEnvironment env = home.environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(kProbe, QStringList());
        QVERIFY(waitForLine(process, "ready").startsWith("ready"));
        const QStringList found = mappedLibraries(
            process.processId(),
            {"libpulse", "libsndfile", "libQt5Multimedia", "libgio-2.0", "libgobject-2.0", "libQt5Network"});
        process.kill();
        process.waitForFinished(5000);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
    }
};

QTEST_GUILESS_MAIN(TestStartupGl)
#include "test_gl.moc"
