// Profile files: profile nodes, current profile, export/import, key records, bound macro
// copies, light records, custom lights, lock switches and sleep times.
#include "store_fixture.h"

namespace {

// Lists only the profile indexes, in the order of the select. As the select's result is ignored, a
// read that fails and adds nothing looks like a file without profiles.
QString nodeList(const QByteArray& path)
{
    std::vector<macroNodeInfo> nodes;
    CQuorinXML_SelectProFileAllNodes(path.constData(), &nodes);
    QStringList out;
    for (const macroNodeInfo& n : nodes) out << QString::fromStdString(n.index);
    return out.join(',');
}

// The profile bar's "create": last index in file order + 1, refused when it exists.
bool createNext(const QByteArray& path)
{
    std::vector<macroNodeInfo> nodes;
    CQuorinXML_SelectProFileAllNodes(path.constData(), &nodes);
    // An empty file counts as if profile 1 were there, so the first index made this way is 2. With
    // profiles 1 and 3 the result is 4, since only the last index counts and the gap at 2 is not
    // looked for. std::stoi throws on an index that is not a number.
    const int next = (nodes.empty() ? 1 : std::stoi(nodes.back().index)) + 1;
    // Held in a variable because both calls below use a pointer into it.
    const QByteArray index = QByteArray::number(next);
    if (CQuorinXML_IsExistenceSelectProfileNode(path.constData(), index.constData())) return false;
    return CQuorinXML_CreateProFileXmlParentNode(path.constData(), index.constData(),
                                                 QByteArray("Profile" + index).constData(), 0);
}

// The profile bar's "reset": delete and re-create under the same index and name.
void resetProfile(const QByteArray& path, const QByteArray& index)
{
    profileNodeInfo info;
    // If the profile is absent the select leaves the record alone, and this fill then makes the
    // name an empty text instead of unset memory.
    std::memset(&info, 0, sizeof(info));
    // The name has to be read before the delete, which removes it together with the node.
    // Everything else in the profile is lost on purpose: only index and name are carried over.
    CQuorinXML_SelectProfileNodeInfo(path.constData(), index.constData(), &info);
    CQuorinXML_DeleteProFileSelectedNode(path.constData(), index.constData());
    CQuorinXML_CreateProFileXmlParentNode(path.constData(), index.constData(), info.name, 0);
}

// Imitates a caller's pre-filled record: the key text and type read "-1" and the remaining bytes
// are 0x5A. A failed lookup must leave all of it as it is, and the fill contains no zero that
// could stand in for a terminator the store forgot to write.
keyOperateInfo presetKey()
{
    keyOperateInfo k;
    std::memset(&k, 0x5A, sizeof(k));
    std::strcpy(k.keyText, "-1");
    std::strcpy(k.operateType, "-1");
    return k;
}

// Makes a light record in which type, mode and brightness vary and the other fields are fixed. The
// values are matched to the fields by position, so a change in the field order of colorInfoData
// changes what is stored here.
colorInfoData lightRecord(int type, int mode, int brightness = 3)
{
    return colorInfoData{type, mode, brightness, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
}

}  // namespace

// Each test builds its own files below a StoreDir, so none depends on another having run. The
// functions ending in _data supply the rows for the test of the same name, which runs once for
// each row with a new directory.
class TestStoreProfiles : public QObject {
    Q_OBJECT
private slots:
    void profileNodeOrders_data();
    void profileNodeOrders();
    void currentProfile();
    void nodeInfoAndRename();
    void fileLayout();
    void exportImport_data();
    void exportImport();
    void importCleansName_data();
    void importCleansName();
    void exportRefusesForeignTarget();
    void keyRecords_data();
    void keyRecords();
    void keyAbsentLeavesBuffer();
    void keyReplaceDeleteCount();
    void boundMacroCopies();
    void lightRecords();
    void customLights();
    void defaultCustomLightFile();
    void functionsAndSleep();
};

// Ops: "+N" create N, "-N" delete N, "rN" reset N, "n" create the next index (caller rule).
void TestStoreProfiles::profileNodeOrders_data()
{
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QString>("nodes");
    // One digit for each op in the same order, 1 for success and 0 for refusal.
    QTest::addColumn<QString>("results");
    QTest::newRow("fresh file") << "+1"
                                << "1"
                                << "1";
    // After the delete the last index is 3, so the next one is 4 although 2 is free.
    QTest::newRow("gap left by delete is not filled") << "+1 +2 +3 -2 n"
                                                      << "1,3,4"
                                                      << "1,1,1,1,1";
    // Here the last index is 2 after the delete, so the next one is 3 again.
    QTest::newRow("deleting the last reuses its index") << "+1 +2 +3 -3 n"
                                                        << "1,2,3"
                                                        << "1,1,1,1,1";
    // The reset takes profile 1 out and puts it back, and it must return to the front. If it went
    // to the end, the last index would be 1, the next one 2, and that create would be refused
    // because 2 exists.
    QTest::newRow("reset keeps the order, create goes on") << "+1 +2 +3 r1 n n"
                                                           << "1,2,3,4,5"
                                                           << "1,1,1,1,1,1";
    // Profile 3 is created before profile 2, yet the list is ascending: the order comes from the
    // index and not from the time of creation.
    QTest::newRow("existing index refused") << "+1 +1 +3 +2"
                                            << "1,2,3"
                                            << "1,0,1,1";
    // The second op is "+" followed by "-2", so it tries to create the index -2.
    QTest::newRow("index below 1 refused") << "+0 +-2 +1"
                                           << "1"
                                           << "0,0,1";
    QTest::newRow("deleting an absent node") << "+1 -4"
                                             << "1"
                                             << "1,0";
}

// Runs the ops of one row one after another on the same file. Each op works on what the earlier
// ones left, and a refused op does not stop the row.
void TestStoreProfiles::profileNodeOrders()
{
    QFETCH(QString, ops);
    StoreDir d;
    const QByteArray p = d.path("appProfile_Default.xml");
    QVERIFY(CQuorinXML_CreateXMLFile(p.constData()));
    QStringList results;
    for (const QString& op : ops.split(' ')) {
        // Drops the op letter: "+12" leaves "12". For "n" this is empty and is not used, as
        // createNext() works out its own index.
        const QByteArray arg = op.mid(1).toLatin1();
        bool ok = false;
        if (op.startsWith('+'))
            ok = CQuorinXML_CreateProFileXmlParentNode(p.constData(), arg.constData(),
                                                       QByteArray("Profile" + arg).constData(), 0);
        else if (op.startsWith('-'))
            ok = CQuorinXML_DeleteProFileSelectedNode(p.constData(), arg.constData());
        else if (op.startsWith('r'))
            resetProfile(p, arg), ok = true;
        else if (op == "n")
            ok = createNext(p);
        // resetProfile() returns nothing, so a reset counts as 1 whatever happened; whether it
        // worked shows in the node list.
        results << QString::number(ok);
    }
    QTEST(nodeList(p), "nodes");
    QTEST(results.join(','), "results");
}

void TestStoreProfiles::currentProfile()
{
    StoreDir d;
    const QByteArray p = d.path("a.xml");
    // A missing file and a file without a current profile give the same -1, so this call alone
    // cannot tell a caller which of the two it is.
    QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(p.constData()), -1);  // no file
    QVERIFY(CQuorinXML_CreateXMLFile(p.constData()));
    QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(p.constData()), -1);  // none set yet
    // The file has no profile nodes yet, and setting the index works all the same.
    QVERIFY(CQuorinXML_ModifyXMLFileProfileIndex(p.constData(), 1));
    QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(p.constData()), 1);
    // The profile-switch key may name an index that has no node: it is kept all the same.
    QVERIFY(CQuorinXML_ModifyXMLFileProfileIndex(p.constData(), 7));
    QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(p.constData()), 7);
    // Setting the current profile has not created a node for it.
    QVERIFY(!CQuorinXML_IsExistenceSelectProfileNode(p.constData(), "7"));
}

void TestStoreProfiles::nodeInfoAndRename()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    profileNodeInfo info;
    std::memset(&info, 0, sizeof(info));
    QVERIFY(CQuorinXML_SelectProfileNodeInfo(p.constData(), "1", &info));
    QCOMPARE(QByteArray(info.name), QByteArray("Profile1"));

    // A long UTF-8 name is cut below 640 bytes without splitting a character.
    const QByteArray longName = QString(400, QChar(0x00E9)).toUtf8();  // 800 bytes
    QVERIFY(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", longName.constData()));
    QVERIFY(CQuorinXML_SelectProfileNodeInfo(p.constData(), "1", &info));
    // With one byte for the terminating zero, 639 bytes remain. The characters take two bytes
    // each, so 319 of them fit, which makes 638.
    QCOMPARE(int(std::strlen(info.name)), 638);
    QVERIFY(validUtf8(info.name));

    // Two characters of three bytes each. Since the long name is stored at this point, the check
    // below also shows that a shorter name replaces it completely.
    const QByteArray chinese = QString::fromUtf8("\xE6\xB8\xB8\xE6\x88\x8F").toUtf8();
    QVERIFY(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", chinese.constData()));
    std::vector<macroNodeInfo> nodes;
    QVERIFY(CQuorinXML_SelectProFileAllNodes(p.constData(), &nodes));
    // The node list has the name as UTF-8 bytes, the same as were passed in.
    QCOMPARE(QByteArray::fromStdString(nodes.at(0).name), chinese);

    // An absent node leaves the caller's zero fill alone.
    profileNodeInfo untouched;
    std::memset(&untouched, 0, sizeof(untouched));
    QVERIFY(!CQuorinXML_SelectProfileNodeInfo(p.constData(), "2", &untouched));
    QCOMPARE(untouched.name[0], '\0');
    // Renaming an absent profile is refused; it does not create one.
    QVERIFY(!CQuorinXML_ModifyProfileNodeInfo(p.constData(), "2", "x"));
}

// The written file: declaration, four-space indent, LF, the element layout of the store.
void TestStoreProfiles::fileLayout()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    // Stores one record of each kind in one profile, so the text below shows where keys, lights
    // and sleep times go in relation to each other.
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "41", "Esc", "0", "1", "1", "4"));
    // No light record has been added, so the lights element holds only the effect in use.
    QVERIFY(CQuorinXML_ModifyProFileMouseLightUsingIndex(p.constData(), "1", 0, 2));
    QVERIFY(CQuorinXML_SetProFileIntoSleepTimeInfo(p.constData(), "1", 600, 30));
    // Compared byte for byte: the order of elements and attributes, the indent and the line ends
    // all count. A deliberate change to the written layout has to be made here too.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<store version=\"1\" currentProfile=\"1\">\n"
        "    <profile index=\"1\" name=\"Profile1\">\n"
        "        <keys>\n"
        "            <key code=\"41\" text=\"Esc\" type=\"0\" value1=\"1\" value2=\"1\" value3=\"4\"/>\n"
        "        </keys>\n"
        "        <lights>\n"
        "            <inUse lightType=\"0\" mode=\"2\"/>\n"
        "        </lights>\n"
        "        <sleep lightSeconds=\"600\" keyboardMinutes=\"30\"/>\n"
        "    </profile>\n"
        "</store>\n";
    QCOMPARE(fileBytes(p), expected);
}

void TestStoreProfiles::exportImport_data()
{
    // The number of profiles the target file holds before the import.
    QTest::addColumn<int>("targetProfiles");
    QTest::addColumn<bool>("imported");
    QTest::addColumn<QString>("nodesAfter");
    QTest::newRow("empty target") << 0 << true << "1";
    QTest::newRow("three profiles") << 3 << true << "1,2,3,4";
    // The tenth profile is still accepted. It is listed after 9, so the order is numeric here as
    // well.
    QTest::newRow("nine profiles") << 9 << true << "1,2,3,4,5,6,7,8,9,10";
    // Ten profiles are the limit: the import is refused and the existing ten stay.
    QTest::newRow("full target") << 10 << false << "1,2,3,4,5,6,7,8,9,10";
}

// Takes one profile from a source file through an exported file into a target file. The number of
// profiles already in the target decides the new index, or whether the import is refused.
void TestStoreProfiles::exportImport()
{
    QFETCH(int, targetProfiles);
    StoreDir d;
    // Source: profile 2 "Gaming" with a key, a light and a custom light, exported to Gaming.xml.
    const QByteArray src = newProfileFile(d, "src.xml");
    QVERIFY(CQuorinXML_CreateProFileXmlParentNode(src.constData(), "2", "Gaming", 0));
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(src.constData(), "2", "4", "A", "6", "1", "1", "gg"));
    QVERIFY(CQuorinXML_AddProFileLightInfoItem(src.constData(), "2", lightRecord(0, 2)));
    QVERIFY(CQuorinXML_AddProFileCustomLightNode(src.constData(), "2", "0", "Alphabets", "Using", 0));
    const QByteArray exported = d.path("Gaming.xml");
    // The file to export into is created as an empty store before the export adds the profile to
    // it.
    QVERIFY(CQuorinXML_CreateXMLFile(exported.constData()));
    QVERIFY(CQuorinXML_ProFileExport(src.constData(), exported.constData(), "2", 0));
    // An export keeps the profile's own index; the file starts at 2 and is not numbered from 1.
    QCOMPARE(nodeList(exported), QString("2"));
    // The current profile was not set by this test, so the export itself points the file at the
    // profile it holds.
    QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(exported.constData()), 2);
    // Exporting again into the existing file replaces the node.
    QVERIFY(CQuorinXML_ModifyProfileNodeInfo(src.constData(), "2", "Gaming2"));
    QVERIFY(CQuorinXML_ProFileExport(src.constData(), exported.constData(), "2", 0));
    // Still one node after the second export. That its content is the newer one shows later, when
    // the imported profile is named "Gaming2".
    QCOMPARE(nodeList(exported), QString("2"));

    const QByteArray target = d.path("target.xml");
    QVERIFY(CQuorinXML_CreateXMLFile(target.constData()));
    for (int i = 1; i <= targetProfiles; ++i)
        QVERIFY(CQuorinXML_CreateProFileXmlParentNode(target.constData(), QByteArray::number(i).constData(),
                                                      "P", 0));
    // Gives the target a known current profile, so the check after the import can show that
    // importing does not switch to the new one. In the empty-target row no profile 1 exists yet,
    // which the call allows.
    QVERIFY(CQuorinXML_ModifyXMLFileProfileIndex(target.constData(), 1));
    const QByteArray before = fileBytes(target);

    // The "2" names the profile in the exported file. The index in the target is not passed in but
    // chosen by the import.
    QTEST(CQuorinXML_ProFileImport(target.constData(), exported.constData(), "2"), "imported");
    QTEST(nodeList(target), "nodesAfter");
    QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(target.constData()), 1);
    QFETCH(bool, imported);
    if (!imported) {
        // A refused import changes nothing in the file, not even its formatting.
        QCOMPARE(fileBytes(target), before);
        return;
    }
    // The target was filled with 1 to N without gaps, so the imported profile gets N + 1: with
    // three profiles it becomes 4.
    const QByteArray newIndex = QByteArray::number(targetProfiles + 1);
    profileNodeInfo info;
    QVERIFY(CQuorinXML_SelectProfileNodeInfo(target.constData(), newIndex.constData(), &info));
    QCOMPARE(QByteArray(info.name), QByteArray("Gaming2"));
    keyOperateInfo k = presetKey();
    // The import has to bring along what the profile contains, not just its name. The key is
    // checked here, the light record and the custom light below.
    QVERIFY(CQuorinXML_SelectProFileKeyOperateInfo(target.constData(), newIndex.constData(), "4", &k));
    QCOMPARE(QByteArray(k.value3), QByteArray("gg"));
    QVERIFY(CQuorinXML_IsProFileAlreadyHaveLightInfo(target.constData(), newIndex.constData(), 0, 2));
    std::vector<customLightNodeInfo> nodes;
    QVERIFY(CQuorinXML_SelectProFileCustomLightAllNodes(target.constData(), newIndex.constData(), &nodes));
    QCOMPARE(int(nodes.size()), 1);
    // An absent source profile imports nothing.
    QVERIFY(!CQuorinXML_ProFileImport(target.constData(), exported.constData(), "5"));
}

void TestStoreProfiles::importCleansName_data()
{
    // The name as written in the imported file (XML attribute text), and as listed afterwards.
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("listed");
    QTest::newRow("plain") << QByteArray("Gaming") << QByteArray("Gaming");
    // Each slash becomes an underscore and the dots stay, so the name can no longer be read as a
    // path through several folders.
    QTest::newRow("parent folders") << QByteArray("../../.config/x") << QByteArray(".._.._.config_x");
    QTest::newRow("backslash") << QByteArray("a\\b") << QByteArray("a_b");
    // The characters are given as references because an XML parser turns raw line breaks and tabs
    // in an attribute into spaces. Written this way they reach the import, which replaces each of
    // them with one underscore.
    QTest::newRow("control characters")
        << QByteArray("line&#10;break&#9;tab&#13;") << QByteArray("line_break_tab_");
    // This name has no slash to replace, so it is dropped as a whole. The replacement is made from
    // the new index, which is 2 because the target already has profile 1.
    QTest::newRow("dot dot") << QByteArray("..") << QByteArray("Profile2");
    QTest::newRow("empty") << QByteArray("") << QByteArray("Profile2");
    // Names are cut to 250 bytes on import, far shorter than the 638 bytes that
    // nodeInfoAndRename() gets through a rename.
    QTest::newRow("10 KB") << QByteArray(10240, 'n') << QByteArray(250, 'n');
    // Two-byte characters are cut whole: 125 of them fill 250 bytes.
    QTest::newRow("long, two-byte characters")
        << QByteArray("\xc3\xa9").repeated(200) << QByteArray("\xc3\xa9").repeated(125);
}

void TestStoreProfiles::importCleansName()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, listed);
    StoreDir d;
    const QByteArray source = d.path("source.xml");
    // The file is written by hand so that the name does not pass through the store's own writing
    // first. The given text goes into the attribute as it is, so a row must already have quotes,
    // ampersands and angle brackets escaped.
    writeBytes(source,
               "<?xml version=\"1.0\"?>\n<store version=\"1\" currentProfile=\"1\">"
               "<profile index=\"1\" name=\"" +
                   given + "\"/></store>\n");
    const QByteArray target = newProfileFile(d, "target.xml");
    QVERIFY(CQuorinXML_ProFileImport(target.constData(), source.constData(), "1"));
    std::vector<macroNodeInfo> nodes;
    QVERIFY(CQuorinXML_SelectProFileAllNodes(target.constData(), &nodes));
    QCOMPARE(int(nodes.size()), 2);
    // The imported profile has the highest index and is therefore the last in the list.
    QCOMPARE(QByteArray(nodes.back().name.c_str()), listed);
}

void TestStoreProfiles::exportRefusesForeignTarget()
{
    StoreDir d;
    const QByteArray src = newProfileFile(d, "src.xml");
    const QByteArray foreign = d.path("Profile1.xml");
    // Well-formed XML with another root element, so the refusals below cannot come from a parse
    // error.
    const QByteArray text = "<?xml version=\"1.0\"?>\n<notes><note>keep me</note></notes>\n";
    writeBytes(foreign, text);
    // Creating a store over a foreign file fails and does not replace it. The export is tried even
    // so, as a caller might ignore this result.
    QVERIFY(!CQuorinXML_CreateXMLFile(foreign.constData()));
    QVERIFY(!CQuorinXML_ProFileExport(src.constData(), foreign.constData(), "1", 0));
    // Checked after both refused calls, so it covers the create and the export.
    QCOMPARE(fileBytes(foreign), text);
    // Nor is a foreign file imported.
    QVERIFY(!CQuorinXML_ProFileImport(src.constData(), foreign.constData(), "1"));
    // The failed import left no new profile in the source store either.
    QCOMPARE(nodeList(src), QString("1"));
}

void TestStoreProfiles::keyRecords_data()
{
    // The first four columns are what is stored and the last two what is read back. They differ
    // where the store changes a text; the values 1 and 2 are "1" in every row.
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("keyText");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value3");
    QTest::addColumn<QByteArray>("expectKeyText");
    QTest::addColumn<QByteArray>("expectValue3");
    const QByteArray chinese = QString::fromUtf8("\xE4\xBD\xA0\xE5\xA5\xBD").toUtf8();
    QTest::newRow("remap") << QByteArray("41") << QByteArray("Esc") << QByteArray("0") << QByteArray("4")
                           << QByteArray("Esc") << QByteArray("4");
    QTest::newRow("combination") << QByteArray("30") << QByteArray("1") << QByteArray("2")
                                 << QByteArray("3,4") << QByteArray("1") << QByteArray("3,4");
    // A negative key code is stored and found like the others, and "-1" is a valid third value.
    QTest::newRow("Fn key code") << QByteArray("-10") << QByteArray("Fn") << QByteArray("5")
                                 << QByteArray("-1") << QByteArray("Fn") << QByteArray("-1");
    QTest::newRow("media code above 800") << QByteArray("801") << QByteArray("Play") << QByteArray("3")
                                          << QByteArray("2") << QByteArray("Play") << QByteArray("2");
    QTest::newRow("non-ASCII text and key text")
        << QByteArray("31") << chinese << QByteArray("6") << chinese << chinese << chinese;
    // Raw breaks and tabs in an XML attribute are read back as spaces, so they survive only if the
    // store writes them as references. The space at the end must stay too.
    QTest::newRow("line breaks and tabs survive")
        << QByteArray("32") << QByteArray("3") << QByteArray("6") << QByteArray("a\r\nb\tc ")
        << QByteArray("3") << QByteArray("a\r\nb\tc ");
    // XML 1.0 has no way to write these characters, not even as references, so they are left out.
    // The literal is split because the letter b would otherwise be taken as a further digit of the
    // hex escape before it.
    QTest::newRow("control characters are dropped") << QByteArray("33") << QByteArray("4") << QByteArray("6")
                                                    << QByteArray(
                                                           "a\x01\x1b"
                                                           "b")
                                                    << QByteArray("4") << QByteArray("ab");
    // The key text falls back to the key code, here "34", so a record does not come back with an
    // empty label.
    QTest::newRow("empty key text reads as the code")
        << QByteArray("34") << QByteArray("") << QByteArray("9") << QByteArray("1") << QByteArray("34")
        << QByteArray("1");
    // A caller's preset has "-1" as its key text, as presetKey() does. A stored record reading
    // "-1" would look the same as no record, so the code takes its place here as well.
    QTest::newRow("key text reading -1 is replaced")
        << QByteArray("35") << QByteArray("-1") << QByteArray("9") << QByteArray("1") << QByteArray("35")
        << QByteArray("1");
    // 2 + 2559 * 2 = 5120 bytes: cut to 5119 would split the last character, so 5118.
    const QByteArray longText = "ab" + QString(2559, QChar(0x00E9)).toUtf8();
    QTest::newRow("value3 cut below 5120 bytes") << QByteArray("36") << QByteArray("5") << QByteArray("6")
                                                 << longText << QByteArray("5") << longText.left(5118);
    // The path has 6006 bytes of plain ASCII, so no character can be split and the full 5119 bytes
    // are used.
    const QByteArray longPath = "/home/" + QByteArray(6000, 'x');
    QTest::newRow("long path cut at 5119") << QByteArray("37") << QByteArray("6") << QByteArray("8")
                                           << longPath << QByteArray("6") << longPath.left(5119);
}

// Stores one key record and reads it back in two ways, by its code and through the list of all
// bindings.
void TestStoreProfiles::keyRecords()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, keyText);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value3);
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", code.constData(),
                                                      keyText.constData(), type.constData(), "1", "1",
                                                      value3.constData()));
    // The preset has no zero bytes in the value fields, so a text that comes back without its end
    // is noticed.
    keyOperateInfo k = presetKey();
    QVERIFY(CQuorinXML_SelectProFileKeyOperateInfo(p.constData(), "1", code.constData(), &k));
    QTEST(QByteArray(k.keyText), "expectKeyText");
    QCOMPARE(QByteArray(k.operateType), type);
    QCOMPARE(QByteArray(k.value1), QByteArray("1"));
    QCOMPARE(QByteArray(k.value2), QByteArray("1"));
    // The length is bounded by the field, so a missing terminator gives a failed comparison and
    // not a read past the record.
    QTEST(QByteArray(k.value3, int(strnlen(k.value3, sizeof(k.value3)))), "expectValue3");
    // A length below the field size means that the terminating zero lies inside the field.
    QVERIFY(strnlen(k.value3, sizeof(k.value3)) < sizeof(k.value3));
    QVERIFY(validUtf8(k.value3));
    // The binding list carries the full key code first.
    std::vector<keyBindingInfo> all;
    QVERIFY(CQuorinXML_ProFileKeyInfoSelectAll(p.constData(), "1", &all));
    QCOMPARE(int(all.size()), 1);
    QCOMPARE(QByteArray(all[0].keyCode), code);
}

void TestStoreProfiles::keyAbsentLeavesBuffer()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    // The store holds one real record, so the lookups below fail because their arguments do not
    // match and not because there is nothing to find.
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "4", "A", "0", "1", "1", "5"));
    const keyOperateInfo preset = presetKey();
    // An unknown code, an unknown profile, a profile that is no number, a code with a letter
    // behind it, a missing file and an empty path. The "4x" case matters because reading just its
    // leading digits would find the stored key 4.
    struct Case {
        QByteArray path, prof, code;
    } cases[] = {{p, "1", "5"},
                 {p, "2", "4"},
                 {p, "x", "4"},
                 {p, "1", "4x"},
                 {d.path("missing.xml"), "1", "4"},
                 {QByteArray(), "1", "4"}};
    for (const Case& c : cases) {
        // A new copy for each case, so that a change made by one case is not carried into the
        // next.
        keyOperateInfo k = preset;
        QVERIFY(!CQuorinXML_SelectProFileKeyOperateInfo(c.path.constData(), c.prof.constData(),
                                                        c.code.constData(), &k));
        // Compares the whole record, so even a single byte written before the failure counts.
        QVERIFY2(std::memcmp(&k, &preset, sizeof(k)) == 0, c.code.constData());
    }
    // A write into a profile that has no node stores nothing.
    const QByteArray before = fileBytes(p);
    // The key exists in profile 1, but profile 3 does not. The write is refused and does not
    // create the profile.
    QVERIFY(!CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "3", "4", "A", "0", "1", "1", "5"));
    QCOMPARE(fileBytes(p), before);
}

void TestStoreProfiles::keyReplaceDeleteCount()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    // Macro 3 bound to two keys, macro 12 to one; re-saving a key keeps one record.
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "4", "A", "1", "1", "1", "3"));
    // The first two values differ from those of key 4, yet both keys count as bound to macro 3:
    // the count looks at the type and the third value.
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "5", "B", "1", "5", "2", "3"));
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "6", "C", "1", "1", "1", "12"));
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "6", "C", "1", "1", "1", "12"));
    // This record has the same third value but another type, so it must not count as a use of
    // macro 3.
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "7", "D", "6", "1", "1", "3"));
    std::vector<keyBindingInfo> all;
    QVERIFY(CQuorinXML_ProFileKeyInfoSelectAll(p.constData(), "1", &all));
    // Five writes to four different keys leave four records, as the second write of key 6 replaced
    // the first.
    QCOMPARE(int(all.size()), 4);
    // Counts the keys 4 and 5. Key 7 also holds a "3" but under type 6.
    QCOMPARE(CQuorinXML_GetProFileValueNum(p.constData(), "1", "1", "3"), 2);
    QCOMPARE(CQuorinXML_GetProFileValueNum(p.constData(), "1", "1", "12"), 1);
    QCOMPARE(CQuorinXML_GetProFileValueNum(p.constData(), "1", "1", "9"), 0);
    // An absent profile gives 0, the same as a macro that is not used, and not an error value.
    QCOMPARE(CQuorinXML_GetProFileValueNum(p.constData(), "2", "1", "3"), 0);
    // Replacing a key's record by another type.
    QVERIFY(CQuorinXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", "5", "B", "3", "1", "1", "2"));
    // Key 5 now has type 3, so only key 4 is left for the macro.
    QCOMPARE(CQuorinXML_GetProFileValueNum(p.constData(), "1", "1", "3"), 1);
    // Deleting matches the key code only; the Default page passes the key text as Latin-1.
    QVERIFY(CQuorinXML_DeleteProFileMacroWithKeyInfoItem(p.constData(), "1", "4", "\xE9"));
    keyOperateInfo k = presetKey();
    QVERIFY(!CQuorinXML_SelectProFileKeyOperateInfo(p.constData(), "1", "4", &k));
    // The delete went through although the key text passed was not "A". The failed lookup leaves
    // the preset "-1" in place.
    QCOMPARE(QByteArray(k.keyText), QByteArray("-1"));
    // Key 7 is still stored, but its type keeps it out of the count.
    QCOMPARE(CQuorinXML_GetProFileValueNum(p.constData(), "1", "1", "3"), 0);
}

void TestStoreProfiles::boundMacroCopies()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    // Two key presses make four events, which shows that the copy keeps the order across keys and
    // not only within one.
    std::vector<macroEventInfo> events = keyPress("1", "4", "A");
    const auto second = keyPress("2", "5", "B");
    events.insert(events.end(), second.begin(), second.end());
    // The profile gets its own copy of the events, filed under the macro index "3". No macro file
    // is involved in this test.
    QVERIFY(CQuorinXML_AddProFileBindMacroItem(p.constData(), "1", events, "3", "Macro3"));
    std::vector<macroEventInfo> out;
    QVERIFY(CQuorinXML_ProFileMacroWithKeyInfoSelectAll(p.constData(), "1", "3", "", &out));
    QCOMPARE(int(out.size()), 4);
    // Compares each record as a whole, so the unused bytes behind the texts have to match too.
    for (int i = 0; i < 4; ++i) QVERIFY(std::memcmp(&out[i], &events[i], sizeof(macroEventInfo)) == 0);
    // A second bind of the same macro replaces the copy.
    QVERIFY(CQuorinXML_AddProFileBindMacroItem(p.constData(), "1", keyPress("1", "6", "C"), "3", "Macro3"));
    // Emptied before reading again, so that the count below covers only this read.
    out.clear();
    QVERIFY(CQuorinXML_ProFileMacroWithKeyInfoSelectAll(p.constData(), "1", "3", "", &out));
    // Two events and not six: binding again replaces the copy, while adding events to a macro in
    // the macro store appends them.
    QCOMPARE(int(out.size()), 2);
    QCOMPARE(QByteArray(out[0].codeName), QByteArray("C"));
    // Removal by index; an absent copy gives an empty list.
    QVERIFY(CQuorinXML_DeleteProFileBindMacroNode(p.constData(), "1", "3", "Macro3"));
    QVERIFY(!CQuorinXML_DeleteProFileBindMacroNode(p.constData(), "1", "3", "Macro3"));
    out.clear();
    // An absent copy is reported as a failure, so a caller can tell it from a copy without events.
    QVERIFY(!CQuorinXML_ProFileMacroWithKeyInfoSelectAll(p.constData(), "1", "3", "", &out));
    QVERIFY(out.empty());
}

void TestStoreProfiles::lightRecords()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    // A profile without light data has no effect in use, which is given as -1.
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(p.constData(), "1", 0), -1);
    // Defaults of a new profile: types 0, 1, 2 in Wave; Wave becomes the effect in use.
    for (int t = 0; t < 3; ++t)
        QVERIFY(CQuorinXML_AddProFileLightInfoItem(p.constData(), "1", lightRecord(t, 2)));
    // The last argument is the light type and the result is the mode in use. The first record
    // added for a type also sets this, so no separate call was needed.
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(p.constData(), "1", 0), 2);
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(p.constData(), "1", 1), 2);
    // Adding another effect's record does not change the effect in use.
    QVERIFY(CQuorinXML_AddProFileLightInfoItem(p.constData(), "1", lightRecord(0, 8)));
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(p.constData(), "1", 0), 2);
    // A record is found by type and mode together: mode 8 was added for type 0 and is not there
    // for type 1.
    QVERIFY(CQuorinXML_IsProFileAlreadyHaveLightInfo(p.constData(), "1", 0, 8));
    QVERIFY(!CQuorinXML_IsProFileAlreadyHaveLightInfo(p.constData(), "1", 1, 8));

    // Modify stores under the arguments' type and mode, whatever the record says.
    colorInfoData changed{9, 9, 5, 4, 1, 2, 3, 4, 5, 6, 7, 0, 17, 18};
    // The record says type 9 and mode 9, but the call names 0 and 2, and those decide which record
    // is replaced.
    QVERIFY(CQuorinXML_ModifyProFileLightInfoItem(p.constData(), "1", 0, 2, changed));
    colorInfoData got;
    std::memset(&got, 0, sizeof(got));
    QVERIFY(CQuorinXML_SelectProfileColorDataInfo(p.constData(), "1", 0, 2, &got));
    // The same values as in changed, with the first two taken from the call.
    const colorInfoData expected{0, 2, 5, 4, 1, 2, 3, 4, 5, 6, 7, 0, 17, 18};
    QVERIFY(std::memcmp(&got, &expected, sizeof(got)) == 0);
    // Nothing was stored under the record's own 9 and 9.
    QVERIFY(!CQuorinXML_IsProFileAlreadyHaveLightInfo(p.constData(), "1", 9, 9));

    // Absent record: the caller's record is left as it was.
    colorInfoData keep{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // A copy to compare with, as the call below gets the address of keep itself.
    const colorInfoData keepCopy = keep;
    QVERIFY(!CQuorinXML_SelectProfileColorDataInfo(p.constData(), "1", 0, 10, &keep));
    QVERIFY(std::memcmp(&keep, &keepCopy, sizeof(keep)) == 0);

    // Effect in use: any id, also one without a record.
    QVERIFY(CQuorinXML_ModifyProFileMouseLightUsingIndex(p.constData(), "1", 0, 10));
    // The select just above found no record for type 0 and mode 10, and the mode can be in use
    // anyway. A caller has to expect an effect in use without stored colours.
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(p.constData(), "1", 0), 10);
    // The effect in use is kept for each type separately, so type 1 stays at 2.
    QCOMPARE(CQuorinXML_SelectProFileMouseLightTypeUsingIndex(p.constData(), "1", 1), 2);
    QVERIFY(CQuorinXML_ModifyProFileLightSynchronizeStatus(p.constData(), "1", 1));
    // Looks for the attribute in the file text, as no call for reading it back is used here.
    QVERIFY(fileBytes(p).contains("lightSync=\"1\""));
}

void TestStoreProfiles::customLights()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    const char* names[] = {"Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5"};
    // Nodes 0 and 1 are in use with the flags 0 and 1; the other three are not in use and have -1.
    for (int i = 0; i < 5; ++i)
        QVERIFY(CQuorinXML_AddProFileCustomLightNode(p.constData(), "1", QByteArray::number(i).constData(),
                                                     names[i], i < 2 ? "Using" : "UnUsing", i < 2 ? i : -1));
    // Index 2 is taken. The count of five below shows that nothing was added.
    QVERIFY(!CQuorinXML_AddProFileCustomLightNode(p.constData(), "1", "2", "again", "UnUsing", -1));
    std::vector<customLightNodeInfo> nodes;
    QVERIFY(CQuorinXML_SelectProFileCustomLightAllNodes(p.constData(), "1", &nodes));
    QCOMPARE(int(nodes.size()), 5);
    QCOMPARE(QByteArray(nodes[1].name), QByteArray("WASD+Arrows"));
    QCOMPARE(QByteArray(nodes[4].isUsing), QByteArray("UnUsing"));
    QCOMPARE(nodes[1].usingFlagIndex, 1);
    QCOMPARE(nodes[4].usingFlagIndex, -1);

    // These two calls hand flag 0 over from node 0 to node 3. They are independent changes: the
    // test releases the old node itself before it marks the new one.
    QVERIFY(CQuorinXML_ModifyProFileCustomLightNodeUsingStatus(p.constData(), "1", "0", "UnUsing", -1));
    QVERIFY(CQuorinXML_ModifyProFileCustomLightNodeUsingStatus(p.constData(), "1", "3", "Using", 0));
    QVERIFY(CQuorinXML_ModifyProFileCustomLightNodeName(p.constData(), "1", "3",
                                                        QByteArray(100, 'n').constData()));
    QVERIFY(!CQuorinXML_ModifyProFileCustomLightNodeName(p.constData(), "1", "7", "x"));
    // The list still holds the five nodes from the first read, so it is emptied before the second.
    nodes.clear();
    QVERIFY(CQuorinXML_SelectProFileCustomLightAllNodes(p.constData(), "1", &nodes));
    QCOMPARE(QByteArray(nodes[0].isUsing), QByteArray("UnUsing"));
    QCOMPARE(nodes[0].usingFlagIndex, -1);
    QCOMPARE(nodes[3].usingFlagIndex, 0);
    // The name of 100 bytes was accepted and comes back as 63, leaving room for the terminating
    // zero.
    QCOMPARE(QByteArray(nodes[3].name), QByteArray(63, 'n'));

    // Cells: appended in order, a second cell at one position replaces the first.
    customLightCellInfo cell;
    // The fields not set below, such as the red and green parts, have to be 0.
    std::memset(&cell, 0, sizeof(cell));
    std::strcpy(cell.keyCode, "20");
    std::strcpy(cell.codeName, "Q");
    cell.indexX = 2, cell.indexY = 1, cell.colorB = 255, cell.transparentNum = 128;
    QVERIFY(CQuorinXML_AddProFileCustomLightDataInfo(p.constData(), "1", "3", cell));
    // Only the code, the label and the second coordinate change, so this cell goes to position 2,
    // 2 beside the one at 2, 1. The label's last byte is not valid UTF-8 by itself.
    std::strcpy(cell.keyCode, "26"), std::strcpy(cell.codeName, "W\xE9"), cell.indexY = 2;  // Latin-1 label
    QVERIFY(CQuorinXML_AddProFileCustomLightDataInfo(p.constData(), "1", "3", cell));
    // Position, code and label stay the same and just the colour changes, so the next call has to
    // replace the cell at 2, 2.
    cell.colorR = 255;
    QVERIFY(CQuorinXML_AddProFileCustomLightDataInfo(p.constData(), "1", "3", cell));
    // A cell for a node that does not exist is refused; the node is not created.
    QVERIFY(!CQuorinXML_AddProFileCustomLightDataInfo(p.constData(), "1", "9", cell));
    std::vector<customLightCellInfo> cells;
    QVERIFY(CQuorinXML_ProFileCustomLightInfoSelectAll(p.constData(), "1", "3", &cells));
    // Three successful adds give two cells. The replaced one stays in second place with the new
    // colour.
    QCOMPARE(int(cells.size()), 2);
    QCOMPARE(QByteArray(cells[0].keyCode), QByteArray("20"));
    QCOMPARE(cells[1].colorR, 255);
    QCOMPARE(cells[1].transparentNum, 128);
    // The label went in as Latin-1 and comes back as UTF-8, so the two sides are decoded
    // differently before they are compared.
    QCOMPARE(QString::fromUtf8(cells[1].codeName), QString::fromLatin1("W\xE9"));

    // Clear: true for an existing node (also when already empty), false for a missing one.
    QVERIFY(CQuorinXML_ClearProFileCustomLightNode(p.constData(), "1", "3"));
    QVERIFY(CQuorinXML_ClearProFileCustomLightNode(p.constData(), "1", "3"));
    QVERIFY(!CQuorinXML_ClearProFileCustomLightNode(p.constData(), "1", "8"));
    QVERIFY(!CQuorinXML_ClearProFileCustomLightNode(p.constData(), "2", "3"));
    cells.clear();
    // Clearing takes the cells and keeps the node, which is why this read succeeds with an empty
    // list. For a missing node the clear itself failed above.
    QVERIFY(CQuorinXML_ProFileCustomLightInfoSelectAll(p.constData(), "1", "3", &cells));
    QVERIFY(cells.empty());
}

void TestStoreProfiles::defaultCustomLightFile()
{
    StoreDir d;
    const QByteArray file = d.path("customLightDefaultConfig.xml");
    // This file has its own root element and no profiles, so the nodes stand directly below the
    // root. It is read by a separate call that takes a file and a node index but no profile index.
    writeBytes(
        file,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<customLight>\n"
        " <customLed index=\"0\" name=\"Alphabets\" isUsing=\"Using\" usingFlagIndex=\"0\">\n"
        "  <item keyCode=\"20\" codeName=\"Q\" indexX=\"2\" indexY=\"1\" colorR=\"0\" colorG=\"0\" "
        "colorB=\"255\" transparentNum=\"128\"/>\n"
        "  <item keyCode=\"26\" codeName=\"W\" indexX=\"2\" indexY=\"2\" colorR=\"0\" colorG=\"0\" "
        "colorB=\"255\" transparentNum=\"128\"/>\n"
        " </customLed>\n"
        " <customLed index=\"1\" name=\"WASD+Arrows\" isUsing=\"Using\" usingFlagIndex=\"1\">\n"
        "  <item keyCode=\"82\" codeName=\"Up\" indexX=\"5\" indexY=\"16\" colorR=\"255\" colorG=\"0\" "
        "colorB=\"0\" transparentNum=\"128\"/>\n"
        " </customLed>\n"
        " <customLed index=\"2\" name=\"Custom 3\" isUsing=\"UnUsing\" usingFlagIndex=\"-1\"/>\n"
        "</customLight>\n");
    std::vector<customLightCellInfo> cells;
    QVERIFY(CQuorinXML_XmlCustomLightInfoSelectAll(file.constData(), "0", &cells));
    QCOMPARE(int(cells.size()), 2);
    // The cells come in file order, so the second one is "W".
    QCOMPARE(QByteArray(cells[1].codeName), QByteArray("W"));
    QCOMPARE(cells[1].indexY, 2);
    QCOMPARE(cells[1].colorB, 255);
    // The list is not emptied between the calls: the one cell of node 1 goes behind the two of
    // node 0.
    QVERIFY(CQuorinXML_XmlCustomLightInfoSelectAll(file.constData(), "1", &cells));
    QCOMPARE(int(cells.size()), 3);  // appended
    QCOMPARE(cells[2].indexX, 5);
    // Node 2 exists without cells. That counts as success and adds nothing, so the size stays at
    // 3.
    QVERIFY(CQuorinXML_XmlCustomLightInfoSelectAll(file.constData(), "2", &cells));
    QCOMPARE(int(cells.size()), 3);
    // The caller's temporary copy may have failed: an empty path gives nothing.
    QVERIFY(!CQuorinXML_XmlCustomLightInfoSelectAll("", "0", &cells));
    QVERIFY(!CQuorinXML_XmlCustomLightInfoSelectAll(d.path("none.xml").constData(), "0", &cells));
    // The two failed reads have neither added to the list nor emptied it.
    QCOMPARE(int(cells.size()), 3);
}

void TestStoreProfiles::functionsAndSleep()
{
    StoreDir d;
    const QByteArray p = newProfileFile(d);
    // Nothing stored (or no file): all four texts read "0", even without a pre-fill.
    profileFunctionInfo f;
    // With this fill none of the texts has an end or reads "0", so the expected values can only
    // come from the call, which writes them even though it returns false.
    std::memset(&f, 'z', sizeof(f));
    QVERIFY(!CQuorinXML_GetProFileFunctionInfo(p.constData(), "1", &f));
    for (const char* t : {f.altTab, f.altF4, f.shiftTab, f.winKey}) QCOMPARE(QByteArray(t), QByteArray("0"));
    // Filled again, so the zeros from the call before cannot pass for the result of the
    // missing-file case.
    std::memset(&f, 'z', sizeof(f));
    QVERIFY(!CQuorinXML_GetProFileFunctionInfo(d.path("none.xml").constData(), "1", &f));
    QCOMPARE(QByteArray(f.winKey), QByteArray("0"));

    QVERIFY(CQuorinXML_AddProFileFunctionInfo(p.constData(), "1", "1", "0", "0", "0"));
    // The second write replaces the first: shiftTab goes from "0" to "1". The last text is too
    // long for its field.
    QVERIFY(CQuorinXML_AddProFileFunctionInfo(p.constData(), "1", "1", "0", "1", "123456789"));
    QVERIFY(CQuorinXML_GetProFileFunctionInfo(p.constData(), "1", &f));
    QCOMPARE(QByteArray(f.altTab), QByteArray("1"));
    QCOMPARE(QByteArray(f.altF4), QByteArray("0"));
    QCOMPARE(QByteArray(f.shiftTab), QByteArray("1"));
    // Nine digits went in and seven come back, which leaves the last byte for the terminating
    // zero.
    QCOMPARE(QByteArray(f.winKey), QByteArray("1234567"));

    // Sleep: the caller's defaults stay until something is stored.
    sleepTimeInfo s{600, 30};
    // Other than with the switches above, a failed read does not write defaults here. A caller has
    // to fill in its own values first, as s does with 600 and 30.
    QVERIFY(!CQuorinXML_GetProFileIntoSleepTimeInfo(p.constData(), "1", &s));
    QCOMPARE(s.lightSeconds, 600);
    QCOMPARE(s.keyboardMinutes, 30);
    QVERIFY(CQuorinXML_SetProFileIntoSleepTimeInfo(p.constData(), "1", 120, 5));
    QVERIFY(CQuorinXML_GetProFileIntoSleepTimeInfo(p.constData(), "1", &s));
    QCOMPARE(s.lightSeconds, 120);
    QCOMPARE(s.keyboardMinutes, 5);
    // Profile 4 does not exist, so there is no node to keep the times and the call is refused.
    QVERIFY(!CQuorinXML_SetProFileIntoSleepTimeInfo(p.constData(), "4", 1, 1));
}

// Supplies main() without a GUI application, one for this test class alone. The moc file below
// belongs to the class defined in this source file.
QTEST_GUILESS_MAIN(TestStoreProfiles)
#include "test_store_profiles.moc"
