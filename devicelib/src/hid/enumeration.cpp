/*
 * Reduces the raw HID functions the backends report to known keyboards, then turns a match or a
 * model row into the library's fixed-size records. matchDevices runs first: the model and device
 * pointers it sets are what fillDeviceRecords later dereferences without a check. Texts go through
 * copyText, so they end in a zero and are cut to their field.
 */
#include "hid/enumeration.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace devicelib {

std::vector<MatchedDevice> matchDevices(const std::vector<HidDeviceIdentity>& identities,
                                        const ModelTable& table)
{
    std::vector<MatchedDevice> out;
    for (const HidDeviceIdentity& id : identities) {
        MatchedDevice m;
        if (id.path.empty() ||
            !table.match(id.vendorId, id.productId, id.interfaceNumber, id.usagePage, &m.model, &m.device))
            continue;
        // One node may show several top-level collections; it is one device.
        const bool seen = std::any_of(out.begin(), out.end(),
                                      [&](const MatchedDevice& o) { return o.identity.path == id.path; });
        // The first matching identity for a path wins; later ones are dropped with their model and
        // device rows.
        if (seen) continue;
        m.identity = id;
        out.push_back(std::move(m));
    }
    std::sort(out.begin(), out.end(), [](const MatchedDevice& a, const MatchedDevice& b) {
        return a.identity.path < b.identity.path;
    });
    return out;
}

void copyText(char* field, size_t size, const std::string& text)
{
    if (!field || size == 0) return;
    // One byte is kept for the closing zero. With size 4 and the four bytes of "abé", n starts at
    // 3, text[3] is a continuation byte, so n drops to 2 and "ab" is stored.
    size_t n = std::min(text.size(), size - 1);
    // Do not leave half a UTF-8 character at the end.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, size - n);
}

void fillSupportRecord(const ModelRow& model, hidSupportInfoStu* out)
{
    std::memset(out, 0, sizeof *out);
    char vid[16];
    std::snprintf(vid, sizeof vid, "vid_%04x", model.info.vendorId);
    copyText(out->name, sizeof out->name, model.info.supportName);
    copyText(out->textA, sizeof out->textA, vid);
    copyText(out->textB, sizeof out->textB, model.info.model);
    out->supportValue = model.info.layoutCode;
    copyText(out->product, sizeof out->product, model.info.product);
    copyText(out->displayName, sizeof out->displayName, model.info.displayName);
}

void fillDeviceRecords(const MatchedDevice& m, hidStuInfo* dev, hidFirmwareInfoStu* fw)
{
    const HidDeviceIdentity& id = m.identity;
    // The device's own texts win; the BCD release and the model row's product name only fill in
    // for empty ones.
    const std::string version = id.versionText.empty() ? versionText(id.release) : id.versionText;
    const std::string product = id.product.empty() ? m.model->info.product : id.product;
    if (dev) {
        std::memset(dev, 0, sizeof *dev);
        dev->vendorId = id.vendorId;
        dev->productId = id.productId;
        copyText(dev->hidPath, sizeof dev->hidPath, id.path);
        copyText(dev->manufacturer, sizeof dev->manufacturer, id.manufacturer);
        copyText(dev->product, sizeof dev->product, product);
        copyText(dev->modelName, sizeof dev->modelName, m.model->info.model);
        copyText(dev->firmwareText, sizeof dev->firmwareText, version);
        dev->interfaceNumber = id.interfaceNumber;
        dev->connectionKind = m.device->kind;
    }
    if (fw) {
        std::memset(fw, 0, sizeof *fw);
        // The slots not written here stay zeroed; the version goes into two of them.
        copyText(fw->text[0], 64, m.model->info.model + "-");
        copyText(fw->text[1], 64, product);
        copyText(fw->text[4], 64, version);
        copyText(fw->text[6], 64, version);
        copyText(fw->text[7], 64, id.serial);
    }
}

}  // namespace devicelib
