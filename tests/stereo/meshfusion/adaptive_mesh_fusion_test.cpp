#include "stereo/errors.h"
#include "stereo/meshfusion/adaptive_mesh_fusion.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/stereo/recording_progress.h"
#include "support/stereo/sphere_scene.h"

#include <gmock/gmock.h>
#include <tbb/global_control.h>

#include <filesystem>
#include <functional>
#include <mutex>

namespace stereo {
namespace {

namespace fs = std::filesystem;
using support::MeshMeasures;
using support::SphereScene;
using testing::HasSubstr;

double trustedShare(const MeshIO::Mesh& mesh) {
    return double(std::ranges::count_if(mesh.reliability.value(), [](float score) { return score > 0; })) /
           double(mesh.vertices.size());
}

/// The parameter is `useGPU`.
class MeshFusion : public testing::TestWithParam<bool> {
protected:
    MeshFusion() { fs::create_directory(folder); }

    void render(int radiusInPixels, bool backdrop = true) {
        scene.emplace(temporary.path().toStdString(), radiusInPixels, backdrop);
    }

    /// For tests of the course of a run, not of its accuracy.
    void renderSmall() {
        render(8);
        options.iterations = 40;
        options.maxVoxelsInMemory = 3000;
    }

    MeshIO::Mesh fuse() {
        return MeshIO::Mesh::loadFromPly(path =
                                             adaptiveMeshFusion(scene->workspace, folder, options, true, GetParam()));
    }

    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename());
        return names;
    }

    void expectSphere(const MeshIO::Mesh& mesh) const {
        const MeshMeasures measures(mesh);
        EXPECT_EQ(measures.components, 1);
        EXPECT_EQ(measures.openEdges, 0);
        EXPECT_GT(measures.volume, 0);
        const double error = support::rmsDistanceFromSphere(mesh) / scene->footprint;
        EXPECT_LT(error, 0.75);
    }

    const support::SilentOutput silence;
    const QTemporaryDir temporary;
    const std::string folder = temporary.filePath("surface").toStdString();
    std::optional<SphereScene> scene;
    AdaptiveMeshFusionOptions options = SphereScene::options();
    std::string path;
};

INSTANTIATE_TEST_SUITE_P(, MeshFusion, testing::Bool(), [](const auto& info) { return info.param ? "Device" : "Cpu"; });

// The octree's leaves are told once, before any treetop is optimised, and are the same however it is cut.
TEST_P(MeshFusion, GivesOneClosedSphereWithOneTreetopOrMany) {
    render(40);
    std::vector<std::uint64_t> leaves;
    int treetops = -1; // The last call is for the seams.
    options.octreeCounted = [&](std::uint64_t counted) {
        EXPECT_EQ(treetops, -1) << "told after a treetop was done";
        leaves.push_back(counted);
    };
    const MeshIO::Mesh whole = fuse();
    expectSphere(whole);
    EXPECT_GT(trustedShare(whole), 0.95);

    options.maxVoxelsInMemory = 15'000;
    options.simplificationFactor = 1.5;
    options.meshPostProcess = [&](const MeshIO::Mesh& mesh, std::size_t, const std::vector<int>*, const auto&) {
        ++treetops;
        return mesh;
    };
    const MeshIO::Mesh pieced = fuse();
    EXPECT_GT(treetops, 8);
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_GT(leaves[0], 15'000u);
    EXPECT_EQ(leaves[1], leaves[0]);
    expectSphere(pieced);
    EXPECT_NEAR(MeshMeasures(pieced).area / MeshMeasures(whole).area, 1, 0.02);
    EXPECT_NEAR(support::rmsDistanceFromSphere(pieced), support::rmsDistanceFromSphere(whole), 0.25 * scene->footprint);
}

TEST_P(MeshFusion, FindsTheSphereWhereNothingIsSeenBesideIt) {
    render(25, false);
    const MeshIO::Mesh whole = fuse();
    expectSphere(whole);
    EXPECT_GT(trustedShare(whole), 0.95);

    // With so few votes, the coarser values at the treetops' borders leave bumps unless the last level is repeated.
    options.maxVoxelsInMemory = 20'000;
    expectSphere(fuse());
}

TEST_P(MeshFusion, GivesTheSphereWithOtherOptions) {
    using Options = AdaptiveMeshFusionOptions;
    const std::pair<const char*, void (*)(Options&)> cases[] = {
        {"dense", [](Options& o) { o.denseVoxelSize = 0.17f, o.maxVoxelsInMemory = 40'000; }},
        {"Gaussian", [](Options& o) { o.mipmaps = false; }},
        {"nearest", [](Options& o) { o.mipmaps = false, o.cpuNearestNeighbourSampling = true; }},
        {"tetrahedra", [](Options& o) { o.meshExtractionMethod = MeshExtractionMethod::MarchingTetrahedra; }},
        {"all levels", [](Options& o) { o.ctfLevels = -1, o.balancingMode = 0; }},
        {"repetitions", [](Options& o) { o.ctfLevels = 0, o.lastLevelRepetitions = 3; }},
        {"backward", [](Options& o) { o.integration.gradientDirection = 1, o.tgv.stepSizeMethod = 1; }},
    };
    render(12);
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        options = SphereScene::options();
        options.iterations = 150;
        options.maxVoxelsInMemory = 8000;
        change(options);
        expectSphere(fuse());
    }
}

TEST_P(MeshFusion, WritesTheSameStandardFileOnAnyNumberOfThreadsAndCleansUp) {
    renderSmall();
    support::RecordingProgress progress;
    options.progress = &progress;
    const MeshIO::Mesh mesh = fuse();
    EXPECT_EQ(progress.currentStep(), progress.totalSteps());
    // The optimisation, most of the work, moves the bar with each of its iterations.
    EXPECT_GT(progress.increments, options.iterations);
    EXPECT_EQ(files(), (GetParam() ? std::set<std::string>{"mesh_primal.ply"}
                                   : std::set<std::string>{"mesh_primal.ply", "optimization"}));
    EXPECT_EQ(fs::exists(folder + "/optimization/obj_values_final_lvl_all_summed.png"), !GetParam());
    const QString info = support::runTool("assimp", {"info", path.c_str(), "--raw"}).output.simplified();
    EXPECT_THAT(info.toStdString(), HasSubstr("Faces: " + std::to_string(mesh.faces.size()) + ' '));

    const QByteArray bytes = support::fileBytes(path.c_str());
    const tbb::global_control oneThread(tbb::global_control::max_allowed_parallelism, 1);
    fuse();
    EXPECT_TRUE(support::fileBytes(path.c_str()) == bytes);
}

TEST_P(MeshFusion, SimplifiesEachTreetopAndThenTheSeams) {
    renderSmall();
    std::size_t seamCalls = 0;
    options.simplificationFactor = 4;
    options.meshPostProcess = [&](const MeshIO::Mesh& mesh, std::size_t target, const std::vector<int>* movable,
                                  const auto&) {
        seamCalls += movable != nullptr;
        if (movable)
            EXPECT_TRUE(!movable->empty() && target < mesh.faces.size() && target > mesh.faces.size() / 2);
        else
            EXPECT_EQ(target, std::size_t(double(mesh.faces.size()) / options.simplificationFactor));
        return mesh;
    };
    EXPECT_TRUE(fuse().reliability);
    EXPECT_EQ(seamCalls, 1);
    options.simplificationFactor = 0.5;
    EXPECT_TRUE(fuse().reliability);
    EXPECT_EQ(seamCalls, 1);
}

/// Where the bar stood after each of its moves.
struct PlacesOfTheBar : support::RecordingProgress {
    void increment(int steps) override {
        RecordingProgress::increment(steps);
        const std::lock_guard lock(mutex);
        places.push_back(currentStep());
    }

    /// Of the moves that ended strictly between two shares of the total.
    std::size_t movesBetween(double from, double to) const {
        return std::size_t(std::ranges::count_if(
            places, [&](int place) { return place > from * totalSteps() && place < to * totalSteps(); }));
    }

    std::mutex mutex;
    std::vector<int> places;
};

// Not only the optimisation moves the bar: building the octree, the optimisation's other stages and the export, with
// the checkpoints of the simplification, move it within themselves too. The bar never goes back.
TEST_P(MeshFusion, MovesTheBarWithinEveryStep) {
    renderSmall();
    options.simplificationFactor = 4;
    int simplifierCheckpoints = 0;
    options.meshPostProcess = [&](const MeshIO::Mesh& mesh, std::size_t, const std::vector<int>*,
                                  const std::function<void(double)>& done) {
        for (int pass = 0; pass < 10; ++pass, ++simplifierCheckpoints)
            done(pass / 10.0);
        return mesh;
    };
    PlacesOfTheBar progress;
    options.progress = &progress;
    fuse();
    EXPECT_GT(simplifierCheckpoints, 0);
    EXPECT_TRUE(std::ranges::is_sorted(progress.places));
    EXPECT_EQ(progress.currentStep(), progress.totalSteps());
    EXPECT_GT(progress.movesBetween(0, 0.07), 1u) << "building the octree";
    EXPECT_GT(progress.movesBetween(0.87, 1), 10u) << "the export";
}

// Each treetop's simplification, and that of the seams, moves the bar through its part as it tells its share done:
// checkpoints alone would move it less and less, and leave it standing through a long one.
TEST_P(MeshFusion, TheSimplificationMovesTheBarByTheShareOfItsWorkDone) {
    renderSmall();
    options.simplificationFactor = 4;
    PlacesOfTheBar progress;
    struct Call {
        int start, half;
        std::size_t movesBefore;
    };
    std::vector<Call> calls;
    options.meshPostProcess = [&](const MeshIO::Mesh& mesh, std::size_t, const std::vector<int>*,
                                  const std::function<void(double)>& done) {
        done(0);
        const int start = progress.currentStep();
        done(0.5);
        calls.push_back({start, progress.currentStep(), progress.places.size()});
        return mesh;
    };
    options.progress = &progress;
    fuse();
    ASSERT_GT(calls.size(), 2u);
    for (const Call& call : calls) {
        ASSERT_LT(call.movesBefore, progress.places.size());
        const int end = progress.places[call.movesBefore]; // Where the merging of its mesh begins.
        ASSERT_GT(end, call.start);
        EXPECT_NEAR(double(call.half - call.start) / double(end - call.start), 0.5, 0.02);
    }
}

// The octree, the sort and most of the export run on one core, the optimisation on all: the more cores the job has,
// the larger the export's share of the time, and the earlier in the bar it begins. The bar still ends at its total.
TEST_P(MeshFusion, GivesTheExportMoreOfTheBarOnMoreCores) {
    renderSmall();
    options.simplificationFactor = 4;
    const PlacesOfTheBar* watched = nullptr;
    double exportBegins = 0;
    options.meshPostProcess = [&](const MeshIO::Mesh& mesh, std::size_t, const std::vector<int>*, const auto&) {
        if (exportBegins == 0)
            exportBegins = double(watched->currentStep()) / double(watched->totalSteps());
        return mesh;
    };
    std::vector<double> begins;
    for (const int cores : {4, 8, 15}) {
        PlacesOfTheBar progress;
        watched = &progress;
        options.progress = &progress;
        options.allCoresShare = 8.0 / cores;
        exportBegins = 0;
        fuse();
        EXPECT_TRUE(std::ranges::is_sorted(progress.places));
        EXPECT_EQ(progress.currentStep(), progress.totalSteps());
        begins.push_back(exportBegins);
    }
    EXPECT_GT(begins[0], begins[1] + 0.02);
    EXPECT_GT(begins[1], begins[2] + 0.02);
}

// The bar moves through a treetop's pass by the shares of its stages' time, as measured on eight cores at the finest
// level: the integration of the views took 5.6 % of the pass on `beach` (18 photographs), 11.5 % on `ranch` (75) and
// 11.6 % on a flight of 168 at Low, where the optimisation took 83, 76 and 79 %; on the flight at Medium, whose finest
// level ran four rounds of a quarter of the iterations each, 34 % and 40 %. Grown as the views, the integration had
// 38 % of the flight's finest pass at Low, and each round a quarter of the whole pass's weight.
TEST(MeshFusionPasses, MoveTheBarByTheTimeOfTheirStages) {
    struct Case {
        std::size_t views;
        double iterationShare;
        double integration;
        double optimisation;
    };
    for (const auto& [views, iterationShare, integration, optimisation] :
         {Case{18, 1, 0.056, 0.83}, Case{75, 1, 0.115, 0.76}, Case{168, 1, 0.116, 0.79}, Case{168, 0.25, 0.34, 0.40}}) {
        SCOPED_TRACE(testing::Message() << views << " views, " << iterationShare << " of the iterations");
        const MeshFusionPassShares shares = meshFusionPassShares(views, 1, iterationShare);
        EXPECT_NEAR(shares.integration / integration, 1, 0.45);
        EXPECT_NEAR(shares.optimisation / optimisation, 1, 0.1);
    }
}

TEST_P(MeshFusion, WritesEachLevelForDebugging) {
    renderSmall();
    options.debugOutput = true;
    options.meshExtractionMethod = MeshExtractionMethod::DualContouring;
    fuse();
    EXPECT_THAT(files(), testing::IsSupersetOf({"octree_initial_3_0.xyz", "octree_optimized_5_1.xyz",
                                                "adaptive_mesh_4_7.ply", "mesh_dual.ply"}));
}

TEST_P(MeshFusion, SkipsViewsWithoutMapsAndGivesAnEmptyMeshForAnEmptyBox) {
    renderSmall();
    fs::remove(scene->workspace->depthMapPath(3, false));
    EXPECT_FALSE(fuse().faces.empty());
    options.sceneMin = SphereScene::kCentre;
    options.sceneMax = SphereScene::kCentre.array() + 0.5f;
    EXPECT_TRUE(fuse().vertices.empty());
}

TEST_P(MeshFusion, FailsWhenTheDiskFillsUpOrTheUserStops) {
    renderSmall();
    options.meshExtractionMethod = MeshExtractionMethod::MarchingTetrahedra; // Makes the mesh the largest file.
    support::RecordingProgress progress;
    options.progress = &progress;
    fuse();
    const auto meshBytes = qint64(fs::file_size(path));
    fs::remove(path);
    for (const int stopAt : {1, 20, progress.checkpoints / 2}) {
        progress.checkpoints = 0;
        progress.stopAt = stopAt;
        EXPECT_THROW(fuse(), support::Stopped);
    }
    options.progress = nullptr;
    for (const qint64 limit : {qint64(100), meshBytes / 10, meshBytes / 3, meshBytes - 1}) {
        const support::FullDisk disk(limit);
        EXPECT_THROW(fuse(), FileError) << limit;
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST_P(MeshFusion, FailsWhenOneOfItsFilesTurnsOutShort) {
    renderSmall();
    const std::pair<const char*, int> cuts[] = {{"nodes_merged_balanced.bin", 17},
                                                {"octree_values_previous_7.bin", 37},
                                                {"octree_values_previous_B_7.bin", 37},
                                                {"octree_values_previous_B_7.bin", 1}};
    for (const auto& cut : cuts) {
        bool done = false;
        options.simplificationFactor = 2;
        options.meshPostProcess = [&](const MeshIO::Mesh& mesh, std::size_t, const std::vector<int>*, const auto&) {
            const std::string file = folder + '/' + cut.first;
            if (!std::exchange(done, true))
                fs::resize_file(file, fs::file_size(file) - cut.second);
            return mesh;
        };
        EXPECT_THROW(fuse(), FileError) << cut.first;
    }
}

TEST_P(MeshFusion, RefusesBadOptionsBeforeAnyWork) {
    using Options = AdaptiveMeshFusionOptions;
    const std::pair<const char*, void (*)(Options&)> cases[] = {
        {"lower than -1", [](Options& o) { o.ctfLevels = -2; }},
        {"both zero", [](Options& o) { o.sceneMin = o.sceneMax.setZero(); }},
        {"are equal", [](Options& o) { o.sceneMin = o.sceneMax; }},
        {"larger or equal", [](Options& o) { o.sceneMin.z() = o.sceneMax.z(); }},
        {"not finite", [](Options& o) { o.sceneMin.z() = NAN; }},
        {"iterations", [](Options& o) { o.iterations = -1; }},
        {"at least once", [](Options& o) { o.lastLevelRepetitions = 0; }},
        {"simplification", [](Options& o) { o.simplificationFactor = INFINITY; }},
        {"simplification", [](Options& o) { o.simplificationFactor = -1; }},
        {"step size", [](Options& o) { o.tgv.stepSizeMethod = 3; }},
        {"voxel size", [](Options& o) { o.denseVoxelSize = 0; }},
        {"extraction", [](Options& o) { o.meshExtractionMethod = MeshExtractionMethod::AllVoxelFaces; }},
    };
    render(4);
    EXPECT_THAT([&] { adaptiveMeshFusion(scene->workspace, folder, options, false, GetParam()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(GetParam() ? "TV on GPU" : "TV on CPU")));
    for (const auto& [text, change] : cases) {
        change(options = SphereScene::options());
        EXPECT_THAT([&] { fuse(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(text)));
    }
    EXPECT_THAT(files(), testing::IsEmpty());
}

} // namespace
} // namespace stereo
