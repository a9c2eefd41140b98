#include "ui/mainwidget/devicePage/customKeys/DKeyWithTextPage.h"

#include <QTextCursor>

#include "app/DDataManager.h"
#include "app/themeColorInfo.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionStyles.h"
#include "ui/mainwidget/devicePage/customKeys/keyOperateType.h"
#include "ui/mainwidget/devicePage/customKeys/storeListCombo.h"
#include "ui_DKeyWithTextPage.h"
#include "widgets/themeStyle.h"

namespace {

// The characters the profile store strips from a text: C0 controls other than tab, newline and
// carriage return, the two non-characters U+FFFE and U+FFFF, and halves of surrogate pairs.
bool storeStrips(const QString& text, int i)
{
    const QChar ch = text.at(i);
    const ushort u = ch.unicode();
    if (u < 0x20) return u != 0x09 && u != 0x0A && u != 0x0D;
    if (u == 0xFFFE || u == 0xFFFF) return true;
    if (ch.isHighSurrogate()) return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
    if (ch.isLowSurrogate()) return i == 0 || !text.at(i - 1).isHighSurrogate();
    return false;
}

// The UTF-16 length of the character that ends at position end (2 for a surrogate pair).
int charBefore(const QString& text, int end)
{
    return end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate() ? 2 : 1;
}

int utf8Bytes(const QString& text, int from, int count)
{
    return QStringView(text).mid(from, count).toUtf8().size();
}

// Removes whole characters ending at end until the text fits both limits. Returns the position
// where the removal stopped.
int dropBefore(QString* text, int end, int maxUnits, int maxBytes)
{
    int bytes = text->toUtf8().size();
    int start = end;
    while (start > 0 && (text->size() - (end - start) > maxUnits || bytes > maxBytes)) {
        const int n = charBefore(*text, start);
        bytes -= utf8Bytes(*text, start - n, n);
        start -= n;
    }
    text->remove(start, end - start);
    return start;
}

// What was just typed or pasted and does not fit is dropped: characters are taken away before the
// cursor; when too few precede it (a text put into the field as a whole), from the end.
int trimToLimits(QString* text, int cursor, int maxUnits, int maxBytes)
{
    const int units = text->size() - maxUnits;
    const int bytes = text->toUtf8().size() - maxBytes;
    if (units <= 0 && bytes <= 0) return cursor;
    const bool beforeCursor = cursor >= units && utf8Bytes(*text, 0, cursor) >= bytes;
    if (beforeCursor) return dropBefore(text, cursor, maxUnits, maxBytes);
    dropBefore(text, text->size(), maxUnits, maxBytes);
    return qMin(cursor, text->size());
}

}  // namespace

DKeyWithTextPage::DKeyWithTextPage(QWidget* parent)
    : keyFunctionPage(KeyOperate_Text, KeyOperate_Text, parent), ui(new Ui::DKeyWithTextPage)
{
    ui->setupUi(this);
    DKeyWithTextPage::retranslatePage();
}

DKeyWithTextPage::~DKeyWithTextPage()
{
    delete ui;
}

void DKeyWithTextPage::retranslatePage()
{
    ui->label_8->setText(tr("Text"));
    ui->textEdit_keyText->setPlaceholderText(tr("Enter text ..."));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
}

void DKeyWithTextPage::applyThemeStyle()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    themeStyle::setSheet(this, keyFunctionStyle::textField(theme));
    themeStyle::setSheet(ui->label_8, keyFunctionStyle::titleLabel("label_8", theme));
    ui->label_8->setFont(keyFunctionStyle::themeFont(12));
    for (QPushButton* button : {ui->pushButton_OK, ui->pushButton_Cancel}) {
        themeStyle::setSheet(button, keyFunctionStyle::okCancelButtons(theme));
        button->setFont(keyFunctionStyle::themeFont(12));
    }
    keyFunctionStyle::applyScrollBarsLater(ui->textEdit_keyText, keyFunctionStyle::scrollBars(theme));
}

void DKeyWithTextPage::resetControls()
{
    ui->textEdit_keyText->clear();
    ui->textEdit_keyText->setFocus();
}

void DKeyWithTextPage::showRecord(const keyOperateInfo& info)
{
    ui->textEdit_keyText->setPlainText(QString::fromUtf8(recordText(info.value3)));
    ui->textEdit_keyText->moveCursor(QTextCursor::End);
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    QPlainTextEdit* field = ui->textEdit_keyText;
    m_text = field->toPlainText();
    if (m_trimming) return;

    int cursor = field->textCursor().position();
    QString text;
    text.reserve(m_text.size());
    for (int i = 0; i < m_text.size(); ++i) {
        if (!storeStrips(m_text, i))
            text.append(m_text.at(i));
        else if (i < field->textCursor().position())
            --cursor;
    }
    cursor = trimToLimits(&text, cursor, keyTextLimit, keyTextByteLimit);
    if (text == m_text) return;

    m_trimming = true;
    field->setPlainText(text);
    QTextCursor at = field->textCursor();
    at.setPosition(cursor);
    field->setTextCursor(at);
    m_trimming = false;
    m_text = text;
}

void DKeyWithTextPage::saveCurrentKeyInfo()
{
    if (m_text.isEmpty()) {
        emit sigCustomKeyInfoSaveFailed(KeyOperate_Text, 0);
        return;
    }
    saveKeyRecord(KeyOperate_Text, "1", "1", m_text.toUtf8());
}

void DKeyWithTextPage::on_pushButton_OK_clicked()
{
    saveCurrentKeyInfo();
}

void DKeyWithTextPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
