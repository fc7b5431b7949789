/*
 * Extracts meshes from node sets sampled from simple fields, mostly a sphere, and judges them
 * chiefly by area, volume, open edges and Euler number. For the tests in memory, `nodeSetOf`
 * samples a field at the centres of balanced leaves and links the nodes, and `extractMesh` turns
 * them into polygons. Other tests send meshes through PLY files and through the merger, which
 * takes its meshes one by one before `finalize` writes the joined file. Recorded shares and
 * counted checkpoints show how the work reports progress and how it stops.
 */
#include "octree_fixture.h"
#include "stereo/errors.h"
#include "stereo/meshfusion/extraction/mesh_extraction.h"
#include "stereo/meshfusion/mesh/mesh_merger.h"
#include "stereo/meshfusion/mesh/reliability.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/stereo/sphere_scene.h"

#include <QFile>
#include <gmock/gmock.h>

#include <numbers>

namespace stereo::meshfusion {
namespace {

using enum MeshExtractionMethod;
using MeshIO::Mesh;
using support::MeshMeasures;

// With the centre used in `sphere`, the surface spans from 0.11 to 0.90 on the axes, so it stays
// inside the unit cube and its mesh can be closed.
constexpr double kRadius = 0.37;
constexpr double kVolume = 4 * std::numbers::pi / 3 * kRadius * kRadius * kRadius;
// The lower corner and the side. Extracted volumes are 10 cubed times those in the unit cube,
// hence the division by 1000 before `kVolume`.
const RootCube kRoot = {{-310.5f, 77.25f, 12}, 10};

// Signed distance in the unit cube: negative inside the ball, positive outside.
double sphere(const Eigen::Vector3d& point) {
    return (point - Eigen::Vector3d(0.48, 0.51, 0.53)).norm() - kRadius;
}

// Members are initialised in the order of their declaration, so `temporary` must stay before
// `folder`, and `folder` before `path`.
class MeshFiles : public testing::Test {
protected:
    const QTemporaryDir temporary;
    const std::string folder = temporary.path().toStdString();
    const std::string path = folder + "/mesh.ply";
    const Mesh triangle = {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}, {{0.5f, -1, 3}}};
};

TEST(MeshExtraction, GivesAClosedSphereOnAnyBalancedOctree) {
    // The second argument of `balanced` is the mode: 0 limits the steps between leaves over more
    // kinds of contact than 2, and so gives more leaves.
    for (const auto& leaves :
         {balanced(uniformNodes(5)), balanced(randomNodes(700, 4, 7, 1), 2), balanced(randomNodes(300, 4, 6, 2), 0)}) {
        const NodeSet nodes = nodeSetOf(leaves, sphere);
        const bool isUniform = leaves.size() == 32 * 32 * 32; // The others have voxels of a sixth of the radius.
        for (const MeshExtractionMethod method : {PrimalContouring, DualContouring, MarchingTetrahedra}) {
            SCOPED_TRACE(testing::Message() << leaves.size() << " leaves, method " << int(method));
            const MeshMeasures measures(extractMesh(nodes, kRoot, method));
            EXPECT_EQ(measures.openEdges, 0);
            EXPECT_EQ(measures.components, 1);
            EXPECT_NEAR(measures.volume / 1000 / kVolume, 1, isUniform ? 0.02 : 0.05);
            // V - E + F is 2 for one closed surface without handles. The uneven octrees are held
            // only to a closed, connected mesh.
            EXPECT_TRUE(!isUniform || measures.eulerNumber == 2);
        }
    }
}

TEST(MeshExtraction, TellsItsShareDoneThroughTheNodesAndThePolygonsAfterThem) {
    const NodeSet nodes = nodeSetOf(balanced(uniformNodes(5)), sphere);
    for (const MeshExtractionMethod method : {PrimalContouring, DualContouring, MarchingTetrahedra}) {
        SCOPED_TRACE(int(method));
        std::vector<double> shares;
        const Mesh mesh = extractMesh(nodes, kRoot, method, [&](double done) { shares.push_back(done); });
        EXPECT_EQ(mesh.faces, extractMesh(nodes, kRoot, method).faces);
        // 32768 nodes make 8 blocks. This has to be an assertion, as `shares[7]` is read below.
        ASSERT_GE(shares.size(), 8u) << "one for each block of 4096 nodes";
        EXPECT_TRUE(std::ranges::is_sorted(shares));
        EXPECT_EQ(shares.back(), 1);
        // The primal contouring sorts the polygons' corners and joins them after its nodes, in a fifth of its time.
        const bool primal = method == PrimalContouring;
        EXPECT_DOUBLE_EQ(shares[7], primal ? 0.8 : 1) << "after the last block of nodes";
        EXPECT_EQ(shares.size() > 9, primal);
    }
}

// A treetop of millions of nodes has tens of millions of polygon corners to sort, which stood the bar for more than a
// second: the sort tells its share done as it goes, within its part of the work after the blocks.
TEST(MeshExtraction, ThePrimalContouringTellsItsShareDoneThroughItsSort) {
    // 128 cubed is about two million nodes. The grid lists them directly, where `uniformNodes`
    // would draw random points until every cell had been hit.
    const NodeSet nodes = nodeSetOf(gridOfNodes(128, 7), sphere);
    std::vector<double> shares;
    const Mesh mesh = extractMesh(nodes, kRoot, PrimalContouring, [&](double done) { shares.push_back(done); });
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    // Both bounds are exclusive, so the 0.8 told after the last block of nodes does not count as
    // one of the sort's.
    EXPECT_GE(std::ranges::count_if(shares, [](double share) { return share > 0.8 && share < 0.88; }), 3);
    EXPECT_EQ(mesh.faces, extractMesh(nodes, kRoot, PrimalContouring).faces);
}

TEST_F(MeshFiles, TreetopsJoinToTheMeshOfTheWhole) {
    const std::vector<NodeRecord> leaves = balanced(randomNodes(400, 4, 7, 4));
    // Groups 0, 3 and 6 are split into eight parts and the other five stay whole, which makes 29
    // treetops, with large ones bordering on small ones.
    std::vector<NodeSet> treetops;
    for (int group = 0; group < 8; ++group)
        for (int part = 0; part < (group % 3 == 0 ? 8 : 1); ++part)
            treetops.push_back(nodeSetOf(
                leaves, sphere, group % 3 == 0 ? MortonCode().child(group).child(part) : MortonCode().child(group)));
    for (const MeshExtractionMethod method : {PrimalContouring, DualContouring, MarchingTetrahedra}) {
        SCOPED_TRACE(int(method));
        FileMeshMerger merger(folder);
        for (const NodeSet& nodes : treetops)
            merger.merge(extractMesh(nodes, kRoot, method));
        merger.finalize(path);
        const MeshMeasures joined(Mesh::loadFromPly(path));
        const MeshMeasures whole(extractMesh(nodeSetOf(leaves, sphere), kRoot, method));
        // Dual contouring is compared by area alone, within 2 percent; the other two methods must
        // join without an open edge and with the Euler number of the whole.
        const bool welds = method != DualContouring;
        EXPECT_NEAR(joined.area / whole.area, 1, welds ? 1e-4 : 0.02);
        EXPECT_TRUE(!welds || (joined.openEdges == 0 && joined.eulerNumber == whole.eulerNumber));
    }
}

TEST(MeshExtraction, DualContouringEndsOnTheTreetopsFaces) {
    const auto plane = [](const Eigen::Vector3d& point) { return point.z() - 0.2; };
    // The treetop is an octant of side 0.5 that the plane z = 0.2 crosses, so the area is 0.5 *
    // 0.5 = 0.25 only if the mesh reaches the octant's faces without passing them.
    const Mesh mesh = extractMesh(nodeSetOf(balanced(uniformNodes(3)), plane, codeAt(0, 1, 0, 1)), {}, DualContouring);
    EXPECT_NEAR(MeshMeasures(mesh).area, 0.25, 1e-5);
    for (const Eigen::Vector3i& face : mesh.faces) {
        const Eigen::Vector3f& origin = mesh.vertices[face[0]];
        // Corners are wound so that the normal points to where the field grows, here upwards.
        EXPECT_GT((mesh.vertices[face[1]] - origin).cross(mesh.vertices[face[2]] - origin).z(), 0);
    }
}

TEST(MeshExtraction, DrawsEachFaceBetweenVoxelsOnce) {
    const NodeRecord lone = {codeAt(0, 0, 0, 2)};
    const NodeSet nodes = nodeSetOf(balanced({&lone, 1}), sphere);
    // Three planes of area 1 part the eight octants, and three of area 0.25 part the children of
    // the first: 3 + 0.75. A face drawn from both its sides would count twice.
    EXPECT_DOUBLE_EQ(MeshMeasures(extractMesh(nodes, {}, AllVoxelFaces)).area, 3.75);
    EXPECT_TRUE(extractMesh(nodes, {}, SetBVoxelFaces).faces.empty());
    EXPECT_THROW(extractMesh(nodes, {}, MeshExtractionMethod(3)), std::runtime_error);
}

TEST_F(MeshFiles, ZeroCrossingsLieBetweenVoxels) {
    const NodeSet nodes =
        nodeSetOf(balanced(uniformNodes(1)), [](const Eigen::Vector3d& point) { return point.x() - 0.375; });
    const std::string points = folder + "/points.xyz";
    // Centres at x = 0.25 and 0.75 have the values -0.125 and 0.375, so the crossing lies at
    // 0.375, and 10 + 8 * 0.375 = 13.
    writeZeroCrossingPoints(nodes, {{10, 0, 0}, 8}, points, {.withColour = false});
    const QString text = support::fileBytes(points.c_str()).replace("-0", "0");
    EXPECT_EQ(text, "13 2 2 1 0 0\n13 2 6 1 0 0\n13 6 2 1 0 0\n13 6 6 1 0 0\n");
    writeZeroCrossingPoints(nodes, {}, points, {.cornerNeighbourhood = true});
    // All four nodes on the left touch all four on the right at least at a corner: 16 lines of
    // nine columns, eight spaces each.
    EXPECT_EQ(support::fileBytes(points.c_str()).count(' '), 16 * 8);
}

TEST_F(MeshFiles, PlyRoundTripsAndRefusesDamage) {
    triangle.storeToPly(path);
    const QByteArray bytes = support::fileBytes(path.c_str());
    // The bytes cut off are three vertices of four floats, and one face of a count byte and three
    // 4-byte indices.
    EXPECT_EQ(bytes.chopped(3 * 16 + 13).toStdString(),
              "ply\nformat binary_little_endian 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty "
              "float z\nproperty float confidence\nelement face 1\nproperty list uchar int vertex_index\nend_header\n");
    const Mesh loaded = Mesh::loadFromPly(path);
    EXPECT_TRUE(loaded.vertices == triangle.vertices && loaded.faces == triangle.faces &&
                loaded.reliability == triangle.reliability);
    support::forEachMutatedFile(path.c_str(), 200,
                                [](const QString& file) { std::ignore = Mesh::loadFromPly(file.toStdString()); });
    {
        // The limit ends with this scope, so that the writes below succeed again.
        const support::FullDisk disk(50);
        EXPECT_THROW(Mesh().storeToPly(path), FileError);
    }
    // A store that fails must leave the earlier file as it was.
    EXPECT_TRUE(support::fileBytes(path.c_str()) == bytes);
    for (const QByteArray& damaged : {bytes.chopped(1), bytes + '\0'}) {
        support::writeBytes(path.c_str(), damaged);
        EXPECT_THROW(std::ignore = Mesh::loadFromPly(path), FileError);
    }
}

/// Counts the checkpoints, and stops the job at the one numbered `stopAt`.
struct CountedStops : AbstractProgress {
    int checkpoints = 0;
    // The count starts at 1, so -1 stops nothing.
    int stopAt = -1;
    void checkpoint(int) override {
        if (++checkpoints == stopAt)
            throw std::runtime_error("stopped");
    }
};

TEST_F(MeshFiles, JoinedMeshPassesCheckpointsAndAStopLeavesNoFile) {
    constexpr int kFaces = 300'000;
    Mesh strip;
    for (int vertex = 0; vertex < kFaces + 2; ++vertex)
        strip.vertices.emplace_back(float(vertex / 2), float(vertex % 2), 0);
    for (int face = 0; face < kFaces; ++face)
        strip.faces.emplace_back(face, face + 1, face + 2);
    // Every 65536 records of each kind: the vertices and the faces.
    const int leastPerPass = 2 * (kFaces / (1 << 16));
    CountedStops progress;
    const Checkpoint checkpoint(&progress);
    const auto countsOf = [&](const auto& work) {
        const int before = progress.checkpoints;
        work();
        return progress.checkpoints - before;
    };
    FileMeshMerger merger(folder);
    EXPECT_GE(countsOf([&] { merger.merge(strip, checkpoint); }), leastPerPass);
    EXPECT_GE(countsOf([&] { merger.finalize(path, checkpoint); }), leastPerPass);
    Mesh loaded;
    EXPECT_GE(countsOf([&] { loaded = Mesh::loadFromPly(path, checkpoint); }), leastPerPass);
    EXPECT_TRUE(loaded.vertices == strip.vertices && loaded.faces == strip.faces);
    const std::string copy = folder + "/copy.ply";
    EXPECT_GE(countsOf([&] { loaded.storeToPly(copy, checkpoint); }), leastPerPass);
    EXPECT_TRUE(support::fileBytes(copy.c_str()) == support::fileBytes(path.c_str()));

    // The least per pass is 2 * (300000 / 65536) = 8, so the fourth checkpoint from here comes
    // while the file is still being stored.
    progress.stopAt = progress.checkpoints + leastPerPass / 2;
    const std::string stopped = folder + "/stopped.ply";
    EXPECT_THROW(loaded.storeToPly(stopped, checkpoint), std::runtime_error);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(stopped)));
}

TEST_F(MeshFiles, MergerWeldsAndNotesTheSeams) {
    FileMeshMerger merger(folder);
    merger.merge(triangle);
    // The second and third vertices lie on vertices 2 and 1 of the first mesh and weld to them,
    // although -0.0f and 0 differ in their bits. The first face therefore becomes 3, 2, 1.
    merger.merge({{{1, 1, 0}, {-0.0f, 1, 0}, {1, 0, 0}, {2, 2, 0}}, {{0, 1, 2}, {0, 3, 1}}, {{7, 7, 7, 8}}});
    EXPECT_THROW(merger.merge({}), std::runtime_error) << "no reliability";
    merger.finalize(path);
    const Mesh merged = Mesh::loadFromPly(path);
    // A welded vertex keeps the reliability it came with first: the two sevens given for vertices
    // 1 and 2 are dropped.
    EXPECT_THAT(*merged.reliability, testing::ElementsAre(0.5, -1, 3, 7, 8));
    EXPECT_EQ(merged.faces[1], Eigen::Vector3i(3, 2, 1));
    EXPECT_THAT(merger.seams().vertices, testing::ElementsAre(2, 1, 3));
    EXPECT_EQ(merger.seams().faceEstimate, 2);
}

TEST(MeshReliability, RewardsTheSurfaceAndPunishesEmptySpace) {
    // Distances are given in bands, here 4 wide: -1.5 bands is a distance of -6 and gives half a
    // vote. The vote fades to 0 on the negative side, but falls to -1 on the positive one.
    for (const auto& [bands, vote] : {std::pair(-3.f, 0.f), {-1.5f, 0.5f}, {-0.5f, 1}, {0.9f, 1}, {2, 0}, {5, -1}})
        EXPECT_FLOAT_EQ(reliabilityVote(bands * 4, 4), vote);
}

} // namespace
} // namespace stereo::meshfusion
