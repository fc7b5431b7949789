#include "video/frame_reader.h"

#include "image/raster/image_conversion.h"

#include <QFile>
#include <QFileInfo>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace ImageExtraction {

namespace {

/// A seek decodes from a key frame well before its target, so nearer frames are reached sooner by going on.
constexpr std::uint64_t kShortestSeek = 250;
/// In frames.
constexpr double kLargestTimingDrift = 0.25;

bool open(cv::VideoCapture& capture, const QString& path) {
    return capture.open(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString(), cv::CAP_FFMPEG);
}

/// The capture finds a frame by its nominal time, which is another frame's when the rate varies, as that of phones
/// does.
bool isEvenlyTimed(const FrameTimestamps& timestamps, double fps) {
    return !timestamps.empty() && std::ranges::all_of(timestamps, [&](const auto& frame) {
        return std::abs((frame.second - timestamps.begin()->second) * fps - double(frame.first)) < kLargestTimingDrift;
    });
}

} // namespace

VideoInfo readVideoInfo(const QString& path) {
    cv::VideoCapture capture;
    if (!open(capture, path))
        return {};
    double frameCount = capture.get(cv::CAP_PROP_FRAME_COUNT);
    // A recording that was never closed states no length.
    if (!(frameCount >= 1))
        frameCount = double(readFrameTimestamps(path).size());
    return {capture.get(cv::CAP_PROP_FPS), int(std::min<double>(frameCount, INT_MAX)), true, path};
}

FrameReader::FrameReader(const QString& path, const FrameTimestamps& timestamps)
    : m_path(path), m_capture(std::make_unique<cv::VideoCapture>()) {
    m_canSeek = open(*m_capture, path) && isEvenlyTimed(timestamps, m_capture->get(cv::CAP_PROP_FPS));
}

FrameReader::~FrameReader() = default;

QImage FrameReader::read(std::uint64_t index) {
    cv::Mat frame;
    if (!moveTo(index) || !m_capture->read(frame))
        return {};
    ++m_position;
    return ImageUtils::cvMatToQImage(frame);
}

bool FrameReader::moveTo(std::uint64_t index) {
    const std::uint64_t framesToDecode = index < m_position ? index : index - m_position;
    if (m_canSeek && framesToDecode >= kShortestSeek) {
        m_capture->set(cv::CAP_PROP_POS_FRAMES, double(index));
        m_position = std::uint64_t(std::max(0.0, m_capture->get(cv::CAP_PROP_POS_FRAMES)));
    }
    if (index < m_position) {
        open(*m_capture, m_path);
        m_position = 0;
    }
    while (m_position < index && m_capture->grab())
        ++m_position;
    return m_position == index;
}

} // namespace ImageExtraction
