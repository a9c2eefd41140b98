/*
 * Builds a hidden notice label beside an anchor widget and later shows or hides it from the
 * capture state and the active hook layer; the caller keeps the returned pointer between the two
 * calls.
 */
#include "captureLimitLine.h"

#include <QBoxLayout>
#include <QLabel>
#include <QObject>
#include <QWidget>

#include "app/DDataManager.h"
#include "app/WindowsHookInterface.h"

namespace captureLimitLine {

QLabel* create(QWidget* anchor, bool before)
{
    QWidget* parent = anchor->parentWidget();
    auto* line = new QLabel(parent);
    line->setObjectName(QStringLiteral("label_CaptureLimited"));
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    line->hide();
    if (auto* box = qobject_cast<QBoxLayout*>(parent ? parent->layout() : nullptr)) {
        const int at = box->indexOf(anchor);
        // With the anchor at index 2 the line goes in at 2 (before) or 3 (after); an anchor the
        // layout does not hold directly gives -1, and the line is appended.
        box->insertWidget(at < 0 ? box->count() : before ? at : at + 1, line);
    }
    return line;
}

void update(QLabel* line, bool capturing)
{
    if (!line) return;
    const bool limited = capturing && WindowsHookInterface::activeLayer() == HookLayer::ProgramWindows;
    if (limited) {
        line->setText(QObject::tr("Capture is limited to this program's windows"));
        line->setStyleSheet(QStringLiteral("QLabel#label_CaptureLimited{color: rgb(%1);}")
                                .arg(DDataManager::instance()->getThemeColorInfo().TextCheckedColor));
    }
    line->setVisible(limited);
}

}  // namespace captureLimitLine
