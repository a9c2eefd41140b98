// Store documents in memory: the tree parser, the typed mapping of both roots, writing a mapped
// document back (which must succeed and parse again), and the default custom-light reader.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "store/store_xml.h"

namespace {

// Maps the tree onto a document of one root; what is mapped is written, and what is written parses
// again (the writer refuses a document that does not: a refusal is a fault of the writer).
template <typename Doc>
void roundTrip(const xmlstore::XmlNode& root, bool (*map)(const xmlstore::XmlNode&, Doc*),
               bool (*write)(const Doc&, QByteArray*))
{
    Doc doc;
    if (!map(root, &doc)) return;
    QByteArray out;
    xmlstore::XmlNode again;
    QString error;
    if (!write(doc, &out) || !xmlstore::parseTree(out, &again, &error)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    xmlstore::XmlNode root;
    QString error;
    if (xmlstore::parseTree(input, &root, &error)) {
        roundTrip<xmlstore::StoreDoc>(root, xmlstore::toStoreDoc, xmlstore::writeStoreDoc);
        roundTrip<xmlstore::SeniorDoc>(root, xmlstore::toSeniorDoc, xmlstore::writeSeniorDoc);
    }
    std::vector<xmlstore::CustomCell> cells;
    xmlstore::readDefaultCustomLight(input, 1, &cells);
    return 0;
}
