#pragma once

#include "orientation/targets/target_detector.h"

namespace TargetDetectors {

/// Finds a square of four quadrants that are dark and light in turn; the target's size is the side of all four.
class SqaureDetector final : public SemiAutomaticTargetDetector {
public:
    GcpDetectorType detectorType() const override { return GcpDetectorType::Square; }
    double targetSize(const AbstractGCPParameters& parameters) const override;
    TargetHit detect(const cv::Mat& window, double size) const override;
};

} // namespace TargetDetectors
