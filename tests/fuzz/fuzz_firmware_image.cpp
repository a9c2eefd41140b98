// The firmware container: the parser on the bytes as given, and again with both checksums put
// right so that inputs reach the checks behind them. An accepted image must build back into a
// container that parses to the same image.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "devicelib/ufw_format.h"

namespace {

bool same(const ufw::Image& a, const ufw::Image& b)
{
    return a.model == b.model && a.version == b.version && a.kind == b.kind && a.payload == b.payload;
}

void check(const uint8_t* data, size_t size)
{
    ufw::Image image;
    if (ufw::parse(data, size, &image) != ufw::Error::None) return;
    if (image.model.empty() || image.model.size() > ufw::kModelBytes || image.payload.empty() ||
        image.payload.size() > ufw::kMaxPayloadBytes)
        std::abort();
    const std::vector<uint8_t> rebuilt = ufw::build(image.model, image.version, image.kind, image.payload);
    ufw::Image again;
    if (ufw::parse(rebuilt.data(), rebuilt.size(), &again) != ufw::Error::None || !same(image, again))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    check(data, size);
    if (size < ufw::kHeaderBytes) return 0;
    std::vector<uint8_t> fixed(data, data + size);
    // A payload length that matches the input, and both checksums over what is there.
    ufw::put32(fixed.data() + 30, uint32_t(size - ufw::kHeaderBytes));
    ufw::put32(fixed.data() + 34, ufw::crc32(fixed.data() + ufw::kHeaderBytes, size - ufw::kHeaderBytes));
    const uint16_t h = ufw::crc16(fixed.data() + 6, ufw::kHeaderBytes - 6);
    fixed[4] = uint8_t(h & 0xFF);
    fixed[5] = uint8_t(h >> 8);
    check(fixed.data(), fixed.size());
    return 0;
}
