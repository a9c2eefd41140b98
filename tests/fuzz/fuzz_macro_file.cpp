// The macro exchange file an import reads: the reader and the check of what the editor could have
// recorded. An accepted file must come back the same through the editor's own writer.
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/macro/macroExchangeFile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    std::vector<macroEventInfo> events;
    QString error;
    if (!macroExchange::read(bytes, &events, &error)) return 0;
    if (!macroExchange::eventsRecordable(events, {}, &error)) return 0;
    std::vector<macroEventInfo> again;
    if (!macroExchange::read(macroExchange::write("1", "m", events), &again)) std::abort();
    if (again.size() != events.size()) std::abort();
    for (std::size_t i = 0; i < events.size(); ++i)
        if (!macroExchange::eventsRecordable({again[i]}, {}) ||
            std::memcmp(again[i].delay, events[i].delay, sizeof events[i].delay) != 0)
            std::abort();
    return 0;
}
