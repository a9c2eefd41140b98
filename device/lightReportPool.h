// The transport's light queue: the reports of one light frame in a fixed block, first in first
// out, so streaming allocates nothing. Not locked itself; the transport guards it.
#pragma once

#include <cstring>

#include "device/hidReportBuff.h"

class lightReportPool {
public:
    static constexpr int kCapacity = 11;  // the longest light frame

    bool isEmpty() const { return m_count == 0; }
    int size() const { return m_count; }
    // Copies the report in; false (nothing kept) when the pool is full.
    bool push(const unsigned char* report)
    {
        if (m_count == kCapacity) return false;
        std::memcpy(m_reports[(m_head + m_count) % kCapacity], report, kHidReportSize);
        ++m_count;
        return true;
    }
    // Copies the oldest report out and drops it; false when empty.
    bool pop(unsigned char* out)
    {
        if (m_count == 0) return false;
        std::memcpy(out, m_reports[m_head], kHidReportSize);
        m_head = (m_head + 1) % kCapacity;
        --m_count;
        return true;
    }

private:
    unsigned char m_reports[kCapacity][kHidReportSize];
    int m_head = 0;
    int m_count = 0;
};
