/*
 * Runs photographs through a two-stage pipeline: a source reads the files one after another, and a
 * parallel sink decodes, extracts, stores and reports each. The number of photographs in the
 * pipeline is set beforehand from free memory, threads and the count of views. Progress is counted
 * in units per photograph, and each one handled to its end accounts for the same total, whether it
 * could be decoded or not. Halts are checked between the steps and during extraction.
 */
#include "orientation/features/feature_extraction_engine.h"

#include "core/files/file_io.h"
#include "core/log.h"
#include "core/pipeline.h"
#include "core/platform/system.h"
#include "core/progress/approximator.h"
#include "core/timing.h"
#include "multiview/image/image_io.h"
#include "orientation/features/bin_feature_filter.h"
#include "project/images/image_set.h"

#include <tbb/task_arena.h>

#include <algorithm>
#include <string_view>

namespace {

constexpr double kUsableShareOfMemory = 0.75;
/// The scale spaces held at once. Each photograph's descriptors already run on all threads, so more photographs at
/// once gain little, while a laptop needs its memory for the rest of the survey.
constexpr std::uint64_t kMostScaleSpaceBytes = std::uint64_t(7) << 29;
/// Decoding a photograph against finding its features, in the extractor's units: a thirtieth as long.
constexpr std::uint64_t kDecodingUnits = 30;

struct Photograph {
    std::uint64_t viewId = 0;
    std::vector<char> bytes; ///< None when the file cannot be read.
};

Photograph readPhotograph(const MorvaneImageSet& images, std::uint64_t viewId) {
    Photograph photograph{viewId};
    // Drops whatever a failed read left behind, so that part of a file is not decoded. The empty
    // bytes then fail the test in `decodeGrey`.
    if (!readFile(images.imagePath(viewId), photograph.bytes))
        photograph.bytes.clear();
    return photograph;
}

std::optional<multiview::GreyImage> decodeGrey(const std::vector<char>& bytes) {
    // The bytes with which a JPEG file begins; other formats are turned away before the decoder
    // sees them.
    if (!std::string_view(bytes.data(), bytes.size()).starts_with("\xFF\xD8\xFF"))
        return std::nullopt;
    const auto colour = multiview::decodeImage<multiview::RGBColor>(bytes);
    return colour ? std::optional(multiview::toGrey(*colour)) : std::nullopt;
}

/// Each photograph takes one extractor, so fewer than `most` often finish in as many rounds, and take less memory.
std::uint64_t fewestForSameRounds(std::uint64_t photographs, std::uint64_t most) {
    // Without photographs there would be 0 rounds to divide by.
    if (photographs == 0)
        return most;
    // Both divisions round up. 10 photographs with at most 8 at once take 2 rounds, and 5 at once
    // take 2 as well, so the result is 5.
    const std::uint64_t rounds = (photographs + most - 1) / most;
    return (photographs + rounds - 1) / rounds;
}

} // namespace

std::size_t FeatureExtractionEngine::extractorCount(std::uint64_t freeMemory) const {
    const multiview::FeatureExtractorCPU extractor(m_level);
    const Bundle& bundle = *m_images.bundle();
    const std::vector<std::uint64_t> viewIds = enabledViewIds(m_images);
    // Starts at 1 so that the division below holds when no enabled view has a camera model.
    std::uint64_t largest = 1;
    for (const std::uint64_t id : viewIds) {
        if (const auto camera = bundle.cameraModel(bundle.views.at(id).id_intrinsic))
            largest = std::max(largest, extractor.workingMemory(camera->width(), camera->height()));
    }
    // With 8 GiB free, three quarters are 6 GiB, which the cap cuts to 3.5 GiB; if the largest
    // photograph needs 1 GiB, 3 fit.
    const auto usable = std::min(std::uint64_t(kUsableShareOfMemory * double(freeMemory)), kMostScaleSpaceBytes);
    const auto fitting = usable / largest;
    // An extractor without a thread of the pool would only hold its memory until one is free.
    const auto threads = std::min<std::uint64_t>(m_threadCount + m_gpuDevices.size(),
                                                 std::uint64_t(tbb::this_task_arena::max_concurrency()));
    // One photograph is worked on even if its memory does not fit or the thread count is 0; a
    // result of 0 would also break the division into rounds.
    const std::uint64_t most = std::max<std::uint64_t>(1, std::min(threads, fitting));
    return fewestForSameRounds(viewIds.size(), most);
}

void FeatureExtractionEngine::run(Approximator::Proxy& progress) const {
    const std::vector<std::uint64_t> viewIds = enabledViewIds(m_images);
    constexpr std::uint64_t kExtractionUnits = multiview::FeatureExtractorCPU::kWorkUnits;
    constexpr std::uint64_t kUnits = kDecodingUnits + kExtractionUnits;
    const auto stepper = progress.toStepper(viewIds.size() * kUnits);
    const BinFeatureExtractorFilter filter(m_maxFeatures);
    const Approximator::HaltCheck checkHalt(*stepper);

    // A plain counter without a lock: it relies on the source being called by one thread at a
    // time.
    std::size_t next = 0;
    const auto read = [&](tbb::flow_control& flow) {
        if (next == viewIds.size()) {
            flow.stop();
            return Photograph();
        }
        checkHalt();
        logOut() << "processing view: " << next << '/' << viewIds.size() << '\n';
        return readPhotograph(m_images, viewIds[next++]);
    };
    const auto extract = [&](const Photograph& photograph) {
        std::uint64_t units = 0;
        const auto workDone = [&](std::uint64_t done) {
            // Caps the sum for one photograph at `kUnits`, so passing `kUnits` means "whatever is
            // left": after 30 units of decoding it adds the other `kExtractionUnits`.
            done = std::min(done, kUnits - units);
            units += done;
            if (done > 0)
                stepper->advance(done);
        };
        const std::optional<multiview::GreyImage> grey = decodeGrey(photograph.bytes);
        workDone(kDecodingUnits);
        if (!grey) {
            logOut() << "decoding [error]: " + std::to_string(photograph.viewId) + '\n';
            // An undecodable photograph is counted as done, or the progress would stop short of
            // its end.
            workDone(kUnits);
            return;
        }
        checkHalt();
        const multiview::Regions regions =
            multiview::FeatureExtractorCPU(m_level, &filter, checkHalt, workDone).extract(*grey);
        // Stored before the callback, whose listeners may count on the files being there.
        m_store.save(photograph.viewId, regions);
        if (m_featuresFound)
            m_featuresFound(photograph.viewId, regions.features.size());
        workDone(kUnits);
    };

    QvUtils::TimingList timings;
    QvUtils::addTimingMark(timings, "[start] feature extraction");
    GuardedPipeline pipeline;
    // The count is the limit of photographs in flight, and so of the scale spaces held at once.
    // Free memory is measured once, before the first file is read.
    pipeline.run(extractorCount(availableMemoryBytes()),
                 pipeline.source<Photograph>(read) & pipeline.sink<Photograph>(tbb::filter_mode::parallel, extract));
    QvUtils::addTimingMark(timings, "[end] feature extraction");
    QvUtils::logTimings(timings);
    // Catches a halt requested after the last check inside the pipeline, which would otherwise
    // pass for a completed run.
    checkHalt();
}
