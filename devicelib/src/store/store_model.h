// In-memory form of the store files. Texts are kept as UTF-8 bytes, already cleaned of
// characters XML cannot hold; fields this version does not know are kept in `Extra` and
// written back unchanged.
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "devicelib/sdk_types.h"

namespace xmlstore {

using Attrs = std::vector<std::pair<QString, QString>>;

// An element kept whole because this version does not know it.
struct XmlNode {
    QString name;
    Attrs attrs;
    QString text;
    std::vector<XmlNode> children;
};

struct Extra {
    Attrs attrs;
    std::vector<XmlNode> children;
    bool empty() const { return attrs.empty() && children.empty(); }
};

enum EventField { EvMark, EvDelay, EvType, EvKeyCode, EvCodeName, EvOperateExplain, EventFieldCount };

struct MacroEvent {
    QByteArray field[EventFieldCount];
    Extra extra;
};

// A macro of the macro store, or a macro copy bound into a profile.
struct Macro {
    int index = 0;
    QByteArray name;
    std::vector<MacroEvent> events;
    Extra extra;
};

struct KeyRecord {
    int code = 0;
    QByteArray text, type, value1, value2, value3;
    Extra extra;
};

struct LightInUse {
    int lightType = 0;
    int mode = 0;
    Extra extra;
};

struct LightRecord {
    colorInfoData data{};
    Extra extra;
};

struct CustomCell {
    QByteArray keyCode, codeName;
    int indexX = 0, indexY = 0;
    int colorR = 0, colorG = 0, colorB = 0;
    int transparentNum = 0;
    Extra extra;
};

struct CustomLight {
    int index = 0;
    QByteArray name, isUsing;
    int usingFlagIndex = -1;
    std::vector<CustomCell> cells;
    Extra extra;
};

struct Profile {
    int index = 0;
    QByteArray name;
    bool hasLightSync = false;
    int lightSync = 0;
    Extra extra;

    Extra keysExtra;
    std::vector<KeyRecord> keys;
    Extra boundExtra;
    std::vector<Macro> boundMacros;
    Extra lightsExtra;
    std::vector<LightInUse> inUse;
    std::vector<LightRecord> lights;
    Extra customExtra;
    std::vector<CustomLight> customLights;

    bool hasFunctions = false;
    QByteArray functions[4];  // Alt+Tab, Alt+F4, Shift+Tab, Windows key
    Extra functionsExtra;

    bool hasSleep = false;
    int lightSeconds = 0;
    int keyboardMinutes = 0;
    Extra sleepExtra;
};

// Root `store`: profile files, export files and the macro file.
struct StoreDoc {
    QString version = QStringLiteral("1");
    bool hasCurrent = false;
    int currentProfile = 0;
    Extra extra;
    std::vector<Profile> profiles;  // ascending by index
    std::vector<Macro> macros;      // ascending by index
};

struct SeniorKey {
    int index = 0;
    QByteArray name;
    int type = 0;
    QByteArray keys[4];
    int values[22] = {};
    Extra extra;
};

// Root `seniorKeyStore`: the senior-key file.
struct SeniorDoc {
    QString version = QStringLiteral("1");
    Extra extra;
    bool hasContainer = false;
    Extra containerExtra;
    std::vector<SeniorKey> keys;  // ascending by index
};

}  // namespace xmlstore
