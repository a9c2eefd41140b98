// Small helpers shared by the device-link tests: what a simulated keyboard received, and a
// receiver that frees the report copies a transport hands out.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <string>

#include "device/MainHidInterFace.h"
#include "device/raceAnnotations.h"
#include "devicelib/sim_control.h"

namespace simfx {

// Reports the keyboard received, in order; shake hands (0x00) left out unless asked for.
inline QList<QByteArray> sent(const std::string& path, bool withShakeHands = false)
{
    QList<QByteArray> out;
    for (const quorinsim::ReceivedReport& r : quorinsim::received(path)) {
        if (!withShakeHands && r.data[1] == 0x00) continue;
        out.append(QByteArray(reinterpret_cast<const char*>(r.data), 64));
    }
    return out;
}

inline QList<int> sentCodes(const std::string& path)
{
    QList<int> codes;
    for (const QByteArray& r : sent(path)) codes.append(static_cast<unsigned char>(r[1]));
    return codes;
}

inline int countCode(const std::string& path, int code)
{
    return sentCodes(path).count(code);
}

inline int byteAt(const QByteArray& report, int i)
{
    return static_cast<unsigned char>(report.at(i));
}

// Frees every report a transport delivers and remembers what came. Declare it before the
// transport: the transport's destructor stops its thread, then this one takes in the reports
// still on their way.
class ReportSink : public QObject {
public:
    ~ReportSink() override { QCoreApplication::sendPostedEvents(this, QEvent::MetaCall); }

    void attach(MainHidInterFace* hid)
    {
        connect(hid, &MainHidInterFace::sigHidDataArrived, this,
                [this](unsigned char* d, int length, int index) {
                    reportTakeUp(d);
                    dataCodes.append(d[1]);
                    lengths.append(length);
                    indexes.append(index);
                    delete[] d;
                });
        connect(hid, &MainHidInterFace::sigHidSnGetOver, this, [this](unsigned char* d, QString name) {
            reportTakeUp(d);
            snCodes.append(d[1]);
            names.append(name);
            delete[] d;
        });
    }
    QList<int> dataCodes, lengths, indexes;
    QList<int> snCodes;
    QStringList names;
};

// Attaches the sink, opens the keyboard at path and starts the thread; true once the reply to
// the opening serial-number inquiry has come back.
inline bool startTransport(MainHidInterFace& hid, ReportSink& sink, const std::string& path)
{
    sink.attach(&hid);
    if (hid.openHid(QString::fromStdString(path)) != 0) return false;
    hid.start();
    return QTest::qWaitFor([&] { return !sink.snCodes.isEmpty(); });
}

}  // namespace simfx
