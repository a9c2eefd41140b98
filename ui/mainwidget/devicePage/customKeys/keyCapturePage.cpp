#include "ui/mainwidget/devicePage/customKeys/keyCapturePage.h"

#include <QLayout>
#include <QPushButton>

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionStyles.h"
#include "widgets/ArrowWidget.h"

keyCapturePage::keyCapturePage(int operateType, int multiSelect, const char* title, QWidget* parent)
    : keyFunctionPage(operateType, operateType, parent), m_multiSelect(multiSelect)
{
    showPlaceholder(title);
    m_openButton = new QPushButton(tr("Virtual Keyboard"), this);
    m_openButton->setFixedSize(165, 30);
    connect(m_openButton, &QPushButton::clicked, this, &keyCapturePage::showVirtualKeyboard);
    layout()->addWidget(m_openButton);
    layout()->setAlignment(m_openButton, Qt::AlignHCenter);

    m_virtualKeyboard = new DVirtualKeyboardTool(multiSelect, nullptr);
    m_popup = new ArrowWidget(0, nullptr);
    m_popup->setSize(1030, 345);
    m_popup->setCenterWidget(m_virtualKeyboard);
    connect(m_virtualKeyboard, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB, this,
            &keyCapturePage::takeKey);
    connect(m_popup, &ArrowWidget::sigArrowWidgetHide, this, [this] {
        m_popup->setPopupOpen(false);
        if (m_multiSelect == 1) m_virtualKeyboard->setMultiSelectActive(false);
    });
}

keyCapturePage::~keyCapturePage()
{
    delete m_popup;  // owns the virtual keyboard
}

void keyCapturePage::setCapturedKeyCode(int keyCode)
{
    takeKey(keyCode);
}

void keyCapturePage::setPressDepthSelectorVisible(bool visible)
{
    Q_UNUSED(visible);
}

void keyCapturePage::retranslatePage()
{
    keyFunctionPage::retranslatePage();
    m_openButton->setText(tr("Virtual Keyboard"));
    m_virtualKeyboard->retranslatePage();
}

void keyCapturePage::applyThemeStyle()
{
    keyFunctionPage::applyThemeStyle();
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    m_openButton->setStyleSheet(keyFunctionStyle::okCancelButtons(theme));
    m_openButton->setFont(keyFunctionStyle::themeFont(10));
    m_virtualKeyboard->applyThemeStyle();
    const QColor bg = keyFunctionStyle::colour(theme.DeviceRightBgColor);
    m_popup->setBackgroundColor(bg.red(), bg.green(), bg.blue());
}

void keyCapturePage::showVirtualKeyboard()
{
    if (m_multiSelect == 1) {
        m_virtualKeyboard->clearSelectedKeys();
        m_virtualKeyboard->setMultiSelectActive(true);
    }
    const QPoint below = m_openButton->mapToGlobal(QPoint(m_openButton->width() / 2, m_openButton->height()));
    m_popup->move(below - QPoint(57, -2));
    m_popup->setPopupOpen(true);
    m_popup->show();
}

void keyCapturePage::takeKey(int keyCode)
{
    m_takenKeyCode = keyCode;
    showPlaceholderDetail(DDataManager::instance()->getKeyCharMap().value(keyCode, QString::number(keyCode)));
}
