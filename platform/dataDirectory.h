// Where the program's data folders (translation/, images/, configDir/) live.
#pragma once

#include <QString>

namespace dataDirectory {

// The folder holding the data of a program started from `programDir`: the program's own folder
// when it holds images/ (the build tree, a portable copy), else ../share/quorin beside it (an
// installed program, bin/quorin). When neither holds the data, the program's own folder.
QString forProgramDir(const QString& programDir);

// The same for the running program (computed once).
QString current();

}  // namespace dataDirectory
