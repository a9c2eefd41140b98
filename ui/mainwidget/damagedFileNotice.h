// The notice that tells of user files the program could not use or keep: read at the start, kept
// aside, left in place, or written without success. One notice gathers them while it is on screen;
// each file is named once, under the words for its case.
#pragma once

#include <QMessageBox>
#include <QStringList>

class damagedFileNotice : public QMessageBox {
    Q_OBJECT

public:
    // What became of a file.
    enum Kind {
        KeptAside,          // could not be read; moved aside under a new name (a link too)
        LeftInPlace,        // could not be read nor moved aside
        FileNotKept,        // could not be created or written when it was needed
        ChangeNotKept,      // a change could not reach the copy this file keeps of it
        TakenWhileRunning,  // its name taken while the program ran (a link): moved aside, ours put back
        TakenNotPutBack,    // the same, but ours could not be written back yet: held, written later
        KindCount
    };

    explicit damagedFileNotice(QWidget* parent);

    // Adds files of one kind (those named already are not repeated) and tells again all it holds.
    void add(Kind kind, const QStringList& files);
    QStringList files(Kind kind) const { return m_files[kind]; }

private:
    void tell();

    QStringList m_files[KindCount];
};
