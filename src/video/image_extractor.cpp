/*
 * Extracts the selected frames of a video into tagged JPEG files. `run` lets the strategy select
 * indices first and then sends them through a pipeline that decodes one after another, encodes in
 * parallel, and tags and writes in order. Selection and extraction use the same `FrameReader`, one
 * after the other, because it serves one thread at a time. Errors leave as exceptions, and files
 * written before them remain.
 */
#include "video/image_extractor.h"

#include "core/files/file_io.h"
#include "core/files/working_folder.h"
#include "core/log.h"
#include "core/pipeline.h"
#include "core/progress/approximator.h"
#include "video/geotags.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>

#include <cerrno>
#include <stdexcept>

namespace ImageExtraction {

namespace {

// Bounds the memory held by decoded pictures that wait for encoding or writing.
constexpr std::size_t kFramesInFlight = 8;
constexpr int kJpegQuality = 100;
// A minimum: a longer index keeps all its digits. The zeros make names sort in frame order up to
// 9999999.
constexpr int kIndexDigits = 7;

template <class Content>
struct Frame {
    std::uint64_t index = 0;
    Content content;
};

[[noreturn]] void throwWriteError(const QString& path, int errorNumber) {
    throw std::runtime_error(writeFailureText(path, errorNumber).toStdString());
}

// Runs on several threads at once, so it uses nothing but its argument and locals.
Frame<QByteArray> encode(const Frame<QImage>& frame) {
    QBuffer buffer;
    if (!frame.content.save(&buffer, "JPG", kJpegQuality))
        throw std::runtime_error("Could not encode frame " + std::to_string(frame.index));
    return {frame.index, buffer.data()};
}

/// Names, tags and stores encoded frames, and lists them.
class FrameWriter {
public:
    FrameWriter(const QString& videoPath, const FrameTimestamps& timestamps, const QDir& folder)
        : m_folder(folder),
          m_baseName(QFileInfo(videoPath).completeBaseName()),
          m_timestamps(timestamps),
          m_telemetry(readStreamTelemetry(videoPath)) {
        // `rbegin` needs an entry. Without timestamps the start stays invalid, but then no frame
        // finds a time to add to it either.
        if (!timestamps.empty())
            m_recordingStart = videoCreationTime(videoPath, timestamps.rbegin()->second);
    }

    void writeFrame(const Frame<QByteArray>& frame) {
        FrameData data{.path = pathOf(frame.index)};
        QDateTime captureTime;
        if (const auto time = m_timestamps.find(frame.index); time != m_timestamps.end()) {
            // Timestamps are seconds from the start of the recording: 2.5 adds 2500 ms.
            captureTime = m_recordingStart.addMSecs(qint64(time->second * 1000));
            data.posePrior = posePriorAt(m_telemetry, time->second);
        } else {
            warn("Failed to get timestamp for frame ", frame.index);
        }
        // The frame is listed only after it is stored, so the present size is the place it will
        // get.
        if (data.posePrior)
            data.posePrior->id_view = m_written.size();
        else
            warn("No pose prior for frame", frame.index);

        // Cleared so that a failure is not reported with the error of some earlier call.
        errno = 0;
        if (!writeFile(data.path, withGeotags(frame.content, captureTime, data.posePrior)))
            throwWriteError(data.path, errno);
        m_written.push_back(std::move(data));
    }

    const std::vector<FrameData>& written() const { return m_written; }

private:
    QString pathOf(std::uint64_t index) const {
        // Both texts go into one `arg` call, so a video name that itself contains "%2" is left as
        // it is.
        return m_folder.filePath(
            QString("%1-%2.jpg").arg(m_baseName, QString::number(index).rightJustified(kIndexDigits, '0')));
    }

    void warn(const char* text, std::uint64_t index) const {
        logErr() << text << index << "(" << pathOf(index).toStdString() << ")\n";
    }

    QDir m_folder;
    QString m_baseName;
    // A reference: the map must outlive the writer.
    const FrameTimestamps& m_timestamps;
    StreamTelemetry m_telemetry;
    QDateTime m_recordingStart;
    std::vector<FrameData> m_written;
};

// Each index that is read from the video advances the progress once, here when it repeats a
// picture and otherwise after writing.
void extractFrames(const std::vector<std::uint64_t>& indices, FrameReader& reader, FrameWriter& writer,
                   Approximator::Proxy& progress) {
    const auto stepper = progress.stepper(indices.size());
    auto next = indices.begin();
    // A decoder that cannot reach a frame, or a video that repeats one, gives the same picture again.
    QImage lastKept;
    // Answers the next picture that differs from the last one kept. With indices 0, 30 and 60,
    // where 30 looks like 0, the second call skips 30 and answers 60. It changes `next` and
    // `lastKept` without a lock, so its calls must not overlap.
    const auto read = [&](tbb::flow_control& flow) {
        Frame<QImage> frame;
        while (next != indices.end() && frame.content.isNull()) {
            stepper->checkHalt();
            frame = {*next, reader.read(*next)};
            ++next;
            // The video has ended early, so the remaining indices are given up.
            if (frame.content.isNull())
                break;
            if (frame.content == lastKept) {
                // Emptied to keep the loop going, and to stop the pipeline when this was the last
                // index.
                frame.content = QImage();
                stepper->advance();
            }
        }
        if (frame.content.isNull())
            flow.stop();
        else
            lastKept = frame.content;
        return frame;
    };
    const auto write = [&](const Frame<QByteArray>& frame) {
        writer.writeFrame(frame);
        stepper->advance();
    };

    using tbb::filter_mode;
    // Encoding may finish out of order; the sink restores the order, which the `id_view` numbers
    // and the list of written frames rely on.
    GuardedPipeline pipeline;
    pipeline.run(kFramesInFlight, pipeline.source<Frame<QImage>>(read) &
                                      pipeline.stage<Frame<QImage>, Frame<QByteArray>>(filter_mode::parallel, &encode) &
                                      pipeline.sink<Frame<QByteArray>>(filter_mode::serial_in_order, write));
}

} // namespace

VideoInfo ImageExtractor::setVideo(const QString& path) {
    m_videoInfo = readVideoInfo(path);
    // Passed on even when invalid, so that a strategy can drop what it derived from the previous
    // video.
    if (m_strategy)
        m_strategy->setVideoInfo(m_videoInfo);
    return m_videoInfo;
}

void ImageExtractor::setStrategy(std::shared_ptr<ImageExtractorStrategy> strategy) {
    m_strategy = std::move(strategy);
    if (m_strategy && m_videoInfo.valid)
        m_strategy->setVideoInfo(m_videoInfo);
}

std::vector<FrameData> ImageExtractor::run(Approximator::Proxy& progress) const {
    if (!m_strategy || !m_videoInfo.valid)
        return {};
    const FrameTimestamps timestamps = readFrameTimestamps(m_videoInfo.path);
    FrameReader reader(m_videoInfo.path, timestamps);
    FrameWriter writer(m_videoInfo.path, timestamps, m_outputDirectory);
    // Before a selection that may take hours.
    if (!QDir().mkpath(m_outputDirectory.absolutePath()))
        throwWriteError(m_outputDirectory.absolutePath(), errno);

    // A strategy with a share of 0.97 leaves 0.03 of the progress for writing.
    const auto parts = progress.main({m_strategy->selectionShare(), 1 - m_strategy->selectionShare()});
    extractFrames(m_strategy->selectFrames(reader, parts->part(0)), reader, writer, parts->part(1));
    return writer.written();
}

} // namespace ImageExtraction
