/*
 * Times triangulation, mesh simplification, ray casting, hole filling and plane fitting on made-up
 * input. Each benchmark builds its input before the state loop, so that only the algorithm is
 * timed, and where a result has a size it is reported as a counter. Simplification and ray casting
 * share one terrain; the arguments of the others choose a layout or a size.
 */
#include "geometry/fitting/plane_fit.h"
#include "geometry/grid/interpolation.h"
#include "geometry/mesh/mesh_simplifier.h"
#include "geometry/mesh/ray_intersection.h"
#include "geometry/triangulation/delaunay.h"
#include "support/bench_main/run_once.h"
#include "support/shapes/shapes.h"

#include <benchmark/benchmark.h>
#include <tbb/parallel_for.h>

#include <atomic>

namespace {

/// Two million triangles over 100 m by 100 m.
support::PlainMesh terrain() {
    support::Dice dice;
    return support::gridMesh(1000, 0.1f, [&](float x, float y) {
        return 3 * std::sin(x / 7) * std::cos(y / 5) + float(dice.between(-0.01, 0.01));
    });
}

/// A million points with 1,000 break lines across the whole site. Target: 10 s.
void constrainedTriangulation(benchmark::State& state) {
    constexpr int kSide = 1000;
    // The jitter is in steps of the grid, since it is added before the scaling by 0.1: 0.4 stands
    // for 0.04 m. With the argument 1 it is zero and the points form an exact grid.
    const double jitter = state.range(0) ? 0 : 0.4;
    support::Dice dice;
    std::vector<QPointF> points;
    std::vector<algorithms::delaunay::Segment> segments;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column)
            points.push_back(QPointF(500'000, 5'000'000) + 0.1 * (QPointF(column, row) + dice.point(jitter)));
        // Joins the first point of the row before to the last of this one, which relies on the
        // points being stored row by row. Row 1 gives the segment from point 0 to point 1999.
        if (row > 0)
            segments.emplace_back((row - 1) * kSide, (row + 1) * kSide - 1);
    }
    for (auto _ : state)
        state.counters["triangles"] = double(algorithms::delaunay::triangulate(points, segments).size());
}
BENCHMARK(constrainedTriangulation)->ArgName("regular")->Arg(0)->Arg(1)->Apply(runOnce);

/// Two million triangles to 200,000. Target: 15 s.
void simplification(benchmark::State& state) {
    const support::PlainMesh mesh = terrain();
    MeshSimplifier<SimplifierColorVertex> simplifier{.triangles = mesh.triangles};
    for (const Eigen::Vector3f& position : mesh.vertices)
        simplifier.vertices.push_back({position});
    // The simplifier is filled once and reduced in place, so a second iteration would start from
    // the mesh already reduced.
    for (auto _ : state)
        simplifier.simplify(200'000, false);
    state.counters["triangles"] = double(simplifier.triangles.size());
}
BENCHMARK(simplification)->Apply(runOnce);

/// Nearest hits of the pixel rays of a camera above two million triangles, row by row or in a scattered order.
/// Target: 5 million a second on 8 cores.
void rayCasting(benchmark::State& state) {
    constexpr std::int64_t kSide = 3000;
    const std::int64_t stride = state.range(0) ? 5'562'307 : 1;
    const support::PlainMesh mesh = terrain();
    const Eigen::Vector3d origin(500'000, 5'000'000, 300);
    const RayIntersectionWithOrigin caster(IndexedTriangles(mesh.vertices, mesh.triangles), origin);
    std::atomic<std::int64_t> hits = 0;
    for (auto _ : state) {
        tbb::parallel_for(std::int64_t(0), kSide, [&](std::int64_t row) {
            std::int64_t rowHits = 0;
            for (std::int64_t column = 0; column < kSide; ++column) {
                const std::int64_t pixel = (row * kSide + column) * stride % (kSide * kSide);
                const Eigen::Vector3d direction(pixel % kSide - kSide / 2, pixel / kSide - kSide / 2, -kSide);
                Eigen::Vector3d hit;
                rowHits += caster.intersect(origin + Eigen::Vector3d(50, 50, 90), direction, &hit);
            }
            hits += rowHits;
        });
    }
    // Counts the rays of one pass, whereas the hits add up over the iterations; the two agree for
    // a single iteration.
    state.SetItemsProcessed(kSide * kSide);
    state.counters["hits"] = double(hits);
}
BENCHMARK(rayCasting)->ArgName("scattered")->Arg(0)->Arg(1)->Apply(runOnce);

void holeFilling(benchmark::State& state) {
    const auto side = state.range(0);
    Eigen::MatrixXd heights = Eigen::MatrixXd::Random(side + 2, side + 2);
    Interpolation::Mask mask = Interpolation::Mask::Zero(side + 2, side + 2);
    // Leaves a rim one cell wide outside the mask: a side of 300 marks 90,000 of 302 by 302 cells.
    mask.block(1, 1, side, side).setOnes();
    for (auto _ : state)
        Interpolation::interpolate(heights, mask, -std::numeric_limits<double>::infinity());
}
BENCHMARK(holeFilling)->ArgName("side")->Arg(300)->Arg(700)->Apply(runOnce);

void robustPlaneOfSevenPoints(benchmark::State& state) {
    support::Dice dice;
    std::vector<Eigen::Vector3d> points(7);
    std::ranges::generate(points, [&] { return dice.vector(1); });
    for (auto _ : state)
        benchmark::DoNotOptimize(fitPlaneRobust(points));
}
BENCHMARK(robustPlaneOfSevenPoints);

} // namespace
