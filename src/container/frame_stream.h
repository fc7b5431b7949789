/// The files beneath the encoder and decoder: a sequence of frames of 8176 bytes of payload followed by its MD5
/// digest. Only the last frame is shorter.
///
/// Frames are moved 10 MiB at a time, with their digests computed on all cores; each such batch advances the progress
/// and checks for a halt. Errors are `tr_exception`s of the context "AvroTrException", and `StopError`.
#pragma once

#include "container/avro/stream.h"

#include <QFile>

#include <memory>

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

class FrameOutputStream final : public avro::OutputStream {
public:
    /// Truncates the file. `expectedSize` is only the total of `progress`, which may be null.
    FrameOutputStream(const QString& path, std::uint64_t expectedSize, Approximator::Proxy* progress);

    void write(avro::Bytes bytes) override;

    /// Writes the last frames. Without this the file is incomplete: the destructor writes nothing.
    void close();

private:
    void writeBatch(std::size_t size);

    QFile m_file;
    std::shared_ptr<Approximator::Stepper> m_stepper;
    std::unique_ptr<std::uint8_t[]> m_batch;
    std::size_t m_used = 0; ///< The gaps left for digests included.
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

private:
    void readBatch();

    QFile m_file;
    std::shared_ptr<Approximator::Stepper> m_stepper;
    std::uint64_t m_fileSize = 0;
    std::uint64_t m_consumed = 0;
    std::vector<std::uint8_t> m_batch;
    std::vector<std::uint8_t> m_frameIsSound;
    std::size_t m_nextFrame = 0;
    bool m_lastFrameRead = false;
};

} // namespace MorvaneAvro
