// File and folder names built from texts the program does not control: a profile's name (typed by
// the user) and a keyboard's serial number (reported by the keyboard). Neither may steer a file
// into another directory.
#pragma once

#include <QString>
#include <QValidator>

#include "devicelib/user_files.h"

namespace profileFileNames {

// The longest profile name in bytes (UTF-8): it names its export file whole, and an imported
// profile keeps a name of that length.
constexpr int kMaxNameBytes = devicelib::kMaxExportNameBytes;

// The profile name field takes texts of at most kMaxNameBytes bytes.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// The file an export of profile `index` named `name` writes into `directory`: "/", "\" and
// control characters become "_"; a name that is then empty, "." or ".." becomes "Profile<index>";
// the name is cut to at most 250 bytes (UTF-8, on a character boundary) before ".xml".
// Returns an empty text when the result would not lie directly inside `directory`.
QString exportTarget(const QString& directory, const QString& name, int index);

// The folder of a keyboard's profile files named after its serial number, made as an export name
// is (devicelib::exportBaseName), where "", "." or ".." becomes "_". Letters and digits stay as
// they are.
QString keyboardFolderName(const QString& serialNumber);

}  // namespace profileFileNames
