// The on-screen keyboard built from the compiled-in US layout: its keys, labels and the key maps it
// hands to the data manager; clicks and held selection through the "Virtual Keyboard" tool;
// reloads and broken layout files; and the key-customisation tab's pictures.
#include <QSignalSpy>
#include <QtTest>

#include <QMovie>
#include <QTemporaryDir>

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/customKeys/SoftKeyboardButCustom.h"

namespace {

// Builds on-screen keyboards and reads back their buttons, labels, signals and the key maps that a
// load puts into the shared DDataManager. The tests find a button by its numeric code through
// key(), which gives null for a code without a button, and they use the result unchecked. A click
// travels from the button to the page's signal and on to the tool's signal, and with selection on
// it may also leave the key held. The data manager is one object for the whole run, so the test
// that loads other layouts ends by loading the usual one again. The last tests look at picture
// resources and need no page.
SoftKeyboardButCustom* key(DSoftKeyboardPage* page, int code)
{
    return page->keyButtons().value(code, nullptr);
}

}  // namespace

// Each test builds its own page or tool, so held keys and buttons do not carry over from one test
// to the next; what does carry over is the data manager's state.
class TestSoftKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DDataManager::instance()->loadThemeConfig(0); }

    void usLayoutKeysAndMaps()
    {
        DSoftKeyboardPage page;
        // Checked before a layout is loaded, so the size has to come from the constructor and not
        // from the keys.
        QCOMPARE(page.size(), QSize(1000, 245));
        QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
        // The name matches no model used by the other tests, yet the full set of 112 keys is
        // expected.
        page.loadKeyboardInfo("any model");
        QCOMPARE(loaded.count(), 1);

        const QMap<int, SoftKeyboardButCustom*> keys = page.keyButtons();
        QCOMPARE(keys.size(), 112);
        // The map holds one button per code, while findChildren counts the widgets. Two keys with
        // the same code would leave 112 widgets but a smaller map, so the equal numbers show that
        // the codes are distinct.
        QCOMPARE(page.findChildren<SoftKeyboardButCustom*>().size(), 112);
        for (int code = 401; code <= 418; ++code) QVERIFY(!keys.contains(code));
        for (int code = 502; code <= 507; ++code) QVERIFY(!keys.contains(code));

        // Nothing is passed to the data manager here: loading the page has already handed it both
        // maps.
        DDataManager* data = DDataManager::instance();
        const QMap<int, QString> chars = data->getKeyCharMap();
        const QMap<int, int> vks = data->getQtKeyMap();
        QCOMPARE(chars.size(), 112);
        QCOMPARE(vks.size(), 112);
        QCOMPARE(chars.value(-10), QString("Fn"));
        // This map runs from the Qt key code to the key's own code: 66 is Qt::Key_B and leads to
        // 5. Negative codes go through it as well: -1 leads to -10, the code labelled Fn above.
        QCOMPARE(vks.value(66), 5);
        QCOMPARE(vks.value(999), 40);
        QCOMPARE(vks.value(998), 88);
        QCOMPARE(vks.value(-1), -10);

        // Geometry as the layout places it.
        QCOMPARE(key(&page, 87)->geometry(), QRect(951, 89, 30, 73));
        QCOMPARE(key(&page, 44)->geometry(), QRect(257, 209, 72, 33));
    }

    void labels_data()
    {
        // "character" is the plain label kept in the maps, "shown" is the text set on the button;
        // they differ where the button needs another spelling.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("shown");
        QTest::newRow("backslash") << 49 << "\\|"
                                   << "\\|";
        QTest::newRow("apostrophe") << 52 << "' \""
                                    << "' \"";
        // A Qt button takes a single & as the mark of a shortcut letter and does not draw it, so
        // the button text needs && to show one ampersand. The map keeps the plain "7&".
        QTest::newRow("seven, ampersand") << 36 << "7&"
                                          << "7&&";
        QTest::newRow("relabelled") << 137 << "K14"
                                    << "K14";
        QTest::newRow("Korean/English") << 144 << "Korean/English"
                                        << "Kr/En";  // the whole name is the key's tip
        QTest::newRow("right Alt") << 230 << "Alt"
                                   << "Alt";
        QTest::newRow("grave") << 53 << "`~"
                               << "`~";
    }

    void labels()
    {
        QFETCH(int, code);
        QFETCH(QString, character);
        QFETCH(QString, shown);
        DSoftKeyboardPage page;
        page.loadKeyboardInfo("QK108");
        QCOMPARE(key(&page, code)->keyCharacter(), character);
        QCOMPARE(key(&page, code)->text(), shown);
        // The map must carry the plain character, not the button's text, so doubled ampersands and
        // shortened names stay inside the button.
        QCOMPARE(page.keyCharMap().value(code), character);
    }

    // Every label is whole and clear of its key's edges (a long word gets a smaller font), in the
    // normal and in the highlighted look.
    void labelsFitTheirKeys()
    {
        DSoftKeyboardPage page;
        page.loadKeyboardInfo("QK108");
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (SoftKeyboardButCustom* button : page.keyButtons()) {
            for (int state : {1, 0}) {
                button->setKeyState(state);
                // Applies the style to the button now, so that font() below is the font of the
                // state just set.
                button->ensurePolished();
                const int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
                // Leaves 4 px of the key free: a key 30 px wide takes a label of 26 px at most.
                // The raw text is measured, so "7&&" counts both ampersands and comes out a little
                // wider than it is drawn.
                QVERIFY2(width <= button->width() - 4,
                         qPrintable(QString("\"%1\" is %2 px wide on a key of %3 px")
                                        .arg(button->text())
                                        .arg(width)
                                        .arg(button->width())));
            }
        }
        QVERIFY(key(&page, 145)->labelPointSize() < 7.0);  // "Chinese" on a narrow key
        QCOMPARE(key(&page, 4)->labelPointSize(), 7.0);    // a letter keeps the usual size
    }

    void toolReportsClickedKeys()
    {
        // Kind 0 is the remap page's keyboard, which reports clicks but holds no key; the
        // selection tests below use kind 1. The tool has its keys right after construction, with
        // no load call here.
        DVirtualKeyboardTool tool(0);
        QSignalSpy clicked(&tool, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB);
        // The page's own signal is watched too, because its second argument carries the key's
        // label, which is checked for Fn.
        QSignalSpy soft(tool.softKeyboard(), &DSoftKeyboardPage::sigSoftKeyboardClicked);
        key(tool.softKeyboard(), 4)->click();
        key(tool.softKeyboard(), -10)->click();
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).at(0).toInt(), 4);
        QCOMPARE(clicked.at(1).at(0).toInt(), -10);
        QCOMPARE(soft.at(1).at(1).toString(), QString("Fn"));

        // The remap page's keyboard never holds keys.
        tool.setMultiSelectActive(true);
        key(tool.softKeyboard(), 224)->click();
        QVERIFY(tool.softKeyboard()->selectedKeys().isEmpty());
        QVERIFY(!key(tool.softKeyboard(), 224)->isKeySelected());
    }

    void heldSelection_data()
    {
        // "clicks" are the codes pressed in turn with selection on; "held" is the expected
        // selection, in click order and with repeats.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("held");
        QTest::newRow("two modifiers at most") << QList<int>{224, 225, 226} << QList<int>{224, 225};
        // The second click on 224 does not release it but takes the second of the two modifier
        // places, so 225 is turned away.
        QTest::newRow("a modifier taken twice counts twice")
            << QList<int>{224, 224, 225} << QList<int>{224, 224};
        // Key 4 is no modifier and is taken although both modifier places are full.
        QTest::newRow("keys are always taken") << QList<int>{224, 225, 4} << QList<int>{224, 225, 4};
    }

    void heldSelection()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, held);
        DVirtualKeyboardTool tool(1);
        DSoftKeyboardPage* page = tool.softKeyboard();
        QSignalSpy clicked(&tool, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB);

        key(page, 4)->click();  // selection still off: no look changes
        QVERIFY(page->selectedKeys().isEmpty());
        QVERIFY(!key(page, 4)->isHighlighted());

        tool.setMultiSelectActive(true);
        for (int code : clicks) key(page, code)->click();
        // The 1 is the click made while selection was off. A modifier that is turned away is still
        // reported: clicks 224, 225, 226 hold two keys but bring the count to 4.
        QCOMPARE(clicked.count(), 1 + clicks.size());
        QList<int> codes;
        for (SoftKeyboardButCustom* k : page->selectedKeys()) codes << k->keyDec();
        QCOMPARE(codes, held);
        // A key that was turned away must not look selected either.
        for (int code : clicks) QCOMPARE(key(page, code)->isHighlighted(), held.contains(code));

        // Switching selection off keeps the held keys until they are cleared.
        tool.setMultiSelectActive(false);
        QCOMPARE(page->selectedKeys().size(), held.size());
        tool.clearSelectedKeys();
        QVERIFY(page->selectedKeys().isEmpty());
        for (int code : clicks) QVERIFY(!key(page, code)->isHighlighted());
    }

    void reloadDropsTheOldKeys()
    {
        DVirtualKeyboardTool tool(1);
        DSoftKeyboardPage* page = tool.softKeyboard();
        tool.setMultiSelectActive(true);
        key(page, 224)->click();
        key(page, 4)->click();
        page->loadKeyboardInfo("QM84");
        // Buttons given up with deleteLater() go when their deferred-delete events are delivered,
        // which does not happen by itself inside this function. Delivering them here makes the old
        // buttons really gone, so a pointer kept by the page would show in the calls that follow.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(page->selectedKeys().isEmpty());
        tool.clearSelectedKeys();  // touches no deleted key
        QCOMPARE(page->findChildren<SoftKeyboardButCustom*>().size(), 112);

        // The modifier count starts again: two modifiers are held after the reload.
        key(page, 224)->click();
        // The 224 held before the reload counted as one modifier. Had that count survived, 224
        // would now make it two and 225 would be turned away, leaving one held key instead of two.
        key(page, 225)->click();
        QCOMPARE(page->selectedKeys().size(), 2);
    }

    void brokenLayoutFiles_data()
    {
        QTest::addColumn<QByteArray>("text");  // empty: no file
        QTest::addColumn<int>("keys");         // -1: the load fails
        QTest::newRow("no file") << QByteArray() << -1;
        QTest::newRow("not JSON") << QByteArray("{\"EveryKeyInfo_Row01\": [") << -1;
        // The first key has no qtDec and is left out without failing the load; the second gives
        // one button and the map entry 66 to 5.
        QTest::newRow("key without qtDec skipped")
            << QByteArray(
                   "{\"EveryKeyInfo_Row02\": [{\"PosX\":1,\"PosY\":1,\"Width\":30,\"Height\":33,\"Dec\":4,"
                   "\"Character\":\"A\"},{\"PosX\":40,\"PosY\":1,\"Width\":30,\"Height\":33,\"Dec\":5,"
                   "\"qtDec\":66,\"Character\":\"B\"}]}")
            << 1;
    }

    void brokenLayoutFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, keys);
        DSoftKeyboardPage page;
        // Starts from a full keyboard, so that a failed load has buttons to remove and shared maps
        // it could damage.
        page.loadKeyboardInfo("QK108");
        DDataManager* data = DDataManager::instance();
        const QMap<int, QString> chars = data->getKeyCharMap();

        QTemporaryDir dir;
        const QString path = dir.filePath("layout.config");
        if (!text.isEmpty()) {
            // The file object closes at the end of this block, which puts the text on disk before
            // the page reads it. For the row without text the path stays without a file.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
        page.loadKeyboardFile(path);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A failed load empties the page itself but leaves the data manager's maps alone and sends
        // no loaded signal.
        if (keys < 0) {
            QVERIFY(page.keyButtons().isEmpty());
            QCOMPARE(page.findChildren<SoftKeyboardButCustom*>().size(), 0);
            QCOMPARE(data->getKeyCharMap(), chars);  // the program's maps are kept
            QCOMPARE(loaded.count(), 0);
        } else {
            QCOMPARE(page.keyButtons().size(), keys);
            QCOMPARE(page.qtKeyMap(), (QMap<int, int>{{66, 5}}));
            QCOMPARE(loaded.count(), 1);
        }
        page.loadKeyboardInfo("QK108");  // leave the program's maps as the other tests expect
    }

    void tabPictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const char* names[] = {"device/default",
                               "device/RemapKey",
                               "device/bindSeniorKeys",
                               "device/combinationKey",
                               "device/macro",
                               "device/mouse",
                               "device/text",
                               "device/disable",
                               "device/multimedia",
                               "device/Shortcuts",
                               "device/SwitchProfile",
                               "device/openApp",
                               "device/onboardLight/KBLightModeChanged",
                               "device/onboardLight/SideLightModeChanged",
                               "device/onboardLight/keyConfig"};
        // Fifteen names in two states give 30 rows; "device/macro" with "Def" becomes
        // ":/images/device/macroDef.png".
        for (const char* name : names)
            for (const char* state : {"Def", "Sel"}) {
                const QString path = QString(":/images/%1%2.png").arg(name, state);
                QTest::newRow(qPrintable(path)) << path << QSize(20, 20);
            }
        QTest::newRow("download") << ":/images/deviceLed/LightDownSel.png" << QSize(22, 22);
    }

    void tabPictures()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        // A picture that is missing or unreadable loads as a null image of size 0 x 0, so this
        // check catches it too.
        QCOMPARE(image.size(), size);
        // Def and Sel differ (grey and orange), so hovering and checking show.
        if (path.endsWith("Def.png")) {
            QString sel = path;
            sel.replace("Def.png", "Sel.png");
            QVERIFY(QImage(sel) != image);
        }
    }

    void loadingAnimation()
    {
        QMovie movie(":/images/Loading.gif");
        QVERIFY(movie.isValid());
        QCOMPARE(movie.frameCount(), 12);
        // The movie is not started, so frames are stepped by hand; currentImage() needs a frame to
        // have been read first.
        QVERIFY(movie.jumpToFrame(0));
        const QImage first = movie.currentImage();
        QCOMPARE(first.size(), QSize(20, 20));
        for (int i = 0; i < 3; ++i) QVERIFY(movie.jumpToNextFrame());
        QVERIFY(movie.currentImage() != first);  // the ring turns
        QCOMPARE(movie.nextFrameDelay(), 80);
    }
};

QTEST_MAIN(TestSoftKeyboard)
#include "test_soft_keyboard.moc"
