/*
 * Checks how depth is read between pixels and at coarser scales, by the device pyramid, the image
 * samplers and the samplers that project points into a view. Many images are a ramp linear in x
 * and y, so symmetric weights must give the ramp's value at the sampled position, while columns
 * without depth play the holes. A stored pyramid must come back unchanged or be refused.
 */
#include "stereo/errors.h"
#include "stereo/sampling/depth_pyramid.h"
#include "stereo/sampling/depth_sampler.h"
#include "support/common/damage.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <filesystem>

namespace stereo {
namespace {

MATCHER_P2(IsSample, depth, weight, "") {
    *result_listener << arg.depth << ", " << arg.weight << ", " << arg.valid;
    return arg.valid && std::abs(arg.depth - depth) < 1e-4 && std::abs(arg.weight - weight) < 1e-4;
}

/// 10 + x + y / 10 on the columns from `firstColumn` on.
Image<float> ramp(int width, int height, int firstColumn = 0) {
    Image<float> image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = firstColumn; x < width; ++x)
            image(y, x) = 10 + float(x) + float(y) / 10;
    return image;
}

TEST(DepthPyramid, HalvesUntilASideRunsOut) {
    // Width 4 and height 9 halve, rounded down, to 2 by 4 and 1 by 2, and the next width would be
    // 0. The levels thus start at 0, 4 * 9 = 36 and 36 + 2 * 4 = 44.
    const cuda::ImagePyramid pyramid = cuda::DepthPyramid({}, 4, 9, 8).imagePyramid();
    EXPECT_EQ(pyramid.levels, 3);
    EXPECT_THAT(std::span(pyramid.offsets, 4), testing::ElementsAre(0, 36, 44, -1));
    EXPECT_EQ(cuda::DepthPyramid({}, 64, 64, 2).imagePyramid().levels, 2);
    EXPECT_EQ(cuda::DepthPyramid({}, 0, 64, 2).imagePyramid().levels, 0);
}

TEST(DepthPyramid, AveragesTheDepthsAroundEachBlock) {
    cuda::DepthPyramid pyramid({}, 41, 30, 3);
    pyramid.writeData(ramp(41, 30, 9).data());
    pyramid.generateLevels();
    const cuda::ImageLevel half = pyramid.imagePyramid().level(1);
    // Pixel (10, 5) covers columns 20 and 21 and rows 10 and 11, whose centre is (20.5, 10.5).
    EXPECT_NEAR(half.get(10, 5), 10 + 20.5 + 1.05, 1e-3);
    EXPECT_EQ(half.get(3, 5), 0);
    EXPECT_NEAR(half.get(5, 0), 20.7, 0.1) << "the image's edge is no hole";
    EXPECT_NEAR(pyramid.imagePyramid().level(2).get(6, 3), 10 + 25.5 + 1.35, 1e-2);
}

TEST(ImageSamplers, WeighOnlyPixelsWithDepth) {
    const Image<float> image = ramp(20, 20, 4);
    const NeighbourInterpolationSampler bilinear(image);
    EXPECT_THAT(bilinear.sample({6.25f, 4.5f}), IsSample(16.7, 1));
    // Of columns 3 and 4 only the latter has depth, so its 14.4 comes back unblended, at half the
    // weight.
    EXPECT_THAT(bilinear.sample({3.5f, 4}), IsSample(14.4, 0.5));
    EXPECT_FALSE(bilinear.sample({3, 4}).valid);

    const GaussianSampler gaussian(image, 0.5);
    EXPECT_THAT(gaussian.sample({10.5f, 10}, 2), IsSample(21.5, 1));
    EXPECT_THAT(gaussian.sample({10.4f, 10.6f}, 0.01f), IsSample(21.1, 1));
    EXPECT_NEAR(gaussian.sample({10, -0.5f}, 2).weight, 0.5, 0.02);
    EXPECT_TRUE(gaussian.sample({3.8f, 10}, 1).valid);
    EXPECT_FALSE(gaussian.sample({3.2f, 10}, 1).valid);
}

TEST(DepthSampler, ProjectsPointsAndPicksItsFilterByScale) {
    RefView view(20, 20);
    view.K.diagonal().head<2>().setConstant(10);
    view.Kinv = view.K.inverse();
    view.depth = ramp(20, 20);
    view.depth(0, 1) = 100;

    const DepthSamplerNearestNeighbor nearest(view);
    EXPECT_THAT(nearest.sampleAtPoint({3.2f, 0, 4}, 1), IsSample(18, 1));
    // The point lies 5 away at a depth of 4, so the range is 5 / 4 = 1.25 times the depth. The
    // scale ratio goes by the distance as well: 10 / 5 = 2.
    EXPECT_THAT(nearest.sampleRangeAtPoint({3, 0, 4}, 1), IsSample(18 * 1.25, 1));
    EXPECT_FLOAT_EQ(projectWithScaleRatio(view, {3, 0, 4}, 1).ratio, 2);
    EXPECT_TRUE(nearest.sample({19.4f, 0}, 1).valid);
    // A point projected onto the last column, 19, is already refused. So is one behind the camera,
    // although its projection equals that of (3, 0, 4).
    EXPECT_FALSE(nearest.sampleAtPoint({1.9f, 0, 1}, 1).valid);
    EXPECT_FALSE(nearest.sampleAtPoint({-3, 0, -4}, 1).valid);

    const DepthSamplerGauss gauss(view, 0.5);
    // Up to scale 0.75 the pixel alone is read; just above it the filter takes in the neighbour of
    // depth 100.
    EXPECT_THAT(gauss.sample({1, 1}, 0.75f), IsSample(11.1, 1));
    EXPECT_GT(gauss.sample({1, 1}, 0.76f).depth, 15);
}

TEST(DepthSampler, BlendsTheTwoPyramidLevelsAroundTheScale) {
    const RefView view(100, 75);
    MipMap::DepthPyramid pyramid(ramp(100, 75), 5);
    const DepthSamplerPyramid sampler(view, pyramid);
    EXPECT_EQ(pyramid.levels[2].image.width(), 25);
    EXPECT_EQ(pyramid.levels[2].image.height(), 19);
    EXPECT_NEAR(sampler.sample({47, 36}, 3).depth, 60.6, 0.05);

    // Level 1 is emptied and the others hold their number plus 1. Scale 3 falls halfway between
    // levels 2 and 3 and gives (3 + 4) / 2, while at 1.5 the empty level drops out and level 2
    // counts alone. The sampler sees these changes without being rebuilt.
    for (MipMap::DepthLevel& level : pyramid.levels)
        std::ranges::fill(level.image.pixels(), level.level == 1 ? 0.0f : level.level + 1.0f);
    const std::pair<float, float> depthByScale[] = {{0.5f, 1}, {0.75f, 1}, {1.5f, 3}, {3, 3.5f}, {8, 5}, {1e30f, 5}};
    for (const auto& [scale, depth] : depthByScale)
        EXPECT_THAT(sampler.sample({47, 36}, scale), IsSample(depth, 1)) << scale;

    pyramid.levels.clear();
    EXPECT_THROW(sampler.sample({47, 36}, 1), std::runtime_error);
}

TEST(ImageSamplers, AGaussianLargerThanTheImageReadsOnlyTheImage) {
    const DepthSample sample = GaussianSampler(ramp(21, 21), 0.5).sample({10, 10}, 1e6f);
    EXPECT_NEAR(sample.depth, 21, 1e-4);
    EXPECT_NEAR(sample.weight * 1e12, 21 * 21 / (2 * M_PI * 0.95), 0.01);
}

TEST(MipMap, IsSavedWholeOrNotLoaded) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("pyramid.bin").toStdString();
    const MipMap::DepthPyramid pyramid(ramp(9, 6, 2), 3);
    pyramid.save(path);
    const MipMap::DepthPyramid loaded = MipMap::DepthPyramid::load(path);
    ASSERT_EQ(loaded.levels.size(), 3);
    for (const MipMap::DepthLevel& level : pyramid.levels) {
        const MipMap::DepthLevel& copy = loaded.levels[level.level];
        EXPECT_TRUE(copy.image == level.image && copy.level == level.level && copy.scaleX == level.scaleX &&
                    copy.scaleY == level.scaleY);
    }
    support::forEachMutatedFile(path.c_str(), 100,
                                [](const QString& file) { MipMap::DepthPyramid::load(file.toStdString()); });
    // The changes add up: the file is first one byte too long, then one byte short.
    for (const int change : {1, -2}) {
        std::filesystem::resize_file(path, std::filesystem::file_size(path) + change);
        EXPECT_THROW(MipMap::DepthPyramid::load(path), FileError) << change;
    }
    const support::FullDisk disk(100);
    EXPECT_THROW(pyramid.save(path), FileError);
}

} // namespace
} // namespace stereo
