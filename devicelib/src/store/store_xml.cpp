#include "store_xml.h"

#include <QDebug>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace xmlstore {

const char* const kStoreRoot = "store";
const char* const kSeniorRoot = "seniorKeyStore";

namespace {

const char* const kEventAttr[EventFieldCount] = {"mark",    "delay",    "type",
                                                 "keyCode", "codeName", "operateExplain"};
const char* const kFunctionAttr[4] = {"altTab", "altF4", "shiftTab", "winKey"};
const char* const kLightAttr[14] = {"lightType", "lightMode", "brightness", "speed",   "topR",
                                    "topG",      "topB",      "bottomR",    "bottomG", "bottomB",
                                    "direction", "fullColor", "extra1",     "extra2"};

// Takes the attributes a known element understands; the rest stay for `Extra`.
class AttrTake {
public:
    explicit AttrTake(const Attrs& attrs) : m_attrs(attrs), m_used(attrs.size(), false) {}

    const QString* get(const char* name)
    {
        const QLatin1String key(name);
        for (std::size_t i = 0; i < m_attrs.size(); ++i) {
            if (!m_used[i] && m_attrs[i].first == key) {
                m_used[i] = true;
                return &m_attrs[i].second;
            }
        }
        return nullptr;
    }
    QByteArray text(const char* name)
    {
        const QString* v = get(name);
        return v ? v->toUtf8() : QByteArray();
    }
    // Absent: *out = fallback, true. Present: must be an integer.
    bool optInt(const char* name, int* out, int fallback)
    {
        const QString* v = get(name);
        if (!v) {
            *out = fallback;
            return true;
        }
        bool ok = false;
        const int x = v->trimmed().toInt(&ok, 10);
        if (ok) *out = x;
        return ok;
    }
    bool needInt(const char* name, int* out)
    {
        const QString* v = get(name);
        if (!v) return false;
        bool ok = false;
        const int x = v->trimmed().toInt(&ok, 10);
        if (ok) *out = x;
        return ok;
    }
    Attrs rest() const
    {
        Attrs out;
        for (std::size_t i = 0; i < m_attrs.size(); ++i)
            if (!m_used[i]) out.push_back(m_attrs[i]);
        return out;
    }

private:
    const Attrs& m_attrs;
    std::vector<bool> m_used;
};

bool is(const XmlNode& n, const char* name)
{
    return n.name == QLatin1String(name);
}

// The unknown attributes of a repeated section join those of the first; a name already there keeps
// its first value (an element takes each attribute once).
void appendAttrs(Attrs* to, const Attrs& from)
{
    for (const auto& attr : from) {
        const bool known =
            std::any_of(to->begin(), to->end(), [&](const auto& have) { return have.first == attr.first; });
        if (!known) to->push_back(attr);
    }
}

bool parseEvent(const XmlNode& n, MacroEvent* ev)
{
    AttrTake a(n.attrs);
    for (int f = 0; f < EventFieldCount; ++f) ev->field[f] = a.text(kEventAttr[f]);
    ev->extra.attrs = a.rest();
    ev->extra.children = n.children;
    return true;
}

bool parseMacro(const XmlNode& n, Macro* m)
{
    AttrTake a(n.attrs);
    if (!a.needInt("index", &m->index)) return false;
    m->name = a.text("name");
    m->extra.attrs = a.rest();
    for (const XmlNode& c : n.children) {
        MacroEvent ev;
        if (is(c, "item") && parseEvent(c, &ev))
            m->events.push_back(std::move(ev));
        else
            m->extra.children.push_back(c);
    }
    return true;
}

bool parseKey(const XmlNode& n, KeyRecord* k)
{
    AttrTake a(n.attrs);
    if (!a.needInt("code", &k->code)) return false;
    k->text = a.text("text");
    k->type = a.text("type");
    k->value1 = a.text("value1");
    k->value2 = a.text("value2");
    k->value3 = a.text("value3");
    k->extra.attrs = a.rest();
    k->extra.children = n.children;
    return true;
}

bool parseInUse(const XmlNode& n, LightInUse* u)
{
    AttrTake a(n.attrs);
    if (!a.needInt("lightType", &u->lightType) || !a.needInt("mode", &u->mode)) return false;
    u->extra.attrs = a.rest();
    u->extra.children = n.children;
    return true;
}

bool parseLight(const XmlNode& n, LightRecord* l)
{
    AttrTake a(n.attrs);
    int v[14] = {};
    if (!a.needInt(kLightAttr[0], &v[0]) || !a.needInt(kLightAttr[1], &v[1])) return false;
    for (int i = 2; i < 14; ++i)
        if (!a.optInt(kLightAttr[i], &v[i], 0)) return false;
    colorInfoData& d = l->data;
    d.lightType = v[0];
    d.lightMode = v[1];
    d.brightness = v[2];
    d.speed = v[3];
    d.topR = v[4];
    d.topG = v[5];
    d.topB = v[6];
    d.bottomR = v[7];
    d.bottomG = v[8];
    d.bottomB = v[9];
    d.direction = v[10];
    d.fullColor = v[11];
    d.extra1 = v[12];
    d.extra2 = v[13];
    l->extra.attrs = a.rest();
    l->extra.children = n.children;
    return true;
}

bool parseCell(const XmlNode& n, CustomCell* c)
{
    AttrTake a(n.attrs);
    c->keyCode = a.text("keyCode");
    c->codeName = a.text("codeName");
    if (!a.optInt("indexX", &c->indexX, 0) || !a.optInt("indexY", &c->indexY, 0) ||
        !a.optInt("colorR", &c->colorR, 0) || !a.optInt("colorG", &c->colorG, 0) ||
        !a.optInt("colorB", &c->colorB, 0) || !a.optInt("transparentNum", &c->transparentNum, 0))
        return false;
    c->extra.attrs = a.rest();
    c->extra.children = n.children;
    return true;
}

bool parseCustomLight(const XmlNode& n, CustomLight* cl)
{
    AttrTake a(n.attrs);
    if (!a.needInt("index", &cl->index) || !a.optInt("usingFlagIndex", &cl->usingFlagIndex, -1)) return false;
    cl->name = a.text("name");
    cl->isUsing = a.text("isUsing");
    cl->extra.attrs = a.rest();
    for (const XmlNode& c : n.children) {
        CustomCell cell;
        if (is(c, "cell") && parseCell(c, &cell))
            cl->cells.push_back(std::move(cell));
        else
            cl->extra.children.push_back(c);
    }
    return true;
}

bool parseProfile(const XmlNode& n, Profile* p)
{
    AttrTake a(n.attrs);
    if (!a.needInt("index", &p->index)) return false;
    p->name = a.text("name");
    if (const QString* sync = a.get("lightSync")) {
        bool ok = false;
        const int x = sync->trimmed().toInt(&ok, 10);
        p->hasLightSync = ok;
        p->lightSync = ok ? x : 0;
    }
    p->extra.attrs = a.rest();
    for (const XmlNode& c : n.children) {
        if (is(c, "keys")) {
            appendAttrs(&p->keysExtra.attrs, c.attrs);
            for (const XmlNode& k : c.children) {
                KeyRecord rec;
                if (is(k, "key") && parseKey(k, &rec))
                    p->keys.push_back(std::move(rec));
                else
                    p->keysExtra.children.push_back(k);
            }
        } else if (is(c, "boundMacros")) {
            appendAttrs(&p->boundExtra.attrs, c.attrs);
            for (const XmlNode& m : c.children) {
                Macro macro;
                if (is(m, "macro") && parseMacro(m, &macro))
                    p->boundMacros.push_back(std::move(macro));
                else
                    p->boundExtra.children.push_back(m);
            }
        } else if (is(c, "lights")) {
            appendAttrs(&p->lightsExtra.attrs, c.attrs);
            for (const XmlNode& l : c.children) {
                LightInUse use;
                LightRecord rec;
                if (is(l, "inUse") && parseInUse(l, &use))
                    p->inUse.push_back(std::move(use));
                else if (is(l, "light") && parseLight(l, &rec))
                    p->lights.push_back(std::move(rec));
                else
                    p->lightsExtra.children.push_back(l);
            }
        } else if (is(c, "customLights")) {
            appendAttrs(&p->customExtra.attrs, c.attrs);
            for (const XmlNode& l : c.children) {
                CustomLight cl;
                if (is(l, "customLight") && parseCustomLight(l, &cl))
                    p->customLights.push_back(std::move(cl));
                else
                    p->customExtra.children.push_back(l);
            }
        } else if (is(c, "functions")) {
            AttrTake fa(c.attrs);
            p->hasFunctions = true;
            for (int i = 0; i < 4; ++i) p->functions[i] = fa.text(kFunctionAttr[i]);
            p->functionsExtra.attrs = fa.rest();
            p->functionsExtra.children = c.children;
        } else if (is(c, "sleep")) {
            AttrTake sa(c.attrs);
            int light = 0, keyboard = 0;
            if (sa.needInt("lightSeconds", &light) && sa.needInt("keyboardMinutes", &keyboard)) {
                p->hasSleep = true;
                p->lightSeconds = light;
                p->keyboardMinutes = keyboard;
                p->sleepExtra.attrs = sa.rest();
                p->sleepExtra.children = c.children;
            } else {
                p->extra.children.push_back(c);
            }
        } else {
            p->extra.children.push_back(c);
        }
    }
    std::stable_sort(p->boundMacros.begin(), p->boundMacros.end(),
                     [](const Macro& x, const Macro& y) { return x.index < y.index; });
    return true;
}

bool parseSeniorKey(const XmlNode& n, SeniorKey* k)
{
    AttrTake a(n.attrs);
    if (!a.needInt("index", &k->index) || !a.optInt("type", &k->type, 0)) return false;
    k->name = a.text("name");
    for (int i = 0; i < 4; ++i) k->keys[i] = a.text(QByteArray("key").append(char('1' + i)).constData());
    if (const QString* values = a.get("values")) {
        const QStringList parts = values->split(QLatin1Char(','));
        if (!values->trimmed().isEmpty()) {
            if (parts.size() > 22) return false;
            for (int i = 0; i < parts.size(); ++i) {
                bool ok = false;
                k->values[i] = parts[i].trimmed().toInt(&ok, 10);
                if (!ok) return false;
            }
        }
    }
    k->extra.attrs = a.rest();
    k->extra.children = n.children;
    return true;
}

// ---- writing ---------------------------------------------------------------------------

QString u(const QByteArray& utf8)
{
    return QString::fromUtf8(utf8);
}

void writeAttrs(QXmlStreamWriter& w, const Attrs& attrs)
{
    for (const auto& a : attrs) w.writeAttribute(a.first, a.second);
}

void writeNode(QXmlStreamWriter& w, const XmlNode& n)
{
    if (n.children.empty() && n.text.isEmpty()) {
        w.writeEmptyElement(n.name);
        writeAttrs(w, n.attrs);
        return;
    }
    w.writeStartElement(n.name);
    writeAttrs(w, n.attrs);
    if (!n.text.isEmpty()) w.writeCharacters(n.text);
    for (const XmlNode& c : n.children) writeNode(w, c);
    w.writeEndElement();
}

void writeUnknownChildren(QXmlStreamWriter& w, const Extra& e)
{
    for (const XmlNode& c : e.children) writeNode(w, c);
}

// A leaf element of ours: empty form unless unknown children were kept inside it.
void beginLeaf(QXmlStreamWriter& w, const char* name, const Extra& e)
{
    if (e.children.empty())
        w.writeEmptyElement(QLatin1String(name));
    else
        w.writeStartElement(QLatin1String(name));
}

void endLeaf(QXmlStreamWriter& w, const Extra& e)
{
    writeAttrs(w, e.attrs);
    if (!e.children.empty()) {
        writeUnknownChildren(w, e);
        w.writeEndElement();
    }
}

void writeEvent(QXmlStreamWriter& w, const MacroEvent& ev)
{
    beginLeaf(w, "item", ev.extra);
    for (int f = 0; f < EventFieldCount; ++f) w.writeAttribute(QLatin1String(kEventAttr[f]), u(ev.field[f]));
    endLeaf(w, ev.extra);
}

void writeMacro(QXmlStreamWriter& w, const Macro& m)
{
    const bool hasChildren = !m.events.empty() || !m.extra.children.empty();
    if (hasChildren)
        w.writeStartElement(QStringLiteral("macro"));
    else
        w.writeEmptyElement(QStringLiteral("macro"));
    w.writeAttribute(QStringLiteral("index"), QString::number(m.index));
    w.writeAttribute(QStringLiteral("name"), u(m.name));
    writeAttrs(w, m.extra.attrs);
    if (hasChildren) {
        for (const MacroEvent& ev : m.events) writeEvent(w, ev);
        writeUnknownChildren(w, m.extra);
        w.writeEndElement();
    }
}

// Container element (keys, lights, ...): written only when it holds something.
template <typename Body>
void writeSection(QXmlStreamWriter& w, const char* name, bool hasItems, const Extra& e, Body body)
{
    if (!hasItems && e.empty()) return;
    if (!hasItems && e.children.empty()) {
        w.writeEmptyElement(QLatin1String(name));
        writeAttrs(w, e.attrs);
        return;
    }
    w.writeStartElement(QLatin1String(name));
    writeAttrs(w, e.attrs);
    body();
    writeUnknownChildren(w, e);
    w.writeEndElement();
}

void writeProfile(QXmlStreamWriter& w, const Profile& p)
{
    w.writeStartElement(QStringLiteral("profile"));
    w.writeAttribute(QStringLiteral("index"), QString::number(p.index));
    w.writeAttribute(QStringLiteral("name"), u(p.name));
    if (p.hasLightSync) w.writeAttribute(QStringLiteral("lightSync"), QString::number(p.lightSync));
    writeAttrs(w, p.extra.attrs);

    writeSection(w, "keys", !p.keys.empty(), p.keysExtra, [&] {
        for (const KeyRecord& k : p.keys) {
            beginLeaf(w, "key", k.extra);
            w.writeAttribute(QStringLiteral("code"), QString::number(k.code));
            w.writeAttribute(QStringLiteral("text"), u(k.text));
            w.writeAttribute(QStringLiteral("type"), u(k.type));
            w.writeAttribute(QStringLiteral("value1"), u(k.value1));
            w.writeAttribute(QStringLiteral("value2"), u(k.value2));
            w.writeAttribute(QStringLiteral("value3"), u(k.value3));
            endLeaf(w, k.extra);
        }
    });
    writeSection(w, "boundMacros", !p.boundMacros.empty(), p.boundExtra, [&] {
        for (const Macro& m : p.boundMacros) writeMacro(w, m);
    });
    writeSection(w, "lights", !p.inUse.empty() || !p.lights.empty(), p.lightsExtra, [&] {
        for (const LightInUse& use : p.inUse) {
            beginLeaf(w, "inUse", use.extra);
            w.writeAttribute(QStringLiteral("lightType"), QString::number(use.lightType));
            w.writeAttribute(QStringLiteral("mode"), QString::number(use.mode));
            endLeaf(w, use.extra);
        }
        for (const LightRecord& l : p.lights) {
            const colorInfoData& d = l.data;
            const int v[14] = {d.lightType, d.lightMode, d.brightness, d.speed,   d.topR,
                               d.topG,      d.topB,      d.bottomR,    d.bottomG, d.bottomB,
                               d.direction, d.fullColor, d.extra1,     d.extra2};
            beginLeaf(w, "light", l.extra);
            for (int i = 0; i < 14; ++i)
                w.writeAttribute(QLatin1String(kLightAttr[i]), QString::number(v[i]));
            endLeaf(w, l.extra);
        }
    });
    writeSection(w, "customLights", !p.customLights.empty(), p.customExtra, [&] {
        for (const CustomLight& cl : p.customLights) {
            const bool hasChildren = !cl.cells.empty() || !cl.extra.children.empty();
            if (hasChildren)
                w.writeStartElement(QStringLiteral("customLight"));
            else
                w.writeEmptyElement(QStringLiteral("customLight"));
            w.writeAttribute(QStringLiteral("index"), QString::number(cl.index));
            w.writeAttribute(QStringLiteral("name"), u(cl.name));
            w.writeAttribute(QStringLiteral("isUsing"), u(cl.isUsing));
            w.writeAttribute(QStringLiteral("usingFlagIndex"), QString::number(cl.usingFlagIndex));
            writeAttrs(w, cl.extra.attrs);
            if (!hasChildren) continue;
            for (const CustomCell& c : cl.cells) {
                beginLeaf(w, "cell", c.extra);
                w.writeAttribute(QStringLiteral("keyCode"), u(c.keyCode));
                w.writeAttribute(QStringLiteral("codeName"), u(c.codeName));
                w.writeAttribute(QStringLiteral("indexX"), QString::number(c.indexX));
                w.writeAttribute(QStringLiteral("indexY"), QString::number(c.indexY));
                w.writeAttribute(QStringLiteral("colorR"), QString::number(c.colorR));
                w.writeAttribute(QStringLiteral("colorG"), QString::number(c.colorG));
                w.writeAttribute(QStringLiteral("colorB"), QString::number(c.colorB));
                w.writeAttribute(QStringLiteral("transparentNum"), QString::number(c.transparentNum));
                endLeaf(w, c.extra);
            }
            writeUnknownChildren(w, cl.extra);
            w.writeEndElement();
        }
    });
    if (p.hasFunctions) {
        beginLeaf(w, "functions", p.functionsExtra);
        for (int i = 0; i < 4; ++i) w.writeAttribute(QLatin1String(kFunctionAttr[i]), u(p.functions[i]));
        endLeaf(w, p.functionsExtra);
    }
    if (p.hasSleep) {
        beginLeaf(w, "sleep", p.sleepExtra);
        w.writeAttribute(QStringLiteral("lightSeconds"), QString::number(p.lightSeconds));
        w.writeAttribute(QStringLiteral("keyboardMinutes"), QString::number(p.keyboardMinutes));
        endLeaf(w, p.sleepExtra);
    }
    writeUnknownChildren(w, p.extra);
    w.writeEndElement();
}

void startDocument(QXmlStreamWriter& w)
{
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
}

// Ends the document and reads it back: what the reader would refuse is never written.
bool finishDocument(QXmlStreamWriter& w, QByteArray* out, const char* rootName)
{
    w.writeEndDocument();
    if (w.hasError()) return false;
    while (out->endsWith("\n\n")) out->chop(1);
    if (!out->endsWith('\n')) out->append('\n');
    XmlNode root;
    QString error;
    if (!parseTree(*out, &root, &error) || root.name != QLatin1String(rootName)) {
        qWarning().noquote() << "[XML store] the written document does not read back:" << error;
        return false;
    }
    return true;
}

}  // namespace

bool parseTree(const QByteArray& data, XmlNode* root, QString* error)
{
    QXmlStreamReader r(data);
    r.setNamespaceProcessing(false);
    std::vector<XmlNode*> stack;
    bool haveRoot = false;
    while (!r.atEnd()) {
        switch (r.readNext()) {
            case QXmlStreamReader::StartDocument:
                // The store writes UTF-8 alone: what another declared encoding decodes to may be
                // nothing the writer can give back, and every later change of the file would fail.
                if (!r.documentEncoding().isEmpty() &&
                    QTextCodec::codecForName(r.documentEncoding().toLatin1()) !=
                        QTextCodec::codecForName("UTF-8")) {
                    if (error)
                        *error = QStringLiteral("declared in %1; store files are UTF-8")
                                     .arg(r.documentEncoding().toString());
                    return false;
                }
                break;
            case QXmlStreamReader::StartElement: {
                // The node tree is copied, written and freed recursively: a file may not decide
                // how deep that goes.
                if (stack.size() >= kMaxDepth) {
                    if (error)
                        *error = QStringLiteral("line %1: elements nested deeper than %2 levels")
                                     .arg(r.lineNumber())
                                     .arg(kMaxDepth);
                    return false;
                }
                XmlNode* node = nullptr;
                if (stack.empty()) {
                    node = root;
                    haveRoot = true;
                } else {
                    // Only the innermost open element gains children, so the pointers of its
                    // ancestors on the stack stay valid.
                    stack.back()->children.emplace_back();
                    node = &stack.back()->children.back();
                }
                node->name = r.qualifiedName().toString();
                const QXmlStreamAttributes attrs = r.attributes();
                node->attrs.reserve(static_cast<std::size_t>(attrs.size()));
                for (const QXmlStreamAttribute& a : attrs)
                    node->attrs.emplace_back(a.qualifiedName().toString(), a.value().toString());
                stack.push_back(node);
                break;
            }
            case QXmlStreamReader::EndElement:
                if (!stack.empty()) stack.pop_back();
                break;
            case QXmlStreamReader::Characters:
                if (!stack.empty() && !r.isWhitespace()) stack.back()->text += r.text();
                break;
            case QXmlStreamReader::DTD:
                if (error) *error = QStringLiteral("document type declarations are not accepted");
                return false;
            case QXmlStreamReader::EntityReference:
                if (error) *error = QStringLiteral("unresolved entity reference");
                return false;
            default:
                break;
        }
    }
    if (r.hasError()) {
        if (error)
            *error = QStringLiteral("line %1, column %2: %3")
                         .arg(r.lineNumber())
                         .arg(r.columnNumber())
                         .arg(r.errorString());
        return false;
    }
    if (!haveRoot) {
        if (error) *error = QStringLiteral("no root element");
        return false;
    }
    return true;
}

bool toStoreDoc(const XmlNode& root, StoreDoc* doc)
{
    if (root.name != QLatin1String(kStoreRoot)) return false;
    AttrTake a(root.attrs);
    if (const QString* v = a.get("version")) doc->version = *v;
    if (const QString* v = a.get("currentProfile")) {
        bool ok = false;
        const int x = v->trimmed().toInt(&ok, 10);
        doc->hasCurrent = ok;
        doc->currentProfile = ok ? x : 0;
    }
    doc->extra.attrs = a.rest();
    for (const XmlNode& c : root.children) {
        if (is(c, "profile")) {
            Profile p;
            if (parseProfile(c, &p)) {
                doc->profiles.push_back(std::move(p));
                continue;
            }
        } else if (is(c, "macro")) {
            Macro m;
            if (parseMacro(c, &m)) {
                doc->macros.push_back(std::move(m));
                continue;
            }
        }
        doc->extra.children.push_back(c);
    }
    std::stable_sort(doc->profiles.begin(), doc->profiles.end(),
                     [](const Profile& x, const Profile& y) { return x.index < y.index; });
    std::stable_sort(doc->macros.begin(), doc->macros.end(),
                     [](const Macro& x, const Macro& y) { return x.index < y.index; });
    return true;
}

bool toSeniorDoc(const XmlNode& root, SeniorDoc* doc)
{
    if (root.name != QLatin1String(kSeniorRoot)) return false;
    AttrTake a(root.attrs);
    if (const QString* v = a.get("version")) doc->version = *v;
    doc->extra.attrs = a.rest();
    for (const XmlNode& c : root.children) {
        if (!is(c, "seniorKeys")) {
            doc->extra.children.push_back(c);
            continue;
        }
        doc->hasContainer = true;
        appendAttrs(&doc->containerExtra.attrs, c.attrs);
        for (const XmlNode& k : c.children) {
            SeniorKey key;
            if (is(k, "seniorKey") && parseSeniorKey(k, &key))
                doc->keys.push_back(std::move(key));
            else
                doc->containerExtra.children.push_back(k);
        }
    }
    std::stable_sort(doc->keys.begin(), doc->keys.end(),
                     [](const SeniorKey& x, const SeniorKey& y) { return x.index < y.index; });
    return true;
}

bool writeStoreDoc(const StoreDoc& doc, QByteArray* out)
{
    out->clear();
    QXmlStreamWriter w(out);
    startDocument(w);
    const bool hasChildren = !doc.profiles.empty() || !doc.macros.empty() || !doc.extra.children.empty();
    if (hasChildren)
        w.writeStartElement(QLatin1String(kStoreRoot));
    else
        w.writeEmptyElement(QLatin1String(kStoreRoot));
    w.writeAttribute(QStringLiteral("version"), doc.version);
    if (doc.hasCurrent)
        w.writeAttribute(QStringLiteral("currentProfile"), QString::number(doc.currentProfile));
    writeAttrs(w, doc.extra.attrs);
    if (hasChildren) {
        for (const Profile& p : doc.profiles) writeProfile(w, p);
        for (const Macro& m : doc.macros) writeMacro(w, m);
        writeUnknownChildren(w, doc.extra);
        w.writeEndElement();
    }
    return finishDocument(w, out, kStoreRoot);
}

bool writeSeniorDoc(const SeniorDoc& doc, QByteArray* out)
{
    out->clear();
    QXmlStreamWriter w(out);
    startDocument(w);
    const bool container = doc.hasContainer || !doc.keys.empty();
    const bool hasChildren = container || !doc.extra.children.empty();
    if (hasChildren)
        w.writeStartElement(QLatin1String(kSeniorRoot));
    else
        w.writeEmptyElement(QLatin1String(kSeniorRoot));
    w.writeAttribute(QStringLiteral("version"), doc.version);
    writeAttrs(w, doc.extra.attrs);
    if (container) {
        const bool inner = !doc.keys.empty() || !doc.containerExtra.children.empty();
        if (inner)
            w.writeStartElement(QStringLiteral("seniorKeys"));
        else
            w.writeEmptyElement(QStringLiteral("seniorKeys"));
        writeAttrs(w, doc.containerExtra.attrs);
        for (const SeniorKey& k : doc.keys) {
            beginLeaf(w, "seniorKey", k.extra);
            w.writeAttribute(QStringLiteral("index"), QString::number(k.index));
            w.writeAttribute(QStringLiteral("name"), u(k.name));
            w.writeAttribute(QStringLiteral("type"), QString::number(k.type));
            for (int i = 0; i < 4; ++i) w.writeAttribute(QStringLiteral("key%1").arg(i + 1), u(k.keys[i]));
            QStringList values;
            for (int v : k.values) values << QString::number(v);
            w.writeAttribute(QStringLiteral("values"), values.join(QLatin1Char(',')));
            endLeaf(w, k.extra);
        }
        if (inner) {
            writeUnknownChildren(w, doc.containerExtra);
            w.writeEndElement();
        }
    }
    if (hasChildren) {
        writeUnknownChildren(w, doc.extra);
        w.writeEndElement();
    }
    return finishDocument(w, out, kSeniorRoot);
}

bool readDefaultCustomLight(const QByteArray& data, int nodeIndex, std::vector<CustomCell>* cells)
{
    XmlNode root;
    if (!parseTree(data, &root, nullptr) || !is(root, "customLight")) return false;
    for (const XmlNode& led : root.children) {
        if (!is(led, "customLed")) continue;
        AttrTake a(led.attrs);
        int index = 0;
        if (!a.needInt("index", &index) || index != nodeIndex) continue;
        for (const XmlNode& item : led.children) {
            CustomCell cell;
            if (!is(item, "item")) continue;
            AttrTake ia(item.attrs);
            cell.keyCode = ia.text("keyCode");
            cell.codeName = ia.text("codeName");
            if (ia.optInt("indexX", &cell.indexX, 0) && ia.optInt("indexY", &cell.indexY, 0) &&
                ia.optInt("colorR", &cell.colorR, 0) && ia.optInt("colorG", &cell.colorG, 0) &&
                ia.optInt("colorB", &cell.colorB, 0) && ia.optInt("transparentNum", &cell.transparentNum, 0))
                cells->push_back(std::move(cell));
        }
        return true;
    }
    return false;
}

}  // namespace xmlstore
