#include "core/progress/approximator.h"
#include "image/camera/pinhole.h"
#include "orientation/features/bin_feature_filter.h"
#include "orientation/features/feature_matching_engine.h"
#include "orientation/features/pair_matching.h"
#include "orientation/pairs/preemptive_pair_selector.h"
#include "orientation/pairs/sequential_pair_selector.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/landmark_colours.h"
#include "project/images/image_set.h"

#include <QImage>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <random>

namespace {

using multiview::PointFeature;
using testing::ElementsAre;

/// Views 1 to 5 of one camera, without files; view 3 is disabled.
class PairSelection : public testing::Test {
protected:
    PairSelection() {
        images.setBaseDirectory(folder.path());
        for (std::uint64_t id = 1; id <= 5; ++id)
            bundle.views[id] = {QString("img%1.jpg").arg(13 - id), id, id, 0};
        bundle.intrinsics_prior[0].camera = std::make_shared<Pinhole>(1000, 1000, 1000, 499.5, 499.5);
        images.syncMetadataWithViews();
        images.setImagesEnabled({3}, false);
    }

    ViewPairs select(const AbstractPairSelector& selector) const {
        Approximator::Root progress;
        return selector.select(images, progress);
    }

    const QTemporaryDir folder;
    MorvaneImageSet images;
    Bundle& bundle = *images.bundle();
};

TEST_F(PairSelection, AllPairs) {
    EXPECT_EQ(select(PairwisePairSelector()), (ViewPairs{{1, 2}, {1, 4}, {1, 5}, {2, 4}, {2, 5}, {4, 5}}));
    images.setAllImagesEnabled(false);
    EXPECT_EQ(select(PairwisePairSelector()), ViewPairs());
}

TEST_F(PairSelection, SequentialGoesByTimeThenByNumberAndCrossesCameras) {
    SequentialPairSelector selector;
    selector.setNeighbours(1);
    EXPECT_EQ(select(selector), (ViewPairs{{5, 4}, {4, 2}, {2, 1}}));

    const QDateTime noon({2020, 1, 1}, {12, 0});
    images.metadata(1)->setTags(ImageMetadata::Tags{.dateTime = noon.addSecs(5)});
    images.metadata(2)->setTags(ImageMetadata::Tags{.dateTime = noon.addSecs(9), .dateTimeOriginal = noon});
    bundle.views[5].id_intrinsic = 1;
    EXPECT_EQ(select(selector), (ViewPairs{{2, 1}, {1, 4}, {2, 5}, {1, 5}, {4, 5}}));
}

TEST_F(PairSelection, TelemetryPairsOverlappingViewsAndThoseWithoutAHeight) {
    for (const auto& [id, east] : {std::pair(1, 0), {2, 90}, {4, 200}})
        bundle.poses_prior[id].setPosition(500000 + east, 5100000, 300);
    TelemetryPairSelector selector;
    EXPECT_EQ(select(selector).size(), 6u);
    selector.setFlyHeight(100);
    EXPECT_EQ(select(selector), (ViewPairs{{1, 2}, {1, 5}, {2, 5}, {4, 5}}));
    bundle.poses_prior[4].setAngles(270, -20, 0);
    EXPECT_EQ(select(selector).size(), 6u) << "view 4 looks back west";
    bundle.poses_prior[4].height_above_ground_level = 20;
    EXPECT_EQ(select(selector).size(), 4u);
}

TEST_F(PairSelection, PreemptiveNeedsEightMatchesAmongTheLargestFeatures) {
    ASSERT_TRUE(featuresFolder(images).mkpath(featuresFolder(images).path()));
    // Each view has 300 descriptors, of which the first `shared` are the same in all, and the rest cannot be told
    // apart.
    const auto save = [&](int id, int shared, float sharedScale) {
        multiview::Regions regions{std::vector<PointFeature>(300, {.scale = 2}),
                                   std::vector<multiview::Descriptor>(300)};
        for (int i = 0; i < shared; ++i) {
            regions.features[299 - i].scale = sharedScale;
            regions.descriptors[299 - i][i] = 200;
        }
        FeatureStore(featuresFolder(images)).save(id, regions);
    };
    save(1, 20, 3);
    save(2, 8, 3);
    save(3, 20, 3);
    save(4, 7, 3);
    EXPECT_EQ(select(PreemptivePairSelector()), (ViewPairs{{1, 2}}));
    save(5, 20, 1);
    EXPECT_EQ(select(PreemptivePairSelector()), (ViewPairs{{1, 2}}));
}

TEST(BinFeatureFilter, SharesTheBudgetAndPrefersLargeFeatures) {
    std::vector<PointFeature> features{{100, 100, 1}};
    for (int i = 1; i <= 10; ++i)
        features.push_back({0, 0, float(i)});
    EXPECT_EQ(BinFeatureExtractorFilter(11).select(features).size(), 11u);
    EXPECT_THAT(BinFeatureExtractorFilter(4).select(features), ElementsAre(0, 10, 9, 8));
    EXPECT_THAT(BinFeatureExtractorFilter(2).select(std::span(features).subspan(1)), ElementsAre(9, 8));
}

TEST(Matching, BatchesHoldEveryPairOnceAndFewViews) {
    std::set<multiview::Pair> remaining;
    for (multiview::Index a = 0; a < 25; ++a) {
        for (multiview::Index b = a + 1; b < 25; ++b)
            remaining.emplace(a, b);
    }
    std::size_t taken = takeBatch(remaining, 20).size();
    EXPECT_EQ(taken, 190u);
    while (!remaining.empty()) {
        std::set<multiview::Index> views;
        for (const auto& [a, b] : takeBatch(remaining, 20)) {
            views.insert({a, b});
            ++taken;
        }
        ASSERT_THAT(views.size(), testing::AllOf(testing::Ge(2), testing::Le(20)));
    }
    EXPECT_EQ(taken, 300u);
}

/// How many matches two views of uneven ground keep. Of its points, `clear` ones are told apart at once, `wrong` ones
/// too but lie anywhere in the second view, and `faint` ones have a look-alike at 1.25 times the distance.
std::size_t keptMatches(int clear, int wrong, int faint) {
    const auto camera = std::make_shared<multiview::Pinhole_Intrinsic>(2000, 2000, 1500, 1000, 1000);
    std::mt19937 random;
    std::uniform_real_distribution<double> any(-1, 1);
    multiview::Regions first, second;
    const auto add = [&](multiview::Regions& regions, const Eigen::Vector3d& point, multiview::Descriptor look,
                         int change) {
        const Eigen::Vector2f pixel = camera->project(point).cast<float>();
        look[0] = std::uint8_t(100 + change);
        regions.features.push_back({pixel.x(), pixel.y()});
        regions.descriptors.push_back(look);
    };
    const auto anyPoint = [&] { return Eigen::Vector3d{20 * any(random), 20 * any(random), 50 + 10 * any(random)}; };
    for (int i = 0; i < clear + wrong + faint; ++i) {
        multiview::Descriptor look;
        std::ranges::generate(look, [&] { return std::uint8_t(random()); });
        const Eigen::Vector3d point = anyPoint();
        const bool isWrong = i >= clear && i < clear + wrong;
        add(first, point, look, 4);
        add(first, anyPoint(), look, i < clear + wrong ? -20 : -5);
        add(second, isWrong ? anyPoint() : point - Eigen::Vector3d(8, 1, 0), look, 0);
    }
    const auto centre = multiview::meanDescriptor(first.descriptors);
    return matchPair({camera, {first, centre}}, {camera, {second, centre}}).size();
}

TEST(Matching, PairsNeedFiftyMatchesAndThreeTenths) {
    EXPECT_EQ(keptMatches(50, 20, 30), 50u);
    EXPECT_EQ(keptMatches(49, 0, 0), 0u);
    EXPECT_EQ(keptMatches(60, 145, 0), 0u);
    EXPECT_EQ(keptMatches(20, 10, 30), 50u) << "the faint ones make up the number";
    EXPECT_EQ(keptMatches(12, 0, 100), 0u) << "no pose to guide them";
}

TEST(LandmarkColours, ComeFromTheViewThatSeesMostAndSurviveAMissingPhotograph) {
    const QTemporaryDir folder;
    Bundle bundle;
    for (const std::uint64_t id : {1, 2, 3}) {
        bundle.views[id].image_path = QString("%1.png").arg(id);
        QImage image(4, 4, QImage::Format_RGB888);
        image.fill(Qt::white);
        image.setPixelColor(2, 1, QColor(int(id), 0, 0));
        if (id != 1)
            image.save(folder.filePath(bundle.views[id].image_path));
    }
    const std::vector<std::vector<int>> seenBy{{1, 2}, {1, 2, 3}, {1, 3}, {1, 3}, {1}, {2}};
    for (std::size_t id = 0; id < seenBy.size(); ++id) {
        for (const int view : seenBy[id])
            bundle.landmarks[id].observations[view].position = {1.5, 1.4};
    }
    bundle.landmarks[5].color = {9, 9, 9};

    Approximator::Root progress;
    EXPECT_FALSE(colorizeLandmarks(progress, bundle, folder.path()));
    std::vector<int> reds;
    for (const auto& [id, landmark] : bundle.landmarks)
        reds.push_back(landmark.color[0]);
    EXPECT_THAT(reds, ElementsAre(2, 3, 3, 3, 0, 9));

    bundle.landmarks.erase(4);
    EXPECT_TRUE(colorizeLandmarks(progress, bundle, folder.path()));
}

} // namespace
