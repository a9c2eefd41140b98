// A file log for the framework's debug messages and the clean-up of old log files. The program does
// not install the handler: its debug lines go to the framework's default output.
#pragma once

#include <QString>
#include <QtGlobal>

// Appends every debug message, one line ending in CR LF, to
// "<data location>/logDir/<yyyy-MM-dd>.log"; other message types are ignored.
void messageLogHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Removes the files in "<data location>/<name>/logDir" (created when missing) that were last
// written more than 7 days ago.
void cleanLogDir(const QString& name);
