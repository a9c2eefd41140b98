// Small helpers for talking to a simulated keyboard through the library's calls.
#pragma once

#include <QElapsedTimer>
#include <QThread>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "devicelib/sdk_api.h"
#include "devicelib/sim_control.h"

struct Report {
    unsigned char b[64] = {};
    unsigned char operator[](int i) const { return b[i]; }
};

// A host report: [0] as the host writes it (0x00 for 0x00 and 0x14, else 0x01), [1] = code, then
// the given (index, value) pairs.
inline Report hostReport(int code, std::initializer_list<std::pair<int, int>> bytes = {})
{
    Report r;
    r.b[0] = (code == 0x00 || code == 0x14) ? 0x00 : 0x01;
    r.b[1] = static_cast<unsigned char>(code);
    for (const auto& p : bytes) r.b[p.first] = static_cast<unsigned char>(p.second);
    return r;
}

class SimHandle {
public:
    explicit SimHandle(const std::string& path) : m_handle(CQuorinHid_OpenPath(path.c_str()))
    {
        if (m_handle) CQuorinHid_SetNonblocking(m_handle, 1);
    }
    ~SimHandle()
    {
        if (m_handle) CQuorinHid_Close(m_handle);
    }
    SimHandle(const SimHandle&) = delete;
    SimHandle& operator=(const SimHandle&) = delete;

    int handle() const { return m_handle; }
    int write(const Report& r) { return CQuorinHid_HidWriteBuff(m_handle, r.b, ""); }

    // Reads until n reports came or the time is up.
    std::vector<Report> read(size_t n, int timeoutMs = 500)
    {
        std::vector<Report> out;
        QElapsedTimer t;
        t.start();
        while (out.size() < n && t.elapsed() < timeoutMs) {
            Report r;
            const int got = CQuorinHid_HidReadBuff(m_handle, r.b);
            if (got > 0)
                out.push_back(r);
            else if (got < 0)
                break;
            else
                QThread::usleep(200);
        }
        return out;
    }

    // Everything that is due now or within the given time.
    std::vector<Report> drain(int forMs = 30) { return read(1000, forMs); }

private:
    int m_handle;
};
