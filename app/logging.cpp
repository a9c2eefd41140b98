#include "app/logging.h"

Q_LOGGING_CATEGORY(lcApp, "quorin.app", QtInfoMsg)
