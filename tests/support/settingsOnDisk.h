// The user settings file as it is on disk now, for tests that check what the program wrote there.
#pragma once

#include <QString>
#include <QVariantMap>

// The values of the settings file at `path` by key ("Group/key"), read from its bytes as the next
// start reads them; none when the file cannot be read.
QVariantMap settingsOnDisk(const QString& path);
