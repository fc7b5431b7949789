/*
 * Turns fractions into colours by a hue formula, a grey ramp or a list of entries. The list maps
 * share one lookup, which either picks an entry or mixes two neighbours.
 */
#include "core/color/colormap.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kDistinct[] = {qRgb(230, 25, 75),  qRgb(60, 180, 75),   qRgb(255, 225, 25), qRgb(67, 100, 216),
                              qRgb(245, 130, 49), qRgb(145, 30, 180),  qRgb(66, 212, 244), qRgb(240, 50, 230),
                              qRgb(191, 239, 69), qRgb(250, 190, 212), qRgb(70, 153, 144), qRgb(220, 190, 255),
                              qRgb(154, 99, 36),  qRgb(255, 250, 200), qRgb(128, 0, 0),    qRgb(170, 255, 195)};

// NaN fails the comparison and so becomes 0.
double clampedFraction(double value) {
    return value > 0 ? std::min(value, 1.0) : 0;
}

} // namespace

constinit const ColorTable ColorTables::distinct{kDistinct, true};

RgbColor RainbowColormap::color(double value) const {
    const float hue = (1 - float(value)) * 300 - 20;
    // Fraction 0 has hue 280, and 1 has -20, which becomes 339. Adding 360 instead could round a
    // tiny negative hue up to 360, which `hsvToRgb` takes for black.
    return hsvToRgb({std::signbit(hue) ? hue + 359 : hue, 1, 1});
}

RgbColor GrayscaleColormap::color(double value) const {
    value = clampedFraction(value);
    return RgbColor::fromUnitRgb(value, value, value);
}

RgbColor rainbowColor(float minimum, float maximum, float value) {
    return RainbowColormap().color((value - minimum) / (maximum - minimum));
}

RgbColor AbstractArrayColormap::color(double value) const {
    value = clampedFraction(value);
    // Of 16 entries 0.5 picks entry 8; 1 would pick 16, past the end, without the cap.
    if (m_discrete)
        return entry(std::min(std::uint64_t(value * size()), size() - 1));
    // With 5 entries 0.6 lies at 2.4: entry 2 mixed with 0.4 of entry 3.
    const double position = value * (size() - 1);
    const double below = std::floor(position);
    return mixColors(entry(std::uint64_t(below)), entry(std::uint64_t(std::ceil(position))), position - below);
}

CappedArrayColormap::CappedArrayColormap(const AbstractArrayColormap* inner, std::uint64_t first, std::uint64_t last)
    : AbstractArrayColormap(inner->discrete()), m_inner(inner), m_size(last - first + 1) {}
