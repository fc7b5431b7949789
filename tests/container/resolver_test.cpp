/*
 * Reads data through a schema that differs from the one it was written with. Python writes an
 * older file, whose schema and datum each test may alter by a line of script, and the decoder maps
 * it onto the reader's schema while the values are taken in the reader's order. Further tests skip
 * enormous empty values, refuse schemas that are malformed or too deep, and compare the small
 * schemas of the project with its main one.
 */
#include "container/data_file.h"
#include "support/container/container_oracle.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace testing;

namespace {

// Compared with the older file, `height` was an int, `id` had its branches in another order, and
// `note`, `extra`, `offset` and `title` did not exist. Their defaults have to fill in.
const QByteArray kReaderSchema = R"({"type": "record", "name": "Top", "fields": [
    {"name": "_types", "type": ["null", {"type": "record", "name": "Unused", "fields": [{"name": "a", "type": "int"}]}]},
    {"name": "items", "type": {"type": "array", "items": {"type": "record", "name": "Item", "fields": [
        {"name": "values", "type": {"type": "array", "items": "float"}},
        {"name": "height", "type": "double"},
        {"name": "id", "type": ["null", "long"]},
        {"name": "note", "type": ["null", "string"], "default": null},
        {"name": "extra", "type": {"type": "array", "items": "int"}, "default": [4, 5]},
        {"name": "offset", "type": "double", "default": 0}]}}},
    {"name": "kind", "type": {"type": "enum", "name": "Kind", "symbols": ["A", "B", "C"]}},
    {"name": "title", "type": "string", "default": "untitled"}]})";

// The members start with values that neither the file nor the defaults contain, such as -1 and
// "unread". A field that the decoder leaves untouched therefore fails the comparison.
struct Item {
    std::vector<float> values;
    double height = -1;
    std::optional<std::int64_t> id;
    std::optional<std::string> note = "unread";
    std::vector<int> extra;
    double offset = -1;
    bool operator==(const Item&) const = default;
};

struct Top {
    std::vector<Item> items;
    std::size_t kind = 0;
    std::string title;
};

} // namespace

template <>
struct avro::Codec<Item> {
    // The order must be that of the reader's schema, not of the written file. The specialisation
    // has to come before the first use that decodes an Item.
    static auto fields(auto& v) { return std::tie(v.values, v.height, v.id, v.note, v.extra, v.offset); }
};

namespace {

/// Python writes a file with another schema, after running `change` on `item`, `top` and `datum`.
Top readOlderFile(const QString& change) {
    const QTemporaryDir folder;
    // `gone` and `junk` have no place in the reader and must be skipped, the latter as a map of
    // unions with a fixed type inside. The 5000 floats take 20'000 bytes and so cross frame
    // boundaries. `old.Item` has to match `Item` in spite of its namespace, and null is branch 1
    // of `_types` here but branch 0 in the reader. `change` is put in before the call that writes,
    // so it can alter the lists and the datum in place.
    const QString script = R"(
def field(name, type): return {'name': name, 'type': type}
junk = {'type': 'map', 'values': ['null', 'bytes', {'type': 'fixed', 'name': 'Pair', 'size': 2}]}
item = [field('values', {'type': 'array', 'items': 'float'}), field('gone', 'string'), field('height', 'int'),
        field('id', ['string', 'int', 'null']), field('junk', junk)]
top = [field('_types', [{'type': 'record', 'name': 'Unused', 'fields': []}, 'null']),
       field('items', {'type': 'array', 'items': {'type': 'record', 'name': 'old.Item', 'fields': item}}),
       field('kind', {'type': 'enum', 'name': 'Kind', 'symbols': ['C', 'X', 'A']})]
datum = {'_types': None, 'kind': 'C', 'items': [
    {'values': [1.5] * 5000, 'gone': 'x', 'height': 7, 'id': 9, 'junk': {'a': None, 'b': b'123'}},
    {'values': [], 'gone': '', 'height': -3, 'id': None, 'junk': {}}]}
)" + change + "\nwrite(args[0], {'type': 'record', 'name': 'Top', 'fields': top}, datum)";
    EXPECT_EQ(support::judgeWithAvro(script, {folder.filePath("old")}).toStdString(), "");

    Top top;
    MorvaneAvro::readDataFile(folder.filePath("old"), avro::ValidSchema(kReaderSchema), nullptr, [&](auto& decoder) {
        avro::decode(decoder, top.items);
        // The enum has to be taken between the items and the title, since the decoder follows the
        // reader's fields in turn.
        top.kind = decoder.decodeEnum();
        avro::decode(decoder, top.title);
    });
    return top;
}

// The types are pasted in as JSON, so a reference to a named type must bring its own quotes.
QByteArray record(const QByteArray& name, const QByteArray& firstType, const QByteArray& secondType) {
    return R"({"type": "record", "name": ")" + name + R"(", "fields": [{"name": "a", "type": )" + firstType +
           R"(}, {"name": "b", "type": )" + secondType + "}]}";
}

} // namespace

TEST(Resolver, ReadsWhatPythonWroteWithAnOlderSchema) {
    const Top top = readOlderFile("");
    EXPECT_THAT(top.items, ElementsAre(Item{std::vector(5000, 1.5f), 7, 9, std::nullopt, {4, 5}, 0},
                                       Item{{}, -3, std::nullopt, std::nullopt, {4, 5}, 0}));
    // C has index 0 in the writer's enum and 2 in the reader's. The symbol decides, not the
    // number.
    EXPECT_EQ(top.kind, 2u);
    EXPECT_EQ(top.title, "untitled");
}

TEST(Resolver, PassesOverTheFieldsThatANewerWriterAddedAtTheEnd) {
    // The title now comes from the file instead of the default. The 3000 texts behind it are not
    // asked for but still have to be consumed, as bytes left after the datum count as corruption.
    const Top top = readOlderFile(R"(
top += [field('title', 'string'), field('later', {'type': 'array', 'items': 'string'})]
datum.update(title='newer', later=['x'] * 3000))");
    EXPECT_EQ(top.title, "newer");
}

TEST(Resolver, FailsWhereNoValueCanBeGiven) {
    // A renamed field without a default, reversed fields and a changed type clash in the schemas
    // themselves. The text id and the symbol X clash through the value: the unaltered file has
    // both in its schema and reads well.
    const std::pair<const char*, const char*> cases[] = {
        {"item[2]['name'] = 'h'\nfor i in datum['items']: i['h'] = i.pop('height')", "height is missing"},
        {"item.reverse()", "another order"},
        {"datum['items'][1]['id'] = 'text'", "No branch"},
        {"datum['kind'] = 'X'", "Unknown symbol"},
        {"top[2]['type'] = 'string'", "Cannot read string as Kind"}};
    for (const auto& [change, complaint] : cases)
        EXPECT_THAT([&] { readOlderFile(change); }, ThrowsMessage<avro::Exception>(HasSubstr(complaint))) << change;
}

TEST(Resolver, SkipsAstronomicallyManyEmptyValuesAtOnce) {
    QByteArray doubling = R"("null")";
    QByteArray previous = doubling;
    // Each record holds the previous one twice, once as its definition and once by name, so the
    // text grows by a step while the nulls double. R54 contains 2^55 of them.
    for (int level = 0; level < 55; ++level) {
        const QByteArray name = "R" + QByteArray::number(level);
        doubling = record(name, doubling, previous);
        previous = '"' + name + '"';
    }
    // One item in the array, the end of the array, and 7 in zigzag form. The item takes no bytes,
    // so input running out cannot end a skip that visits every null.
    const std::vector<std::uint8_t> data{2, 0, 14};
    avro::MemoryInputStream stream(data);
    avro::Decoder decoder(stream);
    decoder.resolve(
        avro::ValidSchema(record("Top", R"({"type": "array", "items": )" + doubling + "}", R"("int")")),
        avro::ValidSchema(R"({"type": "record", "name": "Top", "fields": [{"name": "b", "type": "int"}]})"));
    EXPECT_EQ(decoder.decodeInt(), 7);
}

TEST(Schema, RefusesMalformedRecursiveAndBottomlessTypes) {
    QByteArray nested = R"("int")";
    QByteArray chained = "[" + record("R0", R"("int")", R"("int")");
    for (int level = 1; level < 100; ++level) {
        // Deep in the text itself: 99 arrays, one inside the other.
        nested = R"({"type": "array", "items": )" + nested + "}";
        // Flat in the text but deep through names, as each record has the one before it as a
        // field. Counting brackets would miss this.
        chained +=
            "," + record("R" + QByteArray::number(level), "\"R" + QByteArray::number(level - 1) + '"', R"("int")");
    }
    // Loop contains itself with no null or array between, so no finite value of it exists.
    const QByteArray refused[] = {
        "{",    "[]",         R"({"type": "fixed", "name": "F", "size": -1})", record("Loop", R"("int")", R"("Loop")"),
        nested, chained + "]"};
    for (const QByteArray& json : refused)
        EXPECT_THROW(avro::ValidSchema{json}, avro::Exception) << json.left(80).toStdString();
}

TEST(Schema, TheSmallSchemasShareTheDefinitionsOfTheProject) {
    const avro::ValidSchema project = MorvaneAvro::loadSchema(":/avro/project.json", "project");
    ASSERT_EQ(project.root().fields.size(), 17u);
    EXPECT_EQ(project.root().fields.front().type->children.size(), 89u);

    // Collects every named type that a schema defines, written out in full, and compares it with
    // the project's. The root record may differ. For Volume the names of the fields are compared,
    // without its first, which the project's definition does not have.
    const QString script = R"(
from avro.schema import parse, Names, make_avsc_object
def definitions(text):
    names = Names()
    make_avsc_object(json.loads(text), names)
    return {name: type.to_json(Names()) for name, type in names.names.items()}
project = definitions(args[0])
for text in args[1:]:
    for name, type in definitions(text).items():
        if name == 'Volume':
            assert [f['name'] for f in type['fields'][1:]] == [f['name'] for f in project[name]['fields']]
        else:
            assert name == 'Project' or type == project[name], name
)";
    // The project's schema must come first, as the script takes args[0] for the reference.
    QStringList texts{project.toJson()};
    for (const QString name : {"volume", "camera_path", "camera_parameters"})
        texts << MorvaneAvro::loadSchema(":/avro/" + name + ".json", "small").toJson();
    EXPECT_EQ(support::judgeWithAvro(script, texts).toStdString(), "");
}
