#pragma once

#include "multiview/image/image.h"

#include <array>
#include <cstdint>
#include <map>

/// A transform of linear red, green and blue: they are rotated as a vector, multiplied by `gain`, then raised by
/// `offset`.
struct ViewColorCorrection {
    double offset = 0;
    double gain = 1;
    std::array<double, 4> rotation{1, 0, 0, 0}; ///< A unit quaternion: w, x, y, z.
};

/// The colour transforms of a scene's photographs.
struct ColorCorrection {
    std::map<std::uint64_t, ViewColorCorrection> byView;

    /// Corrects the photograph of a view in place. Throws `std::out_of_range` for a view without a transform.
    /// Several threads may correct different images at once.
    void apply(std::uint64_t viewId, multiview::RgbImage& image) const;
};
