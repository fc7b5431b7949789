/// Whether a large block's cameras are adjusted again from their remembered focal lengths, foreseen from a sample of
/// its landmarks long before the global engine's cameras' pass tells it. That pass ends after most of the engine's
/// time: on the rendered flight of 168 photographs 80 s after the first structure, while not knowing whether the
/// adjustment again (about 0.57 of the engine's time where it runs) follows keeps any time left from holding within a
/// fifth. The probe runs the engine's passes (the centres, the poses, then the cameras) on every so many landmarks of
/// the first structure, on a core of its own beside the engine, which mostly keeps one busy, and judges the focal
/// lengths it ends with as `FocalLengthGuard` judges the engine's after its cameras' pass: the sample holds the
/// block's systematic errors, which drive the drift. On that flight every 16th landmark ended with its focal length
/// drifted by 2.7690 %, the block by 2.7713 %, where the guard asks a fifth of its limit of 5 % either way. It moves
/// nothing of the engine's scene: the result is the engine's own.
#pragma once

#include "orientation/pipeline/focal_length_guard.h"
#include "sfm/adjustment/bundle_adjustment.h"

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class AdjustingAgainProbe {
public:
    /// The observations of the sample, about: on the rendered flight's 2.5 million, every 16th landmark, whose passes
    /// take some 5 s of a core where the engine's take 73 s.
    static constexpr std::size_t kSampleObservations = 150'000;
    /// The least share of the landmarks left out: on fewer observations the engine's passes themselves end before a
    /// sample's would tell much sooner.
    static constexpr std::size_t kLeastSampling = 4;
    /// Starts on `structure`, the engine's first one, refined as the engine refines it with `intrinsicMode` in its
    /// cameras' pass, with every `every`th landmark, by default as `sampling` gives it; none where the block is too
    /// small for a sample. `halt` is the job's: the probe pauses and stops with it. `guard` must outlive the probe.
    /// `ended`, when given, is told the verdict from the probe's thread as soon as it is known, unless the probe was
    /// given up: the engine's pass then running may take many seconds more before `verdict` is asked. It must not
    /// throw.
    using Ended = std::function<void(std::optional<bool> verdict)>;
    static std::unique_ptr<AdjustingAgainProbe> start(const multiview::sfm::SfM_Data& structure,
                                                      const FocalLengthGuard& guard, int intrinsicMode,
                                                      multiview::sfm::HaltCheck halt, std::size_t every = 0,
                                                      Ended ended = {});
    /// Waits for the probe, which gives up between its passes.
    ~AdjustingAgainProbe();
    AdjustingAgainProbe(const AdjustingAgainProbe&) = delete;
    AdjustingAgainProbe& operator=(const AdjustingAgainProbe&) = delete;

    /// Whether `FocalLengthGuard::wouldAdjustAgain` will say that the block is adjusted again, once the probe has
    /// ended; none while it runs, where it failed, and where its sample lies too near the limit. Does not block.
    std::optional<bool> verdict();
    /// The landmarks sampled.
    std::size_t landmarks() const { return m_landmarks; }
    /// The largest drift of a focal length that the sample ended with, as a share of it, once it has ended.
    std::optional<double> drift();
    /// How long the probe took, once it has ended.
    std::optional<double> seconds();

    /// The landmarks of `structure` that a sample keeps: every so many in the order of their ids, or all.
    static std::size_t sampling(const multiview::sfm::SfM_Data& structure);

private:
    struct Outcome {
        std::optional<bool> verdict;
        std::optional<double> drift;
        double seconds = 0;
    };
    AdjustingAgainProbe(multiview::sfm::SfM_Data sample, const FocalLengthGuard& guard, int intrinsicMode,
                        multiview::sfm::HaltCheck halt, Ended ended);
    Outcome run(multiview::sfm::SfM_Data sample, const FocalLengthGuard& guard, int intrinsicMode,
                multiview::sfm::HaltCheck halt) const;
    const Outcome* outcome();

    std::size_t m_landmarks;
    std::atomic<bool> m_cancelled = false;
    std::future<Outcome> m_running;
    std::optional<Outcome> m_outcome;
};
