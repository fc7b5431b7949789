/*
 * Reduces an outline to a sequence of numbers whose highs and lows reveal its shape. The
 * constructor turns the outline upright, fills it, and reads its left and right edges row by row
 * into edge points and a profile that share their indexes. Extrema are then taken from the
 * profile, smoothed or not, and classified by their count and heights. Since smoothing keeps the
 * length, an extremum's index still leads back to its edge point.
 */
#include "orientation/targets/square/outline_profile.h"

#include <QtMath>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace square_target {
namespace {

constexpr int kSmallestMaskSide = 7;
constexpr std::size_t kExtremaLimit = 10;

template <class Predicate>
cv::Point2d meanOf(const Contour& points, Predicate isIncluded) {
    cv::Point2d sum;
    int count = 0;
    for (const cv::Point2d point : points)
        if (isIncluded(point)) {
            sum += point;
            ++count;
        }
    // With no point included the sum is zero, and so is the mean.
    return sum / std::max(count, 1);
}

/// The turn, in radians, that makes the long axis of the outline point down.
double fitContourAxis(const Contour& points) {
    const cv::Point2d centroid = meanOf(points, [](cv::Point2d) { return true; });
    const auto axisAlong = [&](double cv::Point2d::*coordinate) {
        return meanOf(points, [&](cv::Point2d point) { return point.*coordinate > centroid.*coordinate; }) -
               meanOf(points, [&](cv::Point2d point) { return point.*coordinate < centroid.*coordinate; });
    };
    // Each axis runs from the mean of the points before the centroid to the mean of those beyond
    // it; the longer one is the better guide to the outline's length.
    const cv::Point2d across = axisAlong(&cv::Point2d::x), down = axisAlong(&cv::Point2d::y);
    const cv::Point2d axis = cv::norm(down) > cv::norm(across) ? down : across;
    // Swapped arguments measure the angle from the downward direction: an axis of (3, 4) has
    // cosine 0.8 and sine 0.6, which rotateContour takes to (0, 5).
    return std::atan2(axis.x, axis.y);
}

Contour rotateContour(Contour points, double radians) {
    const double cosine = std::cos(radians), sine = std::sin(radians);
    // Both coordinates are computed from the old point before it is overwritten.
    for (cv::Point& point : points)
        point = {int(std::lround(point.x * cosine - point.y * sine)),
                 int(std::lround(point.x * sine + point.y * cosine))};
    // The corner moves to the origin because traceEdges uses the coordinates directly as mask
    // positions.
    const cv::Point corner = cv::boundingRect(points).tl();
    for (cv::Point& point : points)
        point -= corner;
    return points;
}

/// The first filled pixel of every row, then the last of every row.
Contour traceEdges(const Contour& polygon) {
    cv::Mat1b mask(cv::boundingRect(polygon).size(), uchar(0));
    if (std::min(mask.rows, mask.cols) < kSmallestMaskSide)
        return {};
    cv::fillPoly(mask, std::vector{polygon}, 255, cv::LINE_4);
    Contour left, right;
    for (int row = 0; row < mask.rows; ++row) {
        const std::string_view pixels(mask.ptr<char>(row), mask.cols);
        if (const auto first = pixels.find_first_not_of('\0'); first != pixels.npos) {
            left.emplace_back(int(first), row);
            right.emplace_back(int(pixels.find_last_not_of('\0')), row);
        }
    }
    // Both lists skip the same empty rows, so with 10 filled rows, entries 3 and 13 belong to one
    // row.
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

/// Of each value with up to `window` - 1 before it, or with `reversed` after it.
std::vector<double> movingMean(const std::vector<double>& values, std::size_t window, bool reversed) {
    const auto at = [&](std::size_t step) { return reversed ? values.size() - 1 - step : step; };
    std::vector<double> means(values.size());
    double sum = 0;
    for (std::size_t step = 0; step < values.size(); ++step) {
        sum += values[at(step)];
        if (step >= window)
            sum -= values[at(step - window)];
        // Near the start fewer values are in the sum, so the divisor grows with them. The window
        // must be at least 1.
        means[at(step)] = sum / double(std::min(window, step + 1));
    }
    return means;
}

// The climb from the lower left corner to the upper right one passes the join of the two edges
// without an extremum. So maxima hold the top, the left waist and two right corners, and minima
// two left corners, the right waist and the bottom; the right edge's entries come two later.
bool isFullTarget(const ProfileExtrema& extrema) {
    const auto& [maxima, minima] = extrema;
    const auto isDiamond = [&](std::size_t i) {
        const double leftWaist = maxima[i].value, leftCorner = minima[i].value;
        const double rightWaist = minima[i + 2].value, rightCorner = maxima[i + 2].value;
        return leftWaist >= 0.2 && leftWaist <= 0.5 && leftCorner <= 0.19 && rightWaist >= 0.5 && rightWaist <= 0.8 &&
               rightCorner >= 0.81;
    };
    return maxima.size() == 4 && minima.size() == 4 && isDiamond(0) && isDiamond(1);
}

// A single diamond gives 0.5, 0, 1, 0.5: top and right corner are maxima, left corner and bottom
// minima.
bool isHalfTarget(const ProfileExtrema& extrema) {
    const auto& [maxima, minima] = extrema;
    if (maxima.size() != 2 || minima.size() != 2)
        return false;
    const double top = maxima[0].value, leftCorner = minima[0].value;
    const double rightCorner = maxima[1].value, bottom = minima[1].value;
    return top > 0.35 && top < 0.54 && leftCorner <= 0.1 && rightCorner >= 0.85 && bottom > 0.45 && bottom < 0.65;
}

} // namespace

ProfileExtrema findExtrema(std::span<const double> values, std::size_t limit) {
    const auto change = std::ranges::adjacent_find(values, std::not_equal_to());
    if (change == values.end())
        return {};
    ProfileExtrema extrema;
    // The first change decides what the first value is: before a rise it is a minimum, before a
    // fall a maximum. In 0.5, 0, 0, 1, 0.5 the maxima are at 0 and 3, the minima at 2 and 4.
    bool wantsMinimum = change[0] < change[1];
    const auto record = [&](std::size_t index) {
        (wantsMinimum ? extrema.minima : extrema.maxima).push_back({values[index], index});
        wantsMinimum = !wantsMinimum;
    };
    record(0);
    for (std::size_t i = 0; i + 1 < values.size() && std::max(extrema.maxima.size(), extrema.minima.size()) <= limit;
         ++i)
        if (wantsMinimum ? values[i + 1] > values[i] : values[i + 1] < values[i])
            record(i);
    record(values.size() - 1);
    return extrema;
}

ObjectKind classifyExtrema(const ProfileExtrema& extrema) {
    if (isFullTarget(extrema))
        return ObjectKind::FullTarget;
    return isHalfTarget(extrema) ? ObjectKind::HalfTarget : ObjectKind::None;
}

// The angle must stay declared before the edge points, whose initializer reads it.
OutlineProfile::OutlineProfile(const Contour& contour)
    : m_radians(fitContourAxis(contour)), m_edgePoints(traceEdges(rotateContour(contour, m_radians))) {
    const cv::Rect extent = cv::boundingRect(m_edgePoints);
    // Dividing by the width less one puts the rightmost point at exactly 1.
    for (const cv::Point point : m_edgePoints)
        m_profile.push_back(double(point.x - extent.x) / (extent.width - 1));
}

double OutlineProfile::degrees() const {
    return qRadiansToDegrees(m_radians);
}

ProfileExtrema OutlineProfile::extremaAt(double smoothingFraction) const {
    // The length is cut to a whole number: 210 points at 0.05 give 10. An empty profile gives 0
    // and thus no extrema.
    const auto window = std::size_t(double(m_profile.size()) * smoothingFraction);
    if (window <= 1)
        return findExtrema(m_profile, kExtremaLimit);
    // A mean over earlier values lags and one over later values leads, so averaging them keeps
    // extrema near their place: 2, 4, 6 with a window of 2 gives 2.5, 4, 5.5.
    std::vector<double> smoothed = movingMean(m_profile, window, false);
    std::ranges::transform(smoothed, movingMean(m_profile, window, true), smoothed.begin(),
                           [](double forward, double backward) { return (forward + backward) / 2; });
    return findExtrema(smoothed, kExtremaLimit);
}

// The extrema must come from this profile and classify as a full target, or these positions may
// not exist.
std::array<cv::Point, 4> OutlineProfile::sideCorners(const ProfileExtrema& extrema) const {
    return {m_edgePoints[extrema.minima[0].index], m_edgePoints[extrema.maxima[2].index],
            m_edgePoints[extrema.maxima[3].index], m_edgePoints[extrema.minima[1].index]};
}

} // namespace square_target
