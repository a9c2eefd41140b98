// Reading and copying the records' fixed-size text fields: terminated, empty and unterminated
// (a field filled to its last byte), with bytes after the field that a read must not reach.
#include <QtTest>

#include <cstring>

#include "devicelib/fixed_text.h"

namespace {

// A 4-byte field followed by bytes that are not a terminator.
struct Record {
    char field[4];
    // Char arrays need no padding, so this starts right at the byte after `field`, where an
    // overlong read would land first.
    char after[4];
};

// Copies at most 4 bytes of `raw`. A shorter one leaves zeros behind it, so "7ab" is stored
// terminated, while "1234" fills the field and has no terminator.
Record recordWith(const QByteArray& raw)
{
    Record r;
    // Digits make an overrun visible in numbers too: reading "1234" too far would continue into
    // 12349999 instead of stopping at 1234.
    std::memset(r.after, '9', sizeof r.after);
    std::memset(r.field, 0, sizeof r.field);
    std::memcpy(r.field, raw.constData(), static_cast<size_t>(std::min<int>(raw.size(), 4)));
    return r;
}

}  // namespace

class TestFixedText : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the raw field and what every reader must return for it; the size of `bytes`
    // doubles as the expected length.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("latin1");
        QTest::addColumn<QString>("utf8");
        QTest::addColumn<int>("number");

        const QString eAcute = QString::fromUtf8("\xc3\xa9");
        QTest::newRow("empty") << QByteArray(4, '\0') << QByteArray() << QString() << QString() << 0;
        // The explicit size 4 keeps the zero and the 'x' in the array; built from the literal
        // alone, it would end at "12".
        QTest::newRow("terminated, junk after the terminator")
            << QByteArray("12\0x", 4) << QByteArray("12") << "12"
            << "12" << 12;
        QTest::newRow("full, unterminated") << QByteArray("1234") << QByteArray("1234") << "1234"
                                            << "1234" << 1234;
        QTest::newRow("negative number") << QByteArray("-1\0\0", 4) << QByteArray("-1") << "-1"
                                         << "-1" << -1;
        QTest::newRow("number with a tail") << QByteArray("7ab") << QByteArray("7ab") << "7ab"
                                            << "7ab" << 7;
        // Text without a leading number reads as 0, the same result as an empty field.
        QTest::newRow("no leading digit") << QByteArray("x1") << QByteArray("x1") << "x1"
                                          << "x1" << 0;
        // The same four bytes are four characters in Latin-1 but two in UTF-8.
        QTest::newRow("UTF-8, full") << QByteArray("\xc3\xa9\xc3\xa9") << QByteArray("\xc3\xa9\xc3\xa9")
                                     << QString::fromLatin1("\xc3\xa9\xc3\xa9") << eAcute + eAcute << 0;
        // These bytes are not valid UTF-8, so the expected text is whatever Qt's own decoder makes
        // of them.
        QTest::newRow("Latin-1") << QByteArray("\xe9t\xe9") << QByteArray("\xe9t\xe9")
                                 << QString::fromLatin1("\xe9t\xe9") << QString::fromUtf8("\xe9t\xe9") << 0;
    }

    void reads()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, latin1);
        QFETCH(QString, utf8);
        QFETCH(int, number);

        const Record r = recordWith(raw);
        QCOMPARE(devicelib::fixedLength(r.field), static_cast<size_t>(bytes.size()));
        QCOMPARE(devicelib::fixedBytes(r.field), bytes);
        QCOMPARE(devicelib::fixedLatin1(r.field), latin1);
        QCOMPARE(devicelib::fixedUtf8(r.field), utf8);
        QCOMPARE(devicelib::fixedNumber(r.field), number);
    }

    // The expected columns hold the text alone; `copies` adds the zeros up to the target's size.
    void copies_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("intoThree");
        QTest::addColumn<QByteArray>("intoEight");

        QTest::newRow("empty") << QByteArray(4, '\0') << QByteArray() << QByteArray();
        QTest::newRow("terminated, junk after the terminator")
            << QByteArray("12\0x", 4) << QByteArray("12") << QByteArray("12");
        // Three bytes leave room for two characters and the terminator, hence "12"; eight take all
        // four.
        QTest::newRow("full, unterminated") << QByteArray("1234") << QByteArray("12") << QByteArray("1234");
    }

    // The target is always terminated and zero after the text; a smaller one cuts the text.
    void copies()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, intoThree);
        QFETCH(QByteArray, intoEight);

        const Record r = recordWith(raw);
        char three[3];
        // Prefilled with a non-zero byte, so a target byte the copy leaves unwritten fails the
        // comparison.
        std::memset(three, 'z', sizeof three);
        devicelib::copyFixed(three, r.field);
        QCOMPARE(QByteArray(three, 3), intoThree + QByteArray(3 - intoThree.size(), '\0'));

        char eight[8];
        std::memset(eight, 'z', sizeof eight);
        devicelib::copyFixed(eight, r.field);
        QCOMPARE(QByteArray(eight, 8), intoEight + QByteArray(8 - intoEight.size(), '\0'));

        // From a pointer and the source field's size.
        std::memset(eight, 'z', sizeof eight);
        devicelib::copyFixed(eight, r.field, sizeof r.field);
        QCOMPARE(QByteArray(eight, 8), intoEight + QByteArray(8 - intoEight.size(), '\0'));
    }
};

QTEST_GUILESS_MAIN(TestFixedText)
#include "test_fixed_text.moc"
