// A change on one store file: the calls inside it edit the cached copy only, the end of the
// outermost change writes the file once, and a failed write or a refused call leaves the file as it
// was.
#include <sys/stat.h>

#include "devicelib/store_change.h"
#include "failingWrites.h"
#include "store_fixture.h"

namespace {

QByteArray profileName(const QByteArray& path)
{
    profileNodeInfo info{};
    return CQuorinXML_SelectProfileNodeInfo(path.constData(), "1", &info) ? QByteArray(info.name) : "?";
}

ino_t inodeOf(const QByteArray& path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 ? st.st_ino : 0;
}

customLightCellInfo cell(int code, int x, int y)
{
    customLightCellInfo c{};
    std::snprintf(c.keyCode, sizeof c.keyCode, "%d", code);
    std::snprintf(c.codeName, sizeof c.codeName, "K%d", code);
    c.indexX = x;
    c.indexY = y;
    c.colorR = 255;
    c.transparentNum = 128;
    return c;
}

// What a new layer file receives: the file, its first profile, three light records and five
// custom lights, the first two with cells.
void fillNewLayerFile(const QByteArray& p)
{
    const char* path = p.constData();
    CQuorinXML_CreateXMLFile(path);
    CQuorinXML_CreateProFileXmlParentNode(path, "1", "Profile1", 0);
    CQuorinXML_ModifyXMLFileProfileIndex(path, 1);
    for (int t = 0; t < 3; ++t)
        CQuorinXML_AddProFileLightInfoItem(path, "1",
                                           colorInfoData{t, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    for (int n = 0; n < 5; ++n) {
        const QByteArray node = QByteArray::number(n);
        CQuorinXML_AddProFileCustomLightNode(path, "1", node.constData(), "Light",
                                             n < 2 ? "Using" : "UnUsing", n < 2 ? n : -1);
        if (n < 2)
            for (int k = 0; k < 12; ++k)
                CQuorinXML_AddProFileCustomLightDataInfo(path, "1", node.constData(), cell(4 + k, n + 1, k));
    }
}

}  // namespace

class TestStoreChange : public QObject {
    Q_OBJECT

private slots:
    // Inside the change nothing reaches the disk, reads see the pending edits, and the end writes
    // the same bytes the calls would have written one by one.
    void oneWriteWithTheSameBytes()
    {
        StoreDir d;
        const QByteArray single = d.path("single.xml");
        fillNewLayerFile(single);

        const QByteArray batched = d.path("batched.xml");
        devicelib::StoreChange fresh(batched.constData());
        fillNewLayerFile(batched);
        QVERIFY(!QFile::exists(QFile::decodeName(batched)));
        QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(batched.constData()), 1);
        std::vector<customLightCellInfo> cells;
        QVERIFY(CQuorinXML_ProFileCustomLightInfoSelectAll(batched.constData(), "1", "1", &cells));
        QCOMPARE(int(cells.size()), 12);
        QVERIFY(fresh.land());
        QCOMPARE(fileBytes(batched), fileBytes(single));

        // An existing file: edits in a change replace it once, at the end.
        const ino_t before = inodeOf(batched);
        const QByteArray old = fileBytes(batched);
        {
            devicelib::StoreChange outer(batched.constData());
            outer.take(CQuorinXML_ClearProFileCustomLightNode(batched.constData(), "1", "0"));
            {
                devicelib::StoreChange inner(batched.constData());
                inner.take(
                    CQuorinXML_AddProFileCustomLightDataInfo(batched.constData(), "1", "0", cell(30, 3, 3)));
                QVERIFY(inner.land());
            }
            // The inner end does not write.
            QCOMPARE(inodeOf(batched), before);
            QCOMPARE(fileBytes(batched), old);
            // Many other files pass through the cache; the pending edits stay.
            for (int i = 0; i < 20; ++i) newProfileFile(d, QString("other%1.xml").arg(i));
            QCOMPARE(inodeOf(batched), before);
        }
        QVERIFY(inodeOf(batched) != before);
        std::vector<customLightCellInfo> after;
        QVERIFY(CQuorinXML_ProFileCustomLightInfoSelectAll(batched.constData(), "1", "0", &after));
        QCOMPARE(int(after.size()), 1);
        QCOMPARE(QByteArray(after.front().keyCode), QByteArray("30"));

        // A change without edits writes nothing.
        const ino_t unchanged = inodeOf(batched);
        {
            devicelib::StoreChange idle(batched.constData());
            QVERIFY(idle.land());
        }
        QCOMPARE(inodeOf(batched), unchanged);
    }

    // The final write fails (a file-size limit stands in for a full disk): the file stays as it
    // was, and so do later reads.
    void failedFinalWriteKeepsTheOldFile()
    {
        StoreDir d;
        const QByteArray p = newProfileFile(d);
        const QByteArray before = fileBytes(p);

        bool written = true;
        {
            devicelib::StoreChange change(p.constData());
            fillNewLayerFile(p);  // the file exists: everything lands in profile 1
            FailingWrites limit(256);
            QVERIFY(limit.active());
            written = change.land();
        }

        QVERIFY(!written);
        QCOMPARE(fileBytes(p), before);
        QVERIFY(!CQuorinXML_IsProFileAlreadyHaveLightInfo(p.constData(), "1", 0, 2));
        // A new file created in a failed change does not appear either.
        const QByteArray fresh = d.path("fresh.xml");
        {
            devicelib::StoreChange change(fresh.constData());
            fillNewLayerFile(fresh);
            FailingWrites limit(256);
            QVERIFY(!change.land());
        }
        QVERIFY(!QFile::exists(QFile::decodeName(fresh)));
        QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(fresh.constData()), -1);
    }

    // One refused call drops the whole change at once, the calls before it included; inside an
    // open change it drops the outer change, which then writes nothing. The next change lands
    // again.
    void refusedCallDropsTheWholeChange()
    {
        StoreDir d;
        const QByteArray p = newProfileFile(d);
        const QByteArray before = fileBytes(p);
        {
            devicelib::StoreChange change(p.constData());
            QVERIFY(change.take(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", "Renamed")));
            QVERIFY(!change.take(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "9", "no such profile")));
            QCOMPARE(profileName(p), QByteArray("Profile1"));
            QVERIFY(!change.land());
            QVERIFY(!change.land());
        }
        QCOMPARE(fileBytes(p), before);

        {
            devicelib::StoreChange outer(p.constData());
            QVERIFY(outer.take(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", "Outer")));
            {
                devicelib::StoreChange inner(p.constData());
                inner.take(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", "Inner"));
                inner.take(false);
            }
            outer.take(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", "After"));
            QVERIFY(!outer.land());
        }
        QCOMPARE(fileBytes(p), before);
        QCOMPARE(profileName(p), QByteArray("Profile1"));

        devicelib::StoreChange next(p.constData());
        next.take(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", "Next"));
        QVERIFY(next.land());
        QCOMPARE(profileName(p), QByteArray("Next"));
        QVERIFY(fileBytes(p) != before);
    }

    // A change inside another lands only with it: after a refused call in the scope, a change
    // around the refused one and a later change in the scope are not kept either.
    void changesInARefusedScopeAreNotKept()
    {
        StoreDir d;
        const QByteArray p = newProfileFile(d);
        const QByteArray before = fileBytes(p);
        devicelib::StoreChange outer(p.constData());
        {
            devicelib::StoreChange middle(p.constData());
            QVERIFY(middle.take(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", "Middle")));
            {
                devicelib::StoreChange inner(p.constData());
                inner.take(false);
            }
            QVERIFY(!middle.land());
        }
        devicelib::StoreChange later(p.constData());
        QVERIFY(later.take(CQuorinXML_ModifyProfileNodeInfo(p.constData(), "1", "Later")));
        QVERIFY(!later.land());
        QVERIFY(!outer.land());
        QCOMPARE(fileBytes(p), before);
    }

    // A refused call in a change that creates its file: the file never appears.
    void refusedCallLeavesNoNewFile()
    {
        StoreDir d;
        const QByteArray fresh = d.path("fresh.xml");
        {
            devicelib::StoreChange change(fresh.constData());
            QVERIFY(change.take(CQuorinXML_CreateXMLFile(fresh.constData())));
            change.take(CQuorinXML_CreateProFileXmlParentNode(fresh.constData(), "x", "bad index", 0));
        }
        QVERIFY(!QFile::exists(QFile::decodeName(fresh)));
        QCOMPARE(CQuorinXML_GetCreateXMLFileProfileIndex(fresh.constData()), -1);
    }
};

QTEST_GUILESS_MAIN(TestStoreChange)
#include "test_store_change.moc"
