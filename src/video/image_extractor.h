/// Turns a video into JPEG files that the rest of the program takes for photographs.
#pragma once

#include "video/strategies.h"

#include <QDir>

#include <memory>
#include <optional>
#include <vector>

namespace ImageExtraction {

struct FrameData {
    QString path;
    /// Where the video's telemetry covers the frame. Its position is latitude, longitude and altitude, and its
    /// `id_view` the frame's place among those written.
    std::optional<BundlePosePrior> posePrior;
};

class ImageExtractor {
public:
    /// Whichever of these two comes last tells the strategy of the video.
    VideoInfo setVideo(const QString& path);
    void setStrategy(std::shared_ptr<ImageExtractorStrategy> strategy);
    void setOutputDirectory(const QString& path) { m_outputDirectory.setPath(path); }

    const VideoInfo& videoInfo() const { return m_videoInfo; }
    const std::shared_ptr<ImageExtractorStrategy>& strategy() const { return m_strategy; }
    const QDir& outputDirectory() const { return m_outputDirectory; }

    /// Writes frame 42 of "clip.mp4" as "clip-0000042.jpg", and answers the frames in their order. A video that is
    /// cut short gives the frames that it has; without a valid video and a strategy nothing happens.
    /// Throws `StopError`, or `std::runtime_error` with a text for the user; frames written until then stay.
    std::vector<FrameData> run(Approximator::Proxy& progress) const;

private:
    QDir m_outputDirectory;
    VideoInfo m_videoInfo;
    std::shared_ptr<ImageExtractorStrategy> m_strategy;
};

} // namespace ImageExtraction
