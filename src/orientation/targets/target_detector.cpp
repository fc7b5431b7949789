/*
 * Finds the requested targets in one photograph by cutting a window around each predicted pixel
 * and passing it to the subclass's `detect`. Two factories pick the detector from the kind of the
 * parameters and return null for kinds they do not serve.
 */
#include "orientation/targets/target_detector.h"

#include "orientation/targets/april_tag_detector.h"
#include "orientation/targets/circle_detector.h"
#include "orientation/targets/image_window.h"
#include "orientation/targets/square_detector.h"

namespace TargetDetectors {

using Kind = AbstractGCPParameters::Kind;

Bundle::ById<TargetHit> SemiAutomaticTargetDetector::detectInRegion(const cv::Mat& image,
                                                                    const Bundle::ById<TargetRequest>& requests) const {
    constexpr double kWindowInSizes = 10;
    constexpr double kFarthestPixel = 1e9;
    Bundle::ById<TargetHit> hits;
    for (const auto& [gcpId, request] : requests) {
        if (!(request.size > 0 && request.size <= std::max(image.cols, image.rows)))
            continue;
        // Entered before the search, so each early exit below still leaves the predicted pixel.
        hits[gcpId] = {request.pixel, false};
        // Keeps huge and undefined coordinates away from `toPoint`, which rounds to int.
        if (!(request.pixel.manhattanLength() < kFarthestPixel))
            continue;
        const cv::Rect window = windowAround(image, request.pixel.toPoint(), int(request.size * kWindowInSizes));
        // Hits count from the window's corner: with the window at (300, 200), (40.5, 50) becomes
        // (340.5, 250).
        if (const TargetHit hit = detect(image(window), request.size); hit.found)
            hits[gcpId] = {QPointF(window.x, window.y) + hit.pixel, true};
    }
    return hits;
}

std::unique_ptr<AutomaticTargetDetector> makeAutomaticDetector(const AbstractGCPParameters* parameters) {
    if (parameters && parameters->kind() == Kind::AprilTag)
        return std::make_unique<AprilTagDetector>();
    return nullptr;
}

std::unique_ptr<SemiAutomaticTargetDetector> makeSemiAutomaticDetector(const AbstractGCPParameters* parameters) {
    if (parameters && parameters->kind() == Kind::Circle)
        return std::make_unique<CircleDetector>();
    if (parameters && parameters->kind() == Kind::SquareTag)
        return std::make_unique<SqaureDetector>();
    return nullptr;
}

} // namespace TargetDetectors
