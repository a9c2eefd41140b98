#include "widgets/themedDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTreeView>
#include <QWindow>

#include "app/DDataManager.h"
#include "widgets/themeStyle.h"

namespace themedDialogs {

QPalette palette(const themeColorInfo& theme)
{
    const QColor window = themeStyle::color(theme.SettingsBgColor, 255);
    const QColor base = themeStyle::color(theme.AllBgColor, 255);
    const QColor text = themeStyle::color(theme.TextDefaultColor, 255);
    const QColor accent = themeStyle::color(theme.TextCheckedColor, 255);
    const QColor button = themeStyle::color(theme.SettingsControlHoverBgColor, 255);
    const QColor border = themeStyle::color(theme.SettingsBorderColor, 255);

    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, button);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ToolTipBase, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText})
        p.setColor(role, text);
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, window);
    p.setColor(QPalette::Link, accent);
    p.setColor(QPalette::PlaceholderText, accent);
    p.setColor(QPalette::Light, border.lighter(130));
    p.setColor(QPalette::Midlight, border);
    p.setColor(QPalette::Mid, border);
    p.setColor(QPalette::Dark, border.darker(130));
    p.setColor(QPalette::Shadow, border.darker(200));
    // Unavailable entries: the text half-way to the background, still readable.
    const QColor muted = QColor((text.red() + window.red()) / 2, (text.green() + window.green()) / 2,
                                (text.blue() + window.blue()) / 2);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, muted);
    return p;
}

namespace {

// Draws the texts of its widget left to right whatever the application's direction (a painter
// takes the application's, not the widget's): for a path, whose "/" leads at the left.
class leftToRightText : public QProxyStyle {
public:
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override
    {
        QProxyStyle::drawItemText(painter, rect, flags | Qt::TextForceLeftToRight, palette, enabled, text,
                                  role);
    }
};

// The dialog has no parent widget, so that the style sheets of the program's pages (their label
// colours, their backgrounds) do not reach into it; it stays over the window it was opened from.
void placeOver(QDialog& dialog, QWidget* parent)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    QWidget* window = parent ? parent->window() : nullptr;
    if (!window) return;
    dialog.winId();
    if (dialog.windowHandle() && window->windowHandle())
        dialog.windowHandle()->setTransientParent(window->windowHandle());
    dialog.adjustSize();
    dialog.move(window->frameGeometry().center() - dialog.rect().center());
}

QString run(QFileDialog& dialog, QWidget* parent)
{
    dress(dialog);
    placeOver(dialog, parent);
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace

void dress(QFileDialog& dialog)
{
    dialog.setPalette(palette(DDataManager::instance()->getThemeColorInfo()));
    // The size and type columns take the room their values need ("706 bytes", not "706…tes";
    // "Verzeichnis", not "Ver…nis"): Qt makes them as wide as short English words.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        for (int column : {1, 2})
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    if (!dialog.isRightToLeft()) return;
    // Right to left, Qt draws the text of a button with an icon from past its start edge, so that
    // "Open" and "Cancel" lose their first letters: those buttons show their text alone.
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        for (QAbstractButton* button : box->buttons()) button->setIcon(QIcon());
    // A path keeps its leading "/" at its left.
    if (auto* path = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
        auto* style = new leftToRightText;
        style->setParent(path);
        path->setStyle(style);
    }
    // A filter's patterns, "(*.xml)", read left to right after its name: a left-to-right isolate
    // from the bracket on (it ends with the line; the dialog still finds the patterns in the brackets).
    QStringList filters = dialog.nameFilters();
    const QChar isolate(0x2066);
    for (QString& filter : filters) {
        const int bracket = filter.lastIndexOf(QLatin1Char('('));
        if (bracket > 0 && filter.at(bracket - 1) != isolate) filter.insert(bracket, isolate);
    }
    dialog.setNameFilters(filters);
}

bool ask(QWidget* parent, const QString& title, const QString& question, const QString& yes,
         const QString& no)
{
    // No parent widget: the style sheets of the page it is asked from do not reach its buttons.
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton);
    box.setPalette(palette(DDataManager::instance()->getThemeColorInfo()));
    QPushButton* yesButton = box.addButton(yes, QMessageBox::YesRole);
    box.addButton(no, QMessageBox::NoRole);
    box.setDefaultButton(yesButton);
    placeOver(box, parent);
    box.exec();
    return box.clickedButton() == yesButton;
}

QString chooseDirectory(QWidget* parent, const QString& caption, const QString& start)
{
    QFileDialog dialog(nullptr, caption, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    return run(dialog, parent);
}

QString chooseFile(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    QFileDialog dialog(nullptr, caption, start, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog, parent);
}

}  // namespace themedDialogs
