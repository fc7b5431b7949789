#include "orientation/targets/circle_detector.h"

#include "orientation/targets/image_window.h"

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

// What tells a painted disc from a dark stone, a shadow or a patch of grass that the band-pass also picks: the window
// is compared with a perfect disc of the target's size, on its light plate, at the centre found.
constexpr double kPlateInRadii = 1.5;
constexpr double kLeastLikenessToDisc = 0.8;
constexpr double kCoreInRadii = 0.8;
constexpr double kRingFromRadii = 1.2;
constexpr int kRingSectors = 8;
constexpr double kLeastSectorShareOfContrast = 0.5;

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

/// Calls `visit(offset, level)` for each pixel of the window within `reach` of `centre`.
template <class Visit>
void visitPlate(const cv::Mat1b& grey, const Eigen::Vector2d& centre, double reach, const Visit& visit) {
    const int top = std::max(0, int(std::ceil(centre.y() - reach)));
    const int bottom = std::min(grey.rows - 1, int(std::floor(centre.y() + reach)));
    const int left = std::max(0, int(std::ceil(centre.x() - reach)));
    const int right = std::min(grey.cols - 1, int(std::floor(centre.x() + reach)));
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            if (const Eigen::Vector2d offset(column - centre.x(), row - centre.y()); offset.norm() <= reach)
                visit(offset, double(grey(row, column)));
}

/// The zero-mean correlation of the plate with a perfect disc of `radius` about `centre`, its edge one pixel wide.
double likenessToDisc(const cv::Mat1b& grey, const Eigen::Vector2d& centre, double radius) {
    double n = 0, sumDisc = 0, sumGrey = 0, sumDiscGrey = 0, sumDisc2 = 0, sumGrey2 = 0;
    visitPlate(grey, centre, kPlateInRadii * radius, [&](const Eigen::Vector2d& offset, double level) {
        const double disc = std::clamp(offset.norm() - radius + 0.5, 0.0, 1.0);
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

struct Mean {
    double sum = 0;
    double count = 0;

    void add(double value) {
        sum += value;
        count += 1;
    }
    double value() const { return sum / count; }
};

/// Whether the plate is lighter than the disc all round: each sector of the ring outside the disc's edge by at least a
/// share of the contrast of the whole ring.
bool isLightAllRound(const cv::Mat1b& grey, const Eigen::Vector2d& centre, double radius) {
    Mean core, ring;
    std::array<Mean, kRingSectors> sectors;
    visitPlate(grey, centre, kPlateInRadii * radius, [&](const Eigen::Vector2d& offset, double level) {
        const double distance = offset.norm() / radius;
        if (distance < kCoreInRadii) {
            core.add(level);
        } else if (distance > kRingFromRadii) {
            ring.add(level);
            const double turn = (std::atan2(offset.y(), offset.x()) + M_PI) / (2 * M_PI);
            sectors[std::min(int(turn * kRingSectors), kRingSectors - 1)].add(level);
        }
    });
    if (core.count == 0 || ring.count == 0)
        return false;
    const double contrast = ring.value() - core.value();
    return contrast > 0 && std::ranges::all_of(sectors, [&](const Mean& sector) {
               return sector.count == 0 || sector.value() - core.value() >= kLeastSectorShareOfContrast * contrast;
           });
}

/// A dark disc of the target's size on a light plate, as a printed target is, and not any dark spot of about its size.
bool looksLikeTarget(const cv::Mat1b& grey, const Eigen::Vector2d& centre, double radius) {
    return likenessToDisc(grey, centre, radius) >= kLeastLikenessToDisc && isLightAllRound(grey, centre, radius);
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
