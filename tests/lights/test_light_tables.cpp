// The effect tables (ids, defaults, controls) and the bytes of the light setting reports.
#include <QtTest>

#include "ui/mainwidget/devicePage/lights/lightEffects.h"
#include "ui/mainwidget/devicePage/lights/lightReports.h"

using namespace lightEffects;

Q_DECLARE_METATYPE(colorInfoData)

class TestLightTables : public QObject {
    Q_OBJECT
private slots:
    void defaultRecord_data();
    void defaultRecord();
    void buttonsAndEffects();
    void controlsPerEffect();
    void effectReports();
    void customLightPackets();
};

// Target 0 is the keyboard and 1 the side light. The four loops together cover the 17 keyboard
// modes that have a button; 13 is not among them.
void TestLightTables::defaultRecord_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("topR");
    QTest::addColumn<int>("direction");
    QTest::newRow("side Close is black") << 1 << 5 << 0 << 0;
    QTest::newRow("side Wave") << 1 << 2 << 255 << 0;
    for (int mode : {4, 5, 15}) QTest::addRow("keyboard %d turns clockwise", mode) << 0 << mode << 255 << 6;
    for (int mode : {7, 8, 14, 16}) QTest::addRow("keyboard %d disperses", mode) << 0 << mode << 255 << 4;
    for (int mode : {12, 100}) QTest::addRow("keyboard %d goes up", mode) << 0 << mode << 255 << 2;
    for (int mode : {0, 1, 2, 3, 6, 9, 10, 11})
        QTest::addRow("keyboard %d goes right", mode) << 0 << mode << 255 << 0;
}

void TestLightTables::defaultRecord()
{
    QFETCH(int, target);
    QFETCH(int, mode);
    QFETCH(int, topR);
    QFETCH(int, direction);
    const colorInfoData r = lightEffects::defaultRecord(target, mode);
    // In order: target, mode, brightness and speed (both 3), top colour, bottom colour, direction,
    // full colour on, and two zeros. Apart from target and mode, only the top red and the
    // direction vary between rows.
    const colorInfoData expected{target, mode, 3, 3, topR, 0, 0, 0, 0, 0, direction, 1, 0, 0};
    // Comparing the raw bytes checks all fields at once, but the message prints just the two that
    // vary, so a failure with both of them right points to another field.
    QVERIFY2(std::memcmp(&r, &expected, sizeof r) == 0,
             qPrintable(QString("top %1 direction %2").arg(r.topR).arg(r.direction)));
}

void TestLightTables::buttonsAndEffects()
{
    // The index is the button id and the value its mode. Button 13 has no light mode and gives -1,
    // so the reverse lookup below is skipped for it.
    const int modes[kKeyboardButtonCount] = {0, 3, 1, 2, 9, 5, 4, 14, 15, 7, 8, 6, 11, -1, 16, 12, 100, 10};
    for (int id = 0; id < kKeyboardButtonCount; ++id) {
        QCOMPARE(keyboardModeOfButton(id), modes[id]);
        if (modes[id] >= 0) QCOMPARE(keyboardButtonOfMode(modes[id]), id);
    }
    // Ids outside 0 to 17 fall back to Wave, unlike button 13, which is known and gives -1. The
    // reverse lookup has no such fallback: an unknown mode gives -1.
    for (int id : {-1, 18, 50, 1000}) QCOMPARE(keyboardModeOfButton(id), int(KB_LIGHT_WAVE));
    for (int mode : {13, -1, 17, 99}) QCOMPARE(keyboardButtonOfMode(mode), -1);
    const int sideModes[kSideButtonCount] = {0, 4, 1, 2, 3, 5};
    for (int i = 0; i < kSideButtonCount; ++i) {
        // Side buttons are numbered from 50, so ids 50 to 55 are valid and the loop below tries
        // both neighbours, 49 and 56.
        QCOMPARE(sideModeOfButton(50 + i), sideModes[i]);
        QCOMPARE(sideButtonOfMode(sideModes[i]), 50 + i);
    }
    for (int id : {0, 17, 49, 56}) QCOMPARE(sideModeOfButton(id), int(SIDE_LIGHT_WAVE));
    QCOMPARE(QString(effectName(0, 12)), QString("Speed Respond"));
    QCOMPARE(QString(effectName(1, 4)), QString("Neon"));
    // Mode 13 does not exist, so its name falls back to Wave as well.
    QCOMPARE(QString(effectName(0, 13)), QString("Wave"));
    QCOMPARE(QString(keyboardButtonName(kDpiButton)), QString("DPI"));
}

void TestLightTables::controlsPerEffect()
{
    struct Row {
        int target, mode;
        bool brightness, speed;
        unsigned directions;
        bool fullAndBottom;
    };
    // Bit n stands for direction n, in step with the default directions above: 6 (clockwise) is
    // 0x40 within turning, 4 (disperse) is 0x10 within inOut, 2 (up) is 0x04 within upDown. A mask
    // of 0 means the effect offers no direction.
    const unsigned all6 = 0x3F, turning = 0xC0, inOut = 0x30, upDown = 0x0C;
    const Row rows[] = {
        {0, KB_LIGHT_WAVE, true, true, all6, true},
        {0, KB_LIGHT_STATIC, true, false, 0, false},
        {0, KB_LIGHT_SNAKE, true, true, turning, true},
        {0, KB_LIGHT_AURORA, true, true, inOut, true},
        {0, KB_LIGHT_SPEED_RESPOND, true, false, upDown, true},
        {0, KB_LIGHT_RIPPLE, true, true, 0, true},
        {0, KB_LIGHT_CUSTOM, true, false, 0, false},
        {0, KB_LIGHT_MUSICAL_RHYTHM, true, false, 0, true},
        {1, SIDE_LIGHT_WAVE, true, true, 0, true},
        {1, SIDE_LIGHT_STATIC, true, false, 0, false},
        {1, SIDE_LIGHT_CLOSE, false, false, 0, false},
    };
    for (const Row& r : rows) {
        const controls c = controlsOf(r.target, r.mode);
        // Names the failing row as target/mode, such as 0/12. It is a named variable because
        // constData() points into it and must stay valid until the check is done.
        const QByteArray what = QByteArray::number(r.target) + "/" + QByteArray::number(r.mode);
        QVERIFY2(c.brightness == r.brightness && c.speed == r.speed && c.directions == r.directions &&
                     c.fullColorAndBottom == r.fullAndBottom,
                 what.constData());
    }
}

void TestLightTables::effectReports()
{
    // The six colour bytes all differ, so a swapped channel or a top and bottom mix-up shows in
    // the report. The full colour flag is set on purpose, to see Static clear it.
    const colorInfoData staticFull{0, 0, 1, 1, 10, 20, 30, 40, 50, 60, 3, 1, 0x7E, 99};
    const qint64 stamp = 0x123456789ALL;
    hidReportBuff r = lightReports::keyboardEffect(staticFull, stamp);
    // Static sends full colour 0; brightness and speed 1 go out as 0.
    const QByteArray head = QByteArray::fromHex(
        "01060000000e"
        "000000"
        "0a141e28323c"
        "03"
        "00"
        "7e");
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r.data()), 18), head);
    // The low 16 bits of the stamp, 0x789A, close the report with the high byte first.
    QCOMPARE(int(r[62]), 0x78);
    QCOMPARE(int(r[63]), 0x9A);
    // Everything between the settings and the stamp is zero, so the record's last field, 99, is
    // not sent.
    for (int i = 18; i < 62; ++i) QCOMPARE(int(r[i]), 0);
    // A stamp one millisecond later differs in its low byte.
    QCOMPARE(int(lightReports::keyboardEffect(staticFull, stamp + 1)[63]), 0x9B);

    colorInfoData side = staticFull;
    side.lightType = 1;
    side.lightMode = 2;
    side.brightness = 5;
    r = lightReports::sideEffect(side, stamp);
    QCOMPARE(int(r[1]), 0x07);
    QCOMPARE(int(r[5]), 0x0D);
    QCOMPARE(int(r[6]), 2);
    // Brightness 5 goes out as 4, one less than in the record, as in the keyboard report.
    QCOMPARE(int(r[7]), 4);
    // Side mode 2 is Wave, not Static, so the full colour flag passes through unchanged.
    QCOMPARE(int(r[16]), 1);

    // The closing report of a custom light keeps full colour even in Static, and has no stamp.
    r = lightReports::customLightClosing(staticFull);
    QCOMPARE(int(r[1]), 0x06);
    QCOMPARE(int(r[16]), 1);
    QCOMPARE(int(r[62]), 0);
    QCOMPARE(int(r[63]), 0);
}

void TestLightTables::customLightPackets()
{
    QList<QColor> colors;
    // With k up to 131 each channel stays within 0 to 255, and red alone identifies the key.
    for (int k = 0; k < 132; ++k) colors << QColor(k, 255 - k, k / 2);
    const QVector<hidReportBuff> packets = lightReports::customLightPackets(1, colors);
    // 132 keys at 18 per packet fill seven packets (126 keys) and leave 6 for the eighth.
    QCOMPARE(packets.size(), 8);
    for (int p = 0; p < 8; ++p) {
        const hidReportBuff& r = packets[p];
        QCOMPARE(int(r[0]), 1);
        QCOMPARE(int(r[1]), 0x08);
        QCOMPARE(int(r[2]), 1);
        QCOMPARE(int(r[4]), p);
        // Byte 5 counts the colour bytes, three per key: 18 * 3 = 54, and 6 * 3 = 18 in the last
        // packet.
        QCOMPARE(int(r[5]), p < 7 ? 54 : 18);
        const int keys = p < 7 ? 18 : 6;
        for (int i = 0; i < keys; ++i) {
            // Keys run on across packets: the first key of packet 7 is 7 * 18 = 126, so its bytes
            // 6 to 8 are 126, 129 and 63.
            const int k = p * 18 + i;
            QCOMPARE(int(r[6 + 3 * i]), k);
            QCOMPARE(int(r[7 + 3 * i]), 255 - k);
            QCOMPARE(int(r[8 + 3 * i]), k / 2);
        }
        // Unused bytes must be zero: 60 to 63 in a full packet, 24 to 63 in the last.
        for (int i = 6 + 3 * keys; i < 64; ++i) QCOMPARE(int(r[i]), 0);
    }
    // Fewer caps than keys (a small keyboard view): the rest are black, still all eight packets.
    const QVector<hidReportBuff> few = lightReports::customLightPackets(0, {QColor(1, 2, 3)});
    QCOMPARE(few.size(), 8);
    QCOMPARE(int(few[0][6]), 1);
    // Byte 9 is the red of the second key, the first one without a colour.
    QCOMPARE(int(few[0][9]), 0);
    // The length still counts six keys, although none of them was given a colour.
    QCOMPARE(int(few[7][5]), 18);
}

// These tests need no window, only tables and bytes, so a core application without a display is
// enough.
QTEST_GUILESS_MAIN(TestLightTables)
#include "test_light_tables.moc"
