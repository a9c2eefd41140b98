// Helpers shared by the store tests: a scratch directory and raw file access.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <string>
#include <vector>

#include "devicelib/sdk_api.h"

struct StoreDir {
    QTemporaryDir dir;
    // A store path as the callers pass it: local 8-bit text.
    QByteArray path(const QString& name) const { return QFile::encodeName(dir.filePath(name)); }
};

inline QByteArray fileBytes(const QByteArray& path)
{
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QByteArray& path, const QByteArray& bytes)
{
    QFile f(QFile::decodeName(path));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// A profile file as a fresh keyboard gets it: profile "1" named Profile1, current.
inline QByteArray newProfileFile(const StoreDir& d,
                                 const QString& name = QStringLiteral("appProfile_Default.xml"))
{
    const QByteArray p = d.path(name);
    CQuorinXML_CreateXMLFile(p.constData());
    CQuorinXML_CreateProFileXmlParentNode(p.constData(), "1", "Profile1", 0);
    CQuorinXML_ModifyXMLFileProfileIndex(p.constData(), 1);
    return p;
}

inline macroEventInfo makeEvent(const char* mark, const char* delay, const char* type, const char* keyCode,
                                const char* codeName, const char* explain)
{
    macroEventInfo e;
    std::memset(&e, 0, sizeof(e));
    std::strncpy(e.mark, mark, sizeof(e.mark) - 1);
    std::strncpy(e.delay, delay, sizeof(e.delay) - 1);
    std::strncpy(e.type, type, sizeof(e.type) - 1);
    std::strncpy(e.keyCode, keyCode, sizeof(e.keyCode) - 1);
    std::strncpy(e.codeName, codeName, sizeof(e.codeName) - 1);
    std::strncpy(e.operateExplain, explain, sizeof(e.operateExplain) - 1);
    return e;
}

// A key press as the recorder stores it: down then up with one mark.
inline std::vector<macroEventInfo> keyPress(const char* mark, const char* keyCode, const char* name)
{
    return {makeEvent(mark, "10", "key", keyCode, name, "down"),
            makeEvent(mark, "20", "key", keyCode, name, "up")};
}

inline bool validUtf8(const char* s)
{
    const QByteArray b(s);
    return QString::fromUtf8(b).toUtf8() == b;
}
