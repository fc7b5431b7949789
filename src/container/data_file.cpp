#include "container/data_file.h"

#include "core/files/file_replacement.h"

#include <iostream>

namespace MorvaneAvro {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'q', 'v', 's', 1};
constexpr std::string_view kSchemaKey = "morvane.schema";
constexpr std::string_view kContentDigestKey = "morvane.content_md5";

// The map writes its keys in order, so the digest comes first and lies right after the magic number, the number of
// entries, the key's length and the key, and its own length.
static_assert(kContentDigestKey < kSchemaKey && kContentDigestKey.size() < 64);
constexpr std::size_t kOneByteVarint = 1;
constexpr std::size_t kContentDigestOffset = kMagic.size() + 3 * kOneByteVarint + kContentDigestKey.size();

using Metadata = std::map<std::string, QByteArray>;

/// Until the file is complete, the content digest is zero.
void writeHeader(avro::Encoder& encoder, const avro::ValidSchema& schema) {
    const Metadata metadata{{std::string(kContentDigestKey), QByteArray(kDigestSize, '\0')},
                            {std::string(kSchemaKey), schema.toJson()}};
    avro::encode(encoder, kMagic, metadata);
}

// Before any digest, so that a file of another kind is not reported as damaged.
void checkMagic(FrameInputStream& stream) {
    const QByteArray start = stream.peek(kMagic.size());
    if (start.size() < static_cast<int>(kMagic.size()))
        throw avro::Exception("EOF reached");
    if (!std::ranges::equal(kMagic, start))
        throw NotAvroFormatException();
}

struct Header {
    avro::ValidSchema writerSchema;
    /// Absent in files written before it was.
    std::optional<QByteArray> contentDigest;
};

Header readHeader(avro::Decoder& decoder) {
    decoder.decodeFixed<kMagic.size()>();
    const auto metadata = avro::decoded<Metadata>(decoder);
    const auto schema = metadata.find(std::string(kSchemaKey));
    if (schema == metadata.end())
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "data_metadata_schema_missing"));
    const auto digest = metadata.find(std::string(kContentDigestKey));
    if (digest != metadata.end() && digest->second.size() != static_cast<int>(kDigestSize))
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "file_corrupt"));
    return {avro::ValidSchema(schema->second), digest == metadata.end() ? std::nullopt : std::optional(digest->second)};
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
        throw std::runtime_error("Could not compile " + title + " schema");
    }
}

void logAvroError(const std::exception& error) {
    std::cerr << "Avro error: " << error.what() << std::endl;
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
    m_stream.sealContentAt(kContentDigestOffset);
}

void DataFileWriter::close() {
    m_encoder.flush();
    m_stream.close();
}

DataFileReader::DataFileReader(const QString& path, const avro::ValidSchema& readerSchema,
                               Approximator::Proxy* progress)
    : m_stream(path, progress), m_decoder(m_stream) {
    checkMagic(m_stream);
    const Header header = readHeader(m_decoder);
    m_contentDigest = header.contentDigest;
    m_decoder.resolve(header.writerSchema, readerSchema);
}

void DataFileReader::finish() {
    if (!m_decoder.finish())
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "file_corrupt"));
    m_stream.finish(m_contentDigest);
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
    reader.finish();
}

} // namespace MorvaneAvro
