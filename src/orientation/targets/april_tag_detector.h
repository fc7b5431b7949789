#pragma once

#include "orientation/targets/target_detector.h"

enum class AprilTagDetectorFamily {
    Tag16h5,
    Tag25h9,
    Tag36h11,
    TagCircle21h7,
    TagCircle49h12,
    TagStandard41h12,
    TagStandard52h13,
    TagCustom48h12
};

/// Finds the AprilTags in all JPEG photographs of a scene, one photograph on each thread.
class ApritagTargetDetector {
public:
    /// The scene is not owned.
    void setBundle(const Bundle* bundle) { m_bundle = bundle; }
    const Bundle* bundle() const { return m_bundle; }

    /// The centres by view and tag id. Throws `StopError`, and `std::runtime_error` without a scene.
    TargetDetectors::PixelsByView run(AprilTagDetectorFamily family, const QDir& baseFolder,
                                      Approximator::Proxy* progress) const;

private:
    const Bundle* m_bundle = nullptr;
};

namespace TargetDetectors {

/// The GCP named N is marked by the tag N - 1 of the family tag16h5. The tags of the `Bundle` object that was searched
/// last are remembered, so that it is not searched again when only the GCPs change.
class AprilTagDetector final : public AutomaticTargetDetector {
public:
    GcpDetectorType detectorType() const override { return GcpDetectorType::AprilTag; }
    PixelsByView detect(const Bundle& bundle, const QDir& baseFolder,
                        const Bundle::ById<BundleGroundControlPointPrior>& priors,
                        Approximator::Proxy* progress) override;

private:
    ApritagTargetDetector m_search;
    PixelsByView m_tags;
};

} // namespace TargetDetectors
