#include "ui/macro/macroExchangeFile.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdlib>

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
    writer.writeEndDocument();
    return bytes;
}

bool read(const QByteArray& bytes, std::vector<macroEventInfo>* events, QString* error)
{
    QXmlStreamReader reader(bytes);
    // Entity declarations of a hostile file must not blow up into megabytes of text.
    reader.setEntityExpansionLimit(256);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (!attributes.hasAttribute("mark") || !attributes.hasAttribute("type")) continue;
        const auto value = [&](const char* key) { return attributes.value(QLatin1String(key)).toString(); };
        events->push_back(macroEvents::makeEvent(value("mark"), value("delay"), value("type"),
                                                 value("keyCode"), value("codeName"),
                                                 value("operateExplain")));
    }
    if (reader.hasError()) {
        if (error) *error = reader.errorString();
        return false;
    }
    return true;
}

QString fileBaseName(const QString& macroName)
{
    QString name = macroName;
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    }
    return name;
}

QString importedName(const QString& fileName)
{
    return fileName.section(QLatin1Char('.'), 0, 0);
}

QString importedIndex(const std::vector<macroNodeInfo>& macros)
{
    const int last = macros.empty() ? 0 : std::atoi(macros.back().index.c_str());
    return QString::number(last + 1);
}

}  // namespace macroExchange
