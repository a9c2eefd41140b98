// Builds the compiled-in firmware images from their text description.
//
//   quorin_fwimages <description> <output dir> <qrc file>
//
// Each line of the description names one image ('#' starts a comment, fields are separated by '|'):
//
//   bin|<model>|<dongle 0/1>|<version>|<field 0>|<field 1>|<field 2>|<field 3>
//   ufw|<model>|<dongle 0/1>|<version>|<payload bytes>
//
// A "bin" image is 512 KiB with the info text "f0,f1,f2,f3,model,version" at 0x10840; a "ufw"
// image is our drive-update container. Files are named <model>.bin / <model>_Dongle.bin (or .ufw)
// and listed in the qrc file under /images/UpdateFirmwareFile/. The payload is a fixed pattern
// derived from the model and version, so a build always produces the same bytes.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devicelib/ufw_format.h"

namespace {

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '|')) out.push_back(field);
    if (!line.empty() && line.back() == '|') out.emplace_back();
    return out;
}

std::vector<uint8_t> pattern(size_t n, const std::string& seed)
{
    uint32_t x = 2166136261u;
    for (char c : seed) x = (x ^ static_cast<uint8_t>(c)) * 16777619u;
    // Code in the first 64 KiB, erased flash (0xFF) after it, as in a real image.
    std::vector<uint8_t> out(n, 0xFF);
    for (size_t i = 0; i < n && i < 64 * 1024; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = static_cast<uint8_t>(x);
    }
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: quorin_fwimages <description> <output dir> <qrc file>\n");
        return 2;
    }
    std::ifstream description(argv[1]);
    if (!description) {
        std::fprintf(stderr, "quorin_fwimages: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string outDir = argv[2];
    std::ostringstream qrc;
    qrc << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/images/UpdateFirmwareFile\">\n";
    std::string line;
    int lineNumber = 0;
    while (std::getline(description, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = split(line);
        auto fail = [&](const char* why) {
            std::fprintf(stderr, "%s:%d: %s\n", argv[1], lineNumber, why);
            return 1;
        };
        if (f.size() < 5) return fail("too few fields");
        const std::string& kind = f[0];
        const std::string& model = f[1];
        const bool dongle = f[2] == "1";
        const std::string& version = f[3];
        const std::string name = model + (dongle ? "_Dongle" : "") + "." + kind;
        std::vector<uint8_t> bytes;
        if (kind == "bin") {
            if (f.size() != 8) return fail("a bin line has eight fields");
            bytes = pattern(512 * 1024, model + version);
            const std::string info =
                f[4] + "," + f[5] + "," + f[6] + "," + f[7] + "," + model + "," + version;
            if (info.size() >= 50) return fail("the info text must stay below 50 bytes");
            std::fill(bytes.begin() + 0x10840, bytes.begin() + 0x10840 + 50, 0);
            std::copy(info.begin(), info.end(), bytes.begin() + 0x10840);
        } else if (kind == "ufw") {
            if (f.size() != 5) return fail("a ufw line has five fields");
            if (model.size() > ufw::kModelBytes || version.size() != ufw::kVersionBytes)
                return fail("a ufw model has at most 16 characters and its version four");
            const unsigned long length = std::stoul(f[4]);
            if (length == 0 || length > ufw::kMaxPayloadBytes) return fail("payload length out of range");
            bytes = ufw::build(model, version, dongle ? 1 : 0, pattern(length, model + version));
        } else {
            return fail("unknown image kind");
        }
        if (bytes.size() > 512 * 1024 + ufw::kHeaderBytes && kind == "ufw") return fail("image too large");
        if (!writeFile(outDir + "/" + name, bytes)) return fail("cannot write the image");
        qrc << "    <file alias=\"" << name << "\">" << outDir << "/" << name << "</file>\n";
    }
    qrc << "</qresource>\n</RCC>\n";
    std::ofstream out(argv[3], std::ios::trunc);
    out << qrc.str();
    return out ? 0 : 1;
}
