/*
 * Measures tones along a circle about a first guess of the centre and turns them into a finer one,
 * in window coordinates. The samples keep their order round the circle, so two light runs can be
 * sought in them, each giving one change to light and one to dark. Changes of the same kind lie
 * opposite each other on one edge of the pattern; joining them gives two lines, which are then
 * intersected. A failure at any stage comes back as an empty result.
 */
#include "orientation/targets/square/center_refinement.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>

namespace square_target {
namespace {

constexpr int kStrokeWidth = 2;
constexpr float kEdgeLevel = 0.5;
constexpr float kPeakLevel = 0.9F;
constexpr double kParallelCross = 1e-8;

struct CircleSample {
    cv::Point position;
    float value;
};
using Samples = std::vector<CircleSample>;

/// Two neighbouring samples at a change of tone.
using Crossing = std::array<cv::Point, 2>;

struct LightRun {
    std::size_t start; ///< The first light sample.
    std::size_t end;   ///< The first dark one after it.
    Crossing rising;
    Crossing falling;
};

/// The brightness along the circle, stretched to run from 0 to 1. Empty where it is constant.
Samples sampleCircle(const cv::Mat3b& window, cv::Point centre, int radius) {
    cv::Mat1b mask(window.size(), uchar(0));
    cv::circle(mask, centre, radius, 255, kStrokeWidth, cv::LINE_8);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    // A circle that the window's border cuts into pieces, or that misses the window, leaves
    // several outlines or none.
    if (contours.size() != 1)
        return {};

    Samples samples;
    for (const cv::Point point : contours.front())
        samples.push_back({point, float(window(point)[0] + window(point)[1] + window(point)[2]) / 3});
    // The bounds are copies, so scaling the samples in place below does not alter them. Tones 40,
    // 130 and 220 become 0, 0.5 and 1.
    const auto [darkest, lightest] = std::ranges::minmax(samples, {}, &CircleSample::value);
    if (darkest.value == lightest.value)
        return {};
    for (CircleSample& sample : samples)
        sample.value = (sample.value - darkest.value) / (lightest.value - darkest.value);
    return samples;
}

// The run must reach the peak level before a dark sample can end it, so wobble at the edge does
// not split it: 0.4, 0.6, 0.45, 0.95, 0.3 gives start 1 and end 4. A search that fails hands on
// the end iterator, so one test covers all three.
std::optional<LightRun> findLightRun(const Samples& samples) {
    const auto dark = std::ranges::adjacent_find(samples, [](const CircleSample& before, const CircleSample& after) {
        return before.value <= kEdgeLevel && after.value > kEdgeLevel;
    });
    const auto peak = std::find_if(dark, samples.end(), [](const auto& sample) { return sample.value >= kPeakLevel; });
    const auto end = std::find_if(peak, samples.end(), [](const auto& sample) { return sample.value < kEdgeLevel; });
    if (end == samples.end())
        return std::nullopt;
    const auto start = dark + 1;
    return LightRun{std::size_t(start - samples.begin()),
                    std::size_t(end - samples.begin()),
                    {start[0].position, start[1].position},
                    {end[-1].position, end[0].position}};
}

std::optional<std::array<LightRun, 2>> traceCircleEdges(const cv::Mat3b& window, cv::Point centre, int radius) {
    const Samples samples = sampleCircle(window, centre, radius);
    const std::optional<LightRun> first = findLightRun(samples);
    if (!first)
        return std::nullopt;
    // Starting behind the first run and wrapping round joins a light run that the list's ends cut
    // in two. With start 3 and end 6 of 10 samples, the order is 7, 8, 9, 0, 1, 2. The second
    // run's indexes count in this list, but its crossings hold true positions.
    Samples rest(samples.begin() + std::ptrdiff_t(first->end) + 1, samples.end());
    rest.insert(rest.end(), samples.begin(), samples.begin() + std::ptrdiff_t(first->start));
    const std::optional<LightRun> second = findLightRun(rest);
    if (!second)
        return std::nullopt;
    return std::array{*first, *second};
}

/// The middle of the two strokes from a crossing to the centre.
cv::Point2f pointOnEdge(cv::Size size, const Crossing& crossing, cv::Point centre) {
    cv::Mat1b strokes(size, uchar(0));
    for (const cv::Point point : crossing)
        cv::line(strokes, point, centre, 255, kStrokeWidth, cv::LINE_AA);
    // Every touched pixel weighs the same, however faint its anti-aliasing.
    const cv::Moments moments = cv::moments(strokes, true);
    return {float(moments.m10 / moments.m00), float(moments.m01 / moments.m00)};
}

} // namespace

std::optional<cv::Point2f> refineCenter(const cv::Mat3b& window, cv::Point centre, int radius) {
    const auto runs = traceCircleEdges(window, centre, radius);
    if (!runs)
        return std::nullopt;
    const auto edgeThrough = [&](Crossing LightRun::*crossing) {
        const cv::Point2f from = pointOnEdge(window.size(), runs->front().*crossing, centre);
        return std::pair(from, pointOnEdge(window.size(), runs->back().*crossing, centre) - from);
    };
    const auto [rising, alongRising] = edgeThrough(&LightRun::rising);
    const auto [falling, alongFalling] = edgeThrough(&LightRun::falling);
    const double cross = alongRising.cross(alongFalling);
    if (std::abs(cross) < kParallelCross)
        return std::nullopt;
    // Edges from (0, 2) along (4, 0) and from (1, 0) along (0, 4) have cross 16 and numerator 4,
    // so a quarter of the way gives (1, 2).
    return rising + alongRising * ((falling - rising).cross(alongFalling) / cross);
}

} // namespace square_target
