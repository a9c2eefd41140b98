#include "store_records.h"

#include <cstring>

#include "store_text.h"

namespace xmlstore {

namespace {
template <std::size_t N>
QByteArray field(const char (&f)[N])
{
    return fieldText(f, N);
}
template <std::size_t N>
void fill(char (&f)[N], const QByteArray& text)
{
    fillField(f, N, text);
}
}  // namespace

MacroEvent toStored(const macroEventInfo& e)
{
    MacroEvent ev;
    ev.field[EvMark] = field(e.mark);
    ev.field[EvDelay] = field(e.delay);
    ev.field[EvType] = field(e.type);
    ev.field[EvKeyCode] = field(e.keyCode);
    ev.field[EvCodeName] = field(e.codeName);
    ev.field[EvOperateExplain] = field(e.operateExplain);
    return ev;
}

void fillRecord(const MacroEvent& ev, macroEventInfo* out)
{
    fill(out->mark, ev.field[EvMark]);
    fill(out->delay, ev.field[EvDelay]);
    fill(out->type, ev.field[EvType]);
    fill(out->keyCode, ev.field[EvKeyCode]);
    fill(out->codeName, ev.field[EvCodeName]);
    fill(out->operateExplain, ev.field[EvOperateExplain]);
}

void fillRecord(const KeyRecord& key, keyOperateInfo* out)
{
    // Callers take a keyText reading as -1 for "no record", so never hand that back.
    QByteArray text = key.text;
    if (text.isEmpty() || leadingInt(text) == -1) text = QByteArray::number(key.code);
    if (leadingInt(text) == -1) text = QByteArrayLiteral("Key");
    fill(out->keyText, text);
    fill(out->operateType, key.type);
    fill(out->value1, key.value1);
    fill(out->value2, key.value2);
    fill(out->value3, key.value3);
}

void fillRecord(const CustomLight& node, customLightNodeInfo* out)
{
    fill(out->index, QByteArray::number(node.index));
    fill(out->name, node.name);
    fill(out->isUsing, node.isUsing);
    out->usingFlagIndex = node.usingFlagIndex;
}

CustomCell toStored(const customLightCellInfo& c)
{
    CustomCell cell;
    cell.keyCode = field(c.keyCode);
    cell.codeName = field(c.codeName);
    cell.indexX = c.indexX;
    cell.indexY = c.indexY;
    cell.colorR = c.colorR;
    cell.colorG = c.colorG;
    cell.colorB = c.colorB;
    cell.transparentNum = c.transparentNum;
    return cell;
}

void fillRecord(const CustomCell& cell, customLightCellInfo* out)
{
    fill(out->keyCode, cell.keyCode);
    fill(out->codeName, cell.codeName);
    out->indexX = cell.indexX;
    out->indexY = cell.indexY;
    out->colorR = cell.colorR;
    out->colorG = cell.colorG;
    out->colorB = cell.colorB;
    out->transparentNum = cell.transparentNum;
}

SeniorKey toStored(const seniorKeyInfoStu& r)
{
    SeniorKey key;
    key.index = r.index;
    key.name = field(r.name);
    key.type = r.type;
    for (int i = 0; i < 4; ++i) key.keys[i] = field(r.key[i]);
    std::memcpy(key.values, r.value, sizeof(key.values));
    return key;
}

void fillRecord(const SeniorKey& key, seniorKeyInfoStu* out)
{
    std::memset(out, 0, sizeof(*out));
    out->index = key.index;
    fill(out->name, key.name);
    out->type = key.type;
    for (int i = 0; i < 4; ++i) fill(out->key[i], key.keys[i]);
    std::memcpy(out->value, key.values, sizeof(out->value));
}

}  // namespace xmlstore
