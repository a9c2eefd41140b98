/*
 * Defines the widgets' log category, which drops debug messages by default.
 */
#include "widgets/logging.h"

Q_LOGGING_CATEGORY(lcWidgets, "quorin.widgets", QtInfoMsg)
