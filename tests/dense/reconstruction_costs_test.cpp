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
    /// Where a walk's timeline showed how a stage went within: points of the share of its time and of its work, between
    /// which it went evenly. A stage without any went evenly throughout.
    std::array<std::vector<std::pair<double, double>>, kStages> courses{};
};

/// The share of its work that a stage of `course` has done after `time` of its time.
double workAt(const std::vector<std::pair<double, double>>& course, double time) {
    std::pair<double, double> from{0, 0};
    for (const auto& to : course) {
        if (time <= to.first)
            return from.second + (to.second - from.second) * (time - from.first) / (to.first - from.first);
        from = to;
    }
    return from.second + (1 - from.second) * (time - from.first) / (1 - from.first);
}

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
// measured times: each stage goes as its walk showed, or else at a steady rate, the depth maps' preparation and the
// maps are weighed apart, and the texture and the true orthophoto are weighed again once the surface is made. Wherever
// an estimate shows after the first tenth it lies within a quarter of the time that was really left, or within the 2 s
// that whole seconds cannot tell apart, and it shows for more than half of that time.
TEST(ReconstructionCosts, TheStagesWeighedOnTheWalkedJobsGiveEstimatesWithinAQuarter) {
    // `ranch`: 75 photographs of 2000 x 1500 at Low and Medium (f0c4eb9a; the preparation, not timed apart in the
    // window, is a thirtieth of the maps as on seven cores by script); the flight: 168 of 3600 x 2700 at Low
    // (f0c4eb9a, whose bar first moved as the preparation ended); `beach`: 18 of 4000 x 2250 at High (60a346ef).
    const QSize ranchOrthophoto(8471, 8432);
    // The depth maps of `beach` at High after their preparation, as the walk in 634 s showed them.
    const std::vector<std::pair<double, double>> kBeachMapsCourse = {
        {0.046, 0.056}, {0.153, 0.167}, {0.341, 0.389}, {0.406, 0.445}, {0.475, 0.5},
        {0.544, 0.556}, {0.711, 0.723}, {0.774, 0.778}, {0.838, 0.834}, {0.901, 0.89}};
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
        // `beach` at High in its two latest walks, alone on eight cores of the shared machine: on 54c1b92e (638.0 s)
        // and with these weights before they were refitted (633.9 s, where an estimate was 2.2 times short 9 s before
        // the end: the bar, through a fusion weighed at twice its time, ran ahead of the job). The maps, the fusion and
        // the surface go as those walks' bars did, between the moves after a second's stand that they print; the
        // texture, by the estimate that 54c1b92e showed 12.1 s before its end, had done two thirds of its work in 55 %
        // of its time.
        {.name = "beach at High, walked in 638 s",
         .views = 18,
         .photoMegapixels = 9,
         .levelExponent = 1,
         .viewsPerFace = 6.6,
         .triangles = 314'000,
         .orthophoto = {.texels = 21e6, .image = QSize(3992, 4233)},
         .seconds = {2.9, 474.4, 11.0, 125.5, 22.0, 2.2},
         .courses = {{{},
                      kBeachMapsCourse,
                      {{0.636, 0.654}, {0.882, 0.822}, {0.955, 0.99}},
                      {{0.095, 0.166}, {0.13, 0.189}, {0.399, 0.42}, {0.888, 0.923}, {0.904, 0.935}},
                      {{0.55, 0.665}},
                      {}}}},
        {.name = "beach at High, walked in 634 s",
         .views = 18,
         .photoMegapixels = 9,
         .levelExponent = 1,
         .viewsPerFace = 6.6,
         .triangles = 314'000,
         .orthophoto = {.texels = 21e6, .image = QSize(3992, 4233)},
         .seconds = {3.0, 476.2, 10.8, 120.3, 21.2, 2.3},
         .courses = {{{},
                      kBeachMapsCourse,
                      {{0.639, 0.653}, {0.88, 0.82}, {0.954, 0.987}},
                      {{0.095, 0.166}, {0.13, 0.189}, {0.399, 0.42}, {0.888, 0.923}, {0.904, 0.935}},
                      {{0.55, 0.665}},
                      {}}}},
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
                Q_EMIT main->part(part).progressChanged(
                    workAt(job.courses[part], (t - starts[part]) / job.seconds[part]), now, 0ms);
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
