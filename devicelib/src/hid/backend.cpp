/*
 * Gives the two interfaces' virtual destructors one home, and joins node, ids as four-digit
 * lower-case hex, and model into an interface name.
 */
#include "hid/backend.h"

#include <cstdio>

namespace devicelib {

HidConnection::~HidConnection() = default;
HidBackend::~HidBackend() = default;

std::string composeInterfaceName(const std::string& node, uint16_t vendorId, uint16_t productId,
                                 const std::string& model)
{
    char ids[32];
    std::snprintf(ids, sizeof ids, "|vid_%04x&pid_%04x|", vendorId, productId);
    return node + ids + model;
}

}  // namespace devicelib
