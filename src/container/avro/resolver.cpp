/*
 * Turns two schemas into a graph of plans once, then walks it with a stack of steps while the
 * caller pulls values. Each reading method first runs the steps that yield nothing, such as skips,
 * until a value or a finished block is on top, and checks that against what was asked for. Bytes
 * come from source(), which is the data or, for a while, a default. Plans point into the nodes of
 * both schemas and at each other, so the resolver keeps both schemas and stores its plans in a
 * deque, where they never move.
 */
#include "container/avro/resolver.h"

#include "container/avro/exception.h"

#include <algorithm>

namespace avro {

namespace {

bool sameKind(const Node& writer, const Node& reader) {
    return writer.type == reader.type && writer.name == reader.name && writer.fixedSize == reader.fixedSize;
}

// Relies on the order Int, Long, Float, Double in Type: int to double passes, long to int does
// not.
bool widens(const Node& writer, const Node& reader) {
    return Type::Int <= writer.type && writer.type < reader.type && reader.type <= Type::Double;
}

[[noreturn]] void throwOutOfStep() {
    throw Exception("The value asked for is not the next one in the schema");
}

} // namespace

Resolver::Resolver(ValidSchema writer, ValidSchema reader, BinaryReader& data)
    : m_writer(std::move(writer)), m_reader(std::move(reader)), m_data(data) {
    const Plan* root = planFor(m_writer.root(), m_reader.root());
    m_isIdentity = root->isIdentity;
    m_steps.push_back({root});
}

const Resolver::Plan* Resolver::planFor(const Node& writer, const Node& reader) {
    // The reference stays valid while makePlan recurses and adds pairs, because a std::map does
    // not move its elements. Recursion cannot come back to this unfinished pair, since schemas
    // hold no recursive types.
    const Plan*& plan = m_planOfPair[{&writer, &reader}];
    if (!plan) {
        Plan made = makePlan(writer, reader);
        made.writer = &writer;
        made.reader = &reader;
        plan = keep(std::move(made));
    }
    return plan;
}

Resolver::Plan Resolver::mismatch(std::string complaint) {
    return {.action = Plan::Action::Mismatch, .complaint = std::move(complaint)};
}

Resolver::Plan Resolver::makePlan(const Node& writer, const Node& reader) {
    // The writer's union goes first: its branch is known only from the data, so each branch is
    // planned against the whole reader type.
    if (writer.type == Type::Union)
        return planWriterUnion(writer, reader);
    if (reader.type == Type::Union)
        return planReaderUnion(writer, reader);
    if (widens(writer, reader))
        return {};
    if (!sameKind(writer, reader))
        return mismatch("Cannot read " + writer.name + " as " + reader.name);
    if (reader.type == Type::Record)
        return planRecord(writer, reader);
    if (reader.type == Type::Enum)
        return planEnum(writer, reader);
    if (reader.children.empty())
        return {.isIdentity = true};
    const Plan* items = planFor(*writer.children.front(), *reader.children.front());
    return {.isIdentity = items->isIdentity, .children = {items}};
}

Resolver::Plan Resolver::planWriterUnion(const Node& writer, const Node& reader) {
    Plan plan{.action = Plan::Action::WriterUnion,
              .isIdentity = reader.type == Type::Union && reader.children.size() == writer.children.size()};
    for (const Node* branch : writer.children) {
        const Plan* child = planFor(*branch, reader);
        // The number of children so far is this branch's own index, so a branch must keep its
        // place: null, int read as int, null is no identity. For a reader that is no union,
        // isIdentity starts out false, which keeps indices.front() from being evaluated on a plan
        // without indices.
        plan.isIdentity = plan.isIdentity && child->action == Plan::Action::Value &&
                          child->indices.front() == plan.children.size() && child->children.front()->isIdentity;
        plan.children.push_back(child);
    }
    return plan;
}

Resolver::Plan Resolver::planReaderUnion(const Node& writer, const Node& reader) {
    // Exact matches win over widening: an int read as a union of long and int takes branch 1, not
    // 0.
    for (const auto matches : {sameKind, widens})
        for (std::size_t branch = 0; branch < reader.children.size(); ++branch)
            if (matches(writer, *reader.children[branch]))
                return {.children = {planFor(writer, *reader.children[branch])}, .indices = {branch}};
    return mismatch("No branch of the union matches " + writer.name);
}

Resolver::Plan Resolver::planEnum(const Node& writer, const Node& reader) {
    Plan plan{.isIdentity = writer.symbols == reader.symbols};
    // A symbol the reader lacks gets the reader's symbol count as its index, which readEnum
    // refuses. Writer symbols A, B, C and reader symbols C, A give 1, 2, 0, so only B fails.
    for (const std::string& symbol : writer.symbols)
        plan.indices.push_back(std::ranges::find(reader.symbols, symbol) - reader.symbols.begin());
    return plan;
}

Resolver::Plan Resolver::planRecord(const Node& writer, const Node& reader) {
    Plan plan{.action = Plan::Action::Sequence};
    // The first field of the writer not yet dealt with. With a, b, c written and b, d wanted, the
    // children become: skip a, read b, default of d, skip c.
    auto unread = writer.fields.begin();
    const auto skipUpTo = [&](auto end) {
        for (; unread != end; ++unread)
            if (!unread->type->takesNoBytes)
                plan.children.push_back(keep({.action = Plan::Action::Skip, .writer = unread->type}));
    };
    for (const Field& field : reader.fields) {
        const auto written = std::ranges::find(writer.fields, field.name, &Field::name);
        if (written == writer.fields.end()) {
            plan.children.push_back(keep(planMissingField(field)));
            continue;
        }
        if (written < unread)
            return mismatch("The fields of " + reader.name + " are in another order");
        skipUpTo(written);
        plan.children.push_back(planFor(*unread++->type, *field.type));
    }
    skipUpTo(writer.fields.end());
    plan.isIdentity = std::ranges::all_of(plan.children, &Plan::isIdentity);
    return plan;
}

Resolver::Plan Resolver::planMissingField(const Field& field) {
    if (!field.defaultValue)
        return mismatch("The field " + field.name + " is missing and has no default");
    // The default is encoded by the reader's own type, so it is planned against itself and cannot
    // lead to a second default inside; one m_default is enough. EndOfDefault then turns source()
    // back to the data.
    return {.action = Plan::Action::Default,
            .children = {planFor(*field.type, *field.type), keep({.action = Plan::Action::EndOfDefault})},
            .defaultValue = *field.defaultValue};
}

void Resolver::run(const Plan& plan) {
    switch (plan.action) {
    case Plan::Action::Value:
        break;
    case Plan::Action::Default:
        m_default.emplace(plan.defaultValue);
        [[fallthrough]];
    case Plan::Action::Sequence:
        // Pushed in reverse, so that the first child ends up on top.
        for (auto child = plan.children.rbegin(); child != plan.children.rend(); ++child)
            m_steps.push_back({*child});
        break;
    case Plan::Action::EndOfDefault:
        return m_default.reset();
    case Plan::Action::Skip:
        return source().skip(*plan.writer);
    case Plan::Action::Mismatch:
        throw Exception(plan.complaint);
    case Plan::Action::WriterUnion:
        const std::size_t branch = source().readIndex();
        if (branch >= plan.children.size())
            throwUnionIndexTooBig();
        m_steps.push_back({plan.children[branch]});
    }
}

/// Stops with a value or a finished block on top. Nulls carry no data, and codecs need not ask for them.
void Resolver::runToNextValue() {
    while (!m_steps.empty()) {
        Step& step = m_steps.back();
        const Plan& plan = *step.plan;
        if (step.itemsLeft) {
            if (*step.itemsLeft == 0)
                return;
            // Counted down before the push, which may reallocate the steps and leave `step`
            // dangling; `plan` lies in m_plans and stays valid.
            --*step.itemsLeft;
            m_steps.push_back({&plan});
        } else if (plan.action == Plan::Action::Value && plan.reader->type != Type::Null) {
            return;
        } else {
            m_steps.pop_back();
            run(plan);
        }
    }
    throwOutOfStep();
}

const Resolver::Plan& Resolver::nextValue(Type type) {
    runToNextValue();
    const Step step = m_steps.back();
    if (step.itemsLeft || step.plan->reader->type != type)
        throwOutOfStep();
    m_steps.pop_back();
    return *step.plan;
}

BinaryReader& Resolver::moveTo(Type type) {
    nextValue(type);
    return source();
}

BinaryReader& Resolver::moveToFixed(std::size_t size) {
    if (nextValue(Type::Fixed).reader->fixedSize != size)
        throwOutOfStep();
    return source();
}

double Resolver::readReal(Type type) {
    const Type written = nextValue(type).writer->type;
    if (written == Type::Double)
        return source().readRaw<double>();
    if (written == Type::Float)
        return source().readRaw<float>();
    return static_cast<double>(source().readLong());
}

std::size_t Resolver::readEnum() {
    const Plan& plan = nextValue(Type::Enum);
    const std::size_t symbol = source().readIndex();
    if (symbol >= plan.indices.size() || plan.indices[symbol] >= plan.reader->symbols.size())
        throw Exception("Unknown symbol of " + plan.reader->name);
    return plan.indices[symbol];
}

std::size_t Resolver::readUnionIndex() {
    const Plan& plan = nextValue(Type::Union);
    m_steps.push_back({plan.children.front()});
    return plan.indices.front();
}

std::size_t Resolver::beginBlock(const Plan& items) {
    const std::size_t count = source().readBlockCount();
    if (count > 0)
        m_steps.push_back({&items, count});
    return count;
}

std::size_t Resolver::arrayStart() {
    return beginBlock(*nextValue(Type::Array).children.front());
}

std::size_t Resolver::arrayNext() {
    runToNextValue();
    // What was left of the last item, such as skipped fields, has run by now. If a value is still
    // unread, it is on top instead of the block, and that throws.
    const Step block = m_steps.back();
    if (!block.itemsLeft)
        throwOutOfStep();
    m_steps.pop_back();
    return beginBlock(*block.plan);
}

void Resolver::finish() {
    while (!m_steps.empty()) {
        const Step step = m_steps.back();
        if (step.itemsLeft || (step.plan->action == Plan::Action::Value && step.plan->reader->type != Type::Null))
            throwOutOfStep();
        m_steps.pop_back();
        run(*step.plan);
    }
}

bool Resolver::handOverBlock() {
    Step& block = m_steps.back();
    // The top step must be a block, so this may only follow a call that began one with items.
    // Items of a default lie in the default's bytes, not in the data, and are never handed over.
    // With no items left, arrayNext takes the block as finished and reads the next count where the
    // caller stopped.
    if (m_default || !block.plan->isIdentity)
        return false;
    block.itemsLeft = 0;
    return true;
}

} // namespace avro
