/*
 * Runs a form whose OK button calls the derived page's onConfirmed() and whose Cancel button only
 * emits a signal. Texts are set at construction and again on a language change, while the key
 * label is filled by resetControls(), which the base's loadCurrentKeyInfo() calls after refreshing
 * the key context. Nothing is stored here; what OK does to the key is left to the derived page.
 */
#include "ui/mainwidget/devicePage/customKeys/keyConfirmPage.h"

#include <QCoreApplication>

#include "app/DDataManager.h"
#include "app/themeColorInfo.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionStyles.h"
#include "ui_DKeyConfirmPage.h"
#include "widgets/themeStyle.h"

keyConfirmPage::keyConfirmPage(int firstType, int lastType, const char* title, QWidget* parent)
    : keyFunctionPage(firstType, lastType, parent), ui(new Ui::DKeyConfirmPage), m_title(title)
{
    ui->setupUi(this);
    // The lambda puts the virtual call off until the click, when the derived page that implements
    // it is fully built.
    connect(ui->pushButton_OK, &QPushButton::clicked, this, [this] { onConfirmed(); });
    connect(ui->pushButton_Cancel, &QPushButton::clicked, this, &keyConfirmPage::sigClickedCancel);
    retranslatePage();
}

keyConfirmPage::~keyConfirmPage()
{
    // Frees only the struct of pointers; the widgets are children of this page and go with the
    // QWidget base.
    delete ui;
}

void keyConfirmPage::retranslatePage()
{
    ui->retranslateUi(this);
    // metaObject() is virtual, so on a finished derived page the title is looked up under that
    // class's name, while tr() below uses this class's context.
    ui->label_3->setText(QCoreApplication::translate(metaObject()->className(), m_title));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
    ui->radioButton_LightPress->setText(tr("Light Press"));
    ui->radioButton_HeavyPress->setText(tr("Heavy Press"));
}

void keyConfirmPage::applyThemeStyle()
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    const QFont font = keyFunctionStyle::themeFont(12);
    themeStyle::setSheet(ui->label_3, QString(" QLabel{ color: rgb(%1); }").arg(theme.TextDefaultColor));
    themeStyle::setSheet(ui->label_KeyChar,
                         QString("QLabel{ color: rgb(%1); border: 3px solid rgb(%2); border-radius: 8px; }")
                             .arg(theme.TextCheckedColor, theme.DeviceBorderColor));
    themeStyle::setSheet(ui->frame, keyFunctionStyle::okCancelButtons(theme));
    themeStyle::setSheet(ui->frame_Top2, keyFunctionStyle::radioButtons(theme));
    for (QWidget* w :
         {static_cast<QWidget*>(ui->label_3), static_cast<QWidget*>(ui->label_KeyChar),
          static_cast<QWidget*>(ui->pushButton_OK), static_cast<QWidget*>(ui->pushButton_Cancel)})
        w->setFont(font);
}

void keyConfirmPage::resetControls()
{
    ui->label_KeyChar->setText(keyCode() == -1 ? QStringLiteral("NULL") : keyText());
}
