// A one-line text that keeps the room its ink needs (textRoom::keepInkHeight) is not cut at the top or
// the bottom when a layout gives its widget the height it asks for, in the theme's font or a family a
// user's own theme names: whether the widget's first face draws it, a fallback face draws it with
// marks above and below (Arabic), or the accents of capitals reach past the line (Czech). A text the
// first face draws within its line keeps the widget's usual height.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/themeConfig.h"
#include "widgets/textRoom.h"

namespace {

// How far the ink of `text` reaches above the top and below the bottom of `widget` when it is drawn
// centred in the widget's height, as a label or a radio button draws it; drawn unclipped, with room
// all round, so that every fallback face counts.
QPair<int, int> inkOutside(QWidget* widget, const QString& text)
{
    const int pad = widget->height() + 16;
    QImage canvas(widget->width() + 2 * pad, widget->height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    canvas.setDotsPerMeterX(qRound(widget->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(widget->logicalDpiY() / 0.0254));
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(widget->font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(pad, pad, widget->width(), widget->height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
    }
    // Faint anti-aliasing at a glyph's edge (under half covered) is not ink.
    const auto inked = [&](int y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(line[x]) >= 128) return true;
        return false;
    };
    int top = 0;
    while (top < canvas.height() && !inked(top)) ++top;
    int bottom = canvas.height() - 1;
    while (bottom > top && !inked(bottom)) --bottom;
    return {qMax(0, pad - top), qMax(0, bottom - (pad + widget->height() - 1))};
}

using Make = std::function<QWidget*(const QString& text)>;

}  // namespace

Q_DECLARE_METATYPE(Make)

class TestTextRoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { themeConfig::installFontSubstitutes(); }

    void inkKeepsItsRoom_data()
    {
        QTest::addColumn<Make>("make");
        QTest::addColumn<QString>("text");
        // Whether the widget's first face draws the whole text within its line: then it keeps the
        // height its own size hint gives it.
        QTest::addColumn<bool>("ownFaceFits");
        const struct {
            const char* what;
            const char* family;  // the theme's, or one a user's own theme may name
            const char* text;
            bool ownFaceFits;
        } rows[] = {
            {"Arabic with marks, theme font", "Microsoft YaHei", "شَّدَّة بِّ مُفعَّل", false},
            {"Arabic with marks, Liberation Sans", "Liberation Sans", "شَّدَّة بِّ مُفعَّل", false},
            {"Chinese, theme font", "Microsoft YaHei", "当前版本：", true},
            {"Japanese, Liberation Sans", "Liberation Sans", "現在のバージョン：", false},
            {"Czech capitals, Liberation Sans", "Liberation Sans", "ŘŽČŮ Šťá", false},
            {"Czech capitals, DejaVu Sans", "DejaVu Sans", "ŘŽČŮ Šťá", false},
        };
        for (const auto& row : rows) {
            // The sheets' font, as the firmware rows' labels and the key-function pages' radio rows
            // have it.
            const QString sheet = QStringLiteral("font: 75 10pt \"%1\";").arg(QLatin1String(row.family));
            const Make label = [sheet](const QString& text) {
                auto* w = new QLabel(text);
                w->setStyleSheet(sheet);
                return static_cast<QWidget*>(w);
            };
            const Make radio = [sheet](const QString& text) {
                auto* w = new QRadioButton(text);
                w->setStyleSheet(sheet);
                return static_cast<QWidget*>(w);
            };
            const QString text = QString::fromUtf8(row.text);
            QTest::newRow(qPrintable(QStringLiteral("label, %1").arg(row.what)))
                << label << text << row.ownFaceFits;
            QTest::newRow(qPrintable(QStringLiteral("radio, %1").arg(row.what)))
                << radio << text << row.ownFaceFits;
        }
    }

    void inkKeepsItsRoom()
    {
        QFETCH(Make, make);
        QFETCH(QString, text);
        QFETCH(bool, ownFaceFits);
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        QWidget* widget = make(text);
        layout->addWidget(widget);
        layout->addStretch();
        textRoom::keepInkHeight(widget, text);
        host.resize(400, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QPair<int, int> outside = inkOutside(widget, text);
        QVERIFY2(outside.first == 0 && outside.second == 0,
                 qPrintable(QStringLiteral("the ink is cut %1 px at the top and %2 px at the bottom of %3 px")
                                .arg(outside.first)
                                .arg(outside.second)
                                .arg(widget->height())));
        if (ownFaceFits) QCOMPARE(widget->height(), widget->sizeHint().height());
    }
};

QTEST_MAIN(TestTextRoom)
#include "test_text_room.moc"
