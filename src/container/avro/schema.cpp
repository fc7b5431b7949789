/*
 * Parses a schema's JSON and compiles it into nodes that point at each other, throwing on whatever
 * it refuses. Compiler works bottom up: the parts of a type are finished before the type itself is
 * added, and a named type can be referred to only after its definition. The nodes go into a deque
 * that the schema owns, so pointers to them survive later additions. A field's default is checked
 * against the field's type and turned into binary as soon as that type is compiled, by the
 * encodeDefault functions and an Encoder writing to memory.
 */
#include "container/avro/schema.h"

#include "container/avro/encoder.h"
#include "container/avro/exception.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <map>

namespace avro {

namespace {

constexpr int kDeepestNesting = 64;

constexpr std::pair<const char*, Type> kPrimitives[] = {
    {"null", Type::Null},   {"boolean", Type::Boolean}, {"int", Type::Int},       {"long", Type::Long},
    {"float", Type::Float}, {"double", Type::Double},   {"string", Type::String}, {"bytes", Type::Bytes}};

void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw Exception("Invalid schema: " + complaint);
}

std::string textOf(const QJsonValue& value) {
    require(value.isString(), "a name is missing");
    return value.toString().toStdString();
}

std::string unqualified(const std::string& name) {
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept;
    // a.b.Point becomes Point. Names that differ only in their namespace therefore clash.
    return name.substr(name.rfind('.') + 1);
}

QJsonArray listOf(const QJsonObject& object, const char* key) {
    require(object[key].isArray(), std::string(key) + " must be a list");
    return object[key].toArray();
}

void encodeDefault(Encoder& encoder, const Node& type, const QJsonValue& value);

void encodeDefaultNumber(Encoder& encoder, Type type, const QJsonValue& value) {
    require(value.isDouble(), "a default must be a number");
    // Int and long share the last case, because both are written as the same varint; encodeInt
    // differs from encodeLong only in its estimate.
    if (type == Type::Float)
        encoder.encodeFloat(static_cast<float>(value.toDouble()));
    else if (type == Type::Double)
        encoder.encodeDouble(value.toDouble());
    else
        encoder.encodeLong(value.toVariant().toLongLong());
}

void encodeDefaultText(Encoder& encoder, const Node& type, const QJsonValue& value) {
    require(value.isString(), "a default must be a string");
    // In a default of bytes or fixed, each character from 0 to 255 stands for one byte, which is
    // what Latin-1 yields: character 255 becomes the byte FF, where UTF-8 would give two bytes.
    const QByteArray text = type.type == Type::String ? value.toString().toUtf8() : value.toString().toLatin1();
    const Bytes bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (type.type == Type::Enum) {
        const auto symbol = std::ranges::find(type.symbols, text.toStdString());
        require(symbol != type.symbols.end(), "a default is no symbol of " + type.name);
        encoder.encodeEnum(symbol - type.symbols.begin());
    } else if (type.type == Type::Fixed) {
        require(bytes.size() == type.fixedSize, "a default does not fit " + type.name);
        encoder.encodeFixed(bytes);
    } else {
        encoder.encodeBytes(bytes);
    }
}

void encodeDefaultObject(Encoder& encoder, const Node& type, const QJsonValue& value) {
    require(value.isObject(), "a default must be an object");
    const QJsonObject object = value.toObject();
    if (type.type == Type::Record) {
        // Goes by the schema's order, since the encoding holds no field names. A key that the
        // default leaves out comes back as undefined, which the checks refuse for every type, null
        // included.
        for (const Field& field : type.fields)
            encodeDefault(encoder, *field.type, object[QString::fromStdString(field.name)]);
        return;
    }
    const QStringList keys = object.keys();
    encoder.encodeArray(keys.size(), [&](int i) {
        encoder.encodeString(keys[i].toStdString());
        encodeDefault(encoder, *type.children.front(), object[keys[i]]);
    });
}

void encodeDefault(Encoder& encoder, const Node& type, const QJsonValue& value) {
    switch (type.type) {
    case Type::Null:
        return require(value.isNull(), "a default must be null");
    case Type::Boolean:
        require(value.isBool(), "a default must be a boolean");
        return encoder.encodeBool(value.toBool());
    case Type::Int:
    case Type::Long:
    case Type::Float:
    case Type::Double:
        return encodeDefaultNumber(encoder, type.type, value);
    case Type::String:
    case Type::Bytes:
    case Type::Enum:
    case Type::Fixed:
        return encodeDefaultText(encoder, type, value);
    case Type::Record:
    case Type::Map:
        return encodeDefaultObject(encoder, type, value);
    case Type::Union:
        // A union's default belongs to its first branch. For a union of int and null, the default
        // 5 gives the bytes 00 0A: index 0, then 5 in zigzag form, which is 10. For null and int,
        // the same default is refused.
        encoder.encodeUnionIndex(0);
        return encodeDefault(encoder, *type.children.front(), value);
    case Type::Array:
        require(value.isArray(), "a default must be a list");
        const QJsonArray items = value.toArray();
        // The list 1, 2 of ints gives 04 02 04 00: the count 2, both items, and the count 0 that
        // ends the array.
        encoder.encodeArray(items.size(), [&](int i) { encodeDefault(encoder, *type.children.front(), items[i]); });
    }
}

std::vector<std::uint8_t> encodedDefault(const Node& type, const QJsonValue& value) {
    MemoryOutputStream stream;
    Encoder encoder(stream);
    encodeDefault(encoder, type, value);
    // The bytes sit in the encoder's buffer until now; without this the stream would still lack
    // them.
    encoder.flush();
    return stream.bytes();
}

class Compiler {
public:
    explicit Compiler(std::deque<Node>& nodes) : m_nodes(nodes) {
        for (const auto& [name, type] : kPrimitives)
            define({.type = type, .name = name, .takesNoBytes = type == Type::Null});
    }

    const Node* compile(const QJsonValue& json) {
        // Bounds the recursion itself, before a deeply nested text can exhaust the stack. The
        // level is not restored after an exception, so a compiler that threw cannot be used again.
        require(++m_level <= kDeepestNesting, "types are nested too deeply");
        const Node* node = json.isArray()    ? compileUnion(json.toArray())
                           : json.isObject() ? compileObject(json.toObject())
                                             : lookUp(textOf(json));
        --m_level;
        return node;
    }

private:
    const Node* add(Node node) {
        for (const Node* child : node.children)
            node.depth = std::max(node.depth, child->depth + 1);
        for (const Field& field : node.fields)
            node.depth = std::max(node.depth, field.type->depth + 1);
        // The level in compile does not see nesting by name: a list of records, each holding the
        // one before it, stays flat in the text while its depth grows by one each time. Depth
        // counts through names, so an array of int has 2.
        require(node.depth <= kDeepestNesting, "types are nested too deeply");
        return &m_nodes.emplace_back(std::move(node));
    }

    // A name is known only once its definition is complete, which rules out recursion.
    const Node* define(Node node) {
        const Node* added = add(std::move(node));
        // The primitives are defined in the same way, so a record called int is refused too.
        require(m_named.emplace(added->name, added).second, added->name + " is defined twice");
        return added;
    }

    const Node* lookUp(const std::string& name) const {
        const auto found = m_named.find(unqualified(name));
        require(found != m_named.end(), "unknown type " + name);
        return found->second;
    }

    const Node* compileUnion(const QJsonArray& branches) {
        // Others rely on a first branch, such as encodeDefault, which takes children.front()
        // unchecked.
        require(!branches.isEmpty(), "a union is empty");
        Node node{.type = Type::Union, .name = "union"};
        for (const QJsonValue& branch : branches) {
            node.children.push_back(compile(branch));
            require(node.children.back()->type != Type::Union, "a union holds a union");
        }
        return add(std::move(node));
    }

    const Node* compileObject(const QJsonObject& object) {
        const std::string kind = textOf(object["type"]);
        if (kind == "array")
            return add({.type = Type::Array, .name = kind, .children = {compile(object["items"])}});
        if (kind == "map")
            return add({.type = Type::Map, .name = kind, .children = {compile(object["values"])}});
        if (kind == "record")
            return compileRecord(object);
        if (kind == "enum")
            return compileEnum(object);
        if (kind == "fixed")
            return compileFixed(object);
        // Covers a primitive or an earlier definition wrapped in an object, such as a type of long
        // with further attributes, which are ignored.
        return lookUp(kind);
    }

    const Node* compileRecord(const QJsonObject& object) {
        Node node{.type = Type::Record, .name = unqualified(textOf(object["name"]))};
        for (const QJsonValue& entry : listOf(object, "fields")) {
            Field field{.name = textOf(entry["name"]), .type = compile(entry["type"])};
            // Undefined means that there is no default, while a JSON null is a default of its own
            // and gets encoded.
            if (!entry["default"].isUndefined())
                field.defaultValue = encodedDefault(*field.type, entry["default"]);
            node.fields.push_back(std::move(field));
        }
        // True for a record without fields as well. The resolver creates no skip step for such a
        // type, so a field of it that only the writer has does not spoil an identity.
        node.takesNoBytes = std::ranges::all_of(node.fields, [](const Field& f) { return f.type->takesNoBytes; });
        return define(std::move(node));
    }

    const Node* compileEnum(const QJsonObject& object) {
        Node node{.type = Type::Enum, .name = unqualified(textOf(object["name"]))};
        for (const QJsonValue& symbol : listOf(object, "symbols"))
            node.symbols.push_back(textOf(symbol));
        return define(std::move(node));
    }

    const Node* compileFixed(const QJsonObject& object) {
        // A size that is missing, no number or not whole becomes -1 and is refused with the
        // negative ones; 0 is allowed.
        const int size = object["size"].toInt(-1);
        require(size >= 0, "a fixed type has no size");
        return define({.type = Type::Fixed,
                       .name = unqualified(textOf(object["name"])),
                       .fixedSize = static_cast<std::size_t>(size),
                       .takesNoBytes = size == 0});
    }

    std::deque<Node>& m_nodes;
    std::map<std::string, const Node*> m_named;
    int m_level = 0;
};

/// Qt 5's parser never frees the earlier value of a repeated key when that value is an object or an array, and a
/// damaged file may repeat one. LeakSanitizer is told to pass over what the parser allocates, and nothing else: its
/// frames carry no frame pointers, so no suppression could name them.
QJsonDocument parseJson(const QByteArray& json, QJsonParseError& error) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler repeatedKeysLeakInQt;
#endif
    return QJsonDocument::fromJson(json, &error);
}

} // namespace

// Copies of a schema share the deque, so the root and all pointers between nodes stay valid as
// long as one copy lives. The resolver counts on this by keeping copies of its own.
ValidSchema::ValidSchema(const QByteArray& json) : m_nodes(std::make_shared<std::deque<Node>>()) {
    QJsonParseError error;
    const QJsonDocument document = parseJson(json, error);
    require(error.error == QJsonParseError::NoError, error.errorString().toStdString());
    // The text's top level is either a list, which is a union, or an object.
    m_root = Compiler(*m_nodes).compile(document.isArray() ? QJsonValue(document.array()) : document.object());
    m_json = document.toJson(QJsonDocument::Compact);
}

} // namespace avro
