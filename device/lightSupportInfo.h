// What a keyboard reports about one light target (keys or side light): the effect modes it
// supports and the highest speed and brightness steps, as its mode-list reply carries them.
#pragma once

#include <QList>
#include <QMetaType>

struct lightSupportInfo {
    QList<int> lightTypeList;  // effect mode ids, in report order (empty: the target is absent)
    int speedMax = 0;
    int brightnessMax = 0;
};
Q_DECLARE_METATYPE(lightSupportInfo)
