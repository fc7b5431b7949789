/// Tells from an outline's shape whether it is a square target, half of one, or neither.
///
/// Turned upright, two quadrants that touch are two diamonds, one above the other. Their left edge, row by row and in
/// widths of the shape, runs 0.5, 0, 0.5, 0, 0.5, and their right edge 0.5, 1, 0.5, 1, 0.5.
#pragma once

#include <opencv2/core/types.hpp>

#include <array>
#include <span>
#include <vector>

namespace square_target {

using Contour = std::vector<cv::Point>;

enum class ObjectKind { None, FullTarget, HalfTarget };

/// Lengths of the moving mean, as shares of the profile, in the order in which they are tried.
inline constexpr std::array kSmoothingFractions{0.0,  0.0025, 0.005, 0.01, 0.015, 0.02, 0.03, 0.04, 0.05, 0.06,
                                                0.07, 0.08,   0.09,  0.10, 0.11,  0.12, 0.13, 0.14, 0.15, 0.16};
/// Those of a half target.
inline constexpr std::size_t kFewestExtrema = 4;

struct ProfileExtrema {
    struct Extremum {
        double value;
        std::size_t index;
    };
    std::vector<Extremum> maxima;
    std::vector<Extremum> minima;
};

/// Maxima and minima alternate, and both ends count. A plateau counts at its last index. Ends early past `limit`.
ProfileExtrema findExtrema(std::span<const double> values, std::size_t limit);
ObjectKind classifyExtrema(const ProfileExtrema& extrema);

/// The left edge of an outline that is turned upright, followed by its right edge.
class OutlineProfile {
public:
    explicit OutlineProfile(const Contour& contour);

    /// By how much the outline was turned.
    double degrees() const;
    /// None for an outline that is too small to have a shape.
    ProfileExtrema extremaAt(double smoothingFraction) const;
    /// The outer corners of the two diamonds of a full target, clockwise from the upper left, in the turned frame.
    std::array<cv::Point, 4> sideCorners(const ProfileExtrema& extrema) const;

private:
    double m_radians;
    Contour m_edgePoints;
    std::vector<double> m_profile; ///< The x of each edge point, from 0 to 1.
};

} // namespace square_target
