/*
 * Maps an export result to its message, using the caller's text for plain success or failure.
 */
#include "ui/exportOutcome.h"

#include <QObject>

QString exportOutcomeText(devicelib::ExportWrite result, const QString& written, const QString& failed)
{
    switch (result) {
        case devicelib::ExportWrite::Written:
            return written;
        case devicelib::ExportWrite::LinkReplaced:
            return QObject::tr("Exported: a link of that name was replaced, what it pointed to is unchanged");
        case devicelib::ExportWrite::Refused:
            return QObject::tr("Not exported: that name is a folder, a special file or another user's link");
        // Leaves the switch, so a value outside the listed cases gets the failed text too.
        case devicelib::ExportWrite::Failed:
            break;
    }
    return failed;
}
