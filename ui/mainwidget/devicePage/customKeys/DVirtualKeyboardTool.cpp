/*
 * Wraps a soft keyboard in a titled panel and reduces its click signal to the key code. The
 * constructor creates the keyboard, sets its selection mode and loads the layout, so the keys
 * exist as soon as the panel does. Selection, marking and theme calls are passed straight on, and
 * the panel keeps no key state of its own.
 */
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui_DVirtualKeyboardTool.h"
#include "widgets/themeStyle.h"

DVirtualKeyboardTool::DVirtualKeyboardTool(int multiSelect, QWidget* parent)
    : QWidget(parent), ui(new Ui::DVirtualKeyboardTool)
{
    ui->setupUi(this);
    ui->label->setText(tr("Virtual Keyboard"));
    m_softKeyboard = new DSoftKeyboardPage(ui->frame_SoftKeyboard);
    m_softKeyboard->setMultiSelectEnabled(multiSelect);
    connect(m_softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked, this,
            &DVirtualKeyboardTool::onSoftKeyboardClicked);
    // Every model uses the one layout the data manager names; the name only selects it.
    m_softKeyboard->loadKeyboardInfo("Keyboard");
    ui->horizontalLayout_2->addWidget(m_softKeyboard);
}

DVirtualKeyboardTool::~DVirtualKeyboardTool()
{
    // Frees only the form's structure; the widgets are children of this widget and go with it.
    delete ui;
}

void DVirtualKeyboardTool::retranslatePage()
{
    ui->retranslateUi(this);
    // retranslateUi puts the form's own texts back, so the title has to be set after it.
    ui->label->setText(tr("Virtual Keyboard"));
}

// The constructor does not call this, so the owner has to, both at first and after a change of
// theme.
void DVirtualKeyboardTool::applyThemeStyle()
{
    DDataManager* data = DDataManager::instance();
    const themeColorInfo theme = data->getThemeColorInfo();
    themeStyle::setSheet(ui->frame_255,
                         QString("QFrame#frame_255{border: none; border-bottom: 2px solid rgb(%1);}")
                             .arg(theme.DeviceBorderColor));
    themeStyle::setSheet(ui->label, QString("QLabel#label{color: rgb(%1);}").arg(theme.TextCheckedColor));
    QFont font = data->getFont(1);
    font.setPointSize(12);
    ui->label->setFont(font);
    m_softKeyboard->applyThemeStyle();
}

void DVirtualKeyboardTool::setMultiSelectActive(bool active)
{
    m_softKeyboard->setMultiSelectActive(active);
}

void DVirtualKeyboardTool::resetKeyLook(int keyDec)
{
    m_softKeyboard->resetKeyLook(keyDec);
}

void DVirtualKeyboardTool::clearSelectedKeys()
{
    m_softKeyboard->clearSelectedKeys();
}

void DVirtualKeyboardTool::markKey(int keyDec)
{
    m_softKeyboard->markKey(keyDec);
}

void DVirtualKeyboardTool::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyCharacter);
    emit sigSoftKeyboardClicked_VirtualKB(keyDec);
}
