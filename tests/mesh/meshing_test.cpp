/*
 * Tests the steps around a calculated mesh: simplifying it, trimming it, sampling it into points,
 * and calculating it from a point cloud with an external helper program. Shapes are simple enough
 * for the expected counts, areas and colours to be worked out. `PoissonMesh` prepares the cloud
 * and the calculation; a test may put a shell script in the helper's place to provoke a crash or
 * an endless run. Progress objects carry stops and pauses into the jobs, and failures are told
 * apart by exception type and text.
 */
#include "core/files/working_folder.h"
#include "core/settings/languages.h"
#include "core/tr_exception.h"
#include "fixtures.h"
#include "mesh/mesh_calculation.h"
#include "mesh/mesh_simplification.h"
#include "mesh/mesh_to_point_cloud_converter.h"
#include "mesh/mesh_trimming.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/common/every_report.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <future>
#include <thread>

using testing::HasSubstr;

namespace {

TEST(MeshSimplification, ReachesTheTargetAndKeepsShapeAndColours) {
    const auto sphere = makeMesh(support::sphereMesh(30));
    sphere->setHasNormals(true);
    // Ties the colour to the height, so that any vertex of the result can be checked without
    // knowing which ones it came from.
    for (PointXYZRGBL& vertex : *sphere)
        vertex.setRgb(int(128 + 100 * vertex.z), 7, 255);
    MeshSimplification job;
    job.setMesh(sphere.get());
    // The second target exceeds the sphere's 7200 triangles, so the mesh must stay whole. Cut to
    // 32 bits it would read as 10.
    for (const auto& [target, expected] : {std::pair<std::uint64_t, double>(1000, 1000), {(1ull << 32) + 10, 7200}}) {
        job.setMaxTriangles(target);
        Approximator::Root progress;
        const auto result = job.run(progress);
        EXPECT_NEAR(result->triangleCount(), expected, 2);
        EXPECT_EQ(result->origin(), kOrigin);
        EXPECT_EQ(result->name(), "shape");
        // The input has normals, but the result must not claim any.
        EXPECT_FALSE(result->hasNormals());
        for (const PointXYZRGBL& vertex : *result) {
            ASSERT_NEAR(vertex.position().norm(), 1, 0.02);
            ASSERT_LT((channelsOf(vertex.color) - Eigen::Vector3f(128 + 100 * vertex.z, 7, 255)).norm(), 8);
        }
    }
    StoppedJob stopped;
    EXPECT_THROW(job.run(stopped), StopError);

    // No triangles would be no mesh.
    job.setMaxTriangles(0);
    Approximator::Root progress;
    try {
        job.run(progress);
        ADD_FAILURE() << "simplified to nothing";
    } catch (const tr_exception& error) {
        EXPECT_STREQ(error.key(), "no_triangles_wanted");
        EXPECT_EQ(error.translated(), "A mesh cannot be simplified to no triangles: ask for one at least");
    }
}

// The simplifier's passes are most of the work: the bar follows the triangles they remove, where it stood at a third
// from the copy of the mesh until the result was made.
TEST(MeshSimplification, TheBarFollowsTheTrianglesRemoved) {
    const auto sphere = makeMesh(support::sphereMesh(40));
    MeshSimplification job;
    job.setMesh(sphere.get());
    job.setMaxTriangles(500);
    // The steps are reported from the copy of the mesh on: the job is held for one interval as its stepper begins.
    support::EveryReport progress;
    std::future<void> resume;
    // The job stands still while paused, so another thread has to resume it. Without this hold a
    // fast run could finish between two reports and leave few shares to check.
    QObject::connect(&progress, &Approximator::Base::statusChanged, [&] {
        progress.keys().halter().pause();
        resume = std::async(std::launch::async, [&] {
            std::this_thread::sleep_for(support::EveryReport::kInterval);
            progress.keys().halter().resume();
        });
    });
    const auto result = job.run(progress);
    EXPECT_NEAR(result->triangleCount(), 500, 2);
    const std::vector<double> shares = progress.shares();
    ASSERT_FALSE(shares.empty());
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_EQ(shares.back(), 1);
    // Five reports well between start and end show that the bar moves during the passes and does
    // not jump from one end to the other.
    EXPECT_GE(std::ranges::count_if(shares, [](double share) { return share > 0.05 && share < 0.95; }), 5)
        << testing::PrintToString(shares);
}

// Changes the given mesh itself and returns the same pointer, which lets calls be nested.
MorvaneMesh::Ptr withConfidence(MorvaneMesh::Ptr mesh, const std::function<float(const PointXYZRGBL&)>& confidence) {
    for (PointXYZRGBL& vertex : *mesh)
        vertex.confidence = confidence(vertex);
    return mesh;
}

// Each part lies 50 m from a reliable grid of 21 x 21 = 441 vertices, which stays in every case.
// An open part of 16 vertices goes and one of 256 stays; a small sphere stays because it is
// closed. A confidence that is not a number must count as unreliable.
TEST(MeshTrimming, KeepsDetachedPartsThatAreReliableAndLargeOrClosed) {
    const struct {
        support::PlainMesh shape;
        float confidence;
        bool kept;
    } cases[] = {{flatGrid(3, 1), 1, false},
                 {flatGrid(15, 1), 1, true},
                 {flatGrid(15, 1), 0, false},
                 {support::sphereMesh(2), 1, true},
                 {support::sphereMesh(2), NAN, false}};
    for (const auto& part : cases) {
        const auto mesh = withConfidence(makeMesh(part.shape, {50, 0, 0}), [&](auto&) { return part.confidence; });
        mesh->append(*withConfidence(makeMesh(flatGrid(20, 1)), [](auto&) { return 1; }));
        EXPECT_EQ(trimMesh(mesh, {})->size(), 441 + (part.kept ? part.shape.vertices.size() : 0));
    }
    // A lone vertex without triangles belongs to no surface, and the result is empty but still a
    // mesh.
    EXPECT_EQ(trimMesh(makeMesh({{{0, 0, 0}}, {}}), {})->size(), 0u);
}

TEST(MeshTrimming, CutsTheLargestUnreliableRegionWithItsScrapsAndClips) {
    // A band that parts three columns from the rest, and a spot.
    const auto mesh = withConfidence(makeMesh(flatGrid(20, 1)), [](const PointXYZRGBL& vertex) {
        // Column 3 cuts off columns 0 to 2, a scrap of 63 vertices. The spot at (10, 10) is a
        // smaller unreliable region of its own.
        return vertex.x == 3 || (vertex.x == 10 && vertex.y == 10) ? 0 : 1;
    });
    // The band and the scrap go, which leaves columns 4 to 20, 17 of 21 vertices each. That count
    // includes the spot, as just the largest region is cut.
    EXPECT_EQ(trimMesh(mesh, {})->size(), 17u * 21);
    // With no least size the scrap stays, and the band alone is missing.
    EXPECT_EQ(trimMesh(mesh, {.minVertexCount = 0})->size(), 20u * 21);
    const auto clipped = trimMesh(mesh, {.boxMin = kOrigin + Eigen::Vector3d(5, 5, -1),
                                         .boxMax = kOrigin + Eigen::Vector3d(9, 9, 1),
                                         .clipToBox = true});
    // Vertices on the faces of the box are dropped, so 6, 7 and 8 remain along each axis: 3 x 3
    // vertices and 2 x 2 cells of two triangles.
    EXPECT_EQ(clipped->size(), 9u);
    EXPECT_EQ(clipped->triangleCount(), 8u);
}

TEST(MeshTrimming, SparseRegionsGoWhereTheyReachTheBorderOrAreTheLargestOfAClosedMesh) {
    auto open = makeMesh(flatGrid(10, 1));
    // Columns 0 and 1 touch the border and go, 22 of 121 vertices. The spot inside stays, since
    // removing it would tear a hole: 99 vertices and 8 x 10 x 2 = 160 triangles remain.
    for (PointXYZRGBL& vertex : *open)
        vertex.scale = vertex.x < 2 || (vertex.x == 5 && vertex.y == 5) ? 1 : 10;
    removeLowDensityRegions(open);
    EXPECT_EQ(open->size(), 99u);
    EXPECT_EQ(open->triangleCount(), 160u);

    auto closed = makeMesh(support::sphereMesh(10));
    // A closed mesh has no border to reach, so size decides: the larger cap above 0.7 goes and the
    // smaller one below -0.9 stays.
    for (PointXYZRGBL& vertex : *closed)
        vertex.scale = vertex.z > 0.7 || vertex.z < -0.9 ? 1 : 10;
    removeLowDensityRegions(closed);
    EXPECT_LE(closed->boundingBox().max().z(), 0.7);
    EXPECT_FLOAT_EQ(closed->boundingBox().min().z(), -1);
}

TEST(MeshToPointCloud, SamplesEvenlyWithTheAttributesOfTheTriangles) {
    const auto mesh = makeMesh(support::gridMesh(40, 0.25f, [](float x, float) { return 0.75f * x; }));
    // A triangle without area must neither receive points nor upset the sampling of the others.
    mesh->triangles().push_back({0, 1, 1});
    for (PointXYZRGBL& vertex : *mesh) {
        vertex.setRgb(1, 2, 3);
        vertex.setClassCode(MorvanePointCloud::GROUND);
        // A value that varies across each triangle shows whether attributes are interpolated at
        // the sampled point or merely copied from a corner.
        vertex.scale = vertex.y;
    }
    MeshToPointCloudConverter converter;
    EXPECT_EQ(errorOf<std::runtime_error>([&] { converter.convertMeshToPointCloud(); }), "Error converting Mesh");
    converter.setMesh(mesh.get());
    converter.setDensityStrategy(std::make_unique<PointsPerSquareMeterStrategy>(64));
    const auto cloud = converter.convertMeshToPointCloud();

    // The slope of 0.75 stretches the 100 m² plan by the root of 1 + 0.75², which is 1.25, to 125
    // m².
    EXPECT_NEAR(cloud->size(), 64 * 125, 100);
    EXPECT_EQ(cloud->name(), "shape-converted");
    EXPECT_EQ(cloud->origin(), kOrigin);
    EXPECT_TRUE(cloud->hasNormals() && cloud->pointClasses().contains(MorvanePointCloud::GROUND));
    double nearCellEdge = 0;
    for (const PointXYZRGBL& point : *cloud) {
        ASSERT_NEAR(point.z, 0.75 * point.x, 1e-5);
        ASSERT_NEAR(point.scale, point.y, 1e-5);
        ASSERT_TRUE(point.normal().isApprox(Eigen::Vector3f(-0.6f, 0, 0.8f), 1e-4f));
        ASSERT_EQ(point.color, qRgb(1, 2, 3));
        // Strips of 0.05 m in cells of 0.25 m hold a fifth of the points if these are spread
        // evenly; crowding at cell edges would raise the share.
        nearCellEdge += std::fmod(point.x, 0.25f) < 0.05f;
    }
    EXPECT_NEAR(nearCellEdge / double(cloud->size()), 0.2, 0.02);
    // Sampling must give the same points on each conversion, in the same order.
    EXPECT_EQ(converter.convertMeshToPointCloud()->storedPoints(), cloud->storedPoints());
}

/// A dome of radius 10 m whose red grows with x, and a stray point of the class `HIGH_NOISE`.
class PoissonMesh : public testing::Test {
protected:
    // Directions outside the unit ball are drawn again, as they would crowd the dome towards the
    // corners of the cube they come from. The point moved to 900 m keeps its noise class, and the
    // choice of the class `NA` must hold it back from the calculation, where it would stretch the
    // extent enormously.
    PoissonMesh() {
        support::Dice dice;
        while (cloud.pointCount() < 50000) {
            const Eigen::Vector3f direction = dice.vector(1).cast<float>();
            if (direction.norm() > 1 || direction.z() < 0)
                continue;
            PointXYZRGBL& point = cloud.storedPoints().emplace_back();
            point.setNormal(direction.normalized());
            point.setPosition(10 * point.normal());
            point.setRgb(int(128 + 10 * point.x), 200, 30);
        }
        cloud.point(0).setPosition({0, 0, 900});
        cloud.setPointClass(0, MorvanePointCloud::HIGH_NOISE);
        cloud.resetHistory();
        cloud.setOrigin(kOrigin);
        cloud.setHasNormals(true);
        calculation.setPointCloud(&cloud);
        calculation.setClasses(std::set<std::uint8_t>{MorvanePointCloud::NA});
        calculation.setLevel(3);
    }

    MorvaneMesh::Ptr run() const {
        Approximator::Root progress;
        return calculation.run(progress);
    }

    // The script lies beside the working folder and not in it, because a successful calculation
    // removes that folder. It needs the owner's execute permission to be started as a program.
    void useScript(const QByteArray& commands) {
        const QString path = folder.filePath("helper.sh");
        support::writeBytes(path, "#!/bin/sh\n" + commands + "\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        calculation.setProgram(path);
    }

    // Declared first because `work` is built from it and `calculation` from `work`; members are
    // initialised in this order.
    QTemporaryDir folder;
    QDir work{folder.filePath("temp/mesh")};
    MorvanePointCloud cloud;
    MeshCalculation calculation{work};
};

TEST_F(PoissonMesh, RecoversTheDomeWithoutASkirt) {
    const auto mesh = run();
    double squares = 0, onDome = 0;
    for (std::size_t i = 0; i < mesh->size(); ++i) {
        const Eigen::Vector3d position = mesh->worldPosition(i) - kOrigin;
        // The dome is open below, where the reconstruction could carry the surface on. Two metres
        // under the rim are tolerated but not measured.
        ASSERT_GT(position.z(), -2);
        if (position.z() < 0)
            continue;
        squares += std::pow(position.norm() - 10, 2);
        ++onDome;
        ASSERT_LT((channelsOf(mesh->point(i).color) - Eigen::Vector3f(128 + 10 * position.x(), 200, 30)).norm(), 10);
    }
    EXPECT_GT(onDome, 5000);
    EXPECT_LT(std::sqrt(squares / onDome), 0.2);
    const auto [a, b, c] = mesh->triangleCorners(mesh->triangleCount() / 2);
    // Corners are offsets from the mesh's own origin, so the difference of origins moves them to
    // the centre of the dome. There the position points outwards, and the normal has to agree with
    // it.
    EXPECT_GT(triangleNormal(a, b, c).dot((a + (mesh->origin() - kOrigin).cast<float>()).normalized()), 0.5);
    EXPECT_FALSE(work.exists());
}

TEST_F(PoissonMesh, IsTheSameToTheBitOnEveryRun) {
    const auto first = run(), second = run();
    // Sizes are compared first, as the loop indexes both meshes. Positions must match exactly and
    // in the same order, not within a tolerance.
    ASSERT_EQ(first->size(), second->size());
    for (std::size_t i = 0; i < first->size(); ++i)
        ASSERT_EQ(first->point(i).position(), second->point(i).position()) << "vertex " << i;
    EXPECT_EQ(first->triangles(), second->triangles());
}

TEST_F(PoissonMesh, ExplainsEachFailure) {
    const std::string failed = "Mesh calculation failed. Try again on lower level.";
    const auto refusal = [&] { return errorOf<std::invalid_argument>([&] { run(); }); };
    calculation.setLevel(4);
    EXPECT_EQ(refusal(), failed);
    calculation.setLevel(2);
    calculation.setClasses(std::set<std::uint8_t>());
    EXPECT_EQ(refusal(), failed);

    // The script records its environment and arguments, then kills itself, so a crash must read
    // like any other failed calculation. `call.txt` turns up in `work`, which shows that the
    // helper runs there and that the folder outlasts a failure.
    useScript("echo $OMP_WAIT_POLICY \"$@\" > call.txt; kill -SEGV $$");
    EXPECT_EQ(refusal(), failed);
    EXPECT_EQ(support::fileBytes(work.filePath("call.txt")),
              "passive --in point_cloud.ply --out mesh.ply --bType 3 --depth 10 --density --normals --colors\n");
    // A relative program is reported by its full path, and failing to start is a `runtime_error`,
    // unlike the refusals that blame the level or the cloud.
    calculation.setProgram("external/missing");
    EXPECT_THAT(errorOf<std::runtime_error>([&] { run(); }),
                testing::MatchesRegex("The program /.*/external/missing could not be started: .+"));
    // The program is still missing here, yet the complaint is about the normals: the cloud is
    // checked before the helper is started.
    cloud.setHasNormals(false);
    cloud.setName("scan");
    EXPECT_EQ(refusal(), "The point cloud “scan” has no normals, which the mesh is calculated from: calculate its "
                         "normals first.");
    RunningLanguage polish;
    polish.load(":/translations/i18n_pl.qm");
    EXPECT_EQ(refusal(), "Chmura punktów „scan” nie ma normalnych, z których oblicza się siatkę: najpierw oblicz jej "
                         "normalne.");
}

// The helper writes a mesh larger than the cloud that it reads: a disk that fills up meanwhile is named as the reason.
TEST_F(PoissonMesh, AMeshThatTheDiskCannotHoldSaysWhyAndNotThatTheLevelIsTooHigh) {
    calculation.setLevel(2);
    // The limit has to fall between the two files: the cloud of 50,000 points must fit, at no more
    // than 60 bytes each, and the mesh must not.
    const support::FullDisk disk(3'000'000);
    EXPECT_EQ(errorOf<std::runtime_error>([&] { run(); }),
              writeFailureText(work.filePath("mesh.ply"), EFBIG).toStdString());
}

TEST_F(PoissonMesh, AStopEndsTheHelper) {
    // `exec` puts the sleep in the shell's own process, so ending the helper ends the sleep too.
    // The file `started` tells the other thread that the helper is running.
    useScript("touch started; exec sleep 3600");
    Approximator::Root progress;
    // Waits for the helper, so that the stop meets a running process and not the preparations. If
    // the calculation ends early, the destructor of the `jthread` requests a stop and joins;
    // without the check of `over` the test would then hang.
    const std::jthread user([&, started = work.filePath("started")](std::stop_token over) {
        while (!QFile::exists(started) && !over.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        progress.keys().halter().stop();
    });
    EXPECT_THROW(calculation.run(progress), StopError);
}

} // namespace
