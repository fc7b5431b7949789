// The meshes are made from the first cloud of the project file that TOLLVIK_BENCH_PROJECT names, and textured from its
// photographs. Run one at a time to read its peak memory.
#include "core/progress/approximator.h"
#include "mesh/cad/delaunay_mesh_calculator.h"
#include "mesh/mesh_calculation.h"
#include "mesh/mesh_simplification.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "project/project.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>

namespace {

constexpr int kMediumLevel = 2;

// Returns null after marking the benchmark as skipped when the variable is not set; the caller
// must then return before its timed loop.
MorvaneProject::Ptr loadProject(benchmark::State& state) {
    const QString path = qEnvironmentVariable("TOLLVIK_BENCH_PROJECT");
    if (!path.isEmpty())
        return MorvaneProject::load(path);
    state.SkipWithError("TOLLVIK_BENCH_PROJECT is not set");
    return nullptr;
}

MorvaneMesh::Ptr poissonMeshOf(const MorvaneProject& project) {
    // Declared before the calculation that works in it, so that the folder is removed only after
    // the calculation is destroyed.
    const QTemporaryDir folder;
    MeshCalculation calculation(folder.path());
    calculation.setPointCloud(project.pointClouds().at(0).get());
    calculation.setLevel(kMediumLevel);
    Approximator::Root progress;
    return calculation.run(progress);
}

void poissonMedium(benchmark::State& state) {
    const auto project = loadProject(state);
    if (!project)
        return;
    for (auto _ : state)
        state.counters["triangles"] = double(poissonMeshOf(*project)->triangleCount());
    // Covers the child processes that have ended and been waited for, hence read after the loop.
    // The figures add up over the whole process, so helpers of a benchmark run earlier would be
    // counted too.
    rusage helper{};
    getrusage(RUSAGE_CHILDREN, &helper);
    state.counters["points"] = double(project->pointClouds()[0]->size());
    // Adds the whole seconds of user and system time: 12.9 s and 3.9 s give 15.
    state.counters["helperCpuS"] = double(helper.ru_utime.tv_sec + helper.ru_stime.tv_sec);
    reportPeakMemory(state, "helperPeakMB", RUSAGE_CHILDREN);
}

void textureHalf(benchmark::State& state) {
    const auto project = loadProject(state);
    if (!project)
        return;
    // The mesh is made and simplified ahead of the loop, so only the texturing is timed. `fine`
    // and `mesh` are handed on as raw pointers and must stay alive while they are used.
    const auto fine = poissonMeshOf(*project);
    MeshSimplification simplification;
    simplification.setMesh(fine.get());
    simplification.setMaxTriangles(500'000);
    Approximator::Root progress;
    const auto mesh = simplification.run(progress);

    MeshTexturizer texturizer;
    texturizer.setImageSet(project->imageSet().get());
    texturizer.setMesh(mesh.get());
    texturizer.setLevel(1);
    for (auto _ : state)
        texturizer.run();
    state.counters["triangles"] = double(mesh->triangleCount());
    // Reads the last texture's list of triangles, so it needs the textures that the run has made.
    state.counters["unseen"] = double(mesh->textures().back().triangles.size());
    reportPeakMemory(state);
}

/// 100,000 points and 100 break lines of 100 vertices, which cross each other.
void cadTriangulation(benchmark::State& state) {
    // The default seed gives the same points and lines in every run, which keeps the times and the
    // triangle count comparable.
    std::mt19937 random;
    const auto draw = [&](float reach) { return std::uniform_real_distribution(0.0f, reach)(random); };
    MorvaneGeometryData::Contents contents{.lines = std::vector<drawing::Line>(100),
                                           .points = std::vector<drawing::Point>(100'000)};
    for (drawing::Point& point : contents.points)
        point.location = {draw(1000), draw(1000), draw(10)};
    for (drawing::Line& line : contents.lines) {
        // The line runs from one random height of the plan at x = 0 towards another at x = 1000.
        // From 200 to 700 the slope is 0.5, so the vertex at x = 500 lies between y = 450 and 455.
        const float from = draw(1000), slope = (draw(1000) - from) / 1000;
        // The shift in x stays below 5 while the step is 10, so x grows along the line and it
        // never crosses itself.
        for (float x = 0; x < 1000; x += 10)
            line.appendVertex({x + draw(5), from + slope * x + draw(5), draw(10)});
    }
    MorvaneGeometryData data;
    data.restore(std::move(contents));
    DelaunayMeshCalculator calculator;
    // The calculator gets a pointer, so `data` must outlive the loop below.
    calculator.setGeometryData(&data);
    calculator.setLayers({MorvaneGeometryData::kDefaultLayer});
    for (auto _ : state)
        state.counters["triangles"] = double(calculator.calculate()->triangleCount());
}

// Goes by the wall clock, because the CPU time of this process leaves out the work done in the
// helper.
BENCHMARK(poissonMedium)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(textureHalf)->Apply(runOnce);
BENCHMARK(cadTriangulation)->Unit(benchmark::kSecond);

} // namespace
