/*
 * Cuts a byte stream into frames that end in an MD5 digest of their payload, and checks them on
 * the way back. Output collects in a batch whose frames are sealed in parallel; input is read and
 * checked by the batch, then handed out frame by frame. Both sides hash the digests of the frames
 * after the first into a content digest, which close() can write into the first frame. A frame
 * below full size marks the end.
 */
#include "container/frame_stream.h"

#include "core/progress/approximator.h"
#include "core/tr_exception.h"

#include <QCryptographicHash>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>

namespace MorvaneAvro {

namespace {

// A whole number of frames, so that a short frame can only come at the end of the file, which is
// how next() recognises the last one.
constexpr std::size_t kBatchSize = 10 * 1024 * 1024;
static_assert(kBatchSize % kFrameSize == 0);
/// A read reports at every such share of the file, and at least every MiB.
constexpr std::uint64_t kReadReports = 100;
constexpr std::uint64_t kLeastReportedRead = 1024 * 1024;

std::size_t frameCount(std::size_t batchSize) {
    return (batchSize + kFrameSize - 1) / kFrameSize;
}

std::span<std::uint8_t> frameOf(std::span<std::uint8_t> batch, std::size_t index) {
    return batch.subspan(index * kFrameSize, std::min(kFrameSize, batch.size() - index * kFrameSize));
}

// `frame` must be at least a digest long, or the payload size would wrap around; isSound() tests
// that first.
QByteArray digestOfPayload(avro::Bytes frame) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size() - kDigestSize));
    return hash.result();
}

void seal(std::span<std::uint8_t> frame) {
    std::memcpy(frame.last(kDigestSize).data(), digestOfPayload(frame).constData(), kDigestSize);
}

avro::Bytes digestOf(avro::Bytes frame) {
    return frame.last(kDigestSize);
}

/// An empty last frame adds nothing: writers may leave it out.
void addToContent(QCryptographicHash& content, avro::Bytes frame) {
    if (frame.size() > kDigestSize)
        content.addData(reinterpret_cast<const char*>(digestOf(frame).data()), kDigestSize);
}

bool isSound(avro::Bytes frame) {
    return frame.size() >= kDigestSize &&
           std::memcmp(frame.last(kDigestSize).data(), digestOfPayload(frame).constData(), kDigestSize) == 0;
}

void reportBatch(Approximator::Stepper* stepper, std::size_t size) {
    if (!stepper)
        return;
    stepper->checkHalt();
    stepper->advance(size);
}

} // namespace

void throwFileError(const char* key) {
    throw tr_exception("AvroTrException", key);
}

FrameOutputStream::FrameOutputStream(const QString& path, std::uint64_t expectedSize, Approximator::Proxy* progress)
    : m_file(path), m_batch(std::make_unique_for_overwrite<std::uint8_t[]>(kBatchSize)) {
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw WriteFailure(QT_TRANSLATE_NOOP("AvroTrException", "file_cannot_write"), errno);
    if (progress)
        m_stepper = progress->toStepper(expectedSize);
}

void FrameOutputStream::write(avro::Bytes bytes) {
    while (!bytes.empty()) {
        // `m_used` never rests inside the space of a digest, so this is at least one byte. Writing
        // kPayloadSize + 10 bytes to an empty batch takes two passes: the first fills a payload
        // and skips to kFrameSize, the second ends at kFrameSize + 10.
        const std::size_t size = std::min(bytes.size(), kPayloadSize - m_used % kFrameSize);
        std::memcpy(m_batch.get() + m_used, bytes.data(), size);
        bytes = bytes.subspan(size);
        m_used += size;
        if (m_used % kFrameSize == kPayloadSize)
            m_used += kDigestSize;
        if (m_used == kBatchSize)
            writeBatch(kBatchSize);
    }
}

void FrameOutputStream::writeBatch(std::size_t size) {
    const std::span batch(m_batch.get(), size);
    // Frames do not overlap, so they can be sealed in any order. The content hash depends on the
    // order and needs the finished digests, so it follows in sequence.
    tbb::parallel_for(std::size_t(0), frameCount(size), [&](std::size_t i) { seal(frameOf(batch, i)); });
    noteDigests(batch);

    const qint64 offset = m_file.pos();
    const auto length = static_cast<qint64>(size);
    errno = 0;
    if (m_file.write(reinterpret_cast<const char*>(batch.data()), length) != length)
        throw WriteFailure(QT_TRANSLATE_NOOP("AvroTrException", "file_write_failed"), errno);
#ifdef Q_OS_LINUX
    // The disk works while the next batch is encoded, which leaves little for the final sync to wait for.
    sync_file_range(m_file.handle(), offset, length, SYNC_FILE_RANGE_WRITE);
#endif
    m_used = 0;
    reportBatch(m_stepper.get(), size);
}

void FrameOutputStream::noteDigests(std::span<std::uint8_t> batch) {
    std::size_t frame = 0;
    // The first frame is kept aside and left out of the content hash, since it is to hold that
    // hash and then gets a new digest. Later batches are hashed from their frame 0.
    if (m_firstFrame.empty()) {
        const auto first = frameOf(batch, frame++);
        m_firstFrame.assign(first.begin(), first.end());
    }
    for (; frame < frameCount(batch.size()); ++frame)
        addToContent(m_contentHash, frameOf(batch, frame));
}

void FrameOutputStream::writeContentDigest() {
    const std::size_t offset = *m_contentDigestOffset;
    if (offset + kDigestSize > m_firstFrame.size() - kDigestSize)
        throw std::logic_error("The content digest lies beyond the first frame");
    std::memcpy(m_firstFrame.data() + offset, m_contentHash.result().constData(), kDigestSize);
    // Sealed again only after the copy, as the frame's own digest covers the bytes just changed.
    seal(m_firstFrame);
    const auto length = static_cast<qint64>(m_firstFrame.size());
    errno = 0;
    if (!m_file.seek(0) || m_file.write(reinterpret_cast<const char*>(m_firstFrame.data()), length) != length)
        throw WriteFailure(QT_TRANSLATE_NOOP("AvroTrException", "file_write_failed"), errno);
}

void FrameOutputStream::close() {
    if (!m_file.isOpen())
        return;
    // The last frame is always a short one, if need be with an empty payload.
    writeBatch(m_used + kDigestSize);
    if (m_contentDigestOffset)
        writeContentDigest();
    errno = 0;
    m_file.close();
    if (m_file.error() != QFile::NoError)
        throw WriteFailure(QT_TRANSLATE_NOOP("AvroTrException", "file_write_failed"), errno);
    if (m_stepper)
        m_stepper->advance(m_stepper->total() - m_stepper->current());
}

FrameInputStream::FrameInputStream(const QString& path, Approximator::Proxy* progress) : m_file(path) {
    if (!m_file.exists())
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "file_non_existent"));
    if (!m_file.open(QIODevice::ReadOnly))
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "file_cannot_read"));
    m_fileSize = m_file.size();
    // For 50 MiB a hundredth is 0.5 MiB, so 1 MiB applies; for 1000 MiB it is 10 MiB. Never zero,
    // as reportTaken() divides by it.
    m_reportEvery = std::max(m_fileSize / kReadReports, kLeastReportedRead);
    if (progress)
        m_stepper = progress->toStepper(m_fileSize);
}

QByteArray FrameInputStream::peek(int size) {
    // These bytes are not checked yet, and the position stays. They come from the start of the
    // file only before the first batch is read.
    return m_file.peek(size);
}

void FrameInputStream::readBatch() {
    m_batch.resize(std::min<std::uint64_t>(kBatchSize, bytesLeft()));
    const auto length = static_cast<qint64>(m_batch.size());
    if (length > 0 && m_file.read(reinterpret_cast<char*>(m_batch.data()), length) != length)
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "file_read_failed"));
    if (m_stepper)
        m_stepper->checkHalt();

    // A bad frame is only noted here. next() throws when it gets there, so sound frames before it
    // are still delivered.
    m_frameIsSound.resize(frameCount(m_batch.size()));
    tbb::parallel_for(std::size_t(0), m_frameIsSound.size(),
                      [&](std::size_t i) { m_frameIsSound[i] = isSound(frameOf(m_batch, i)); });
    m_nextFrame = 0;
}

avro::Bytes FrameInputStream::next() {
    if (m_lastFrameRead)
        return {};
    if (m_nextFrame == m_frameIsSound.size())
        readBatch();
    // An empty batch means that the file ended without a short frame, as one cut at a frame
    // boundary does.
    if (m_batch.empty() || !m_frameIsSound[m_nextFrame])
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "file_corrupt"));
    const avro::Bytes frame = frameOf(m_batch, m_nextFrame++);
    // False on the first call, which keeps the first frame out of the hash, as noteDigests() does.
    if (std::exchange(m_firstFrameRead, true))
        addToContent(m_contentHash, frame);
    m_consumed += frame.size();
    reportTaken(frame.size());
    m_lastFrameRead = frame.size() < kFrameSize;
    return frame.first(frame.size() - kDigestSize);
}

/// The stepper reports at most every 0.2 s by itself; the end of the file always reports.
void FrameInputStream::reportTaken(std::size_t bytes) {
    if (!m_stepper)
        return;
    m_stepper->advance(bytes);
    // `m_consumed` already includes `bytes`. With a report every 100, going from 190 to 210
    // changes the quotient from 1 to 2 and reports; going on to 230 does not.
    const bool crossedAReport = m_consumed / m_reportEvery != (m_consumed - bytes) / m_reportEvery;
    if (crossedAReport && m_consumed < m_fileSize)
        m_stepper->report();
}

bool FrameInputStream::hasContent(const QByteArray& contentDigest) {
    // Takes all remaining frames. A bad one throws "file_corrupt" here instead of giving false.
    while (!next().empty()) {
    }
    return bytesLeft() == 0 && contentDigest == m_contentHash.result();
}

void FrameInputStream::finish(const std::optional<QByteArray>& contentDigest) {
    // The order matters: with no bytes left, next() would throw for a file that leaves out its
    // empty last frame.
    const bool onlyAnEmptyFrameFollows = m_lastFrameRead || bytesLeft() == 0 || next().empty();
    if (!onlyAnEmptyFrameFollows || bytesLeft() > 0 || (contentDigest && *contentDigest != m_contentHash.result()))
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "file_corrupt"));
}

} // namespace MorvaneAvro
