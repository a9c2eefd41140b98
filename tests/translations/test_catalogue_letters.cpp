// Every letter of every catalogue is drawn, in each font the pages ask for, by a face of the weight
// that draws the rest of its label. A letter the label's first face lacks comes from another family:
// from a lighter face of it, the letter stands out thin and faint among its neighbours ("Укра нська");
// from none, it is missing.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

#include "app/DDataManager.h"

namespace {

QString translationsDir()
{
    return qEnvironmentVariable("QUORIN_SOURCE_DIR") + QStringLiteral("/translations");
}

// Every text of a catalogue as the program may show it: the sources (the English texts) and the
// translations.
bool readTexts(const QString& path, QStringList* texts, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() &&
            (xml.name() == QLatin1String("source") || xml.name() == QLatin1String("translation")))
            *texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    *error = xml.errorString();
    return !xml.hasError();
}

// The grapheme clusters of the texts that draw something (a letter with its marks, a sign), each once.
QStringList clusters(const QStringList& texts)
{
    QSet<QString> found;
    for (const QString& text : texts) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        int start = 0;
        for (int end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
            const QString cluster = text.mid(start, end - start);
            start = end;
            if (std::any_of(cluster.cbegin(), cluster.cend(),
                            [](QChar c) { return c.isPrint() && !c.isSpace(); }))
                found.insert(cluster);
        }
    }
    QStringList list = found.values();
    list.sort();
    return list;
}

struct Face {
    QString name;  // family and style
    int weight = -1;
    bool missing = false;  // a glyph no face has
};

// The faces that draw `text` in `font`, as a label lays it out.
QVector<Face> facesDrawing(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QFontDatabase db;
    QVector<Face> faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        Face face;
        face.name = raw.familyName() + QLatin1Char(' ') + raw.styleName();
        // The face's own weight: the raw font reports the weight that was asked for.
        face.weight = db.weight(raw.familyName(), raw.styleName());
        face.missing = run.glyphIndexes().contains(0);
        faces << face;
    }
    return faces;
}

QString codePoints(const QString& cluster)
{
    QStringList points;
    for (uint u : cluster.toUcs4())
        points << QStringLiteral("U+%1").arg(u, 4, 16, QLatin1Char('0')).toUpper();
    return points.join(QLatin1Char(' '));
}

struct Asked {
    QString what;
    QFont font;
};

// The fonts the pages ask for: the style sheets' "font: 75 …" (a very light weight, as Qt reads
// it), the theme's bold and normal fonts, the default font and the forms' bold font named in Chinese.
QVector<Asked> fontsAsked()
{
    DDataManager* data = DDataManager::instance();
    QLabel sheet;
    sheet.setStyleSheet(QStringLiteral("font: 75 10pt \"%1\";").arg(data->getThemeColorInfo().TextFont));
    sheet.ensurePolished();
    return {{QStringLiteral("style sheet font: 75"), sheet.font()},
            {QStringLiteral("bold theme font"), data->getFont(0)},
            {QStringLiteral("normal theme font"), data->getFont(1)},
            {QStringLiteral("default font"), data->getFont(2)},
            {QStringLiteral("forms' bold font"),
             QFont(QString::fromUtf8("\u5fae\u8f6f\u96c5\u9ed1"), 14, QFont::Bold)}};
}

}  // namespace

class TestCatalogueLetters : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(DDataManager::instance()->getThemeColorInfo().TextFont, QStringLiteral("Microsoft YaHei"));
        const QStringList catalogues = QDir(translationsDir()).entryList({QStringLiteral("*.ts")});
        QCOMPARE(catalogues.size(), 15);
    }

    void everyLetterAtTheLabelsWeight_data()
    {
        QTest::addColumn<QString>("catalogue");
        for (const QString& name : QDir(translationsDir()).entryList({QStringLiteral("*.ts")}))
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyLetterAtTheLabelsWeight()
    {
        QFETCH(QString, catalogue);
        QStringList texts;
        QString error;
        QVERIFY2(readTexts(translationsDir() + QLatin1Char('/') + catalogue, &texts, &error),
                 qPrintable(error));
        const QStringList letters = clusters(texts);
        QVERIFY(!letters.isEmpty());

        QStringList faults;
        for (const Asked& asked : fontsAsked()) {
            // The weight of the face that draws the label's own letters.
            const QVector<Face> own = facesDrawing(QStringLiteral("Aa"), asked.font);
            QCOMPARE(own.size(), 1);
            QVERIFY2(own.first().weight >= 0, qPrintable(own.first().name));
            for (const QString& letter : letters) {
                for (const Face& face : facesDrawing(letter, asked.font)) {
                    if (face.missing)
                        faults << QStringLiteral("%1: \"%2\" (%3) is drawn by no face")
                                      .arg(asked.what, letter, codePoints(letter));
                    else if (face.weight != own.first().weight)
                        faults << QStringLiteral(
                                      "%1: \"%2\" (%3) is drawn by %4 (weight %5), the rest by %6 "
                                      "(weight %7)")
                                      .arg(asked.what, letter, codePoints(letter), face.name)
                                      .arg(face.weight)
                                      .arg(own.first().name)
                                      .arg(own.first().weight);
                }
            }
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 letters out of place:\n").arg(faults.size()) +
                            faults.mid(0, 40).join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestCatalogueLetters)
#include "test_catalogue_letters.moc"
