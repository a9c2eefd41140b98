// A fresh profile file with profile 1, for the key-customisation tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "devicelib/sdk_api.h"

inline QByteArray newProfileFile(const QTemporaryDir& dir, const char* name)
{
    const QByteArray path = QFile::encodeName(dir.filePath(name));
    QFile::remove(QFile::decodeName(path));
    CQuorinXML_CreateXMLFile(path.constData());
    CQuorinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0);
    return path;
}
