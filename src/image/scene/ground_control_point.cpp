/*
 * Derives from the kind of a point's target which detector looks for it, and from that detector
 * how much the user has to do.
 */
#include "image/scene/ground_control_point.h"

GcpDetectionKind BundleGroundControlPointPrior::detectionKind() const {
    const GcpDetectorType detector = detectorType();
    if (detector == GcpDetectorType::None)
        return GcpDetectionKind::Manual;
    return detector == GcpDetectorType::AprilTag ? GcpDetectionKind::Automatic : GcpDetectionKind::SemiAutomatic;
}

GcpDetectorType BundleGroundControlPointPrior::detectorType() const {
    using Kind = AbstractGCPParameters::Kind;
    // Null parameters count as a manual tag. The two enums number their values differently
    // (`Circle` is 0 here and 2 there), so a cast cannot replace the switch.
    switch (parameters ? parameters->kind() : Kind::ManualTag) {
    case Kind::Circle:
        return GcpDetectorType::Circle;
    case Kind::SquareTag:
        return GcpDetectorType::Square;
    case Kind::AprilTag:
        return GcpDetectorType::AprilTag;
    case Kind::ManualTag:
        break;
    }
    return GcpDetectorType::None;
}
