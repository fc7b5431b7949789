/*
 * Checks the steps of texturing one by one on small made-up inputs: labelling, colour offsets,
 * projections, patches and atlases. Where an exact answer can be had by brute force, a slow helper
 * supplies it: lowestEnergy tries every labelling and scores it with energyOf, and nearestOpaque
 * searches a whole square of texels. Other tests compare with values worked out by hand, or with
 * the same solve on one thread. The tests of the progress bar solve under a job that keeps its
 * reported shares, and read the distinct shares as positions of the bar after successive cuts.
 */
#include "core/progress/approximator.h"
#include "fixtures.h"
#include "mesh/texturing/face_projections.h"
#include "mesh/texturing/offset_solver.h"
#include "mesh/texturing/oklab_mean.h"
#include "mesh/texturing/potts_labelling.h"
#include "mesh/texturing/texture_atlas.h"
#include "support/common/every_report.h"

#include <gmock/gmock.h>
#include <tbb/task_arena.h>

using testing::ElementsAre;

namespace {

// Sums the cost of the label chosen at each node and adds 1 for each edge whose ends differ. A
// label that is not among its node's choices makes the energy infinite, so a solver that returns
// one fails the comparison.
double energyOf(const PottsProblem& problem, const std::vector<std::uint32_t>& labels) {
    double energy = 0;
    for (std::size_t node = 0; node < labels.size(); ++node) {
        const auto choice = std::ranges::find(problem.choices[node], labels[node], &PottsProblem::Choice::label);
        energy += choice == problem.choices[node].end() ? INFINITY : choice->cost;
    }
    for (const auto& [a, b] : problem.edges)
        energy += labels[a] != labels[b];
    return energy;
}

// Exhaustive search by recursion: `labels` holds the labels of the first nodes, and a call with
// all nodes labelled scores them. It is taken by value, so no branch disturbs its caller's. The
// work multiplies with each node: nine nodes of four choices make 4^9 = 262,144 labellings, so
// problems have to stay small.
double lowestEnergy(const PottsProblem& problem, std::vector<std::uint32_t> labels = {}) {
    if (labels.size() == problem.choices.size())
        return energyOf(problem, labels);
    double lowest = INFINITY;
    // Makes the slot for the next node, so that from here on its index is labels.size() - 1.
    labels.emplace_back();
    for (const PottsProblem::Choice& choice : problem.choices[labels.size() - 1]) {
        labels.back() = choice.label;
        lowest = std::min(lowest, lowestEnergy(problem, labels));
    }
    return lowest;
}

// Nine nodes, few enough for lowestEnergy. An edge joins a node to an earlier one and each pair is
// drawn once, so there are no loops and no duplicate edges.
PottsProblem randomProblem(support::Dice& dice, std::uint32_t labelCount) {
    PottsProblem problem;
    for (std::uint32_t node = 0; node < 9; ++node) {
        auto& choices = problem.choices.emplace_back();
        // A label is offered with a chance of about 0.7, and the last one is forced on a node that
        // has none yet: without a choice the node would have no finite energy.
        for (std::uint32_t label = 0; label < labelCount; ++label)
            if (dice.between(0, 1) < 0.7 || (choices.empty() && label + 1 == labelCount))
                choices.push_back({label, float(dice.between(0, 1))});
        for (std::uint32_t other = 0; other < node; ++other)
            if (dice.between(0, 1) < 0.3)
                problem.edges.emplace_back(other, node);
    }
    return problem;
}

TEST(PottsLabelling, IsOptimalForTwoLabelsAndNearlySoForMore) {
    support::Dice dice;
    for (int round = 0; round < 200; ++round) {
        const std::uint32_t labelCount = 2 + round % 3;
        const PottsProblem problem = randomProblem(dice, labelCount);
        double reported = INFINITY;
        std::uint64_t cuts = 0;
        // std::exchange hands back the energy of the report before and stores the new one, so this
        // demands that the energy never rises from cut to cut. The first report is compared with
        // infinity.
        const auto labels = solvePottsProblem(problem, [&](double energy) {
            EXPECT_LE(energy, std::exchange(reported, energy));
            ++cuts;
        });
        // The last energy reported has to be that of the labels returned, not of some labelling
        // passed on the way.
        EXPECT_NEAR(energyOf(problem, labels), reported, 1e-5);
        // The bar counts the cuts towards their most: each of the five cycles, of which one at least runs, cuts each
        // label once.
        EXPECT_LE(cuts, mostPottsCuts(problem));
        EXPECT_GE(5 * cuts, mostPottsCuts(problem));
        // With two labels the result must match the exhaustive minimum; with three or four it may
        // cost up to twice as much, the known bound for expansion moves on Potts energies.
        EXPECT_LE(reported, (labelCount == 2 ? 1 : 2) * lowestEnergy(problem) + 1e-5) << round;
    }
}

TEST(PottsLabelling, AnEndAfterTwoOfItsFiveCyclesLeapsByLittleOfTheBar) {
    support::Dice dice;
    PottsProblem problem;
    std::uint64_t cuts = 0;
    // Draws problems until one is solved in exactly two cycles, which the arithmetic on `cuts`
    // below relies on. The count starts again with each draw.
    do {
        problem = randomProblem(dice, 4);
        cuts = 0;
        solvePottsProblem(problem, [&](double) { ++cuts; });
    } while (cuts != 2 * pottsCutsPerCycle(problem));

    // The same problem is solved a second time, now under a job that records the bar. `cuts` still
    // comes from the first solve, so both solves must make the same cuts.
    support::EveryReport job;
    job.run([&] {
        return solvePottsProblem(
            problem, [](double) {}, job);
    });
    const std::vector<double> shares = job.shares();
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    ASSERT_GT(shares.size(), cuts);
    EXPECT_EQ(shares.back(), 1);
    // Each cut moves the bar, the second cycle by 0.73 of the first, as their times on real photographs are, and the
    // three cycles not run are a small step at the end.
    const std::set<double> distinct(shares.begin(), shares.end());
    // These are positions of the bar, not increments: the set has sorted them and dropped repeats.
    // One follows each cut and the last is the end at 1, hence cuts + 1 of them.
    const std::vector<double> moves(distinct.begin(), distinct.end());
    ASSERT_EQ(moves.size(), cuts + 1) << testing::PrintToString(shares);
    const double afterTheLastCut = moves[cuts - 1];
    EXPECT_LE(1 - afterTheLastCut, 0.06);
    // Half of the cuts belong to the first cycle, so this is the position after its last cut. If
    // it is x, the second cycle must end at 1.73 x; as that is at least 0.94, x is at least about
    // 0.54.
    const double firstCycle = moves[cuts / 2 - 1];
    EXPECT_NEAR((afterTheLastCut - firstCycle) / firstCycle, 0.73, 1e-9);
}

// A cut's flow passes a region that grows with its label's choices, and takes about their square: on a chain of 60
// nodes that all have the second label and 20 of them the first, the first cut moves the bar by (21 / 61)^2 of the
// second's.
TEST(PottsLabelling, ACutMovesTheBarByTheSquareOfItsLabelsChoices) {
    PottsProblem problem;
    for (std::uint32_t node = 0; node < 60; ++node) {
        auto& choices = problem.choices.emplace_back();
        if (node < 20)
            choices.push_back({0, 0.4f});
        // Label 0 pays off on the first 20 nodes: 20 x 0.4 plus 1 for the edge where the labels
        // change is 9, against 20 x 0.5 = 10 with label 1 throughout.
        choices.push_back({1, node < 20 ? 0.5f : 0.1f});
        if (node > 0)
            problem.edges.emplace_back(node - 1, node);
    }
    support::EveryReport job;
    job.run([&] {
        return solvePottsProblem(
            problem, [](double) {}, job);
    });
    const std::vector<double> shares = job.shares();
    const std::set<double> distinct(shares.begin(), shares.end());
    const std::vector<double> moves(distinct.begin(), distinct.end());
    ASSERT_GE(moves.size(), 2u) << testing::PrintToString(shares);
    // The bar starts from zero, so the first position is also the first cut's width, while the
    // second cut's is a difference. The expected ratio is 441 / 3721, about 0.119.
    const double first = moves[0];
    const double second = moves[1] - moves[0];
    EXPECT_NEAR(first / second, (21.0 * 21.0) / (61.0 * 61.0), 1e-6) << testing::PrintToString(moves);
}

/// Offsets on a strip of `rows` x 4 whose halves meet only at seams: their red steps are all 12, their green ones
/// vary, and their blue ones are zero, so that the blue channel's solves end before they begin and the others end after
/// different numbers of iterations.
constexpr double kRedStep = 12;

// Columns 0 and 1 are neighbours, as are 2 and 3, and rows are joined downwards. Columns 1 and 2
// are never neighbours; a seam links them in every third row.
OffsetProblem stripOfOffsets(std::uint32_t rows) {
    support::Dice dice;
    OffsetProblem problem{rows * 4};
    for (std::uint32_t row = 0; row < rows; ++row) {
        for (std::uint32_t column = 0; column < 4; ++column) {
            const std::uint32_t offset = row * 4 + column;
            if (column + 1 < 4 && column != 1)
                problem.neighbours.emplace_back(offset, offset + 1);
            if (row + 1 < rows)
                problem.neighbours.emplace_back(offset, offset + 4);
        }
        // The factor row % 7 makes the green steps uneven: row 3 multiplies its draw by 3, row 6
        // by 6, and rows 0 and 21 by 0.
        if (row % 3 == 0)
            problem.seams.push_back({row * 4 + 1, row * 4 + 2, {kRedStep, dice.between(-3, 3) * double(row % 7), 0.0}});
    }
    return problem;
}

TEST(OffsetSolver, GivesTheSameOffsetsToTheBitOnAnyNumberOfThreads) {
    // Enough rows for the matrix's products to be shared out in many blocks.
    const OffsetProblem problem = stripOfOffsets(30'000);
    // The arena caps the threads that the solve may use, and each solve gets a progress of its
    // own.
    const auto solveOn = [&](int threads) {
        Approximator::Root progress;
        return tbb::task_arena(threads).execute([&] { return solveOffsets(problem, progress); });
    };
    const Eigen::MatrixX3d alone = solveOn(1);
    // A tolerance of zero: with no blue step at any seam, the blue offsets must be exactly zero.
    EXPECT_TRUE(alone.col(2).isZero(0));
    // The solve need not close a seam fully: the red offsets on its two sides may differ by
    // anything from 9 to 15 for a step of 12.
    for (const OffsetProblem::Seam& seam : {problem.seams.front(), problem.seams.back()})
        EXPECT_NEAR(alone(seam.b, 0) - alone(seam.a, 0), kRedStep, 0.25 * kRedStep);
    // Compared without tolerance, so a sum whose order depended on the number of threads would
    // show up here.
    for (const int threads : {2, 3, 7})
        EXPECT_EQ(solveOn(threads), alone) << threads << " threads";
}

TEST(FaceProjections, GradientIsSobelsAndSaturates) {
    // Across an upright edge Sobel's weights 1, 2, 1 add up to four times the step: 10 gives 40,
    // while 200 would give 800 and is held at 255. The two columns beside the edge see it.
    for (const auto& [step, expected] : {std::pair(10, 40), std::pair(200, 255)}) {
        multiview::GreyImage image(6, 3);
        for (int row = 0; row < 3; ++row)
            std::fill_n(image.row(row) + 3, 3, step);
        const multiview::GreyImage gradient = sobelGradientMagnitude(image);
        EXPECT_THAT(std::vector(gradient.row(1), gradient.row(2)), ElementsAre(0, 0, expected, expected, 0, 0));
    }
}

TEST(FaceProjections, OklabHasThePublishedValues) {
    // For the grey, 51 / 255 is 0.2, and a power of 2.4 followed by a cube root makes 0.2^0.8,
    // about 0.276; being grey, it has no a or b.
    const std::pair<multiview::RGBColor, Eigen::Vector3f> cases[] = {{{0, 0, 0}, {0, 0, 0}},
                                                                     {{255, 255, 255}, {1, 0, 0}},
                                                                     {{255, 0, 0}, {0.62796f, 0.22486f, 0.12585f}},
                                                                     {{0, 0, 255}, {0.45201f, -0.03246f, -0.31153f}},
                                                                     {{51, 51, 51}, {std::pow(0.2f, 0.8f), 0, 0}}};
    for (const auto& [color, expected] : cases) {
        OklabMean mean;
        mean.add(color);
        EXPECT_LT((mean.value() - expected).norm(), 1e-3) << expected;
    }
}

TEST(FaceProjections, PhotoconsistencyDropsTheViewWithACarInIt) {
    support::Dice dice;
    FaceProjectionInfos infos;
    for (ViewLabel label = 0; label < 7; ++label)
        infos.push_back({label, 100, 10, Eigen::Vector3f(0.5f, 0, 0) + dice.vector(0.005).cast<float>()});
    // The check changes the list in place, so it runs on a copy and `infos` stays whole for the
    // cases below.
    FaceProjectionInfos agreeing = infos;
    checkPhotoconsistency(agreeing);
    EXPECT_THAT(agreeing, testing::Each(testing::Field(&FaceProjectionInfo::quality, 100)));

    infos[0].color = {0.8f, 0.2f, 0.1f};
    // Three views that include the odd one: too few to outvote it, so none is dropped. Among all
    // seven it goes, and the first view left keeps its place but loses quality.
    FaceProjectionInfos three(infos.begin(), infos.begin() + 3);
    checkPhotoconsistency(three);
    EXPECT_EQ(three.size(), 3u);
    checkPhotoconsistency(infos);
    ASSERT_EQ(infos.size(), 6u);
    EXPECT_EQ(infos.front().label, 1u);
    EXPECT_LT(infos.front().quality, 100);
}

TEST(TexturePatches, FollowEdgesAndLabels) {
    // A strip of four, and one that touches it at a vertex.
    const std::vector<TriangleIndices> triangles{{0, 1, 2}, {2, 1, 3}, {2, 3, 4}, {4, 3, 5}, {0, 6, 7}};
    // Faces 0 and 1 share an edge and a label and so make one patch. Face 4 has their label too
    // but meets them only at vertex 0, so it is a patch of its own.
    const auto patches =
        getPatches(triangles, calculateAdjecentFaces(triangles), std::vector<ViewLabel>{7, 7, 8, noViewLabel, 7});
    ASSERT_EQ(patches.size(), 4u);
    EXPECT_THAT(patches[0].faces, ElementsAre(0, 1));
    EXPECT_THAT(patches[0].boundaryEdges, ElementsAre(MeshEdge(0, 1), MeshEdge(0, 2), MeshEdge(1, 3), MeshEdge(2, 3)));
    // Face 2 also shares edge 3-4 with the face that has no view, yet that patch is not listed as
    // a neighbour, nor does it list any itself.
    EXPECT_THAT(patches[1].neighbours, ElementsAre(0));
    EXPECT_TRUE(patches[2].neighbours.empty());
    EXPECT_EQ(patches[3].label, 7u);
}

TEST(PatchExtraction, EvenATriangleThatCoversNoPixelGetsItsCorrectedColour) {
    const multiview::RgbImage photograph(100, 100, {50, 100, 150});
    const TexturePatch patch{.vertices = {0, 1, 2}, .corners = {{0, 1, 2}}};
    // All three corners have the same offset, so the corrected colour is the same all over: red 50
    // + 300 is held at 255, green 100.5 comes out as 100, and blue 150 - 300 is held at 0.
    const VertexOffsets offsets{{0, 1, 2}, {3, {300, 0.5, -300}}};
    // In turn: an ordinary triangle, one smaller than a pixel, a long sliver, three corners on a
    // line, and a single point in the photograph's last pixel.
    const std::vector<Eigen::Vector2f> shapes[] = {{{20, 20}, {20, 39}, {49, 20}},
                                                   {{5.1f, 5.1f}, {5.1f, 5.2f}, {5.2f, 5.1f}},
                                                   {{10, 20.1f}, {10, 20.3f}, {90, 20.2f}},
                                                   {{10.5f, 10.5f}, {20.5f, 20.5f}, {30.5f, 30.5f}},
                                                   {{99.5f, 99.5f}, {99.5f, 99.5f}, {99.5f, 99.5f}}};
    // The corners span 30 x 20 pixels, 20 to 49 by 20 to 39, and the patch is 20 larger each way.
    EXPECT_EQ(extractTexturePatch(patch, shapes[0], photograph, nullptr).image.size(), QSize(50, 40));
    for (const auto& shape : shapes) {
        const auto [image, uvs] = extractTexturePatch(patch, shape, photograph, &offsets);
        // The middle of the side between corners 0 and 2 belongs to the triangle even when it is
        // degenerate. v runs upwards and image rows downwards, hence 1 - v below.
        const float u = (uvs[0].u + uvs[2].u) / 2, v = (uvs[0].v + uvs[2].v) / 2;
        EXPECT_EQ(image.pixel(int(u * image.width()), int((1 - v) * image.height())), qRgb(255, 100, 0)) << shape[0];
    }
}

// Starting from radius² + 1 admits sources up to the radius itself: with 10, one at (6, 8) counts
// and one at (7, 8) does not. An opaque texel finds itself at distance 0, and one with nothing in
// reach keeps its pixel. Among equals the first in row order wins, so bleedTexturePadding has to
// break ties the same way.
QRgb nearestOpaque(const QImage& image, const QPoint& texel, int radius) {
    QRgb nearest = image.pixel(texel);
    int distance = radius * radius + 1;
    for (int down = -radius; down <= radius; ++down) {
        for (int across = -radius; across <= radius; ++across) {
            const QPoint source = texel + QPoint(across, down);
            if (image.valid(source) && qAlpha(image.pixel(source)) == 255 && down * down + across * across < distance) {
                nearest = image.pixel(source);
                distance = down * down + across * across;
            }
        }
    }
    return nearest;
}

TEST(PatchExtraction, BleedingAgreesWithAFullSearch) {
    support::Dice dice;
    for (const double share : {0.002, 0.02, 0.5}) {
        QImage image(70, 60, QImage::Format_ARGB32);
        // Each opaque texel carries its index as its colour, so a bled texel tells exactly which
        // source it was copied from.
        for (int i = 0; i < 70 * 60; ++i)
            image.setPixel(i % 70, i / 70, dice.between(0, 1) < share ? 0xff000000 + i : 0);
        QImage bled = image;
        bleedTexturePadding(bled, 10);
        for (int i = 0; i < 70 * 60; ++i)
            ASSERT_EQ(bled.pixel(i % 70, i / 70), nearestOpaque(image, {i % 70, i / 70}, 10)) << i;
    }
}

TEST(TextureAtlas, PlacesEveryPatchOnceTightlyAndWithoutOverlap) {
    support::Dice dice;
    // The first two entries must not be placed: one is empty and the other is a pixel wider than
    // the largest atlas. The 300 real patches therefore have the indices 2 to 301.
    std::vector<QSize> sizes{{}, {513, 30}};
    for (int i = 0; i < 300; ++i)
        sizes.emplace_back(int(dice.between(21, 90)), int(dice.between(21, 90)));
    Approximator::Root job;
    std::multiset<std::size_t> placed;
    double used = 0, total = 0;
    for (const auto& [size, positions] : calculateTextureAtlasData(sizes, 512, 2, job)) {
        EXPECT_TRUE(size.width() % 4 == 0 && size.height() % 4 == 0 && size.boundedTo({512, 512}) == size);
        total += size.width() * size.height();
        for (const auto& [index, place] : positions) {
            placed.insert(index);
            used += place.width() * place.height();
            EXPECT_TRUE(place.size() == sizes[index] && QRect({}, size).contains(place));
            // The count includes the patch itself, so 1 means that no other overlaps it.
            EXPECT_EQ(
                std::ranges::count_if(positions, [&](const auto& other) { return other.second.intersects(place); }), 1);
        }
    }
    EXPECT_EQ(placed.size(), 300u);
    // 300 placements in all and 300 different indices from 2 upwards: together they rule out a
    // patch placed twice, one left out, and either of the first two.
    EXPECT_EQ(std::set(placed.lower_bound(2), placed.end()).size(), 300u);
    EXPECT_GT(used / total, 0.8);
}

TEST(TextureAtlas, PatchesThatAreInNoAtlasBecomeTransparent) {
    const std::vector<TexturePatch> patches{{.label = 0, .faces = {1}}, {.label = 0, .faces = {0}}};
    // Only patch 0, which holds face 1, has a place. Face 0 of the other patch must still be
    // listed in the last texture, after it, or the mesh would lose a triangle.
    const std::vector<TextureAtlasData> atlases{{{30, 30}, {{0, QRect(0, 0, 30, 30)}}}};
    Approximator::Root job;
    const TextureSet set = buildTextureAtlases(patches, {{QImage(25, 25, QImage::Format_ARGB32)}, {}}, atlases, 0, job);
    EXPECT_THAT(set.textures.back().triangles, ElementsAre(1, 0));
    EXPECT_EQ(set.uvs.at(set.triangleUvIds[1][2]), (MorvaneMesh::Uv{0.5f, 0.5f}));
}

} // namespace
