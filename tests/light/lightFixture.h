// Stand-ins for the keyboard view's caps and segments, and a simulated keyboard with its transport
// for the light engine's tests.
#pragma once

#include <QObject>

#include <cstring>
#include <memory>
#include <string>

#include "device/MainHidInterFace.h"
#include "device/hidStructInfoAll.h"
#include "device/lightSupportInfo.h"
#include "devicelib/sim_control.h"
#include "tests/device/simFixture.h"
#include "ui/mainwidget/devicePage/lightDeal/lightViewItems.h"

namespace lightfx {

// Gives the light engine things to paint on, records to read and a device to send to. The two
// paint targets keep the last colour and count the paints, so a repaint in the same colour still
// shows. The builders start from zeroed or default structs and fill in the fields a test varies.
// SimKeyboard plugs in a simulated device, then opens and starts a transport on it; its ok tells
// whether that worked.
class FakeCap : public QObject, public lightKeyCapItem {
public:
    void setLightColor(QColor c) override
    {
        light = c;
        ++paints;
    }
    // Kept apart from light and not counted in paints, which covers setLightColor calls alone.
    void setCustomLightColor(QColor c) override { custom = c; }
    QColor getCustomLightColor() const override { return custom; }
    QColor light, custom;
    int paints = 0;
};

class FakeSegment : public QObject, public lightSideSegmentItem {
public:
    explicit FakeSegment(int index) : m_index(index) {}
    void setLightColor(QColor c) override
    {
        light = c;
        ++paints;
    }
    int segmentIndex() const override { return m_index; }
    QColor light;
    int paints = 0;

private:
    int m_index;
};

inline hidStructInfoAll deviceRecord(const char* model, int kind, int layoutCode)
{
    hidStructInfoAll info{};
    // Copies at most one byte less than the field holds: the zeroed record supplies the
    // terminator, and a longer model name is cut.
    std::strncpy(info.hidName, model, sizeof info.hidName - 1);
    info.hidUsbOrDongle = kind;
    info.supportValue = layoutCode;
    info.isOnline = 1;
    return info;
}

inline lightSupportInfo support(QList<int> modes, int speedMax, int brightnessMax)
{
    lightSupportInfo s;
    s.lightTypeList = modes;
    s.speedMax = speedMax;
    s.brightnessMax = brightnessMax;
    return s;
}

inline colorInfoData lightRecord(int type, int mode, int brightness, QColor top, QColor bottom = Qt::black,
                                 int full = 0, int direction = 0, int speed = 5)
{
    colorInfoData r{};
    r.lightType = type;
    r.lightMode = mode;
    r.brightness = brightness;
    r.speed = speed;
    r.topR = top.red(), r.topG = top.green(), r.topB = top.blue();
    r.bottomR = bottom.red(), r.bottomG = bottom.green(), r.bottomB = bottom.blue();
    r.direction = direction;
    r.fullColor = full;
    return r;
}

// A simulated keyboard opened by a running transport. Declare the sink first (it outlives the
// transport and frees what the transport still delivers).
struct SimKeyboard {
    explicit SimKeyboard(const std::string& model, int kind = 0)
    {
        path = quorinsim::plug(model, kind);
        hid = std::make_unique<MainHidInterFace>(0, QString::fromStdString(model));
        sink.attach(hid.get());
        // The sink is already attached here, before the transport can deliver anything. An empty
        // path from plug leaves ok false without trying the open.
        ok = !path.empty() && hid->openHid(QString::fromStdString(path)) == 0;
        if (ok) hid->start();
    }
    ~SimKeyboard()
    {
        // Ends the transport while the device is still plugged in; left to member destruction, it
        // would go after the unplug.
        hid.reset();
        if (!path.empty()) quorinsim::unplug(path);
    }
    quorinsim::State state() const
    {
        quorinsim::State s;
        quorinsim::state(path, &s);
        return s;
    }
    simfx::ReportSink sink;
    std::string path;
    std::unique_ptr<MainHidInterFace> hid;
    bool ok = false;
};

}  // namespace lightfx
