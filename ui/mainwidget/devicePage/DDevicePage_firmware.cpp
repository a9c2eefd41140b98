// What the firmware update reads of the device page.
#include <string>
#include <vector>

#include "devicelib/sdk_api.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

QList<hidStructInfoAll> DDevicePage::deviceList() const
{
    // The connected devices are kept by path; the enumeration gives their order.
    std::vector<std::string> paths;
    CQuorinHid_GetHidInfoList(&paths);
    QList<hidStructInfoAll> out;
    for (const std::string& path : paths) {
        const auto it = m_connectedDevices.constFind(QString::fromLatin1(path.c_str()));
        if (it != m_connectedDevices.constEnd()) out.append(it.value());
    }
    return out;
}
