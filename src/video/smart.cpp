/*
 * Selects frames by comparing the features of each candidate with those of a reference frame.
 * `Smart::selectFrames` sets up the scoring and a `Controller`, and `FrameAnalysis` feeds that
 * controller in sweeps of a parallel pipeline. Decoding and judging follow the frame order, while
 * feature extraction and hashing run in parallel. When a choice sends the controller back to a
 * frame that it has not kept, the sweep ends and a new one starts there.
 */
#include "video/smart.h"

#include "core/pipeline.h"
#include "core/platform/system.h"
#include "core/progress/approximator.h"
#include "multiview/features/feature_extractor.h"
#include "video/smart_controller.h"

#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>

namespace ImageExtraction {

using namespace SmartAlgorithm;

namespace {

// With a best score of 0.8, a later score must fall below 0.64 to end the search.
constexpr double kDefaultDropThreshold = 0.2;
constexpr const char* kDropThresholdKey = "drop_threshold";
// Both the defaults and the reading of the parameters go through this table, so a key stands in
// one place.
constexpr std::pair<const char*, double ScoreParameters::*> kScoreKeys[] = {
    {"wanted_overlap", &ScoreParameters::wantedOverlap},
    {"overlap_score_weight", &ScoreParameters::overlapWeight},
    {"matching_score_weight", &ScoreParameters::matchingWeight},
    {"blur_score_weight", &ScoreParameters::blurWeight},
};

/// Of the machine's memory, for the frames whose features are being found.
constexpr double kMemoryShare = 0.25;

multiview::GreyImage toGrey(const QImage& rgb) {
    multiview::GreyImage grey(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        // Fetched for each row because `QImage` pads rows to four bytes: 5 pixels take 15 bytes
        // but 16 are stored.
        const uchar* pixel = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x, pixel += 3)
            grey(y, x) = multiview::greyOf({pixel[0], pixel[1], pixel[2]});
    }
    return grey;
}

// With 16 GiB of memory a quarter is 4 GiB, which fits 8 frames of 500 MiB. At least one is
// allowed, however large, and at most two per thread.
std::size_t framesInFlight(QSize size) {
    const std::uint64_t each = multiview::FeatureExtractorCPU().workingMemory(size.width(), size.height());
    const auto fitting = std::size_t(kMemoryShare * double(physicalMemoryBytes()) / double(each));
    return std::clamp<std::size_t>(fitting, 1, 2 * tbb::this_task_arena::max_concurrency());
}

/// Decodes the frames in order, analyses them in parallel and shows them to the controller in order again.
class FrameAnalysis {
public:
    FrameAnalysis(FrameReader& frames, std::uint64_t frameCount, Controller& controller, Approximator::Stepper& stepper)
        : m_frames(frames), m_end(frameCount), m_controller(controller), m_stepper(stepper) {}

    void run() {
        const QImage first = m_frames.read(0);
        if (first.isNull())
            return;
        // `finish` is asked only once the controller waits past the end. Its last choice can send
        // the controller back, which takes another sweep. `m_end` may shrink during a sweep.
        while (m_controller.nextFrame() < m_end || !m_controller.finish())
            sweep(framesInFlight(first.size()));
    }

private:
    // Filled stage by stage: decoding sets the index and image, analysis the size, blur and
    // regions, and the serial stage the centre.
    struct Item {
        std::uint64_t index = 0;
        QImage image;
        QSize size;
        double blur = 0;
        multiview::Regions regions;
        multiview::MeanDescriptor centre;
    };
    using FramePtr = Controller::FramePtr;

    /// From the frame that the controller waits for, until the video ends or the controller wants to go back.
    void sweep(std::size_t inFlight) {
        m_nextToDecode = m_controller.nextFrame();
        m_wentBack = false;
        constexpr auto inOrder = tbb::filter_mode::serial_in_order;
        constexpr auto parallel = tbb::filter_mode::parallel;
        GuardedPipeline pipeline;
        // The centre is set in a serial stage in frame order, so the same frame supplies it on any
        // number of cores. Hashing needs it and therefore comes after.
        pipeline.run(
            inFlight,
            pipeline.source<Item>([this](tbb::flow_control& flow) { return decodeNext(flow); }) &
                pipeline.stage<Item, Item>(parallel, [this](Item item) { return analyse(std::move(item)); }) &
                pipeline.stage<Item, Item>(inOrder, [this](Item item) { return withCentre(std::move(item)); }) &
                pipeline.stage<Item, FramePtr>(parallel, &hashed) &
                pipeline.sink<FramePtr>(inOrder, [this](const FramePtr& frame) { show(frame); }));
    }

    Item decodeNext(tbb::flow_control& flow) {
        m_stepper.checkHalt();
        Item item{.index = m_nextToDecode++};
        // After a step back the controller would ignore further frames, so no more are decoded.
        if (!m_wentBack && item.index < m_end) {
            item.image = m_frames.read(item.index);
            // A file that states 1000 frames but ends after 950 sets the end to 950, and `run`
            // then finishes there.
            if (item.image.isNull())
                m_end = item.index;
        }
        if (item.image.isNull())
            flow.stop();
        return item;
    }

    Item analyse(Item item) const {
        m_stepper.checkHalt();
        // Taken out of the item so that the pixels are freed here and not carried through the
        // later stages.
        const QImage image = std::move(item.image);
        item.size = image.size();
        item.blur = blurriness(image);
        item.regions = multiview::FeatureExtractorCPU().extract(toGrey(image));
        return item;
    }

    /// Frames can only be matched when they are hashed around one centre; the first with features supplies it.
    Item withCentre(Item item) {
        // Kept across sweeps, so that frames decoded later still match those that the controller
        // holds.
        if (m_centre.isZero())
            m_centre = multiview::meanDescriptor(item.regions.descriptors);
        item.centre = m_centre;
        return item;
    }

    static FramePtr hashed(Item item) {
        return std::make_shared<AnalysedFrame>(
            AnalysedFrame{item.index, item.size, item.blur, {std::move(item.regions), item.centre}});
    }

    void show(const FramePtr& frame) {
        m_controller.process(frame);
        // Normally the controller now waits for a later frame. If it chose frame 14 while judging
        // frame 20 and has not kept 15, it waits for 15, and the sweep must end. Frames already in
        // flight still arrive, and `process` ignores them unless their turn has come.
        if (m_controller.nextFrame() <= frame->index)
            m_wentBack = true;
        // A frame that is analysed again after a step back has been counted already.
        if (frame->index == m_stepper.current())
            m_stepper.advance();
    }

    FrameReader& m_frames;
    std::uint64_t m_end;
    Controller& m_controller;
    Approximator::Stepper& m_stepper;
    std::uint64_t m_nextToDecode = 0;
    // Atomic because the sink sets it while the source may be reading it on another thread.
    std::atomic<bool> m_wentBack = false;
    multiview::MeanDescriptor m_centre = multiview::MeanDescriptor::Zero();
};

} // namespace

Smart::Parameters Smart::defaultParameters() {
    Parameters parameters = {{kDropThresholdKey, kDefaultDropThreshold}};
    for (const auto& [key, field] : kScoreKeys)
        parameters[key] = ScoreParameters().*field;
    return parameters;
}

std::vector<std::uint64_t> Smart::selectFrames(FrameReader& frames, Approximator::Proxy& progress) const {
    ScoreParameters scoring;
    for (const auto& [key, field] : kScoreKeys)
        scoring.*field = m_parameters.at(key).toDouble();
    const auto stepper = progress.stepper(video().frameCount);
    const double dropThreshold = m_parameters.at(kDropThresholdKey).toDouble();
    const auto scorer = [&](const AnalysedFrame& reference, const AnalysedFrame& candidate) {
        // One call of `process` can score many kept frames in a row, so a halt is checked for here
        // too.
        stepper->checkHalt();
        const std::optional<FrameMeasures> measures = measure(reference, candidate);
        // No score makes the controller choose its best frame so far, or the candidate itself when
        // there is none.
        if (!measures)
            return std::optional<Controller::Score>();
        return std::optional<Controller::Score>(
            {score(*measures, scoring), pastWantedOverlap(*measures, scoring, dropThreshold)});
    };

    Controller controller(scorer, dropThreshold);
    FrameAnalysis(frames, video().frameCount, controller, *stepper).run();
    return controller.selected();
}

} // namespace ImageExtraction
