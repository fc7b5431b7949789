/*
 * Computes weighted means of the depths around a position, by bilinear weights or under a
 * Gaussian. The Gaussian path first turns position and sigma into a range of cells per axis, then
 * sums weights and depths over their product, and finally judges from those sums whether enough
 * depth was found. A kernel wider or higher than the image takes a variant whose cost is bounded
 * by the image, not by sigma.
 */
#include "stereo/sampling/image_samplers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stereo {
namespace {

constexpr float kLeastKernelWeight = 0.05f;
// Keeps the conversion to int defined for huge positions or sigmas, and leaves room for `last -
// first + 1` without overflow.
constexpr double kFarthestCell = 1 << 29;
/// A kernel is summed in strips of columns, whose weights fit on the stack.
constexpr int kStripWidth = 256;

/// The cells of a Gaussian kernel along one axis.
struct KernelAxis {
    float position;
    float sigma;
    int first = 0;
    int last = 0;

    float weightAt(int cell) const {
        const float distance = float(cell) - position;
        return std::exp(-distance * distance / (2 * sigma * sigma));
    }
    int size() const { return last - first + 1; }
    // The range comes out empty, with `first` above `last`, when the kernel lies wholly beside the
    // image. The loops then do nothing and the sums stay 0.
    KernelAxis within(int imageSize) const {
        return {position, sigma, std::max(first, 0), std::min(last, imageSize - 1)};
    }
};

/// The kernel reaches as far as the row or column through its centre stays above the least weight. `across` is the
/// position on the other axis.
KernelAxis makeKernelAxis(float position, float across, float sigma) {
    const double offCentre = std::round(across) - across;
    const double squaredRadius = -2 * std::log(double(kLeastKernelWeight)) * sigma * sigma;
    // With sigma 1 and `across` on a pixel centre the reach is about 2.45, so position 10 covers
    // cells 8 to 12. The max avoids the root of a negative number when even the nearest row is out
    // of reach.
    const double reach = std::sqrt(std::max(squaredRadius - offCentre * offCentre, 0.0));
    const auto cell = [](double value) { return int(std::clamp(value, -kFarthestCell, kFarthestCell)); };
    const int centre = cell(std::round(position));
    // Including the centre keeps at least one cell. At position 3.4 with sigma 0, ceil gives 4 and
    // floor 3, which alone would be an empty range.
    return {position, sigma, std::min(centre, cell(std::ceil(position - reach))),
            std::max(centre, cell(std::floor(position + reach)))};
}

struct KernelSums {
    double all = 0;
    double inside = 0;
    double valid = 0;
    double depth = 0;
};

KernelSums sumKernel(const Image<float>& image, const KernelAxis& columns, const KernelAxis& rows) {
    KernelSums sums;
    float columnWeights[kStripWidth];
    for (int left = columns.first; left <= columns.last; left += kStripWidth) {
        const int width = std::min(kStripWidth, columns.last - left + 1);
        for (int column = 0; column < width; ++column)
            columnWeights[column] = columns.weightAt(left + column);
        for (int y = rows.first; y <= rows.last; ++y) {
            const float rowWeight = rows.weightAt(y);
            for (int column = 0; column < width; ++column) {
                const float product = rowWeight * columnWeights[column];
                // The cell ranges form a rectangle; dropping the small products trims its corners
                // to a round footprint.
                const double weight = product > kLeastKernelWeight ? product : 0;
                sums.all += weight;
                // Cells outside the image count in `all` alone, which lowers the reported weight
                // near a border but not the fraction tested for validity.
                sums.inside += image.contains(y, left + column) ? weight : 0;
                if (const float depth = depthAt(image, left + column, y); depth != 0) {
                    sums.valid += weight;
                    sums.depth += weight * depth;
                }
            }
        }
    }
    return sums;
}

/// Visits the image's cells only, and takes the whole weight from the integral of the cut-off Gaussian.
KernelSums sumKernelLargerThanImage(const Image<float>& image, const KernelAxis& columns, const KernelAxis& rows) {
    KernelSums sums = sumKernel(image, columns.within(image.width()), rows.within(image.height()));
    // Cutting a Gaussian where it falls to 0.05 removes that same fraction of its integral, 2 pi
    // sigma squared. For sigma 10 about 597 remains. The max keeps the share of valid weight from
    // exceeding 1.
    sums.all = std::max(sums.all, 2 * std::numbers::pi * columns.sigma * rows.sigma * (1 - kLeastKernelWeight));
    return sums;
}

} // namespace

DepthSample NeighbourInterpolationSampler::sample(const Eigen::Vector2f& position) const {
    const int x = int(position.x());
    const int y = int(position.y());
    const float right = position.x() - float(x);
    const float below = position.y() - float(y);
    float total = 0;
    float validWeight = 0;
    float sum = 0;
    for (const int dx : {0, 1}) {
        for (const int dy : {0, 1}) {
            const float weight = (dx ? right : 1 - right) * (dy ? below : 1 - below);
            total += weight;
            if (const float depth = depthAt(*m_image, x + dx, y + dy); depth != 0) {
                validWeight += weight;
                sum += weight * depth;
            }
        }
    }
    // Also reached on an exact pixel centre without depth: its neighbours may have depth, but
    // their weights are 0, and the division would be 0 / 0.
    if (validWeight == 0)
        return {};
    return {sum / validWeight, validWeight / total, true};
}

DepthSample GaussianSampler::sample(const Eigen::Vector2f& position, float sigma) const {
    // Clamping lets a NaN through, and converting one to int is undefined.
    if (!position.allFinite() || !std::isfinite(sigma))
        return {};
    const KernelAxis columns = makeKernelAxis(position.x(), position.y(), sigma);
    const KernelAxis rows = makeKernelAxis(position.y(), position.x(), sigma);
    // Answers before weightAt is needed, which would divide by zero for sigma 0.
    if (columns.size() == 1 && rows.size() == 1) {
        const float depth = depthAt(*m_image, columns.first, rows.first);
        return {depth, 1, depth != 0};
    }

    const bool larger = columns.size() > m_image->width() || rows.size() > m_image->height();
    const KernelSums sums = (larger ? sumKernelLargerThanImage : sumKernel)(*m_image, columns, rows);
    // The first test is not covered by the second: with nothing inside the image, 0 < 0 is false
    // and the mean would divide by 0.
    if (sums.valid == 0 || sums.valid < sums.inside * m_minValidFraction)
        return {};
    return {float(sums.depth / sums.valid), float(sums.valid / sums.all), true};
}

} // namespace stereo
