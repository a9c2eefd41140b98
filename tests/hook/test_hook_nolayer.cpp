// Without a GUI application no layer can start: the hook refuses on the logged path, so that the
// pages keep their refused-hook behaviour.
#include <QtTest>

#include "app/WindowsHookInterface.h"

class TestHookNoLayer : public QObject {
    Q_OBJECT

private slots:
    void startFailsWhenNeitherLayerStarts()
    {
        WindowsHookInterface hook;
        QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=1");
        QCOMPARE(hook.startHook(2), 0);
        QCOMPARE(WindowsHookInterface::activeLayer(), HookLayer::None);
    }
};

QTEST_GUILESS_MAIN(TestHookNoLayer)
#include "test_hook_nolayer.moc"
