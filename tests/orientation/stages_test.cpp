#include "core/progress/approximator.h"
#include "image/camera/pinhole.h"
#include "orientation/features/bin_feature_filter.h"
#include "orientation/features/feature_matching_engine.h"
#include "orientation/features/feature_store.h"
#include "orientation/features/pair_matching.h"
#include "orientation/pairs/preemptive_pair_selector.h"
#include "orientation/pairs/sequential_pair_selector.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/landmark_colours.h"
#include "orientation/pipeline/matches_probe.h"
#include "project/images/image_set.h"

#include <QImage>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <mutex>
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

TEST(FeatureStore, AFailedSaveNamesTheFolderAndTheSystemsReason) {
    const QTemporaryDir folder;
    ASSERT_TRUE(QFile::link("/dev/full", QDir(folder.path()).filePath("7.feat")));
    multiview::Regions regions;
    regions.features.resize(3);
    regions.descriptors.resize(3);
    EXPECT_THAT([&] { FeatureStore(QDir(folder.path())).save(7, regions); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("Failed writing features to " + folder.path().toStdString()),
                                   testing::HasSubstr("the disk is full"))));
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

/// Four views of uneven ground by one camera, each a few metres on from the last, their features stored as they come.
class ProbedMatches : public testing::Test {
protected:
    ProbedMatches() {
        images.setBaseDirectory(folder.path());
        for (std::uint64_t id = 1; id <= 4; ++id)
            bundle.views[id] = {QString("img%1.jpg").arg(id), id, id, 0};
        const auto camera = std::make_shared<Pinhole>(2000, 2000, 1500, 1000, 1000);
        camera->makeIntrinsic();
        bundle.intrinsics_prior[0].camera = camera;
        images.syncMetadataWithViews();
        EXPECT_TRUE(featuresFolder(images).mkpath(featuresFolder(images).path()));
    }

    /// Of its points, the view sees those that lie within its frame, each with a look of its own.
    void store(std::uint64_t id) const {
        const multiview::Pinhole_Intrinsic camera(2000, 2000, 1500, 1000, 1000);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> any(-1, 1);
        multiview::Regions regions;
        for (int point = 0; point < 300; ++point) {
            const Eigen::Vector3d ground{20 * any(random), 20 * any(random), 50 + 10 * any(random)};
            multiview::Descriptor look;
            std::ranges::generate(look, [&] { return std::uint8_t(random()); });
            const Eigen::Vector2d pixel = camera.project(ground - Eigen::Vector3d(4.0 * double(id), 0.5, 0));
            if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= 2000 || pixel.y() >= 2000)
                continue;
            regions.features.push_back({float(pixel.x()), float(pixel.y())});
            regions.descriptors.push_back(look);
        }
        FeatureStore(featuresFolder(images)).save(id, regions);
    }

    std::size_t matchesOf(const ViewPairs& pairs) const {
        Approximator::Root progress;
        std::size_t count = 0;
        for (const auto& [pair, matches] : FeatureMatchingEngine(bundle, featuresFolder(images)).run(pairs, progress))
            count += matches.size();
        return count;
    }

    const QTemporaryDir folder;
    MorvaneImageSet images;
    Bundle& bundle = *images.bundle();
    const ViewPairs pairs = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
};

TEST_F(ProbedMatches, ArePairsMatchedAsSoonAsBothViewsHaveTheirFeaturesAndForeseeAllPairs) {
    MatchesProbe probe(bundle, featuresFolder(images), pairs);
    store(1);
    EXPECT_FALSE(probe.featuresStored(1));
    EXPECT_FALSE(probe.foreseenMatches());
    store(3);
    ASSERT_TRUE(probe.featuresStored(3));
    const std::size_t first = matchesOf({{1, 3}});
    ASSERT_GT(first, 0u);
    EXPECT_DOUBLE_EQ(*probe.foreseenMatches(), double(first * pairs.size())) << "as many for each pair";
    for (const std::uint64_t id : {2, 4}) {
        store(id);
        EXPECT_TRUE(probe.featuresStored(id));
    }
    // Every pair is probed. Matched together they share a mean descriptor of all four views, and keep a few more.
    const double all = double(matchesOf(pairs));
    EXPECT_NEAR(*probe.foreseenMatches(), all, 0.01 * all);
}

// Of the 780 pairs of 40 views, in eight groups of as many by how far apart their ids lie, eight of each group are
// probed, spread over the order in which its pairs become complete: (1, 2), (4, 7), (8, 11), ... of the nearest, (1,
// 5), (4, 10), ... of the next. Each group's pairs stand for it, and the pairs told of all groups for those not told
// yet.
TEST_F(ProbedMatches, SpreadOverAllPairsAndCountAPairThatFailsAsNone) {
    ViewPairs many;
    for (std::uint64_t first = 1; first <= 40; ++first)
        for (std::uint64_t second = first + 1; second <= 40; ++second)
            many.emplace_back(first, second);
    MatchesProbe probe(bundle, featuresFolder(images), many);
    for (const std::uint64_t id : {1, 2, 3})
        store(id);
    EXPECT_FALSE(probe.featuresStored(1));
    EXPECT_TRUE(probe.featuresStored(2));
    EXPECT_FALSE(probe.featuresStored(3)) << "(1, 3) and (2, 3) are not probed";
    const double matches = double(matchesOf({{1, 2}}));
    ASSERT_GT(matches, 0);
    EXPECT_DOUBLE_EQ(*probe.foreseenMatches(), matches * 780);
    EXPECT_FALSE(probe.featuresStored(4));
    EXPECT_TRUE(probe.featuresStored(7)) << "the bundle lacks view 7: its pair (4, 7) fails";
    EXPECT_DOUBLE_EQ(*probe.foreseenMatches(), matches / 2 * 780);
}

// A list that names each photograph's pair with its neighbour and then its pair with one a strip further on, as a
// selector that goes photograph by photograph does: a probe every eighth pair of the list would take only neighbours,
// which share the most. The pairs probed by the time that half of the photographs have their features are as many of
// all probed as the pairs then complete are of all. None of these views is in the bundle: each pair fails, and counts
// as probed.
TEST_F(ProbedMatches, AreMatchedEvenlyAsThePhotographsHaveTheirFeatures) {
    constexpr std::uint64_t kStrip = 30;
    constexpr std::uint64_t kFirst = 101;
    constexpr std::uint64_t kHalfway = 230;
    ViewPairs pairs;
    for (std::uint64_t first = kFirst; pairs.size() < MatchesProbe::kPairsPerProbe * MatchesProbe::kProbedPairs;
         ++first) {
        pairs.emplace_back(first, first + 1);
        pairs.emplace_back(first, first + kStrip);
    }
    MatchesProbe probe(bundle, featuresFolder(images), pairs);
    for (std::uint64_t id = kFirst; id <= kHalfway; ++id)
        probe.featuresStored(id);
    const auto complete =
        std::ranges::count_if(pairs, [](const auto& pair) { return std::max(pair.first, pair.second) <= kHalfway; });
    const double share = double(complete) / double(pairs.size());
    EXPECT_NEAR(double(probe.probedSoFar()), share * double(MatchesProbe::kProbedPairs), 2)
        << complete << " pairs of " << pairs.size() << " are complete";
    for (std::uint64_t id = kHalfway + 1; id <= kFirst + pairs.size() / 2 + kStrip; ++id)
        probe.featuresStored(id);
    EXPECT_EQ(probe.probedSoFar(), MatchesProbe::kProbedPairs);
}

// Reading every view's features for their mean descriptor, and then again to hash them, took seconds under load before
// the first pair was matched, with the bar still: the reading moves the bar before any pair is matched, by the cost of
// the features that the files hold, and the bar never goes back and ends full.
TEST_F(ProbedMatches, ReadingTheFeaturesMovesTheBarBeforeThePairs) {
    for (const std::uint64_t id : {1, 2, 3, 4})
        store(id);
    const FeatureStore features(featuresFolder(images));
    const std::optional<multiview::Regions> first = features.loadRegions(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(features.storedFeatures(1), first->size());
    EXPECT_EQ(features.storedFeatures(5), 0u) << "no file";

    Approximator::Root progress;
    std::vector<double> bar;
    QObject::connect(
        &progress, &Approximator::Base::progressChanged, &progress,
        [&bar](double share, auto, auto) { bar.push_back(share); }, Qt::DirectConnection);
    std::optional<double> atFirstPair;
    FeatureMatchingEngine engine(bundle, featuresFolder(images));
    std::mutex mutex;
    engine.setPairMatched([&](std::size_t) {
        const std::lock_guard lock(mutex);
        if (!atFirstPair)
            atFirstPair = bar.empty() ? 0 : bar.back();
    });
    const auto matches = engine.run(pairs, progress);
    EXPECT_FALSE(matches.empty());
    ASSERT_TRUE(atFirstPair);
    EXPECT_GT(*atFirstPair, 0) << "the mean descriptor's reading is done and shown";
    EXPECT_LT(*atFirstPair, 0.5) << "reading costs less than matching on photographs of hundreds of features";
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    ASSERT_FALSE(bar.empty());
    EXPECT_DOUBLE_EQ(bar.back(), 1);
}
