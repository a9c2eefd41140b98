/*
 * Writes a macro's events as XML, reads them back and decides whether what was read may become a
 * macro. An import calls read first, then passes the events to eventsRecordable, because read
 * checks only that the XML is well formed and takes attribute values as they come. importedIndex
 * picks the new macro's number, which importedName needs for its fallback name. Both directions go
 * through the macroEvents field helpers, so events have the same record form as recorded ones.
 */
#include "ui/macro/macroExchangeFile.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <climits>
#include <cstdlib>

#include "devicelib/user_files.h"
#include "ui/macro/macroEventBuilder.h"

namespace macroExchange {

QByteArray write(const QString& index, const QString& name, const std::vector<macroEventInfo>& events)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.setCodec("utf-8");
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("Parameters");
    writer.writeAttribute("profileIndex", "1");
    // read takes nothing from this element or from Parameters, since neither carries mark and
    // type; an import gets its index and name from importedIndex and importedName.
    writer.writeStartElement("macro");
    writer.writeAttribute("index", index);
    writer.writeAttribute("name", name);
    for (const macroEventInfo& event : events) {
        writer.writeEmptyElement("item");
        writer.writeAttribute("mark", macroEvents::fieldText(event.mark));
        writer.writeAttribute("delay", macroEvents::fieldText(event.delay));
        writer.writeAttribute("type", macroEvents::fieldText(event.type));
        writer.writeAttribute("keyCode", macroEvents::fieldText(event.keyCode));
        writer.writeAttribute("codeName", macroEvents::fieldText(event.codeName));
        writer.writeAttribute("operateExplain", macroEvents::fieldText(event.operateExplain));
    }
    writer.writeEndElement();
    // Closes Parameters, which is still open after the call above has ended the macro element.
    writer.writeEndDocument();
    return bytes;
}

bool read(const QByteArray& bytes, std::vector<macroEventInfo>* events, QString* error)
{
    QXmlStreamReader reader(bytes);
    // Entity declarations of a hostile file must not blow up into megabytes of text.
    reader.setEntityExpansionLimit(256);
    // atEnd also turns true on a parse error, so the loop ends on broken input and hasError below
    // tells the two cases apart.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // Elements are chosen by these two attributes, whatever their name or depth. Another
        // missing attribute gives an empty field, which for delay, keyCode or operateExplain makes
        // eventFault refuse the event.
        if (!attributes.hasAttribute("mark") || !attributes.hasAttribute("type")) continue;
        const auto value = [&](const char* key) { return attributes.value(QLatin1String(key)).toString(); };
        events->push_back(macroEvents::makeEvent(value("mark"), value("delay"), value("type"),
                                                 value("keyCode"), value("codeName"),
                                                 value("operateExplain")));
    }
    if (reader.hasError()) {
        // Events read before the error are still in the caller's vector.
        if (error) *error = reader.errorString();
        return false;
    }
    return true;
}

namespace {

// Decimal digits only (no sign, no spaces), within 0..max.
bool digitsWithin(const QString& text, int max)
{
    // Ten digits are enough for INT_MAX (2147483647) and always fit the 64-bit conversion below.
    // Leading zeros count towards the length, so "00000000005" is refused.
    if (text.isEmpty() || text.size() > 10) return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    // Compared as 64-bit, so 4294967296 is seen as too large instead of wrapping to 0.
    return text.toLongLong() <= max;
}

// Returns an empty string for an acceptable event, otherwise a short word for the first fault
// found.
QString eventFault(const macroEventInfo& event, const QSet<int>& keyCodes)
{
    const QString type = macroEvents::fieldText(event.type);
    const QString explain = macroEvents::fieldText(event.operateExplain);
    const QString code = macroEvents::fieldText(event.keyCode);
    if (!digitsWithin(macroEvents::fieldText(event.mark), INT_MAX)) return QStringLiteral("mark");
    if (!digitsWithin(macroEvents::fieldText(event.delay), kMaxDelayMs)) return QStringLiteral("delay");
    const bool down = explain == QLatin1String("down");
    if (!down && explain != QLatin1String("up")) return QStringLiteral("neither down nor up");
    // This must come before the digit check on the code, which would refuse the minus sign of
    // "-1".
    if (type == QLatin1String("key") && code == QString::number(macroEvents::kUnknownKeyCode)) {
        // A key the maps do not know, as the recorder stores it: no caption.
        const bool recorded = macroEvents::fieldText(event.codeName).isEmpty();
        return recorded ? QString() : QStringLiteral("unknown key with a caption");
    }
    if (!digitsWithin(code, 0xffff)) return QStringLiteral("code");
    const int number = code.toInt();
    if (type == QLatin1String("key")) {
        // Remapped codes such as 999 for Enter pass only when the table lists them; the fallback
        // range stops at 255.
        const bool known = keyCodes.isEmpty() ? number >= 1 && number <= 255 : keyCodes.contains(number);
        return known ? QString() : QStringLiteral("unknown key code");
    }
    if (type == QLatin1String("mouse")) {
        // Reduces a release to its press code: "up" with 514 gives 513, the left button. "down"
        // with 514 stays 514 and matches no button.
        const int press = down ? number : number - 1;
        const bool button = press == macroEvents::LeftDown || press == macroEvents::RightDown ||
                            press == macroEvents::CenterDown;
        return button ? QString() : QStringLiteral("unknown button code");
    }
    // Reached only with a valid code; an event with both a bad code and an unknown type is
    // reported as "code".
    return QStringLiteral("type");
}

}  // namespace

bool eventsRecordable(const std::vector<macroEventInfo>& events, const QSet<int>& keyCodes, QString* why)
{
    if (events.empty() || events.size() > std::size_t(kMaxImportedEvents)) {
        if (why) *why = QStringLiteral("%1 events, 1 to %2 taken").arg(events.size()).arg(kMaxImportedEvents);
        return false;
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        const QString fault = eventFault(events[i], keyCodes);
        if (fault.isEmpty()) continue;
        // Events are counted from 1 in the message, so a fault in events[0] reads "event 1".
        if (why) *why = QStringLiteral("event %1: %2").arg(i + 1).arg(fault);
        return false;
    }
    return true;
}

QString fileBaseName(const QString& macroName)
{
    return devicelib::exportBaseName(macroName);
}

QString importedName(const QString& fileName, const std::vector<macroNodeInfo>& macros, int index)
{
    // "Fast.combo.xml" gives "Fast", while ".xml" gives an empty text and so the default name.
    const QString name = fileName.section(QLatin1Char('.'), 0, 0);
    return name.isEmpty() ? macroEvents::defaultMacroName(index, macros) : name;
}

QString importedIndex(const std::vector<macroNodeInfo>& macros, const QSet<int>& bound)
{
    // Relies on the last macro having the highest index. Unlike newMacroIndex it leaves gaps
    // unfilled: macros 1 and 7 with a key bound to 8 give 9, and an empty list starts at 1.
    int index = (macros.empty() ? 0 : std::atoi(macros.back().index.c_str())) + 1;
    while (bound.contains(index)) ++index;
    return QString::number(index);
}

}  // namespace macroExchange
