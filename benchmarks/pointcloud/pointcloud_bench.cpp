/// Run these one at a time: the peak memory is that of the process. The points lie in random order, the worst case.
#include "pointcloud/classification/classification.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/point_cloud_xray.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"
#include "support/terrain/terrain.h"

namespace {

/// Rolling ground with a building every 40 m.
MorvanePointCloud::Ptr town(std::size_t points, double side) {
    // The ground swings between -2 and 2, and a box of 5 stands wherever the remainders by 40 are
    // below 10 in x and 15 in y. At (45, 50) the remainders are 5 and 10, so the point lies on a
    // roof; at (45, 60) the second is 20 and it lies on the ground.
    const auto height = [](double x, double y) {
        return std::sin(x / 30) + std::cos(y / 20) + (std::fmod(x, 40) < 10 && std::fmod(y, 40) < 15 ? 5 : 0);
    };
    return support::terrainCloud(points, {side, side}, height, 0.01);
}

void reportMemory(benchmark::State& state, const MorvaneCloud& cloud) {
    state.counters["peakPerCloudSize"] = peakMemoryBytes() / (cloud.size() * sizeof(PointXYZRGBL));
}

void normalsOf10MillionPoints(benchmark::State& state) {
    // 250 points to the square metre.
    const auto cloud = town(10'000'000, 200);
    for (auto _ : state)
        CloudNormalsCalculator(cloud.get()).run();
    reportMemory(state, *cloud);
}

void xrayOf50MillionPoints(benchmark::State& state) {
    // The area is a quarter of that for the normals and holds five times the points, so 5000 fall
    // on a square metre.
    const auto cloud = town(50'000'000, 100);
    for (PointXYZRGBL& point : *cloud)
        point.setRgb(120, 100, 80);
    for (auto _ : state) {
        PointCloudXray xray;
        // The x-ray gets a bare pointer; the cloud is declared outside the loop and outlives it.
        xray.setCloud(cloud.get());
        xray.setViewMatrix(xrayViewMatrix(*cloud, MorvaneXrayView::Top));
        xray.run(Eigen::Matrix4d::Identity());
    }
    reportMemory(state, *cloud);
}

void classifySquareKilometre(benchmark::State& state) {
    const auto cloud = town(30'000'000, 1000);
    for (auto _ : state) {
        Classification classification;
        classification.setCloud(cloud);
        Approximator::Root first, second;
        // The order of the calls matters: the default component is toggled between the two stages,
        // so the second runs with that choice made.
        classification.classifyFirst(first);
        classification.toggleComponent(classification.defaultComponent());
        classification.classifySecond(second);
        classification.apply();
    }
    reportMemory(state, *cloud);
}

BENCHMARK(normalsOf10MillionPoints)->Apply(runOnce);
BENCHMARK(xrayOf50MillionPoints)->Apply(runOnce);
BENCHMARK(classifySquareKilometre)->Apply(runOnce);

} // namespace
