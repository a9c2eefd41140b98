/*
 * Gives a line edit its own Enter and Esc handling through an event filter that keeps the
 * callbacks until the field is destroyed, and separately fills and focuses the field for typing.
 */
#include "widgets/editKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/windowSystem.h"

namespace {

// Installed on the field; owned by it.
class EditKeys : public QObject {
public:
    EditKeys(QLineEdit* field, std::function<void()> confirm, std::function<void()> cancel)
        : QObject(field), m_confirm(std::move(confirm)), m_cancel(std::move(cancel))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched != parent() || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride))
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (!enter && key != Qt::Key_Escape) return false;
        // The key comes to the field as a key press rather than as a shortcut of the window.
        event->accept();
        // One stroke can arrive twice, as ShortcutOverride and then as KeyPress; acting on the
        // press alone runs the callback once. With an empty callback the key is still consumed.
        if (type == QEvent::KeyPress) {
            const std::function<void()>& act = enter ? m_confirm : m_cancel;
            if (act) act();
        }
        return true;
    }

private:
    std::function<void()> m_confirm;
    std::function<void()> m_cancel;
};

}  // namespace

namespace editKeys {

// A second call on the same field adds another filter: Qt asks the newest first, and since it
// consumes these keys, the earlier callbacks no longer run.
void confirmAndCancel(QLineEdit* field, std::function<void()> confirm, std::function<void()> cancel)
{
    if (field) new EditKeys(field, std::move(confirm), std::move(cancel));
}

void beginEditing(QLineEdit* field, const QString& text)
{
    if (!field) return;
    field->setText(text);
    windowSystem::activate(field);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

}  // namespace editKeys
