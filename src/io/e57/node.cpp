/*
 * Turns the XML section into a tree of nodes and back, and looks up values in that tree.
 * `parseXml` and `toXml` handle the document as a whole and leave the elements to a recursive
 * function each. Numeric lookups go through `parseNumber`, so blank text gives a default and
 * malformed text throws.
 */
#include "io/e57/node.h"

#include "io/binary/random_access_file.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace e57 {
namespace {

// Bounds the recursion of `readElement`. The root has depth 0, so 65 levels pass.
constexpr int kDeepestNesting = 64;
constexpr const char* kNamespace = "http://www.astm.org/COMMIT/E57/2010-e57-v1.0";

template <class T>
T parseNumber(const QString& text, T absent) {
    // A missing attribute arrives here as an empty string and so gets the default too.
    if (text.trimmed().isEmpty())
        return absent;
    bool sound = false;
    // Integers are parsed strictly: "1.5" or a value beyond 64 bits throws.
    const T value = std::is_integral_v<T> ? T(text.toLongLong(&sound)) : T(text.toDouble(&sound));
    if (!sound)
        throw DamagedFile("The E57 file holds a malformed number");
    return value;
}

// Expects the reader on a start tag and leaves it on the matching end tag, so the end tag that
// stops the loop is the element's own. After an XML error it returns a partial node, which
// `parseXml` discards.
Node readElement(QXmlStreamReader& xml, int depth) {
    if (depth > kDeepestNesting)
        throw DamagedFile("The tree of the E57 file is too deep");
    Node node{.name = xml.qualifiedName().toString()};
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        if (attribute.qualifiedName() == "type")
            node.type = attribute.value().toString();
        else
            node.attributes.emplace_back(attribute.qualifiedName().toString(), attribute.value().toString());
    }
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.hasError()) {
        if (xml.isStartElement())
            node.children.push_back(readElement(xml, depth + 1));
        else if (xml.isCharacters())
            node.text += xml.text();
    }
    return node;
}

void writeElement(QXmlStreamWriter& xml, const Node& node) {
    xml.writeStartElement(node.name);
    // The type is kept apart from the attributes, which must not hold it again, or it would be
    // written twice.
    xml.writeAttribute("type", node.type);
    for (const auto& [key, value] : node.attributes)
        xml.writeAttribute(key, value);
    if (QString text = node.text; !text.isEmpty()) {
        // XML has no way to hold control characters.
        std::ranges::replace_if(
            text, [](QChar character) { return character < ' '; }, ' ');
        xml.writeCharacters(text);
    }
    for (const Node& child : node.children)
        writeElement(xml, child);
    xml.writeEndElement();
}

} // namespace

const Node* Node::optionalChild(const QString& path) const {
    const auto child = std::ranges::find(children, path.section('/', 0, 0), &Node::name);
    if (child == children.end())
        return nullptr;
    // Follows only the first child of each name: "pose/rotation" finds "pose", then looks for
    // "rotation" in it. The pointer leads into this tree and lasts only while the tree stays
    // unchanged.
    return path.contains('/') ? child->optionalChild(path.section('/', 1)) : &*child;
}

std::optional<double> Node::number(const QString& path) const {
    const Node* node = optionalChild(path);
    if (!node || (node->type != "Integer" && node->type != "ScaledInteger" && node->type != "Float"))
        return {};
    // Text "250" with scale 0.001 and offset 10 gives 10.25. Blank text counts as 0.
    return parseNumber(node->text, 0.0) * node->realAttribute("scale", 1) + node->realAttribute("offset", 0);
}

QString Node::attribute(const QString& key) const {
    const auto found = std::ranges::find(attributes, key, &std::pair<QString, QString>::first);
    return found == attributes.end() ? QString() : found->second;
}

qint64 Node::integerAttribute(const QString& key, qint64 absent) const {
    return parseNumber(attribute(key), absent);
}

double Node::realAttribute(const QString& key, double absent) const {
    return parseNumber(attribute(key), absent);
}

Node Node::ofStructure(const QString& name, std::vector<Node> children) {
    return {.name = name, .type = "Structure", .children = std::move(children)};
}

Node Node::ofVector(const QString& name, std::vector<Node> children) {
    return {.name = name,
            .type = "Vector",
            .attributes = {{"allowHeterogeneousChildren", "1"}},
            .children = std::move(children)};
}

Node parseXml(const QByteArray& text) {
    QXmlStreamReader xml(text);
    // Stopping at a document type leaves the reader off a start tag, which ends in the throw
    // below.
    while (!xml.atEnd() && !xml.isStartElement() && !xml.isDTD())
        xml.readNext();
    if (xml.isStartElement())
        if (Node root = readElement(xml, 0); !xml.hasError())
            return root;
    throw DamagedFile("The XML section of the E57 file is malformed");
}

QByteArray toXml(const Node& root) {
    // Copied, so that the namespace does not end up in the caller's tree.
    Node withNamespace = root;
    withNamespace.attributes.emplace_back("xmlns", kNamespace);
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    writeElement(xml, withNamespace);
    xml.writeEndDocument();
    return text;
}

} // namespace e57
