/// Selecting with a polygon in a full-HD view of a large survey, from the last click until the points are marked.
#include "project/cloud/point_cloud.h"
#include "view/camera/camera_rig.h"
#include "view/camera/polygon_selection.h"

#include <benchmark/benchmark.h>
#include <tbb/parallel_for.h>

#include <ctime>
#include <numbers>

namespace {

void selectAmong50MillionPoints(benchmark::State& state) {
    MorvanePointCloud cloud;
    cloud.setOrigin({500000, 5100000, 300});
    cloud.storedPoints().resize(50'000'000);
    // In no order, so that no branch can be foreseen.
    tbb::parallel_for(std::size_t{0}, cloud.pointCount(), [&](std::size_t index) {
        // The fraction of index times step is scattered but repeatable: index 3 gives 0.2646 and
        // so x = 211.7. Each index writes its own point, so the parallel loop needs no lock.
        const auto scattered = [&](double step) { return static_cast<float>(std::fmod(index * step, 1)); };
        cloud.point(index).setPosition(
            {800 * scattered(0.7548776662), 450 * scattered(0.5698402910), 20 * scattered(0.318)});
    });
    cloud.resetHistory();
    cloud.rebuildPointClasses();

    CameraRig rig;
    rig.resize({1920, 1080});
    rig.setPose(rig.frame(cloud.boundingBox().translated(cloud.origin())));
    QPolygon star;
    // Forty corners 9 degrees apart, alternating between two radii, make a star with 20 spikes. It
    // spans x 112 to 1808 and y 10 to 1070, so it stays inside the view.
    for (int corner = 0; corner < 40; ++corner) {
        const double angle = corner * std::numbers::pi / 20;
        const double reach = corner % 2 ? 400 : 530;
        star << QPointF(960 + 1.6 * reach * std::cos(angle), 540 + reach * std::sin(angle)).toPoint();
    }

    for (auto _ : state) {
        const std::clock_t start = std::clock();
        const std::vector<std::size_t> indices = RenderUtility::selectPointsInPolygon(cloud, rig.camera(), star);
        // Processor time of the whole process, so a search on several threads can exceed the
        // elapsed time. Marking the points is left out here but counts in the benchmark's own
        // time.
        state.counters["search_cpu_s"] = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        cloud.setSelected(indices, true);
        state.counters["selected"] = static_cast<double>(indices.size());
    }
}

BENCHMARK(selectAmong50MillionPoints)->Unit(benchmark::kSecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(2);

} // namespace
