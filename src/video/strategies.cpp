/*
 * Selects frames at even steps or by the times of telemetry samples. The even strategies compute
 * their indices on request, while `Telemetry` prepares its list as soon as it is told the video.
 * None of them looks at the pictures.
 */
#include "video/strategies.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace ImageExtraction {

namespace {

/// Of two that are equally near, the earlier.
std::uint64_t nearestFrame(const std::map<double, std::uint64_t>& framesByTime, double time) {
    const auto next = framesByTime.lower_bound(time);
    // `framesByTime` must not be empty, or this would dereference its end.
    if (next == framesByTime.begin())
        return next->second;
    const auto previous = std::prev(next);
    return (next != framesByTime.end() && next->first - time < time - previous->first ? next : previous)->second;
}

} // namespace

unsigned EvenlySpaced::expectedFrameCount() const {
    // Matches the loop in `selectFrames`: 100 frames at a spacing of 30 give 4, namely 0, 30, 60
    // and 90.
    return video().frameCount > 0 ? unsigned(std::max(1.0, std::ceil(video().frameCount / m_spacing))) : 0;
}

std::vector<std::uint64_t> EvenlySpaced::selectFrames(FrameReader&, Approximator::Proxy&) const {
    std::vector<std::uint64_t> frames;
    // A spacing of 2.5 gives 0, 2, 5, 7; at 1 or more, no index repeats.
    for (double position = 0; position < video().frameCount; position += m_spacing)
        frames.push_back(std::uint64_t(position));
    return frames;
}

double Fps::setFps(double rate) {
    setSpacing(video().fps / rate);
    return spacing();
}

void Telemetry::setVideoInfo(const VideoInfo& video) {
    ImageExtractorStrategy::setVideoInfo(video);
    m_frames.clear();
    if (!video.valid)
        return;
    const StreamTelemetry samples = readStreamTelemetry(video.path);
    if (samples.empty())
        return;
    std::map<double, std::uint64_t> framesByTime;
    for (const auto& [index, time] : readFrameTimestamps(video.path))
        framesByTime.emplace(time, index);
    if (framesByTime.empty())
        return;

    // Samples that share a nearest frame select it once, and the set sorts the indices.
    std::set<std::uint64_t> nearest;
    for (const auto& [time, sample] : samples)
        nearest.insert(nearestFrame(framesByTime, time));
    m_frames.assign(nearest.begin(), nearest.end());
}

} // namespace ImageExtraction
