#pragma once

#include "video/video_streams.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

namespace cv {
class VideoCapture;
}

namespace ImageExtraction {

struct VideoInfo {
    double fps = 1;
    int frameCount = 0; ///< As the file states it: one that is cut short has fewer frames.
    bool valid = false;
    QString path;
};

/// Not valid, and without a path, when the file cannot be opened as a video.
VideoInfo readVideoInfo(const QString& path);

/// Decodes frames by their index. Rising order is the fast one. Serves one thread at a time.
class FrameReader {
public:
    FrameReader(const QString& path, const FrameTimestamps& timestamps);
    ~FrameReader();

    /// As `Format_RGB888`; null when the video ends before that frame.
    QImage read(std::uint64_t index);

private:
    bool moveTo(std::uint64_t index);

    QString m_path;
    std::unique_ptr<cv::VideoCapture> m_capture;
    bool m_canSeek = false;
    std::uint64_t m_position = 0;
};

} // namespace ImageExtraction
