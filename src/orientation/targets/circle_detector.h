#pragma once

#include "orientation/targets/target_detector.h"

namespace TargetDetectors {

/// Finds a dark disc on a light ground; the target's size is its diameter.
class CircleDetector final : public SemiAutomaticTargetDetector {
public:
    GcpDetectorType detectorType() const override { return GcpDetectorType::Circle; }
    double targetSize(const AbstractGCPParameters& parameters) const override;
    TargetHit detect(const cv::Mat& window, double size) const override;
};

} // namespace TargetDetectors
