// The log category of app/: debug lines are off unless QT_LOGGING_RULES turns them on
// ("quorin.app.debug=true", or "quorin.*.debug=true" for every part of the program).
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)
