/*
 * Defines the device log category, whose debug lines stay off unless logging rules enable them.
 */
#include "device/logging.h"

Q_LOGGING_CATEGORY(lcDevice, "quorin.device", QtInfoMsg)
