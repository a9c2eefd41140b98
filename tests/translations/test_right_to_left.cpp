// A right-to-left catalogue lays the windows out right to left: a check box of the settings dialog
// has its mark on the right of its label. The widgets that picture a keyboard (the keyboard view, the
// on-screen keyboard, the travel gauge) stay left to right, as the keyboard is. A left-to-right
// catalogue turns it all back.
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "app/QtLinguist.h"
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/trigger/DSensitivityShowWidget.h"
#include "ui/settings/DSettingsDia.h"

namespace {

// Where a check box's mark stands, as the style draws it.
QRect markOf(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
}

}  // namespace

class TestRightToLeft : public QObject {
    Q_OBJECT

private slots:
    void arabicMirrorsTheWindowsButNotTheKeyboards()
    {
        QtLinguist linguist;
        QVERIFY(linguist.loadAndSelectLanguage(QtLinguist::Arabic));
        QVERIFY(QtLinguist::catalogueIsRightToLeft());
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

        DSettingsDia dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* box = dialog.findChild<QCheckBox*>("checkBox_AutoStart");
        QVERIFY(box);
        QVERIFY(box->isRightToLeft());
        QVERIFY2(markOf(box).center().x() > box->width() / 2, "the mark stands on the right of its label");

        QWidget page;  // a right-to-left page holding the keyboard pictures
        auto* view = new hidDeviceJoinFrame(&page);
        auto* keys = new DSoftKeyboardPage(&page);
        auto* gauge = new DSensitivityShowWidget(&page);
        QVERIFY(page.isRightToLeft());
        for (QWidget* w : QList<QWidget*>{view, keys, gauge})
            QVERIFY2(w->isLeftToRight(), w->metaObject()->className());

        QVERIFY(linguist.loadAndSelectLanguage(QtLinguist::German));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCoreApplication::sendPostedEvents();
        QVERIFY(box->isLeftToRight());
        QVERIFY(markOf(box).center().x() < box->width() / 2);
    }
};

QTEST_MAIN(TestRightToLeft)
#include "test_right_to_left.moc"
