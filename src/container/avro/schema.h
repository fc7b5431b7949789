/// Avro schemas, compiled from their JSON text.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace avro {

enum class Type { Null, Boolean, Int, Long, Float, Double, String, Bytes, Record, Enum, Array, Map, Union, Fixed };

struct Node;

struct Field {
    std::string name;
    const Node* type = nullptr;
    std::optional<std::vector<std::uint8_t>> defaultValue; ///< In binary encoding.
};

/// One type of a schema.
struct Node {
    Type type = Type::Null;
    std::string name;                  ///< Without namespace; of an unnamed type, Avro's word for it.
    std::vector<Field> fields;         ///< Of a record.
    std::vector<const Node*> children; ///< A union's branches, or the one item type of an array or map.
    std::vector<std::string> symbols;  ///< Of an enum.
    std::size_t fixedSize = 0;
    int depth = 1; ///< The levels of nesting, this one included.
    bool takesNoBytes = false;
};

/// An immutable schema, cheap to copy. A writer's schema comes from the file and is not trusted: recursive types,
/// which none of our files have, and very deep nesting are refused, so that walking a type always ends.
class ValidSchema {
public:
    /// Throws `Exception`.
    explicit ValidSchema(const QByteArray& json);

    const Node& root() const { return *m_root; }
    /// The compact JSON text.
    const QByteArray& toJson() const { return m_json; }

private:
    std::shared_ptr<std::deque<Node>> m_nodes;
    const Node* m_root = nullptr;
    QByteArray m_json;
};

} // namespace avro
