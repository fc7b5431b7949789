/*
 * Builds a stack of reduced depth maps, interpolates in it, and moves it to and from a binary
 * file. DepthLevel::sample depends on the scales that the constructor derives from the rounded
 * sizes, so they are stored beside the pixels. save and load must agree on the order and type of
 * every field.
 */
#include "stereo/sampling/mipmap.h"

#include "compute/for_each.h"
#include "stereo/binary_file.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace stereo::MipMap {
namespace {

constexpr double kMinValidFraction = 0.5;

int reducedSize(int size, float factor) {
    // A width of 5 becomes 3 at factor 2. At factor 16 it would round to 0, so the least size is
    // 1.
    return std::max(1, int(float(size) / factor + 0.5f));
}

float rescale(float position, float scale) {
    // Pixel centres are at integers, so the image's edge is at -0.5 and must stay there. With
    // scale 2, pixel 0 maps to 0.5, midway between the two pixels it covers.
    return (position + 0.5f) * scale - 0.5f;
}

} // namespace

DepthSample DepthLevel::sample(const Eigen::Vector2f& uv) const {
    const NeighbourInterpolationSampler sampler(image);
    return sampler.sample(level == 0 ? uv : Eigen::Vector2f(rescale(uv.x(), scaleX), rescale(uv.y(), scaleY)));
}

DepthPyramid::DepthPyramid(const Image<float>& depth, std::uint8_t levelCount) {
    if (levelCount == 0)
        throw std::runtime_error("Cannot make mipmap for zero levels.");
    levels.push_back({depth});
    for (std::uint8_t level = 1; level < levelCount; ++level) {
        Image<float> image = resampleDepth(depth, std::ldexp(1.0f, level));
        // Taken from the real sizes because of the rounding: 5 pixels reduced to 3 give 0.6, and
        // 0.5 would shift positions increasingly towards the far edge.
        const float scaleX = float(image.width()) / float(depth.width());
        const float scaleY = float(image.height()) / float(depth.height());
        levels.push_back({std::move(image), level, scaleX, scaleY});
    }
}

void DepthPyramid::save(const std::string& path) const {
    BinaryWriter file(path, "Could not write depth pyramid to file");
    file.put(std::uint8_t(levels.size()));
    for (const DepthLevel& level : levels) {
        file.put(level.level, std::int32_t(level.image.width()), std::int32_t(level.image.height()));
        file.write(std::as_bytes(level.image.pixels()));
        file.put(level.scaleX, level.scaleY);
    }
    file.close();
}

DepthPyramid DepthPyramid::load(const std::string& path) {
    BinaryReader file(path);
    DepthPyramid pyramid;
    pyramid.levels.resize(file.get<std::uint8_t>());
    for (DepthLevel& level : pyramid.levels) {
        level.level = file.get<std::uint8_t>();
        const auto [width, height] = file.get<std::array<std::int32_t, 2>>();
        // Has to precede the size computation, where a negative number would turn into a huge
        // unsigned one.
        if (width < 0 || height < 0)
            file.fail();
        // Starting with sizeof makes the whole product a `size_t`; width * height alone could
        // overflow an int.
        file.require(sizeof(float) * width * height);
        level.image = Image<float>(width, height);
        file.read(std::as_writable_bytes(level.image.pixels()));
        level.scaleX = file.get<float>();
        level.scaleY = file.get<float>();
    }
    if (!file.atEnd())
        file.fail();
    return pyramid;
}

Image<float> resampleDepth(const Image<float>& depth, float factor) {
    Image<float> result(reducedSize(depth.width(), factor), reducedSize(depth.height(), factor));
    const float stepX = float(depth.width()) / float(result.width());
    const float stepY = float(depth.height()) / float(result.height());
    const GaussianSampler sampler(depth, kMinValidFraction);
    compute::forEachOnHost(result.height(), [&](std::int64_t y) {
        for (int x = 0; x < result.width(); ++x) {
            // Sigma is in pixels of the full map, half the width of a reduced pixel: 2 for factor
            // 4.
            const DepthSample sample = sampler.sample({rescale(float(x), stepX), rescale(float(y), stepY)}, factor / 2);
            result(int(y), x) = sample.valid ? sample.depth : 0;
        }
    });
    return result;
}

} // namespace stereo::MipMap
