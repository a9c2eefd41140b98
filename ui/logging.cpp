/*
 * Defines the UI's log category, with debug messages off by default.
 */
#include "ui/logging.h"

Q_LOGGING_CATEGORY(lcUi, "quorin.ui", QtInfoMsg)
