// The layout files, pictures and simulated keyboards of our four models, checked against each
// other: what the keyboard view, its hit tests and zoom rely on in a layout file, the key caps
// drawn where the layout puts them, and the simulated keyboard holding exactly the layout's keys.
#include <QtTest>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "devicelib/models.h"
#include "devicelib/sim_control.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardModels.h"

namespace {

// One key of a layout file. Row and column count from 0 although the file's member names count
// rows from 1, so row 0 comes from "EveryKeyInfo_Row01". The rectangle is in picture pixels,
// without the view's margin.
struct Key {
    int row, column, code, x, y, w, h;
};

// A file that cannot be opened and one that is not a JSON object both come back as an empty
// object, which layoutFile() checks first.
QJsonObject layoutOf(const QString& model)
{
    QFile f(":/images/configDir/KeyInfo_" + model + ".config");
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QList<Key> keysOf(const QJsonObject& layout)
{
    QList<Key> keys;
    for (int r = 0; r < 6; ++r) {
        const QJsonArray row = layout.value(QString("EveryKeyInfo_Row0%1").arg(r + 1)).toArray();
        for (int c = 0; c < row.size(); ++c) {
            const QJsonObject o = row.at(c).toObject();
            // A cell with code 0 is an empty position. It is skipped but still counted by c, so a
            // key's column stays its place in the row of 22. Fn, with code -10, is kept.
            if (o.value("Dec").toInt() == 0) continue;
            keys.append({r, c, o.value("Dec").toInt(), o.value("PosX").toInt(), o.value("PosY").toInt(),
                         o.value("Width").toInt(), o.value("Height").toInt()});
        }
    }
    return keys;
}

QImage pictureOf(const QString& name)
{
    // The picture comes from the program directory named by the environment, not from the
    // compiled-in resources. A missing file gives a null image, whose 0 x 0 size fails the size
    // check in picture().
    return QImage(qEnvironmentVariable("QUORIN_PROGRAM_DIR") + "/images/hidImages/Keyboard_" + name + ".png");
}

// The onboard entry of a key without a function, as the keyboard leaves the factory.
QByteArray factoryEntry(int code)
{
    // The length 4 is needed because the entries hold zero bytes: built as a plain C string, the
    // first one would end after its first byte.
    static const QMap<int, QByteArray> special = {
        {-10, QByteArray("\x01\x00\x00\x00", 4)}, {215, QByteArray("\x07\x32\x00\x00", 4)},
        {127, QByteArray("\x07\x12\x00\x00", 4)}, {129, QByteArray("\x07\x11\x00\x00", 4)},
        {128, QByteArray("\x07\x10\x00\x00", 4)},
    };
    if (special.contains(code)) return special.value(code);
    QByteArray e(4, '\0');
    // Any other key has its code in the second byte and zeros around it: code 41 gives 00 29 00
    // 00.
    e[1] = static_cast<char>(code);
    return e;
}

}  // namespace

class TestKeyboardData : public QObject {
    Q_OBJECT

private slots:
    void layoutFile_data();
    void layoutFile();
    // Sharing the rows means that a model added to layoutFile_data() is checked against its
    // picture and its simulated keyboard too. These tests fetch just the model column.
    void picture_data() { layoutFile_data(); }
    void picture();
    void workingModePictures();
    void simulatedKeyboard_data() { layoutFile_data(); }
    void simulatedKeyboard();
};

void TestKeyboardData::layoutFile_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyCount");
    // keyRows is the number of leading rows that hold keys. QK61 has five, yet its file must still
    // carry a sixth row of 22 empty cells.
    QTest::addColumn<int>("keyRows");
    QTest::newRow("QK108") << "QK108" << 108 << 6;
    QTest::newRow("QM84") << "QM84" << 84 << 6;
    QTest::newRow("QW98") << "QW98" << 98 << 6;
    QTest::newRow("QK61") << "QK61" << 61 << 5;
}

void TestKeyboardData::layoutFile()
{
    QFETCH(QString, model);
    QFETCH(int, keyCount);
    QFETCH(int, keyRows);
    const QJsonObject layout = layoutOf(model);
    QVERIFY2(!layout.isEmpty(), "layout file missing or not JSON");
    devicelib::ModelInfo info;
    QVERIFY(devicelib::findModel(model.toStdString(), &info));

    const QJsonObject header = layout.value("Keyboard").toObject();
    for (const char* member :
         {"KeyboardIntroduction", "sideLightHave", "supportOnboard", "specialEnterKey", "showOnboardSelect",
          "specialEnterKeyShape", "sideLightNum", "hidDeviceType", "flag"})
        QVERIFY2(header.contains(member), member);
    // Together with the nine names above, the count means that the header holds these members and
    // no others.
    QCOMPARE(header.size(), 9);
    QCOMPARE(header.value("hidDeviceType").toInt(), info.hidDeviceType);
    QCOMPARE(header.value("sideLightHave").toInt(), info.sideLight ? 1 : 0);
    QCOMPARE(header.value("specialEnterKey").toInt(), 0);
    QCOMPARE(layout.contains("EveryKeyInfo_Row00"), info.sideLight);

    // Six rows of 22 cells; the keys where the model has them.
    for (int r = 1; r <= 6; ++r)
        QCOMPARE(layout.value(QString("EveryKeyInfo_Row0%1").arg(r)).toArray().size(), 22);
    const QList<Key> keys = keysOf(layout);
    QCOMPARE(keys.size(), keyCount);
    QSet<int> codes;
    const QSize picture = pictureSizeByModel(model);
    QVERIFY(!picture.isEmpty());
    for (const Key& k : keys) {
        // Codes must be unique because the keys are looked up by code: of two cells with one code,
        // a map would keep a single one.
        QVERIFY2(!codes.contains(k.code), qPrintable(QString("key code %1 twice").arg(k.code)));
        codes.insert(k.code);
        // The far edges may touch the picture's border: in a picture 750 wide, a key 30 wide may
        // start at 720 but not at 721.
        QVERIFY2(k.x >= 0 && k.y >= 0 && k.x + k.w <= picture.width() && k.y + k.h <= picture.height(),
                 qPrintable(QString("key %1 outside the picture").arg(k.code)));
    }
    QVERIFY(codes.contains(41) && codes.contains(-10));

    // The hover finds a key's row from the row's first cell: it must be a real key whose band
    // holds the top of every key of its row, and the bands must not overlap.
    int previousBottom = -1;
    for (int r = 0; r < keyRows; ++r) {
        // keysOf() lists a row's keys from left to right and leaves out empty cells, so the first
        // match has column 0 just when the row's first cell is a real key.
        const auto head = std::find_if(keys.begin(), keys.end(), [r](const Key& k) { return k.row == r; });
        QVERIFY(head != keys.end());
        QCOMPARE(head->column, 0);
        QVERIFY(head->y > previousBottom);
        for (const Key& k : keys)
            if (k.row == r) QVERIFY(k.y >= head->y && k.y < head->y + head->h);
        // This is the first pixel below the band. A head at y 25 with height 30 gives 55, and the
        // next row's head must then start at 56 or more.
        previousBottom = head->y + head->h;
    }
    // The loop above stops at keyRows, so a key placed in a later row would go unnoticed without
    // this check.
    QVERIFY(std::none_of(keys.begin(), keys.end(), [keyRows](const Key& k) { return k.row >= keyRows; }));

    // Side-light segments: the load and the zoom agree only for these placements.
    const QJsonArray side = layout.value("EveryKeyInfo_Row00").toArray();
    QCOMPARE(side.size(), info.sideLight ? info.sideColours : 0);
    QSet<int> indexes;
    for (const QJsonValue& v : side) {
        const QJsonObject s = v.toObject();
        const int x = s.value("PosX").toInt(), y = s.value("PosY").toInt();
        const int w = s.value("Width").toInt(), h = s.value("Height").toInt();
        const int index = s.value("Index").toInt();
        QVERIFY(!indexes.contains(index));
        indexes.insert(index);
        QVERIFY(w != h);
        QCOMPARE(s.value("validStatus").toInt(), 1);
        switch (s.value("SidePosition").toInt()) {
            case 1:
                QVERIFY(x >= 1);
                break;
            case 3:
                QVERIFY(y >= 1);
                break;
            // Segments on the right and bottom edges start where the picture ends and lie in the
            // 10 px margin the view puts around it. The zoom does not scale their thickness, so
            // more than 10 would stick out.
            case 2:
                QCOMPARE(x, picture.width());
                QVERIFY(w <= 10);
                break;
            case 4:
                QCOMPARE(y, picture.height());
                QVERIFY(h <= 10);
                break;
            default:
                QFAIL("segment on no edge");
        }
    }
    QVERIFY(enterShapeTallModels().isEmpty());
}

void TestKeyboardData::picture()
{
    QFETCH(QString, model);
    const QImage image = pictureOf(model);
    QCOMPARE(image.size(), pictureSizeByModel(model));
    const QColor caseColour(0x26, 0x28, 0x34);
    const QColor plateColour(0x1c, 0x1d, 0x26);
    const QColor capColour(0x5a, 0x5d, 0x75);
    for (const Key& k : keysOf(layoutOf(model))) {
        // A key's centre must show its cap, which catches a rectangle shifted off the cap onto the
        // plate or the case. Red may differ from the cap's 90 by at most 7, so 83 to 97 passes.
        const QColor at = image.pixelColor(k.x + k.w / 2, k.y + k.h / 2);
        QVERIFY2(at != caseColour && at != plateColour && qAbs(at.red() - capColour.red()) < 8 &&
                     qAbs(at.blue() - capColour.blue()) < 8,
                 qPrintable(QString("key %1 at its centre shows %2").arg(k.code).arg(at.name())));
    }
}

void TestKeyboardData::workingModePictures()
{
    const QImage plain = pictureOf("QK61");
    const QImage modes[3] = {pictureOf("QK61_0"), pictureOf("QK61_1"), pictureOf("QK61_2")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(modes[i].size(), plain.size());
        QVERIFY(modes[i] != plain);
        // The index wraps round, so the three passes compare 0 with 1, 1 with 2 and 2 with 0,
        // which is every pair.
        QVERIFY(modes[i] != modes[(i + 1) % 3]);
    }
}

void TestKeyboardData::simulatedKeyboard()
{
    QFETCH(QString, model);
    quorinsim::reset(false);
    const std::string path = quorinsim::plug(model.toStdString(), 0);
    QVERIFY(!path.empty());
    quorinsim::State st;
    QVERIFY(quorinsim::state(path, &st));
    QMap<QPair<int, int>, int> layoutKeys;
    for (const Key& k : keysOf(layoutOf(model))) layoutKeys.insert({k.row, k.column}, k.code);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 22; ++c) {
            // The matrix holds one mask for each column, with bit r standing for row r. The shift
            // binds before the &, so a mask of 5 lists rows 0 and 2.
            const bool listed = st.keyMatrix[c] >> r & 1;
            QCOMPARE(listed, layoutKeys.contains({r, c}));
            // Entries lie row by row, 22 to a row and 4 bytes each: row 2, column 3 starts at byte
            // (2 * 22 + 3) * 4 = 188. Positions without a key must hold four zero bytes.
            const QByteArray entry(reinterpret_cast<const char*>(&st.layers[0][(r * 22 + c) * 4]), 4);
            QCOMPARE(entry, layoutKeys.contains({r, c}) ? factoryEntry(layoutKeys.value({r, c}))
                                                        : QByteArray(4, '\0'));
        }
}

QTEST_MAIN(TestKeyboardData)
#include "test_keyboard_data.moc"
