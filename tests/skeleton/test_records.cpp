/*
 * Checks the byte offsets of selected record fields, so an edit to earlier members that shifts one
 * fails here.
 */
#include <QtTest>
#include <cstddef>

#include "devicelib/sdk_types.h"

// The callers read and fill these records by byte offset.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void offsets()
    {
        // QCOMPARE needs both sides of one type, hence size_t, and returns at the first mismatch,
        // leaving later offsets unchecked.
        QCOMPARE(offsetof(hidStuInfo, hidPath), size_t(8));
        QCOMPARE(offsetof(hidStuInfo, modelName), size_t(392));
        QCOMPARE(offsetof(hidStuInfo, connectionKind), size_t(652));
        QCOMPARE(offsetof(hidSupportInfoStu, textA), size_t(128));
        // 144 - 128 leaves textA at most 16 bytes.
        QCOMPARE(offsetof(hidSupportInfoStu, textB), size_t(144));
        QCOMPARE(offsetof(hidSupportInfoStu, supportValue), size_t(272));
        QCOMPARE(offsetof(keyOperateInfo, value3), size_t(104));
        QCOMPARE(offsetof(seniorKeyInfoStu, value), size_t(328));
        QCOMPARE(offsetof(customLightCellInfo, transparentNum), size_t(100));
        QCOMPARE(offsetof(profileNodeInfo, name), size_t(8));
    }
};

// Needs no display: it creates a QCoreApplication.
QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
