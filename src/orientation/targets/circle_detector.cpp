#include "orientation/targets/circle_detector.h"

#include "orientation/targets/image_window.h"

#include <Eigen/LU>
#include <opencv2/imgproc.hpp>

#include <optional>

namespace {

constexpr double kRampInRadii = 0.25;
constexpr double kRadiusInWideSigmas = 1.4;
constexpr double kSigmaRatio = 1.6;
constexpr double kMinPeak = 20;
constexpr double kBlobShareOfPeak = 0.8;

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
    return {QPointF(place->x + half + shift.x(), place->y + half + shift.y()), true};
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
