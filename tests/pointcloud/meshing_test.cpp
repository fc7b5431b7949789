#include "core/files/folders.h"
#include "mesh/mesh_finishing.h"
#include "pointcloud/meshing/mesh_from_cloud.h"
#include "support/terrain/terrain.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace support;

namespace {

bool sameMesh(const MorvaneMesh& one, const MorvaneMesh& other) {
    return one.origin() == other.origin() && one.storedPoints() == other.storedPoints() &&
           one.triangles() == other.triangles();
}

MorvaneImageSet::Ptr imagesIn(const QString& folder) {
    auto images = std::make_shared<MorvaneImageSet>();
    images->setBaseDirectory(folder);
    return images;
}

/// A plain of 40 by 40 m with a house of 8 by 8 by 4 m, every 50 cm: along the foot of the walls and the eaves the
/// normals meet at right angles, so which way a wall faces depends on the points of the sample.
MorvanePointCloud::Ptr plainWithAHouse() {
    constexpr double kStep = 0.5, kHalf = 4, kHeight = 4;
    std::vector<Eigen::Vector3d> points;
    for (double x = -20; x < 20; x += kStep)
        for (double y = -20; y < 20; y += kStep)
            points.emplace_back(x, y, std::abs(x) <= kHalf && std::abs(y) <= kHalf ? kHeight : 0);
    for (double along = -kHalf; along < kHalf; along += kStep)
        for (double z = kStep; z < kHeight; z += kStep)
            for (const Eigen::Vector3d& wall : {Eigen::Vector3d(-kHalf, along, z), Eigen::Vector3d(kHalf, along, z),
                                                Eigen::Vector3d(along, -kHalf, z), Eigen::Vector3d(along, kHalf, z)})
                points.push_back(wall);
    return cloudOf(points.size(), [&](std::size_t index) { return points[index]; });
}

/// A hill of 40 by 40 m without normals, meshed without texture in the images' folder. The whole cloud is the normals'
/// sample, which makes the sample, and so the mesh, the same on every run.
class MeshOfACloud : public testing::Test {
protected:
    MeshOfACloud() {
        objects.texturizer.reset();
        objects.calculation.setPointCloud(cloud.get());
        objects.sampling.setCloud(cloud.get());
        objects.sampling.setPercentage(100);
        objects.normals.setCloud(cloud.get());
        objects.calculation.setLevel(2);
    }

    /// What the command did before it was one step: normals on a copy, the mesh, and its simplification.
    MorvaneMesh::Ptr byHand() const {
        auto copy = std::make_shared<MorvanePointCloud>(*cloud);
        PointCloudRandomSampling sampling(copy.get());
        sampling.setPercentage(100);
        CloudNormalsCalculator normals(copy.get(), MeshFromCloud::kNormalNeighbours);
        normals.setPointIndices(sampling.run());
        normals.run();
        MeshCalculation calculation(tempFilePath(folder.path(), "mesh"));
        calculation.setPointCloud(copy.get());
        calculation.setLevel(2);
        // Each step reports to a progress of its own, as meshFromCloud gives each its part.
        Approximator::Root meshing, finishing;
        MorvaneMesh::Ptr mesh = calculation.run(meshing);
        finishMesh(mesh, objects.simplification, nullptr, nullptr, finishing);
        return mesh;
    }

    QTemporaryDir folder;
    MorvaneImageSet::Ptr images = imagesIn(folder.path());
    MorvanePointCloud::Ptr cloud =
        terrainCloud(40'000, {40, 40}, [](double x, double y) { return 5 * std::exp(-(x * x + y * y) / 200); });
    MeshFromCloud objects{images};
};

TEST_F(MeshOfACloud, EstimatesNormalsOnACopyMeshesAndSimplifies) {
    cloud->setName("hill");
    objects.simplification.setMaxTriangles(5'000);
    Approximator::Root progress;
    const MorvaneMesh::Ptr mesh = meshFromCloud(objects, progress);
    EXPECT_THAT(mesh->name().toStdString(), testing::MatchesRegex("Mesh_[0-9_]{10}-[0-9_]{8}"))
        << "not the cloud's name";
    EXPECT_LE(mesh->triangleCount(), 5'000u);
    EXPECT_GT(mesh->triangleCount(), 4'000u);
    EXPECT_FALSE(cloud->hasNormals());
    EXPECT_EQ(objects.calculation.pointCloud(), cloud.get());
    EXPECT_TRUE(sameMesh(*mesh, *byHand()));
}

TEST_F(MeshOfACloud, OfACloudWithoutNormalsIsTheSameOnEveryRun) {
    const MorvanePointCloud::Ptr house = plainWithAHouse();
    objects.calculation.setPointCloud(house.get());
    objects.sampling.setCloud(house.get());
    objects.sampling.setPercentage(2);
    Approximator::Root first, second;
    const MorvaneMesh::Ptr mesh = meshFromCloud(objects, first);
    EXPECT_TRUE(sameMesh(*mesh, *meshFromCloud(objects, second)));
    EXPECT_FALSE(house->hasNormals());
}

TEST_F(MeshOfACloud, NeedsACloud) {
    objects.calculation.setPointCloud(nullptr);
    Approximator::Root progress;
    EXPECT_THROW(meshFromCloud(objects, progress), std::logic_error);
}

} // namespace
