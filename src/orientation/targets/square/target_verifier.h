#pragma once

#include <opencv2/objdetect.hpp>

#include <array>
#include <map>
#include <optional>

namespace square_target {

/// An outline that has the shape of a full target; see `OutlineProfile`.
struct TargetOutline {
    cv::Rect box;
    double degrees;
    std::array<cv::Point, 4> sideCorners;
};

struct VerifiedTarget {
    cv::Point2f center;
    double score; ///< The distance from the template; 0 is a perfect match.
};

/// Compares the image under outlines with a drawing of a target's centre, by their histograms of gradients.
class TargetVerifier {
public:
    explicit TargetVerifier(cv::Mat3b image);

    /// Nothing when the image there is no target. Outlines repeat from threshold to threshold, so answers are kept.
    std::optional<VerifiedTarget> verifyFullTarget(const TargetOutline& outline);

private:
    struct Match {
        cv::Rect place;
        double distance;
    };

    std::optional<VerifiedTarget> verify(const TargetOutline& outline) const;
    /// The best of the squares of that side whose top-left corners lie within `positions`.
    Match bestMatch(const cv::Mat3b& rectified, cv::Size positions, int side) const;

    cv::Mat3b m_image;
    cv::HOGDescriptor m_hog;
    std::vector<float> m_templateDescriptor;
    std::map<std::vector<double>, std::optional<VerifiedTarget>> m_answers;
};

} // namespace square_target
