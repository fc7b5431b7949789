/*
 * Judges how well a candidate frame follows a reference. `measure` matches the features of both
 * and estimates how the pixels of the reference map to the candidate, which gives the overlap.
 * `score` weighs overlap, matches and blur into one number, and `pastWantedOverlap` compares it
 * with the score at the wanted overlap.
 */
#include "video/frame_measures.h"

#include "image/raster/image_conversion.h"
#include "multiview/solvers/homography.h"

#include <Eigen/Geometry>
#include <QPolygonF>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace ImageExtraction::SmartAlgorithm {

namespace {

constexpr float kDistanceRatio = 0.75f;
// Four pairs of points already fix a homography, so the further ones have to confirm it.
constexpr std::size_t kFewestInliers = 11;
/// The mean squared gradient at and below which a frame counts as wholly blurred.
constexpr double kBlurredGradientEnergy = 1e6 / 35000;

// Takes open and closed polygons: the edge from the last point to an equal first one adds nothing.
// The sign of the sum depends on the winding and is dropped.
double areaOf(const QPolygonF& polygon) {
    double twice = 0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF from = polygon[i];
        const QPointF to = polygon[(i + 1) % polygon.size()];
        twice += from.x() * to.y() - to.x() * from.y();
    }
    return std::abs(twice) / 2;
}

double coveredShare(const Eigen::Matrix3d& homography, QSize size) {
    const QPolygonF image(QRectF(QPointF(-0.5, -0.5), size));
    QPolygonF mapped;
    for (const QPointF corner : image) {
        const Eigen::Vector2d point = (homography * Eigen::Vector3d(corner.x(), corner.y(), 1)).hnormalized();
        // A corner mapped to infinity has no usable place, so the image counts as not covered.
        if (!point.allFinite())
            return 0;
        mapped << QPointF(point.x(), point.y());
    }
    return areaOf(mapped.intersected(image)) / areaOf(image);
}

} // namespace

double blurriness(const QImage& image) {
    cv::Mat grey;
    cv::cvtColor(ZAZ::QImageToCvMat(image, true), grey, cv::COLOR_BGR2GRAY);
    cv::Mat alongX, alongY;
    // Gradients can be negative, which 8 unsigned bits would cut off.
    cv::Sobel(grey, alongX, CV_16S, 1, 0);
    cv::Sobel(grey, alongY, CV_16S, 0, 1);
    const double energy = (cv::norm(alongX, cv::NORM_L2SQR) + cv::norm(alongY, cv::NORM_L2SQR)) / double(grey.total());
    // Four times the limit gives 0.25. The maximum keeps the result at 1 or below and prevents a
    // division by zero for an even image.
    return kBlurredGradientEnergy / std::max(energy, kBlurredGradientEnergy);
}

// Under a twofold enlargement about the centre, the mapped image covers everything (1), but the
// inverse covers only a quarter, so the result is 0.25.
double overlapRatio(const Eigen::Matrix3d& homography, QSize size) {
    return std::min(coveredShare(homography, size), coveredShare(homography.inverse(), size));
}

std::optional<FrameMeasures> measure(const AnalysedFrame& reference, const AnalysedFrame& candidate) {
    const multiview::IndexMatches matches = matchHashed(reference.features, candidate.features, kDistanceRatio);
    std::vector<multiview::Vec2> inReference, inCandidate;
    for (const multiview::IndexMatch match : matches) {
        inReference.push_back(reference.features.regions().features[match.first].position());
        inCandidate.push_back(candidate.features.regions().features[match.second].position());
    }
    const auto homography =
        multiview::estimateHomography(inReference, inCandidate, candidate.size.width(), candidate.size.height());
    if (!homography || homography->inliers.size() < kFewestInliers)
        return {};
    // Inliers exist here, so the reference has features and the division is sound.
    return FrameMeasures{.overlap = overlapRatio(homography->model, candidate.size),
                         .matching = double(matches.size()) / double(reference.features.regions().size()),
                         .blur = candidate.blur};
}

double score(const FrameMeasures& measures, const ScoreParameters& parameters) {
    // Bound by position: reordering the fields of `ScoreParameters` would silently swap the
    // weights.
    const auto [wanted, overlapWeight, matchingWeight, blurWeight] = parameters;
    const double totalWeight = overlapWeight + matchingWeight + blurWeight;
    if (totalWeight == 0)
        return 0;
    // The divisor is the largest possible distance from the wanted overlap. With 0.8 wanted, an
    // overlap of 0.4 scores 1 - 0.4 / 0.8 = 0.5.
    const double overlapScore = 1 - std::abs(measures.overlap - wanted) / std::max(wanted, 1 - wanted);
    const double blurScore = 1 - std::log2(1 + measures.blur);
    return (overlapWeight * overlapScore + matchingWeight * measures.matching + blurWeight * blurScore) / totalWeight;
}

bool pastWantedOverlap(const FrameMeasures& measures, const ScoreParameters& parameters, double dropThreshold) {
    if (measures.overlap >= parameters.wantedOverlap)
        return false;
    FrameMeasures atWanted = measures;
    atWanted.overlap = parameters.wantedOverlap;
    const double best = score(atWanted, parameters);
    // With a best score of 0.9, a score of 0.6 is a drop of one third, which exceeds a threshold
    // of 0.3 but not one of 0.4.
    return best > 0 && 1 - score(measures, parameters) / best > dropThreshold;
}

} // namespace ImageExtraction::SmartAlgorithm
