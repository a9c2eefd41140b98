// The main window's theme switch with and without background pictures: which widgets are restyled,
// the pictures shown from a program directory whose path holds a space, an apostrophe and
// parentheses (this test runs from such a directory), and a theme index outside the five.
#include <QtTest>

#include <QDir>
#include <QFrame>
#include <QLabel>

#include "app/DDataManager.h"
#include "ui/mainwidget/DMainWidget.h"

namespace {

const char* const kThemes[] = {"Black", "Light", "Blue", "Pink", "Other"};

QWidget* child(DMainWidget& window, const char* name)
{
    return window.findChild<QWidget*>(name);
}

QImage shown(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

bool near(const QColor& a, const QColor& b)
{
    return a.alpha() == 255 && qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12 &&
           qAbs(a.blue() - b.blue()) <= 12;
}

}  // namespace

class TestThemePictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString programDir = DDataManager::getAppDirPath();
        QVERIFY2(programDir.contains(' ') && programDir.contains('\'') && programDir.contains('('),
                 qPrintable(programDir));
        QVERIFY(QDir(programDir).mkpath("images"));
        for (const char* theme : kThemes)
            for (const char* kind : {"Title", "Main"}) {
                const QString name = QString("/images/bgImage%1_%2.png").arg(kind, theme);
                QFile::remove(programDir + name);
                QVERIFY(QFile::copy(qEnvironmentVariable("QUORIN_PROGRAM_DIR") + name, programDir + name));
            }
    }

    void pictureThemes_data()
    {
        QTest::addColumn<int>("theme");
        for (int t = 0; t < 5; ++t) QTest::newRow(kThemes[t]) << t;
    }
    // Pictures on restyle only the title and main frames (the main frame's rule is carried by the
    // outer frame's sheet, whose own rule stays), and the pictures show; off restyles all five
    // widgets with the theme's colours.
    void pictureThemes()
    {
        QFETCH(int, theme);
        DDataManager* data = DDataManager::instance();
        DMainWidget window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const char* name : {"label_ProductName", "label_DeviceName"})
            child(window, name)->setStyleSheet("/* before */");
        const QString outerRule =
            data->isBgImageUsing()
                ? QString()
                : child(window, "frame_Bg")->styleSheet().section("QFrame#frame_Bg >", 0, 0);

        data->setBgImageUsing(true);
        data->loadThemeConfig(theme);
        window.onChangAppTheme(theme);
        for (const char* name : {"label_ProductName", "label_DeviceName"})
            QCOMPARE(child(window, name)->styleSheet(), QString("/* before */"));
        const QString outer = child(window, "frame_Bg")->styleSheet();
        QVERIFY2(outer.startsWith(outerRule), qPrintable(outer));
        const QString dir = DDataManager::getAppDirPath();
        QCOMPARE(child(window, "frame_Title")->styleSheet(),
                 QString("QFrame#frame_Title{border-image:url(\"%1/images/bgImageTitle_%2.png\");}")
                     .arg(dir, kThemes[theme]));
        QVERIFY(outer.contains(QString("bgImageMain_%1.png\")").arg(kThemes[theme])));
        QVERIFY(child(window, "frame_Main")->styleSheet().isEmpty());
        // The pictures fill the title bar and the main frame: the top row of each, stretched to
        // the frame's width.
        for (const char* kind : {"Title", "Main"}) {
            QWidget* frame = child(window, kind == QByteArray("Title") ? "frame_Title" : "frame_Main");
            const QImage picture(dir + QString("/images/bgImage%1_%2.png").arg(kind, kThemes[theme]));
            const QImage grabbed = shown(frame);
            for (int x : {5, frame->width() - 5})
                QVERIFY2(near(grabbed.pixelColor(x, 0),
                              picture.pixelColor(x * picture.width() / frame->width(), 0)),
                         qPrintable(QString("%1 x %2").arg(kind).arg(x)));
        }

        data->setBgImageUsing(false);
        data->loadThemeConfig(theme);
        window.onChangAppTheme(theme);
        for (const char* name : {"label_ProductName", "label_DeviceName"})
            QVERIFY2(child(window, name)->styleSheet() != "/* before */", name);
        QVERIFY(child(window, "frame_Bg")
                    ->styleSheet()
                    .contains(data->getThemeColorInfo().MainWidgetBorderColor));
        QCOMPARE(child(window, "frame_Title")->styleSheet(),
                 QString("QFrame#frame_Title{ background-color: rgb(%1);}")
                     .arg(data->getThemeColorInfo().MainWidgetTitleColorStart));
    }

    void indexOutsideTheFive()
    {
        DDataManager* data = DDataManager::instance();
        DMainWidget window;
        data->setBgImageUsing(true);
        window.onChangAppTheme(5);
        QVERIFY(child(window, "frame_Title")->styleSheet().contains("bgImageTitle_.png"));
        QVERIFY(child(window, "frame_Bg")->styleSheet().contains("bgImageMain_.png"));
        QVERIFY(child(window, "pushButton")->styleSheet().contains("leftTopLogo_.png"));
        data->setBgImageUsing(false);
    }
};

QTEST_MAIN(TestThemePictures)
#include "test_theme_pictures.moc"
