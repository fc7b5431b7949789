/*
 * Finds AprilTag centres in the photographs of a scene and files them under the GCPs that the tags
 * mark. A worker graph feeds grey images to detectors, one per thread, and their results meet in
 * one map under a mutex. The search yields tag ids only; they are translated to GCP ids afresh on
 * each call, so edited GCPs can reuse the remembered tags.
 */
#include "orientation/targets/april_tag_detector.h"

#include "image/raster/image_worker_graph.h"

#include <apriltag/apriltag.h>
#include <apriltag/tag16h5.h>
#include <apriltag/tag25h9.h>
#include <apriltag/tag36h11.h>
#include <apriltag/tagCircle21h7.h>
#include <apriltag/tagCircle49h12.h>
#include <apriltag/tagCustom48h12.h>
#include <apriltag/tagStandard41h12.h>
#include <apriltag/tagStandard52h13.h>
#include <tbb/enumerable_thread_specific.h>

#include <mutex>
#include <stdexcept>

namespace {

constexpr int kCorrectedBits = 2;
// Stricter than the decoder: a code with two wrong bits is still decoded, but its detection is
// then dropped.
constexpr int kMaxHammingDistance = 1;
constexpr float kMinDecisionMargin = 40;
/// The library reads outside an image that is smaller than its threshold tiles.
constexpr int kSmallestImageSide = 8;
/// The library counts from the corner of the first pixel.
constexpr QPointF kHalfPixel(0.5, 0.5);

// The destroy function travels with the pointer, since the C library has a different one for each
// kind of object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<apriltag_family_t> makeFamily(AprilTagDetectorFamily family) {
    using enum AprilTagDetectorFamily;
    switch (family) {
    case Tag16h5:
        return {tag16h5_create(), tag16h5_destroy};
    case Tag25h9:
        return {tag25h9_create(), tag25h9_destroy};
    case Tag36h11:
        return {tag36h11_create(), tag36h11_destroy};
    case TagCircle21h7:
        return {tagCircle21h7_create(), tagCircle21h7_destroy};
    case TagCircle49h12:
        return {tagCircle49h12_create(), tagCircle49h12_destroy};
    case TagStandard41h12:
        return {tagStandard41h12_create(), tagStandard41h12_destroy};
    case TagStandard52h13:
        return {tagStandard52h13_create(), tagStandard52h13_destroy};
    case TagCustom48h12:
        return {tagCustom48h12_create(), tagCustom48h12_destroy};
    }
    throw std::invalid_argument("Invalid 'family' argument");
}

/// A detector writes into its family, so threads can share neither.
class ThreadLocalData {
public:
    explicit ThreadLocalData(AprilTagDetectorFamily family) : m_family(makeFamily(family)) {
        // Threads come from the worker graph, with one detector on each, so the library needs none
        // of its own.
        m_detector->nthreads = 1;
        // Looks for quads at full resolution, which costs time but keeps small tags.
        m_detector->quad_decimate = 1;
        m_detector->refine_edges = true;
        apriltag_detector_add_family_bits(m_detector.get(), m_family.get(), kCorrectedBits);
    }

    Bundle::ById<QPointF> detectInImage(multiview::GreyImage& image) {
        if (std::min(image.width(), image.height()) < kSmallestImageSide)
            return {};
        // Wraps the pixels without copying them; the stride equals the width, so the rows must be
        // contiguous.
        image_u8_t pixels{image.width(), image.height(), image.width(), image.data()};
        const Owned<zarray_t> detections(apriltag_detector_detect(m_detector.get(), &pixels),
                                         apriltag_detections_destroy);
        Bundle::ById<QPointF> centres;
        std::map<int, float> bestMargins;
        for (int i = 0; i < zarray_size(detections.get()); ++i) {
            const apriltag_detection_t* tag = nullptr;
            zarray_get(detections.get(), i, &tag);
            // A tag seen more than once keeps its clearest sighting: with margins of 55, 48 and
            // 60, the first is stored, the second skipped, and the third replaces the first. An id
            // not met before reads as 0 from `bestMargins`, which a margin that passed the minimum
            // exceeds.
            if (tag->decision_margin < kMinDecisionMargin || tag->hamming > kMaxHammingDistance ||
                tag->decision_margin <= bestMargins[tag->id])
                continue;
            bestMargins[tag->id] = tag->decision_margin;
            centres[tag->id] = QPointF(tag->c[0], tag->c[1]) - kHalfPixel;
        }
        return centres;
    }

private:
    Owned<apriltag_family_t> m_family; ///< Outlives the detector.
    Owned<apriltag_detector_t> m_detector{apriltag_detector_create(), apriltag_detector_destroy};
};

// `toUInt` gives 0 for a name that is not a number, so the test for more than 0 drops such names
// and also keeps `number - 1` from wrapping round. The name 7 leads to tag 6.
Bundle::ById<std::uint64_t> gcpIdsByTag(const Bundle::ById<BundleGroundControlPointPrior>& priors) {
    Bundle::ById<std::uint64_t> gcpIds;
    for (const auto& [gcpId, prior] : priors)
        if (const uint number = prior.name.toUInt(); number > 0 && prior.detectorType() == GcpDetectorType::AprilTag)
            gcpIds[number - 1] = gcpId;
    return gcpIds;
}

} // namespace

TargetDetectors::PixelsByView ApritagTargetDetector::run(AprilTagDetectorFamily family, const QDir& baseFolder,
                                                         Approximator::Proxy* progress) const {
    if (!m_bundle)
        throw std::runtime_error("ApriltagTargetDetector - bundle not assigned");
    TargetDetectors::PixelsByView tags;
    std::mutex mutex;
    tbb::enumerable_thread_specific<ThreadLocalData> threadData([family] { return ThreadLocalData(family); });

    ImageWorkerGraph<multiview::GreyImage> graph;
    graph.workerConcurrency = kUnlimitedConcurrency;
    graph.worker = [&](WorkerInputMessage<multiview::GreyImage>& input) {
        auto centres = threadData.local().detectInImage(input.image);
        // Taken after the detection, so that threads wait for each other only while storing.
        const std::lock_guard lock(mutex);
        if (!centres.empty())
            tags[input.viewId] = std::move(centres);
    };
    graph.run(*m_bundle, baseFolder, progress);
    return tags;
}

namespace TargetDetectors {

PixelsByView AprilTagDetector::detect(const Bundle& bundle, const QDir& baseFolder,
                                      const Bundle::ById<BundleGroundControlPointPrior>& priors,
                                      Approximator::Proxy* progress) {
    // The tags belong to the scene at this address. They are cleared before the new search, so
    // that one cut short by an exception leaves no other scene's tags behind.
    if (m_search.bundle() != &bundle)
        m_tags.clear();
    m_search.setBundle(&bundle);
    if (m_tags.empty())
        m_tags = m_search.run(AprilTagDetectorFamily::Tag16h5, baseFolder, progress);

    const Bundle::ById<std::uint64_t> gcpIds = gcpIdsByTag(priors);
    PixelsByView pixels;
    for (const auto& [viewId, centres] : m_tags)
        for (const auto& [tagId, centre] : centres)
            if (const auto gcp = gcpIds.find(tagId); gcp != gcpIds.end())
                pixels[viewId][gcp->second] = centre;
    return pixels;
}

} // namespace TargetDetectors
