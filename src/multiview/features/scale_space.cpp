#include "multiview/features/scale_space.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

extern "C" {
#include <vl/imopv.h>
}

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace multiview {
namespace {

/// The normalised Gaussian kernel of VLFeat's scale space, of radius `ceil(4 sigma)`, to the bit.
std::vector<float> gaussianKernel(double sigma) {
    const auto radius = std::size_t(std::max(std::ceil(4.0 * sigma), 1.0));
    std::vector<float> kernel(2 * radius + 1);
    float sum = 0;
    for (std::size_t j = 0; j < kernel.size(); ++j) {
        const float offset = float(std::ptrdiff_t(j) - std::ptrdiff_t(radius)) / float(sigma);
        kernel[j] = float(std::exp(-0.5 * (offset * offset)));
        sum += kernel[j];
    }
    for (float& tap : kernel)
        tap /= sum;
    return kernel;
}

/// Blurs each column of a `width` x `height` image into the rows of `to`, which is `height` wide, on all threads. Bands
/// of whole vectors of columns go through the same code of VLFeat as the image at once, so the sums are the same.
void blurColumnsTransposed(float* to, const float* from, std::size_t width, std::size_t height,
                           const std::vector<float>& kernel) {
    constexpr std::size_t kColumnsPerBand = 64;
    const auto radius = vl_index(kernel.size() / 2);
    const std::size_t bands = (width + kColumnsPerBand - 1) / kColumnsPerBand;
    tbb::this_task_arena::isolate([&] {
        tbb::parallel_for(std::size_t(0), bands, [&](std::size_t band) {
            const std::size_t first = band * kColumnsPerBand;
            vl_imconvcol_vf(to + first * height, height, from + first, std::min(kColumnsPerBand, width - first), height,
                            width, kernel.data(), -radius, radius, 1, VL_PAD_BY_CONTINUITY | VL_TRANSPOSE);
        });
    });
}

/// Blurs `from` into `to`, which may be the same, through `temp`, as VLFeat smooths a level of its scale space.
void blur(float* to, float* temp, const float* from, int width, int height, double sigma) {
    const std::vector<float> kernel = gaussianKernel(sigma);
    blurColumnsTransposed(temp, from, std::size_t(width), std::size_t(height), kernel);
    blurColumnsTransposed(to, temp, std::size_t(height), std::size_t(width), kernel);
}

void buildOctave(VlSiftFilt& sift, const float* image, const std::function<void()>& levelDone) {
    const int width = sift.width;
    const int height = sift.height;
    sift.o_cur = sift.o_min;
    sift.nkeys = 0;
    sift.octave_width = width;
    sift.octave_height = height;
    const auto level = [&](int s) { return vl_sift_get_octave(&sift, s); };
    std::copy_n(image, std::size_t(width) * std::size_t(height), level(sift.s_min));
    const double wanted = sift.sigma0 * std::pow(sift.sigmak, sift.s_min);
    if (wanted > sift.sigman)
        blur(level(sift.s_min), sift.temp, level(sift.s_min), width, height,
             std::sqrt(wanted * wanted - sift.sigman * sift.sigman));
    if (levelDone)
        levelDone();
    for (int s = sift.s_min + 1; s <= sift.s_max; ++s) {
        blur(level(s), sift.temp, level(s - 1), width, height, sift.dsigma0 * std::pow(sift.sigmak, s));
        if (levelDone)
            levelDone();
    }
}

} // namespace

void processFirstOctave(VlSiftFilt& sift, const float* image, const std::function<void()>& levelDone) {
    if (sift.o_min != 0) {
        vl_sift_process_first_octave(&sift, image);
        for (int s = sift.s_min; s <= sift.s_max; ++s)
            if (levelDone)
                levelDone();
        return;
    }
    buildOctave(sift, image, levelDone);
}

} // namespace multiview
