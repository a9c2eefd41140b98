// Which compiled-in default custom-light file a keyboard's new profiles take their first two
// custom lights from: chosen by the keyboard's layout code and, for some layout codes, its model.
#pragma once

#include <QString>

namespace customLightDefaults {

// The file name under ":/images/configDir/".
QString fileName(int layoutCode, const QString& model);

}  // namespace customLightDefaults
