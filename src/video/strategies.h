/// The ways to choose the frames of a video.
#pragma once

#include "video/frame_reader.h"

#include <cstdint>
#include <vector>

namespace Approximator {
class Proxy;
}

namespace ImageExtraction {

class ImageExtractorStrategy {
public:
    virtual ~ImageExtractorStrategy() = default;

    virtual void setVideoInfo(const VideoInfo& video) { m_video = video; }
    /// What to tell the user beforehand.
    virtual unsigned expectedFrameCount() const = 0;

    /// The ascending indices of the frames to write, each once. A strategy that looks at the pictures reads them from
    /// `frames` and reports to `progress`, and may throw `StopError`.
    virtual std::vector<std::uint64_t> selectFrames(FrameReader& frames, Approximator::Proxy& progress) const = 0;
    /// The part of an extraction's time that `selectFrames` takes, from 0 to 1.
    virtual double selectionShare() const { return 0; }

protected:
    const VideoInfo& video() const { return m_video; }

private:
    VideoInfo m_video;
};

/// Frame 0 and then one in every so many, which need not be a whole number.
class EvenlySpaced : public ImageExtractorStrategy {
public:
    unsigned expectedFrameCount() const override;
    std::vector<std::uint64_t> selectFrames(FrameReader& frames, Approximator::Proxy& progress) const override;

protected:
    double spacing() const { return m_spacing; }
    /// Never less than 1.
    void setSpacing(double frames) { m_spacing = frames > 1 ? frames : 1; }

private:
    double m_spacing = 1;
};

class NthFrame final : public EvenlySpaced {
public:
    explicit NthFrame(int step = 1) { setStep(step); }

    int step() const { return int(spacing()); }
    void setStep(int step) { setSpacing(step); }
};

class Fps final : public EvenlySpaced {
public:
    /// Call it once the video is known. Answers the step in frames; a rate of 0 gives the first frame alone.
    double setFps(double rate);
    double fps() const { return video().fps / spacing(); }
};

/// The frame nearest in time to each sample of the video's telemetry.
class Telemetry final : public ImageExtractorStrategy {
public:
    /// Reads through the file.
    void setVideoInfo(const VideoInfo& video) override;
    unsigned expectedFrameCount() const override { return unsigned(m_frames.size()); }
    std::vector<std::uint64_t> selectFrames(FrameReader&, Approximator::Proxy&) const override { return m_frames; }

private:
    std::vector<std::uint64_t> m_frames;
};

} // namespace ImageExtraction
