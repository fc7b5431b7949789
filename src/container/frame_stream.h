/// The files beneath the encoder and decoder: a sequence of frames of 8176 bytes of payload followed by its MD5
/// digest. Only the last frame is shorter.
///
/// Frames are moved 10 MiB at a time, with their digests computed on all cores; each such batch checks for a halt.
/// Writing advances the progress by each batch written. Reading advances it by each frame that the decoder takes, and
/// reports at every hundredth of the file (every MiB of a small one) besides, so that a bar moves with the decoding
/// however quickly that goes. Errors are `tr_exception`s of the context "AvroTrException", and `StopError`.
///
/// A frame's digest cannot tell whether the frame stands in its place. The content digest can: it is the MD5 of the
/// digests of all frames after the first that carry a payload, in order, and is kept in the first frame, which its own
/// digest and the magic number at its start pin to its place.
#pragma once

#include "core/tr_exception.h"

#include "container/avro/stream.h"

#include <QCryptographicHash>
#include <QFile>

#include <memory>
#include <optional>
#include <vector>

namespace Approximator {
class Proxy;
class Stepper;
} // namespace Approximator

namespace MorvaneAvro {

inline constexpr std::size_t kFrameSize = 8192;
inline constexpr std::size_t kDigestSize = 16;
inline constexpr std::size_t kPayloadSize = kFrameSize - kDigestSize;

/// Throws the `tr_exception` with this key in the context "AvroTrException".
[[noreturn]] void throwFileError(const char* key);

/// A file that could not be opened or written, with the system's reason for it.
class WriteFailure : public tr_exception {
public:
    /// `key` is in the context "AvroTrException"; `errorNumber` is the failed call's `errno`, 0 when there was none.
    WriteFailure(const char* key, int errorNumber) : tr_exception("AvroTrException", key), m_errorNumber(errorNumber) {}

    int errorNumber() const { return m_errorNumber; }

private:
    int m_errorNumber;
};

class FrameOutputStream final : public avro::OutputStream {
public:
    /// Truncates the file. `expectedSize` is only the total of `progress`, which may be null.
    FrameOutputStream(const QString& path, std::uint64_t expectedSize, Approximator::Proxy* progress);

    void write(avro::Bytes bytes) override;

    /// Makes `close` put the content digest into the 16 bytes at `offset` of the stream, which must lie in the
    /// first frame.
    void sealContentAt(std::size_t offset) { m_contentDigestOffset = offset; }

    /// Writes the last frames. Without this the file is incomplete: the destructor writes nothing.
    void close();

private:
    void writeBatch(std::size_t size);
    void noteDigests(std::span<std::uint8_t> batch);
    void writeContentDigest();

    QFile m_file;
    std::shared_ptr<Approximator::Stepper> m_stepper;
    std::unique_ptr<std::uint8_t[]> m_batch;
    std::size_t m_used = 0; ///< The gaps left for digests included.
    std::optional<std::size_t> m_contentDigestOffset;
    QCryptographicHash m_contentHash{QCryptographicHash::Md5};
    std::vector<std::uint8_t> m_firstFrame; ///< As written, for the content digest.
};

class FrameInputStream final : public avro::InputStream {
public:
    /// `progress` may be null.
    FrameInputStream(const QString& path, Approximator::Proxy* progress);

    /// The first bytes of the file, unchecked. Only before the first `next`.
    QByteArray peek(int size);

    /// One payload. A damaged or missing frame is "file_corrupt" once it is asked for, and not before.
    avro::Bytes next() override;
    std::uint64_t bytesLeft() const override { return m_fileSize - m_consumed; }

    /// Once the data has been read: "file_corrupt" when anything but an empty last frame follows, or when
    /// `contentDigest` is given and differs from that of the frames read.
    void finish(const std::optional<QByteArray>& contentDigest);

    /// Reads the frames that are left, and tells whether the content is the one whose digest is given. Throws
    /// "file_corrupt" for a damaged frame.
    bool hasContent(const QByteArray& contentDigest);

private:
    void readBatch();
    void reportTaken(std::size_t bytes);

    QFile m_file;
    std::shared_ptr<Approximator::Stepper> m_stepper;
    std::uint64_t m_fileSize = 0;
    std::uint64_t m_reportEvery = 0;
    std::uint64_t m_consumed = 0;
    std::vector<std::uint8_t> m_batch;
    std::vector<std::uint8_t> m_frameIsSound;
    std::size_t m_nextFrame = 0;
    bool m_lastFrameRead = false;
    bool m_firstFrameRead = false;
    QCryptographicHash m_contentHash{QCryptographicHash::Md5};
};

} // namespace MorvaneAvro
