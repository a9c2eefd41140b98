// The detailed list of a file dialog Qt draws itself shows its size and type texts whole in every
// language: in German a folder's type is "Verzeichnis", which Qt's own column width cut to "Ver…nis".
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include "widgets/themedDialogs.h"

class TestFileDialog : public QObject {
    Q_OBJECT

private slots:
    // Qt keeps the widths a file dialog's columns had when it closed and gives them to the next one:
    // each case starts from Qt's own.
    void init()
    {
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    }

    void columnsShowTheirTextsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Spanish") << QStringLiteral("es");
    }

    void columnsShowTheirTextsWhole()
    {
        QFETCH(QString, language);
        QTranslator qt;
        if (!language.isEmpty()) {
            QVERIFY(qt.load(QStringLiteral("qtbase_") + language,
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
            QCoreApplication::installTranslator(&qt);
        }
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Makros")));
        QFile file(folder.filePath(QStringLiteral("profil.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(706, 'x')) == 706);
        file.close();

        QFileDialog dialog(nullptr, QStringLiteral("x"), folder.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        themedDialogs::dress(dialog);
        dialog.resize(700, 450);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view);
        auto* model = qobject_cast<QFileSystemModel*>(view->model());
        QVERIFY(model);
        QTRY_COMPARE(model->rowCount(view->rootIndex()), 2);
        QCoreApplication::processEvents();

        for (int column : {1, 2}) {
            for (int row = 0; row < 2; ++row) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                QVERIFY2(view->header()->sectionSize(column) >= view->sizeHintForIndex(index).width(),
                         qPrintable(QStringLiteral("\"%1\" needs %2 px, its column is %3 px wide")
                                        .arg(index.data().toString())
                                        .arg(view->sizeHintForIndex(index).width())
                                        .arg(view->header()->sectionSize(column))));
            }
        }
        QCoreApplication::removeTranslator(&qt);
    }
};

QTEST_MAIN(TestFileDialog)
#include "test_file_dialog.moc"
