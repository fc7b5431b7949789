/// The survey calculations on a DSM of 8 million triangles (100 m square at 5 cm) and a cloud of 50 million points.
#include "support/bench_main/run_once.h"
#include "support/shapes/shapes.h"
#include "support/terrain/terrain.h"
#include "survey/clipping/clipping.h"
#include "survey/contour/contour_lines_calculation.h"
#include "survey/project_calculations.h"

#include <benchmark/benchmark.h>

using namespace support;

namespace {

/// A heap 25 m high on a gentle slope, with 1 cm of noise.
MorvaneMeshCloud::Ptr stockpile() {
    Dice dice;
    return terrainDsm(2000, 0.05, [&](double x, double y) {
        // The heap is a cone that falls 1 m in 1.8 m and ends 45 m from its centre. At (68, 50),
        // 18 m out, it is 25 - 10 = 15 m high, on a slope of 0.68 m.
        return 0.01 * x + std::max(0.0, 25 - std::hypot(x - 50, y - 50) / 1.8) + dice.between(-0.01, 0.01);
    });
}

// The same grid and slope as the stockpile, without heap or noise, so the two differ by the heap.
MorvaneMeshCloud::Ptr ground() {
    return terrainDsm(2000, 0.05, [](double x, double) { return 0.01 * x; });
}

// A radius of 49 m takes in the heap's foot at 45 m and stays within the 100 m square.
const QPolygonF kAroundHeap = circleOnTerrain({50, 50}, 49, 50);

// The stockpile is built outside the timed loop. Its cone holds about 53,000 m³ (pi x 45² x 25 /
// 3), a check on the net volume against the bare ground. One polygon is passed, so the first
// result is the whole answer.
void measureVolume(benchmark::State& state, const MorvaneMesh::Ptr& before, const QPolygonF& polygon = kAroundHeap) {
    const auto after = stockpile();
    for (auto _ : state) {
        Approximator::Root progress;
        const auto volume = MorVolumeCalculation::calculateInPolygons(before, after, {{polygon, {}}}, progress)[0];
        state.counters["net"] = volume->fill - volume->cut;
        state.counters["triangles"] = volume->meshDiff->triangleCount();
    }
}

void volumeOverGeneratedBase(benchmark::State& state) {
    // Without an earlier mesh the calculation has to find the base by itself.
    measureVolume(state, nullptr);
}

void volumeBetweenAlignedDsms(benchmark::State& state) {
    measureVolume(state, ground());
}

/// Every triangle is cut into nine, so this takes a quarter of the area: the whole would need over 6 GB.
void volumeBetweenShiftedDsms(benchmark::State& state) {
    const auto before = ground();
    // The shift is less than one 5 cm cell on both axes, so the edges of one grid run through the
    // cells of the other.
    before->setOrigin(kTerrainOrigin + Eigen::Vector3d(0.013, 0.031, 0));
    measureVolume(state, before, circleOnTerrain({50, 50}, 24.5, 50));
}

void volumeOfSelection(benchmark::State& state) {
    const auto dsm = stockpile();
    // The circle covers about 1257 m², which is a million of the triangles. They are selected
    // before the loop and are not timed.
    dsm->selectInPolygons({circleOnTerrain({50, 50}, 20, 50)}, true);
    for (auto _ : state) {
        Approximator::Root progress;
        MorVolumeCalculation::calculate(nullptr, dsm, progress);
    }
}

void contours(benchmark::State& state) {
    MorContourLinesCalculation calculation;
    calculation.setMesh(stockpile());
    // The heights reach about 25.5 m, so this gives some fifty levels.
    calculation.setEquidistance(0.5);
    for (auto _ : state) {
        Approximator::Root progress;
        state.counters["levels"] = calculation.calculate(progress)->lines.size();
    }
}

void clipDsm(benchmark::State& state) {
    const auto dsm = stockpile();
    // The pointer and the count pass the one polygon as a list, without a copy.
    for (auto _ : state)
        clipMesh({&kAroundHeap, 1}, *dsm);
}

void crossSections(benchmark::State& state) {
    const auto cloud = terrainCloud(
        50'000'000, {1000, 150}, [](double x, double) { return std::sin(x / 20); }, 0.02);
    for (auto _ : state) {
        Approximator::Root progress;
        // The line bends in the middle and stays inside the 1000 x 150 m of the cloud, 2 m from
        // either end.
        const auto line = onTerrain({{2, 55}, {500, 95}, {998, 55}});
        state.counters["profiles"] =
            ProfileCalculation::run(cloud, {.transverse = true, .definitionLine = line}, progress).size();
    }
}

BENCHMARK(volumeOverGeneratedBase)->Apply(runOnce);
BENCHMARK(volumeBetweenAlignedDsms)->Apply(runOnce);
BENCHMARK(volumeBetweenShiftedDsms)->Apply(runOnce);
BENCHMARK(volumeOfSelection)->Apply(runOnce);
BENCHMARK(contours)->Apply(runOnce);
BENCHMARK(clipDsm)->Apply(runOnce);
BENCHMARK(crossSections)->Apply(runOnce);

} // namespace
