/// The edits of data objects at the sizes of a large survey.
#include "project/cad/geometry_data.h"
#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "project/results/volume.h"
#include "support/bench_main/run_once.h"

#include <benchmark/benchmark.h>

namespace {

/// Gives four million triangles.
constexpr int kGridSide = 1415;

// A flat mesh whose nodes stand one unit apart. Its 1414 x 1414 cells of two triangles give
// 3,998,792.
MorvaneMeshCloud::Ptr levelDsm() {
    auto dsm = std::make_shared<MorvaneMeshCloud>(kGridSide, kGridSide);
    dsm->grid().setZero();
    // Nodes are numbered row by row: node 1416 is 1416 % 1415 = 1 in x and 1416 / 1415 = 1 in y.
    for (int node = 0; node < kGridSide * kGridSide; ++node)
        dsm->point(node).setPosition(Eigen::Vector3i(node % kGridSide, node / kGridSide, 0).cast<float>());
    dsm->connect(makeIndexTable(dsm->grid()));
    return dsm;
}

// 8192 / 4096 makes two tiles a side.
MorvaneDOF::Ptr fourTiles() {
    return MorvaneDOF::createCompressed({8192, 8192}, 4096, {}, QImage::Format_ARGB32);
}

// Marks the points before the timed loop, so that the loop measures the deletion alone. Of the 20
// million points that is 2 million; of the mesh it is 200,223 of its 2,002,225 nodes, since the
// step counts nodes and not triangles.
void deleteEveryTenth(benchmark::State& state, MorvaneCloud& cloud) {
    for (std::size_t index = 0; index < cloud.size(); index += 10)
        cloud.point(index).setSelected(true);
    for (auto _ : state)
        cloud.deleteSelected(true);
}

void editDeleteAmong20MillionPoints(benchmark::State& state) {
    MorvanePointCloud cloud;
    // The points go straight into the storage, so the history and the classes are set up by hand
    // afterwards, before anything is selected.
    cloud.storedPoints().resize(20'000'000);
    cloud.resetHistory();
    cloud.rebuildPointClasses();
    deleteEveryTenth(state, cloud);
}

void editDeleteAmong4MillionTriangles(benchmark::State& state) {
    // The temporary pointer lives until the end of this statement, which keeps the mesh alive for
    // the whole run.
    deleteEveryTenth(state, *levelDsm());
}

void editPairVolumeOf4MillionTriangles(benchmark::State& state) {
    MorvaneVolume volume;
    // Both sides share one mesh, so their triangles coincide exactly.
    volume.meshBefore = volume.meshAfter = levelDsm();
    // Nodes run from 0 to 1414 on both axes, so the rectangle encloses the whole mesh.
    volume.selectionPolygon = QRectF(0, 0, kGridSide - 1, kGridSide - 1);
    for (auto _ : state)
        volume.computeCorrespondences();
}

void editAdd100ThousandUnnamedPoints(benchmark::State& state) {
    MorvaneGeometryData data;
    for (auto _ : state)
        for (int count = 0; count < 100'000; ++count)
            data.addPoint(data.createPoint(), Eigen::Vector3d::Zero());
}

void editExtractFrom64Megapixels(benchmark::State& state) {
    const auto source = fourTiles();
    // 5461 x 1.5 = 8191.5, just within the source's 8192 pixels.
    for (auto _ : state)
        DofManipulation::extract(*source, {0, 0}, {5461, 5461}, 1.5);
}

void editSplit64Megapixels(benchmark::State& state) {
    const auto source = fourTiles();
    for (auto _ : state)
        DofManipulation::split(*source, 512);
}

} // namespace

BENCHMARK(editDeleteAmong20MillionPoints)->Apply(runOnce);
BENCHMARK(editDeleteAmong4MillionTriangles)->Apply(runOnce);
BENCHMARK(editPairVolumeOf4MillionTriangles)->Apply(runOnce);
BENCHMARK(editAdd100ThousandUnnamedPoints)->Apply(runOnce);
BENCHMARK(editExtractFrom64Megapixels)->Apply(runOnce);
BENCHMARK(editSplit64Megapixels)->Apply(runOnce);
