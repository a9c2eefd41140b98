// The first start follows the system language: with LANG=de_DE.UTF-8 (and no LANGUAGE or LC_ALL) and
// an empty data folder the window shows German, and the language is kept for the next start. The
// settings dialog's language list then shows German as the current entry and keeps offering it after
// another language was chosen.
#include <QFile>
#include <QtTest>

#include "processFixture.h"
#include "tests/support/settingsOnDisk.h"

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

// Starts the program placed in `home` as a German first start, with the probe settings given.
bool startGerman(const PrivateHome& home, QProcess& program, const QList<QPair<QString, QString>>& probe)
{
    if (!QDir().mkpath(home.path("program")) || !placeProgram(home.path("program"))) return false;
    QProcessEnvironment env = home.environment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(name);
    env.insert("LANG", "de_DE.UTF-8");
    for (const auto& setting : probe) env.insert(setting.first, setting.second);
    program.setProcessEnvironment(env);
    program.start(home.path("program") + "/quorin", QStringList());
    return true;
}

// Sends a probe command and returns the text of its answer.
QString ask(QProcess& program, const QString& command)
{
    const QString word = command.section(' ', 0, 0);
    const QString reply = word == "choose" ? "chosen" : word == "show" ? "shown" : word;
    program.write((command + "\n").toUtf8());
    const QString line = QString::fromUtf8(waitForLine(program, reply).toLocal8Bit());
    return line.mid(line.indexOf('=') + 1);
}

// Asks again until the answer reads `expected` (a language switch reaches the main window through
// the event loop); returns the last answer.
QString askUntil(QProcess& program, const QString& command, const QString& expected)
{
    QElapsedTimer clock;
    clock.start();
    QString answer = ask(program, command);
    while (answer != expected && clock.elapsed() < 10000 && program.state() == QProcess::Running) {
        QTest::qWait(50);
        answer = ask(program, command);
    }
    return answer;
}

}  // namespace

class TestStartLanguage : public QObject {
    Q_OBJECT

private slots:
    void firstStartShowsTheSystemLanguage()
    {
        PrivateHome home;
        QProcess program;
        QVERIFY(startGerman(home, program, {{"PROBE_TEXTS", "label,label_Tip"}, {"PROBE_EXIT", "1"}}));
        QStringList texts;
        for (const char* name : {"text label=", "text label_Tip="}) {
            const QString line = waitForLine(program, name);
            texts << QString::fromUtf8(line.toLocal8Bit()).mid(int(strlen(name)));
        }
        program.waitForFinished(10000);
        QCOMPARE(texts,
                 (QStringList{QString::fromUtf8("Geräteliste"), QString::fromUtf8("Gerät nicht verbunden")}));

        const QVariantMap settings = settingsOnDisk(home.dataHome() + "/quorin/UserConfig/QuorinConfig.ini");
        QCOMPARE(settings.value("Language/selectLanguageIndex").toInt(), 10);  // German
    }

    // The list shows the language in use and offers it beside the three fixed entries; after English
    // was chosen, choosing Deutsch switches back.
    void settingsListKeepsTheSystemLanguage()
    {
        PrivateHome home;
        QProcess program;
        QVERIFY(startGerman(home, program,
                            {{"PROBE_OPEN", "on_pushButton_Setting_clicked"}, {"PROBE_COMMANDS", "1"}}));
        QVERIFY(!waitForLine(program, "dialog").isEmpty());
        const QString list = "DSettingsDia.comboBox_Language";
        const QString deutsch = QString::fromUtf8("Deutsch");
        QCOMPARE(ask(program, "show " + list), deutsch);
        QCOMPARE(ask(program, "items " + list), QString::fromUtf8("简体中文|繁體中文|English|Deutsch"));
        QCOMPARE(ask(program, "show DSettingsDia.label"), QString("Sprache"));

        QCOMPARE(ask(program, "choose " + list + " English"), QString("English"));
        QCOMPARE(ask(program, "show DSettingsDia.label"), QString("Language"));
        QCOMPARE(askUntil(program, "show DMainWidget.label_Tip", "Device not connected"),
                 QString("Device not connected"));
        const QString settingsPath = home.dataHome() + "/quorin/UserConfig/QuorinConfig.ini";
        QCOMPARE(settingsOnDisk(settingsPath).value("Language/selectLanguageIndex").toInt(), 3);

        QCOMPARE(ask(program, "choose " + list + " " + deutsch), deutsch);
        QCOMPARE(ask(program, "show DSettingsDia.label"), QString("Sprache"));
        QCOMPARE(askUntil(program, "show DMainWidget.label_Tip", QString::fromUtf8("Gerät nicht verbunden")),
                 QString::fromUtf8("Gerät nicht verbunden"));
        QCOMPARE(settingsOnDisk(settingsPath).value("Language/selectLanguageIndex").toInt(), 10);
        program.kill();
        program.waitForFinished(5000);
    }
};

QTEST_MAIN(TestStartLanguage)
#include "test_language.moc"
