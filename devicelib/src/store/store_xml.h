// Reading and writing the store files with the Qt stream reader and writer.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "store_model.h"

namespace xmlstore {

// How deep elements may nest; the store itself writes five levels at most.
constexpr std::size_t kMaxDepth = 64;

// Parses a whole document into a tree. Not well-formed input, a declared encoding other than UTF-8
// (the writer's), a document type declaration, elements nested deeper than kMaxDepth or a document without a
// root element gives false and a reason in *error.
bool parseTree(const QByteArray& data, XmlNode* root, QString* error);

// Map a parsed tree onto the typed model; false when the root is not the expected one.
bool toStoreDoc(const XmlNode& root, StoreDoc* doc);
bool toSeniorDoc(const XmlNode& root, SeniorDoc* doc);

// Serialise: XML declaration, UTF-8, LF, four-space indent. False when the writer failed or when
// the written document does not read back (parseTree) with its root.
bool writeStoreDoc(const StoreDoc& doc, QByteArray* out);
bool writeSeniorDoc(const SeniorDoc& doc, QByteArray* out);

// The cells (`item` elements) of the `customLed` node with that index in a default
// custom-light file (root `customLight`). False when the file is unreadable or has no such node.
bool readDefaultCustomLight(const QByteArray& data, int nodeIndex, std::vector<CustomCell>* cells);

// Element names of the two roots.
extern const char* const kStoreRoot;
extern const char* const kSeniorRoot;

}  // namespace xmlstore
