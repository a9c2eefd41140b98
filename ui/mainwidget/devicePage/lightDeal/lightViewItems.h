// What the light engine needs of the keyboard view: a key cap and a side-light segment. The engine
// holds each item through a guard on its QObject, so a view deleted while the engine still runs is
// simply no longer painted.
//
// A view class either implements the interface itself, or is handed to the engine through
// lightKeyCapObject / lightSideSegmentObject, which attach a small forwarding child to each cap or
// segment (deleted with it) for any class that has the member functions below.
#pragma once

#include <QColor>
#include <QObject>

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

namespace lightview {
constexpr char kAdapterName[] = "lightEngineAdapter";

template <class Cap>
class keyCapAdapter final : public QObject, public lightKeyCapItem {
public:
    explicit keyCapAdapter(Cap* cap) : QObject(cap), m_cap(cap) { setObjectName(kAdapterName); }
    void setLightColor(QColor color) override { m_cap->setLightColor(color); }
    void setCustomLightColor(QColor color) override { m_cap->setCustomLightColor(color); }
    QColor getCustomLightColor() const override { return m_cap->getCustomLightColor(); }

private:
    Cap* m_cap;  // the parent: this adapter dies with it
};

template <class Segment>
class sideSegmentAdapter final : public QObject, public lightSideSegmentItem {
public:
    explicit sideSegmentAdapter(Segment* segment) : QObject(segment), m_segment(segment)
    {
        setObjectName(kAdapterName);
    }
    void setLightColor(QColor color) override { m_segment->setLightColor(color); }
    int segmentIndex() const override { return m_segment->segmentIndex(); }

private:
    Segment* m_segment;
};

template <class Adapter, class Interface, class Item>
QObject* attach(Item* item)
{
    if (!item) return nullptr;
    if (dynamic_cast<Interface*>(item)) return item;
    for (QObject* child : item->children())
        if (child->objectName() == QLatin1String(kAdapterName) && dynamic_cast<Adapter*>(child)) return child;
    return new Adapter(item);
}
}  // namespace lightview

// The object to hand to lightDealMain::setKeyButtons / setSideButtons for a cap or segment.
template <class Cap>
QObject* lightKeyCapObject(Cap* cap)
{
    return lightview::attach<lightview::keyCapAdapter<Cap>, lightKeyCapItem>(cap);
}

template <class Segment>
QObject* lightSideSegmentObject(Segment* segment)
{
    return lightview::attach<lightview::sideSegmentAdapter<Segment>, lightSideSegmentItem>(segment);
}
