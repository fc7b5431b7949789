/*
 * Checks the path from a photograph to tracks: extraction of features, the scale space beneath it,
 * files of regions, matching and the joining of matches. The images are mostly painted from
 * formulas or from seeded random ground, so the right positions are known and the runs repeat. The
 * last test estimates a relative pose from two real photographs and is skipped without the test
 * data.
 */
#include "multiview/features/feature_extractor.h"
#include "multiview/features/scale_space.h"
#include "multiview/image/gaussian_filter.h"
#include "multiview/image/image_io.h"
#include "multiview/image/sampling.h"
#include "multiview/matching/descriptor_matching.h"
#include "multiview/matching/tracks.h"
#include "multiview/solvers/relative_pose.h"
#include "support/common/damage.h"
#include "support/common/environment.h"

#include <Eigen/Geometry>
#include <gmock/gmock.h>

#include <cstring>
#include <memory>
#include <numeric>
#include <random>

namespace multiview {
namespace {

using testing::ElementsAre;

// Evaluates a brightness at each pixel, given as (x, y), while the image itself is indexed by row
// and column. Adding 0.5 rounds to nearest, and clamping must precede the cast, since converting a
// double outside the range of a byte is undefined.
template <class Brightness>
GreyImage paint(int size, Brightness brightnessAt) {
    GreyImage image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image(y, x) = std::uint8_t(std::clamp(brightnessAt(Vec2(x, y)) + 0.5, 0.0, 255.0));
    }
    return image;
}

/// Random ground through `toGround`, with the noise of a sensor.
GreyImage photograph(const Eigen::Affine2d& toGround, unsigned seed) {
    // The default seed gives the same ground in each call. Reseeding after the ground is made
    // changes the noise alone, so two photographs show one ground with independent noise.
    std::mt19937 random;
    std::normal_distribution<float> normal;
    const FloatImage ground = gaussianFilter(mapPixels(FloatImage(600, 600), [&](float) { return normal(random); }), 2);
    random.seed(seed);
    return paint(400, [&](const Vec2& pixel) {
        return 128.0 + 300 * sampleCubic(ground, toGround * pixel) + 6 * normal(random);
    });
}

IndexMatches match(const Regions& first, const Regions& second) {
    // Both sets are hashed about the same centre, so that similar descriptors get comparable
    // codes.
    const MeanDescriptor centre = meanDescriptor(first.descriptors);
    return matchHashed(HashedRegions(first, centre), HashedRegions(second, centre), 0.75f);
}

TEST(FeatureExtractor, FindsBlobsAtTheirCentres) {
    // The centres lie between pixels, so the limit of 0.2 requires positions refined below a
    // pixel.
    const std::pair<Vec2, double> blobs[] = {{{40.3, 50.7}, 3}, {{140.5, 60.25}, 6}, {{90.8, 140.1}, 9}};
    const GreyImage image = paint(200, [&](const Vec2& pixel) {
        double brightness = 30;
        for (const auto& [centre, sigma] : blobs)
            brightness += 200 * std::exp(-(pixel - centre).squaredNorm() / (2 * sigma * sigma));
        return brightness;
    });
    for (const FeaturesLevel level : {FeaturesLevel::Normal, FeaturesLevel::High, FeaturesLevel::Extreme}) {
        const Regions regions = FeatureExtractorCPU(level).extract(image);
        // Taking the minimum of an empty range is undefined, so the test has to end here if
        // nothing was found.
        ASSERT_FALSE(regions.empty());
        for (const auto& blob : blobs) {
            const auto distance = [&](const PointFeature& f) { return (f.position() - blob.first).norm(); };
            const PointFeature nearest = std::ranges::min(regions.features, {}, distance);
            EXPECT_LT(distance(nearest), 0.2) << "level " << int(level);
            EXPECT_NEAR(nearest.scale, blob.second, 0.2 * blob.second);
        }
    }
}

TEST(FeatureExtractor, UnknownLevelsAreNormalAndTinyImagesHaveNoFeatures) {
    const GreyImage image = photograph(Eigen::Affine2d::Identity(), 1);
    const Regions normal = FeatureExtractorCPU().extract(image);
    EXPECT_TRUE(FeatureExtractorCPU(FeaturesLevel(4)).extract(image) == normal);
    EXPECT_GT(FeatureExtractorCPU(FeaturesLevel::High).extract(image).size(), normal.size());
    // The sizes are 0 x 0, 1 x 2 and 9 x 18, and the highest level must cope with each of them.
    for (const int size : {0, 1, 9})
        EXPECT_TRUE(FeatureExtractorCPU(FeaturesLevel::Extreme).extract(GreyImage(size, 2 * size)).empty());
}

TEST(ScaleSpace, IsVlFeatsOwnToTheBitAndReportsEachLevel) {
    const GreyImage image = photograph(Eigen::Affine2d::Identity(), 3);
    const FloatImage unit = mapPixels(image, [](std::uint8_t grey) { return grey / 255.0f; });
    using Filter = std::unique_ptr<VlSiftFilt, decltype(&vl_sift_delete)>;
    // As the first octave and as one above it, whose image is blurred already; widths that are no multiple of a vector.
    for (const int width : {400, 397})
        for (const bool upper : {false, true}) {
            FloatImage part(width, unit.height());
            for (int y = 0; y < part.height(); ++y)
                for (int x = 0; x < width; ++x)
                    part(y, x) = unit(y, x);
            const auto filter = [&] {
                Filter made(vl_sift_new(part.width(), part.height(), 1, 3, 0), vl_sift_delete);
                // Declares the input as blurred to the base level already, so VLFeat skips its
                // initial smoothing, a separate path through the first octave.
                if (upper)
                    made->sigman = made->sigma0;
                return made;
            };
            // Processing writes into the filter, so each side needs a fresh one with equal
            // settings.
            const Filter theirs = filter();
            const Filter ours = filter();
            vl_sift_process_first_octave(theirs.get(), part.data());
            int levels = 0;
            processFirstOctave(*ours, part.data(), [&] { ++levels; });
            // For 3 levels per octave VLFeat keeps 3 more, which the differences and the search
            // for extrema between neighbouring levels need.
            EXPECT_EQ(levels, 6);
            const std::size_t values = std::size_t(part.width()) * part.height() * 6;
            // Comparing memory instead of values with a tolerance catches a change in the order of
            // the floating-point operations.
            EXPECT_EQ(std::memcmp(theirs->octave, ours->octave, values * sizeof(float)), 0) << width << upper;
            EXPECT_EQ(ours->o_cur, theirs->o_cur);
            EXPECT_EQ(ours->octave_width, theirs->octave_width);
        }
}

TEST(FeatureExtractor, ReportsItsWholeWorkInSmallStepsAndFindsTheSameWithOrWithoutListening) {
    const GreyImage image = photograph(Eigen::Affine2d::Identity(), 1);
    for (const FeaturesLevel level : {FeaturesLevel::Normal, FeaturesLevel::Extreme}) {
        std::vector<std::uint32_t> steps;
        const Regions heard = FeatureExtractorCPU(level, nullptr, {}, [&](std::uint32_t units) {
                                  steps.push_back(units);
                              }).extract(image);
        EXPECT_TRUE(heard == FeatureExtractorCPU(level).extract(image));
        // The steps must add up exactly, or a progress bar would stop short of its end or run past
        // it.
        EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0u), FeatureExtractorCPU::kWorkUnits);
        EXPECT_GT(steps.size(), 20u);
        if (level == FeaturesLevel::Normal) {
            // No step may take more than a fifth of the work at this level, so that the bar does
            // not jump.
            EXPECT_LE(std::ranges::max(steps), FeatureExtractorCPU::kWorkUnits / 5);
        }
    }
    std::uint32_t tiny = 0;
    FeatureExtractorCPU(FeaturesLevel::Normal, nullptr, {}, [&](std::uint32_t units) {
        tiny += units;
    }).extract(GreyImage(5, 5));
    // An image too small for features still reports its whole share, so a batch that contains one
    // can reach its end.
    EXPECT_EQ(tiny, FeatureExtractorCPU::kWorkUnits);
}

TEST(Regions, FilesAreCheckedAgainstTheirCounts) {
    const QTemporaryDir folder;
    const QString features = folder.filePath("a.feat"), descriptors = folder.filePath("a.desc");
    const Regions regions{{{1, 2, 3, 4}, {5, 6, 7, 8}}, {{1, 2}, {3, 4}}};
    ASSERT_TRUE(saveRegions(regions, features, descriptors));
    EXPECT_TRUE(loadRegions(features, descriptors) == regions);
    const QByteArray bytes = support::fileBytes(features);
    // The count 2 takes eight bytes, lowest first, and the floats 1 and 2 follow.
    EXPECT_EQ(bytes.left(16).toHex(), "02000000000000000000803f00000040");
    // The results are ignored: damage that happens to leave a valid file may load, as long as
    // loading does not crash.
    support::forEachMutatedFile(features, 200, [&](const QString& damaged) { loadRegions(damaged, descriptors); });
    support::forEachMutatedFile(descriptors, 200, [&](const QString& damaged) { loadRegions(features, damaged); });

    // In turn: a missing last byte, a count cut short, a huge count, and a sound file of one
    // feature beside two descriptors. The third makes the count 2^60 + 2; at 16 bytes per feature
    // this is 2^64 + 32, which wraps to the true 32 in 64 bits, so a check that multiplies
    // carelessly would accept it.
    for (const QByteArray& damaged : {bytes.chopped(1), bytes.left(5), QByteArray(bytes).replace(7, 1, "\x10"),
                                      bytes.chopped(16).replace(0, 1, "\x01")}) {
        support::writeBytes(features, damaged);
        EXPECT_FALSE(loadRegions(features, descriptors));
    }
}

TEST(DescriptorMatching, HashingFindsTheMatchesOfBruteForce) {
    // Moving by 150 keeps the turned photograph on the ground of 600 x 600: its corner (0, 400)
    // lands at x = 150 - 148 = 2 and (400, 0) at x = 150 + 405 = 555.
    const Eigen::Affine2d turned = Eigen::Translation2d(150, 0) * Eigen::Rotation2Dd(0.4) * Eigen::Scaling(1.1, 0.95);
    FeatureExtractorCPU extractor;
    const Regions first = extractor.extract(photograph(Eigen::Affine2d::Identity(), 1));
    const Regions second = extractor.extract(photograph(turned, 2));
    const IndexMatches exact = matchBruteForce(first, second, 0.75f);
    const IndexMatches hashed = match(first, second);
    ASSERT_GT(exact.size(), 200u);

    IndexMatches both;
    // set_intersection requires both lists in sorted order, so the matchers must return them that
    // way.
    std::ranges::set_intersection(exact, hashed, std::back_inserter(both));
    EXPECT_GT(both.size(), 0.85 * exact.size());
    // A set of positions counts a place once even if several features lie there, while
    // hashed.size() counts each match, which makes the limit stricter.
    std::set<std::pair<float, float>> rightPlaces;
    for (const auto& [a, b] : hashed) {
        // The first photograph was taken with the identity, so its pixels are ground coordinates,
        // and `turned` brings those of the second there too.
        if ((turned * second.features[b].position() - first.features[a].position()).norm() < 3)
            rightPlaces.emplace(first.features[a].x, first.features[a].y);
    }
    EXPECT_GT(rightPlaces.size(), 0.85 * hashed.size());
    EXPECT_TRUE(match({}, second).empty());
    EXPECT_TRUE(match(first, {}).empty());
}

TEST(Tracks, JoinMatchesAndDropConflicts) {
    // Feature 5 of view 2 links feature 0 of view 1 with 3 of view 7. Feature 6 links 1 of view 1
    // with 4 of view 7, which the last pair joins to 9 of view 1; two features in one view are a
    // conflict, so that track is dropped. Features 2 and 7 make the second track.
    const PairWiseMatches matches{
        {{1, 2}, {{0, 5}, {1, 6}, {2, 7}}},
        {{7, 2}, {{3, 5}, {4, 6}}},
        {{1, 7}, {{9, 4}}},
    };
    const Tracks tracks(matches);
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_TRUE(std::ranges::equal(tracks[0], std::vector<TrackObservation>{{1, 0}, {2, 5}, {7, 3}}));
    EXPECT_EQ(tracks.featureIn(1, 2), 7u);
    EXPECT_FALSE(tracks.featureIn(1, 7));
    EXPECT_THAT(tracks.views(), ElementsAre(1, 2, 7));
    EXPECT_THAT(tracks.commonTracks(std::vector<Index>{2, 1}), ElementsAre(0, 1));
    EXPECT_THAT(tracks.commonTracks(std::vector<Index>{1, 7}), ElementsAre(0));
    EXPECT_THAT(tracks.commonTracks(std::vector<Index>{1, 8}), ElementsAre());
    // A minimum length of 3 leaves out the track that has two views.
    EXPECT_EQ(Tracks(matches, 3).size(), 1u);
}

TEST(RealPhotographs, NeighboursGiveTheDirectionOfTheirGpsBaseline) {
    SKIP_WITHOUT_TEST_DATA();
    const auto regionsOf = [](const QString& name) {
        const QString path = support::testDataPath("beach/photos/" + name);
        return FeatureExtractorCPU().extract(loadImage<std::uint8_t>(path).value());
    };
    const Regions first = regionsOf("DJI_0019.JPG");
    const Regions second = regionsOf("DJI_0020.JPG");
    std::vector<Vec2> inFirst, inSecond;
    for (const auto& [a, b] : match(first, second)) {
        inFirst.push_back(first.features[a].position());
        inSecond.push_back(second.features[b].position());
    }
    // The focal length is 20 / 35 of the width, about 2286 pixels, and the principal point is the
    // middle of the pixel grid, (4000 - 1) / 2.
    const Pinhole_Intrinsic camera(4000, 2250, 20.0 / 35 * 4000, 1999.5, 1124.5);
    const auto found = estimateRelativePose(camera, camera, inFirst, inSecond, {4});
    ASSERT_TRUE(found);
    EXPECT_GT(found->inliers.size(), 500u);

    // From the tags of the two files: east, north and up in metres, and the heading of the first one's upper edge.
    const Vec3 baseline(9.76, 9.66, 0.00);
    const double heading = 42.8 * M_PI / 180;
    // Turning by the heading expresses the baseline along the photograph's edges: it points 44.7°
    // from east towards north, and 42.8° more makes 87.5°, almost straight to the upper edge. The
    // camera's y runs down the image and its z towards the ground, hence the two minus signs
    // below. Two views do not give the length of the baseline, so directions are compared.
    const Vec3 level = Eigen::AngleAxisd(heading, Vec3::UnitZ()) * baseline.normalized();
    const double degreesOff =
        std::acos(found->model.center().dot(Vec3(level.x(), -level.y(), -level.z()))) * 180 / M_PI;
    RecordProperty("verified", int(found->inliers.size()));
    RecordProperty("degreesOff", std::to_string(degreesOff));
    EXPECT_LT(degreesOff, 5);
}

} // namespace
} // namespace multiview
