#include "core/progress/approximator.h"
#include "core/progress/remaining_time.h"
#include "dense/reconstruction_costs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <span>
#include <vector>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

/// The stages as the dialog names them, but for the depth maps' preparation, which is theirs; the mesh's holds its
/// simplification and colours, which the texture follows.
enum Stage : std::size_t { kPreparation, kDepthMaps, kFusion, kSaving, kMesh, kTexture, kOrthophoto, kStages };

constexpr std::uint64_t kDialogsMaxTriangles = 5'000'000;
/// Of the finishing's weight, the texture's: the simplification and the colours have the rest.
constexpr double kTextureShareOfFinishing = 0.1 / 0.125;
/// Of the fusion's weight, the reading of the fused points, which the dialog names with the cloud's copy.
constexpr double kReadingShareOfFusion = 0.1;
constexpr double kCloudCopyShareOfFusion = 0.03;

/// Points of the share of a stage's time and of its work, between which it goes evenly.
using Course = std::vector<std::pair<double, double>>;

/// What a reconstruction with cloud, textured mesh and true orthophoto knew of its job, and what each of its stages
/// then took, in seconds, in a walk of the long jobs in the window.
struct WalkedJob {
    const char* name;
    double views;
    double photoMegapixels;
    float levelExponent;
    int cores;
    /// As the surface made them.
    double triangles;
    QSize orthophoto;
    std::array<double, kStages> seconds;
    /// Of the mesh's seconds, its colours', after the surface is made: about those of reading every photograph.
    double colourSeconds;
    /// Where the walk's timeline showed how a stage went within; a stage without any went evenly.
    std::array<Course, kStages> courses{};
};

/// The share of its work that a stage of `course` has done after `time` of its time.
double workAt(const Course& course, double time) {
    std::pair<double, double> from{0, 0};
    for (const auto& to : course) {
        if (time <= to.first)
            return from.second + (to.second - from.second) * (time - from.first) / (to.first - from.first);
        from = to;
    }
    return from.second + (1 - from.second) * (time - from.first) / (1 - from.first);
}

/// Before the surface is made, and after.
ReconstructionSizes sizesOf(const WalkedJob& job, bool surfaceMade) {
    ReconstructionSizes sizes{.views = job.views,
                              .photoMegapixels = job.photoMegapixels,
                              .textureMegapixels = job.photoMegapixels,
                              .allCoresShare = allCoresShare(job.cores)};
    setDepthMapLevel(sizes, job.levelExponent);
    sizes.triangles = foreseenTriangles(sizes, kDialogsMaxTriangles);
    sizes.orthophoto = TrueOrthophotoWork{.triangles = surfaceMade ? job.triangles : sizes.triangles,
                                          .texels = foreseenAtlasTexels(sizes),
                                          .image = job.orthophoto};
    return sizes;
}

/// As the reconstruction weighs its parts, by the triangles foreseen before the surface is made and by its own after.
std::array<double, kStages> weightsOf(const ReconstructionSizes& sizes) {
    const double fusion = cloudFusionSeconds(sizes);
    const double finishing = finishingSeconds(sizes);
    const double preparation = depthMapPreparationSeconds(sizes);
    return {preparation,
            depthMapSeconds(sizes) - preparation,
            (1 - kReadingShareOfFusion) * fusion,
            (kReadingShareOfFusion + kCloudCopyShareOfFusion) * fusion,
            surfaceSeconds(sizes) + (1 - kTextureShareOfFinishing) * finishing,
            kTextureShareOfFinishing * finishing,
            trueOrthophotoSeconds(sizes)};
}

const QSize kRanchOrthophoto(8471, 8432);
const QSize kFlightOrthophoto(8971, 12039);
const QSize kBeachOrthophoto(3992, 4233);

// The walks of the long jobs in the window that timed each stage: `ranch`, 75 photographs of 2000 x 1500; the rendered
// flight, 168 of 3600 x 2700; `beach`, 18 of 4000 x 2250; each on the cores it had of the shared machine. The depth
// maps' preparation is their stage's time less the times that its maps printed as their own.
const WalkedJob kWalkedJobs[] = {

    {.name = "ranch at Low",
     .views = 75,
     .photoMegapixels = 3,
     .levelExponent = 4,
     .cores = 7,
     .triangles = 8203,
     .orthophoto = kRanchOrthophoto,
     .seconds = {1.3, 25.5, 0.3, 0.1, 5.6, 2.4, 3.2},
     .colourSeconds = 1.2},
    {.name = "ranch at Low, an earlier build",
     .views = 75,
     .photoMegapixels = 3,
     .levelExponent = 4,
     .cores = 7,
     .triangles = 8203,
     .orthophoto = kRanchOrthophoto,
     .seconds = {1.4, 29.4, 0.4, 0.1, 5.6, 2.9, 3.3},
     .colourSeconds = 1.2},
    {.name = "the flight at Low",
     .views = 168,
     .photoMegapixels = 9.72,
     .levelExponent = 4,
     .cores = 8,
     .triangles = 64'516,
     .orthophoto = kFlightOrthophoto,
     .seconds = {9.1, 147.1, 2.8, 0.1, 23.9, 16.4, 6.5},
     .colourSeconds = 2.4},
    {.name = "the flight at Low, an earlier build",
     .views = 168,
     .photoMegapixels = 9.72,
     .levelExponent = 4,
     .cores = 8,
     .triangles = 64'516,
     .orthophoto = kFlightOrthophoto,
     .seconds = {13.1, 173.5, 2.9, 0.2, 26.4, 20.6, 7.7},
     .colourSeconds = 2.4},
    // The mesh's bar stood at 86 % of its part after 84 % of its time, and at 91.6 % after 89.5 %.
    {.name = "beach at High on fifteen cores",
     .views = 18,
     .photoMegapixels = 9,
     .levelExponent = 1,
     .cores = 15,
     .triangles = 313'959,
     .orthophoto = kBeachOrthophoto,
     .seconds = {3.0, 227.7, 6.5, 0.4, 98.0, 16.5, 1.6},
     .colourSeconds = 1.0,
     .courses = {{{}, {}, {}, {}, {{0.84, 0.86}, {0.895, 0.916}}}}},
    {.name = "beach at High on fifteen cores beside other tests",
     .views = 18,
     .photoMegapixels = 9,
     .levelExponent = 1,
     .cores = 15,
     .triangles = 313'959,
     .orthophoto = kBeachOrthophoto,
     .seconds = {3.1, 226.2, 7.3, 0.5, 95.3, 17.7, 1.7},
     .colourSeconds = 1.0,
     .courses = {{{}, {}, {}, {}, {{0.84, 0.86}, {0.895, 0.916}}}}},
};

const WalkedJob kOtherWalkedJobs[] = {
    {.name = "ranch at Medium",
     .views = 75,
     .photoMegapixels = 3,
     .levelExponent = 1.5,
     .cores = 8,
     .triangles = 356'592,
     .orthophoto = kRanchOrthophoto,
     .seconds = {4.1, 700.5, 13.5, 0.4, 108.9, 39.3, 4.3},
     .colourSeconds = 1.2},
    {.name = "the flight at Medium",
     .views = 168,
     .photoMegapixels = 9.72,
     .levelExponent = 1.5,
     .cores = 8,
     .triangles = 999'137,
     .orthophoto = kFlightOrthophoto,
     .seconds = {29.2, 4793.4, 99.6, 4.5, 483.9, 106.6, 9.2},
     .colourSeconds = 2.4},
    // An earlier build, whose maps, fusion and surface went as its bar did between the moves after a second's stand
    // that the walk printed; its texture had done two thirds of its work in 55 % of its time.
    {.name = "beach at High on eight cores",
     .views = 18,
     .photoMegapixels = 9,
     .levelExponent = 1,
     .cores = 8,
     .triangles = 313'959,
     .orthophoto = kBeachOrthophoto,
     .seconds = {4.2, 473.1, 10.5, 0.5, 125.5, 22.0, 2.2},
     .colourSeconds = 1.0,
     .courses = {{{},
                  Course{{0.046, 0.056},
                         {0.153, 0.167},
                         {0.341, 0.389},
                         {0.406, 0.445},
                         {0.475, 0.5},
                         {0.544, 0.556},
                         {0.711, 0.723},
                         {0.774, 0.778},
                         {0.838, 0.834},
                         {0.901, 0.89}},
                  {{0.636, 0.654}, {0.882, 0.822}, {0.955, 0.99}},
                  {},
                  {{0.095, 0.166}, {0.13, 0.189}, {0.399, 0.42}, {0.888, 0.923}, {0.904, 0.935}},
                  {{0.55, 0.665}}}}},
};

/// How the estimates of a replayed job went: how many of its reports had one, and the farthest that one lay from the
/// time really left, as a share of that time, beyond the 2 s that whole seconds cannot tell apart.
struct Replay {
    int counted = 0;
    int estimated = 0;
    double firstShown = -1;
    double farthest = 0;
    double farthestAt = 0;
    std::vector<double> bar;
};

/// The job replayed as the dialog estimates it, five times a second, on the bar that the stages' weights make of its
/// measured times, the texture and the orthophoto weighed again by the surface's triangles once it is made.
Replay replay(const WalkedJob& job) {
    Approximator::Root root;
    RemainingTime estimate;
    milliseconds now{0};
    Replay result;
    QObject::connect(&root, &Approximator::Base::progressChanged, [&](double progress, milliseconds, milliseconds) {
        result.bar.push_back(progress);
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
    bool surfaceMade = false;
    for (int tick = 1; tick <= std::lround(end * 5); ++tick) {
        const double t = tick * 0.2;
        now = milliseconds(tick * 200);
        while (part < kStages && t > starts[part + 1]) {
            main->part(part).finish();
            ++part;
            if (part < kStages && part != kDepthMaps)
                estimate.beginStage(milliseconds(std::llround(starts[part] * 1000)));
        }
        if (part == kMesh && !surfaceMade && t > starts[kMesh + 1] - job.colourSeconds) {
            surfaceMade = true;
            main->setPart(kMesh, learnt[kMesh]);
            main->setPart(kTexture, learnt[kTexture]);
            main->setPart(kOrthophoto, learnt[kOrthophoto]);
        }
        if (part < kStages)
            Q_EMIT main->part(part).progressChanged(workAt(job.courses[part], (t - starts[part]) / job.seconds[part]),
                                                    now, 0ms);
        if (t >= end - 0.2)
            continue;
        ++result.counted;
        const auto left = estimate.remaining();
        if (!left)
            continue;
        ++result.estimated;
        if (result.firstShown < 0)
            result.firstShown = t;
        const double truth = end - t;
        const double seconds = double(left->count()) / 1000;
        const double off = std::abs(seconds - truth) / truth;
        if (std::abs(seconds - truth) > 2 && off > result.farthest) {
            result.farthest = off;
            result.farthestAt = t;
        }
    }
    return result;
}

/// Replays `jobs`: each shows an estimate for more than half of its time, from its first seconds on, and none farther
/// from the time really left than `within` of it.
void expectEstimates(std::span<const WalkedJob> jobs, double within) {
    for (const WalkedJob& job : jobs) {
        SCOPED_TRACE(job.name);
        const Replay result = replay(job);
        EXPECT_GT(result.estimated, result.counted / 2) << result.estimated << " estimates of " << result.counted;
        EXPECT_LE(result.farthest, within) << "at " << result.farthestAt << " s";
        EXPECT_TRUE(std::ranges::is_sorted(result.bar));
        std::cout << job.name << ": " << result.estimated << " estimates of " << result.counted << ", the first at "
                  << result.firstShown << " s, the farthest off by " << result.farthest << " of the time left at "
                  << result.farthestAt << " s\n";
    }
}

} // namespace

// Each walk of the present stages, at Low and High, replayed as the dialog estimates it: wherever an estimate shows it
// lies within a quarter of the time that was really left. Before these weights, on the flight at Low the depth maps'
// preparation, weighed a fifth of them, made the dialog show a quarter of the time left 7 s in, and the mesh and the
// texture, weighed at 0.7 and 0.45 of their time, made it short at the end.
TEST(ReconstructionCosts, TheStagesWeighedOnTheWalkedJobsGiveEstimatesWithinAQuarter) {
    expectEstimates(kWalkedJobs, 0.25);
}

// At Medium the texture's triangles are foreseen from the depth maps until the surface is made, 0.55 of them on
// `ranch` and 1.43 times on the flight, and the mesh took 0.77 of its share of the time on the flight and 1.06 on
// `ranch`; `beach`'s older walk had a texture whose first two thirds went in 55 % of its time. Their estimates stay
// within half of the time left.
TEST(ReconstructionCosts, TheStagesWeighedOnTheWalksAtMediumAndOfEarlierBuildsGiveEstimatesWithinAHalf) {
    expectEstimates(kOtherWalkedJobs, 0.5);
}
