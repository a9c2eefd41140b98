// A key-function page made of radio buttons, one stored function per button (Multimedia, Mouse,
// Shortcuts, Keyboard light, Side light, Key config). A page is a table of rows; a click stores the
// clicked row at once through the page protocol (keyFunctionPage.h), a load checks the row that the
// key's record matches, or none.
//
// A row matches a record of its operate type when the fields its flags name agree: value2 as an
// integer, value3 as an integer, or value3 as an "a,b" pair when the row's value3 holds a comma (a
// missing second number reads as 0). A row without flags matches every record of its type.
#pragma once

#include <QVector>

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

class QAbstractButton;
class QLabel;
class QRadioButton;

namespace Ui {
class DRadioFunctionPage;
}

struct radioFunctionRow {
    enum Match { Type = 0, Value2 = 1, Value3 = 2, Both = Value2 | Value3 };
    enum Shown { Never, Always, UnlessMagnetic };

    const char* buttonName;  // object name of the radio button
    const char* text;        // translated in the page's class context
    int row, column;         // grid cell
    int operateType;
    int value2;
    const char* value3;  // stored as it stands
    int match;
    Shown shown;
};

class radioFunctionPage : public keyFunctionPage {
    Q_OBJECT

public:
    ~radioFunctionPage() override;

    void retranslatePage() override;
    void applyThemeStyle() override;

    // Saves the checked button's function; nothing when none is checked.
    void saveCheckedFunction();
    // Saves the function of the table's row.
    void saveCurrentKeyInfo(int row);

    // The button of a table row, looked up by the row's object name (tests, screenshots).
    QRadioButton* button(const char* buttonName) const;

protected:
    // firstType..lastType as for keyFunctionPage; the title label gets titleName.
    radioFunctionPage(int firstType, int lastType, const char* titleName, const char* title,
                      QVector<radioFunctionRow> rows, QWidget* parent);

    // A page whose list may be taller than the function area scrolls it; the others show every row.
    void setScrolling(bool scrolling);

    void resetControls() override;
    void showRecord(const keyOperateInfo& info) override;

private:
    void fitButtonHeights();
    bool matches(const radioFunctionRow& row, const keyOperateInfo& info) const;
    QString translated(const char* text) const;

    Ui::DRadioFunctionPage* ui;
    const char* m_title;
    QVector<radioFunctionRow> m_rows;
    QVector<QRadioButton*> m_buttons;
};
