#pragma once

#include "orientation/targets/target_detector.h"

namespace TargetDetectors {

/// Finds a dark disc on a light ground; the target's size is its diameter. A dark spot of the ground that is not shaped
/// as such a disc, or not lighter all round it, is not a target.
class CircleDetector final : public SemiAutomaticTargetDetector {
public:
    GcpDetectorType detectorType() const override { return GcpDetectorType::Circle; }
    double targetSize(const AbstractGCPParameters& parameters) const override;
    TargetHit detect(const cv::Mat& window, double size) const override;
};

} // namespace TargetDetectors
