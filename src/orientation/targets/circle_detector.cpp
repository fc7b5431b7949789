#include "orientation/targets/circle_detector.h"

#include "orientation/targets/image_window.h"

#include <Eigen/Eigenvalues>
#include <Eigen/LU>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr double kRampInRadii = 0.25;
constexpr double kRadiusInWideSigmas = 1.4;
constexpr double kSigmaRatio = 1.6;
constexpr double kMinPeak = 20;
constexpr double kBlobShareOfPeak = 0.8;

// What tells a painted disc from a dark stone, a shadow or a patch of grass that the band-pass also picks. The dark
// spot at the centre found is measured as an ellipse, so that a disc seen at a slant, or smaller or larger than
// expected, still counts: it must be about the target's size, shaped as an ellipse, and lie on an even light plate.
constexpr double kSpotReachInRadii = 2;
constexpr double kLargestSpotInRadii = 1.6;
constexpr double kSmallestSpotInRadii = 0.35;
constexpr double kLeastSpotAspect = 0.45;
constexpr double kPlateInRadii = 1.5;
constexpr double kLeastLikenessToDisc = 0.8;
constexpr double kCoreInRadii = 0.8;
constexpr double kRingFromRadii = 1.2;
constexpr int kRingSectors = 8;
constexpr double kLeastSectorShareOfContrast = 0.5;
constexpr double kMostPlateSpreadShareOfContrast = 0.12;

/// A black disc whose rim rises to white. Its side is odd, so that a pixel is its centre.
cv::Mat1b makeTemplate(double radius) {
    const double ramp = kRampInRadii * radius;
    const int core = int(radius - ramp / 2);
    const int side = 3 * core | 1;
    cv::Mat1b disc(side, side);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const double distance = std::hypot(column - side / 2, row - side / 2);
            disc(row, column) = uchar(std::clamp((distance - core) * 255 / ramp, 0.0, 255.0));
        }
    return disc;
}

/// Bright at the centres of dark discs of about that radius.
cv::Mat1b bandPass(const cv::Mat1b& grey, double radius) {
    const double wideSigma = radius / kRadiusInWideSigmas;
    cv::Mat1b wide, narrow;
    cv::GaussianBlur(grey, wide, {}, wideSigma);
    cv::GaussianBlur(grey, narrow, {}, wideSigma / kSigmaRatio);
    return wide - narrow;
}

bool isSingleBlob(const cv::Mat1b& response, double peak) {
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(response > int(peak * kBlobShareOfPeak), contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
    return contours.size() == 1;
}

/// Where the template lies best, near the centre of a blob. Nothing when there is no room for it.
std::optional<cv::Rect> placeTemplate(const cv::Mat1b& grey, const cv::Mat1b& disc, cv::Point blob) {
    const int half = disc.cols / 2;
    const cv::Rect area = windowAround(grey, {blob.x, blob.y}, 2 * disc.cols);
    if (area.width < disc.cols || area.height < disc.rows ||
        !cv::Rect(half, half, grey.cols - 2 * half, grey.rows - 2 * half).contains(blob))
        return std::nullopt;
    cv::Mat1f scores;
    cv::matchTemplate(grey(area), disc, scores, cv::TM_CCORR_NORMED);
    cv::Point best;
    cv::minMaxLoc(scores, nullptr, nullptr, nullptr, &best);
    return cv::Rect(area.tl() + best, disc.size());
}

/// How the template's pixel changes with its row, its column, a gain and an offset.
Eigen::Vector4d templateJacobian(const cv::Mat1b& disc, int row, int column) {
    const int last = disc.cols - 1;
    const int up = std::max(row - 1, 0), down = std::min(row + 1, last);
    const int left = std::max(column - 1, 0), right = std::min(column + 1, last);
    return {double(disc(down, column) - disc(up, column)) / (down - up),
            double(disc(row, right) - disc(row, left)) / (right - left), double(disc(row, column)), 1};
}

/// Fits gain * T(p - shift) + offset to the patch, to first order in the shift. Not finite without contrast.
Eigen::Vector2d subPixelShift(const cv::Mat1b& patch, const cv::Mat1b& disc) {
    Eigen::Matrix4d normal = Eigen::Matrix4d::Zero();
    Eigen::Vector4d rightSide = Eigen::Vector4d::Zero();
    for (int row = 0; row < disc.rows; ++row)
        for (int column = 0; column < disc.cols; ++column) {
            const Eigen::Vector4d jacobian = templateJacobian(disc, row, column);
            normal += jacobian * jacobian.transpose();
            rightSide += jacobian * double(patch(row, column));
        }
    const Eigen::Vector4d fit = normal.inverse() * rightSide;
    return -Eigen::Vector2d(fit[1], fit[0]) / fit[2];
}

struct Mean {
    double sum = 0;
    double squares = 0;
    double count = 0;

    void add(double value) {
        sum += value;
        squares += value * value;
        count += 1;
    }
    double value() const { return sum / count; }
    double spread() const { return std::sqrt(std::max(0.0, squares / count - value() * value())); }
};

/// The dark spot as an ellipse: `toUnit` takes an offset from `centre` to one of the unit circle, so that its edge
/// lies at 1.
struct Spot {
    Eigen::Vector2d centre;
    Eigen::Matrix2d toUnit;
    double major;
    double minor;
};

/// The pixels of `grey` darker than a level between the spot's and its surround's, joined to the one at `centre`,
/// within `reach`. Nothing where that region reaches the edge of the search, as a shadow or the dark ground does.
std::optional<Spot> measureSpot(const cv::Mat1b& grey, const Eigen::Vector2d& centre, double reach) {
    const cv::Rect search = cv::Rect(int(std::floor(centre.x() - reach)), int(std::floor(centre.y() - reach)),
                                     int(2 * reach) + 2, int(2 * reach) + 2) &
                            cv::Rect({}, grey.size());
    const cv::Point seed(int(std::lround(centre.x())) - search.x, int(std::lround(centre.y())) - search.y);
    if (search.empty() || !cv::Rect({}, search.size()).contains(seed))
        return std::nullopt;
    const cv::Mat1b patch = grey(search);
    double darkest = 0, lightest = 0;
    cv::minMaxLoc(patch, &darkest, &lightest);
    // Between the mean levels on either side of it, found by a few halvings.
    double level = (darkest + lightest) / 2;
    for (int round = 0; round < 8; ++round) {
        Mean dark, light;
        for (const uchar value : patch)
            (value < level ? dark : light).add(value);
        if (dark.count == 0 || light.count == 0)
            return std::nullopt;
        level = (dark.value() + light.value()) / 2;
    }
    if (patch(seed) >= level)
        return std::nullopt;
    cv::Mat labels;
    cv::Mat stats, centroids;
    cv::connectedComponentsWithStats(patch < level, labels, stats, centroids, 4);
    const int label = labels.at<int>(seed);
    const cv::Rect box(stats.at<int>(label, cv::CC_STAT_LEFT), stats.at<int>(label, cv::CC_STAT_TOP),
                       stats.at<int>(label, cv::CC_STAT_WIDTH), stats.at<int>(label, cv::CC_STAT_HEIGHT));
    if (box.x == 0 || box.y == 0 || box.br().x == patch.cols || box.br().y == patch.rows)
        return std::nullopt;
    const cv::Moments moments = cv::moments(labels == label, true);
    const Eigen::Matrix2d spread =
        Eigen::Matrix2d{{moments.mu20, moments.mu11}, {moments.mu11, moments.mu02}} / moments.m00;
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d> axes(spread);
    // A filled ellipse's spread along an axis is a quarter of the square of its half-axis.
    const Eigen::Vector2d halfAxes = 2 * axes.eigenvalues().cwiseMax(0).cwiseSqrt();
    if (!(halfAxes.minCoeff() > 0))
        return std::nullopt;
    return Spot{{search.x + moments.m10 / moments.m00, search.y + moments.m01 / moments.m00},
                halfAxes.cwiseInverse().asDiagonal() * axes.eigenvectors().transpose(),
                halfAxes.maxCoeff(),
                halfAxes.minCoeff()};
}

/// Calls `visit(offset, unit, level)` for each pixel of the window whose offset from the spot lies within `reach` of
/// its unit circle.
template <class Visit>
void visitPlate(const cv::Mat1b& grey, const Spot& spot, double reach, const Visit& visit) {
    const double extent = reach * spot.major;
    const int top = std::max(0, int(std::ceil(spot.centre.y() - extent)));
    const int bottom = std::min(grey.rows - 1, int(std::floor(spot.centre.y() + extent)));
    const int left = std::max(0, int(std::ceil(spot.centre.x() - extent)));
    const int right = std::min(grey.cols - 1, int(std::floor(spot.centre.x() + extent)));
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) {
            const Eigen::Vector2d offset(column - spot.centre.x(), row - spot.centre.y());
            if (const Eigen::Vector2d unit = spot.toUnit * offset; unit.norm() <= reach)
                visit(offset, unit, double(grey(row, column)));
        }
}

/// The zero-mean correlation of the plate with a perfect dark ellipse of the spot's shape, its edge one pixel wide.
double likenessToDisc(const cv::Mat1b& grey, const Spot& spot) {
    double n = 0, sumDisc = 0, sumGrey = 0, sumDiscGrey = 0, sumDisc2 = 0, sumGrey2 = 0;
    visitPlate(grey, spot, kPlateInRadii,
               [&](const Eigen::Vector2d& offset, const Eigen::Vector2d& unit, double level) {
                   // The distance from the edge along the offset's own direction.
                   const double fromEdge = unit.norm() > 0 ? offset.norm() * (1 - 1 / unit.norm()) : -spot.minor;
                   const double disc = std::clamp(fromEdge + 0.5, 0.0, 1.0);
                   n += 1;
                   sumDisc += disc;
                   sumGrey += level;
                   sumDiscGrey += disc * level;
                   sumDisc2 += disc * disc;
                   sumGrey2 += level * level;
               });
    const double covariance = sumDiscGrey - sumDisc * sumGrey / n;
    const double spread = (sumDisc2 - sumDisc * sumDisc / n) * (sumGrey2 - sumGrey * sumGrey / n);
    return spread > 0 ? covariance / std::sqrt(spread) : 0;
}

/// Whether the plate is lighter than the spot all round, and even: each sector of the ring outside the spot's edge
/// lighter than its core by at least a share of the contrast of the whole ring, and the ring's levels spread by at most
/// a share of it.
bool isEvenLightAllRound(const cv::Mat1b& grey, const Spot& spot) {
    Mean core, ring;
    std::array<Mean, kRingSectors> sectors;
    visitPlate(grey, spot, kPlateInRadii, [&](const Eigen::Vector2d&, const Eigen::Vector2d& unit, double level) {
        const double distance = unit.norm();
        if (distance < kCoreInRadii) {
            core.add(level);
        } else if (distance > kRingFromRadii) {
            ring.add(level);
            const double turn = (std::atan2(unit.y(), unit.x()) + M_PI) / (2 * M_PI);
            sectors[std::min(int(turn * kRingSectors), kRingSectors - 1)].add(level);
        }
    });
    if (core.count == 0 || ring.count == 0)
        return false;
    const double contrast = ring.value() - core.value();
    return contrast > 0 && ring.spread() <= kMostPlateSpreadShareOfContrast * contrast &&
           std::ranges::all_of(sectors, [&](const Mean& sector) {
               return sector.count == 0 || sector.value() - core.value() >= kLeastSectorShareOfContrast * contrast;
           });
}

/// A dark disc of about the target's size on an even light plate, as a printed target is, seen straight or at a slant,
/// and not any dark spot of about its size.
bool looksLikeTarget(const cv::Mat1b& grey, const Eigen::Vector2d& centre, double radius) {
    const std::optional<Spot> spot = measureSpot(grey, centre, kSpotReachInRadii * radius);
    return spot && spot->major <= kLargestSpotInRadii * radius && spot->minor >= kSmallestSpotInRadii * radius &&
           spot->minor >= kLeastSpotAspect * spot->major && likenessToDisc(grey, *spot) >= kLeastLikenessToDisc &&
           isEvenLightAllRound(grey, *spot);
}

TargetHit findCircle(const cv::Mat1b& grey, double radius) {
    const cv::Mat1b response = bandPass(grey, radius);
    double peak = 0;
    cv::Point blob;
    cv::minMaxLoc(response, nullptr, &peak, nullptr, &blob);
    const TargetHit miss{QPointF(blob.x, blob.y), false};
    if (peak < kMinPeak || !isSingleBlob(response, peak))
        return miss;

    const cv::Mat1b disc = makeTemplate(radius);
    const std::optional<cv::Rect> place = placeTemplate(grey, disc, blob);
    if (!place)
        return miss;
    const Eigen::Vector2d shift = subPixelShift(grey(*place), disc);
    if (!shift.allFinite())
        return miss;
    const int half = disc.cols / 2;
    const Eigen::Vector2d centre(place->x + half + shift.x(), place->y + half + shift.y());
    if (!looksLikeTarget(grey, centre, radius))
        return miss;
    return {QPointF(centre.x(), centre.y()), true};
}

} // namespace

namespace TargetDetectors {

double CircleDetector::targetSize(const AbstractGCPParameters& parameters) const {
    const auto* circle = dynamic_cast<const CircleGCPParameters*>(&parameters);
    return circle ? circle->diameter : 0;
}

TargetHit CircleDetector::detect(const cv::Mat& window, double size) const {
    if (window.empty() || !(size >= kSmallestTargetPixels))
        return {};
    cv::Mat1b grey;
    cv::cvtColor(window, grey, cv::COLOR_BGR2GRAY);
    return findCircle(grey, size / 2);
}

} // namespace TargetDetectors
