// Our firmware container for the keyboards that update through an update-mode drive (".ufw"):
//
//   offset  size  field
//   0       4     magic "QUFW"
//   4       2     CRC-16 (CCITT, little-endian) of bytes 6 .. 37
//   6       16    model text, NUL-padded (at most 16 characters)
//   22      4     version, four characters ("V1.1")
//   26      1     target kind: 0 the keyboard, 1 its 2.4 GHz dongle
//   27      3     zero
//   30      4     payload length (little-endian, at most 512 KiB)
//   34      4     CRC-32 (IEEE) of the payload
//   38      ...   payload
//
// Header-only and free of Qt: the image generator and the updater library both use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ufw {

constexpr size_t kHeaderBytes = 38;
constexpr uint32_t kMaxPayloadBytes = 512 * 1024;
constexpr size_t kModelBytes = 16;
constexpr size_t kVersionBytes = 4;

inline uint16_t crc16(const uint8_t* data, size_t n)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < n; ++i) {
        crc ^= static_cast<uint16_t>(data[i] << 8);
        for (int b = 0; b < 8; ++b)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : (crc << 1);
    }
    return crc;
}

inline uint32_t crc32(const uint8_t* data, size_t n)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int b = 0; b < 8; ++b) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

struct Image {
    std::string model;    // at most 16 characters
    std::string version;  // four characters
    int kind = 0;         // 0 keyboard, 1 dongle
    std::vector<uint8_t> payload;
    uint16_t headerCrc = 0;
    uint32_t payloadCrc = 0;
};

enum class Error { None, TooShort, Magic, HeaderCrc, Model, Length, PayloadCrc };

inline void put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline uint32_t get32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The container bytes of an image (model cut to 16 characters, version padded or cut to 4).
inline std::vector<uint8_t> build(const std::string& model, const std::string& version, int kind,
                                  const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> out(kHeaderBytes + payload.size(), 0);
    std::memcpy(out.data(), "QUFW", 4);
    std::memcpy(out.data() + 6, model.data(), model.size() < kModelBytes ? model.size() : kModelBytes);
    std::memcpy(out.data() + 22, version.data(),
                version.size() < kVersionBytes ? version.size() : kVersionBytes);
    out[26] = static_cast<uint8_t>(kind ? 1 : 0);
    put32(out.data() + 30, static_cast<uint32_t>(payload.size()));
    put32(out.data() + 34, crc32(payload.data(), payload.size()));
    if (!payload.empty()) std::memcpy(out.data() + kHeaderBytes, payload.data(), payload.size());
    const uint16_t h = crc16(out.data() + 6, kHeaderBytes - 6);
    out[4] = static_cast<uint8_t>(h & 0xFF);
    out[5] = static_cast<uint8_t>(h >> 8);
    return out;
}

// Checks magic, header CRC, model, lengths and payload CRC before anything is kept.
inline Error parse(const uint8_t* data, size_t n, Image* out)
{
    if (!data || n < kHeaderBytes) return Error::TooShort;
    if (std::memcmp(data, "QUFW", 4) != 0) return Error::Magic;
    if (crc16(data + 6, kHeaderBytes - 6) != uint16_t(data[4] | data[5] << 8)) return Error::HeaderCrc;
    const char* model = reinterpret_cast<const char*>(data + 6);
    const size_t modelLength = strnlen(model, kModelBytes);
    if (modelLength == 0) return Error::Model;
    const uint32_t length = get32(data + 30);
    if (length == 0 || length > kMaxPayloadBytes || n != kHeaderBytes + length) return Error::Length;
    const uint32_t crc = get32(data + 34);
    if (crc32(data + kHeaderBytes, length) != crc) return Error::PayloadCrc;
    if (out) {
        out->model.assign(model, modelLength);
        out->version.assign(reinterpret_cast<const char*>(data + 22),
                            strnlen(reinterpret_cast<const char*>(data + 22), kVersionBytes));
        out->kind = data[26] ? 1 : 0;
        out->payload.assign(data + kHeaderBytes, data + kHeaderBytes + length);
        out->headerCrc = uint16_t(data[4] | data[5] << 8);
        out->payloadCrc = crc;
    }
    return Error::None;
}

}  // namespace ufw
