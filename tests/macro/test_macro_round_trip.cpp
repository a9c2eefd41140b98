// The exchange file through the editor: a recorded macro comes back from the file the editor wrote
// for it, and the names imported and added macros get.
#include <QTemporaryDir>

#include "macroFixture.h"
#include "ui/macro/macroExchangeFile.h"

using namespace macroFixture;

class TestMacroRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUsKeyMaps(); }

    // A key the key maps do not know is recorded with code -1 and no caption; the editor's own
    // export of that macro imports back with the same events, under the file's name although the
    // exported macro bears it.
    void recordedMacroComesBackFromItsFile()
    {
        Store store;
        store.create(1, "Macro1");
        HookOwner hook;
        auto page = openPage(store);
        constexpr int kUnmapped = 0x7C;  // F13: in no key map
        toggleRecord(page.get());
        page->tick = 7000;
        key('A', true);
        page->tick = 7100;
        key(kUnmapped, true);
        page->tick = 7130;
        key(kUnmapped, false);
        page->tick = 7200;
        key('A', false);
        toggleRecord(page.get());
        const QStringList recorded = store.events(1);
        QCOMPARE(recorded, (QStringList{"1,0,key,4,A,down", "2,100,key,-1,,down", "2,30,key,-1,,up",
                                        "1,70,key,4,A,up"}));

        QTemporaryDir out;
        page->exportDirectory = out.path();
        emit macroRows(page.get()).first()->sigExportMacroChildList("1", "Macro1");
        QCOMPARE(page->lastNotice(), QString("Export macro successful"));
        page->importFile = out.filePath("Macro1.xml");
        click(page.get(), "pushButton_Import");
        QCOMPARE(page->lastNotice(), QString("Import macro successful"));
        QCOMPARE(store.macros(), (QStringList{"1:Macro1", "2:Macro1"}));
        QCOMPARE(store.events(2), recorded);
    }

    // A file that gives no name and the add button both name the new macro "Macro" and a number no
    // macro bears, though a rename took the one of its index; a file's own name is kept.
    void newMacrosNeverTakeARenamedName()
    {
        Store store;
        for (int i = 1; i <= 4; ++i) store.create(i, QString("Macro%1").arg(i));
        QVERIFY(CQuorinXML_ModifyMacroNodeName(store.path, "2", "Macro5"));
        auto page = openPage(store);
        QTemporaryDir in;
        const auto import = [&](const QString& name) {
            QFile f(in.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(macroExchange::write("1", "m", {macroEvents::makeEvent(1, 0, "key", 4, "A", "down")}));
            f.close();
            page->importFile = f.fileName();
            click(page.get(), "pushButton_Import");
            QCOMPARE(page->lastNotice(), QString("Import macro successful"));
        };
        import(".xml");                       // index 5, whose name a rename took
        click(page.get(), "pushButton_Add");  // index 6, whose name the import took
        QCOMPARE(page->lastNotice(), QString("Add macro successful"));
        import("Macro1.xml");
        QCOMPARE(store.macros(), (QStringList{"1:Macro1", "2:Macro5", "3:Macro3", "4:Macro4", "5:Macro6",
                                              "6:Macro7", "7:Macro1"}));
    }
};

QTEST_MAIN(TestMacroRoundTrip)
#include "test_macro_round_trip.moc"
