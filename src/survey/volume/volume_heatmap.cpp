/*
 * Colours each pixel by the thickness of the volume at its place, with one gradient for fill and
 * one for cut. The gradients are drawn once; then blocks of rows are filled, each pixel asking the
 * value source for the height of the difference surface. Blocks share no pixels, so they need no
 * lock.
 */
#include "survey/volume/volume_heatmap.h"

#include "core/color/scale.h"
#include "core/progress/blocks.h"

#include <optional>

namespace {

constexpr std::size_t kRowsPerBlock = 10;

class RangeColors {
public:
    explicit RangeColors(const HeatmapRange& range)
        : m_range(range), m_gradient(gradientImage(range.lowColor, range.highColor)) {}

    // For a range from 0 to 2, a thickness of 0.5 gives the fraction 0.25 and column 63 of the
    // gradient; from 2 upwards it is column 255.
    std::optional<QRgb> colorOf(double thickness) const {
        const auto fraction = static_cast<float>((thickness - m_range.lower) / (m_range.upper - m_range.lower));
        // Also turns away the NaN that arises when both ends of the range equal the thickness.
        if (!(fraction > 0))
            return std::nullopt;
        return m_gradient.pixel(static_cast<int>(255 * std::min(1.0f, fraction)), 0);
    }

private:
    HeatmapRange m_range;
    QImage m_gradient;
};

} // namespace

QImage VolumeHeatmapGenerator::generateVolumeHeatmap(Approximator::Proxy* progress) const {
    if (!ranges || !valueSource)
        throw std::runtime_error("Error generating volume heatmap image");
    if (imageSize.isEmpty())
        return {};
    QImage image(imageSize, QImage::Format_ARGB32);
    if (image.isNull())
        throw std::bad_alloc();

    const RangeColors fill(ranges->fill), cut(ranges->cut);
    const auto colorAt = [&](double column, double row) -> QRgb {
        const Eigen::Vector2d place(worldRect.left() + column * (worldRect.width() / imageSize.width()),
                                    worldRect.top() + row * (worldRect.height() / imageSize.height()));
        Eigen::Vector3d hit;
        if (!valueSource->intersect(place, &hit))
            return qRgba(0, 0, 0, 0);
        // Cut has a negative z, so its sign is turned to fit the positive range.
        return fill.colorOf(hit.z()).value_or(cut.colorOf(-hit.z()).value_or(qRgb(0, 0, 0)));
    };

    // Rows can be addressed as one array because four-byte pixels leave no padding between them.
    // `bits()` may detach the image, so it is called once, before the blocks start.
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const std::size_t width = imageSize.width(), height = imageSize.height();
    forEachBlock(height, kRowsPerBlock, *Approximator::OptionalStepper(progress, height),
                 [&](std::size_t first, std::size_t last) {
                     for (std::size_t row = first; row < last; ++row)
                         for (std::size_t column = 0; column < width; ++column)
                             pixels[row * width + column] = colorAt(column, row);
                 });
    return image;
}
