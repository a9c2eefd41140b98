/*
 * Runs a page of radio buttons from a table in which m_buttons[i] belongs to m_rows[i]; that
 * shared index links building, loading and saving. A click passes its row index to
 * saveCurrentKeyInfo(), which hands the row's values to saveKeyRecord(). In the other direction
 * showRecord() checks the first row that matches a record. It clears nothing when no row matches,
 * so resetControls() has to run before it.
 */
#include "ui/mainwidget/devicePage/customKeys/radioFunctionPage.h"

#include <QCoreApplication>
#include <QPair>
#include <QRadioButton>
#include <QStringList>

#include <cstdlib>
#include <cstring>

#include "app/DDataManager.h"
#include "app/themeColorInfo.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionStyles.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui_DRadioFunctionPage.h"
#include "widgets/textRoom.h"
#include "widgets/themeStyle.h"

namespace {

// value3 as the two numbers of "a,b"; a missing or non-numeric part reads as 0.
QPair<int, int> pairOf(const QString& text)
{
    // Empty parts are kept so that positions hold: ",2" reads as (0, 2). value() gives an empty
    // string for a missing part, so "2" reads as (2, 0).
    const QStringList parts = text.split(',', Qt::KeepEmptyParts);
    return {parts.value(0).toInt(), parts.value(1).toInt()};
}

}  // namespace

// The title and the row texts are kept as bare pointers, so they must outlive the page, as string
// literals do.
radioFunctionPage::radioFunctionPage(int firstType, int lastType, const char* titleName, const char* title,
                                     QVector<radioFunctionRow> rows, QWidget* parent)
    : keyFunctionPage(firstType, lastType, parent),
      ui(new Ui::DRadioFunctionPage),
      m_title(title),
      m_rows(std::move(rows))
{
    ui->setupUi(this);
    ui->label_Title->setObjectName(titleName);
    for (int i = 0; i < m_rows.size(); ++i) {
        const radioFunctionRow& row = m_rows[i];
        auto* button = new QRadioButton(ui->scrollAreaWidgetContents);
        button->setObjectName(row.buttonName);
        button->setVisible(row.shown != radioFunctionRow::Never);
        ui->gridLayout->addWidget(button, row.row, row.column);
        // clicked comes from the user, not from setChecked(), so checking a button while a record
        // is loaded stores nothing. The index is captured by value because i changes with each
        // turn of the loop.
        connect(button, &QRadioButton::clicked, this, [this, i] { saveCurrentKeyInfo(i); });
        m_buttons.append(button);
    }
    // Needs the finished button list, since it indexes m_buttons by row number.
    retranslatePage();
    setScrolling(false);
}

void radioFunctionPage::setScrolling(bool scrolling)
{
    // The current state is read from the scroll area itself, so asking for the state already in
    // force changes nothing.
    const bool inScrollArea = ui->scrollArea->widget() == ui->scrollAreaWidgetContents;
    if (scrolling == inScrollArea) return;
    if (scrolling) {
        ui->scrollArea->setWidget(ui->scrollAreaWidgetContents);
        ui->scrollArea->show();
    } else {
        // The rows sit in the page's own layout: every row is shown, however small the area.
        ui->scrollArea->takeWidget();
        // takeWidget() has released the contents from the scroll area; adding them to this layout
        // gives them a parent again.
        ui->verticalLayout_10->addWidget(ui->scrollAreaWidgetContents);
        ui->scrollArea->hide();
    }
}

radioFunctionPage::~radioFunctionPage()
{
    delete ui;
}

QString radioFunctionPage::translated(const char* text) const
{
    // metaObject() is virtual, so a subclass with Q_OBJECT has its texts looked up under its own
    // class name. While this class's constructor runs, the name is still radioFunctionPage.
    return QCoreApplication::translate(metaObject()->className(), text);
}

void radioFunctionPage::retranslatePage()
{
    ui->label_Title->setText(translated(m_title));
    for (int i = 0; i < m_rows.size(); ++i) m_buttons[i]->setText(translated(m_rows[i].text));
    fitButtonHeights();
}

void radioFunctionPage::fitButtonHeights()
{
    for (QRadioButton* b : qAsConst(m_buttons)) textRoom::keepInkHeight(b, b->text());
}

void radioFunctionPage::applyThemeStyle()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    themeStyle::setSheet(this, keyFunctionStyle::radioButtons(theme));
    // Repeated after the sheet is set, because the sheet changes the font the texts are drawn
    // with.
    fitButtonHeights();
    themeStyle::setSheet(ui->label_Title, keyFunctionStyle::titleLabel(ui->label_Title->objectName(), theme));
    ui->label_Title->setFont(keyFunctionStyle::themeFont(12));
    themeStyle::setSheet(ui->scrollArea, "QScrollArea{ background: transparent; }");
    themeStyle::setSheet(ui->scrollAreaWidgetContents,
                         QString("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1); }")
                             .arg(theme.DeviceRightBgColor));
    keyFunctionStyle::applyScrollBarsLater(ui->widget_4, keyFunctionStyle::scrollBars(theme));
}

QRadioButton* radioFunctionPage::button(const char* buttonName) const
{
    for (QRadioButton* b : m_buttons)
        if (b->objectName() == QLatin1String(buttonName)) return b;
    return nullptr;
}

void radioFunctionPage::resetControls()
{
    const int deviceType = DDataManager::instance()->getHidDeviceType();
    const bool magnetic = deviceType == 4 || deviceType == 5;
    for (int i = 0; i < m_rows.size(); ++i) {
        QRadioButton* b = m_buttons[i];
        // Only UnlessMagnetic rows are switched here, on device types 4 and 5; Never and Always
        // rows keep the visibility the constructor gave them.
        if (m_rows[i].shown == radioFunctionRow::UnlessMagnetic) b->setVisible(!magnetic);
        // An auto-exclusive button ignores being unchecked while it is the checked one.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// Compares the type first, then only the flagged fields. For a row with value3 "2,0", a stored "2"
// matches, since both read as (2, 0), while "0,2" does not. For a row with value3 "0", an empty
// stored field matches too, because it reads as 0.
bool radioFunctionPage::matches(const radioFunctionRow& row, const keyOperateInfo& info) const
{
    if (readInt(info.operateType) != row.operateType) return false;
    if ((row.match & radioFunctionRow::Value2) && readInt(info.value2) != row.value2) return false;
    if (!(row.match & radioFunctionRow::Value3)) return true;
    if (std::strchr(row.value3, ',')) {
        const QString stored = QString::fromUtf8(info.value3, int(strnlen(info.value3, sizeof info.value3)));
        return pairOf(stored) == pairOf(QString::fromLatin1(row.value3));
    }
    return readInt(info.value3) == std::atoi(row.value3);
}

void radioFunctionPage::showRecord(const keyOperateInfo& info)
{
    // The first match wins, so a row with fewer flags must stand after the more specific rows of
    // its type.
    for (int i = 0; i < m_rows.size(); ++i)
        if (matches(m_rows[i], info)) {
            m_buttons[i]->setChecked(true);
            return;
        }
}

void radioFunctionPage::saveCheckedFunction()
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->isChecked()) {
            saveCurrentKeyInfo(i);
            return;
        }
}

void radioFunctionPage::saveCurrentKeyInfo(int row)
{
    // An index outside the table is ignored. value3 goes out as the table's own text, so a pair
    // such as "0,1" keeps its comma and matches() can find the row again.
    if (row < 0 || row >= m_rows.size()) return;
    const radioFunctionRow& r = m_rows[row];
    saveKeyRecord(r.operateType, "1", decText(r.value2), r.value3);
}
