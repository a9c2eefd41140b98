// The first start follows the system language: with LANG=de_DE.UTF-8 (and no LANGUAGE or LC_ALL) and
// an empty data folder the window shows German, and the language is kept for the next start.
#include <QFile>
#include <QSettings>
#include <QtTest>

#include "processFixture.h"

namespace {

// The program's folder as installed: the program beside its pictures and catalogues.
bool placeProgram(const QString& dir)
{
    if (!QFile::copy(QStringLiteral(STARTUP_PROBE), dir + "/quorin")) return false;
    QFile::setPermissions(dir + "/quorin", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char* data : {"images", "icons", "translation"})
        if (!QFile::link(QStringLiteral(BUILD_DIR "/") + data, dir + "/" + data)) return false;
    return true;
}

}  // namespace

class TestStartLanguage : public QObject {
    Q_OBJECT

private slots:
    void firstStartShowsTheSystemLanguage()
    {
        PrivateHome home;
        QVERIFY(QDir().mkpath(home.path("program")));
        QVERIFY(placeProgram(home.path("program")));
        QProcessEnvironment env = home.environment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(name);
        env.insert("LANG", "de_DE.UTF-8");
        env.insert("PROBE_TEXTS", "label,label_Tip");
        env.insert("PROBE_EXIT", "1");

        QProcess program;
        program.setProcessEnvironment(env);
        program.start(home.path("program") + "/quorin", QStringList());
        QStringList texts;
        for (const char* name : {"text label=", "text label_Tip="}) {
            const QString line = waitForLine(program, name);
            texts << QString::fromUtf8(line.toLocal8Bit()).mid(int(strlen(name)));
        }
        program.waitForFinished(10000);
        QCOMPARE(texts,
                 (QStringList{QString::fromUtf8("Geräteliste"), QString::fromUtf8("Gerät nicht verbunden")}));

        QSettings settings(home.dataHome() + "/quorin/UserConfig/QuorinConfig.ini", QSettings::IniFormat);
        QCOMPARE(settings.value("Language/selectLanguageIndex").toInt(), 10);  // German
    }
};

QTEST_MAIN(TestStartLanguage)
#include "test_language.moc"
