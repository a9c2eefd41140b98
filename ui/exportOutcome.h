// What an export tells the user: the page's own text for a file written or not written, and what
// became of a link, folder or special file that had the file's name.
#pragma once

#include <QString>

#include "devicelib/user_files.h"

QString exportOutcomeText(devicelib::ExportWrite result, const QString& written, const QString& failed);
