// Report codecs: mode lists, light records, time stamps, bounded texts, key matrix and bitmap,
// and the light-frame size that decides the transport's batch.
#include <QtTest>

#include "device/hidReportBuff.h"
#include "devicelib/models.h"

namespace {
hidReportBuff reportWithPayload(unsigned char code, const QList<int>& payload)
{
    hidReportBuff r;
    r[1] = code;
    for (int i = 0; i < payload.size(); ++i) r[6 + i] = static_cast<unsigned char>(payload[i]);
    return r;
}
}  // namespace

class TestHidCodecs : public QObject {
    Q_OBJECT
private slots:
    void fixedHeaderBytes();
    void modeList_data();
    void modeList();
    void modeListWithoutDelimiterTakesWholePayload();
    void lightRecordRoundTrip();
    void timeStamp();
    void boundedText();
    void keyMatrixAndBitmap();
    void lightFrameFitsBatch();
};

void TestHidCodecs::fixedHeaderBytes()
{
    // Only the serial-number inquiry and shake hands go out with [0] = 0x00.
    for (int code : {0x00, 0x01, 0x06, 0x0E, 0x13, 0x14, 0x15, 0x29}) {
        hidReportBuff r(static_cast<unsigned char>(code));
        QCOMPARE(int(r[0]), (code == 0x14 || code == 0x00) ? 0x00 : 0x01);
        QCOMPARE(int(r[1]), code);
        for (int i = 2; i < kHidReportSize; ++i) QCOMPARE(int(r[i]), 0);
    }
}

void TestHidCodecs::modeList_data()
{
    QTest::addColumn<QList<int>>("payload");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<int>("brightnessMax");

    QTest::newRow("two delimiters") << QList<int>{0x00, 0x01, 0x02, 0xA5, 0x5A, 0x04, 0x05}
                                    << QList<int>{0, 1, 2} << 4 << 5;
    QTest::newRow("one delimiter") << QList<int>{3, 9, 0x5A, 7, 6} << QList<int>{3, 9} << 7 << 6;
    QTest::newRow("empty list") << QList<int>{0xA5, 4, 4} << QList<int>{} << 4 << 4;
}

void TestHidCodecs::modeList()
{
    QFETCH(QList<int>, payload);
    QFETCH(QList<int>, ids);
    QFETCH(int, speedMax);
    QFETCH(int, brightnessMax);
    hidReportBuff r = reportWithPayload(0x0A, payload);
    lightSupportInfo info = hidReport::parseModeList(r.data());
    QCOMPARE(info.lightTypeList, ids);
    QCOMPARE(info.speedMax, speedMax);
    QCOMPARE(info.brightnessMax, brightnessMax);
}

void TestHidCodecs::modeListWithoutDelimiterTakesWholePayload()
{
    hidReportBuff r = reportWithPayload(0x02, {1, 2, 3});
    lightSupportInfo info = hidReport::parseModeList(r.data());
    QCOMPARE(info.lightTypeList.size(), kHidReportSize - 6);
    QCOMPARE(info.lightTypeList.mid(0, 4), (QList<int>{1, 2, 3, 0}));
    QCOMPARE(info.speedMax, 0);
    QCOMPARE(info.brightnessMax, 0);

    // A delimiter in the last byte leaves nothing for the maxima; the scan stays in the report.
    hidReportBuff tail;
    tail[63] = 0xA5;
    info = hidReport::parseModeList(tail.data());
    QCOMPARE(info.lightTypeList.size(), 63 - 6);
    QCOMPARE(info.speedMax, 0);
}

void TestHidCodecs::lightRecordRoundTrip()
{
    hidReportBuff reply = reportWithPayload(0x07, {5, 2, 3, 10, 20, 30, 40, 50, 60, 1, 1, 7});
    colorInfoData c = hidReport::decodeLightRecord(reply.data(), 1);
    QCOMPARE(c.lightType, 1);
    QCOMPARE(c.lightMode, 5);
    QCOMPARE(c.brightness, 3);  // 0-based on the wire
    QCOMPARE(c.speed, 4);
    QCOMPARE(c.topR, 10);
    QCOMPARE(c.bottomB, 60);
    QCOMPARE(c.direction, 1);
    QCOMPARE(c.fullColor, 1);
    QCOMPARE(c.extra1, 7);
    QCOMPARE(c.extra2, 0);

    hidReportBuff set(0x07);
    hidReport::encodeLightRecord(c, set.data());
    QCOMPARE(QByteArray(reinterpret_cast<char*>(set.data() + 6), 12),
             QByteArray(reinterpret_cast<char*>(reply.data() + 6), 12));

    // Mode 0 goes out without the full-colour flag, except in a custom set's closing report.
    c.lightMode = 0;
    hidReport::encodeLightRecord(c, set.data());
    QCOMPARE(int(set[16]), 0);
    hidReport::encodeLightRecord(c, set.data(), true);
    QCOMPARE(int(set[16]), 1);
}

void TestHidCodecs::timeStamp()
{
    hidReportBuff r(0x06);
    hidReport::putTimeStamp(r.data(), 62, Q_INT64_C(0x18F2A3B4C5D6));
    QCOMPARE(int(r[62]), 0xC5);
    QCOMPARE(int(r[63]), 0xD6);
    QCOMPARE(hidReport::be16(r.data(), 62), 0xC5D6);
}

void TestHidCodecs::boundedText()
{
    hidReportBuff r;
    const QByteArray full(58, 'x');
    memcpy(r.data() + 6, full.constData(), 58);
    QCOMPARE(hidReport::boundedText(r.data(), 6, 58), full);   // no zero byte: exactly 58
    QCOMPARE(hidReport::boundedText(r.data(), 6, 100), full);  // never past the report
    r[6 + 31] = 0;
    QCOMPARE(hidReport::boundedText(r.data(), 6, 32).size(), 31);
}

void TestHidCodecs::keyMatrixAndBitmap()
{
    hidReportBuff r(0x0E);
    r[6] = 0x21;       // column 0: rows 0 and 5
    r[6 + 21] = 0x02;  // column 21: row 1
    const QList<QPair<int, int>> positions = hidReport::keyMatrixPositions(r.data());
    QCOMPARE(positions, (QList<QPair<int, int>>{{0, 0}, {5, 0}, {1, 21}}));

    hidReportBuff bitmap(0x29);
    hidReport::putKeyBitmap(bitmap.data(), 7, positions + QList<QPair<int, int>>{{6, 0}, {0, 22}});
    QCOMPARE(int(bitmap[7]), 0x21);
    QCOMPARE(int(bitmap[7 + 21]), 0x02);
    QCOMPARE(int(bitmap[7 + 22]), 0);  // outside the matrix: left out
}

void TestHidCodecs::lightFrameFitsBatch()
{
    QCOMPARE(hidReport::lightFrameReportCount(33), 10);
    QCOMPARE(hidReport::lightFrameReportCount(36), 10);
    QCOMPARE(hidReport::lightFrameReportCount(37), 11);
    QCOMPARE(hidReport::lightFrameReportCount(45), 11);
    // The table's 11-report flag and its side-colour count must tell the same story, or the
    // light engine's frames would not fit the transport's batches.
    for (const devicelib::ModelInfo& m : devicelib::models()) {
        const int reports = hidReport::lightFrameReportCount(devicelib::sideColourCount(m.model));
        QVERIFY2(reports <= 11, m.model.c_str());
        QCOMPARE(devicelib::isLightBatch11Model(m.model), reports == 11);
    }
}

QTEST_GUILESS_MAIN(TestHidCodecs)
#include "test_link_codecs.moc"
