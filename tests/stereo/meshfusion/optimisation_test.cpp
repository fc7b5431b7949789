/*
 * Checks the fusion of depth views in an adaptive octree, from sorting depths into histograms to
 * charting the energy. A scalar scheme with one array per component runs beside the optimizers,
 * and its u is compared with theirs node by node; the fast kernels must match the plain ones byte
 * for byte on a problem built afresh for each run. The voting tests run once on the host path and
 * once on the device path and read their results back from the node set.
 */
#include "octree_fixture.h"
#include "stereo/meshfusion/optimisation/host_steps.h"
#include "stereo/meshfusion/optimisation/range_image_integration.h"
#include "stereo/meshfusion/optimisation/tgv_optimization.h"
#include "stereo/workspace/map_files.h"
#include "support/common/environment.h"
#include "support/stereo/sphere_scene.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <mutex>

namespace stereo::meshfusion {
namespace {

using testing::ElementsAre;

/// One treetop of a random octree, with random votes.
NodeSet randomProblem() {
    NodeSet nodes = nodeSetOf(
        balanced(randomNodes(25, 3, 5, 2)), [](const Eigen::Vector3d& p) { return std::sin(9 * p.sum()); },
        codeAt(1, 0, 1, 1));
    // Each bin gets 0, 1 or 2 votes, so empty bins occur too. The fixed seed repeats the votes at
    // each call, which runs on separately built problems need.
    std::mt19937 random(3);
    for (Histogram& histogram : nodes.histograms)
        for (std::uint8_t& bin : histogram.bins)
            bin = random() % 3;
    return nodes;
}

/// The scheme in its textbook form, with one array for each component. It rounds as the CPU fusion does.
class ReferenceScheme {
public:
    using Field = std::vector<float>;

    ReferenceScheme(const NodeSet& nodes, int direction) : u(nodes.size()), m_nodes(nodes), m_direction(direction) {
        std::ranges::transform(nodes.primal, u.begin(), &PrimalValues::u);
        m_uBar = u;
        for (Field* fields : {m_w, m_wBar, m_p, m_r[0], m_r[1], m_r[2]})
            std::fill_n(fields, 3, Field(nodes.size()));
    }

    // Updates p and r of the whole set A from the extrapolated fields, then u and w from the new p
    // and r. Neither loop reads a neighbour's value that it writes itself, so the order of nodes
    // has no effect. Set B is read as neighbours but keeps its starting values.
    void iterate() {
        for (int node = 0; node < m_nodes.sizeOfSetA(); ++node)
            ascend(node);
        for (int node = 0; node < m_nodes.sizeOfSetA(); ++node) {
            descendU(node);
            descendW(node);
        }
    }

    Field u;

private:
    static constexpr float kStep = 0.098198f;

    // Only p, r and w are stored in half precision; u and both extrapolated fields stay full
    // floats.
    static float toHalf(float value) { return float(compute::Half(value)); }

    // Returns the value beyond a face and its distance factor. Four finer neighbours count as
    // their mean, and a coarser one has twice their factor. Without a neighbour the node stands in
    // for itself, so the difference across an outer face is 0.
    std::pair<float, float> across(const Field& field, int node, int face) const {
        const auto others = m_nodes.neighbours(node, face);
        if (others.size() == 4)
            return {(field[others[0]] + field[others[1]] + field[others[2]] + field[others[3]]) / 4, 0.8291562f};
        const int other = others.empty() ? node : others[0];
        return {field[other], m_nodes.code(other).level() == m_nodes.code(node).level() ? 1 : 1.6583124f};
    }

    // Direction 0 is the forward difference, 1 the backward one and 2 the one across both
    // neighbours. A side that is not looked up is the node itself at distance 0. For direction 2,
    // neighbours of equal level with values 3 and 1 give (3 - 1) / (1 + 1) = 1.
    float derivative(const Field& field, int node, int axis, int direction) const {
        const auto [ahead, forward] =
            direction == 1 ? std::pair(field[node], 0.f) : across(field, node, faceOf(axis, true));
        const auto [behind, back] =
            direction == 0 ? std::pair(field[node], 0.f) : across(field, node, faceOf(axis, false));
        return (ahead - behind) / (forward + back);
    }

    void ascend(int node) {
        for (int a = 0; a < 3; ++a) {
            const float gap = derivative(m_uBar, node, a, m_direction) - m_wBar[a][node];
            m_p[a][node] = toHalf(std::clamp(m_p[a][node] + kStep * gap, -2.f, 2.f));
            for (int b = 0; b < 3; ++b) {
                // Exchanging a and b gives the same strain, since m_wBar does not change here, so
                // r stays symmetric.
                const float strain = (derivative(m_wBar[a], node, b, 0) + derivative(m_wBar[b], node, a, 0)) / 2;
                m_r[a][b][node] = toHalf(std::clamp(m_r[a][b][node] + kStep * strain, -0.5f, 0.5f));
            }
        }
    }

    void descendU(int node) {
        float lower = -INFINITY;
        float upper = INFINITY;
        const std::uint8_t* bins = m_nodes.histograms[node].bins;
        // Votes above the extrapolated u pull up and votes below pull down. The first bin pulls
        // down wherever u stands, the last pulls up with half weight. At 0, the centres -0.125 and
        // 0.125 enclose u, so bins 1 to 4 count negative and bins 5 to 8 positive.
        float slope = 0.5f * bins[9] - bins[0];
        for (int bin = 1; bin < 9; ++bin) {
            const float centre = 0.25f * float(bin) - 1.125f;
            const bool below = centre <= m_uBar[node];
            slope += float(below ? -bins[bin] : bins[bin]);
            lower = below ? centre : lower;
            upper = below ? upper : std::min(upper, centre);
        }
        float divergence = 0;
        // The divergence looks the opposite way to the gradient in ascend: backward for forward
        // and the reverse. The central difference pairs with itself.
        for (int a = 0; a < 3; ++a)
            divergence += derivative(m_p[a], node, a, m_direction == 2 ? 2 : 1 - m_direction);
        // Without divergence u comes to rest where it equals slope, because the divisor pulls it
        // towards zero. The clamp stops it just past the next bin centre, since slope holds only
        // up to there.
        const float next = std::clamp((u[node] + kStep * (divergence + 0.16f * slope)) / (1 + kStep * 0.16f),
                                      lower - 1e-5f, upper + 1e-5f);
        // exchange stores the new u and returns the old: a step from 0.1 to 0.3 extrapolates to
        // 0.5.
        m_uBar[node] = 2 * next - std::exchange(u[node], next);
    }

    // The divergence of r is backward whatever m_direction is, because ascend takes the strain
    // with forward differences.
    void descendW(int node) {
        for (int a = 0; a < 3; ++a) {
            float next = m_w[a][node] + kStep * m_p[a][node];
            for (int b = 0; b < 3; ++b)
                next += kStep * derivative(m_r[a][b], node, b, 1);
            m_wBar[a][node] = 2 * next - std::exchange(m_w[a][node], toHalf(next));
        }
    }

    const NodeSet& m_nodes;
    int m_direction;
    Field m_uBar, m_w[3], m_wBar[3], m_p[3], m_r[3][3];
};

TEST(TgvOptimization, FollowsTheTextbookSchemeAndLeavesSetB) {
    const support::SilentOutput silence;
    constexpr int kIterations = 25;
    for (const auto& [direction, onDevice] : {std::pair(0, false), {1, false}, {2, false}, {0, true}}) {
        NodeSet nodes = randomProblem();
        ReferenceScheme reference(nodes, direction);
        for (int iteration = 0; iteration < kIterations; ++iteration)
            reference.iterate();
        const AdaptiveMeshFusionOptions options = {.integration = {.gradientDirection = direction}};
        if (onDevice)
            optimizeOnDevice({}, nodes, options, kIterations);
        else
            EXPECT_EQ(optimizeOnCpu(nodes, options, kIterations, 5).size(), 6);
        // A rounding can move a single voxel to another bin, and so its neighbours a little.
        int different = 0;
        // In set B the slightest change counts as a difference, as the reference does not write
        // there.
        for (int node = 0; node < nodes.size(); ++node)
            different += std::abs(nodes.primal[node].u - reference.u[node]) > (nodes.isInSetA(node) ? 1e-3 : 0);
        EXPECT_LT(different, nodes.sizeOfSetA() / 20) << direction << onDevice;
    }
}

TEST(TgvOptimization, FastLanesGiveTheBitsOfThePlainOnes) {
    const auto run = [](auto applyToAll) {
        NodeSet nodes = randomProblem();
        std::vector<PrimalValues> extrapolated = nodes.primal;
        const TgvProblem<PrimalValues> problem = {
            {0.19f, 0.17f, 0.9f, 0.16f, 0.3f, 0.02f, 1e-5f, 0.5f, Differences::Forward},
            {nodes.links(true).data(), nodes.links(false).data(), nodes.finerNeighbours().data()},
            nodes.histograms.data(),
            nodes.primal.data(),
            nodes.dual.data(),
            extrapolated.data()};
        for (int iteration = 0; iteration < 30; ++iteration) {
            applyToAll(DualStep<PrimalValues>{problem}, nodes.sizeOfSetA());
            applyToAll(PrimalStep<PrimalValues>{problem}, nodes.sizeOfSetA());
        }
        const auto bytes = std::as_bytes(std::span(nodes.primal));
        return std::vector(bytes.begin(), bytes.end());
    };
    EXPECT_TRUE(run([](auto step, int count) { applyOnHost(step, 0, count); }) == run([](auto step, int count) {
                    for (int voxel = 0; voxel < count; ++voxel)
                        PlainKernel<decltype(step)>{step}(voxel);
                }));
}

TEST(TgvOptimization, EndsWhenALoneVoxelHasReachedItsVotes) {
    const support::SilentOutput silence;
    NodeSet nodes = nodeSetOf(balanced(uniformNodes(0)), [](const Eigen::Vector3d&) { return 0; });
    // Three votes in the first bin make a slope of -3, and without neighbours there is no
    // divergence, so u settles at -3. The bound on the log's size expects the run to stop well
    // before its 5000 iterations.
    nodes.histograms[0] = {{3}};
    const OptimizationLog log = optimizeOnCpu(nodes, {}, 5000, 0);
    EXPECT_NEAR(nodes.primal[0].u, -3, 1e-3);
    EXPECT_LT(log.size(), 1000);
    EXPECT_NEAR(log.back().energy, 0.16 * 3 * 2, 1e-3);
}

/// The parameter says whether it runs as on a device. One voxel lies 10 in front of a camera whose pixels are 0.1 wide
/// there, so the band reaches about 0.3 and hiding begins about 0.9 behind a surface.
class Voting : public testing::TestWithParam<bool> {
protected:
    /// The histogram and the first u, after views of flat surfaces at these depths.
    std::pair<std::vector<int>, float> vote(const std::vector<float>& depths) const {
        NodeSet nodes;
        nodes.appendToSetA({.radius = 0.1f});
        const RootCube root = {{-0.5f, -0.5f, 9.5f}, 1};
        const auto integration =
            GetParam() ? makeDeviceIntegration({}, nodes, root, options) : makeCpuIntegration(nodes, root, options);
        WorkspaceView camera = {.width = 17, .height = 17};
        camera.K << 100, 0, 8, 0, 100, 8, 0, 0, 1;
        const LoadedView loaded = {makeSrcView(camera)};
        for (const float depth : depths) {
            loaded.view->depth = Image<float>(17, 17, depth);
            integration->integrate(loaded);
        }
        integration->applyWeightsToBins();
        integration->initializeU();
        return {{std::begin(nodes.histograms[0].bins), std::end(nodes.histograms[0].bins)}, nodes.primal[0].u};
    }

    AdaptiveMeshFusionOptions options;
};

INSTANTIATE_TEST_SUITE_P(, Voting, testing::Bool());

TEST_P(Voting, SortsDistancesIntoBins) {
    using testing::Pair;
    EXPECT_THAT(vote({0}), Pair(testing::Each(0), 0));
    // Both surfaces hide the voxel and cast no vote. The single vote and u = -1 come from the
    // options switched off further down, without which a view at 5 leaves the bins empty.
    EXPECT_THAT(vote({5, 8}), Pair(ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 0), -1));
    // The views at 5 hide the voxel. The others differ from its depth by -0.5, -0.26, 0.01 twice,
    // 0.28, 1 and 20, which over a band of 0.3 fall into bins 0, 1, 5, 8 and 9. With half weight
    // for the last bin, u is (-1 - 0.875 + 2 * 0.125 + 0.875 + 2 * 0.5) / 6.
    EXPECT_THAT(vote({5, 9.5f, 9.74f, 10.01f, 10.01f, 10.28f, 11, 30, 5}),
                Pair(ElementsAre(1, 1, 0, 0, 0, 2, 0, 0, 1, 2), testing::FloatEq(0.25f / 6)));
    // A bin is one byte, so 300 votes must stop at 255 instead of wrapping to 44.
    EXPECT_EQ(vote(std::vector(300, 11.f)).first[9], 255);

    // The options belong to the fixture and stay changed for the calls below, while vote makes new
    // nodes each time.
    options.integration.useRebalancingWithReliability = options.integration.unvotedToFull = false;
    EXPECT_THAT(vote({5}).first, testing::Each(0));
    EXPECT_EQ(vote({11}).first[9], 4) << "the voxel is two pixels wide";
    // Four votes miss the minimum of 5: the host path drops them, the device path keeps them.
    options.integration.minVotesPerVoxel = 5;
    EXPECT_EQ(vote({11}).first[9], GetParam() ? 4 : 0);
}

// The votes of a treetop of twenty million nodes take a gigabyte, whose zeroing stood the bar for a second: each
// block of them tells its share done, from whichever thread zeroed it.
TEST_P(Voting, TheMakingOfTheVotesTellsEachBlockOfThemDone) {
    NodeSet nodes;
    const std::vector<NodeRecord> grid = gridOfNodes(64, 6);
    nodes.reserve(grid.size());
    for (const NodeRecord& node : grid)
        nodes.appendToSetA({node.code});
    // The progress has to be set before the integration is made, as the shares are read with no
    // view added.
    SharesTold progress;
    options.progress = &progress;
    const RootCube root = {{0, 0, 0}, 1};
    const auto integration =
        GetParam() ? makeDeviceIntegration({}, nodes, root, options) : makeCpuIntegration(nodes, root, options);
    std::vector<double> shares = progress.shares;
    ASSERT_GE(shares.size(), 3u);
    std::ranges::sort(shares);
    for (std::size_t block = 0; block < shares.size(); ++block)
        EXPECT_DOUBLE_EQ(shares[block], double(block + 1) / double(shares.size()));
}

TEST(OptimizationLog, IsChainedSummedAndCharted) {
    OptimizationLog log = {{0, 1}, {10, 2}};
    // Energies are summed by iteration, and the longer log's rest is kept. A log with other
    // iterations is refused and leaves the sum unchanged. Appending continues the count, so
    // iteration 0 becomes 20 + 1 = 21.
    mergeLogs(log, {{0, 3}, {10, 6}, {20, 5}});
    EXPECT_THROW(mergeLogs(log, {{1, 0}}), std::runtime_error);
    appendLog(log, {{0, 6}});
    EXPECT_EQ(log, (OptimizationLog{{0, 4}, {10, 8}, {20, 5}, {21, 6}}));

    const QTemporaryDir folder;
    const std::string path = folder.filePath("chart.png").toStdString();
    plotLog(log, path);
    Image<unsigned char> chart;
    ASSERT_TRUE(readGreyByte(path, chart, 1200, 1000));
    EXPECT_THAT((std::array{chart(950, 50), chart(100, 270), chart(975, 600), chart(100, 50)}),
                ElementsAre(0, 0, 200, 255));
}

// The charts are drawn together after the last pass, a second or more on a large flight: each tells that it is done.
TEST(OptimizationLog, TheChartsOfTheTreetopsAreDrawnTogetherAndEachTellsItIsDone) {
    const std::vector<std::vector<OptimizationLog>> logs = {{{{0, 9}, {10, 4}}, {{0, 3}, {10, 2}}},
                                                            {{{0, 8}, {10, 5}}, {{0, 4}, {10, 1}}},
                                                            {{{0, 7}}, {{0, 2}, {10, 2}, {20, 1}}}};
    const QTemporaryDir folder;
    std::mutex mutex;
    std::vector<double> shares;
    // The callback may run on several threads at once, hence the lock and the sorting afterwards.
    plotObjectiveValues(logs, folder.path().toStdString(), [&](double share) {
        const std::lock_guard lock(mutex);
        shares.push_back(share);
    });
    std::ranges::sort(shares);
    EXPECT_THAT(shares, ElementsAre(0.2, 0.4, 0.6, 0.8, 1));

    // Each is the chart of its log alone.
    OptimizationLog summed;
    for (const std::vector<OptimizationLog>& treetop : logs)
        mergeLogs(summed, treetop.back());
    // The two chained passes stand at iterations 0, 10, 11 and 21.
    OptimizationLog chained = logs[1][0];
    appendLog(chained, logs[1][1]);
    for (const auto& [log, name] :
         {std::pair(summed, "obj_values_final_lvl_all_summed.png"), std::pair(chained, "parts/obj_values_1.png")}) {
        const QString alone = folder.filePath("alone.png");
        plotLog(log, alone.toStdString());
        EXPECT_EQ(support::fileBytes(folder.filePath(QString("optimization/") + name)), support::fileBytes(alone))
            << name;
    }

    // A type of its own shows that the callback's exception itself reaches the caller.
    struct Stopped {};
    EXPECT_THROW(plotObjectiveValues(logs, folder.path().toStdString(), [](double) { throw Stopped(); }), Stopped);
}

} // namespace
} // namespace stereo::meshfusion
