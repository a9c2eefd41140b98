// The keyboard view in the main window at the size it opens with: at every zoom step every key cap
// can be brought into view (the view scrolls when the keyboard outgrows its room), and at 1.0 the
// keyboard fits without scroll bars.
#include <QtTest>

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "app/DDataManager.h"
#include "devicelib/sim_control.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"

namespace {

QScrollArea* scrollingAncestor(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) return area;
    return nullptr;
}

// The part of the widget a user sees: clipped by every ancestor up to its window.
QRect seenInWindow(QWidget* w)
{
    QWidget* window = w->window();
    QRect seen(w->mapTo(window, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return seen & window->rect();
}

}  // namespace

class TestKeyboardZoom : public QObject {
    Q_OBJECT

private slots:
    void everyKeyReachableAtEveryZoom_data()
    {
        QTest::addColumn<QString>("model");
        // The widest and the tallest keyboards, and a small one.
        for (const char* model : {"QK108", "QW98", "QM84", "QK61"}) QTest::newRow(model) << QString(model);
    }

    void everyKeyReachableAtEveryZoom()
    {
        QFETCH(QString, model);
        quorinsim::reset(false);
        quorinsim::plug(model.toLatin1().constData(), 0);
        DMainWidget window;  // at the size it opens with
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DDevicePage* page = window.devicePage();
        QVERIFY(QTest::qWaitFor([&] { return page->keyboardView() && !page->isSelectionBusy(); }, 15000));
        auto* bigger = page->findChild<QPushButton*>("pushButton_MoreBig");

        for (int step = 0; step <= 10; ++step) {
            const QString zoom = QString::number(page->zoomFactor(), 'f', 1);
            QScrollArea* area = nullptr;
            for (keyboardButCustom* cap : DDataManager::instance()->getKeyButtonList()) {
                if (!cap || cap->keyCode() == 0) continue;
                area = scrollingAncestor(cap);
                // The layouts settle over a few turns of the event loop after a zoom step.
                const bool whole = QTest::qWaitFor([&] {
                    if (area) area->ensureWidgetVisible(cap, 0, 0);
                    return seenInWindow(cap).size() == cap->size();
                });
                const QRect seen = seenInWindow(cap);
                QVERIFY2(whole, qPrintable(QString("zoom %1: key %2 shows %3x%4 of %5x%6 px")
                                               .arg(zoom, cap->keyText())
                                               .arg(seen.width())
                                               .arg(seen.height())
                                               .arg(cap->width())
                                               .arg(cap->height())));
            }
            if (step == 0 && area) {
                QVERIFY2(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible(),
                         "at zoom 1.0 the keyboard fits without scroll bars");
            }
            bigger->click();
        }
        QCOMPARE(QString::number(page->zoomFactor(), 'f', 1), QString("2.0"));
    }
};

QTEST_MAIN(TestKeyboardZoom)
#include "test_keyboard_zoom.moc"
