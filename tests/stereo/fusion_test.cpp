/*
 * Runs the depth map filter, the fusion and the octree on small rendered or random input and
 * compares masks, points and leaf files with what the known input must give. The filter reads the
 * maps saved in the workspace and writes masks; the fusion turns the kept pixels into points,
 * stored in leaf files that readLeafFile reads back. Maps must therefore be saved before the
 * filter runs, and masks written before a fusion that applies them. Other tests watch the same
 * stages through recording progress classes and callbacks.
 */
#include "stereo/fusion/fusion.h"

#include "stereo/errors.h"
#include "stereo/fusion/depthmap_filter.h"
#include "stereo/fusion/out_of_core_octree.h"
#include "stereo/workspace/map_files.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/stereo/recording_progress.h"
#include "support/stereo/rendered_scene.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace stereo {
namespace {

using Eigen::Vector3f;

constexpr int kViews = 7;

// Members are built in the order they are declared: folder before fusion, which takes a path in
// it, and scene before the workspace reference and the two stages that use it.
struct FusionTest : testing::Test {
    FusionTest() {
        scene.writePhotographs(folder.path().toStdString());
        scene.writeTrueMaps();
    }

    // Uses EXPECT because ASSERT returns without a value, which a function that returns a mask
    // does not allow. In the mask, 255 marks a kept pixel.
    Image<unsigned char> maskOf(int view) const {
        Image<unsigned char> mask;
        EXPECT_TRUE(readGreyByte(workspace.maskPath(view, false), mask, 96, 72));
        return mask;
    }

    // Takes the pixel through view 0's pose into the scene, then projects it into each view. The
    // truth must be view 0's, or the point would be placed with the wrong rotation and centre.
    bool allViewsSee(const RefView& truth, int x, int y) const {
        const Vector3f point = workspace.views[0].R.transpose() * truth.unprojectPixel(x, y) + workspace.views[0].C;
        return std::ranges::all_of(workspace.views, [&](const WorkspaceView& pose) {
            const auto view = makeSrcView(pose);
            return view->canInterpolate(view->project(point), 1);
        });
    }

    // Reads the first leaf file only, so counts taken from it hold while the points fit in one
    // leaf; at most 7 * 96 * 72 = 48,384 come in. Without a file, at(0) throws.
    std::vector<CompressedPoint> fuse() {
        std::vector<std::string> files;
        fusion.run(files, false, Vector3f::Constant(-5), Vector3f::Constant(5), &progress);
        return readLeafFile(files.at(0));
    }

    QTemporaryDir folder;
    support::RenderedScene scene{{.views = kViews, .width = 96, .height = 72}};
    Workspace& workspace = *scene.workspace;
    DepthmapFilter filter{scene.workspace};
    Fusion fusion{scene.workspace, folder.filePath("points").toStdString()};
    support::RecordingProgress progress;
};

TEST_F(FusionTest, FilterMasksThePixelsThatFailAnyOneTest) {
    // The order matters: a fault indexes the depth factors and the counts below, and Clean, being
    // last, sizes the counts.
    enum Fault { Depth, Normal, Color, Hole, NotANumber, Clean };
    // Each fault takes one pixel in twenty and the rest are clean: (1, 3) gives 22 % 20 = 2,
    // Color, while (3, 1) gives 10, cut to Clean.
    const auto faultAt = [](int x, int y) { return Fault(std::min((x + 7 * y) % 20, int(Clean))); };
    const auto truth = scene.truth(0);
    RefView spoilt = *truth;
    Image<RGBColor> photograph = scene.photograph(0);
    for (int y = 0; y < 72; ++y) {
        for (int x = 0; x < 96; ++x) {
            const Fault fault = faultAt(x, y);
            spoilt.depth(y, x) *= std::array{1.05f, 1.f, 1.f, 0.f, NAN, 1.f}[fault];
            // The axis is perpendicular to the normal, so the normal turns by the full 0.3
            // radians, about 17 degrees, and keeps its length.
            if (fault == Normal)
                spoilt.normal(y, x) =
                    Eigen::AngleAxisf(0.3f, truth->normal(y, x).unitOrthogonal()) * truth->normal(y, x);
            if (fault == Color)
                photograph(y, x) = {255, 0, 255};
        }
    }
    ASSERT_TRUE(workspace.save(0, true, true, false, spoilt) && writeMap(workspace.imageFilePath(0), photograph));

    filter.run(false, &progress);
    EXPECT_EQ(progress.currentStep(), progress.totalSteps());
    const Image<unsigned char> mask = maskOf(0);
    double seen[Clean + 1] = {};
    double kept[Clean + 1] = {};
    for (int y = 0; y < 72; ++y) {
        for (int x = 0; x < 96; ++x) {
            // A pixel that some view misses could be masked for want of agreement rather than for
            // its fault, so it is left out of both counts.
            if (allViewsSee(*truth, x, y)) {
                ++seen[faultAt(x, y)];
                kept[faultAt(x, y)] += mask(y, x) == 255;
            }
        }
    }
    // Were a fault never seen, 0 / 0 would give NAN and the comparison would fail rather than pass
    // unnoticed.
    for (int fault = 0; fault < Clean; ++fault)
        EXPECT_LT(kept[fault] / seen[fault], 0.01) << fault;
    EXPECT_GT(kept[Clean] / seen[Clean], 0.98);
}

TEST_F(FusionTest, FilterCountsEachPixelOnceAndFollowsThoseThatAgree) {
    const auto keptWith = [&](int sources, int needed, float reprojectionError) {
        filter.maxSourceViews = sources;
        filter.minConsistentViews = needed;
        filter.maxReprojectionError = reprojectionError;
        filter.run(false, nullptr);
        const Image<unsigned char> mask = maskOf(0);
        return double(std::ranges::count(mask.pixels(), 255)) / (96 * 72);
    };
    EXPECT_GT(keptWith(1, 1, 1.5f), 0.7);
    EXPECT_LT(keptWith(1, 1, 0.1f), 0.1);
    // One source cannot give two agreeing views, and the pixel's own view does not make up the
    // number.
    EXPECT_EQ(keptWith(1, 2, 1.5f), 0);
    // Four agreeing views from three sources can be had only by going on from the sources to
    // further views.
    EXPECT_GT(keptWith(3, 4, 1.5f), 0.2);
}

/// Where the bar stands as each view's check begins, and all that it was moved by.
struct CheckStarts : support::RecordingProgress {
    std::vector<double> shares;
    // Atomic, so that increments from several threads add up.
    std::atomic<std::int64_t> counted = 0;

    void checkpoint(int steps) override {
        // The share is taken before the base class is told, so it is where the bar stood before
        // the check. Checkpoints without steps mark no view.
        if (steps > 0)
            shares.push_back(double(currentStep()) / totalSteps());
        RecordingProgress::checkpoint(steps);
    }
    void increment(int steps) override {
        counted += steps;
        RecordingProgress::increment(steps);
    }
};

TEST_F(FusionTest, FilterMovesTheBarByThePixelsOfDepthThatEachViewChecks) {
    // The first three views keep a depth in their top eight rows only: a ninth of the others' work.
    for (int view = 0; view < 3; ++view) {
        const auto truth = scene.truth(view);
        for (int y = 8; y < 72; ++y)
            for (int x = 0; x < 96; ++x)
                truth->depth(y, x) = 0;
        ASSERT_TRUE(workspace.save(view, true, false, false, *truth));
    }
    CheckStarts bar;
    filter.run(false, &bar);
    ASSERT_EQ(bar.shares.size(), std::size_t(kViews));
    EXPECT_TRUE(std::ranges::is_sorted(bar.shares));
    // By pixels the work is 3 / 9 + 4 = 4.33 full views: the sparse checks take about 0.08 of the
    // bar together and a full one 0.23. Equal parts of 1 / 7 = 0.143 would break both limits.
    EXPECT_LT(bar.shares[3] - bar.shares[0], 0.15) << "the sparse views' checks";
    // Two neighbouring starts enclose the check of the earlier view, so the last view has no pair
    // and shows only in the totals below.
    for (int view = 4; view < kViews; ++view)
        EXPECT_GT(bar.shares[view] - bar.shares[view - 1], 0.15) << "the check of the full view " << view - 1;
    EXPECT_EQ(bar.counted, bar.totalSteps());
    EXPECT_EQ(bar.currentStep(), bar.totalSteps());
}

TEST_F(FusionTest, FilterCountsItsWholeBarWhereAViewCannotLoadOrHasFewerSources) {
    // Six sources are all the other views. The second pass finds the depth map already gone, which
    // remove accepts without an error.
    for (const int sources : {6, 2}) {
        filter.maxSourceViews = sources;
        std::filesystem::remove(workspace.depthMapPath(2, false));
        CheckStarts bar;
        filter.run(false, &bar);
        EXPECT_EQ(bar.shares.size(), std::size_t(kViews)) << sources;
        EXPECT_EQ(bar.counted, bar.totalSteps()) << sources;
        EXPECT_EQ(bar.currentStep(), bar.totalSteps()) << sources;
        EXPECT_LT(bar.largestIncrement, bar.totalSteps() / kViews) << "the bar moves within each view's check";
    }
}

TEST_F(FusionTest, MakesAPointOfEveryKeptPixelOfTheViewsThatLoad) {
    std::filesystem::remove(workspace.depthMapPath(6, false));
    // Run without progress, so that the bar checked below holds the fusion's steps alone.
    filter.run(false, nullptr);
    EXPECT_FALSE(std::filesystem::exists(workspace.maskPath(6, false)));
    std::size_t kept = 0;
    for (int view = 0; view < 6; ++view) {
        const Image<unsigned char> mask = maskOf(view);
        kept += std::ranges::count(mask.pixels(), 255);
    }

    const std::vector<CompressedPoint> points = fuse();
    EXPECT_EQ(progress.currentStep(), progress.totalSteps()) << "a step for each view and a few for the writing";
    // Keeps the equality below from passing on nearly empty masks.
    ASSERT_GT(kept, 20'000u);
    ASSERT_EQ(points.size(), kept);
    const Vector3f& firstCamera = workspace.views[0].C;
    const float range = (toDense(points[0]).position - firstCamera).norm();
    // The height over the range is the cosine between the ray and the ground's normal; dividing
    // range / 96 by it gives this footprint. It takes the first record to come from view 0.
    EXPECT_NEAR(toDense(points[0]).footprint, range * range / 96 / scene.heightAboveGround(firstCamera), 1e-4);
    for (const CompressedPoint& record : points) {
        const DensePoint point = toDense(record);
        ASSERT_NEAR(support::RenderedScene::heightAboveGround(point.position), 0, 1e-4);
        // The normal is measured as if it were a point: the tip of an upright unit normal stands 1
        // above the ground.
        ASSERT_NEAR(support::RenderedScene::heightAboveGround(point.normal), 1, 1e-4);
        ASSERT_EQ(point.view, kNoView);
        ASSERT_GT(point.color.r, point.color.b);
    }
}

TEST_F(FusionTest, SkipsDepthsThatAreNotFinite) {
    const auto view = scene.truth(0);
    view->depth(1, 1) = NAN;
    // Infinity passes a test for depth above zero, which NAN fails, so each has its own pixel.
    view->depth(2, 2) = INFINITY;
    ASSERT_TRUE(workspace.save(0, true, false, false, *view));
    fusion.applyMask = false;
    EXPECT_EQ(fuse().size(), kViews * 96 * 72 - 2u);
}

TEST_F(FusionTest, BothStagesEndOnAFullDiskAndOnAStop) {
    // The filter does not finish here, so the fusion must not depend on its masks.
    fusion.applyMask = false;
    {
        // The limit ends with this block; otherwise the full disk could end the runs below before
        // the stop does.
        const support::FullDisk full(1000);
        EXPECT_THROW(filter.run(false, nullptr), FileError);
        EXPECT_THROW(fuse(), FileError);
    }
    progress.stopAt = 0;
    EXPECT_THROW(filter.run(false, &progress), support::Stopped);
    EXPECT_THROW(fuse(), support::Stopped);
}

struct OctreeTest : testing::Test {
    OctreeTest() {
        tree.maxLeafPoints = 500;
        tree.maxPointsInMemory = 300;
    }

    // Coordinates lie between -3 and 3, inside the root cube. The ids run on from batch to batch,
    // so that a lost or doubled record can be told.
    void insertRandomPoints(int count) {
        std::vector<CompressedPoint> points;
        for (int i = 0; i < count; ++i)
            points.push_back(toCompressed({3 * Vector3f::Random(), Vector3f::UnitX(), 0.5f, nextId++, {1, 2, 3}}));
        tree.insert(points);
    }

    QTemporaryDir folder;
    OutOfCoreOctree tree{folder.path().toStdString(), Vector3f::Zero(), Vector3f(2, 1, 1)};
    std::uint32_t nextId = 0;
};

TEST_F(OctreeTest, LeavesHoldEveryRecordOnceInsideTheirCubes) {
    // The script opens each file in the folder, so these bytes would fail its checks if they were
    // still there.
    support::writeBytes(folder.filePath("17.bin"), "left by an earlier run");
    // The limits are checked between batches, so a leaf can pass its 500 points by one batch,
    // hence the script's bound of 600.
    for (int batch = 0; batch < 60; ++batch)
        insertRandomPoints(100);
    ASSERT_TRUE(tree.flushAll());
    EXPECT_EQ(tree.totalPoints(), 6000u);

    // A file holds an 8-byte count, then records of 25 bytes. After the leading 1, each digit of
    // its name halves the cube and picks a side by bits 4, 2 and 1 for x, y and z: "15.bin" has
    // centre (3, -1.5, 2.5) and half side 2.
    const support::ToolResult result = support::runPython(R"(
import os, sys, numpy as np
record = np.dtype([('p', '<f4', 3), ('id', '<u4'), ('angles', '<f2', 2), ('size', '<f2'), ('rgb', 'u1', 3)])
ids = []
for name in os.listdir(sys.argv[1]):
    data = open(os.path.join(sys.argv[1], name), 'rb').read()
    points = np.frombuffer(data, record, offset=8)
    assert 0 < len(points) == int.from_bytes(data[:8], 'little') <= 600
    centre, half = np.array([1, .5, .5]), 4
    for digit in map(int, name[1:-4]):
        half /= 2
        centre += half * np.array([1 if digit & bit else -1 for bit in (4, 2, 1)])
    assert (abs(points['p'] - centre) <= half).all()
    assert (points['angles'] == [90, 0]).all() and (points['size'] == .5).all() and (points['rgb'] == [1, 2, 3]).all()
    ids += list(points['id'])
assert sorted(ids) == list(range(6000))
print(len(os.listdir(sys.argv[1])))
)",
                                                          {folder.path()});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output.toULong(), tree.leafFiles().size());
    // One split gives at most eight leaves, so more than eight means that a child has split too.
    EXPECT_GT(tree.leafFiles().size(), 8u);
}

// Each block that the octree's limits make a view write, read back or hand down moves the fusion's bar, however many
// a view has: one that outruns its share borrows from the views to come, which move less until they are back on
// their shares, and the bar never passes its total nor leaves a view's end without a step.
TEST(ViewBlockSteps, EveryBlockMovesTheBarAndTheViewsEndOnTheirShares) {
    constexpr int kViewsOfRow = 6;
    constexpr int kBlockSteps = 4;
    // A view's share is its four block steps and one for its end, so 6 * 5 = 30 in all.
    constexpr int kTotal = kViewsOfRow * (1 + kBlockSteps);
    ASSERT_EQ(ViewBlockSteps::totalSteps(kViewsOfRow, kBlockSteps), kTotal);
    struct Told : AbstractProgress {
        void increment(int steps) override { sum += steps; }
        int sum = 0;
    };
    // Each row gives the blocks of the six views. In the last, view 0 moves the bar to 24 and its
    // other six blocks stand, as six steps are kept for the ends; its end makes 25, and view 1's
    // thirty blocks all stand.
    const std::vector<std::vector<int>> rows = {
        {0, 0, 0, 0, 0, 0}, {4, 0, 4, 0, 4, 0}, {0, 13, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 40}, {30, 30, 0, 0, 0, 0}};
    for (const std::vector<int>& blocksOfViews : rows) {
        SCOPED_TRACE(::testing::PrintToString(blocksOfViews));
        Told told;
        ViewBlockSteps steps(kViewsOfRow, kBlockSteps, &told);
        for (int view = 0; view < kViewsOfRow; ++view) {
            for (int block = 0; block < blocksOfViews[view]; ++block) {
                const int before = told.sum;
                steps.block();
                // A block stands only once the steps left are those kept for the ends of this view and those to come.
                EXPECT_TRUE(told.sum == before + 1 || kTotal - before == kViewsOfRow - view)
                    << "view " << view << ", block " << block << " at " << before;
                // The last step of a share belongs to the view's end, so in view 0 blocks are sure
                // to move the bar only up to 4.
                if (before + 1 < (view + 1) * (1 + kBlockSteps)) {
                    EXPECT_EQ(told.sum, before + 1) << "within its share";
                }
            }
            const int before = told.sum;
            steps.endView();
            EXPECT_GT(told.sum, before) << "view " << view << "'s end";
            EXPECT_GE(told.sum, std::min((view + 1) * (1 + kBlockSteps), kTotal - (kViewsOfRow - view - 1)))
                << "back on its share where the blocks let it be";
        }
        EXPECT_EQ(told.sum, kTotal);
    }
}

TEST_F(OctreeTest, TheLastWritingAndTheReadingOfALargeLeafTellTheirBlocks) {
    // Limits this high keep the whole leaf in memory until flushAll, so the blocks told there are
    // those of one writing.
    tree.maxLeafPoints = tree.maxPointsInMemory = std::uint64_t(1) << 30;
    // One point more than two blocks of 2^20, so the third block holds a single record.
    const std::size_t count = 2 * (1 << 20) + 1;
    tree.insert(std::vector(count, toCompressed({Vector3f::Constant(0.5f)})));
    std::vector<double> shares;
    ASSERT_TRUE(tree.flushAll([&](double share) { shares.push_back(share); }));
    EXPECT_EQ(shares.size(), 3u) << "one leaf, written in three blocks";
    EXPECT_EQ(shares.back(), 1);

    std::uint64_t read = 0;
    int blocks = 0;
    EXPECT_EQ(readLeafFile(tree.leafFiles().at(0),
                           [&](std::uint64_t records) {
                               read += records;
                               ++blocks;
                           })
                  .size(),
              count);
    EXPECT_EQ(read, count);
    // Reading goes in smaller blocks than writing: more than 30 calls for 2,097,153 records means
    // fewer than 70,000 each on average.
    EXPECT_GT(blocks, 30);
}

TEST_F(OctreeTest, TellsEachLeafThatItsLimitsMakeItWriteOrReadBack) {
    int blocks = 0;
    tree.afterLimitBlock = [&] { ++blocks; };
    // The limits are checked as each insertion begins.
    insertRandomPoints(250);
    insertRandomPoints(250);
    EXPECT_EQ(blocks, 0) << "within the limits";
    // This insertion begins with 500 points in memory, over the 300 allowed, so the leaf is
    // written. It does not split, as 500 is its limit and not above it.
    insertRandomPoints(100);
    EXPECT_GT(blocks, 0) << "a leaf written";
    const int written = blocks;
    // The leaf now has 600 points, so it splits, and the part on disk must be read back first.
    insertRandomPoints(100);
    EXPECT_GT(blocks, written) << "a leaf read back as it splits";
    EXPECT_GT(tree.leafFiles().size(), 1u);
}

// A leaf in memory that grows moves its points to larger memory in blocks, from 1,048,576 points on, and never to
// more than it holds before the check that splits it; one that splits hands its points down in blocks.
TEST(OctreeBlocks, TellsEachBlockOfALeafInMemoryThatItMovesAsItGrowsOrHandsDownAsItSplits) {
    struct Case {
        std::uint64_t maxLeafPoints;
        int blocks;
        std::size_t leaves;
    };
    // The limits are checked every 100,000 points. Under 2^21 points a leaf: the root grows at 2^20 (one block), then
    // splits at 2,100,000 (three blocks). Under 2^22: it grows at 2^20 and at 2^21 (two blocks), and stays one leaf.
    for (const Case& row : {Case{std::uint64_t(1) << 21, 4, 8}, Case{std::uint64_t(1) << 22, 3, 1}}) {
        SCOPED_TRACE(row.maxLeafPoints);
        const QTemporaryDir folder;
        OutOfCoreOctree tree(folder.path().toStdString(), Vector3f::Zero(), Vector3f(2, 1, 1));
        tree.maxLeafPoints = row.maxLeafPoints;
        // Never reached, so no leaf is written during the insertion and the blocks counted are
        // those of growing and splitting.
        tree.maxPointsInMemory = std::uint64_t(1) << 30;
        int blocks = 0;
        tree.afterLimitBlock = [&] { ++blocks; };
        std::vector<CompressedPoint> points;
        for (std::uint32_t i = 0; i < 2'200'000; ++i)
            points.push_back(toCompressed({3 * Vector3f::Random(), Vector3f::UnitX(), 0.5f, i, {1, 2, 3}}));
        tree.insert(points);
        // Checked before flushAll, so that the count covers the insertion alone.
        EXPECT_EQ(blocks, row.blocks);
        ASSERT_TRUE(tree.flushAll());
        EXPECT_EQ(tree.leafFiles().size(), row.leaves);
        EXPECT_EQ(tree.totalPoints(), 2'200'000u);
    }
}

TEST_F(OctreeTest, StopsSplittingCoincidentPointsAtTheLastLevel) {
    // One point over the limit, and no split can part them. They lie at or beyond the root cube's
    // upper corner (5, 4.5, 4.5), so they go to child 7 at each of the 21 levels.
    tree.insert(std::vector(501, toCompressed({Vector3f::Constant(5)})));
    EXPECT_TRUE(tree.flushIfNeeded());
    EXPECT_THAT(tree.leafFiles(), testing::ElementsAre(testing::EndsWith("/1" + std::string(21, '7') + ".bin")));
    EXPECT_EQ(readLeafFile(tree.leafFiles().at(0)).size(), 501u);
}

TEST_F(OctreeTest, FailsWhenALeafFileHasLostRecords) {
    insertRandomPoints(400);
    insertRandomPoints(400);
    // Leaves the 8-byte count and 40 whole records of 25 bytes, so the loss shows only against the
    // count of 400.
    std::filesystem::resize_file(tree.leafFiles().at(0), 1008);
    EXPECT_THROW(readLeafFile(tree.leafFiles().at(0)), FileError);
    // With 800 points the leaf must split, which reads the shortened file back.
    EXPECT_THROW(tree.flushIfNeeded(), FileError);
}

} // namespace
} // namespace stereo
