// A language switch through the settings dialog reaches every text on screen: the main window, the
// key-customisation and lighting pages, key-function pages built after the switch and a dialog open
// during it. A text counts as stale when the catalogue translates it (in the context of its widget,
// one of its parents, or QObject) and the screen still shows the English. Switching back to English
// restores the English texts.
#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QTranslator>

#include "app/DDataManager.h"
#include "app/QtLinguist.h"
#include "devicelib/sim_control.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/lights/DLightsConfigPage.h"
#include "ui/settings/DSettingsDia.h"

namespace {

void settle(int ms = 60)
{
    QTest::qWait(ms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString shownText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    return QString();
}

// Visible texts under each root, by widget.
QHash<QWidget*, QString> visibleTexts(const QList<QWidget*>& roots)
{
    QHash<QWidget*, QString> texts;
    for (QWidget* root : roots)
        for (QWidget* w : root->findChildren<QWidget*>()) {
            const QString text = shownText(w);
            if (w->isVisible() && !text.trimmed().isEmpty()) texts.insert(w, text);
        }
    return texts;
}

// The catalogue's translation of a text shown by the widget, or an empty string if it has none.
QString translationFor(const QTranslator& catalogue, QWidget* w, const QString& text)
{
    QStringList contexts{QStringLiteral("QObject")};
    for (QObject* o = w; o; o = o->parent())
        for (const QMetaObject* m = o->metaObject(); m; m = m->superClass())
            contexts << QString::fromLatin1(m->className());
    for (const QString& context : contexts) {
        const QString found = catalogue.translate(qPrintable(context), qPrintable(text));
        if (!found.isEmpty() && found != text) return found;
    }
    return QString();
}

// Where a widget sits: its name and the classes of the pages above it.
QString path(QWidget* w)
{
    QStringList parts{w->objectName()};
    for (QObject* o = w->parent(); o; o = o->parent())
        if (QString(o->metaObject()->className()).startsWith('D'))
            parts.prepend(o->metaObject()->className());
    return parts.join('/');
}

// Counts the main window's full retranslations: each one puts the form's window title up and then
// the window's own title back, so the title comes back once per run.
class RetranslationCount : public QObject {
public:
    explicit RetranslationCount(QWidget* window) : m_title(window->windowTitle())
    {
        window->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange &&
            static_cast<QWidget*>(watched)->windowTitle() == m_title)
            ++count;
        return false;
    }

private:
    QString m_title;
};

}  // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QDir().mkpath(DDataManager::instance()->getUserConfigDir());
        // As the program leaves it at start: English chosen.
        QSettings(DDataManager::instance()->getUserConfigDir() + "/QuorinConfig.ini", QSettings::IniFormat)
            .setValue("Language/selectLanguageIndex", 3);
        DSettingsDia::setLanguageSwitcher([this](int index) { return m_linguist.loadLanguage(index); });
        quorinsim::reset(false);
        quorinsim::plug("QM84", 0);
    }

    void cleanupTestCase() { DSettingsDia::setLanguageSwitcher(nullptr); }

    void settingsDialogSwitchesEveryTextAndBack()
    {
        QTranslator chinese;
        QVERIFY(chinese.load(QtLinguist::catalogueDir() + "Zh_SM.qm"));

        DMainWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DDevicePage* page = window.devicePage();
        QVERIFY(QTest::qWaitFor([&] { return page->keyboardView() && !page->isSelectionBusy(); }, 15000));
        settle(300);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &window && top->isVisible()) top->close();
        auto* keys = page->findChild<DCustomKeysPage*>();
        auto* lights = page->findChild<DLightsConfigPage*>();
        QVERIFY(keys && lights);

        emit page->sigShowMacroPage();
        settle(200);
        auto* macro = window.findChild<DMacroPage*>();
        QVERIFY(macro);
        window.findChild<QPushButton*>("pushButton_Setting")->click();
        settle(150);
        auto* settings = window.findChild<DSettingsDia*>();
        QVERIFY(settings);

        // The key and lighting tabs are looked at in turn, each with the dialogs over the window.
        const auto showTab = [&](const char* tab) {
            page->findChild<QToolButton*>(QLatin1String(tab))->click();
            settle(150);
        };
        const QList<QWidget*> roots{&window, macro, settings};
        showTab("toolButton_LightConfig");
        const QHash<QWidget*, QString> englishLights = visibleTexts(roots);
        showTab("toolButton_CustomKey");
        const QHash<QWidget*, QString> englishKeys = visibleTexts(roots);
        QCOMPARE(lights->findChild<QLabel*>("label")->text(), QString("Type:"));

        auto* languages = settings->findChild<QComboBox*>("comboBox_Language");
        RetranslationCount retranslations(&window);
        languages->setCurrentText(QString::fromUtf8("简体中文"));
        settle(200);
        QCOMPARE(retranslations.count, 1);  // the window's texts are rebuilt once per switch

        const auto staleTexts = [&](const QHash<QWidget*, QString>& english) {
            QStringList stale;
            for (auto it = english.cbegin(); it != english.cend(); ++it) {
                QWidget* w = it.key();
                if (!visibleTexts(roots).contains(w) || shownText(w) != it.value()) continue;
                const QString wanted = translationFor(chinese, w, it.value());
                if (!wanted.isEmpty())
                    stale << QStringLiteral("%1: \"%2\" should read \"%3\"").arg(path(w), it.value(), wanted);
            }
            return stale;
        };
        QStringList stale = staleTexts(englishKeys);
        showTab("toolButton_LightConfig");
        stale += staleTexts(englishLights);
        for (const QString& text : stale) qWarning().noquote() << "stale text:" << text;
        QVERIFY2(stale.isEmpty(),
                 qPrintable(QStringLiteral("%1 stale texts, listed above").arg(stale.size())));
        QCOMPARE(page->findChild<QLabel*>("label")->text(), QString::fromUtf8("设备列表"));
        QCOMPARE(lights->findChild<QLabel*>("label")->text(), QString::fromUtf8("类型："));
        QCOMPARE(macro->findChild<QLabel*>("label_Title")->text(), QString::fromUtf8("宏录制"));
        QCOMPARE(settings->findChild<QLabel*>("label")->text(), QString::fromUtf8("语言"));

        // A key-function page built after the switch comes up in the language in effect.
        showTab("toolButton_CustomKey");
        DDataManager::instance()->setCurrentKey(4, QStringLiteral("A"));
        settle();
        for (QToolButton* function : keys->findChildren<QToolButton*>()) {
            if (!function->isCheckable() || !function->isVisible() || !function->isEnabled()) continue;
            const QHash<QWidget*, QString> before = visibleTexts({keys});
            function->click();
            settle(100);
            QStringList english;
            const QHash<QWidget*, QString> after = visibleTexts({keys});
            for (auto it = after.cbegin(); it != after.cend(); ++it)
                if (!before.contains(it.key()) && !translationFor(chinese, it.key(), it.value()).isEmpty())
                    english << path(it.key()) + ": " + it.value();
            QVERIFY2(english.isEmpty(), qPrintable(function->objectName() + " page: " + english.join(", ")));
        }

        languages->setCurrentText(QStringLiteral("English"));
        settle(200);
        QCOMPARE(retranslations.count, 2);
        showTab("toolButton_CustomKey");
        QCOMPARE(page->findChild<QLabel*>("label")->text(), QString("Device List"));
        QCOMPARE(keys->findChild<QLabel*>("label")->text(), QString("Type:"));
        QCOMPARE(macro->findChild<QLabel*>("label_Title")->text(), QString("Macro Record"));
        QCOMPARE(settings->findChild<QLabel*>("label")->text(), QString("Language"));
        showTab("toolButton_LightConfig");
        QCOMPARE(lights->findChild<QLabel*>("label")->text(), QString("Type:"));
    }

private:
    QtLinguist m_linguist;
};

QTEST_MAIN(TestLanguageSwitch)
#include "test_language_switch.moc"
