// The macro store (macros and their events) and the senior-key store.
#include "store_fixture.h"

namespace {

// Gives the macros as "index:name" texts joined by spaces, in the order the select returns them,
// so one string comparison checks indexes, names and order together. The result of the select is
// not looked at: a failed read that adds nothing looks like a store without macros, and tests that
// care check the returned bool themselves.
QString macroList(const QByteArray& path)
{
    std::vector<macroNodeInfo> nodes;
    CQuorinXML_SelectMacroAllNodes(path.constData(), &nodes);
    QStringList out;
    for (const macroNodeInfo& n : nodes)
        out << QString::fromStdString(n.index) + ':' + QString::fromStdString(n.name);
    return out.join(' ');
}

// "1d 1u 2dX": mark, first letter of down/up, and the key name when it is not "K".
QString eventList(const QByteArray& path, const char* index)
{
    std::vector<macroEventInfo> events;
    // The result is dropped here too, so an absent macro and an empty one can both read as "".
    // macrosAscending() tells them apart by calling the select directly.
    CQuorinXML_SelectAllKeyOrMouseEvent(path, index, &events);
    QStringList out;
    for (const macroEventInfo& e : events) {
        // An event with mark "2", text "down" and name "X" becomes "2dX"; the same event named "K"
        // becomes "2d".
        QString s = QString::fromUtf8(e.mark) + QChar(e.operateExplain[0]);
        // pairs() names its keys "K", so a name shows up only on an event that an update has
        // replaced.
        if (QByteArray(e.codeName) != "K") s += QString::fromUtf8(e.codeName);
        out << s;
    }
    return out.join(' ');
}

// Builds the event list for several key presses, in the order of the marks given. The marks "1"
// and "2" are read back by eventList() as "1d 1u 2d 2u", a down and an up event for each mark.
std::vector<macroEventInfo> pairs(std::initializer_list<const char*> marks)
{
    std::vector<macroEventInfo> out;
    for (const char* m : marks) {
        const auto p = keyPress(m, "14", "K");
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// Builds a record with index, type and name set, the four key texts empty and the values 0 except
// for slots 16 to 20. Tests change single fields of the result before storing it.
seniorKeyInfoStu seniorRecord(int index, int type, const char* name)
{
    seniorKeyInfoStu r;
    // The zero fill supplies the end of the name, since the strncpy below leaves the last byte
    // alone when the name is too long. It also gives the unused bytes a known value for the memcmp
    // checks in seniorKeys().
    std::memset(&r, 0, sizeof(r));
    r.index = index;
    r.type = type;
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    // These five slots come out as "15,36,36,15,10" near the end of the stored values attribute,
    // after sixteen zeros and before slot 21; seniorFileCreation() checks that text.
    r.value[16] = 15, r.value[17] = 36, r.value[18] = 36, r.value[19] = 15, r.value[20] = 10;
    return r;
}

// Joins the record indexes with commas in the order of the select, so the result shows the stored
// order as well as which records exist.
QString seniorIndexes(const QByteArray& path)
{
    std::vector<seniorKeyInfoStu> all;
    CQuorinXML_SeniorKey_SelectAllInfoItem(path.constData(), &all);
    QStringList out;
    for (const seniorKeyInfoStu& r : all) out << QString::number(r.index);
    return out.join(',');
}

}  // namespace

// Each test works on files below its own StoreDir and relies on nothing another test has left, so
// the tests can be run singly. Within a test the steps build on each other, and moving one changes
// what the later checks see.
class TestStoreMacros : public QObject {
    Q_OBJECT
private slots:
    void macrosAscending();
    // QtTest finds the rows for eventEdits() by this name with the _data suffix, so the two have
    // to be renamed together.
    void eventEdits_data();
    void eventEdits();
    void eventFieldsBounded();
    void seniorKeys();
    void seniorFileCreation();
};

void TestStoreMacros::macrosAscending()
{
    StoreDir d;
    const QByteArray p = d.path("appMacro.xml");
    QVERIFY(CQuorinXML_CreateXMLFile(p.constData()));
    QCOMPARE(macroList(p), QString());
    // The creation order 4, 1, 12, 2 differs from the expected list, and sorting the indexes as
    // text would put 12 before 2. Only a numeric ascending order passes the check below.
    for (const char* i : {"4", "1", "12", "2"})
        QVERIFY(
            CQuorinXML_CreateMacroXmlParentNode(p.constData(), i, QByteArray("Macro").append(i).constData()));
    // An index in use, the index 0 and a text that is no number are all refused. The list that
    // follows still has just the four macros, so the refused calls added nothing.
    QVERIFY(!CQuorinXML_CreateMacroXmlParentNode(p.constData(), "2", "again"));
    QVERIFY(!CQuorinXML_CreateMacroXmlParentNode(p.constData(), "0", "zero"));
    QVERIFY(!CQuorinXML_CreateMacroXmlParentNode(p.constData(), "x", "nan"));
    QCOMPARE(macroList(p), QString("1:Macro1 2:Macro2 4:Macro4 12:Macro12"));

    // The new name is a single three-byte UTF-8 character. The macro keeps its index and its place
    // between 1 and 12.
    QVERIFY(CQuorinXML_ModifyMacroNodeName(p.constData(), "4", "\xE5\xAE\x8F"));
    QVERIFY(!CQuorinXML_ModifyMacroNodeName(p.constData(), "5", "none"));
    QVERIFY(CQuorinXML_DeleteMacroNode(p.constData(), "2"));
    QVERIFY(!CQuorinXML_DeleteMacroNode(p.constData(), "2"));
    QCOMPARE(macroList(p), QString::fromUtf8("1:Macro1 4:\xE5\xAE\x8F 12:Macro12"));

    // Stored order is replay order; an empty macro still reads as success.
    std::vector<macroEventInfo> events;
    QVERIFY(CQuorinXML_SelectAllKeyOrMouseEvent(p.constData(), "1", &events));
    QVERIFY(events.empty());
    // Macro 2 was deleted above. Reading it fails, unlike reading the empty macro 1, and adding
    // events to it fails as well instead of creating it.
    QVERIFY(!CQuorinXML_SelectAllKeyOrMouseEvent(p.constData(), "2", &events));
    QVERIFY(!CQuorinXML_AddKeyOrMouseEventItem(p.constData(), pairs({"1"}), "2"));
    QVERIFY(CQuorinXML_AddKeyOrMouseEventItem(p.constData(), pairs({"1", "2"}), "1"));
    // A second add puts its events behind the stored ones; it does not replace the first list.
    QVERIFY(CQuorinXML_AddKeyOrMouseEventItem(p.constData(), pairs({"3"}), "1"));
    QCOMPARE(eventList(p, "1"), QString("1d 1u 2d 2u 3d 3u"));

    // Deleting a macro takes its events; re-creating it gives an empty macro.
    QVERIFY(CQuorinXML_DeleteMacroNode(p.constData(), "1"));
    QVERIFY(CQuorinXML_CreateMacroXmlParentNode(p.constData(), "1", "Macro1"));
    QCOMPARE(eventList(p, "1"), QString());
}

// Ops on a macro holding pairs 1, 2, 3: "del M", "upd M W" (W = 0 down, 1 up),
// "mov M W D" (D = 1 earlier, 0 later), "add M".
void TestStoreMacros::eventEdits_data()
{
    QTest::addColumn<QString>("op");
    // The result column is what the call returns, and the events column is the whole list
    // afterwards. Rows that expect false therefore expect the starting list.
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("events");
    const QString start = "1d 1u 2d 2u 3d 3u";
    QTest::newRow("delete a pair") << "del 2" << true << "1d 1u 3d 3u";
    QTest::newRow("mark compared as a number") << "del 02" << true << "1d 1u 3d 3u";
    QTest::newRow("delete an absent mark") << "del 9" << false << start;
    QTest::newRow("update the up event") << "upd 2 1" << true << "1d 1u 2d 2uX 3d 3u";
    QTest::newRow("update the down event") << "upd 3 0" << true << "1d 1u 2d 2u 3dX 3u";
    QTest::newRow("update an absent event") << "upd 7 0" << false << start;
    // A move changes places with one neighbouring event and does not carry the pair along: 2d goes
    // before 1u, which leaves 1u between 2d and 2u.
    QTest::newRow("move down event earlier") << "mov 2 0 1" << true << "1d 2d 1u 2u 3d 3u";
    QTest::newRow("move up event later") << "mov 2 1 0" << true << "1d 1u 2d 3d 2u 3u";
    // At either end of the list the move is refused; it does not wrap round to the other end.
    QTest::newRow("first event cannot move earlier") << "mov 1 0 1" << false << start;
    QTest::newRow("last event cannot move later") << "mov 3 1 0" << false << start;
    QTest::newRow("append a pair") << "add 4" << true << "1d 1u 2d 2u 3d 3u 4d 4u";
}

// Runs one row against a fresh macro. The macro index 5 is not used as a mark in the rows, so a
// call that confused the two would not find its event.
void TestStoreMacros::eventEdits()
{
    QFETCH(QString, op);
    StoreDir d;
    const QByteArray p = d.path("appMacro.xml");
    QVERIFY(CQuorinXML_CreateXMLFile(p.constData()));
    QVERIFY(CQuorinXML_CreateMacroXmlParentNode(p.constData(), "5", "Macro5"));
    QVERIFY(CQuorinXML_AddKeyOrMouseEventItem(p.constData(), pairs({"1", "2", "3"}), "5"));
    // Taken after the setup, so the comparison at the end covers only the operation under test.
    const QByteArray before = fileBytes(p);

    const QStringList a = op.split(' ');
    // Kept in a variable because the calls below take a pointer into its bytes.
    const QByteArray mark = a.value(1).toLatin1();
    bool result = false;
    if (a[0] == "del") {
        result = CQuorinXML_DeleteEventItem(p.constData(), "5", mark.constData());
    } else if (a[0] == "upd") {
        const int which = a[2].toInt();
        // The replacement keeps the mark and the direction and changes the name to X, so the list
        // shows which event of the pair was hit. Its text has to agree with which, as the list
        // takes its letter from there.
        const macroEventInfo e =
            makeEvent(mark.constData(), "99", "key", "27", "X", which == 0 ? "down" : "up");
        result = CQuorinXML_UpdateEventItem(p.constData(), "5", mark.constData(), which, e);
    } else if (a[0] == "mov") {
        // The op text gives the event before the direction, but the call takes the direction
        // first: "mov 2 0 1" passes 1 and then 0.
        result = CQuorinXML_MacroEventItemUpOrDownOperate(p.constData(), "5", mark.constData(), a[3].toInt(),
                                                          a[2].toInt());
    } else if (a[0] == "add") {
        result = CQuorinXML_AddKeyOrMouseEventItem(p.constData(), pairs({mark.constData()}), "5");
    }
    QTEST(result, "result");
    QTEST(eventList(p, "5"), "events");
    // A refused edit has to leave the file the same byte for byte, not just give the same event
    // list.
    if (!result) QCOMPARE(fileBytes(p), before);
}

// Full-width fields without a terminating zero and over-long texts do not overrun the record.
void TestStoreMacros::eventFieldsBounded()
{
    StoreDir d;
    const QByteArray p = d.path("appMacro.xml");
    QVERIFY(CQuorinXML_CreateXMLFile(p.constData()));
    QVERIFY(CQuorinXML_CreateMacroXmlParentNode(p.constData(), "1", "Macro1"));
    macroEventInfo e = makeEvent("1", "0", "key", "4", "", "down");
    std::memset(e.codeName, 'A', sizeof(e.codeName));  // no terminating zero
    std::memset(e.delay, '7', sizeof(e.delay));
    const QByteArray caption = QString(40, QChar(0x4E2D)).toUtf8();  // 120 bytes
    macroEventInfo f = makeEvent("1", "5", "key", "4", "", "up");
    // This reads a whole field's worth of bytes from caption, so caption must stay at least as
    // long as codeName. Like the memset above, it leaves no terminating zero.
    std::memcpy(f.codeName, caption.constData(), sizeof(f.codeName));  // cut mid-character
    QVERIFY(CQuorinXML_AddKeyOrMouseEventItem(p.constData(), {e, f}, "1"));
    std::vector<macroEventInfo> out;
    QVERIFY(CQuorinXML_SelectAllKeyOrMouseEvent(p.constData(), "1", &out));
    QCOMPARE(int(out.size()), 2);
    // One byte goes to the terminating zero, so 63 of the letters come back, and 15 of the digits
    // in the shorter delay field.
    QCOMPARE(QByteArray(out[0].codeName), QByteArray(63, 'A'));
    QCOMPARE(QByteArray(out[0].delay), QByteArray(15, '7'));
    QCOMPARE(QByteArray(out[0].operateExplain), QByteArray("down"));
    QCOMPARE(QByteArray(out[1].codeName), caption.left(63));  // 21 whole characters
    QVERIFY(validUtf8(out[1].codeName));
}

void TestStoreMacros::seniorKeys()
{
    StoreDir d;
    const QByteArray p = d.path("SeniorKeyConfig.xml");
    QVERIFY(CQuorinXML_SeniorKey_CreateXMLFile(p.constData()));
    QVERIFY(CQuorinXML_SeniorKey_CreateProFileXmlParentNode(p.constData()));
    QVERIFY(CQuorinXML_SeniorKey_CreateProFileXmlParentNode(p.constData()));  // idempotent
    std::vector<seniorKeyInfoStu> all;
    QVERIFY(CQuorinXML_SeniorKey_SelectAllInfoItem(p.constData(), &all));
    QVERIFY(all.empty());

    seniorKeyInfoStu dks = seniorRecord(5, 1, "DKS5");
    std::strcpy(dks.key[0], "4");
    std::strcpy(dks.key[1], "3,5");
    // The repeating 0, 1, 2, 3 makes two exchanged neighbours visible in the memcmp below; equal
    // values would hide them.
    for (int i = 0; i < 16; ++i) dks.value[i] = i % 4;
    QVERIFY(CQuorinXML_SeniorKey_AddInfoItem(p.constData(), 1, dks));
    QVERIFY(CQuorinXML_SeniorKey_AddInfoItem(p.constData(), 2, seniorRecord(1, 2, "MT1")));
    QVERIFY(CQuorinXML_SeniorKey_AddInfoItem(p.constData(), 3, seniorRecord(2, 3, "TGL2")));
    // Index 5 already belongs to a record of type 1, and a record of type 2 cannot take it either:
    // an index is unique across types. Index 0 is refused as with macros.
    QVERIFY(!CQuorinXML_SeniorKey_AddInfoItem(p.constData(), 2, seniorRecord(5, 2, "MT5")));
    QVERIFY(!CQuorinXML_SeniorKey_AddInfoItem(p.constData(), 2, seniorRecord(0, 2, "MT0")));
    // The records went in as 5, 1, 2 and are listed ascending, so all[2] below is the record with
    // index 5.
    QCOMPARE(seniorIndexes(p), QString("1,2,5"));
    QVERIFY(CQuorinXML_SeniorKey_SelectAllInfoItem(p.constData(), &all));
    QVERIFY(std::memcmp(&all[2], &dks, sizeof(dks)) == 0);  // the whole record comes back

    // Modify replaces the whole record by index; a missing index is refused.
    seniorKeyInfoStu tgl = seniorRecord(2, 3, "TGL2");
    std::strcpy(tgl.key[0], "128,4");
    tgl.value[21] = 1;
    QVERIFY(CQuorinXML_SeniorKey_ModifyInfoItem(p.constData(), 3, tgl));
    QVERIFY(!CQuorinXML_SeniorKey_ModifyInfoItem(p.constData(), 3, seniorRecord(9, 3, "TGL9")));
    // Emptied first so that all[1] surely comes from this read and not from the one before.
    all.clear();
    QVERIFY(CQuorinXML_SeniorKey_SelectAllInfoItem(p.constData(), &all));
    QVERIFY(std::memcmp(&all[1], &tgl, sizeof(tgl)) == 0);

    // Delete needs index and type to match.
    QVERIFY(!CQuorinXML_SeniorKey_DeleteInfoItem(p.constData(), 1, 2));
    // The type comes before the index in this call. Record 2 has type 3, so type 1 with index 2
    // found nothing above, while 3 with 2 matches.
    QVERIFY(CQuorinXML_SeniorKey_DeleteInfoItem(p.constData(), 3, 2));
    QVERIFY(!CQuorinXML_SeniorKey_DeleteInfoItem(p.constData(), 3, 2));
    QCOMPARE(seniorIndexes(p), QString("1,5"));
}

void TestStoreMacros::seniorFileCreation()
{
    StoreDir d;
    // The two nested folders are not made by this test itself; creating the file has to cope with
    // that.
    const QByteArray p = d.path("sub/dir/SeniorKeyConfig.xml");
    QVERIFY(CQuorinXML_SeniorKey_CreateXMLFile(p.constData()));
    QVERIFY(CQuorinXML_SeniorKey_AddInfoItem(p.constData(), 1, seniorRecord(1, 1, "DKS1")));
    // Taken once the file holds a record, so a second create that started the file afresh would
    // show up.
    const QByteArray before = fileBytes(p);
    // An existing file is never truncated.
    QVERIFY(CQuorinXML_SeniorKey_CreateXMLFile(p.constData()));
    QCOMPARE(fileBytes(p), before);
    // Pins the attribute names and their order as well as the 22 values, which are written as one
    // comma-separated text. Empty key texts are still written as attributes.
    QVERIFY(before.contains(
        "<seniorKey index=\"1\" name=\"DKS1\" type=\"1\" key1=\"\" key2=\"\" key3=\"\" key4=\"\" "
        "values=\"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,15,36,36,15,10,0\"/>"));
    // The macro and profile calls do not treat it as theirs, and the other way round.
    QVERIFY(!CQuorinXML_CreateMacroXmlParentNode(p.constData(), "1", "Macro1"));
    QCOMPARE(fileBytes(p), before);
    const QByteArray macros = d.path("appMacro.xml");
    QVERIFY(CQuorinXML_CreateXMLFile(macros.constData()));
    std::vector<seniorKeyInfoStu> all;
    // This macro file exists and is well formed, so the refusal depends on its kind. Creating a
    // senior-key file over it fails too, although creating over an existing senior-key file
    // succeeds above.
    QVERIFY(!CQuorinXML_SeniorKey_SelectAllInfoItem(macros.constData(), &all));
    QVERIFY(!CQuorinXML_SeniorKey_CreateXMLFile(macros.constData()));
}

// Supplies main() with a core application and no GUI. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStoreMacros)
#include "test_store_macros.moc"
