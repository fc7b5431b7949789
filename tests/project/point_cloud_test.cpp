/*
 * Exercises deletion history, appending, classes, boxes and placement of point clouds built from
 * numbered points. Since point i starts with x = i and the same number in its attributes, a test
 * can read off which points are shown and whether the attributes moved along with them. Iterating
 * a cloud gives the shown points. Deleted ones stay stored behind them, within pointCount(), until
 * the history is committed, so indices below size() address shown points and later ones deleted
 * points.
 */
#include "object_fixtures.h"
#include "project/cloud/point_classes.h"

#include <numeric>
#include <random>

using namespace fixtures;
using testing::ElementsAre;
using Indices = std::vector<std::size_t>;

namespace {

// Covers deleted points too, as the loop runs to pointCount(). x must still be the number given at
// creation; returns hold 8 bits, so point 300 is expected to have 44.
void expectAttributesFollowPoints(const MorvanePointCloud& cloud) {
    ASSERT_TRUE(cloud.hasIntensity() && cloud.hasGpsTimes() && cloud.hasReturns());
    for (std::size_t i = 0; i < cloud.pointCount(); ++i) {
        const int number = static_cast<int>(cloud.point(i).x);
        ASSERT_EQ(std::tuple(cloud.intensity()[i], cloud.gpsTimes()[i], cloud.returns()[i]),
                  std::tuple(number, number, number % 256));
    }
}

// A set, because deletion and undo change the order of points.
std::set<int> shownSet(const MorvaneCloud& cloud) {
    const std::vector<int> numbers = shownNumbers(cloud);
    return {numbers.begin(), numbers.end()};
}

} // namespace

TEST(PointCloudHistory, RandomDeletionsUndosAndRedosMatchAListOfStates) {
    const auto cloud = numberedCloud(600);
    std::vector<std::set<int>> states{shownSet(*cloud)};
    std::size_t current = 0;
    std::mt19937 random(1);
    for (int step = 0; step < 500; ++step) {
        // One action in four deletes, one redoes and two undo, which keeps the history far shorter
        // than the number of steps.
        const unsigned action = random() % 4;
        if (action == 0) {
            Indices kept;
            std::set<int> state;
            for (std::size_t i = 0; i < cloud->size(); ++i) {
                if (random() % 20 != 0) {
                    kept.push_back(i);
                    state.insert(static_cast<int>(cloud->point(i).x));
                }
            }
            cloud->keepPoints(kept);
            // Cuts off the states that could be redone before the new one is added: with 5 states
            // and current 2, three are kept and the new one gets index 3.
            states.resize(++current);
            states.push_back(state);
        } else if (action == 1) {
            ASSERT_EQ(cloud->redo(), current + 1 < states.size());
            current = std::min(current + 1, states.size() - 1);
        } else {
            ASSERT_EQ(cloud->undo(), current > 0);
            current -= current > 0;
        }
        ASSERT_EQ(shownSet(*cloud), states[current]) << "step " << step;
    }
    expectAttributesFollowPoints(*cloud);
}

TEST(PointCloudHistory, MoreDeletionsThanLevelsStillRemoveTheRightPoints) {
    const auto cloud = numberedCloud(303);
    for (int deletion = 0; deletion < 300; ++deletion) {
        // Index 0 is the first shown point, so the rounds delete 0, 1, 2 and so on up to 299.
        cloud->selectOnly({0});
        cloud->deleteSelected(true);
    }
    EXPECT_THAT(shownNumbers(*cloud), ElementsAre(300, 301, 302));
    ASSERT_TRUE(cloud->undo());
    // Undo puts the point back behind those that stayed, still selected as it was when deleted.
    EXPECT_THAT(shownNumbers(*cloud), ElementsAre(300, 301, 302, 299));
    EXPECT_TRUE(cloud->isPointSelected(3));
    expectAttributesFollowPoints(*cloud);
}

TEST(PointCloudHistory, BadIndicesChangeNothingAndRepeatedOnesCountOnce) {
    const auto cloud = numberedCloud(4);
    // 3 counts once, and the result is in the cloud's order, 1 then 3.
    cloud->keepPoints(Indices{3, 1, 3});
    // Two points are shown now, so index 2 is refused although a deleted point is stored there.
    EXPECT_THROW(cloud->keepPoints(Indices{0, 2}), std::out_of_range);
    EXPECT_THROW(cloud->selectOnly({4}), std::out_of_range);
    EXPECT_THAT(shownNumbers(*cloud), ElementsAre(1, 3));
}

TEST(PointCloudHistory, CommitFreesDeletedPointsAndNeverRevivesAnIncompleteAttribute) {
    const auto cloud = numberedCloud(5);
    // Four values for five points make the attribute incomplete. It has to stay absent after the
    // commit, when there are fewer points than values.
    cloud->intensity().pop_back();
    cloud->keepPoints(Indices{2, 4});
    cloud->commitHistory();
    EXPECT_EQ(cloud->pointCount(), 2u);
    EXPECT_FALSE(cloud->canUndo());
    EXPECT_THAT(cloud->gpsTimes(), ElementsAre(2, 4));
    EXPECT_FALSE(cloud->hasIntensity());
}

TEST(PointCloudHistory, ASavedHistoryThatDoesNotFitIsReplaced) {
    using History = std::vector<MorvaneCloud::HistoryEntry>;
    constexpr auto kHuge = std::numeric_limits<std::int64_t>::max();
    const auto cloud = numberedCloud(5);
    // None of these fits five points: no entry, a current index outside the list, ranges that
    // leave points out, a negative start, and a sum that overflows 64 bits. Each time a single
    // entry with all five points takes their place.
    for (const auto& [history, current] : std::vector<std::pair<History, int>>{
             {{}, 0}, {{{0, 2}}, 1}, {{{0, 2}}, -1}, {{{0, 2}, {3, 3}}, 0}, {{{-1, 3}}, 0}, {{{kHuge, kHuge}}, 0}}) {
        cloud->restoreHistory(history, current);
        EXPECT_EQ(cloud->history(), (History{{0, 5}}));
    }
    // Read as start and count, the entries cover points 2 to 4 and 0 to 1, together the whole
    // cloud. With the second one current, its two points are shown.
    cloud->restoreHistory({{2, 3}, {0, 2}}, 1);
    EXPECT_EQ(cloud->size(), 2u);
}

TEST(PointCloudAppend, DeletedPointsStayDeleted) {
    const auto cloud = numberedCloud(4);
    cloud->keepPoints(Indices{1, 2});
    // The added points go between the shown and the deleted ones, in the order asked for, so 0 and
    // 3 do not reappear.
    cloud->append(*numberedCloud(9), false, Indices{8, 7});
    EXPECT_THAT(shownNumbers(*cloud), ElementsAre(1, 2, 8, 7));
    expectAttributesFollowPoints(*cloud);

    cloud->keepPoints(Indices{0});
    cloud->addPoint({.x = 20});
    cloud->addPoint({.x = 21}, true);
    EXPECT_THAT(shownNumbers(*cloud), ElementsAre(1, 20, 21));
}

TEST(PointCloudAppend, MergingKeepsWorldPositionsAndOnlySharedAttributes) {
    const auto first = numberedCloud(2), second = numberedCloud(3);
    first->setName("A %2");
    first->setHasNormals(true);
    first->pointClasses()[0].name = "mine";
    second->setName("B");
    // This shift is exact in float, which is why world positions can be compared for equality
    // below.
    second->setOrigin(kSite + Eigen::Vector3d(100.125, -7, 1));
    second->returns().clear();
    // Times of one cloud are now relative and those of the other are not, so the merged cloud has
    // none.
    second->setGpsTimesRelative(true);
    second->setClassOfPoints(Indices{2}, 255, {false, "last"});

    const auto merged = mergePointClouds({first, second});
    EXPECT_EQ(merged->name(), "A %2 + B");
    EXPECT_EQ(merged->origin(), kSite);
    EXPECT_EQ(merged->worldPosition(4), second->worldPosition(2));
    EXPECT_THAT(merged->intensity(), ElementsAre(0, 1, 0, 1, 2));
    EXPECT_FALSE(merged->hasReturns() || merged->hasGpsTimes() || merged->hasNormals());
    EXPECT_EQ(merged->pointClasses(), (MorvanePointCloud::PointClasses{{0, {true, "mine"}}, {255, {false, "last"}}}));
    EXPECT_THROW(mergePointClouds({}), std::runtime_error);
}

TEST(PointCloudAppend, ASubsetCarriesItsAttributes) {
    // Unlike keepPoints, the constructor keeps the order of the indices.
    const MorvanePointCloud subset(*numberedCloud(6), Indices{5, 2});
    EXPECT_THAT(shownNumbers(subset), ElementsAre(5, 2));
    EXPECT_EQ(subset.origin(), kSite);
    expectAttributesFollowPoints(subset);
}

TEST(PointCloudAppend, ASubsetKeepsTheNamesAndVisibilityOfTheClassesOfItsPoints) {
    const auto cloud = numberedCloud(4);
    cloud->setClassOfPoints(Indices{1}, 64, {true, "roofs"});
    cloud->setClassOfPoints(Indices{2}, MorvanePointCloud::GROUND, {false, "soil"});
    cloud->setClassOfPoints(Indices{3}, 65, {true, "trees"});
    const MorvanePointCloud subset(*cloud, Indices{2, 1, 0});
    // Class 65 is missing because point 3 is not in the subset.
    EXPECT_EQ(subset.pointClasses(),
              (MorvanePointCloud::PointClasses{{0, {}}, {2, {false, "soil"}}, {64, {true, "roofs"}}}));
}

TEST(PointClasses, HiddenClassesAreNeitherDeletedNorDeselected) {
    const auto cloud = numberedCloud(4);
    cloud->setClassOfPoints(Indices{1}, MorvanePointCloud::GROUND, {false, {}});
    cloud->setClassOfPoints(Indices{2}, 255);
    cloud->setSelected(Indices{1, 2}, true);
    // Point 1 is selected but its class is hidden, so just point 2 goes. Hiding a class does not
    // take its points out of the iteration, and 1 is still listed.
    cloud->deleteSelected(true);
    EXPECT_THAT(shownNumbers(*cloud), ElementsAre(0, 1, 3));

    cloud->setSelected(Indices{0}, true);
    cloud->clearSelection();
    EXPECT_FALSE(cloud->isPointSelected(0));
    EXPECT_TRUE(cloud->isPointSelected(1));
    EXPECT_EQ(cloud->pointClass(1), MorvanePointCloud::GROUND);

    cloud->deleteSelected(false);
    EXPECT_THAT(shownNumbers(*cloud), ElementsAre(1));
}

TEST(PointClasses, TheTableFollowsThePoints) {
    const auto cloud = numberedCloud(2);
    cloud->setClassOfPoints(Indices{0, 1}, 6, {false, "roofs"});
    // Both points have left class 0, so its entry goes; class 6 keeps its name and visibility.
    cloud->rebuildPointClasses();
    EXPECT_EQ(cloud->pointClasses(), (MorvanePointCloud::PointClasses{{6, {false, "roofs"}}}));
    EXPECT_FALSE(cloud->setPointClassInfo(6, {false, "roofs"}));
    EXPECT_FALSE(cloud->removePointClass(5));
    EXPECT_TRUE(cloud->removePointClass(6));
    EXPECT_EQ(cloud->pointClass(1), 0);
    EXPECT_EQ(cloud->pointClasses(), (MorvanePointCloud::PointClasses{{0, {}}}));

    for (int code = 64; code <= 255; ++code)
        ASSERT_EQ(cloud->addUserPointClass({true, "first"}), code);
    // With 64 to 255 all in use, the last code is returned and its entry stays as it was.
    EXPECT_EQ(cloud->addUserPointClass({true, "second"}), 255);
    EXPECT_EQ(cloud->pointClasses().at(255).name, "first");
}

TEST(PointClasses, LabelsColoursAndFilters) {
    EXPECT_EQ(pointClassLabel(2), "2 - Ground");
    EXPECT_EQ(pointClassLabel(2, "Soil"), "2 - Soil");
    EXPECT_EQ(pointClassLabel(8), "8");
    bool found = true;
    EXPECT_EQ(defaultClassColor(10, &found), 0u);
    EXPECT_FALSE(found);

    // nullopt means no restriction, an empty set means no class at all.
    EXPECT_TRUE(PointClassFilter::fromSelection(std::nullopt).accepts(255));
    EXPECT_FALSE(PointClassFilter::fromSelection(std::set<std::uint8_t>{}).accepts(0));

    // The translation applies first: world coordinates become offsets from the site, then 4 m
    // shrink to 1. Lower faces belong to the box and upper ones do not, so y = 3.999 is inside and
    // y = 4 outside.
    const Eigen::Affine3d toUnitCube = Eigen::Scaling(0.25) * Eigen::Translation3d(-kSite);
    const PointInBoxTest box(kSite, toUnitCube.matrix());
    EXPECT_TRUE(box.contains({.x = 0, .y = 3.999f}));
    EXPECT_FALSE(box.contains({.x = 0, .y = 4}));
}

TEST(PointCloudBox, TheParallelBoxOfShownPointsOfSomeClassesEqualsTheSerialOne) {
    // Enough points for many tasks; a few far ones are hidden, deleted or of another class.
    const auto cloud = numberedCloud(200'003);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-500, 500);
    for (std::size_t i = 0; i < cloud->size(); ++i)
        cloud->point(i).setPosition({place(random), place(random), place(random) / 10});
    cloud->point(123'456).setPosition({2000, -2000, 90});
    cloud->setClassOfPoints(Indices{123'456, 5}, MorvanePointCloud::GROUND);
    cloud->point(200'002).setPosition({-3000, 3000, -90});
    cloud->keepPoints([&] {
        Indices kept(200'002);
        std::iota(kept.begin(), kept.end(), std::size_t{0});
        return kept;
    }());
    const auto serialBox = [](const MorvaneCloud& of, const PointClassFilter& classes) {
        Eigen::AlignedBox3f box;
        for (const PointXYZRGBL& point : of)
            if (classes.accepts(point))
                box.extend(point.position());
        return box;
    };
    const PointClassFilter all;
    const PointClassFilter groundOnly =
        PointClassFilter::fromSelection(std::set<std::uint8_t>{MorvanePointCloud::GROUND});
    const PointClassFilter none = PointClassFilter::fromSelection(std::set<std::uint8_t>{});
    const PointClassFilter notGround = PointClassFilter::fromSelection([] {
        std::set<std::uint8_t> codes;
        // An int, since an 8-bit counter would wrap from 255 to 0 and never end the loop.
        for (int code = 0; code < 256; ++code)
            if (code != MorvanePointCloud::GROUND)
                codes.insert(static_cast<std::uint8_t>(code));
        return codes;
    }());
    const auto onePoint = numberedCloud(1);
    const auto empty = numberedCloud(0);
    for (const auto& [of, classes] : {std::pair{cloud, all},
                                      {cloud, groundOnly},
                                      {cloud, notGround},
                                      {cloud, none},
                                      {onePoint, all},
                                      {onePoint, none},
                                      {empty, all}}) {
        const Eigen::AlignedBox3f expected = serialBox(*of, classes);
        const Eigen::AlignedBox3f box = of->boxOf(classes);
        EXPECT_EQ(box.isEmpty(), expected.isEmpty()) << of->size();
        if (!expected.isEmpty()) {
            EXPECT_EQ(box.min(), expected.min()) << of->size();
            EXPECT_EQ(box.max(), expected.max()) << of->size();
        }
    }
    // Fixed bounds, in case both computations go wrong alike: only ground reaches x = 2000, and
    // the deleted point at -3000 would break the bound of -501.
    EXPECT_EQ(cloud->boxOf(groundOnly).max().x(), 2000);
    EXPECT_LT(cloud->boxOf(notGround).max().x(), 500);
    EXPECT_LT(cloud->boxOf(all).min().x(), -499);
    EXPECT_GT(cloud->boxOf(all).min().x(), -501);
    EXPECT_EQ(cloud->boundingBox().max().cast<float>(), cloud->boxOf(all).max());
}

TEST(PointCloudPlacement, PolygonsSelectInWorldCoordinates) {
    const auto cloud = numberedCloud(5);
    // Relative to the site the rectangle spans x from 0.9 to 2.1 and y from 0 to 100, which takes
    // in (1, 2) and (2, 4).
    cloud->selectInPolygons({QRectF(kSite.x() + 0.9, kSite.y(), 1.2, 100)}, true);
    cloud->deleteSelected(false);
    EXPECT_THAT(shownNumbers(*cloud), ElementsAre(1, 2));
    EXPECT_EQ(cloud->boundingBox().max(), Eigen::Vector3d(2, 4, 2));
    cloud->deleteSelected(true);
    // Without shown points the box is zero, not Eigen's inverted empty box.
    EXPECT_EQ(cloud->boundingBox().max(), Eigen::Vector3d::Zero());
}

TEST(PointCloudPlacement, EvenASlightRotationReachesDeletedPointsAndNormals) {
    const auto cloud = numberedCloud(1000);
    cloud->point(0).setNormal({1, 0, 0});
    cloud->keepPoints(Indices{0});
    const Eigen::Vector3d far = cloud->worldPosition(999);
    // A turn about the world's origin: 5e-6 rad moves the site, some 5,000 km away, by about 25 m,
    // yet it is below the 1e-5 that Eigen's isApprox tolerates by default in float.
    const Eigen::Affine3d turn(Eigen::AngleAxisd(5e-6, Eigen::Vector3d::UnitZ()));
    cloud->transform(turn);
    // Float steps just below 2000 are 0.00012, hence the tolerance; shifting the origin rounds
    // once more and is allowed twice as much.
    EXPECT_LT((cloud->worldPosition(999) - turn * far).norm(), 2e-4);
    EXPECT_NEAR(cloud->point(0).ny, 5e-6, 1e-9);

    cloud->shiftOrigin(kSite);
    EXPECT_LT((cloud->worldPosition(999) - turn * far).norm(), 4e-4);
}
