/*
 * Times the writing and the reading of a data file whose single record holds about a gigabyte of
 * float points. Both sides build their schema from one text, so the reader's differs from the
 * file's only by the fields passed in. Reading writes its own file before the timed loop.
 */
#include "container/data_file.h"
#include "support/bench_main/run_once.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A point is three floats, 12 bytes, which makes 83,333,333 points.
constexpr std::size_t kRecords = 1'000'000'000 / sizeof(Eigen::Vector3f);

QByteArray schemaText(const QByteArray& moreFields) {
    // The extra fields go straight after "points", so they must be empty or begin with their own
    // comma.
    return R"({"type": "record", "name": "Top", "fields": [{"name": "_types", "type": ["null"]},
        {"name": "points", "type": {"type": "array", "items": {"type": "record", "name": "Point", "fields": [
            {"name": "x", "type": "float"}, {"name": "y", "type": "float"}, {"name": "z", "type": "float"}]}}})" +
           moreFields + "]}";
}

void writeRecords(const QString& path) {
    MorvaneAvro::saveDataFile(path, avro::ValidSchema(schemaText("")), nullptr, [](avro::Encoder& encoder) {
        encoder.encodeUniformArray(kRecords, [&](std::size_t i) { avro::encode(encoder, Eigen::Vector3f(i, 1, 2)); });
    });
}

/// Until the file is on the disk.
void WriteGigabyte(benchmark::State& state) {
    const QTemporaryDir folder;
    for (auto _ : state)
        writeRecords(folder.filePath("records"));
}

void ReadGigabyte(benchmark::State& state, const QByteArray& newerFields) {
    const QTemporaryDir folder;
    writeRecords(folder.filePath("records"));
    for (auto _ : state) {
        MorvaneAvro::DataFileReader reader(folder.filePath("records"), avro::ValidSchema(schemaText(newerFields)));
        avro::Decoder& decoder = reader.decoder();
        // Avro keeps fields in schema order, so the union must be consumed before the array.
        MorvaneAvro::decodeTypesUnion(decoder);
        decoder.decodeArray([&] { benchmark::DoNotOptimize(avro::decoded<Eigen::Vector3f>(decoder)); });
    }
}

} // namespace

BENCHMARK(WriteGigabyte)->Apply(runOnce);
BENCHMARK_CAPTURE(ReadGigabyte, SameSchema, "")->Apply(runOnce);
BENCHMARK_CAPTURE(ReadGigabyte, OlderSchema, R"(, {"name": "added", "type": "int", "default": 0})")->Apply(runOnce);
