/*
 * Collects paths of problem files by kind and shows them in one warning box. add() merges new
 * paths into the lists and then calls tell(), which builds the whole text and the title again from
 * all the lists. The wording comes from a table that pairs each kind with a paragraph, and whether
 * a path is a link is looked up on disk at each rebuild.
 */
#include "ui/mainwidget/damagedFileNotice.h"

#include <QFileInfo>
#include <algorithm>

#include "widgets/buttonText.h"

damagedFileNotice::damagedFileNotice(QWidget* parent)
    : QMessageBox(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok, parent)
{
    // Tests and the start's probe find it by this name.
    setObjectName(QStringLiteral("damagedFileNotice"));
    // The box deletes itself when closed, and its lists go with it. Whoever holds a pointer must
    // notice that, for instance with a QPointer, and make a new notice for later files.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
}

// Repeats are dropped within one kind only: adding a and b, then b and c, lists a, b, c, while the
// same path under another kind is listed there as well. The kind indexes m_files, so KindCount is
// not a valid argument.
void damagedFileNotice::add(Kind kind, const QStringList& files)
{
    for (const QString& file : files)
        if (!m_files[kind].contains(file)) m_files[kind] << file;
    tell();
}

namespace {

// Which of a kind's files a paragraph tells of.
enum class Which { All, Links, NotLinks };

// One paragraph of the notice: its words, then the files it tells of, one a line. A kept link's
// line is followed by where it led (read left to right in a right-to-left layout too); the file it
// led to is untouched.
struct Paragraph {
    damagedFileNotice::Kind kind;
    Which which;
    // Adds the link's target below its line, and also lets such a link count for the "Link not
    // followed" title.
    bool showTargets;
    // The untranslated source text. tell() passes it to tr(), so the context in the table must
    // remain the class name for the translation to be found.
    const char* text;
};

// The rows appear in the notice in this order. KeptAside has two rows, Links and NotLinks, which
// between them name each of its files once. A new Kind needs a row here, or its files are stored
// but not shown.
const Paragraph kParagraphs[] = {
    {damagedFileNotice::KeptAside, Which::Links, true,
     QT_TRANSLATE_NOOP(
         "damagedFileNotice",
         "These files were links to files elsewhere. Links in the data folder are not followed: "
         "each link was kept as it was, under the new name shown here, the file it leads to "
         "was left untouched, and the program started afresh without it:")},
    {damagedFileNotice::KeptAside, Which::NotLinks, false,
     QT_TRANSLATE_NOOP("damagedFileNotice",
                       "These files could not be read. They were kept as they were, under new names, "
                       "and the program started afresh without them:")},
    {damagedFileNotice::LeftInPlace, Which::All, false,
     QT_TRANSLATE_NOOP("damagedFileNotice",
                       "These files could not be read, nor moved aside, as their folder cannot be "
                       "written. They were left as they are; nothing is saved over them, so changes "
                       "to what they hold are not kept:")},
    {damagedFileNotice::FileNotKept, Which::All, false,
     QT_TRANSLATE_NOOP("damagedFileNotice",
                       "These files could not be created or written (the disk may be full, or their folder "
                       "cannot be written). The program goes on without them, but changes to what they hold "
                       "are not kept:")},
    {damagedFileNotice::ChangeNotKept, Which::All, false,
     QT_TRANSLATE_NOOP(
         "damagedFileNotice",
         "These files are kept, but the latest change could not be written to them (the disk may "
         "be full, or their folder cannot be written). They still hold what they held before "
         "it, which a download to the keyboard would write:")},
    {damagedFileNotice::TakenWhileRunning, Which::All, true,
     QT_TRANSLATE_NOOP(
         "damagedFileNotice",
         "While the program ran, something other than its own file took these names: a link to "
         "a file elsewhere, or a file it cannot read. Links in the data folder are not followed "
         "and nothing was read through them: each was kept as it was, under the new name shown "
         "here, the file a link leads to was left untouched, and the program's own file took "
         "the name back:")},
    {damagedFileNotice::TakenNotPutBack, Which::All, true,
     QT_TRANSLATE_NOOP(
         "damagedFileNotice",
         "While the program ran, a link or a file it cannot read took these names. Each was kept "
         "as it was, under the new name shown here, and nothing was read through it. The "
         "program's own file could not be written back in its place (the disk may be full, or "
         "its folder cannot be written): the program holds it and writes it at the next "
         "chance; until then changes to it are not kept:")},
};

}  // namespace

// Starts from nothing each time, so it can be called after any change to the lists.
void damagedFileNotice::tell()
{
    QStringList parts;
    bool anyLink = false;
    for (const Paragraph& paragraph : kParagraphs) {
        QStringList lines;
        for (const QString& file : qAsConst(m_files[paragraph.kind])) {
            const QFileInfo info(file);
            // Asks about the path itself and not what it leads to, so a link whose target is gone
            // still counts as one.
            const bool link = info.isSymLink();
            // With a link x and a plain file y both kept aside, the Links row skips y and the
            // NotLinks row skips x.
            if ((paragraph.which == Which::Links && !link) || (paragraph.which == Which::NotLinks && link))
                continue;
            anyLink = anyLink || (link && paragraph.showTargets);
            lines << file;
            if (link && paragraph.showTargets)
                lines << tr("(a link to %1)").arg(keyNameText(info.symLinkTarget()));
        }
        // A paragraph without files is left out, heading and all.
        if (!lines.isEmpty()) parts << tr(paragraph.text) + '\n' + lines.join('\n');
    }
    setText(parts.join("\n\n"));
    // A file that could not be read names the notice; then a link not followed; then whatever else
    // took a name of ours; a change or file not kept last.
    const bool unreadable = !m_files[LeftInPlace].isEmpty() ||
                            std::any_of(m_files[KeptAside].cbegin(), m_files[KeptAside].cend(),
                                        [](const QString& kept) { return !QFileInfo(kept).isSymLink(); });
    // The title is chosen anew each time and can change as files are added: kept links alone give
    // "Link not followed", and one file left in place then turns it into "Damaged file".
    if (unreadable)
        setWindowTitle(tr("Damaged file"));
    else if (anyLink)
        setWindowTitle(tr("Link not followed"));
    else if (!m_files[TakenWhileRunning].isEmpty() || !m_files[TakenNotPutBack].isEmpty())
        setWindowTitle(tr("Damaged file"));
    else
        setWindowTitle(tr("Changes not kept"));
}
