// A senior-key store in a scratch directory, made the data manager's store, and helpers to fill it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

#include "app/DDataManager.h"
#include "devicelib/sdk_api.h"
#include "ui/seniorKeys/seniorKeyRecord.h"

struct SeniorStore {
    QTemporaryDir dir;
    QByteArray path;

    SeniorStore()
    {
        path = QFile::encodeName(dir.filePath("SeniorKeyConfig.xml"));
        CQuorinXML_SeniorKey_CreateXMLFile(path.constData());
        CQuorinXML_SeniorKey_CreateProFileXmlParentNode(path.constData());
        DDataManager::instance()->setSeniorKeyXmlPath(path);
    }

    bool add(const seniorKeyInfoStu& record) const
    {
        return CQuorinXML_SeniorKey_AddInfoItem(path.constData(), record.type, record);
    }
    bool add(int index, int type) const { return add(seniorKey::newRecord(index, type)); }
    bool modify(const seniorKeyInfoStu& record) const
    {
        return CQuorinXML_SeniorKey_ModifyInfoItem(path.constData(), record.type, record);
    }
    bool remove(int index, int type) const
    {
        return CQuorinXML_SeniorKey_DeleteInfoItem(path.constData(), type, index);
    }

    std::vector<seniorKeyInfoStu> all() const
    {
        std::vector<seniorKeyInfoStu> out;
        CQuorinXML_SeniorKey_SelectAllInfoItem(path.constData(), &out);
        return out;
    }
    // The stored record with that index; index 0 when there is none.
    seniorKeyInfoStu get(int index) const
    {
        for (const seniorKeyInfoStu& r : all())
            if (r.index == index) return r;
        seniorKeyInfoStu none;
        std::memset(&none, 0, sizeof(none));
        return none;
    }
    QByteArray bytes() const
    {
        QFile f(QFile::decodeName(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Arguments of the picture tools: <output dir> <theme index: 0 Black, 1 Light>. Makes the directory
// and returns the theme index, or -1 when the arguments are missing.
inline int pictureToolArgs(int argc, char** argv, QString* dir, QString* themeName)
{
    if (argc < 3) return -1;
    *dir = QString::fromLocal8Bit(argv[1]);
    const int theme = QString(argv[2]).toInt();
    *themeName = theme == 1 ? QStringLiteral("Light") : QStringLiteral("Black");
    QDir().mkpath(*dir);
    return theme;
}
