#include "core/progress/approximator.h"
#include "core/progress/remaining_time.h"
#include "dense/reconstruction_costs.h"
#include "mesh/mesh_simplification.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

enum Stage : std::size_t { kPreparation, kDepthMaps, kFusion, kSurface, kFinishing, kOrthophoto, kStages };

/// What a reconstruction with cloud, textured mesh and true orthophoto knew of its job, and what each of its stages
/// then took, in seconds, in the window's walks of the long jobs on eight shared cores.
struct MeasuredJob {
    const char* name;
    double views;
    double photoMegapixels;
    float levelExponent;
    double viewsPerFace;
    /// As the surface made them; before, the sizes foresee them from the depth maps.
    double triangles;
    TrueOrthophotoWork orthophoto;
    std::array<double, kStages> seconds;
};

/// Before the surface is made, and after.
ReconstructionSizes sizesOf(const MeasuredJob& job, bool surfaceMade) {
    ReconstructionSizes sizes{.views = job.views,
                              .photoMegapixels = job.photoMegapixels,
                              .colourMegapixels = job.photoMegapixels,
                              .textureMegapixels = job.photoMegapixels,
                              .viewsPerFace = job.viewsPerFace,
                              .orthophoto = job.orthophoto};
    setDepthMapLevel(sizes, job.levelExponent);
    sizes.triangles = surfaceMade ? job.triangles : foreseenTriangles(sizes, MeshSimplification::kDefaultMaxTriangles);
    sizes.orthophoto->triangles = sizes.triangles;
    return sizes;
}

std::array<double, kStages> weightsOf(const ReconstructionSizes& sizes) {
    const double preparation = depthMapPreparationSeconds(sizes);
    return {preparation,
            depthMapSeconds(sizes) - preparation,
            cloudFusionSeconds(sizes),
            surfaceSeconds(sizes),
            finishingSeconds(sizes),
            trueOrthophotoSeconds(sizes)};
}

/// The stage that the dialog names at each part: the depth maps' preparation is theirs.
bool beginsAStage(std::size_t part) {
    return part != kDepthMaps;
}

} // namespace

// The jobs of the walks, replayed as the dialog estimates them, from the bar that the stages' weights make of their
// measured times: each stage goes at a steady rate, the depth maps' preparation and the maps are weighed apart, and the
// texture and the true orthophoto are weighed again once the surface is made. Wherever an estimate shows after the
// first tenth it lies within a quarter of the time that was really left, or within the 2 s that whole seconds cannot
// tell apart, and it shows for more than half of that time.
TEST(ReconstructionCosts, TheStagesWeighedOnTheWalkedJobsGiveEstimatesWithinAQuarter) {
    // `ranch`: 75 photographs of 2000 x 1500 at Low and Medium (f0c4eb9a; the preparation, not timed apart in the
    // window, is a thirtieth of the maps as on seven cores by script); the flight: 168 of 3600 x 2700 at Low
    // (f0c4eb9a, whose bar first moved as the preparation ended); `beach`: 18 of 4000 x 2250 at High (60a346ef).
    const QSize ranchOrthophoto(8471, 8432);
    const MeasuredJob jobs[] = {
        {.name = "ranch at Low",
         .views = 75,
         .photoMegapixels = 3,
         .levelExponent = 4,
         .viewsPerFace = 13.8,
         .triangles = 8203,
         .orthophoto = {.texels = 29e6, .image = ranchOrthophoto},
         .seconds = {1.0, 28.4, 0.4, 5.0, 2.5, 3.5}},
        {.name = "ranch at Medium",
         .views = 75,
         .photoMegapixels = 3,
         .levelExponent = 1.5,
         .viewsPerFace = 13.8,
         .triangles = 356'592,
         .orthophoto = {.texels = 29e6, .image = ranchOrthophoto},
         .seconds = {1.5, 703.1, 13.9, 108.9, 39.3, 4.3}},
        {.name = "a rendered flight at Low",
         .views = 168,
         .photoMegapixels = 9.72,
         .levelExponent = 4,
         .viewsPerFace = 13.8,
         .triangles = 64'516,
         .orthophoto = {.texels = 202e6, .image = QSize(8971, 12039)},
         .seconds = {3.1, 179.5, 3.1, 26.7, 21.3, 10.9}},
        {.name = "beach at High",
         .views = 18,
         .photoMegapixels = 9,
         .levelExponent = 1,
         .viewsPerFace = 6.6,
         .triangles = 314'000,
         .orthophoto = {.texels = 21e6, .image = QSize(3992, 4233)},
         .seconds = {3.0, 537.0, 11.0, 120.0, 20.0, 2.3}},
    };
    for (const MeasuredJob& job : jobs) {
        SCOPED_TRACE(job.name);
        Approximator::Root root;
        RemainingTime estimate;
        milliseconds now{0};
        std::vector<double> shown;
        QObject::connect(&root, &Approximator::Base::progressChanged, [&](double progress, milliseconds, milliseconds) {
            shown.push_back(progress);
            estimate.add(now, progress);
        });
        QObject::connect(&root, &Approximator::Base::barRemapped,
                         [&](double bar, double work) { estimate.remap(bar, work); });
        const std::array<double, kStages> foreseen = weightsOf(sizesOf(job, false));
        const std::array<double, kStages> learnt = weightsOf(sizesOf(job, true));
        const auto main = root.main(kStages);
        for (std::size_t part = 0; part < kStages; ++part)
            main->setPart(part, foreseen[part]);

        double end = 0;
        std::array<double, kStages + 1> starts{};
        for (std::size_t part = 0; part < kStages; ++part)
            starts[part + 1] = end += job.seconds[part];
        std::size_t part = 0;
        int counted = 0;
        int estimated = 0;
        double worst = 1;
        for (int tick = 1; tick <= std::lround(end * 5); ++tick) {
            const double t = tick * 0.2;
            now = milliseconds(tick * 200);
            while (part < kStages && t > starts[part + 1]) {
                main->part(part).finish();
                if (++part == kFinishing) {
                    main->setPart(kFinishing, learnt[kFinishing]);
                    main->setPart(kOrthophoto, learnt[kOrthophoto]);
                }
                if (part < kStages && beginsAStage(part))
                    estimate.beginStage(milliseconds(std::llround(starts[part] * 1000)));
            }
            if (part < kStages)
                Q_EMIT main->part(part).progressChanged((t - starts[part]) / job.seconds[part], now, 0ms);
            if (t <= end / 10 || t >= end - 0.2)
                continue;
            ++counted;
            const auto left = estimate.remaining();
            if (!left)
                continue;
            ++estimated;
            const double truth = end - t;
            const double seconds = double(left->count()) / 1000;
            if (std::abs(seconds - truth) > 2)
                worst = std::max({worst, seconds / truth, truth / seconds});
            EXPECT_TRUE(std::abs(seconds - truth) <= 2 || std::abs(seconds - truth) <= 0.25 * truth)
                << "at " << t << " s: " << seconds << " s shown, " << truth << " s left";
        }
        EXPECT_GT(estimated, counted / 2) << estimated << " estimates of " << counted;
        EXPECT_TRUE(std::ranges::is_sorted(shown));
        std::cout << job.name << ": " << estimated << " estimates of " << counted << ", worst " << worst << '\n';
    }
}
