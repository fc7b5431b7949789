/// How well a frame would follow the last chosen one, its reference.
#pragma once

#include "multiview/matching/descriptor_matching.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <optional>

namespace ImageExtraction::SmartAlgorithm {

/// What is kept of a frame in place of its pixels.
struct AnalysedFrame {
    std::uint64_t index;
    QSize size;
    double blur;
    multiview::HashedRegions features;
};

struct FrameMeasures {
    double overlap = 0;  ///< The share of the image that both frames show, 0 to 1.
    double matching = 0; ///< Matches for each feature of the reference.
    double blur = 0;     ///< From 0, sharp, to 1.
};

struct ScoreParameters {
    double wantedOverlap = 0.8;
    /// Only their ratios matter.
    double overlapWeight = 0.8;
    double matchingWeight = 0;
    double blurWeight = 0.05;
};

/// From the strength of the gradients. `image` is in a colour format that `ZAZ::QImageToCvMat` takes.
double blurriness(const QImage& image);

/// The share of an image that a second one covers, or the reverse, whichever is less. `homography` maps the pixels of
/// the first to those of the second.
double overlapRatio(const Eigen::Matrix3d& homography, QSize size);

/// Nothing when too few features match to tell where the candidate lies.
std::optional<FrameMeasures> measure(const AnalysedFrame& reference, const AnalysedFrame& candidate);

/// 1 for a sharp frame with the wanted overlap in which every feature matches. 0 when the weights add up to 0.
double score(const FrameMeasures& measures, const ScoreParameters& parameters);

/// Whether a frame shares less than the wanted overlap with the reference, by so much that its score lies more than
/// `dropThreshold` (a share) below the score that it would have at the wanted overlap.
bool pastWantedOverlap(const FrameMeasures& measures, const ScoreParameters& parameters, double dropThreshold);

} // namespace ImageExtraction::SmartAlgorithm
