// Controls that must answer a user at once: the profile name field after "Modify Name", a click
// that dismisses the on-screen keyboard, a click under a hover tip, the senior-key type choice
// against the editor shown (and each editor's caption by its box), and the key caps after a
// layer switch, where only the selected key may wear the selection's red.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "widgets/ArrowWidget.h"

class TestInteractions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        quorinsim::reset(false);
        quorinsim::plug("QM84", 0);  // magnetic: it has senior keys
        m_window = new DMainWidget;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_page = m_window->devicePage();
        QVERIFY(QTest::qWaitFor([&] { return m_page->keyboardView() && !m_page->isSelectionBusy(); }, 15000));
    }
    void cleanupTestCase() { delete m_window; }

    void renameFieldTakesTypingAtOnce()
    {
        m_page->onProfileModifyName();
        auto* field = m_page->findChild<QLineEdit*>("lineEdit_profileName");
        QVERIFY(field && field->isVisible());
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), field->text());
        QTest::keyClicks(QApplication::focusWidget(), "Work");
        QCOMPARE(field->text(), QString("Work"));
    }

    // Enter (main or keypad) in the name field renames the profile; Esc gives the rename up.
    void renameFieldKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    }
    void renameFieldKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, renamed);
        auto* profiles = m_page->findChild<QComboBox*>("comboBox_profileList");
        QVERIFY(profiles);
        const QString before = profiles->currentText();
        // A name of its own for each key, not one grown from the last (the home keeps it for the
        // next run).
        const QString typed = "Renamed " + QString::number(key);
        m_page->onProfileModifyName();
        auto* field = m_page->findChild<QLineEdit*>("lineEdit_profileName");
        QTRY_COMPARE(QApplication::focusWidget(), field);
        field->setText(typed);
        QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_page->findChild<QStackedWidget*>("stackedWidget_2")->currentWidget()->objectName(),
                 QString("page_ProfileList"));
        QCOMPARE(profiles->currentText(), renamed ? typed : before);
    }

    void clickThatDismissesTheKeyboardPopupSelectsNothing()
    {
        m_page->findChild<QToolButton*>("toolButton_CustomKey")->click();
        DDataManager* data = DDataManager::instance();
        keyboardButCustom* other = m_page->keyCapAt(3, 3);
        QVERIFY(other);
        const QPoint at = other->mapTo(m_window, other->rect().center());

        // Without a popup, a click there chooses that key.
        data->setCurrentKey(4, "A");
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(data->getCurrentKeyCode() != 4);

        // With the on-screen keyboard open, the same click only closes it.
        data->setCurrentKey(4, "A");
        m_page->findChild<QToolButton*>("toolButton_RemapKey")->click();
        auto* edit = m_page->findChild<QLineEdit*>("lineEdit_changForKey");
        QTRY_VERIFY(edit && edit->isVisible());
        QTest::mouseClick(edit, Qt::LeftButton);
        QObject* capturePage = edit;
        while (capturePage && !capturePage->inherits("keyCapturePage")) capturePage = capturePage->parent();
        QVERIFY(capturePage);
        auto* keyboard = capturePage->findChild<DVirtualKeyboardTool*>();
        QVERIFY(keyboard);
        auto* popup = qobject_cast<ArrowWidget*>(keyboard->window());
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        QCoreApplication::processEvents();  // the bubble watches clicks from the next turn of the event loop
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(data->getCurrentKeyCode(), 4);
    }

    void clickUnderAHoverTipReachesItsControl()
    {
        // Pointing at a tab button shows its tip; the click that follows must still choose the tab.
        auto* tab = m_page->findChild<QToolButton*>("toolButton_MacroDialog");
        QVERIFY(tab && tab->isVisible());
        const QPoint at = tab->mapTo(m_window, tab->rect().center());
        QTest::mouseMove(m_window->windowHandle(), at);
        QTRY_VERIFY(visibleTip());
        QCoreApplication::processEvents();  // the bubble watches clicks from the next turn of the event loop
        QSignalSpy clicked(tab, &QToolButton::clicked);
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(clicked.count(), 1);
        m_page->findChild<QToolButton*>("toolButton_CustomKey")->click();
    }

    void onlyTheSelectedKeyLooksSelectedOnEitherLayer()
    {
        m_page->findChild<QToolButton*>("toolButton_CustomKey")->click();
        keyboardButCustom* chosen = m_page->keyCapAt(2, 1);  // a letter key
        QVERIFY(chosen);
        QTest::mouseClick(chosen, Qt::LeftButton);
        QVERIFY(chosen->isSelected());
        // Strong reds: the selection's outline, or anything a user would take for it.
        const auto looksSelected = [](keyboardButCustom* cap) {
            const QImage image = cap->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.alpha() > 128 && c.red() > 150 && c.green() < 90 && c.blue() < 90) return true;
                }
            return false;
        };
        for (const char* layer : {"pushButton_FnLayer", "pushButton_DefaultLayer", "pushButton_FnLayer"}) {
            m_page->findChild<QPushButton*>(layer)->click();
            QApplication::processEvents();
            QStringList red;
            for (keyboardButCustom* cap : DDataManager::instance()->getKeyButtonList())
                if (cap && cap->keyCode() && !cap->isSelected() && looksSelected(cap)) red << cap->keyText();
            QVERIFY2(red.isEmpty(), qPrintable(QString(layer) + ": look selected: " + red.join(' ')));
        }
        m_page->findChild<QPushButton*>("pushButton_DefaultLayer")->click();
    }

    void seniorKeyTypeFollowsTheKeyShown()
    {
        // The test's home keeps the keys that earlier runs created, up to the most there may be: the
        // store starts empty, as on a first run.
        const QByteArray store = DDataManager::instance()->getSeniorKeyXmlPath();
        std::vector<seniorKeyInfoStu> earlier;
        if (CQuorinXML_SeniorKey_SelectAllInfoItem(store.constData(), &earlier))
            for (const seniorKeyInfoStu& key : earlier)
                QVERIFY(CQuorinXML_SeniorKey_DeleteInfoItem(store.constData(), key.type, key.index));
        emit m_page->sigShowSeniorKeysPage();
        auto* dialog = m_window->findChild<DSeniorKeysPage*>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* editors = dialog->findChild<QStackedWidget*>("stackedWidget_2");
        auto* create = dialog->findChild<QPushButton*>("pushButton_NewCreate");
        QTRY_VERIFY(create->isEnabled());
        // The dialog reads its list a moment after it opens (Create does nothing before); the
        // stroke canvas comes with that reading.
        QTRY_VERIFY(dialog->findChild<DDksShowWidget*>());

        // Each created key is shown with its own editor and type.
        const QList<QPair<const char*, const char*>> kinds = {
            {"radioButton_MT", "page_MT"}, {"radioButton_TGL", "page_TGL"}, {"radioButton_DKS", "page_DKS"}};
        for (const auto& kind : kinds) {
            dialog->findChild<QRadioButton*>(kind.first)->click();
            create->click();
            QCOMPARE(editors->currentWidget()->objectName(), QString(kind.second));
            QVERIFY(dialog->findChild<QRadioButton*>(kind.first)->isChecked());
            // The editor's caption sits right above its box, not somewhere in the space left over.
            const QList<QPair<const char*, const char*>> captions = {{"label_TglKey", "frame_20"}};
            for (const auto& caption : captions) {
                auto* label = editors->currentWidget()->findChild<QLabel*>(caption.first);
                auto* box = editors->currentWidget()->findChild<QWidget*>(caption.second);
                if (!label || !box) continue;
                const QFontMetrics fm(label->font());
                const QRect text = QStyle::alignedRect(
                    label->layoutDirection(), label->alignment(),
                    QSize(fm.horizontalAdvance(label->text()), fm.height()), label->contentsRect());
                const int gap =
                    box->mapTo(editors, QPoint(0, 0)).y() - label->mapTo(editors, text.bottomLeft()).y();
                QVERIFY2(gap >= 0 && gap <= 16,
                         qPrintable(QString("%1 is %2 px above its box").arg(caption.first).arg(gap)));
            }
        }
        // A row brings its key's editor and type back.
        for (DSeniorKeyEventListItem* row : dialog->findChildren<DSeniorKeyEventListItem*>()) {
            if (!row->isVisible()) continue;
            QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(10, row->height() / 2));
            const QString page = editors->currentWidget()->objectName();
            const QString radio = "radioButton_" + page.mid(5);
            QVERIFY2(dialog->findChild<QRadioButton*>(radio)->isChecked(), qPrintable(page));
        }
        dialog->close();
    }

private:
    static ArrowWidget* visibleTip()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* bubble = qobject_cast<ArrowWidget*>(w); bubble && bubble->isVisible()) return bubble;
        }
        return nullptr;
    }

    DMainWidget* m_window = nullptr;
    DDevicePage* m_page = nullptr;
};

QTEST_MAIN(TestInteractions)
#include "test_interactions.moc"
