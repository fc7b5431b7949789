/*
 * Decodes each pixel's bytes to linear light through a table, applies the view's transform there,
 * and encodes the result back to gamma 2.2 in place.
 */
#include "image/raster/color_correction.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGamma = 2.2f;

std::array<float, 256> linearLevels() {
    std::array<float, 256> levels;
    for (size_t byte = 0; byte < levels.size(); ++byte)
        levels[byte] = std::pow(float(byte) * (1.0f / 255), kGamma);
    return levels;
}

std::uint8_t encode(float linear) {
    // Negative values and NaN give 0, and the cap at 1 keeps the cast within a byte. The fraction
    // is dropped: 0.5 gives 186.08, stored as 186.
    return linear > 0 ? std::uint8_t(std::pow(std::min(linear, 1.0f), 1 / kGamma) * 255) : 0;
}

} // namespace

void ColorCorrection::apply(std::uint64_t viewId, multiview::RgbImage& image) const {
    // Built once, on the first call; later calls, from whichever thread, only read it.
    static const std::array<float, 256> linear = linearLevels();
    const ViewColorCorrection& correction = byView.at(viewId);
    const auto [w, x, y, z] = correction.rotation;
    // Eigen's constructor takes w first.
    const Eigen::Quaternionf rotation = Eigen::Quaterniond(w, x, y, z).cast<float>();
    const auto gain = float(correction.gain);
    const auto offset = float(correction.offset);

    for (multiview::RGBColor& pixel : image.pixels()) {
        // Holds all three channels before the loop below overwrites the pixel.
        const Eigen::Vector3f rotated = rotation * Eigen::Vector3f(linear[pixel.r], linear[pixel.g], linear[pixel.b]);
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = encode(gain * rotated[channel] + offset);
    }
}
