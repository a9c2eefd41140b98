// The data manager's shared state and relays: defaults, the macro-hook request, the routing of
// travel replies, the current-key signal, store paths of any length and the keyboard view's caps.
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <cstring>

#include "app/DDataManager.h"

// Stand-ins for the keyboard view and its key caps: only their QObject identity matters here.
class keySelectFrame : public QWidget {};
class keyboardButCustom : public QWidget {
public:
    using QWidget::QWidget;
};

namespace {
// Builds a view with three caps and registers it the way the keyboard view does after its parse.
keySelectFrame* registerView(DDataManager* dm)
{
    auto* view = new keySelectFrame;
    QMap<int, keyboardButCustom*> map;
    QList<keyboardButCustom*> list;
    for (int code : {41, 58, 59}) {
        auto* cap = new keyboardButCustom(view);
        map.insert(code, cap);
        list.append(cap);
    }
    dm->setKeyButtonMap(map);
    dm->setKeyButtonList(list);
    dm->setKeySelectFrame(view);
    return view;
}
}  // namespace

class TestDataManager : public QObject {
    Q_OBJECT

private slots:
    void defaultsAfterConstruction()
    {
        DDataManager* dm = DDataManager::instance();
        QCOMPARE(DDataManager::instance(), dm);

        char buffer[256];
        std::memset(buffer, 'x', sizeof buffer);
        dm->getProfileXmlPath(buffer);
        QCOMPARE(buffer[0], '\0');
        QVERIFY(dm->getProfileXmlPath().isEmpty());
        QVERIFY(dm->getMacroXmlPath().isEmpty());
        QVERIFY(dm->getMagneticProfileXmlPath().isEmpty());
        QVERIFY(dm->getSeniorKeyXmlPath().isEmpty());
        QCOMPARE(dm->getCurrentProfileIndex(), 1);
        QCOMPARE(dm->getCurrentKeyCode(), -1);
        QVERIFY(dm->getCurrentKeyText().isEmpty());
        QCOMPARE(dm->getHidDeviceType(), 1);
        QVERIFY(dm->getKeyCharMap().isEmpty());
        QVERIFY(dm->getQtKeyMap().isEmpty());
        QVERIFY(dm->getKeyButtonMap().isEmpty());
        QVERIFY(dm->getKeyButtonList().isEmpty());
        QVERIFY(dm->getKeySelectFrame() == nullptr);
        QCOMPARE(dm->getSensitivityNum(), 0);
        QCOMPARE(dm->getKeyAntiShakeNum(), 0);
        QCOMPARE(dm->getKeyRateOfReturnNum(), 0);
        QVERIFY(!dm->isMagneticKeyboard());
        QVERIFY(!dm->isDefaultLayer());
        QVERIFY(!dm->isCalibrationMode());
        QCOMPARE(dm->getProhibitSleep(), 0);
        QVERIFY(dm->getCurrentHidName().isEmpty());
        QVERIFY(dm->getDeviceListCtrlFlag());
        QVERIFY(!dm->haveSideLight());
        QVERIFY(!dm->isSpecialEnterKey());
        QVERIFY(!dm->isLightSynchronize());
        QVERIFY(!dm->isUserConfig());
        QCOMPARE(DDataManager::getKeyFunctionColor(), QColor(30, 200, 35, 255));
        QCOMPARE(dm->getSoftKeyboardType("anything"), 31);
        QCOMPARE(dm->getSoftKeyboardType(QString()), 31);
        QVERIFY(dm->getUserConfigDir().endsWith("/UserConfig"));
        QVERIFY(QFileInfo(dm->getUserConfigDir()).isDir());
    }

    // The owner of the hook answers inside the emission; without an owner the request fails,
    // even when an earlier request had succeeded.
    void macroRecordHookRequest()
    {
        DDataManager* dm = DDataManager::instance();
        QList<bool> asked;
        bool answer = true;
        auto conn = connect(dm, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this, [&](bool start) {
            asked.append(start);
            DDataManager::instance()->setMacroHookResult(answer);
        });
        QVERIFY(dm->requestMacroRecordHook(true));
        answer = false;  // e.g. the hooks could not be installed
        QVERIFY(!dm->requestMacroRecordHook(true));
        answer = true;
        QVERIFY(dm->requestMacroRecordHook(false));
        QCOMPARE(asked, (QList<bool>{true, true, false}));

        disconnect(conn);
        QVERIFY(!dm->requestMacroRecordHook(true));
        dm->setMacroHookResult(true);
        QVERIFY(!dm->requestMacroRecordHook(false));
    }

    // A travel reply goes to the hover receiver only after a hover query (origin 0); before any
    // query and after a click query it goes to the trigger page's five-value signal.
    void sensitivityInfoRouting()
    {
        DDataManager* dm = DDataManager::instance();
        QSignalSpy enter(dm, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo);
        QSignalSpy clicked(dm, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
        QSignalSpy query(dm, &DDataManager::sigQueryDynamicDisplaySensitivityNum);

        dm->emitSensitivityInfo(12, 15, 16, 3, 4);  // no query yet (origin -1)
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.takeFirst(), (QVariantList{12, 15, 16, 3, 4}));
        QCOMPARE(enter.count(), 0);

        dm->querySensitivityNum(0, 2, 5);
        QCOMPARE(query.takeFirst(), (QVariantList{2, 5}));
        dm->emitSensitivityInfo(1, 20, 21, 5, 6);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(enter.takeFirst(), (QVariantList{1, 20, 21}));
        QCOMPARE(clicked.count(), 0);

        dm->querySensitivityNum(1, 3, 7);
        dm->emitSensitivityInfo(13, 10, 11, 1, 2);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.takeFirst(), (QVariantList{13, 10, 11, 1, 2}));
        QCOMPARE(enter.count(), 0);
    }

    void currentKeySignal()
    {
        DDataManager* dm = DDataManager::instance();
        QSignalSpy spy(dm, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
        // The receiver sees the key already stored.
        int seenCode = 0;
        auto conn = connect(dm, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar, this,
                            [&](int, QString) { seenCode = DDataManager::instance()->getCurrentKeyCode(); });
        dm->setCurrentKey(41, "Esc");
        QCOMPARE(seenCode, 41);
        QCOMPARE(dm->getCurrentKeyText(), QString("Esc"));
        dm->setCurrentKey(-1, "");
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0), (QVariantList{41, QString("Esc")}));
        QCOMPARE(spy.at(1), (QVariantList{-1, QString()}));

        dm->setCurrentKey(58, "F1");
        dm->clearCurrentKey();
        QCOMPARE(spy.count(), 3);
        QCOMPARE(dm->getCurrentKeyCode(), -1);
        QVERIFY(dm->getCurrentKeyText().isEmpty());
        disconnect(conn);
    }

    // Paths longer than the old 255-byte limit are kept whole; a fixed buffer too small for the
    // path receives the empty text rather than a cut path that names another file.
    void storePathsOfAnyLength()
    {
        DDataManager* dm = DDataManager::instance();
        const QByteArray shortPath = "/home/u/.local/share/quorin/UserConfig/M1/SN/appProfile_Default.xml";
        const QByteArray longPath = "/home/u/" + QByteArray(300, 'd') + "/appProfile_FN.xml";

        using Setter = void (DDataManager::*)(const char*);
        using Getter = QByteArray (DDataManager::*)() const;
        using BufferGetter = void (DDataManager::*)(char*, std::size_t) const;
        struct Accessors {
            Setter set;
            Getter get;
            BufferGetter getInto;
        };
        const Accessors all[] = {
            {&DDataManager::setProfileXmlPath, &DDataManager::getProfileXmlPath,
             &DDataManager::getProfileXmlPath},
            {&DDataManager::setMacroXmlPath, &DDataManager::getMacroXmlPath, &DDataManager::getMacroXmlPath},
            {&DDataManager::setMagneticProfileXmlPath, &DDataManager::getMagneticProfileXmlPath,
             &DDataManager::getMagneticProfileXmlPath},
            {&DDataManager::setSeniorKeyXmlPath, &DDataManager::getSeniorKeyXmlPath,
             &DDataManager::getSeniorKeyXmlPath},
        };
        for (const Accessors& a : all) {
            char buffer[256];
            (dm->*a.set)(shortPath.constData());
            QCOMPARE((dm->*a.get)(), shortPath);
            (dm->*a.getInto)(buffer, sizeof buffer);
            QCOMPARE(QByteArray(buffer), shortPath);

            (dm->*a.set)(longPath.constData());
            QCOMPARE((dm->*a.get)(), longPath);
            std::memset(buffer, 'x', sizeof buffer);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("path does not fit"));
            (dm->*a.getInto)(buffer, sizeof buffer);
            QCOMPARE(buffer[0], '\0');
            QByteArray big(longPath.size() + 1, 'x');
            (dm->*a.getInto)(big.data(), static_cast<std::size_t>(big.size()));
            QCOMPARE(QByteArray(big.constData()), longPath);

            (dm->*a.set)(nullptr);
            QVERIFY((dm->*a.get)().isEmpty());
        }
        // The QByteArray setter keeps the bytes as given.
        dm->setProfileXmlPath(QByteArray("/tmp/\xe4\xb8\xad/appProfile_Default.xml"));
        QCOMPARE(dm->getProfileXmlPath(), QByteArray("/tmp/\xe4\xb8\xad/appProfile_Default.xml"));
    }

    // While the device page rebuilds the keyboard view, nobody must reach the caps of the old view.
    void keyViewClearedWhenDestroyed()
    {
        DDataManager* dm = DDataManager::instance();
        keySelectFrame* first = registerView(dm);
        QCOMPARE(dm->getKeySelectFrame(), first);
        QCOMPARE(dm->getKeyButtonList().size(), 3);
        QCOMPARE(dm->getKeyButtonMap().size(), 3);

        delete first;
        QVERIFY(dm->getKeySelectFrame() == nullptr);
        QVERIFY(dm->getKeyButtonList().isEmpty());
        QVERIFY(dm->getKeyButtonMap().isEmpty());

        // An old view that goes away after the new one registered leaves the new registration alone.
        keySelectFrame* older = registerView(dm);
        keySelectFrame* newer = registerView(dm);
        const QList<keyboardButCustom*> newerCaps = dm->getKeyButtonList();
        older->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(dm->getKeySelectFrame(), newer);
        QCOMPARE(dm->getKeyButtonList(), newerCaps);

        dm->setKeySelectFrame(nullptr);
        QVERIFY(dm->getKeySelectFrame() == nullptr);
        delete newer;  // no longer registered: the stored caps stay as they were set
        QCOMPARE(dm->getKeyButtonList().size(), 3);
        dm->setKeyButtonList({});
        dm->setKeyButtonMap({});
    }

    // The mouse relay carries the message types unchanged, also through a queued connection.
    void macroMouseRelayQueued()
    {
        DDataManager* dm = DDataManager::instance();
        QObject receiver;
        WPARAM seenW = 0;
        LPARAM seenL = 0;
        connect(
            dm, &DDataManager::sigRecviveStreamEX_MacroMouse, &receiver,
            [&](int, WPARAM w, LPARAM l) {
                seenW = w;
                seenL = l;
            },
            Qt::QueuedConnection);
        dm->emitMacroMouseEvent(0, WM_LBUTTONDOWN, LPARAM(-8));
        QCoreApplication::processEvents();
        QCOMPARE(seenW, WPARAM(513));
        QCOMPARE(seenL, LPARAM(-8));
    }
};

QTEST_MAIN(TestDataManager)
#include "test_datamanager.moc"
