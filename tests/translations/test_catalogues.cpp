// Every catalogue but English holds a finished, non-empty translation of every text the sources and
// forms ask for, and a translation keeps what the program or Qt fills in or interprets: %1-style
// placeholders, rich-text tags, the one mnemonic and the line breaks.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// A message with no translation element keeps finished false and an empty translation, so the test
// reports it as untranslated.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

QString sourceDir()
{
    return qEnvironmentVariable("QUORIN_SOURCE_DIR");
}

// Reads the live messages of a catalogue (obsolete and vanished ones are left out).
bool readCatalogue(const QString& path, QVector<Message>* out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            // The name element comes before its context's messages, so the value holds for each
            // message up to the next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m;
            m.context = context;
            bool live = true;
            // Reading a child's text leaves the reader on that child's end tag, so the loop runs
            // on to the end tag of the message itself. The atEnd() test stops it on broken XML,
            // which never delivers that tag.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) continue;
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // The attributes belong to the current start element, so they are read before
                    // readElementText() moves the reader on.
                    const QStringRef type = xml.attributes().value("type");
                    live = type != QLatin1String("obsolete") && type != QLatin1String("vanished");
                    // A finished translation carries no type attribute; any value, such as
                    // "unfinished", counts as not finished.
                    m.finished = type.isEmpty();
                    m.translation = xml.readElementText();
                }
            }
            if (live) out->append(m);
        }
    }
    // Messages read before the error stay in the list, so a caller must check the result first.
    if (xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    return true;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Sorted because a translation may reorder its tokens: "%1 of %2" and "%2: %1" both give %1, %2.
// Repeats are kept, so dropping one of two %1 still shows.
QStringList matches(const QString& text, const QRegularExpression& re)
{
    QStringList found;
    auto it = re.globalMatch(text);
    while (it.hasNext()) found << it.next().captured(0);
    return sorted(found);
}

// What must survive translation, as a list of tokens compared without regard to order.
QStringList placeholders(const QString& text)
{
    // "%L1" and "%1" are different tokens, and "%12" is taken whole, not as %1 and a digit.
    static const QRegularExpression re(QStringLiteral("%L?(\\d{1,2}|n)"));
    return matches(text, re);
}

QStringList markup(const QString& text)
{
    // A tag is compared with its attributes, letter for letter. A bare "<" before a space is no
    // tag.
    static const QRegularExpression re(QStringLiteral("</?[A-Za-z][^<>]*>|&[A-Za-z]+;|&#\\d+;"));
    return matches(text, re);
}

// A mnemonic is "&" before a letter or digit of any script; "&&" is a literal ampersand.
int mnemonics(const QString& text)
{
    // "&File" counts 1; "Save && Exit" counts 0, as each ampersand has another beside it; "&lt;"
    // counts 0 as an entity. The Unicode option lets \w match letters outside ASCII.
    static const QRegularExpression re(QStringLiteral("(?<!&)&(?!&)(?![A-Za-z]+;|#\\d+;)(?=\\w)"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return text.count(re);
}

QStringList languages()
{
    QStringList names;
    for (const QString& file :
         QDir(sourceDir() + "/translations").entryList({"*.ts"}, QDir::Files, QDir::Name)) {
        const QString name = QFileInfo(file).completeBaseName();
        if (name != QLatin1String("English")) names << name;
    }
    return names;
}
}  // namespace

// initTestCase() fills the wanted set once and each catalogue row only reads it. If it fails,
// QtTest runs no row.
class TestCatalogues : public QObject {
    Q_OBJECT

    // (context, source) of every text the sources and forms ask for today.
    QSet<QPair<QString, QString>> m_wanted;

private slots:
    void initTestCase()
    {
        QVERIFY2(!sourceDir().isEmpty(), "QUORIN_SOURCE_DIR is not set");
        // The count is exact, so adding or removing a catalogue means changing it here.
        QVERIFY2(languages().size() == 14, qPrintable(languages().join(',')));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fresh = dir.filePath("fresh.ts");
        QProcess lupdate;
        // The directories passed to lupdate are relative to the source tree.
        lupdate.setWorkingDirectory(sourceDir());
        lupdate.start(QStringLiteral(QUORIN_LUPDATE), {"-silent", "-no-obsolete", "-locations", "none", "app",
                                                       "widgets", "device", "ui", "forms", "-ts", fresh});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        QVector<Message> messages;
        QString error;
        QVERIFY2(readCatalogue(fresh, &messages, &error), qPrintable(error));
        // With next to nothing extracted, the search for missing texts would pass without checking
        // anything.
        QVERIFY(messages.size() > 100);
        for (const Message& m : qAsConst(messages)) m_wanted.insert({m.context, m.source});
    }

    void catalogue_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& name : languages()) QTest::newRow(qPrintable(name)) << name;
    }

    void catalogue()
    {
        QFETCH(QString, language);
        QVector<Message> messages;
        QString error;
        QVERIFY2(readCatalogue(sourceDir() + "/translations/" + language + ".ts", &messages, &error),
                 qPrintable(error));
        QSet<QPair<QString, QString>> present;
        QStringList faults;
        for (const Message& m : qAsConst(messages)) {
            // Recorded before the checks, so an untranslated text is not reported as missing too.
            present.insert({m.context, m.source});
            const QString where = m.context + " \"" + m.source + "\": ";
            if (!m.finished || m.translation.trimmed().isEmpty()) {
                faults << where + "not translated";
                // An empty translation would only add follow-on faults about placeholders and
                // markup.
                continue;
            }
            if (placeholders(m.source) != placeholders(m.translation))
                faults << where + "placeholders differ";
            if (markup(m.source) != markup(m.translation)) faults << where + "markup differs";
            if (mnemonics(m.source) != mnemonics(m.translation)) faults << where + "mnemonic differs";
            // Only the number of breaks must agree; their places may shift.
            if (m.source.count('\n') != m.translation.count('\n')) faults << where + "line breaks differ";
        }
        // One direction only: an entry that the sources no longer ask for is no fault.
        for (const auto& wanted : qAsConst(m_wanted)) {
            if (!present.contains(wanted)) faults << wanted.first + " \"" + wanted.second + "\": missing";
        }
        // A QSet has no fixed order; sorting keeps the report stable and groups it by context.
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " faults in " + language +
                                              ".ts (run the "
                                              "translations-update target, then translate):\n" +
                                              faults.mid(0, 40).join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "test_catalogues.moc"
