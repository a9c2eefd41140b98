// The key-function page that types a text: the user writes up to 5000 characters (UTF-16 units) in
// a plain-text field and stores them with "OK" (type 6, the text as value3); "Cancel" leaves the
// page. The field also keeps the text's UTF-8 form within what the store keeps of value3 and drops
// the characters the store would strip, so that OK stores exactly what the field shows.
#pragma once

#include "ui/mainwidget/devicePage/customKeys/keyFunctionPage.h"

namespace Ui {
class DKeyWithTextPage;
}

class DKeyWithTextPage : public keyFunctionPage {
    Q_OBJECT

public:
    explicit DKeyWithTextPage(QWidget* parent = nullptr);
    ~DKeyWithTextPage() override;

    void retranslatePage() override;
    void applyThemeStyle() override;
    // Stores the field's text; an empty text is refused with sigCustomKeyInfoSaveFailed(6, 0).
    void saveCurrentKeyInfo();

    QString text() const { return m_text; }

    static constexpr int keyTextLimit = 5000;      // UTF-16 units
    static constexpr int keyTextByteLimit = 5119;  // UTF-8 bytes the store keeps

signals:
    void sigClickedCancel();

private slots:
    void on_textEdit_keyText_textChanged();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void resetControls() override;
    void showRecord(const keyOperateInfo& info) override;

private:
    Ui::DKeyWithTextPage* ui;
    QString m_text;
    bool m_trimming = false;
};
