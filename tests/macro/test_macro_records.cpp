// The event record's fields, the numbering of macros and pairs, the hook key remapping and the
// exchange file, without a dialog.
#include <QtTest>

#include <cstring>

#include "macroFixture.h"
#include "ui/macro/macroExchangeFile.h"

using macroFixture::describe;

namespace {

// Builds a macro list in the order given, each entry holding its index as decimal text and the
// same name "m". So macros({1, 7}) gives {"1", "m"} and {"7", "m"}. A test that cares about a name
// changes it afterwards, as namesOfFiles does with the last entry.
std::vector<macroNodeInfo> macros(std::initializer_list<int> indexes)
{
    std::vector<macroNodeInfo> out;
    for (int i : indexes) out.push_back({std::to_string(i), "m"});
    return out;
}

}  // namespace

// Tests plain functions on values built inside each test, so no state passes between slots and
// their order does not matter. Qt Test pairs a slot with the one of the same name ending in _data
// and runs it once per row. The expected results therefore sit in the tables, and the short slots
// below them only fetch, call and compare.
class TestMacroRecords : public QObject {
    Q_OBJECT

private slots:
    // The first index no macro uses and no key is bound to (a deleted macro's keys keep theirs).
    void newIndexFillsTheFirstGap_data()
    {
        // "stored" holds the indexes of the macros in the list and "bound" those that a key still
        // refers to. The two expected results differ where there is a gap: a new macro takes it,
        // an import does not.
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QList<int>>("bound");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("imported");  // an import goes above the last macro
        QTest::newRow("empty") << QList<int>{} << QList<int>{} << 1 << 1;
        QTest::newRow("gap") << QList<int>{1, 2, 4} << QList<int>{} << 3 << 5;
        QTest::newRow("no 1") << QList<int>{2, 3} << QList<int>{} << 1 << 4;
        QTest::newRow("full") << QList<int>{1, 2, 3} << QList<int>{} << 4 << 4;
        // 1 is free in the list but bound and 2 is stored, so a new macro gets 3. The import
        // starts above the last stored index, 2, and also lands on 3.
        QTest::newRow("deleted 1 still bound") << QList<int>{2} << QList<int>{1} << 3 << 3;
        QTest::newRow("deleted last still bound") << QList<int>{1, 2} << QList<int>{3, 4} << 5 << 5;
        // A new macro passes 1, 2 and 4 as stored and 3 and 5 as bound, which leaves 6. The import
        // starts at 5, just above the last stored index, finds it bound and moves on to 6 as well.
        QTest::newRow("gap bound, stored bound") << QList<int>{1, 2, 4} << QList<int>{2, 3, 5} << 6 << 6;
        QTest::newRow("bound, none stored") << QList<int>{} << QList<int>{1, 3} << 2 << 2;
    }
    void newIndexFillsTheFirstGap()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QList<int>, bound);
        QFETCH(int, index);
        std::vector<macroNodeInfo> list;
        for (int i : stored) list.push_back({std::to_string(i), "m"});
        // The same set goes to both functions below, since an import must keep off bound indexes
        // just as a new macro does.
        const QSet<int> boundSet(bound.begin(), bound.end());
        QCOMPARE(macroEvents::newMacroIndex(list, boundSet), index);
        // The imported index comes back as text. Text that is not a number would convert to 0,
        // which no row expects, so it would fail here too.
        QTEST(macroExchange::importedIndex(list, boundSet).toInt(), "imported");
    }

    // "Macro" and the index, unless a rename gave that name to another macro: then the next
    // number no macro bears.
    void newNameIsOneNoMacroBears_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("name");
        QTest::newRow("free") << QStringList{"Macro1", "Macro2"} << "Macro5";
        QTest::newRow("taken by a rename") << QStringList{"Macro1", "Macro5"} << "Macro6";
        // Asked for index 5, the search passes Macro5 and Macro6 and stops at Macro7. Macro8 is in
        // the list to show that the first free number wins, not one above the highest name, and
        // that the order of the list does not matter.
        QTest::newRow("next taken too") << QStringList{"Macro6", "Macro5", "Macro8"} << "Macro7";
    }
    void newNameIsOneNoMacroBears()
    {
        QFETCH(QStringList, names);
        std::vector<macroNodeInfo> list;
        // The size is read before the entry is added, so the indexes run from 1. They have no link
        // to the numbers in the names: only the names may decide the result.
        for (const QString& n : names) list.push_back({std::to_string(list.size() + 1), n.toStdString()});
        QTEST(macroEvents::defaultMacroName(5, list), "name");
    }

    void largestMarkReadsNumbers()
    {
        std::vector<macroEventInfo> events;
        // No events gives -1, which keeps an empty list apart from one whose largest mark is 0.
        QCOMPARE(macroEvents::largestMark(events), -1);
        events.push_back(macroEvents::makeEvent("5", "0", "key", "4", "A", "down"));
        events.push_back(macroEvents::makeEvent("2", "0", "key", "4", "A", "down"));
        events.push_back(macroEvents::makeEvent("x", "0", "key", "4", "A", "down"));  // reads as 0
        // The largest mark stands first, so returning the last one would fail. Comparing the marks
        // as text would fail as well, because "x" sorts after "5".
        QCOMPARE(macroEvents::largestMark(events), 5);
        QCOMPARE(macroEvents::fieldNumber(macroEvents::makeEvent("-1", "", "", "", "", "").mark), -1);
    }

    // "flag" is the press state handed in and "hookFlag" the hook's own bits; "code" and "press"
    // are the expected result. In every row the expected press is 0 exactly when hookFlag has 0x80
    // set, even where flag says otherwise.
    void hookKeysAreRemapped_data()
    {
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("hookFlag");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("press");
        QTest::newRow("Enter down") << 13 << 0x1C << 1 << 0x00 << 999 << 1;
        QTest::newRow("Enter up") << 13 << 0x1C << 0 << 0x80 << 999 << 0;
        // Both Enter keys arrive as 13 with scan 0x1C, so only bit 0x01 of hookFlag tells them
        // apart: 998 with it, 999 without. The Alt rows add 0x20, which must change neither the
        // code nor the press.
        QTest::newRow("keypad Enter down") << 13 << 0x1C << 1 << 0x01 << 998 << 1;
        QTest::newRow("keypad Enter up") << 13 << 0x1C << 0 << 0x81 << 998 << 0;
        QTest::newRow("Alt+Enter down") << 13 << 0x1C << 1 << 0x20 << 999 << 1;
        QTest::newRow("Alt+Enter up") << 13 << 0x1C << 0 << 0xA0 << 999 << 0;
        QTest::newRow("Alt+keypad Enter down") << 13 << 0x1C << 1 << 0x21 << 998 << 1;
        QTest::newRow("Alt+keypad Enter up") << 13 << 0x1C << 0 << 0xA1 << 998 << 0;
        // Bit 0x10 switches the Enter remapping off, so the code stays 13 and becomes neither 999
        // nor 998.
        QTest::newRow("Enter injected keeps 13") << 13 << 0x1C << 1 << 0x10 << 13 << 1;
        // For key 255 the scan code chooses the result: 0x7D gives 981, 0x79 gives 987 and 0x70
        // gives 988. A scan code with no entry, such as 0x11 below, leaves 255 as it is.
        QTest::newRow("255 0x7D") << 255 << 0x7D << 1 << 0 << 981 << 1;
        QTest::newRow("255 0x79 up") << 255 << 0x79 << 1 << 0x80 << 987 << 0;
        // flag is 0 here but hookFlag lacks 0x80, so a press is expected. The "0xC1 up" row is the
        // reverse: flag is 1, 0x80 is set, and a release is expected.
        QTest::newRow("255 0x70") << 255 << 0x70 << 0 << 0 << 988 << 1;
        QTest::newRow("255 other scan") << 255 << 0x11 << 1 << 0 << 255 << 1;
        QTest::newRow("255 other flags") << 255 << 0x7D << 1 << 0x20 << 981 << 1;
        QTest::newRow("0xC1") << 0xC1 << 0x73 << 1 << 0 << 984 << 1;
        QTest::newRow("0xC1 up") << 0xC1 << 0x73 << 1 << 0x80 << 984 << 0;
        QTest::newRow("0xEB") << 0xEB << 0x7B << 0 << 0 << 986 << 1;
        // From here on, a navigation key without bit 0x01 comes from the keypad and turns into the
        // keypad's own code: Insert, 45, becomes 96 and Home, 36, becomes 103. With the bit set it
        // is the separate key and keeps its code, as the two extended rows check.
        QTest::newRow("keypad Insert") << 45 << 0x52 << 1 << 0 << 96 << 1;
        QTest::newRow("keypad Home") << 36 << 0x47 << 1 << 0 << 103 << 1;
        QTest::newRow("keypad Home up") << 36 << 0x47 << 0 << 0x80 << 103 << 0;
        QTest::newRow("keypad Home Alt") << 36 << 0x47 << 1 << 0x20 << 103 << 1;
        QTest::newRow("keypad Home Alt up") << 36 << 0x47 << 0 << 0xA0 << 103 << 0;
        QTest::newRow("Home key (extended)") << 36 << 0x47 << 1 << 0x01 << 36 << 1;
        QTest::newRow("keypad PgUp") << 33 << 0x49 << 1 << 0 << 105 << 1;
        QTest::newRow("keypad Del") << 46 << 0x53 << 1 << 0 << 110 << 1;
        QTest::newRow("keypad End") << 35 << 0x4F << 1 << 0 << 97 << 1;
        QTest::newRow("keypad PgDn") << 34 << 0x51 << 1 << 0 << 99 << 1;
        QTest::newRow("keypad Left") << 37 << 0x4B << 1 << 0 << 100 << 1;
        QTest::newRow("keypad Right") << 39 << 0x4D << 1 << 0 << 102 << 1;
        QTest::newRow("keypad Up") << 38 << 0x48 << 1 << 0 << 104 << 1;
        QTest::newRow("keypad Down") << 40 << 0x50 << 1 << 0 << 98 << 1;
        QTest::newRow("keypad Clear") << 12 << 0x4C << 1 << 0 << 101 << 1;
        QTest::newRow("Up arrow (extended)") << 38 << 0x48 << 0 << 0x81 << 38 << 0;
        QTest::newRow("A") << 65 << 0x1E << 1 << 0 << 65 << 1;
    }
    void hookKeysAreRemapped()
    {
        QFETCH(int, vk);
        QFETCH(int, scan);
        QFETCH(int, flag);
        QFETCH(int, hookFlag);
        QFETCH(int, code);
        QFETCH(int, press);
        const macroEvents::HookKey key = macroEvents::remapHookKey(vk, scan, flag, hookFlag);
        QCOMPARE(key.code, code);
        QCOMPARE(key.flag, press);
    }

    void fieldsAreCutOnACharacterBoundary_data()
    {
        // "width" is the whole size of the field with its ending zero byte, so a width of 16
        // leaves 15 bytes for text. The limit counts UTF-8 bytes, not characters.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("stored");
        QTest::newRow("fits") << "Enter" << 16 << "Enter";
        QTest::newRow("exactly width-1") << QString(15, 'x') << 16 << QString(15, 'x');
        QTest::newRow("ascii cut") << QString(20, 'x') << 16 << QString(15, 'x');
        // 14 ASCII bytes then a two-byte character: byte 15 would split it.
        QTest::newRow("two-byte split")
            << QString(14, 'x') + QString::fromUtf8("é") << 16 << QString(14, 'x');
        // 13 bytes and a three-byte character make 16, one too many. The whole character goes and
        // 13 bytes stay; cutting at 15 would leave two bytes that are not valid UTF-8.
        QTest::newRow("three-byte split")
            << QString(13, 'x') + QString::fromUtf8("€") << 16 << QString(13, 'x');
        QTest::newRow("four-byte split")
            << QString(12, 'x') + QString::fromUtf8("😀") << 16 << QString(12, 'x');
        // 12 bytes and 3 more make exactly 15, so the character at the end is kept. This guards
        // against dropping a last character that does fit.
        QTest::newRow("multi-byte fits")
            << QString(12, 'x') + QString::fromUtf8("€") << 16 << QString(12, 'x') + QString::fromUtf8("€");
    }
    void fieldsAreCutOnACharacterBoundary()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, stored);
        char field[64];
        // The buffer is larger than any width in the table and filled with a visible letter, so
        // that a missing terminator or a write past the field shows up in the checks below.
        std::memset(field, 'Z', sizeof field);
        macroEvents::copyField(field, static_cast<std::size_t>(width), text.toUtf8());
        // This also holds for short text: "Enter" ends at byte 5, yet byte 15 must have changed
        // from 'Z' to zero. A copy that wrote only the text and one terminator would fail here.
        QCOMPARE(field[width - 1], '\0');
        QCOMPARE(field[width], 'Z');  // nothing written past the field
        QCOMPARE(macroEvents::fieldText(field, static_cast<std::size_t>(width)), stored);
    }

    void everyFieldIsBounded()
    {
        const QString longText = QString(100, QChar(0x00E9));  // 200 bytes of two-byte characters
        const macroEventInfo e =
            macroEvents::makeEvent(longText, longText, longText, longText, longText, longText);
        // The text is far longer than any field. A 64-byte field has room for 63 bytes, so 31
        // two-byte characters (62 bytes) fit and the odd byte stays unused; a 16-byte field takes
        // 7 of them in the same way.
        QCOMPARE(macroEvents::fieldText(e.mark), QString(31, QChar(0x00E9)));
        QCOMPARE(macroEvents::fieldText(e.delay), QString(7, QChar(0x00E9)));
        QCOMPARE(macroEvents::fieldText(e.type), QString(7, QChar(0x00E9)));
        QCOMPARE(macroEvents::fieldText(e.keyCode), QString(7, QChar(0x00E9)));
        QCOMPARE(macroEvents::fieldText(e.codeName), QString(31, QChar(0x00E9)));
        QCOMPARE(macroEvents::fieldText(e.operateExplain), QString(31, QChar(0x00E9)));
    }

    void exportWritesTheSevenLineFile()
    {
        const std::vector<macroEventInfo> events{macroEvents::makeEvent(1, 0, "key", 4, "A", "down"),
                                                 macroEvents::makeEvent(1, 120, "key", 4, "A", "up")};
        const QByteArray expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Parameters profileIndex=\"1\">\n"
            "    <macro index=\"3\" name=\"Macro3\">\n"
            "        <item mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
            "operateExplain=\"down\"/>\n"
            "        <item mark=\"1\" delay=\"120\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
            "operateExplain=\"up\"/>\n"
            "    </macro>\n"
            "</Parameters>\n";
        // The comparison is byte for byte, so the attribute order, the four-space indent and the
        // final line break are all part of the format. profileIndex is "1" although the macro's
        // index is 3.
        QCOMPARE(macroExchange::write("3", "Macro3", events), expected);
        // A macro without events is written as one self-closing element, with no separate closing
        // tag.
        QCOMPARE(macroExchange::write("2", "E", {}), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                                "<Parameters profileIndex=\"1\">\n"
                                                                "    <macro index=\"2\" name=\"E\"/>\n"
                                                                "</Parameters>\n"));
    }

    void roundTripKeepsEventsAndNonAsciiCaptions()
    {
        // The caption mixes a non-ASCII letter with characters that XML must escape. The two pairs
        // overlap, with marks 7, 8, 7, 8, so sorting or grouping by mark would be noticed, and
        // 65535 is the longest delay an import accepts.
        const std::vector<macroEventInfo> events{
            macroEvents::makeEvent(7, 0, "key", 51, QString::fromUtf8("Ö<&\">"), "down"),
            macroEvents::makeEvent(8, 15, "mouse", 516, "Right Click", "down"),
            macroEvents::makeEvent(7, 30, "key", 51, QString::fromUtf8("Ö<&\">"), "up"),
            macroEvents::makeEvent(8, 65535, "mouse", 517, "Right Click", "up")};
        std::vector<macroEventInfo> back;
        QVERIFY(macroExchange::read(macroExchange::write("1", QString::fromUtf8("名"), events), &back));
        // The sizes are compared first because a failed QCOMPARE leaves the test, which keeps the
        // loop from indexing past the end of a shorter result.
        QCOMPARE(back.size(), events.size());
        for (std::size_t i = 0; i < events.size(); ++i) QCOMPARE(describe(back[i]), describe(events[i]));
    }

    void readerTakesEveryElementWithMarkAndType()
    {
        const QByteArray text =
            "<?xml version=\"1.0\"?><P><macro index=\"9\" name=\"x\">"
            "<item mark=\"1\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/>"
            "<item mark=\"2\" keyCode=\"5\"/>"            // no type: skipped
            "<item type=\"key\" keyCode=\"5\"/></macro>"  // no mark: skipped
            "<macro><odd mark=\"3\" type=\"mouse\" keyCode=\"513\" codeName=\"Left Click\" "
            "operateExplain=\"down\"/>"
            "<item mark=\"" +
            QByteArray(100, '9') + "\" type=\"key\"/></macro></P>";
        std::vector<macroEventInfo> events;
        QVERIFY(macroExchange::read(text, &events));
        // Events from both macro elements land in one list in document order, and the element
        // named "odd" counts like an item. Five elements carry event attributes and two are
        // skipped, which leaves three.
        QCOMPARE(events.size(), std::size_t(3));
        QCOMPARE(describe(events[0]), QString("1,,key,4,A,down"));
        QCOMPARE(describe(events[1]), QString("3,,mouse,513,Left Click,down"));
        // The 100 digits are cut to the 63 bytes the mark field holds. Attributes that are absent
        // become empty fields and do not cause the event to be refused.
        QCOMPARE(describe(events[2]), QString(63, '9') + ",,key,,,");
    }

    void readerRefusesWhatIsNotWellFormed_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut off") << QByteArray("<P><item mark=\"1\" type=\"key\"/>");
        QTest::newRow("not xml") << QByteArray("mark=1 type=key");
        // The syntax here is fine; the refusal is about growth. &c; stands for ten &b; and each of
        // those for ten &a;, so one short attribute would unfold into 100 copies of the first
        // string.
        QTest::newRow("entity expansion") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE P [<!ENTITY a "
            "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
            "<P><item mark=\"1\" type=\"key\" codeName=\"&c;\"/></P>");
    }
    void readerRefusesWhatIsNotWellFormed()
    {
        QFETCH(QByteArray, text);
        std::vector<macroEventInfo> events;
        QString error;
        QVERIFY(!macroExchange::read(text, &events, &error));
        // A refusal must come with a message. The pointer for it can be left out, as the tests
        // that expect success do.
        QVERIFY(!error.isEmpty());
    }

    void onlyRecordableEventsAreTaken_data()
    {
        // Each row: one event (delay, type, code, explain and the caption, "A" unless given) read
        // against a key table of {4, 5}, or an empty table, and whether the editor could have
        // recorded it.
        QTest::addColumn<QStringList>("event");
        QTest::addColumn<bool>("table");
        QTest::addColumn<bool>("recordable");
        const auto row = [](const char* name, QStringList e, bool table, bool ok) {
            QTest::newRow(name) << e << table << ok;
        };
        row("key press", {"0", "key", "4", "down"}, true, true);
        row("longest delay", {"65535", "key", "5", "up"}, true, true);
        row("delay above the limit", {"65536", "key", "4", "down"}, true, false);
        row("negative delay", {"-500", "key", "4", "down"}, true, false);
        // A number parser may well read "+5" as 5, so the check has to look at the characters and
        // not only at the parsed value.
        row("delay with a sign", {"+5", "key", "4", "down"}, true, false);
        row("no delay", {"", "key", "4", "down"}, true, false);
        row("non-numeric delay", {"abc", "key", "4", "down"}, true, false);
        row("key missing from the table", {"1", "key", "6", "down"}, true, false);
        // An empty table means that the codes are not limited to a list, but the range still
        // applies: 200 passes, while 70000 and 0 in the next rows do not.
        row("any byte without a table", {"1", "key", "200", "down"}, false, true);
        row("oversized key code", {"1", "key", "70000", "down"}, false, false);
        row("key code 0", {"1", "key", "0", "down"}, false, false);
        // A key the maps do not know is recorded as -1 without a caption.
        row("unknown key", {"1", "key", "-1", "up", ""}, true, true);
        row("unknown key with a caption", {"1", "key", "-1", "down", "A"}, true, false);
        row("key code -2", {"1", "key", "-2", "down", ""}, true, false);
        // The exception for -1 is for keys only; a mouse event needs one of the known button codes
        // even when it has no caption.
        row("button code -1", {"1", "mouse", "-1", "down", ""}, true, false);
        row("left button press", {"1", "mouse", "513", "down"}, true, true);
        row("centre button release", {"1", "mouse", "520", "up"}, true, true);
        // The code and the word must agree: 513 goes with "down" and 514 with "up", so 514 with
        // "down" is refused although both are valid alone.
        row("release code for a press", {"1", "mouse", "514", "down"}, true, false);
        row("unknown button", {"1", "mouse", "600", "down"}, true, false);
        row("unknown type", {"1", "wheel", "4", "down"}, true, false);
        row("neither down nor up", {"1", "key", "4", "hold"}, true, false);
    }
    void onlyRecordableEventsAreTaken()
    {
        QFETCH(QStringList, event);
        QFETCH(bool, table);
        const std::vector<macroEventInfo> events = {
            macroEvents::makeEvent("1", event[0], event[1], event[2], event.value(4, "A"), event[3])};
        QString why;
        const QSet<int> codes = table ? QSet<int>{4, 5} : QSet<int>{};
        QTEST(macroExchange::eventsRecordable(events, codes, &why), "recordable");
        // The reason must be empty exactly when the events are accepted. The second call leaves
        // out the pointer, so this also checks that the answer does not depend on asking for a
        // reason.
        QCOMPARE(why.isEmpty(), macroExchange::eventsRecordable(events, codes));
    }

    // An imported macro brings at least one event and at most the bound; the recording limit does
    // not apply.
    void oneToTheBoundOfEvents()
    {
        const macroEventInfo press = macroEvents::makeEvent(1, 10, "key", 4, "A", "down");
        // The list is the same press repeated up to the bound, with no release anywhere, so its
        // acceptance also shows that presses need not be paired.
        std::vector<macroEventInfo> events(macroExchange::kMaxImportedEvents, press);
        QVERIFY(macroExchange::kMaxImportedEvents >= 1000);
        QVERIFY(macroExchange::eventsRecordable(events, {}));
        QVERIFY(macroExchange::eventsRecordable({press}, {}));
        QVERIFY(!macroExchange::eventsRecordable({}, {}));
        // One event above the bound turns the same list from accepted to refused, so the bound
        // itself is still allowed.
        events.push_back(press);
        QVERIFY(!macroExchange::eventsRecordable(events, {}));
    }

    void namesOfFiles_data()
    {
        // One input is put to two separate rules. The imported name is what stands before the
        // first dot, or a default name if that is empty; the exported file name keeps its dots but
        // must be usable as a single file name.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("imported");
        QTest::addColumn<QString>("exported");
        QTest::newRow("two dots") << "abc.def.xml"
                                  << "abc"
                                  << "abc.def.xml";
        QTest::newRow("no dot") << "macro"
                                << "macro"
                                << "macro";
        // Nothing before the first dot: the name the editor gives a macro it adds at the new
        // index 8.
        QTest::newRow("only extension") << ".xml"
                                        << "Macro8"
                                        << ".xml";
        QTest::newRow("hidden file") << ".hidden.xml"
                                     << "Macro8"
                                     << ".hidden.xml";
        QTest::newRow("three dots") << "...xml"
                                    << "Macro8"
                                    << "...xml";
        // Nothing stands before the first dot, so the import falls back to the default name. For
        // the export each slash becomes an underscore, so the result can no longer lead into
        // another directory.
        QTest::newRow("path in a name") << "../../x"
                                        << "Macro8"
                                        << ".._.._x";
        // Another macro's name is kept, as a rename may give it.
        QTest::newRow("name in use") << "Seven.xml"
                                     << "Seven"
                                     << "Seven.xml";
        // Only the file name is shortened, to 250 characters; the macro's own name keeps all 300.
        QTest::newRow("long name") << QString(300, 'a') << QString(300, 'a') << QString(250, 'a');
        QTest::newRow("control characters") << "a\nb\tc"
                                            << "a\nb\tc"
                                            << "a_b_c";
    }
    void namesOfFiles()
    {
        QFETCH(QString, input);
        QFETCH(QString, imported);
        QFETCH(QString, exported);
        std::vector<macroNodeInfo> existing = macros({1, 7});
        existing.back().name = "Seven";
        // 8 is the index the import would get for macros 1 and 7. It is used only where the input
        // gives no name, and then becomes "Macro8".
        QCOMPARE(macroExchange::importedName(input, existing, 8), imported);
        QCOMPARE(macroExchange::fileBaseName(input), exported);
    }

    void importTakesOneAboveTheLastIndex()
    {
        QCOMPARE(macroExchange::importedIndex({}), QString("1"));
        // The gap from 2 to 6 is left alone and the result is 7 + 1. Without the second argument
        // no index counts as bound.
        QCOMPARE(macroExchange::importedIndex(macros({1, 7})), QString("8"));
    }
};

// This main creates a QCoreApplication and no GUI application, so the tests run without a display.
// A test that needs a widget cannot be added here without changing it.
QTEST_GUILESS_MAIN(TestMacroRecords)
#include "test_macro_records.moc"
