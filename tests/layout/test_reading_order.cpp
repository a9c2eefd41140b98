// In a right-to-left (Arabic) layout, key names and paths are drawn left to right, as on the key caps
// and as the file system writes them; a file filter's patterns read left to right after its Arabic
// name. Each case compares the ink of the widget, column by column, with the text drawn left to right
// and with the same text drawn in a right-to-left paragraph.
#include <QtTest>

#include <QComboBox>
#include <QFileDialog>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>

#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "widgets/buttonText.h"
#include "widgets/themedDialogs.h"

namespace {

// How much ink each column of an image holds, from the first inked column to the last; `inked`
// tells a pixel of text from the background.
QVector<int> columns(const QImage& image, const std::function<bool(QRgb)>& inked)
{
    QVector<int> counts(image.width(), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image.pixel(x, y))) ++counts[x];
    int first = 0, last = counts.size() - 1;
    while (first <= last && counts[first] == 0) ++first;
    while (last >= first && counts[last] == 0) --last;
    return counts.mid(first, last - first + 1);
}

// The columns of `text` drawn in `widget`'s font in a paragraph of the given direction.
QVector<int> drawn(const QString& text, const QWidget* widget, Qt::LayoutDirection direction)
{
    const QFont font = widget->font();
    const QFontMetrics fm(font, widget);
    QImage canvas(fm.horizontalAdvance(text) + 40, fm.height() + 20, QImage::Format_ARGB32_Premultiplied);
    // At the widget's resolution, so that the glyphs are as wide as on its screen.
    canvas.setDotsPerMeterX(qRound(widget->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(widget->logicalDpiY() / 0.0254));
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setLayoutDirection(direction);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    painter.end();
    return columns(canvas, [](QRgb p) { return qAlpha(p) >= 96; });
}

// The columns of what `widget` shows in `area`: ink is what differs clearly from the most frequent
// colour there.
QVector<int> shown(QWidget* widget, const QRect& area)
{
    const QImage image = widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), background = it.key();
    return columns(image, [background](QRgb p) { return qAbs(qGray(p) - qGray(background)) >= 64; });
}

// How alike two column profiles are over the first `span` columns (all when -1): their correlation,
// 1 for the same shape whatever the strength of the ink.
double likeness(const QVector<int>& a, const QVector<int>& b, int span = -1)
{
    const int n = span < 0 ? qMax(a.size(), b.size()) : span;
    double both = 0, first = 0, second = 0;
    for (int i = 0; i < n; ++i) {
        both += double(a.value(i)) * b.value(i);
        first += double(a.value(i)) * a.value(i);
        second += double(b.value(i)) * b.value(i);
    }
    return first > 0 && second > 0 ? both / std::sqrt(first * second) : 0.0;
}

struct Shown {
    std::shared_ptr<QWidget> owner;  // what must live while the widget is looked at
    QWidget* widget = nullptr;
    QRect area;  // where the text is drawn, in the widget
};

using Make = std::function<Shown(const QString& text)>;

}  // namespace

Q_DECLARE_METATYPE(Make)

class TestReadingOrder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setLayoutDirection(Qt::RightToLeft); }

    void readsLeftToRight_data()
    {
        QTest::addColumn<Make>("make");
        QTest::addColumn<QString>("text");
        // The part of the text that must read left to right starts at the left of what is drawn.
        QTest::addColumn<QString>("leftPart");

        const Make pickerKey = [](const QString& text) {
            auto* key = new DAllKeysItemKey;
            key->setKeyInfo(39, text);
            key->resize(80, 32);
            return Shown{std::shared_ptr<QWidget>(key), key, key->rect().adjusted(4, 4, -4, -4)};
        };
        for (const char* name : {"0)", "9(", "1!", "Num.+", "`~"})
            QTest::newRow(qPrintable(QStringLiteral("key picker %1").arg(name)))
                << pickerKey << QString(name) << QString(name);

        // The file dialog: the folder it shows, and the filter's patterns after its Arabic name.
        const auto dialog = [](const QString& filter, const char* combo) {
            return Make([filter, combo](const QString&) {
                static QTemporaryDir folder;
                auto* box = new QFileDialog(nullptr, QStringLiteral("x"), folder.path(), filter);
                box->setOption(QFileDialog::DontUseNativeDialog);
                themedDialogs::dress(*box);
                box->resize(700, 450);
                box->show();
                if (!QTest::qWaitForWindowExposed(box)) qWarning("the file dialog is not shown");
                auto* shownCombo = box->findChild<QComboBox*>(QLatin1String(combo));
                QStyleOptionComboBox option;
                option.initFrom(shownCombo);
                const QRect field = shownCombo->style()->subControlRect(
                    QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, shownCombo);
                return Shown{std::shared_ptr<QWidget>(box), shownCombo, field.adjusted(2, 2, -2, -2)};
            });
        };
        QTest::newRow("file dialog folder")
            << dialog(QString(), "lookInCombo") << QStringLiteral("folder") << QString();
        QTest::newRow("file dialog filter")
            << dialog(QStringLiteral("ملفات الماكرو (*.xml)"), "fileTypeCombo")
            << QStringLiteral("ملفات الماكرو (*.xml)") << QStringLiteral("(*.xml)");
    }

    void readsLeftToRight()
    {
        QFETCH(Make, make);
        QFETCH(QString, text);
        QFETCH(QString, leftPart);
        const Shown s = make(text);
        QVERIFY(s.widget);
        QString left = leftPart;
        if (auto* combo = qobject_cast<QComboBox*>(s.widget); combo && left.isEmpty())
            left = combo->currentText();
        QVERIFY2(!left.isEmpty(), "nothing to compare");
        const QVector<int> onScreen = shown(s.widget, s.area);
        const QVector<int> ltr = drawn(left, s.widget, Qt::LeftToRight);
        const QVector<int> rtl = drawn(left, s.widget, Qt::RightToLeft);
        QVERIFY2(likeness(ltr, rtl) < 0.99, "the text reads the same either way: no case");
        const int span = left == text ? -1 : ltr.size();
        const double asWritten = likeness(onScreen, ltr, span);
        const double turned = likeness(onScreen, rtl, span);
        QVERIFY2(asWritten > turned,
                 qPrintable(QStringLiteral("\"%1\" is drawn right to left (likeness %2 to it left "
                                           "to right, %3 to it right to left)")
                                .arg(left)
                                .arg(asWritten)
                                .arg(turned)));
    }
};

QTEST_MAIN(TestReadingOrder)
#include "test_reading_order.moc"
