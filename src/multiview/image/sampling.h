/// The value of an image between its pixels. Positions are (x, y), with pixel centres at whole numbers.
///
/// Neighbours outside the image are left out and the weights of the others renormalised; where no more than 0.2 of the
/// weight is left the result is 0. Integer channels are rounded and clamped.
#pragma once

#include "multiview/image/image.h"
#include "multiview/types.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

namespace multiview {

namespace detail {

inline constexpr double kMinSampleWeight = 0.2;

// Lets the sampling loop treat a plain number as a pixel with one channel. The reference stays
// const for a const pixel.
template <class Pixel>
auto& channelOf(Pixel& pixel, [[maybe_unused]] int channel) {
    if constexpr (std::is_arithmetic_v<Pixel>)
        return pixel;
    else
        return pixel[channel];
}

template <class Channel>
Channel toChannel(double value) {
    using Limits = std::numeric_limits<Channel>;
    // Adding 0.5 before the truncation rounds. The clamp is needed because cubic weights can be
    // negative and overshoot: -3 becomes 0 and 258 becomes 255.
    if constexpr (std::is_unsigned_v<Channel>)
        return Channel(std::clamp<double>(value + 0.5, 0, Limits::max()));
    else
        return Channel(value);
}

inline std::array<double, 2> linearWeights(double fraction) {
    return {1 - fraction, fraction};
}

/// Cubic convolution with the coefficient -0.5.
inline std::array<double, 4> cubicWeights(double fraction) {
    const auto inner = [](double d) { return (1.5 * d - 2.5) * d * d + 1; };
    const auto outer = [](double d) { return ((-0.5 * d + 2.5) * d - 4) * d + 2; };
    // For the neighbours at distances 1 + f, f, 1 - f and 2 - f, from left to right. Halfway
    // between two pixels the weights are -0.0625, 0.5625, 0.5625 and -0.0625, which add up to 1.
    return {outer(1 + fraction), inner(fraction), inner(1 - fraction), outer(2 - fraction)};
}

template <auto weightsAt, class Pixel>
Pixel sampleSeparable(const Image<Pixel>& image, const Vec2& position) {
    Pixel result{};
    using Channel = std::remove_reference_t<decltype(channelOf(result, 0))>;
    // Channel and tap counts come from the types, so one loop serves all pixel types and both
    // kernels.
    constexpr int channels = sizeof(Pixel) / sizeof(Channel);
    constexpr int taps = std::tuple_size_v<decltype(weightsAt(0.0))>;
    // Written as a negation so that NaN is turned away too. The bounds also keep the conversions
    // to `int` below in range.
    if (!(position.x() > -1 && position.x() < image.width() && position.y() > -1 && position.y() < image.height()))
        return result;

    // Rounds down, also between -1 and 0, where a plain cast would give 0: -0.3 becomes int(0.7) -
    // 1 = -1.
    const int column = int(position.x() + 1) - 1;
    const int row = int(position.y() + 1) - 1;
    const auto across = weightsAt(position.x() - column);
    const auto down = weightsAt(position.y() - row);
    // The first neighbour: for column 5 it is 5 with two taps and 4 with four.
    const int left = column + 1 - taps / 2;
    const int top = row + 1 - taps / 2;

    std::array<double, channels> sum{};
    double total = 0;
    // The loops are clipped to the image, while the weights are still indexed from the unclipped
    // corner.
    for (int y = std::max(top, 0); y < std::min(top + taps, image.height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + taps, image.width()); ++x) {
            const double weight = down[y - top] * across[x - left];
            for (int c = 0; c < channels; ++c)
                sum[c] += weight * channelOf(image(y, x), c);
            total += weight;
        }
    }
    // With linear weights, x = -0.5 beside an inner row leaves a weight of 0.5 and returns the
    // edge pixel undimmed; x = -0.9 leaves 0.1 and returns 0.
    if (total > kMinSampleWeight) {
        for (int c = 0; c < channels; ++c)
            channelOf(result, c) = toChannel<Channel>(sum[c] / total);
    }
    return result;
}

} // namespace detail

template <class Pixel>
Pixel sampleNearest(const Image<Pixel>& image, const Vec2& position) {
    const double x = position.x() + 0.5;
    const double y = position.y() + 0.5;
    // A pixel reaches from half a pixel before its centre up to, but not including, half a pixel
    // after it. The range is tested before the casts, which would pull -0.3 to column 0.
    return x >= 0 && x < image.width() && y >= 0 && y < image.height() ? image(int(y), int(x)) : Pixel{};
}

template <class Pixel>
Pixel sampleBilinear(const Image<Pixel>& image, const Vec2& position) {
    return detail::sampleSeparable<detail::linearWeights>(image, position);
}

// Weighs up to 4 x 4 neighbours, against 2 x 2 in the bilinear case.
template <class Pixel>
Pixel sampleCubic(const Image<Pixel>& image, const Vec2& position) {
    return detail::sampleSeparable<detail::cubicWeights>(image, position);
}

} // namespace multiview
