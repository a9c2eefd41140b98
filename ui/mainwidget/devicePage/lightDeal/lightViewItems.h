// What the light engine needs of the keyboard view: a key cap and a side-light segment. The view's
// classes implement these next to their QObject base; the engine holds each item through a guard
// on that QObject, so a view deleted while the engine still runs is simply no longer painted.
#pragma once

#include <QColor>

class lightKeyCapItem {
public:
    virtual ~lightKeyCapItem() = default;
    virtual void setLightColor(QColor color) = 0;        // the colour the cap shows
    virtual void setCustomLightColor(QColor color) = 0;  // the cap's custom-light colour, no repaint
    virtual QColor getCustomLightColor() const = 0;
};

class lightSideSegmentItem {
public:
    virtual ~lightSideSegmentItem() = default;
    virtual void setLightColor(QColor color) = 0;
    virtual int segmentIndex() const = 0;  // the index the view stored in the segment
};
