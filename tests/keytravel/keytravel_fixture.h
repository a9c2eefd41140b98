// A device page that has selected one simulated keyboard, and what that keyboard received.
#pragma once

#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "device/MainHidInterFace.h"
#include "device/hidReportBuff.h"
#include "devicelib/sim_control.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "widgets/CbNotice.h"

namespace keytravel {

const int kTimeoutMs = 10000;

using Bytes = std::vector<uint8_t>;

// Reports of one command code the keyboard received, in order.
inline std::vector<Bytes> receivedOf(const std::string& path, int code)
{
    std::vector<Bytes> out;
    for (const auto& r : quorinsim::received(path))
        if (r.data[1] == code) out.emplace_back(r.data, r.data + 64);
    return out;
}

// Plugs one keyboard of the model, waits until the page has selected it and the keyboard has
// answered the link's start-up inquiries, then forgets what it received.
inline std::unique_ptr<DDevicePage> selectedPage(const char* model, std::string* path)
{
    quorinsim::reset(false);
    *path = quorinsim::plug(model, 0);
    auto page = std::make_unique<DDevicePage>();
    page->resize(1400, 900);
    page->show();
    bool ready = QTest::qWaitFor(
        [&] { return page->keyboardView() && !page->isSelectionBusy() && page->selectedTransport(); },
        kTimeoutMs);
    // The key matrix is the last start-up inquiry.
    ready =
        ready && QTest::qWaitFor([&] { return !receivedOf(*path, HID_CMD_KEY_MATRIX).empty(); }, kTimeoutMs);
    Q_UNUSED(ready);   // the tests check the page
    QTest::qWait(50);  // lets the last replies reach the link (nothing below depends on their absence)
    quorinsim::clearReceived(*path);
    return page;
}

// Everything the page queued before this call has reached the keyboard when it returns true: a
// report without an answer goes through the same queue behind it.
inline bool flushed(DDevicePage* page, const std::string& path)
{
    hidReportBuff sentinel(HID_CMD_MOUSE_LIGHT_MODE_LIST);
    const size_t before = receivedOf(path, HID_CMD_MOUSE_LIGHT_MODE_LIST).size();
    if (!page->selectedTransport() || page->selectedTransport()->enqueueCmdReport(sentinel.data()) < 0)
        return false;
    return QTest::qWaitFor([&] { return receivedOf(path, HID_CMD_MOUSE_LIGHT_MODE_LIST).size() > before; },
                           kTimeoutMs);
}

inline QString noticeText(DDevicePage* page)
{
    auto* notice = page->findChild<CbNotice*>();
    return notice ? notice->text() : QString();
}

inline QString violationsText(const std::string& path)
{
    QStringList lines;
    for (const auto& v : quorinsim::violations(path)) lines << QString::fromStdString(v);
    return lines.join("; ");
}

}  // namespace keytravel
