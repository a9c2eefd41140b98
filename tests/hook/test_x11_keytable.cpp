// The X key code table: the codes that the key-capture and macro pages rely on.
#include <QtTest>

#include "platform/x11/x11KeyTable.h"

using quorin::x11::winKeyCode;

// Checks the key table in both directions without a display or window. The rows of translates_data
// feed translates, one X keycode at a time. unknownKeycodes covers the refusals, and the last two
// tests go from a virtual-key code back to a keycode, once as a round trip and once with fixed
// answers.
class TestX11KeyTable : public QObject {
    Q_OBJECT

private slots:
    // For main-block keys the expected scan code is the X keycode minus 8: A is 38 - 8 = 30 =
    // 0x1E. That rule fails for the navigation block, where Up is 111 but its scan code is 0x48,
    // so such keys need rows of their own.
    void translates_data()
    {
        QTest::addColumn<unsigned>("keycode");
        QTest::addColumn<bool>("numLock");
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("scan");
        QTest::addColumn<bool>("extended");
        QTest::newRow("A") << 38u << false << 0x41 << 0x1E << false;
        QTest::newRow("1") << 10u << true << 0x31 << 0x02 << false;
        QTest::newRow("Enter") << 36u << false << 0x0D << 0x1C << false;
        // Same vk and scan code as the main Enter; the extended flag alone tells the two keys
        // apart.
        QTest::newRow("keypad Enter") << 104u << true << 0x0D << 0x1C << true;
        QTest::newRow("left Ctrl") << 37u << false << 0xA2 << 0x1D << false;
        QTest::newRow("right Ctrl") << 105u << false << 0xA3 << 0x1D << true;
        // Unlike right Ctrl and right Alt, this key has a scan code of its own, 0x36, so it is not
        // extended.
        QTest::newRow("right Shift") << 62u << false << 0xA1 << 0x36 << false;
        QTest::newRow("right Alt") << 108u << false << 0xA5 << 0x38 << true;
        QTest::newRow("left Windows") << 133u << false << 0x5B << 0x5B << true;
        // Num Lock and Pause share scan code 0x45. Here the flag is set, and for Pause it must
        // stay clear.
        QTest::newRow("Num Lock") << 77u << false << 0x90 << 0x45 << true;
        QTest::newRow("Pause") << 127u << false << 0x13 << 0x45 << false;
        QTest::newRow("Print Screen") << 107u << false << 0x2C << 0x37 << true;
        QTest::newRow("keypad /") << 106u << false << 0x6F << 0x35 << true;
        // Num Lock is on here to show that it does not touch the navigation block: Home stays 0x24
        // and does not turn into a digit.
        QTest::newRow("Home") << 110u << true << 0x24 << 0x47 << true;
        QTest::newRow("Up") << 111u << false << 0x26 << 0x48 << true;
        // The keypad follows Num Lock; its navigation codes carry no extended flag.
        QTest::newRow("keypad 7, Num Lock on") << 79u << true << 0x67 << 0x47 << false;
        QTest::newRow("keypad 7, Num Lock off") << 79u << false << 0x24 << 0x47 << false;
        QTest::newRow("keypad 8, Num Lock off") << 80u << false << 0x26 << 0x48 << false;
        QTest::newRow("keypad 5, Num Lock off") << 84u << false << 0x0C << 0x4C << false;
        QTest::newRow("keypad 0, Num Lock on") << 90u << true << 0x60 << 0x52 << false;
        QTest::newRow("keypad ., Num Lock off") << 91u << false << 0x2E << 0x53 << false;
        QTest::newRow("keypad ., Num Lock on") << 91u << true << 0x6E << 0x53 << false;
        // The operator keys of the keypad ignore Num Lock: plus gives 0x6B even when it is off.
        QTest::newRow("keypad +, Num Lock off") << 86u << false << 0x6B << 0x4E << false;
        // International keys, as the macro editor's remap table expects them.
        QTest::newRow("ISO <>") << 94u << false << 0xE2 << 0x56 << false;
        // Yen, Henkan and Hiragana/Katakana all give vk 0xFF, so only the scan code distinguishes
        // them.
        QTest::newRow("Yen") << 132u << false << 0xFF << 0x7D << false;
        QTest::newRow("Henkan") << 100u << false << 0xFF << 0x79 << false;
        QTest::newRow("Hiragana/Katakana") << 101u << false << 0xFF << 0x70 << false;
        QTest::newRow("Ro / ABNT C1") << 97u << false << 0xC1 << 0x73 << false;
        QTest::newRow("Muhenkan") << 102u << false << 0xEB << 0x7B << false;
        QTest::newRow("ABNT C2") << 129u << false << 0xC2 << 0x7E << false;
        QTest::newRow("Hangul") << 130u << false << 0x15 << 0x72 << false;
        QTest::newRow("Volume up") << 123u << false << 0xAF << 0x30 << true;
    }
    void translates()
    {
        QFETCH(unsigned, keycode);
        QFETCH(bool, numLock);
        QFETCH(int, vk);
        QFETCH(int, scan);
        QFETCH(bool, extended);
        winKeyCode key;
        // The key is filled through the pointer. On a false return the check leaves the function,
        // so the fields are not read.
        QVERIFY(quorin::x11::x11KeycodeToWinKey(keycode, numLock, &key));
        QCOMPARE(key.vk, vk);
        QCOMPARE(key.scanCode, scan);
        QCOMPARE(key.extended, extended);
    }

    void unknownKeycodes()
    {
        winKeyCode key;
        // X keycodes run from 8 to 255. The list holds values on both sides of that range, its two
        // ends and two gaps inside it, so a lookup without a bounds check would show up at 1000.
        for (unsigned keycode : {0u, 8u, 92u, 120u, 255u, 1000u}) {
            QVERIFY2(!quorin::x11::x11KeycodeToWinKey(keycode, true, &key),
                     qPrintable(QString::number(keycode)));
        }
    }

    // Every virtual-key code of the US soft-keyboard layout (the program's own codes for keys
    // without one left out) is given by some key, so each of its keys can be captured.
    void everySoftKeyboardCodeHasAKey()
    {
        const int codes[] = {27,  112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 44,  145,
                             19,  192, 49,  50,  51,  52,  53,  54,  55,  56,  57,  48,  189, 187, 8,
                             45,  36,  33,  144, 111, 106, 109, 9,   81,  87,  69,  82,  84,  89,  85,
                             73,  79,  80,  219, 221, 220, 46,  35,  34,  103, 104, 105, 107, 20,  65,
                             83,  68,  70,  71,  72,  74,  75,  76,  186, 222, 100, 101, 102, 160, 226,
                             90,  88,  67,  86,  66,  78,  77,  188, 190, 191, 161, 38,  97,  98,  99,
                             162, 91,  164, 32,  165, 93,  163, 37,  40,  39,  96,  110};
        for (int vk : codes) {
            const unsigned keycode = quorin::x11::winVkToX11Keycode(vk);
            QVERIFY2(keycode != 0, qPrintable(QString::number(vk)));
            winKeyCode key;
            // Codes 96 to 105 and 110 are the keypad digits and the decimal point, which appear
            // only with Num Lock on. For 103 the keycode is 79; translated with Num Lock off it
            // would come back as 36 (Home) and the comparison would fail.
            const bool keypadDigit = (vk >= 96 && vk <= 105) || vk == 110;
            QVERIFY(quorin::x11::x11KeycodeToWinKey(keycode, keypadDigit, &key));
            QCOMPARE(key.vk, vk);
        }
    }

    void reverseLookup()
    {
        // Several keys can give the same code, so the reverse lookup has to settle on one.
        // Synthesised input depends on that choice being stable.
        QCOMPARE(quorin::x11::winVkToX11Keycode('V'), 55u);
        QCOMPARE(quorin::x11::winVkToX11Keycode(0x11), 37u);   // Ctrl: the left one
        QCOMPARE(quorin::x11::winVkToX11Keycode(0x24), 110u);  // Home: the navigation block
        QCOMPARE(quorin::x11::winVkToX11Keycode(0x0D), 36u);   // Enter: the main one
        QCOMPARE(quorin::x11::winVkToX11Keycode(0x67), 79u);   // keypad 7
        // A code that no key gives returns 0, which cannot be mistaken for a key because X
        // keycodes start at 8.
        QCOMPARE(quorin::x11::winVkToX11Keycode(0xE8), 0u);
    }
};

QTEST_GUILESS_MAIN(TestX11KeyTable)
#include "test_x11_keytable.moc"
