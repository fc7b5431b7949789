/// The container in which projects, volumes, camera paths and calibrations are stored. Inside the checksummed frames
/// of frame_stream.h lie a magic number, a map that holds the writer's schema, and one Avro datum.
///
///     saveDataFile(path, schema, nullptr, [&](avro::Encoder& encoder) { avro::encode(encoder, value); });
///     readDataFile(path, schema, nullptr, [&](avro::Decoder& decoder) { avro::decode(decoder, value); });
///
/// A schema grows by fields with defaults at the end of a record; older files are resolved against it. The map also
/// holds the content digest of frame_stream.h, which every file has that was written since it exists; a file that has
/// it must match it. Nothing may follow the datum.
/// Errors are `tr_exception`s of the context "AvroTrException" for the file, `NotAvroFormatException`,
/// `avro::Exception` for its content, and `StopError`. Every `progress` may be null.
#pragma once

#include "container/caching.h"
#include "container/frame_stream.h"

#include <functional>

namespace MorvaneAvro {

/// The file does not begin with the magic number.
class NotAvroFormatException : public std::runtime_error {
public:
    NotAvroFormatException() : std::runtime_error("Ardentis Avro format error") {}
};

/// Compiles a resource such as ":/avro/volume.json". Throws `std::runtime_error` "Could not load <title> schema" or
/// "Could not compile <title> schema".
avro::ValidSchema loadSchema(const QString& resource, const std::string& title);

/// Writes "Avro error: " and the text to the standard error stream, for an error that is shown in other words.
void logAvroError(const std::exception& error);

/// Every top-level record begins with `_types`, a union that only defines the named types and always holds null.
void encodeNullBranch(avro::Encoder& encoder);
void decodeTypesUnion(avro::Decoder& decoder);

/// Estimates the size of a file without writing it.
class DataOutputCounter {
public:
    explicit DataOutputCounter(const avro::ValidSchema& schema);

    CachingEncoder& encoder() { return m_encoder; }
    std::uint64_t count() const { return m_encoder.countedBytes(); }

private:
    CachingEncoder m_encoder;
};

class DataFileWriter {
public:
    /// Truncates the file. `expectedSize` is only the total of the progress.
    DataFileWriter(const QString& path, const avro::ValidSchema& schema, std::uint64_t expectedSize = 0,
                   Approximator::Proxy* progress = nullptr);

    CachingEncoder& encoder() { return m_encoder; }

    /// Completes the file, or throws. The destructor does not do this.
    void close();

private:
    FrameOutputStream m_stream;
    CachingEncoder m_encoder;
};

class DataFileReader {
public:
    DataFileReader(const QString& path, const avro::ValidSchema& readerSchema, Approximator::Proxy* progress = nullptr);

    /// Stands at the start of the datum.
    CachingDecoder& decoder() { return m_decoder; }

    /// Once the datum is read: "file_corrupt" unless it ends the file and the content is the one that was written.
    void finish();
    /// After the datum could not be read: "file_corrupt" when the content is not the one that was written, which
    /// then explains the failure.
    void throwIfDamaged();

private:
    FrameInputStream m_stream;
    CachingDecoder m_decoder;
    std::optional<QByteArray> m_contentDigest;
};

/// Write and read the fields after `_types`. With a progress, the writing one is called twice: first to count.
using EncodeFields = std::function<void(CachingEncoder&)>;
using DecodeFields = std::function<void(CachingDecoder&)>;

/// After a failure or a stop, a file that was at `path` is still there, unchanged.
void saveDataFile(const QString& path, const avro::ValidSchema& schema, Approximator::Proxy* progress,
                  const EncodeFields& encodeFields);

/// Writes in place, for a caller that has a `FileReplacement` of its own.
void writeDataFile(const QString& path, const avro::ValidSchema& schema, Approximator::Proxy* progress,
                   const EncodeFields& encodeFields);

void readDataFile(const QString& path, const avro::ValidSchema& schema, Approximator::Proxy* progress,
                  const DecodeFields& decodeFields);

/// Whether `path` is a container written to its end, with every frame and the content digest that it carries sound.
/// False for one that cannot be read, and for one written before the digest was, which cannot tell. Throws nothing.
bool isWholeDataFile(const QString& path);

} // namespace MorvaneAvro
