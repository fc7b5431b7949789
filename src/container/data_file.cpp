/*
 * Puts one Avro datum behind a header that carries the writer's schema, and checks the file on the
 * way back. Writing goes from the encoder into the framed stream; closing fills in the content
 * digest, for which the header has reserved zeros at a known offset. Reading peeks at the magic
 * number and that digest, resolves the stored schema against the reader's, then lets the caller
 * decode. When decoding fails, the content is checked before the error is passed on.
 */
#include "container/data_file.h"

#include "core/files/file_replacement.h"
#include "core/log.h"
#include "core/progress/approximator_halter.h"
#include "core/tr_exception.h"

namespace MorvaneAvro {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'q', 'v', 's', 1};
constexpr std::string_view kSchemaKey = "morvane.schema";
constexpr std::string_view kContentDigestKey = "morvane.content_md5";

// The map writes its keys in order, so the digest is its first entry.
static_assert(kContentDigestKey < kSchemaKey);

using Metadata = std::map<std::string, QByteArray>;

/// What the writer puts before the content digest: the magic number, the number of entries of the map, the digest's
/// key and its length.
const QByteArray& contentDigestPrefix() {
    // Made by the encoder itself, so the bytes match those of writeHeader(). The 2 has to equal
    // the number of entries there, or peekContentDigest() would find no digest. With Avro's
    // variable-length numbers this is 4 bytes of magic, 1 of count, 1 + 19 of key and 1 of digest
    // length: 26.
    static const QByteArray prefix = [] {
        avro::MemoryOutputStream stream;
        avro::Encoder encoder(stream);
        encoder.encodeFixed(kMagic);
        encoder.encodeLong(2);
        encoder.encodeString(kContentDigestKey);
        encoder.encodeLong(kDigestSize);
        encoder.flush();
        return QByteArray(reinterpret_cast<const char*>(stream.bytes().data()),
                          static_cast<int>(stream.bytes().size()));
    }();
    return prefix;
}

/// Until the file is complete, the content digest is zero.
void writeHeader(avro::Encoder& encoder, const avro::ValidSchema& schema) {
    // The placeholder is as long as the real digest, so filling that in later moves no other byte.
    const Metadata metadata{{std::string(kContentDigestKey), QByteArray(kDigestSize, '\0')},
                            {std::string(kSchemaKey), schema.toJson()}};
    avro::encode(encoder, kMagic, metadata);
}

// Before any digest, so that a file of another kind is not reported as damaged.
void checkMagic(FrameInputStream& stream) {
    // Frames carry their digest at the end, so the raw start of the file is also the start of the
    // payload.
    const QByteArray start = stream.peek(kMagic.size());
    if (start.size() < static_cast<int>(kMagic.size()))
        throw avro::Exception("EOF reached");
    if (!std::ranges::equal(kMagic, start))
        throw NotAvroFormatException();
}

/// Read in place, before the first frame is checked, so that it can also explain a header that cannot be read.
/// Absent in files written before it was.
std::optional<QByteArray> peekContentDigest(FrameInputStream& stream) {
    const QByteArray& prefix = contentDigestPrefix();
    const QByteArray start = stream.peek(prefix.size() + static_cast<int>(kDigestSize));
    if (!start.startsWith(prefix) || start.size() != prefix.size() + static_cast<int>(kDigestSize))
        return std::nullopt;
    return start.mid(prefix.size());
}

avro::ValidSchema readWriterSchema(avro::Decoder& decoder) {
    // The magic number was only peeked at, so the decoder still has to move past it.
    decoder.decodeFixed<kMagic.size()>();
    const auto metadata = avro::decoded<Metadata>(decoder);
    const auto schema = metadata.find(std::string(kSchemaKey));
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
    // The header opens the file, so the length of the prefix is also the digest's offset.
    m_stream.sealContentAt(contentDigestPrefix().size());
}

void DataFileWriter::close() {
    // Bytes still held by the encoder have to reach the stream before it seals its last frame.
    m_encoder.flush();
    m_stream.close();
}

DataFileReader::DataFileReader(const QString& path, const avro::ValidSchema& readerSchema,
                               Approximator::Proxy* progress)
    : m_stream(path, progress), m_decoder(m_stream) {
    checkMagic(m_stream);
    m_contentDigest = peekContentDigest(m_stream);
    try {
        m_decoder.resolve(readWriterSchema(m_decoder), readerSchema);
    } catch (const StopError&) {
        // A stop passes through as it is; the damage check would read the rest of the file.
        throw;
    } catch (const std::exception&) {
        throwIfDamaged();
        throw;
    }
}

void DataFileReader::finish() {
    if (!m_decoder.finish())
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "file_corrupt"));
    m_stream.finish(m_contentDigest);
}

void DataFileReader::throwIfDamaged() {
    // Reads on to the end of the file, so nothing can be decoded afterwards. Returns without
    // throwing when the file has no digest or matches it, and the caller then rethrows its own
    // error.
    if (m_contentDigest && !m_stream.hasContent(*m_contentDigest))
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "file_corrupt"));
}

void saveDataFile(const QString& path, const avro::ValidSchema& schema, Approximator::Proxy* progress,
                  const EncodeFields& encodeFields) {
    FileReplacement replacement(path);
    writeDataFile(replacement.temporaryPath(), schema, progress, encodeFields);
    // Reached only after the writer has closed the temporary file; an exception before that skips
    // the commit.
    if (!replacement.commit())
        throw WriteFailure(QT_TRANSLATE_NOOP("AvroTrException", "file_write_failed"), replacement.errorNumber());
}

void writeDataFile(const QString& path, const avro::ValidSchema& schema, Approximator::Proxy* progress,
                   const EncodeFields& encodeFields) {
    // With a progress, `encodeFields` runs on two separate encoders. It has to register its
    // objects and set the base folder anew in each run, and should write the same data both times.
    DataFileWriter writer(path, schema, progress ? estimateSize(schema, encodeFields) : 0, progress);
    encodeNullBranch(writer.encoder());
    encodeFields(writer.encoder());
    writer.close();
}

void readDataFile(const QString& path, const avro::ValidSchema& schema, Approximator::Proxy* progress,
                  const DecodeFields& decodeFields) {
    DataFileReader reader(path, schema, progress);
    try {
        decodeTypesUnion(reader.decoder());
        decodeFields(reader.decoder());
    } catch (const StopError&) {
        throw;
    } catch (const std::exception&) {
        reader.throwIfDamaged();
        throw;
    }
    reader.finish();
}

bool isWholeDataFile(const QString& path) try {
    FrameInputStream stream(path, nullptr);
    checkMagic(stream);
    const std::optional<QByteArray> digest = peekContentDigest(stream);
    // An unfinished file holds zeros in place of its digest.
    return digest && *digest != QByteArray(kDigestSize, '\0') && stream.hasContent(*digest);
} catch (const std::exception&) {
    // A foreign file, a bad frame and a failed read all arrive here as exceptions.
    return false;
}

} // namespace MorvaneAvro
