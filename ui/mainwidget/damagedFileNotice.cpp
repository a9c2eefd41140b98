#include "ui/mainwidget/damagedFileNotice.h"

#include <QFileInfo>

#include "widgets/buttonText.h"

damagedFileNotice::damagedFileNotice(QWidget* parent)
    : QMessageBox(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok, parent)
{
    // Tests and the start's probe find it by this name.
    setObjectName(QStringLiteral("damagedFileNotice"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
}

void damagedFileNotice::add(Kind kind, const QStringList& files)
{
    for (const QString& file : files)
        if (!m_files[kind].contains(file)) m_files[kind] << file;
    tell();
}

void damagedFileNotice::tell()
{
    // A name in the data folder that was a link is kept aside as that link: its words say so and
    // where it led (read left to right in a right-to-left layout too), the file it led to being
    // untouched.
    QStringList copies;
    QStringList links;
    for (const QString& kept : qAsConst(m_files[KeptAside]))
        (QFileInfo(kept).isSymLink() ? links : copies) << kept;
    // Each kept copy that is a link on a line of its own, then where it led on the next.
    const auto listed = [](const QStringList& files) {
        QStringList lines;
        for (const QString& kept : files) {
            lines << kept;
            const QFileInfo info(kept);
            if (info.isSymLink()) lines << tr("(a link to %1)").arg(keyNameText(info.symLinkTarget()));
        }
        return lines.join('\n');
    };
    bool anyLink = !links.isEmpty();
    for (const QString& kept : qAsConst(m_files[TakenWhileRunning]))
        anyLink = anyLink || QFileInfo(kept).isSymLink();
    QStringList parts;
    if (!links.isEmpty())
        parts << tr("These files were links to files elsewhere. Links in the data folder are not followed: "
                    "each link was kept as it was, under the new name shown here, the file it leads to "
                    "was left untouched, and the program started afresh without it:") +
                     "\n" + listed(links);
    if (!copies.isEmpty())
        parts << tr("These files could not be read. They were kept as they were, under new names, "
                    "and the program started afresh without them:") +
                     "\n" + copies.join('\n');
    if (!m_files[LeftInPlace].isEmpty())
        parts << tr("These files could not be read, nor moved aside, as their folder cannot be "
                    "written. They were left as they are; nothing is saved over them, so changes "
                    "to what they hold are not kept:") +
                     "\n" + m_files[LeftInPlace].join('\n');
    if (!m_files[FileNotKept].isEmpty())
        parts << tr("These files could not be created or written (the disk may be full, or their folder "
                    "cannot be written). The program goes on without them, but changes to what they hold "
                    "are not kept:") +
                     "\n" + m_files[FileNotKept].join('\n');
    if (!m_files[ChangeNotKept].isEmpty())
        parts << tr("These files are kept, but the latest change could not be written to them (the disk may "
                    "be full, or their folder cannot be written). They still hold what they held before "
                    "it, which a download to the keyboard would write:") +
                     "\n" + m_files[ChangeNotKept].join('\n');
    if (!m_files[TakenWhileRunning].isEmpty())
        parts << tr("While the program ran, something other than its own file took these names: a link to "
                    "a file elsewhere, or a file it cannot read. Links in the data folder are not followed "
                    "and nothing was read through them: each was kept as it was, under the new name shown "
                    "here, the file a link leads to was left untouched, and the program's own file took "
                    "the name back:") +
                     "\n" + listed(m_files[TakenWhileRunning]);
    setText(parts.join("\n\n"));
    if (!copies.isEmpty() || !m_files[LeftInPlace].isEmpty())
        setWindowTitle(tr("Damaged file"));
    else if (anyLink)
        setWindowTitle(tr("Link not followed"));
    else if (!m_files[TakenWhileRunning].isEmpty())
        setWindowTitle(tr("Damaged file"));
    else
        setWindowTitle(tr("Changes not kept"));
}
