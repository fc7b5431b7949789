/*
 * Follows octree nodes through the stages that feed the mesh extraction: codes and their order,
 * spawning from depth maps, merging and balancing node files, cutting the leaves into treetops,
 * and linking, loading and saving their nodes. Stages pass data on through files in one folder, so
 * the order of calls matters: the balanced leaves must be written before a `TreetopStore` cuts
 * them, sorts them by level and loads subtrees, and `finishRound` makes saved values those that
 * later loads read. Expected results come from brute force over small octrees or from counts
 * worked out by hand. Recorders of shares and checkpoints show that long steps report as they go.
 */
#include "octree_fixture.h"
#include "stereo/errors.h"
#include "stereo/meshfusion/octree/spawning.h"
#include "stereo/meshfusion/octree/treetop_store.h"
#include "stereo/meshfusion/view_loader.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/stereo/sphere_scene.h"

#include <QFileInfo>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <mutex>

namespace stereo::meshfusion {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// For tests in which only the links between the nodes matter, not their values.
constexpr auto kZero = [](const Eigen::Vector3d&) { return 0; };

class OctreeFiles : public testing::Test {
protected:
    NodeFile write(const std::string& name, std::vector<NodeRecord> nodes) const {
        return writeNodeFile(folder + '/' + name, nodes, "");
    }

    // The format must be the one the file was written in, as its number is the size of a record in
    // bytes: 17 for a code and a scale, 21 with the count of samples.
    static std::vector<NodeRecord> read(const std::string& path, NodeFormat format) {
        std::vector<NodeRecord> nodes;
        // The reader lives in the loop's header, so the file is closed before the nodes are
        // returned.
        for (NodeRecordReader file(path, format); !file.atEnd();)
            nodes.push_back(file.next());
        return nodes;
    }

    const support::SilentOutput silence;
    const QTemporaryDir temporary;
    const std::string folder = temporary.path().toStdString();
    // The name is fixed: a `TreetopStore` is given only the folder and finds the balanced leaves
    // in it.
    const std::string output = folder + "/nodes_merged_balanced.bin";
};

TEST(MortonCode, HasItsPrintedAndStoredForms) {
    EXPECT_EQ((std::ostringstream() << codeAt(2, 1, 3, 2)).str(),
              "MortonCode {lvl=2 x=2 y=1 z=3 from [0; 4)\txyz=101.011}");
    // The bits of x = 10, y = 01 and z = 11 interleave to 101 011 and fill the first 32-bit word
    // from its top. Words are stored with their lowest byte first, so these bits land in the
    // fourth byte; the level is the last of the 13.
    EXPECT_THAT(codeAt(2, 1, 3, 2).toBytes(), ElementsAre(0, 0, 0, 0b10101100, 0, 0, 0, 0, 0, 0, 0, 0, 2));
    // The eleventh triple of bits straddles two words: two bits end the first word, giving the 3,
    // and one begins the second, giving the 0x80.
    EXPECT_THAT(codeAt(1, 1, 1, 11).toBytes(), ElementsAre(3, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 11));
    EXPECT_FALSE(MortonCode::fromBytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2})) << "bits below the level";
    EXPECT_THROW(MortonCode().parent(), std::runtime_error);
    // The root fills the whole cube, so it has no neighbour, which is an empty result and not an
    // error as for its parent.
    EXPECT_FALSE(MortonCode().neighbour({1, 0, 0}));
}

TEST(MortonCode, AgreesWithItsCoordinatesOnEveryLevel) {
    std::mt19937 random(1);
    for (int level = 1; level <= MortonCode::kMaxLevel; ++level) {
        // The shift needs 64 bits: at level 32 the last coordinate is 2^32 - 1.
        const auto last = std::uint32_t((std::uint64_t(1) << level) - 1);
        // An even x leaves room for the neighbour at x + 1. The last y has no neighbour above it,
        // and z is the first cell past the cube's middle, so that stepping down from it changes
        // every bit of z.
        const std::uint32_t x = random() & last & ~1;
        const MortonCode code = codeAt(x, last, last / 2 + 1, level);
        EXPECT_THAT(code.toCoordinates().xyz, ElementsAre(x, last, last / 2 + 1));
        EXPECT_EQ(MortonCode::fromBytes(code.toBytes()), code);
        EXPECT_EQ(MortonCode::fromNormalized(code.cellCentre(), level), code);
        EXPECT_EQ(code.neighbour({1, -1, -1}), codeAt(x + 1, last - 1, last / 2, level));
        EXPECT_EQ(code.neighbour({1, -1, -1})->contactWith(code), Contact::Corner);
        EXPECT_FALSE(code.neighbour({0, 1, 0}));
        EXPECT_FALSE(codeAt(0, 0, 0, level).neighbour({0, 0, -1}));
        EXPECT_EQ(code.parent(), codeAt(x / 2, last / 2, (last / 2 + 1) / 2, level - 1));
        // A parent sorts before its descendants, so in code order an inner node comes ahead of the
        // leaves below it.
        EXPECT_TRUE(code.parent() < code && code.parent().isAncestorOf(code));
    }
}

TEST(Balancing, GivesACompleteOctreeWithStepsOfOneLevel) {
    const std::vector<NodeRecord> nodes = randomNodes(6, 2, 6, 3);
    // Larger than any octree, so that the first mode passes the comparison at the loop's end.
    std::size_t previousSize = SIZE_MAX;
    for (const int mode : {0, 1, 2}) {
        const std::vector<NodeRecord> leaves = balanced(nodes, mode);
        double volume = 0;
        int tooSteep = 0;
        for (const NodeRecord& leaf : leaves) {
            volume += std::pow(leaf.code.side(), 3);
            // Compares every pair of leaves, which is affordable only because the octree is small.
            for (const NodeRecord& other : leaves)
                tooSteep +=
                    other.code.level() > leaf.code.level() + 1 && leaf.code.contactWith(other.code) >= Contact(mode);
        }
        // Exact equality holds because the volumes are powers of two that a double adds without
        // rounding. A gap would make the sum smaller than 1 and an overlap larger.
        EXPECT_EQ(volume, 1);
        EXPECT_EQ(tooSteep, 0);
        EXPECT_TRUE(std::ranges::is_sorted(leaves, byCode));
        // The higher the mode, the fewer contacts are limited to one level, so each mode must need
        // fewer leaves than the one before.
        EXPECT_LT(leaves.size(), std::exchange(previousSize, leaves.size()));
    }
    // This node lies against the cube's middle, beside octants two levels coarser. Mode 3 leaves
    // such steps alone: three splits on the way down give 7 + 7 + 8 = 22 leaves, where balancing
    // would split more.
    const NodeRecord lone = {codeAt(3, 4, 3, 3), {0.5, 7}};
    const std::vector<NodeRecord> leaves = balanced({&lone, 1}, 3);
    EXPECT_EQ(leaves.size(), 22);
    // Leaves added to fill the cube have no samples, and the given node keeps its 7.
    for (const NodeRecord& leaf : leaves)
        EXPECT_EQ(leaf.data.count, leaf.code == lone.code ? 7 : 0);
}

// Finding the inner nodes of millions of spawned ones takes about as long as writing the leaves: a job that counts the
// records at its checkpoints moves on, and can stop, before the first leaf.
TEST(Balancing, PassesCheckpointsBeforeItsFirstLeaf) {
    SharesTold progress;
    std::optional<int> beforeFirstLeaf;
    std::optional<std::size_t> sharesBeforeFirstLeaf;
    const Checkpoint checkpoint(&progress);
    balanceOctree(
        gridOfNodes(64, 6), 2,
        [&](const NodeRecord&) {
            // Runs for every leaf, but `value_or` keeps the number noted at the first one.
            beforeFirstLeaf = beforeFirstLeaf.value_or(progress.checkpoints);
            sharesBeforeFirstLeaf = sharesBeforeFirstLeaf.value_or(progress.shares.size());
        },
        checkpoint);
    ASSERT_TRUE(beforeFirstLeaf);
    // 64 cubed is 2^18 nodes, so one report for each 2^16 of them makes at least 4.
    EXPECT_GE(*sharesBeforeFirstLeaf, (1 << 18) >> 16);
    EXPECT_TRUE(std::ranges::is_sorted(progress.shares));

    // Unlike `SharesTold` this is no `WorkShare`, so the checkpoint has to fall back on plain
    // calls.
    struct Counted : AbstractProgress {
        int checkpoints = 0;
        void checkpoint(int) override { ++checkpoints; }
    } plain;
    // Without the reset, `value_or` would keep the number of the first run.
    beforeFirstLeaf.reset();
    balanceOctree(
        gridOfNodes(64, 6), 2,
        [&](const NodeRecord&) { beforeFirstLeaf = beforeFirstLeaf.value_or(plain.checkpoints); }, Checkpoint(&plain));
    ASSERT_TRUE(beforeFirstLeaf);
    EXPECT_GE(*beforeFirstLeaf, (1 << 18) >> 16) << "a progress that cannot follow shares still gets checkpoints";
}

// The merge of the spawned nodes, their balancing and the merge of the balanced chunks know how many records they go
// through: the bar follows them evenly, where a checkpoint that only says "more" would leave it standing near its end.
TEST_F(OctreeFiles, MergingAndBalancingTellTheShareOfTheirWorkAsTheyGo) {
    const std::vector<NodeRecord> nodes = gridOfNodes(64, 6);
    const auto third = std::ptrdiff_t(nodes.size() / 3);
    // The second size is half the nodes, so that the balancing has to go through more than one
    // chunk and merge their leaves.
    for (const std::size_t chunkNodes : {BalancingOptions::kMaxChunkNodes, nodes.size() / 2}) {
        const std::vector<NodeFile> files = {write("a", {nodes.begin(), nodes.begin() + third}),
                                             write("b", {nodes.begin() + third, nodes.begin() + 2 * third}),
                                             write("c", {nodes.begin() + 2 * third, nodes.end()})};
        SharesTold progress;
        ASSERT_TRUE(mergeAndBalanceOctrees(files, output, {.chunkNodes = chunkNodes}, Checkpoint(&progress)));
        EXPECT_TRUE(std::ranges::is_sorted(progress.shares)) << chunkNodes;
        EXPECT_GE(progress.shares.size(), 20) << chunkNodes;
        // The largest step also counts the way from 0 to the first share and from the last one to
        // 1, so a bar that starts late or ends early fails too.
        EXPECT_LT(progress.largestStep(), 0.15) << chunkNodes;
        // The grid already fills the cube on one level, so balancing adds no leaf.
        EXPECT_EQ(read(output, NodeFormat::ScaleOnly).size(), nodes.size());
    }
}

// The more batches of views see each place, the more records the merge of their files reads for each node that it
// keeps: it takes more of the bar against the balancing and the merge of the leaves, which go through the kept ones.
TEST_F(OctreeFiles, MergeOfMoreFilesTakesMoreOfTheBar) {
    const std::vector<NodeRecord> nodes = gridOfNodes(32, 5);
    const std::string balanced = folder + "/nodes_merged_sparse_balanced_0.bin";
    // Takes the file's appearance as the sign that the merge of the inputs is over, and notes the
    // first share told after it. The file must be gone again when a run ends, or the next run
    // would note its very first share.
    struct BalancingWatch : SharesTold {
        const std::string& balanced;
        std::optional<double> atBalancing;
        explicit BalancingWatch(const std::string& path) : balanced(path) {}
        void reach(double share) override {
            if (!atBalancing && fs::exists(balanced))
                atBalancing = share;
            SharesTold::reach(share);
        }
    };
    // All copies hold the same nodes: with six, the merge reads six records for each one kept,
    // while the later stages have as much work as with one.
    const auto shareAtBalancing = [&](int copies) {
        std::vector<NodeFile> files;
        for (int copy = 0; copy < copies; ++copy)
            files.push_back(write("copy" + std::to_string(copy), nodes));
        BalancingWatch progress(balanced);
        EXPECT_TRUE(mergeAndBalanceOctrees(files, output, {}, Checkpoint(&progress)));
        EXPECT_TRUE(std::ranges::is_sorted(progress.shares)) << copies;
        EXPECT_EQ(read(output, NodeFormat::ScaleOnly).size(), nodes.size()) << copies;
        // If the file was never seen, -1 fails the comparisons below.
        return progress.atBalancing.value_or(-1);
    };
    const double alone = shareAtBalancing(1);
    const double ofSix = shareAtBalancing(6);
    EXPECT_GT(alone, 0);
    EXPECT_GT(ofSix, alone + 0.05);
    EXPECT_LT(ofSix, 1);
}

// The views in flight check for a stop without moving the bar: a checkpoint for each would let it creep ahead of the
// views' shares, and stand at the start of every integration until they had caught up.
TEST(ViewLoader, TellsTheShareOfTheViewsUsed) {
    const support::SilentOutput silence;
    const QTemporaryDir temporary;
    const support::SphereScene scene(temporary.path().toStdString(), 8);
    SharesTold progress;
    AdaptiveMeshFusionOptions options = support::SphereScene::options();
    options.progress = &progress;
    const ViewLoader views(*scene.workspace, temporary.path().toStdString(), options);
    int visited = 0;
    views.forEachView({.pyramids = false}, [&](const LoadedView&) { ++visited; });
    ASSERT_EQ(visited, std::ssize(scene.workspace->views));
    // The recorder can follow shares, so the loader must tell it only shares and pass no plain
    // checkpoint.
    EXPECT_EQ(progress.checkpoints, 0);
    std::vector<double> moves;
    // A share of 0 may be told in between, as that does not move the bar. The others must be
    // exactly one for each view.
    std::ranges::copy_if(progress.shares, std::back_inserter(moves), [](double share) { return share > 0; });
    ASSERT_EQ(moves.size(), scene.workspace->views.size());
    for (std::size_t view = 0; view < moves.size(); ++view)
        EXPECT_DOUBLE_EQ(moves[view], double(view + 1) / double(visited));
}

// A treetop of millions of nodes takes seconds to link: the bar moves with each block of them.
TEST(NodeSet, ConnectivityTellsOfEachBlockOfNodesAndLinksAsInOneGo) {
    NodeSet nodes;
    for (const NodeRecord& node : gridOfNodes(128, 7))
        nodes.appendToSetA({node.code});
    // Copied before any linking, to be linked without a checkpoint as the reference.
    NodeSet whole = nodes;
    SharesTold progress;
    nodes.computeConnectivity(callsOf(Checkpoint(&progress), NodeSet::connectivityCalls(nodes.size())));
    EXPECT_EQ(NodeSet::connectivityCalls(nodes.size()), 5);
    EXPECT_THAT(progress.shares, ElementsAre(0.2, 0.4, 0.6, 0.8, 1.0));
    whole.computeConnectivity();
    // Comparing every 997th node is enough of a sample; the step is odd, so it does not keep
    // hitting the same place in the grid's blocks of powers of two.
    for (int node = 0; node < nodes.size(); node += 997)
        for (int face = 0; face < kFaceCount; ++face) {
            const auto blocks = nodes.neighbours(node, face), once = whole.neighbours(node, face);
            EXPECT_TRUE(std::ranges::equal(blocks, once)) << node << ' ' << face;
        }
}

TEST(NodeSet, LinksExactlyTheNodesThatShareAFace) {
    const NodeSet nodes = nodeSetOf(balanced(randomNodes(12, 3, 6, 5)), kZero, codeAt(1, 0, 1, 1));
    // Without nodes of set B the test would miss the links across the treetop's border.
    ASSERT_GT(nodes.size(), nodes.sizeOfSetA());
    for (int node = 0; node < nodes.size(); ++node) {
        std::set<int> expected[kFaceCount];
        for (int other = 0; other < nodes.size(); ++other) {
            if (other == node || nodes.code(node).contactWith(nodes.code(other)) != Contact::Face)
                continue;
            const Eigen::Vector3d offset = nodes.code(other).cellCentre() - nodes.code(node).cellCentre();
            int axis = 0;
            // Between nodes that share a face, the centres lie furthest apart along the axis
            // across it. For sides of 1/8 and 1/16 that is 3/32, against at most 1/32 along the
            // other two axes.
            offset.cwiseAbs().maxCoeff(&axis);
            expected[faceOf(axis, offset[axis] > 0)].insert(other);
        }
        for (int face = 0; face < kFaceCount; ++face)
            ASSERT_THAT(nodes.neighbours(node, face), testing::UnorderedElementsAreArray(expected[face]));
    }
    // Mode 3 does no balancing, so this leaf of level 3 shares faces with leaves of level 1.
    // Linking allows for a step of one level only and must refuse it.
    const NodeRecord lone = {codeAt(3, 3, 3, 3)};
    EXPECT_THROW(nodeSetOf(balanced({&lone, 1}, 3), kZero), std::runtime_error) << "not balanced";
}

TEST(Spawning, SizesNodesByTheFootprint) {
    SrcView view(4, 1);
    view.K.diagonal() << 100, 100, 1;
    view.Kinv = view.K.inverse();
    view.updateDerived();
    view.depth = Image<float>(4, 1);
    // The first two pixels give points at x = 0 and 0.1, which fall into one node. The third has
    // no depth, and the fourth lies on the far face of the box.
    std::ranges::copy(std::array{10.f, 10.f, 0.f, 16.f}, view.depth.data());
    const Eigen::AlignedBox3f box(Eigen::Vector3f::Zero(), Eigen::Vector3f::Constant(16));

    const std::vector<NodeRecord> nodes = spawnNodes(view, box, 0);
    ASSERT_EQ(nodes.size(), 1) << "the box's maximum is outside";
    // A pixel at depth 10 covers 10 / 100 = 0.1. Level 7 splits the side of 16 into cells of
    // 0.125, the finest that are not smaller, and z = 10 / 0.125 = 80.
    EXPECT_EQ(nodes[0].code, codeAt(0, 0, 80, 7)) << "0.125 wide for pixels of 0.1";
    EXPECT_EQ(nodes[0].data.count, 2);
    EXPECT_NEAR(nodes[0].data.meanScale, 0.05, 1e-5);
    // The last argument shifts the level: 2 makes the nodes two levels coarser, and a shift far
    // below zero ends at level 32.
    EXPECT_EQ(spawnNodes(view, box, 2)[0].code.level(), 5);
    EXPECT_EQ(spawnNodes(view, box, -100)[0].code.level(), 32);
}

TEST(ViewSeesBox, TestsAllSixSidesOfTheFrustum) {
    WorkspaceView view = {.width = 200, .height = 100, .C = {0, 0, -5}, .depthMin = 4, .depthMax = 12};
    view.K << 100, 0, 100, 0, 100, 50, 0, 0, 1;
    // A cube of 0.2 around the point, so that a point exactly on a side of the frustum still
    // reaches inside.
    const auto sees = [&](const Eigen::Vector3f& point) {
        return viewSeesBox(view, {point.array() - 0.1f, point.array() + 0.1f});
    };
    // This is depth 8 from the camera. There the frustum reaches 8 to each side in x and 4 in y,
    // and the depth limits lie 4 before and behind, so the offsets below end on its six sides. A
    // tenth further is at least 0.4, more than the cube's 0.1.
    const Eigen::Vector3f middle(0, 0, 3);
    for (const auto [x, y, z] : cubeFaceOffsets) {
        EXPECT_TRUE(sees(middle + Eigen::Vector3f(8 * x, 4 * y, 4 * z)));
        EXPECT_FALSE(sees(middle + 1.1f * Eigen::Vector3f(8 * x, 4 * y, 4 * z)));
    }
    // With an empty depth range the view sees nothing, not even a box around its own centre.
    view.depthMin = view.depthMax = 0;
    EXPECT_FALSE(sees(view.C));
}

TEST_F(OctreeFiles, MergeCombinesEqualNodesAndKeepsLeavesOverSeveralPasses) {
    const MortonCode shared = codeAt(0, 1, 0, 2);
    const MortonCode inner = codeAt(3, 3, 3, 2);
    // `inner` and a grandchild of it stand in different files, and two files are empty. The 2 at
    // the end keeps each pass small, so five files need several.
    mergeFiles({write("a", {{shared, {1, 2}}, {inner, {9, 9}}}), write("b", {}), write("c", {{shared, {2, 3}}}),
                write("d", {}), write("e", {{inner.child(2).child(5), {4, 1}}})},
               output, NodeFormat::ScaleOnly, Checkpoint(), 2);
    const std::vector<NodeRecord> leaves = read(output, NodeFormat::ScaleOnly);
    ASSERT_EQ(leaves.size(), 2);
    // The mean is weighted by the samples: (2 * 1 + 3 * 2) / 5 = 1.6. `inner` is dropped with its
    // 9 samples, since a node with a descendant is no leaf.
    EXPECT_FLOAT_EQ(leaves[0].data.meanScale, 1.6f);
    EXPECT_EQ(leaves[1].code, inner.child(2).child(5));
    // Only the output is left: a merge that succeeds removes its inputs and the files between its
    // passes.
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::Files).size(), 1);
}

// The working files of a large flight take gigabytes, and unlinking one of them at once stood the bar for more than a
// second at the fusion's end: each shrinks from its end a step at a time, each step telling the share of all their
// bytes gone. A missing file is passed over.
TEST_F(OctreeFiles, WorkingFilesAreRemovedInStepsThatTellTheShareOfTheirBytesGone) {
    const std::vector<std::string> paths = {folder + "/large", folder + "/missing", folder + "/small"};
    for (const auto& [path, megabytes] : {std::pair(paths[0], 640), std::pair(paths[2], 128)}) {
        // Creates the empty file, as `resize_file` needs one that exists.
        std::ofstream{path};
        std::filesystem::resize_file(path, std::uintmax_t(megabytes) << 20); // Sparse: no disk is written.
    }
    struct SizesAtEachShare : SharesTold {
        void reach(double share) override {
            SharesTold::reach(share);
            std::error_code missing;
            // Watches the large file alone. A share is told after its bytes are gone, so the size
            // read here already belongs to it.
            sizes.push_back(std::filesystem::file_size(path, missing));
            if (missing)
                sizes.back() = 0;
        }
        std::string path;
        std::vector<std::uintmax_t> sizes;
    } progress;
    progress.path = paths[0];
    removeIgnoringErrors(paths, Checkpoint(&progress));
    constexpr std::uintmax_t kMB = 1 << 20;
    // Steps of at most 256 MB take the large file to 384, 128 and 0 of the 768 in all. Shares
    // repeat where a step frees no bytes, as with the missing file.
    EXPECT_THAT(progress.shares, ElementsAre(256.0 / 768, 512.0 / 768, 640.0 / 768, 640.0 / 768, 640.0 / 768, 1, 1));
    EXPECT_THAT(progress.sizes, ElementsAre(384 * kMB, 128 * kMB, 0, 0, 0, 0, 0));
    for (const std::string& path : paths)
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
}

TEST_F(OctreeFiles, MergeFailsOnAFullDiskOrAnInputOfOtherLengthAndKeepsItsInputs) {
    const NodeFile input = write("a", randomNodes(10, 5, 5, 1));
    ASSERT_EQ(input.records, 10);
    {
        // Less than the 210 bytes of the ten records.
        const support::FullDisk disk(100);
        EXPECT_THROW(mergeFiles({input}, output, NodeFormat::WithCount, Checkpoint()), FileError);
    }
    // Whatever the failed merge left must not be mistaken below for the output of a later one.
    fs::remove(output);
    const NodeFile other = write("b", randomNodes(10, 5, 5, 2));
    // One byte short, one record short and one record too many. The last two are whole records, so
    // only the count in `input.records` tells them from a good file.
    for (const std::uintmax_t bytes : {10 * 21 - 1, 9 * 21, 11 * 21}) {
        fs::resize_file(input.path, bytes);
        EXPECT_THROW(mergeFiles({other, input}, output, NodeFormat::WithCount, Checkpoint()), FileError) << bytes;
        EXPECT_THROW(mergeAndBalanceOctrees({input}, output, {}, Checkpoint()), FileError) << bytes;
        // Inputs survive a failure, which also lets the same two files serve every turn of the
        // loop.
        EXPECT_TRUE(fs::exists(input.path) && fs::exists(other.path));
        EXPECT_FALSE(fs::exists(output));
    }
}

TEST_F(OctreeFiles, BalancingInChunksGivesTheSameFile) {
    const std::vector<NodeRecord> nodes = randomNodes(60, 2, 7, 8);
    ASSERT_TRUE(mergeAndBalanceOctrees({write("a", nodes)}, output, {}, Checkpoint()));
    const QByteArray whole = support::fileBytes(output.c_str());
    // Chunks of 7 cut the 60 nodes into many pieces, yet steps between leaves must be limited
    // across the chunks' borders too, so the bytes have to match.
    ASSERT_TRUE(mergeAndBalanceOctrees({write("a", nodes)}, output, {.chunkNodes = 7}, Checkpoint()));
    EXPECT_TRUE(support::fileBytes(output.c_str()) == whole);
    // Each of the nodes has one sample, so asking for two leaves nothing to balance, which is
    // reported as false and not thrown.
    EXPECT_FALSE(mergeAndBalanceOctrees({write("a", nodes)}, output, {.minSamples = 2}, Checkpoint()));
}

TEST_F(OctreeFiles, TreetopsAreTheLargestSubtreesWithinTheBudget) {
    mergeAndBalanceOctrees({write("a", randomNodes(20, 2, 6, 8))}, output, {}, Checkpoint());
    const std::vector<NodeRecord> leaves = read(output, NodeFormat::ScaleOnly);
    const auto leavesIn = [&](const MortonCode& code) {
        return std::size_t(
            std::ranges::count_if(leaves, [&](const NodeRecord& leaf) { return code.contains(leaf.code); }));
    };
    // A budget of 1 makes every leaf a treetop, one leaf too few forces the root to split, and the
    // full number keeps the octree whole.
    for (const std::size_t budget : {std::size_t(1), std::size_t(50), leaves.size() - 1, leaves.size()}) {
        std::uint64_t next = 0;
        for (const Treetop& treetop : identifyTreetops(output, budget, 1, Checkpoint())) {
            // Treetops follow each other in the file without a gap or an overlap: each begins
            // where the one before ended.
            EXPECT_EQ(treetop.first, std::exchange(next, treetop.end()));
            EXPECT_EQ(treetop.count, leavesIn(treetop.code));
            EXPECT_LE(treetop.count, budget);
            // A treetop is as large as allowed only if its parent would break the budget; the root
            // has no parent to ask.
            EXPECT_TRUE(treetop.code.level() == 0 || leavesIn(treetop.code.parent()) > budget);
            // The work starts one level above the finest, as the third argument asks, but a single
            // leaf has no coarser level.
            EXPECT_EQ(treetop.startLevel, treetop.maxLevel - (treetop.count > 1));
        }
        EXPECT_EQ(next, leaves.size());
    }
    // Takes away exactly one record of 17 bytes. The rest are whole records, but no longer a
    // complete octree.
    fs::resize_file(output, fs::file_size(output) - 17);
    EXPECT_THROW(identifyTreetops(output, 50, 1, Checkpoint()), FileError);
}

TEST_F(OctreeFiles, ValuesPassToTheNextLevelAndToNeighbours) {
    // The first octant has leaves of level 3, and the last is a single leaf.
    mergeAndBalanceOctrees({write("a", {{codeAt(0, 0, 0, 3), {0.25, 1}}})}, output, {}, Checkpoint());
    StageTimer timer;
    SharesTold progress;
    TreetopStore store(folder, timer, Checkpoint(&progress));
    // The octree has 15 leaves in the first octant and one in each of the other seven. All 22
    // exceed the budget of 15, so the root splits into 8 treetops.
    store.cutIntoTreetops(15, -1);
    store.sortByLevel();
    ASSERT_EQ(store.treetops().size(), 8);
    const DualValues symmetric = {{{{1, 4, 5, 0}}, {{4, 2, 6, 0}}, {{5, 6, 3, 0}}}};
    for (std::size_t treetop = 0; treetop < 8; ++treetop) {
        NodeSet nodes = store.loadSubtree(treetop, 1, Contact::Face);
        // In the first round the set holds the treetop's own node alone. Once values are saved,
        // the same call also brings the neighbours as set B.
        ASSERT_EQ(nodes.size(), 1);
        // The value u names the treetop, one more than its index, so that later loads show whose
        // value they took.
        nodes.primal[0] = {{{7, 8, 9}}, float(treetop + 1)};
        nodes.dual[0] = symmetric;
        nodes.computeConnectivity();
        store.saveValues(treetop, nodes);
    }
    // Drops the shares of the cutting and the loads, to leave just one eighth for each treetop
    // replaced.
    progress.shares.clear();
    store.finishRound();
    EXPECT_THAT(progress.shares, ElementsAre(0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1))
        << "replacing a large treetop's files takes a good part of a second";

    const NodeSet finer = store.loadSubtree(0, 2, Contact::Face);
    EXPECT_EQ(finer.sizeOfSetA(), 8);
    // The three octants that share a face with the first one are its set B.
    EXPECT_EQ(finer.size(), 8 + 3);
    // A node of the finer level takes w and the dual values from its parent, but its u begins at 0
    // and not at the parent's 1.
    EXPECT_EQ(finer.primal[7].u, 0);
    EXPECT_THAT(finer.primal[7].w.bits, ElementsAre(7, 8, 9, 0));
    EXPECT_EQ(std::memcmp(&finer.dual[7], &symmetric, sizeof symmetric), 0);
    // Set B comes after the eight own nodes in code order, octants 1, 2 and 4, so the last one
    // brings the 5 of treetop 4.
    EXPECT_EQ(finer.primal[10].u, 5);
    EXPECT_EQ(store.loadSubtree(0, 3, Contact::Corner).radii[0], 0.25);
    // Contact at a corner is enough here, so all seven other octants join the 15 leaves.
    EXPECT_EQ(store.loadSubtree(0, 3, Contact::Corner).size(), 15 + 7);
    EXPECT_EQ(store.loadSubtree(7, 1, Contact::Corner).primal[0].u, 8) << "a treetop of one leaf has its value too";

    // The next round: a treetop's saving removes its previous values of all nodes, so that the round's end, whose
    // share of the bar is that of its last and maybe smallest treetop, replaces no file of hundreds of megabytes.
    NodeSet next = store.loadSubtree(0, 2, Contact::Face);
    next.computeConnectivity();
    for (int node = 0; node < next.sizeOfSetA(); ++node)
        next.primal[node].u = float(node + 10);
    store.saveValues(0, next);
    EXPECT_FALSE(fs::exists(folder + "/octree_values_previous_0.bin"));
    EXPECT_TRUE(fs::exists(folder + "/octree_values_previous_B_0.bin")) << "the neighbours still read its border";
    // Until the round ends, neighbours read the value 1 of the round before and not the new ones,
    // so the order in which treetops are saved does not matter to them.
    EXPECT_EQ(store.loadSubtree(1, 1, Contact::Face).primal[1].u, 1);
    store.finishRound();
    EXPECT_EQ(store.loadSubtree(0, 2, Contact::Face).primal[7].u, 17);
    EXPECT_EQ(store.loadSubtree(1, 1, Contact::Face).primal[0].u, 2) << "a treetop that saved nothing keeps its values";
}

// A coarser level of a treetop of millions of leaves is a cut through them that takes as long as reading them: the bar
// moves with every 2^16 nodes of it, and does not stand from the reading's end to the load's.
TEST_F(OctreeFiles, ALevelsCutTellsItsShareAsItGoes) {
    std::vector<NodeRecord> nodes = gridOfNodes(64, 6);
    // Splits one node of level 6 into eight leaves. The finest level is then 7, and loading level
    // 6 is a true cut that has to join them again.
    nodes.push_back({codeAt(0, 0, 0, 7), {6, 1}});
    // The added node belongs near the front, and node files are kept in code order.
    std::ranges::sort(nodes, byCode);
    ASSERT_TRUE(mergeAndBalanceOctrees({write("a", nodes)}, output, {}, Checkpoint()));
    SharesTold progress;
    StageTimer timer;
    TreetopStore store(folder, timer, Checkpoint(&progress));
    store.cutIntoTreetops(1 << 20, -1);
    store.sortByLevel();
    ASSERT_EQ(store.treetops().size(), 1);
    ASSERT_EQ(store.treetops()[0].maxLevel, 7);
    progress.shares.clear();
    const NodeSet cut = store.loadSubtree(0, 6, Contact::Face);
    // The eight leaves of level 7 count as one node again, and a treetop that is the whole octree
    // has no neighbours to add.
    EXPECT_EQ(cut.size(), 1 << 18);
    EXPECT_TRUE(std::ranges::is_sorted(progress.shares));
    EXPECT_GE(progress.shares.size(), 2 * ((1 << 18) >> 16)) << "the reading's and the cut's";
    EXPECT_GT(progress.shares.back(), 0.9);
}

// Each stage reads what the one before wrote: node files with counts, the balanced leaves, and the values of a round.
TEST_F(OctreeFiles, DamagedFilesOfEveryStageFailCleanly) {
    const NodeFile input = write("a", randomNodes(30, 2, 6, 3));
    const QByteArray nodes = support::fileBytes(input.path.c_str());
    // No result is expected here, as a changed byte can still leave a valid file.
    support::forEachMutation(nodes, 200, [&](const QByteArray& damaged) {
        support::writeBytes(input.path.c_str(), damaged);
        mergeAndBalanceOctrees({input}, output, {}, Checkpoint());
    });

    // Puts back the undamaged input, which the later stages need for their balanced leaves.
    support::writeBytes(input.path.c_str(), nodes);
    ASSERT_TRUE(mergeAndBalanceOctrees({input}, output, {}, Checkpoint()));
    StageTimer timer;
    const auto loadEveryTreetop = [&](TreetopStore& store) {
        for (std::size_t treetop = 0; treetop < store.treetops().size(); ++treetop)
            for (const int level : {1, 3, 6})
                std::ignore = store.loadSubtree(treetop, level, Contact::Corner);
    };
    support::forEachMutatedFile(output.c_str(), 200, [&](const QString& damaged) {
        TreetopStore store(QFileInfo(damaged).path().toStdString(), timer, Checkpoint());
        store.cutIntoTreetops(40, 2);
        // An accepted file still holds a complete octree: its treetops follow each other through all its leaves.
        std::uint64_t next = 0;
        for (const Treetop& treetop : store.treetops())
            ASSERT_EQ(treetop.first, std::exchange(next, treetop.end()));
        // The format's number is the record size, so this is the number of leaves in the file.
        ASSERT_EQ(next, QFileInfo(damaged).size() / int(NodeFormat::ScaleOnly));
        store.sortByLevel();
        loadEveryTreetop(store);
    });

    TreetopStore store(folder, timer, Checkpoint());
    store.cutIntoTreetops(40, 2);
    store.sortByLevel();
    // There must be a treetop number 1, whose files are damaged below, and others that read its
    // border.
    ASSERT_GT(store.treetops().size(), 2);
    for (std::size_t treetop = 0; treetop < store.treetops().size(); ++treetop) {
        NodeSet set = store.loadSubtree(treetop, 6, Contact::Corner);
        set.computeConnectivity();
        store.saveValues(treetop, set);
    }
    store.finishRound();
    // Each treetop has two files of values: its own, and with `B_` the border that its neighbours
    // read. That is why every treetop is loaded after each change, and not just the damaged one.
    for (const char* part : {"", "B_"}) {
        const QString values = QString::fromStdString(folder + "/octree_values_previous_") + part + "1.bin";
        const QByteArray sound = support::fileBytes(values);
        support::forEachMutation(sound, 200, [&](const QByteArray& damaged) {
            QFile::remove(values);
            support::writeBytes(values, damaged);
            loadEveryTreetop(store);
        });
        // Restored before the next part, so that only one of the two files is damaged at a time.
        support::writeBytes(values, sound);
    }
}

} // namespace
} // namespace stereo::meshfusion
