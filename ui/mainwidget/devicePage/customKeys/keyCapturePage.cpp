#include "ui/mainwidget/devicePage/customKeys/keyCapturePage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include "app/DDataManager.h"
#include "app/themeColorInfo.h"
#include "platform/windowSystem.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/customKeys/keyFunctionStyles.h"
#include "widgets/ArrowWidget.h"
#include "widgets/captureLimitLine.h"
#include "widgets/themeStyle.h"

namespace {
// The popup's size and its arrow's offset; its top-left corner stands this far up and left of the
// line edit's bottom centre, so that the arrow's tip points at the line edit.
constexpr int kPopupWidth = 1050;
constexpr int kPopupHeight = 345;
constexpr int kArrowOffset = 350;
constexpr int kTipAboveBottom = 30;
constexpr int kEscKeyCode = 41;
}  // namespace

keyCapturePage::keyCapturePage(int operateType, int multiSelect, QWidget* parent)
    : keyFunctionPage(operateType, operateType, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    m_virtualKeyboard = new DVirtualKeyboardTool(multiSelect, this);
    m_virtualKeyboard->setWindowOpacity(1);
    connect(m_virtualKeyboard, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB, this,
            &keyCapturePage::onSoftKeyboardClicked_VirtualKB);
    m_popup = new ArrowWidget(1, this);
    connect(m_popup, &ArrowWidget::sigArrowWidgetHide, this, &keyCapturePage::onArrowWidgetHide);
    m_popup->setWindowOpacity(1);
    m_popup->setSize(kPopupWidth, kPopupHeight);
    m_popup->setStartPos(kArrowOffset);
    m_popup->setCenterWidget(m_virtualKeyboard);
    m_popup->installEventFilter(this);
}

keyCapturePage::~keyCapturePage() = default;

void keyCapturePage::setCaptureControls(const captureControls& controls)
{
    m_controls = controls;
    // The field shows the stored key only: no typing, pasting or undo may change its text. It keeps
    // the focus, Tab, and Space or Enter opening the popup.
    m_controls.edit->setReadOnly(true);
    // A read-only line edit still takes a call of paste() (or an undo) as an edit: the text the page
    // set comes back.
    connect(m_controls.edit, &QLineEdit::textEdited, this, [this] { m_textEdited = true; });
    connect(m_controls.edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_textEdited) {
            m_shownText = text;
            return;
        }
        m_textEdited = false;
        m_controls.edit->setText(m_shownText);
    });
    m_controls.edit->installEventFilter(this);
    m_pressDepth = new QButtonGroup(this);
    m_pressDepth->addButton(m_controls.lightPress, 0);
    m_pressDepth->addButton(m_controls.heavyPress, 1);
    m_controls.lightPress->setChecked(true);
    connect(m_pressDepth, &QButtonGroup::idClicked, this, &keyCapturePage::onCurIndexChanged_ModeSel);
    m_controls.selector->hide();
    m_limitLine = captureLimitLine::create(m_controls.edit->parentWidget());
    keyCapturePage::retranslatePage();
}

QString keyCapturePage::translated(const char* text) const
{
    return QCoreApplication::translate(metaObject()->className(), text);
}

void keyCapturePage::setCapturedKeyCode(int keyCode)
{
    // Esc typed on the keyboard is the way out of the popup, as a click outside it: it chooses
    // nothing. The popup's own Esc key is the way to choose Esc.
    if (keyCode == kEscKeyCode) {
        m_takenKeyCode = keyCode;
        closePopup();
        return;
    }
    chooseKey(keyCode);
}

void keyCapturePage::chooseKey(int keyCode)
{
    m_takenKeyCode = keyCode;
    // A key meant for another key, or for no popup at all, is never stored.
    if (!popupOpenForCurrentKey()) {
        closePopup();
        return;
    }
    takeKey(keyCode);
    // A key is chosen: the press outside that closes the popup now reaches what it lands on (the next
    // key of the keyboard picture), rather than stopping at the popup.
    m_popup->setDismissClickConsumed(false);
}

bool keyCapturePage::popupOpenForCurrentKey() const
{
    return m_popup->isPopupOpen() && m_popup->isVisible() && keyCode() != -1 && keyCode() == m_popupKeyCode &&
           keyCode() == DDataManager::instance()->getCurrentKeyCode();
}

void keyCapturePage::onSoftKeyboardClicked_VirtualKB(int keyDec)
{
    chooseKey(keyDec);
}

void keyCapturePage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_UNUSED(keyCode);
    Q_UNUSED(scCode);
    Q_UNUSED(flag);
    Q_UNUSED(hookFlag);
}

void keyCapturePage::setPressDepthSelectorVisible(bool visible)
{
    Q_UNUSED(visible);
    m_pressDepthSelectorShown = false;
    if (m_controls.selector) m_controls.selector->hide();
}

void keyCapturePage::onCurIndexChanged_ModeSel(int selIndex)
{
    Q_UNUSED(selIndex);
    loadCurrentKeyInfo();
}

void keyCapturePage::resetControls()
{
    // The popup belongs to the key it was opened for.
    if (keyCode() != m_popupKeyCode) closePopup();
    m_keyChars = DDataManager::instance()->getKeyCharMap();
    if (!m_controls.edit) return;
    m_controls.lightPress->setChecked(true);
    // Only a magnetic-switch keyboard could offer the selector, and the host turns it off first.
    m_controls.selector->setVisible(m_pressDepthSelectorShown &&
                                    DDataManager::instance()->isMagneticKeyboard());
    // A longer key name shown by a load is not cut to the length of the key taken last.
    m_controls.edit->setMaxLength(32767);
    m_controls.edit->clear();
}

void keyCapturePage::showKeyText(const QString& text)
{
    m_controls.edit->setMaxLength(qMax(1, text.size()));
    m_controls.edit->setText(text);
}

bool keyCapturePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popup) {
        // A key that reaches the popup's window itself (no capture holds the keyboard) is treated
        // as a captured one would be: Esc closes the popup through the page, storing nothing.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            setCapturedKeyCode(kEscKeyCode);
            return true;
        }
        return keyFunctionPage::eventFilter(watched, event);
    }
    if (watched != m_controls.edit) return keyFunctionPage::eventFilter(watched, event);
    // Only the user's press on the field opens the popup, never the focus coming back to it. A press
    // soon after the one before (the popup closed in between) arrives as a double click.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (!m_popup->isPopupOpen()) openPopup();
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!m_popup->isPopupOpen()) openPopup();
            return true;
        }
    }
    return keyFunctionPage::eventFilter(watched, event);
}

void keyCapturePage::hideEvent(QHideEvent* event)
{
    // Another function page, tab or window in front: the key shown is no longer being edited.
    closePopup();
    keyFunctionPage::hideEvent(event);
}

void keyCapturePage::openPopup()
{
    // Without a current key there is nothing to remap.
    if (keyCode() == -1 || keyCode() != DDataManager::instance()->getCurrentKeyCode()) return;
    m_popupKeyCode = keyCode();
    // Until a key is chosen, closing the popup chooses nothing: its closing press stops there.
    m_popup->setDismissClickConsumed(true);
    m_popup->setPopupOpen(true);
    popupStateChanged(true);
    // The popup takes the keys typed meanwhile: none goes into the line edit.
    focusNextChild();
    // Above the field where it fits, at the field's bottom centre minus (357, 375): the tip (350 + 7
    // from the left edge, on the bottom edge) 30 pixels above the field's bottom. Else below it, and
    // moved inside the screen with its arrow along its edge, so that every key stays within reach.
    QLineEdit* field = m_controls.edit;
    m_popup->placeBeside(field,
                         field->mapToGlobal(QPoint(field->width() / 2, field->height() - kTipAboveBottom)));
    m_popup->show();
    windowSystem::activate(m_popup);
    emit sigMesgStartOrStopHook(true);
    captureLimitLine::update(m_limitLine, true);
}

void keyCapturePage::closePopup()
{
    if (m_popup->isPopupOpen()) onArrowWidgetHide();
}

void keyCapturePage::onArrowWidgetHide()
{
    m_popupKeyCode = -1;
    if (!m_popup->isPopupOpen()) {
        m_popup->hide();
        return;
    }
    emit sigMesgStartOrStopHook(false);
    captureLimitLine::update(m_limitLine, false);
    popupStateChanged(false);
    m_popup->setPopupOpen(false);
    m_popup->hide();
}

void keyCapturePage::retranslatePage()
{
    if (!m_controls.edit) return;
    m_virtualKeyboard->retranslatePage();
    m_controls.title->setText(translated(m_controls.titleText));
    m_controls.edit->setPlaceholderText(translated(m_controls.placeholderText));
    m_controls.lightPress->setText(translated(QT_TR_NOOP("Light Press")));
    m_controls.heavyPress->setText(translated(QT_TR_NOOP("Heavy Press")));
}

void keyCapturePage::applyThemeStyle()
{
    if (!m_controls.edit) return;
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    themeStyle::setSheet(m_controls.title,
                         keyFunctionStyle::titleLabel(m_controls.title->objectName(), theme));
    m_controls.title->setFont(keyFunctionStyle::themeFont(12));
    themeStyle::setSheet(m_controls.edit, keyFunctionStyle::lineEdit(theme));
    m_controls.edit->setFont(keyFunctionStyle::themeFont(11));
    const QColor bg = keyFunctionStyle::colour(theme.AllBgColor);
    m_popup->setBackgroundColor(bg.red(), bg.green(), bg.blue());
    m_virtualKeyboard->applyThemeStyle();
    themeStyle::setSheet(m_controls.selector, keyFunctionStyle::radioButtons(theme));
}
