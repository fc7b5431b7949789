/*
 * Checks that makeCoarseMesh thins a mesh to about a wanted number of triangles, and that
 * CoarseMeshCopy, which takes the mesh part by part, ends with the same result. The source meshes
 * are computed, so that position, texture half and element order follow from the indices and can
 * be checked exactly. A coarse triangle holds indices into `elements`, and these index the
 * source's positions and uvs; the checks go through both steps. A copy proceeds in later turns, so
 * its tests wait for conditions, and what its callbacks refer to must outlive it.
 */
#include "support/gui/gui.h"
#include "view/render/renderers/coarse_mesh.h"
#include "view/render/renderers/coarse_mesh_copy.h"

#include <gmock/gmock.h>
#include <tbb/global_control.h>

#include <set>

namespace {

/// A level grid of `squares` x `squares` squares of 0.1 m, two triangles each, turning counter-clockwise seen from
/// above, at offsets of a few hundred metres.
CoarseMeshSource levelGrid(int squares) {
    CoarseMeshSource grid;
    // Vertices lie row by row, squares + 1 to a row: with 400 squares, (1, 2) is 2 * 401 + 1 =
    // 803. The loops below have to append them in this order, y outside and x inside.
    const auto vertex = [&](int x, int y) { return std::uint32_t(y * (squares + 1) + x); };
    for (int y = 0; y <= squares; ++y)
        for (int x = 0; x <= squares; ++x)
            grid.positions.emplace_back(300 + 0.1f * x, -200 + 0.1f * y, 12.5f);
    for (int y = 0; y < squares; ++y) {
        for (int x = 0; x < squares; ++x) {
            // Both triangles share the diagonal from the south-west to the north-east corner. A
            // row of squares adds 2 * squares triangles in a run, by which texturedGrid cuts the
            // list.
            grid.triangles.push_back({vertex(x, y), vertex(x + 1, y), vertex(x + 1, y + 1)});
            grid.triangles.push_back({vertex(x, y), vertex(x + 1, y + 1), vertex(x, y + 1)});
        }
    }
    return grid;
}

/// The same grid with an element for each corner, as a textured mesh is drawn: the western half is shown with the
/// left of the first texture, the eastern half with its right, mirrored, so that the two halves meet on the mesh and
/// lie apart in the texture; the northern tenth of the rows is shown with a second texture.
CoarseMeshSource texturedGrid(int squares) {
    const CoarseMeshSource grid = levelGrid(squares);
    CoarseMeshSource corners;
    const auto add = [&](const TriangleIndices& triangle, std::vector<TriangleIndices>& into) {
        const auto shareOf = [&](const Eigen::Vector3f& position) { return (position.x() - 300) / (0.1f * squares); };
        // The mean of the three corners chooses the half, since a corner on the seam has a share
        // of 0.5 and belongs to both. With the even numbers of squares used here no triangle
        // straddles the seam.
        const float middle = (shareOf(grid.positions[triangle[0]]) + shareOf(grid.positions[triangle[1]]) +
                              shareOf(grid.positions[triangle[2]])) /
                             3;
        TriangleIndices elements;
        for (int corner = 0; corner < 3; ++corner) {
            const Eigen::Vector3f& position = grid.positions[triangle[corner]];
            const float share = shareOf(position);
            // The number is taken before the position is appended, so that it is the index of the
            // new element.
            elements[corner] = std::uint32_t(corners.positions.size());
            corners.positions.push_back(position);
            // The western half gets u from 0 to 0.4, the eastern from 1 at the seam down to 0.6. A
            // place on the seam thus has 0.4 or 1 by its triangle, and u > 0.5 tells the halves
            // apart.
            corners.uvs.emplace_back(middle < 0.5f ? 0.8f * share : 1.4f - 0.8f * share,
                                     (position.y() + 200) / (0.1f * squares));
        }
        into.push_back(elements);
    };
    std::vector<TriangleIndices> first;
    std::vector<TriangleIndices> second;
    // Triangles before the northern rows: with 200 squares 2 * 200 * (200 - 20) = 72,000 of
    // 80,000. The division is whole, so fewer than ten squares leave the second texture without
    // triangles.
    const std::size_t northStart = 2 * std::size_t(squares) * (squares - squares / 10);
    for (std::size_t at = 0; at < grid.triangles.size(); ++at)
        add(grid.triangles[at], at < northStart ? first : second);
    // The triangles stand grouped by texture, and trianglesPerTexture holds only the length of
    // each group; the order of the two has to agree.
    corners.triangles = first;
    corners.triangles.insert(corners.triangles.end(), second.begin(), second.end());
    corners.trianglesPerTexture = {first.size(), second.size()};
    return corners;
}

// The cross product is not normalized: its length is twice the area, so a z above 0 rules out both
// a triangle turned over and one without area.
Eigen::Vector3f normalOf(const CoarseMeshSource& source, const CoarseMesh& coarse, const TriangleIndices& triangle) {
    const auto corner = [&](int at) { return source.positions[coarse.elements[triangle[at]]]; };
    return (corner(1) - corner(0)).cross(corner(2) - corner(0));
}

TEST(CoarseMesh, KeepsAboutTheWantedTrianglesOfTheMeshsOwnVerticesTurningAsTheyDid) {
    const CoarseMeshSource grid = levelGrid(400);
    for (const std::size_t target : {std::size_t{20'000}, std::size_t{2'000}}) {
        const CoarseMesh coarse = makeCoarseMesh(grid, target);
        // 40 per cent either way: 12,000 to 28,000 triangles for a target of 20,000.
        EXPECT_GT(coarse.triangles.size(), 0.6 * double(target)) << target;
        EXPECT_LT(coarse.triangles.size(), 1.4 * double(target)) << target;
        EXPECT_TRUE(coarse.trianglesPerTexture.empty());

        std::set<std::uint32_t> elements(coarse.elements.begin(), coarse.elements.end());
        EXPECT_EQ(elements.size(), coarse.elements.size()) << "a vertex of the mesh shown twice";
        EXPECT_LT(*elements.rbegin(), grid.positions.size());
        std::set<TriangleIndices> spans;
        std::set<std::uint32_t> used;
        for (const TriangleIndices& triangle : coarse.triangles) {
            EXPECT_GT(normalOf(grid, coarse, triangle).z(), 0) << "turned over, or without area";
            TriangleIndices span = triangle;
            // Sorted, the same three vertices compare equal whichever corner they start from and
            // whichever way they turn.
            std::ranges::sort(span);
            EXPECT_TRUE(spans.insert(span).second) << "drawn twice";
            used.insert(triangle.begin(), triangle.end());
        }
        EXPECT_EQ(used.size(), coarse.elements.size()) << "a vertex that no triangle uses";
    }
}

TEST(CoarseMesh, IsTheSameOnEveryNumberOfThreads) {
    const CoarseMeshSource grid = texturedGrid(150);
    const CoarseMesh many = makeCoarseMesh(grid, 3'000);
    // The limit holds while this object lives, so the mesh of many threads has to be made before
    // it.
    const tbb::global_control one(tbb::global_control::max_allowed_parallelism, 1);
    const CoarseMesh single = makeCoarseMesh(grid, 3'000);
    EXPECT_EQ(single.elements, many.elements);
    EXPECT_EQ(single.triangles, many.triangles);
    EXPECT_EQ(single.trianglesPerTexture, many.trianglesPerTexture);
}

TEST(CoarseMesh, ATriangleKeepsToOneTextureAndToOnePieceOfIt) {
    constexpr int kSquares = 200;
    const CoarseMeshSource grid = texturedGrid(kSquares);
    const CoarseMesh coarse = makeCoarseMesh(grid, 4'000);
    ASSERT_EQ(coarse.trianglesPerTexture.size(), 2u);
    EXPECT_EQ(coarse.trianglesPerTexture[0] + coarse.trianglesPerTexture[1], coarse.triangles.size());
    EXPECT_GT(coarse.trianglesPerTexture[1], 0u);

    // Elements were numbered three to a triangle with the first texture's triangles in front, so
    // those of the second begin at 3 * 72,000 = 216,000.
    const std::size_t firstOfSecond = 3 * grid.trianglesPerTexture[0];
    int acrossTheHalves = 0;
    for (std::size_t at = 0; at < coarse.triangles.size(); ++at) {
        const bool second = at >= coarse.trianglesPerTexture[0];
        std::set<bool> halves;
        for (const std::uint32_t vertex : coarse.triangles[at]) {
            const std::uint32_t element = coarse.elements[vertex];
            EXPECT_EQ(element >= firstOfSecond, second) << "a corner of the other texture";
            halves.insert(grid.uvs[element].x() > 0.5f);
        }
        acrossTheHalves += halves.size() > 1;
        EXPECT_GT(normalOf(grid, coarse, coarse.triangles[at]).z(), 0);
    }
    EXPECT_EQ(acrossTheHalves, 0);
    // The two halves still meet on the mesh: the coarse copy has triangles on both sides of the seam.
    const auto nearSeam = [&](bool east) {
        return std::ranges::count_if(coarse.triangles, [&](const TriangleIndices& triangle) {
            const Eigen::Vector3f& corner = grid.positions[coarse.elements[triangle[0]]];
            // The seam is at 300 + 0.05 * 200 = 310 m. The first corner's u tells the side, which
            // its position on the seam could not.
            return std::abs(corner.x() - (300 + 0.05f * kSquares)) < 1 &&
                   (grid.uvs[coarse.elements[triangle[0]]].x() > 0.5f) == east;
        });
    };
    EXPECT_GT(nearSeam(false), 0);
    EXPECT_GT(nearSeam(true), 0);
}

TEST(CoarseMesh, OfAMeshWithoutAreaIsEmpty) {
    // With y at 0 for all nine vertices, the eight triangles collapse onto one line.
    CoarseMeshSource line = levelGrid(2);
    for (Eigen::Vector3f& position : line.positions)
        position.y() = 0;
    const CoarseMesh coarse = makeCoarseMesh(line, 10);
    EXPECT_TRUE(coarse.triangles.empty());
    EXPECT_TRUE(coarse.elements.empty());
}

/// Copies `of` through `copy` in `parts` parts, noting the parts in their turn, until `made` holds what came back.
void startCopying(CoarseMeshCopy& copy, const CoarseMeshSource& of, std::size_t parts, std::vector<std::size_t>& copied,
                  std::optional<CoarseMesh>& made) {
    // The callbacks hold references to `of`, `copied` and `made`, so these must live until the
    // copy has ended or been dropped.
    copy.start(
        {of.positions.size(), false, of.triangles.size(), {}}, parts,
        [&of, &copied](CoarseMeshSource& into, std::size_t part, std::size_t count) {
            copied.push_back(part);
            fillSliceOf(into.positions, part, count, [&](std::size_t at) { return of.positions[at]; });
            fillSliceOf(into.triangles, part, count, [&](std::size_t at) { return of.triangles[at]; });
        },
        2'000, [&made](CoarseMesh coarse) { made = std::move(coarse); });
}

void expectSameMesh(const CoarseMesh& made, const CoarseMesh& expected) {
    EXPECT_EQ(made.elements, expected.elements);
    EXPECT_EQ(made.triangles, expected.triangles);
    EXPECT_EQ(made.trianglesPerTexture, expected.trianglesPerTexture);
}

TEST(CoarseMeshCopy, TakesTheMeshOnePartAtEachLaterTurnAndMakesWhatTheWholeCopyWould) {
    const CoarseMeshSource grid = levelGrid(200);
    CoarseMeshCopy copy;
    std::vector<std::size_t> copied;
    std::optional<CoarseMesh> made;
    startCopying(copy, grid, 7, copied, made);
    EXPECT_TRUE(copied.empty()) << "copied in the step that started it";
    EXPECT_TRUE(copy.isCopying());
    ASSERT_TRUE(support::waitUntil([&] { return !copied.empty(); }));
    EXPECT_LT(copied.size(), 7u) << "copied whole in one turn";
    ASSERT_TRUE(support::waitUntil([&] { return made.has_value(); }));
    EXPECT_EQ(copied, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(copy.isCopying());
    // The whole mesh made directly is a fair measure because the result does not depend on the
    // number of threads.
    expectSameMesh(*made, makeCoarseMesh(grid, 2'000));
}

TEST(CoarseMeshCopy, AStartAnewOrADropForgetsWhatWasCopiedBefore) {
    CoarseMeshSource grid = levelGrid(200);
    // A copy of its own, because `grid` is changed in place below while the running copy still
    // refers to it.
    const CoarseMeshSource before = grid;
    CoarseMeshCopy copy;
    std::vector<std::size_t> copied;
    std::optional<CoarseMesh> made;
    startCopying(copy, grid, 5, copied, made);
    ASSERT_TRUE(support::waitUntil([&] { return !copied.empty(); }));
    ASSERT_TRUE(copy.isCopying());
    // The mesh changes in between: the parts taken before would no longer fit those taken after.
    for (Eigen::Vector3f& position : grid.positions)
        position.x() = 300 + 3 * (position.x() - 300);
    // Emptied so that the count of 5 below covers the new start alone; a part left over from the
    // old one would make it 6.
    copied.clear();
    startCopying(copy, grid, 5, copied, made);
    ASSERT_TRUE(support::waitUntil([&] { return made.has_value(); }));
    EXPECT_EQ(copied.size(), 5u);
    const CoarseMesh changed = makeCoarseMesh(grid, 2'000);
    // If the stretched mesh gave the same triangles, the comparison after this could not tell a
    // stale copy from a new one.
    ASSERT_NE(changed.triangles, makeCoarseMesh(before, 2'000).triangles);
    expectSameMesh(*made, changed);

    made.reset();
    startCopying(copy, grid, 50, copied, made);
    // `copied` still holds the 5 parts of the run before, so more than 5 means that the new one
    // has begun. Its 50 parts leave it unfinished when it is dropped.
    ASSERT_TRUE(support::waitUntil([&] { return copy.isCopying() && copied.size() > 5; }));
    copy.drop();
    EXPECT_FALSE(copy.isCopying());
    // Time for a result that was still under way to arrive, if the drop had not stopped it.
    support::waitFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(made.has_value()) << "a dropped copy came back";

    // Started anew before the first start's room has come: that room is never filled.
    copied.clear();
    startCopying(copy, before, 5, copied, made);
    // No turn passes between the two starts. One run of parts 0 to 4 and the stretched mesh show
    // that only the second was carried out.
    startCopying(copy, grid, 5, copied, made);
    ASSERT_TRUE(support::waitUntil([&] { return made.has_value(); }));
    EXPECT_EQ(copied, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    expectSameMesh(*made, changed);
}

} // namespace
