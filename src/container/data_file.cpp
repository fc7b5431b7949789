#include "container/data_file.h"

#include "core/files/file_replacement.h"
#include "core/log.h"
#include "core/tr_exception.h"

namespace MorvaneAvro {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'q', 'v', 's', 1};
constexpr const char* kSchemaKey = "morvane.schema";

using Metadata = std::map<std::string, QByteArray>;

void writeHeader(avro::Encoder& encoder, const avro::ValidSchema& schema) {
    avro::encode(encoder, kMagic, Metadata{{kSchemaKey, schema.toJson()}});
}

// Before any digest, so that a file of another kind is not reported as damaged.
void checkMagic(FrameInputStream& stream) {
    const QByteArray start = stream.peek(kMagic.size());
    if (start.size() < static_cast<int>(kMagic.size()))
        throw avro::Exception("EOF reached");
    if (!std::ranges::equal(kMagic, start))
        throw NotAvroFormatException();
}

avro::ValidSchema readWriterSchema(avro::Decoder& decoder) {
    decoder.decodeFixed<kMagic.size()>();
    const auto metadata = avro::decoded<Metadata>(decoder);
    const auto schema = metadata.find(kSchemaKey);
    if (schema == metadata.end())
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "data_metadata_schema_missing"));
    return avro::ValidSchema(schema->second);
}

std::uint64_t estimateSize(const avro::ValidSchema& schema, const EncodeFields& encodeFields) {
    DataOutputCounter counter(schema);
    encodeNullBranch(counter.encoder());
    encodeFields(counter.encoder());
    return counter.count();
}

} // namespace

avro::ValidSchema loadSchema(const QString& resource, const std::string& title) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("Could not load " + title + " schema");
    try {
        return avro::ValidSchema(file.readAll());
    } catch (const avro::Exception& error) {
        logAvroError(error);
        throwWithReason(std::runtime_error("Could not compile " + title + " schema"), error.what());
    }
}

void logAvroError(const std::exception& error) {
    logErr() << "Avro error: " << error.what() << '\n';
}

void encodeNullBranch(avro::Encoder& encoder) {
    encoder.encodeUnionIndex(0);
}

void decodeTypesUnion(avro::Decoder& decoder) {
    if (decoder.decodeUnionIndex() != 0)
        throw avro::Exception("Invalid value for `_types` union id");
}

DataOutputCounter::DataOutputCounter(const avro::ValidSchema& schema) {
    writeHeader(m_encoder, schema);
}

DataFileWriter::DataFileWriter(const QString& path, const avro::ValidSchema& schema, std::uint64_t expectedSize,
                               Approximator::Proxy* progress)
    : m_stream(path, expectedSize, progress), m_encoder(m_stream) {
    writeHeader(m_encoder, schema);
}

void DataFileWriter::close() {
    m_encoder.flush();
    m_stream.close();
}

DataFileReader::DataFileReader(const QString& path, const avro::ValidSchema& readerSchema,
                               Approximator::Proxy* progress)
    : m_stream(path, progress), m_decoder(m_stream) {
    checkMagic(m_stream);
    m_decoder.resolve(readWriterSchema(m_decoder), readerSchema);
}

void saveDataFile(const QString& path, const avro::ValidSchema& schema, Approximator::Proxy* progress,
                  const EncodeFields& encodeFields) {
    FileReplacement replacement(path);
    writeDataFile(replacement.temporaryPath(), schema, progress, encodeFields);
    if (!replacement.commit())
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "file_write_failed"));
}

void writeDataFile(const QString& path, const avro::ValidSchema& schema, Approximator::Proxy* progress,
                   const EncodeFields& encodeFields) {
    DataFileWriter writer(path, schema, progress ? estimateSize(schema, encodeFields) : 0, progress);
    encodeNullBranch(writer.encoder());
    encodeFields(writer.encoder());
    writer.close();
}

void readDataFile(const QString& path, const avro::ValidSchema& schema, Approximator::Proxy* progress,
                  const DecodeFields& decodeFields) {
    DataFileReader reader(path, schema, progress);
    decodeTypesUnion(reader.decoder());
    decodeFields(reader.decoder());
}

} // namespace MorvaneAvro
