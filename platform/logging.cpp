/*
 * Defines the platform's logging category, with debug messages off by default.
 */
#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcPlatform, "quorin.platform", QtInfoMsg)
