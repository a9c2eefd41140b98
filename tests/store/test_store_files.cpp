// What the store reads and what it writes back: a file larger than any store file is not read
// (taken as damaged, whatever its kind and whoever asks), nor one that grows past the bound while
// it is read; a file whose sections repeat is written back as a document the store reads again,
// and a document that would not read back is never written.
#include <QFile>

#include "devicelib/store_check.h"
#include "devicelib/user_files.h"
#include "store/store_xml.h"
#include "store_fixture.h"

namespace {

// A sparse file of `bytes` bytes: no disk space, no time.
void makeSparse(const QByteArray& path, qint64 bytes)
{
    QFile f(QFile::decodeName(path));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(f.resize(bytes));
}

qint64 sizeOf(const QByteArray& path)
{
    return QFileInfo(QFile::decodeName(path)).size();
}

// A file another program appends to between the size the reader asks for and the read.
class GrowingFile : public QFile {
public:
    GrowingFile(const QString& name, qint64 growth) : QFile(name), m_growth(growth) {}
    qint64 size() const override
    {
        const qint64 measured = QFile::size();
        QFile other(fileName());
        if (m_growth > 0 && other.open(QIODevice::Append)) other.write(QByteArray(int(m_growth), 'g'));
        m_growth = 0;
        return measured;
    }

private:
    mutable qint64 m_growth;
};

}  // namespace

class TestStoreFiles : public QObject {
    Q_OBJECT
private slots:
    void oversizedFilesAreNotRead_data();
    void oversizedFilesAreNotRead();
    void fileGrowingWhileReadIsBounded_data();
    void fileGrowingWhileReadIsBounded();
    void repeatedSectionsWriteBack();
    void documentThatWouldNotReadBackIsNotWritten();
};

void TestStoreFiles::oversizedFilesAreNotRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("wellFormed");  // a real document padded past the bound, else a sparse file
    for (const char* kind : {"profiles", "macros", "advanced keys"})
        QTest::newRow(qPrintable(QString("%1, 2 GB sparse").arg(kind))) << QString(kind) << false;
    // One reader serves every kind: one row shows where the bound lies.
    QTest::newRow("macros, well-formed, one byte past the bound") << QString("macros") << true;
}

void TestStoreFiles::oversizedFilesAreNotRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, wellFormed);
    const bool senior = kind == "advanced keys";
    StoreDir d;
    const QByteArray p = d.path("file.xml");
    if (wellFormed) {
        if (senior) {
            QVERIFY(CQuorinXML_SeniorKey_CreateXMLFile(p.constData()));
            QVERIFY(CQuorinXML_SeniorKey_CreateProFileXmlParentNode(p.constData()));
        } else {
            QVERIFY(CQuorinXML_CreateXMLFile(p.constData()));
            QVERIFY(kind == "macros" ? CQuorinXML_CreateMacroXmlParentNode(p.constData(), "1", "m")
                                     : CQuorinXML_CreateProFileXmlParentNode(p.constData(), "1", "P", 0));
        }
        QCOMPARE(devicelib::storeFileState(p.constData(), senior), devicelib::StoreFileState::Readable);
        // White space after the root element keeps the document well-formed.
        QFile f(QFile::decodeName(p));
        QVERIFY(f.open(QIODevice::Append));
        const qint64 missing = devicelib::kMaxStoreFileBytes + 1 - f.size();
        const QByteArray spaces(1 << 20, ' ');
        for (qint64 left = missing; left > 0; left -= spaces.size())
            QVERIFY(f.write(spaces.constData(), qMin<qint64>(left, spaces.size())) > 0);
        f.close();
        QCOMPARE(sizeOf(p), devicelib::kMaxStoreFileBytes + 1);
    } else {
        makeSparse(p, 2000000000);
    }
    const qint64 size = sizeOf(p);
    QVERIFY(devicelib::storeFileTooLarge(p.constData()));
    QCOMPARE(devicelib::storeFileState(p.constData(), senior), devicelib::StoreFileState::Damaged);

    // Readers find nothing and writers refuse; the file is left as it is.
    std::vector<macroNodeInfo> nodes;
    std::vector<seniorKeyInfoStu> keys;
    QVERIFY(!CQuorinXML_SelectProFileAllNodes(p.constData(), &nodes));
    QVERIFY(!CQuorinXML_SelectMacroAllNodes(p.constData(), &nodes));
    QVERIFY(!CQuorinXML_SeniorKey_SelectAllInfoItem(p.constData(), &keys));
    QVERIFY(!CQuorinXML_CreateMacroXmlParentNode(p.constData(), "2", "m2"));
    QVERIFY(!CQuorinXML_CreateXMLFile(p.constData()));

    // As an import source it gives nothing; as an export target it is left alone.
    const QByteArray good = newProfileFile(d, "good.xml");
    const QByteArray before = fileBytes(good);
    QVERIFY(!CQuorinXML_ProFileImport(good.constData(), p.constData(), "1"));
    QCOMPARE(fileBytes(good), before);
    QVERIFY(!CQuorinXML_ProFileExport(good.constData(), p.constData(), "1", 0));
    QCOMPARE(sizeOf(p), size);
}

void TestStoreFiles::fileGrowingWhileReadIsBounded_data()
{
    QTest::addColumn<int>("growth");
    QTest::addColumn<int>("result");
    QTest::newRow("grows within the bound") << 40 << int(devicelib::ImportRead::Read);
    QTest::newRow("grows to the bound") << 60 << int(devicelib::ImportRead::Read);
    QTest::newRow("grows past the bound") << 61 << int(devicelib::ImportRead::TooLarge);
}

void TestStoreFiles::fileGrowingWhileReadIsBounded()
{
    QFETCH(int, growth);
    QFETCH(int, result);
    const qint64 bound = 100;
    StoreDir d;
    const QByteArray p = d.path("growing.xml");
    writeBytes(p, QByteArray(40, 'x'));
    GrowingFile file(QFile::decodeName(p), growth);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes;
    QCOMPARE(int(devicelib::readWhole(file, bound, &bytes)), result);
    if (result == int(devicelib::ImportRead::Read)) QCOMPARE(bytes.size(), 40 + growth);
    QVERIFY(bytes.size() <= bound + 1);  // never more read than the bound tells by
}

void TestStoreFiles::repeatedSectionsWriteBack()
{
    // Hand edits or another version: each section of a profile twice, each time with an attribute
    // of the same name, and the advanced-key container twice.
    StoreDir d;
    const QByteArray p = d.path("appProfile_Default.xml");
    writeBytes(p,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<store version=\"1\" currentProfile=\"1\">\n"
               "<profile index=\"1\" name=\"P\">\n"
               "<keys version=\"1\"><key code=\"4\" text=\"A\" type=\"0\" value1=\"1\" value2=\"1\" "
               "value3=\"5\"/></keys>\n"
               "<keys version=\"1\" extra=\"x\"><key code=\"5\" text=\"B\" type=\"0\" value1=\"1\" "
               "value2=\"1\" value3=\"6\"/></keys>\n"
               "<boundMacros version=\"1\"/><boundMacros version=\"2\"/>\n"
               "<lights version=\"1\"/><lights version=\"1\"/>\n"
               "<customLights version=\"1\"/><customLights version=\"1\"/>\n"
               "</profile>\n"
               "</store>\n");
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "6", "C", "0", "1", "1", "7"));
    const QByteArray written = fileBytes(p);
    QVERIFY2(!written.contains("version=\"1\" version="), written.constData());
    QVERIFY2(written.contains("<keys version=\"1\" extra=\"x\">"), written.constData());

    // Read afresh (a new start): every key of both sections and the new one are there.
    const QByteArray copy = d.path("copy.xml");
    QVERIFY(QFile::copy(QFile::decodeName(p), QFile::decodeName(copy)));
    QCOMPARE(devicelib::storeFileState(copy.constData(), false), devicelib::StoreFileState::Readable);
    std::vector<keyBindingInfo> bindings;
    QVERIFY(CQuorinXML_ProFileKeyInfoSelectAll(copy.constData(), "1", &bindings));
    QCOMPARE(bindings.size(), std::size_t(3));

    const QByteArray senior = d.path("SeniorKeyConfig.xml");
    writeBytes(senior,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<seniorKeyStore version=\"1\"><seniorKeys version=\"1\"/><seniorKeys version=\"1\"/>"
               "</seniorKeyStore>\n");
    seniorKeyInfoStu record{};
    record.index = 1;
    record.type = 1;
    QVERIFY(CQuorinXML_SeniorKey_AddInfoItem(senior.constData(), 1, record));
    const QByteArray seniorCopy = d.path("seniorCopy.xml");
    QVERIFY(QFile::copy(QFile::decodeName(senior), QFile::decodeName(seniorCopy)));
    std::vector<seniorKeyInfoStu> keys;
    QVERIFY(CQuorinXML_SeniorKey_SelectAllInfoItem(seniorCopy.constData(), &keys));
    QCOMPARE(keys.size(), std::size_t(1));
}

// Kept content the writer cannot put into well-formed XML (an element name with a space, a control
// character): the writer refuses the document instead of writing a file no reader takes.
void TestStoreFiles::documentThatWouldNotReadBackIsNotWritten()
{
    QByteArray out;
    xmlstore::StoreDoc doc;
    QVERIFY(xmlstore::writeStoreDoc(doc, &out));

    xmlstore::XmlNode odd;
    odd.name = QStringLiteral("not a name");
    doc.extra.children.push_back(odd);
    QVERIFY(!xmlstore::writeStoreDoc(doc, &out));

    xmlstore::SeniorDoc senior;
    QVERIFY(xmlstore::writeSeniorDoc(senior, &out));
    senior.version = QStringLiteral("1\x01");
    QVERIFY(!xmlstore::writeSeniorDoc(senior, &out));
}

QTEST_GUILESS_MAIN(TestStoreFiles)
#include "test_store_files.moc"
