/// Schema resolution: presents data written with one schema as if it had been written with another.
#pragma once

#include "container/avro/binary_reader.h"
#include "container/avro/schema.h"

#include <map>

namespace avro {

/// Record fields are matched by name: one that the writer lacks yields its default, one that the reader lacks is
/// skipped, and reordered fields are an error. Union branches are matched by type or name, enum symbols by name, and
/// numbers widen from int to long to float to double. Types that do not match fail only when such a value is met.
///
/// The caller pulls values in the order of the reader's schema. Throws `Exception`.
class Resolver {
public:
    /// `data` must outlive the resolver.
    Resolver(ValidSchema writer, ValidSchema reader, BinaryReader& data);

    /// Both schemas encode every value alike, so the data can be read without a resolver.
    bool isIdentity() const { return m_isIdentity; }

    /// Moves to the next value, which the reader's schema must declare as `type`, and returns where to read it.
    /// Not for numbers that may have been widened, enums, unions and arrays.
    BinaryReader& moveTo(Type type);
    BinaryReader& moveToFixed(std::size_t size);

    /// `type` is Float or Double.
    double readReal(Type type);
    std::size_t readEnum();
    std::size_t readUnionIndex();
    std::size_t arrayStart();
    std::size_t arrayNext();

    /// After the last value: passes over the fields that only the writer has, at the end of a record. Throws when the
    /// reader's schema still has values to read.
    void finish();

    /// If the items of the block just begun need no resolution, leaves them all to the caller, who reads them
    /// straight from the data.
    bool handOverBlock();

private:
    /// How to read one writer type as one reader type.
    struct Plan {
        enum class Action { Value, Sequence, Skip, Default, EndOfDefault, WriterUnion, Mismatch };

        Action action = Action::Value;
        const Node* writer = nullptr;
        const Node* reader = nullptr;
        bool isIdentity = false;
        std::vector<const Plan*> children;
        std::vector<std::size_t> indices; ///< The reader's enum symbol for each of the writer's, or its union branch.
        Bytes defaultValue;
        std::string complaint;
    };

    /// What is left to do, the next step on top.
    struct Step {
        const Plan* plan;
        std::optional<std::size_t> itemsLeft; ///< Set for a block of an array; `plan` is then that of its items.
    };

    const Plan* planFor(const Node& writer, const Node& reader);
    Plan makePlan(const Node& writer, const Node& reader);
    Plan planWriterUnion(const Node& writer, const Node& reader);
    Plan planReaderUnion(const Node& writer, const Node& reader);
    Plan planRecord(const Node& writer, const Node& reader);
    Plan planMissingField(const Field& field);
    static Plan planEnum(const Node& writer, const Node& reader);
    static Plan mismatch(std::string complaint);
    const Plan* keep(Plan plan) { return &m_plans.emplace_back(std::move(plan)); }

    void runToNextValue();
    void run(const Plan& plan);
    const Plan& nextValue(Type type);
    std::size_t beginBlock(const Plan& items);
    BinaryReader& source() { return m_default ? *m_default : m_data; }

    ValidSchema m_writer;
    ValidSchema m_reader;
    BinaryReader& m_data;
    std::optional<BinaryReader> m_default; ///< Stands in for the data while a default is read.
    std::deque<Plan> m_plans;
    std::map<std::pair<const Node*, const Node*>, const Plan*> m_planOfPair;
    std::vector<Step> m_steps;
    bool m_isIdentity = false;
};

} // namespace avro
