#include "core/progress/approximator.h"
#include "core/progress/remaining_time.h"
#include "dense/depthmaps/depthmap_costs.h"
#include "dense/reconstruction_costs.h"
#include "mesh/texturing/mesh_texturizer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <numeric>
#include <span>
#include <vector>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

/// The stages as the dialog names them, but for the depth maps' preparation, which is theirs, and the mesh's copy among
/// the results, which goes under the texture's name; the mesh's holds its simplification and colours, which the texture
/// follows.
enum Stage : std::size_t { kPreparation, kDepthMaps, kFusion, kSaving, kMesh, kTexture, kCopy, kOrthophoto, kStages };

constexpr std::uint64_t kDialogsMaxTriangles = 5'000'000;
constexpr int kSourceViews = 20;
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
    const char* name = "";
    double views;
    QSize photograph;
    float levelExponent;
    int cores;
    /// As the surface made them.
    double triangles;
    QSize orthophoto;
    /// The mesh's copy is timed apart from the texture's stage, under whose name it goes.
    std::array<double, kStages> seconds{};
    /// Its part's weight, as the mesh's atlases and elements weigh it (`meshCopySeconds`).
    double copyWeight;
    /// Of the mesh's seconds, its colours', after the surface is made: about those of reading every photograph.
    double colourSeconds;
    /// The farthest that a replayed estimate may lie from the time left, as a ratio either way round.
    double within;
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

double megapixels(QSize size) {
    return double(size.width()) * double(size.height()) / 1e6;
}

/// Before the surface is made, and after.
ReconstructionSizes sizesOf(const WalkedJob& job, bool surfaceMade) {
    ReconstructionSizes sizes{.views = job.views,
                              .photoMegapixels = megapixels(job.photograph),
                              .textureMegapixels = megapixels(job.photograph),
                              .allCoresShare = allCoresShare(job.cores)};
    setDepthMapLevel(sizes, job.levelExponent);
    sizes.triangles = surfaceMade ? job.triangles : foreseenTriangles(sizes, kDialogsMaxTriangles);
    sizes.orthophoto =
        TrueOrthophotoWork{.triangles = sizes.triangles, .texels = foreseenAtlasTexels(sizes), .image = job.orthophoto};
    return sizes;
}

/// As the reconstruction weighs its parts, by the triangles foreseen before the surface is made and by its own after;
/// the depth maps' stage as it splits itself, the copy once the mesh is made.
std::array<double, kStages> weightsOf(const WalkedJob& job, const ReconstructionSizes& sizes, bool meshMade) {
    const DepthMapWork work =
        depthMapWork(std::vector<QSize>(std::size_t(job.views), job.photograph), job.levelExponent, kSourceViews);
    const double preparationShare =
        depthMapPreparationSeconds(work) / (depthMapPreparationSeconds(work) + depthMapComputationSeconds(work));
    const double depthMaps = depthMapSeconds(sizes);
    const double fusion = cloudFusionSeconds(sizes);
    const double finishing = finishingSeconds(sizes);
    return {preparationShare * depthMaps,
            (1 - preparationShare) * depthMaps,
            (1 - kReadingShareOfFusion) * fusion,
            (kReadingShareOfFusion + kCloudCopyShareOfFusion) * fusion,
            surfaceSeconds(sizes) + (1 - kTextureShareOfFinishing) * finishing,
            kTextureShareOfFinishing * finishing,
            meshMade ? job.copyWeight : 0,
            trueOrthophotoSeconds(sizes)};
}

const QSize kRanch(2000, 1500);
const QSize kFlight(3600, 2700);
const QSize kBeach(4000, 2250);
const QSize kRanchOrthophoto(8471, 8432);
const QSize kFlightOrthophoto(8971, 12039);
const QSize kBeachOrthophoto(3992, 4233);
/// The copy's weights of each set's mesh: its atlases' megatexels and its vertices and triangles.
constexpr double kRanchLowCopy = 0.01 * 29 + 2 * 0.0123;
constexpr double kRanchMediumCopy = 0.01 * 29 + 2 * 0.535;
constexpr double kFlightLowCopy = 0.01 * 202 + 2 * 0.195;
constexpr double kFlightMediumCopy = 0.01 * 202 + 2 * 1.5;
constexpr double kBeachCopy = 0.01 * 24 + 2 * 0.471;
/// The seconds of the texture's steps, in their order, as a benchmark timed them on the mesh of a set.
struct TimedTexture {
    double views;
    double millionsOfTriangles;
    std::array<double, kTextureSteps> seconds;
};

/// `beach`'s mesh at Medium and `ranch`'s at Low, on seven shared cores.
constexpr TimedTexture kBeachTexture{18, 0.2, {0.049, 4.384, 0.04, 5.671, 0.003, 0.542, 0.439}};
constexpr TimedTexture kRanchTexture{75, 0.0165, {0.002, 2.469, 0.007, 0.257, 0.001, 0.22, 0.41}};

/// How the texture's bar goes through its timed steps, as the texture weighs them.
Course courseOf(const TimedTexture& timed) {
    const std::array<double, kTextureSteps> weights = textureStepSeconds(timed.views, timed.millionsOfTriangles);
    const double time = std::accumulate(timed.seconds.begin(), timed.seconds.end(), 0.0);
    const double weight = std::accumulate(weights.begin(), weights.end(), 0.0);
    Course course;
    std::pair<double, double> at{0, 0};
    for (std::size_t step = 0; step + 1 < kTextureSteps; ++step) {
        at.first += timed.seconds[step] / time;
        at.second += weights[step] / weight;
        course.push_back(at);
    }
    return course;
}

// The walks of the long jobs in the window that timed each stage: `ranch`, 75 photographs of 2000 x 1500; the rendered
// flight, 168 of 3600 x 2700; `beach`, 18 of 4000 x 2250; each on the cores it had of the shared machine. The depth
// maps' preparation is their stage's time less the times that its maps printed as their own; the copy's time is taken
// from the texture's, under whose name it goes.
// Each set at its level, as the job knew it; each walk adds its stages' times.
const WalkedJob kRanchAtLow{.views = 75,
                            .photograph = kRanch,
                            .levelExponent = 4,
                            .cores = 7,
                            .triangles = 8203,
                            .orthophoto = kRanchOrthophoto,
                            .copyWeight = kRanchLowCopy,
                            .colourSeconds = 1.2,
                            .within = 1.25,
                            .courses = {{{}, {}, {}, {}, {}, courseOf(kRanchTexture)}}};
const WalkedJob kFlightAtLow{.views = 168,
                             .photograph = kFlight,
                             .levelExponent = 4,
                             .cores = 8,
                             .triangles = 64'516,
                             .orthophoto = kFlightOrthophoto,
                             .copyWeight = kFlightLowCopy,
                             .colourSeconds = 2.4,
                             .within = 1.25};
const WalkedJob kBeachAtHigh{.views = 18,
                             .photograph = kBeach,
                             .levelExponent = 1,
                             .cores = 8,
                             .triangles = 313'959,
                             .orthophoto = kBeachOrthophoto,
                             .copyWeight = kBeachCopy,
                             .colourSeconds = 1.0,
                             .within = 1.25,
                             .courses = {{{}, {}, {}, {}, {}, courseOf(kBeachTexture)}}};
// At Medium the texture takes 1.5 to 1.6 times its share.
const WalkedJob kRanchAtMedium{.views = 75,
                               .photograph = kRanch,
                               .levelExponent = 1.5,
                               .cores = 8,
                               .triangles = 356'592,
                               .orthophoto = kRanchOrthophoto,
                               .copyWeight = kRanchMediumCopy,
                               .colourSeconds = 1.2,
                               .within = 1.85};
const WalkedJob kFlightAtMedium{.views = 168,
                                .photograph = kFlight,
                                .levelExponent = 1.5,
                                .cores = 8,
                                .triangles = 999'137,
                                .orthophoto = kFlightOrthophoto,
                                .copyWeight = kFlightMediumCopy,
                                .colourSeconds = 2.4,
                                .within = 1.9};

WalkedJob walk(WalkedJob job, const char* name, const std::array<double, kStages>& seconds) {
    job.name = name;
    job.seconds = seconds;
    return job;
}

/// On all fifteen cores, where the mesh's bar stood at 86 % of its part after 84 % of its time, and at 91.6 % after
/// 89.5 %.
WalkedJob onFifteenCores(WalkedJob job) {
    job.cores = 15;
    job.courses[kMesh] = {{0.84, 0.86}, {0.895, 0.916}};
    return job;
}

const WalkedJob kWalkedJobs[] = {
    walk(kRanchAtLow, "ranch at Low", {1.3, 25.5, 0.3, 0.1, 5.6, 2.1, 0.3, 3.2}),
    walk(kRanchAtLow, "ranch at Low, an earlier build", {1.4, 29.4, 0.4, 0.1, 5.6, 2.6, 0.3, 3.3}),
    walk(kFlightAtLow, "the flight at Low", {9.1, 147.1, 2.8, 0.1, 23.9, 14.4, 2.0, 6.5}),
    walk(kFlightAtLow, "the flight at Low, walked again", {8.6, 149.3, 2.6, 0.1, 24.1, 14.6, 2.0, 6.2}),
    walk(kFlightAtLow, "the flight at Low, an earlier build", {13.1, 173.5, 2.9, 0.2, 26.4, 17.7, 2.9, 7.7}),
    walk(kBeachAtHigh, "beach at High on eight cores", {1.6, 404.3, 8.2, 1.3, 104.5, 17.4, 0.3, 1.8}),
    walk(kBeachAtHigh, "beach at High on eight cores, another walk", {1.6, 403.6, 8.2, 1.3, 110.0, 17.2, 0.3, 1.8}),
    walk(onFifteenCores(kBeachAtHigh), "beach at High on fifteen cores", {3.0, 227.7, 6.5, 0.4, 98.0, 16.2, 0.3, 1.6}),
    walk(kRanchAtMedium, "ranch at Medium", {4.1, 700.5, 13.5, 0.4, 108.9, 38.3, 1.0, 4.3}),
    walk(kFlightAtMedium, "the flight at Medium", {29.2, 4793.4, 99.6, 4.5, 483.9, 102.9, 3.7, 9.2}),
};

/// How the estimates of a replayed job went: how many of its reports had one, and the farthest that one lay from the
/// time really left, beyond the 2 s that whole seconds cannot tell apart.
struct Replay {
    int counted = 0;
    int estimated = 0;
    double firstShown = -1;
    /// As a ratio of the estimate and the time left, the larger over the smaller.
    double farthest = 1;
    double farthestAt = 0;
    /// That estimate over the time left.
    double farthestShare = 1;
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
    const std::array<double, kStages> foreseen = weightsOf(job, sizesOf(job, false), false);
    const std::array<double, kStages> learnt = weightsOf(job, sizesOf(job, true), false);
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
            if (part == kCopy)
                main->setPart(kCopy, job.copyWeight);
            if (part < kStages && part != kDepthMaps && part != kCopy)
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
        const double off = std::max(seconds / truth, truth / seconds);
        if (std::abs(seconds - truth) > 2 && off > result.farthest) {
            result.farthest = off;
            result.farthestShare = seconds / truth;
            result.farthestAt = t;
        }
    }
    return result;
}

} // namespace

// Every walk that timed the reconstruction's stages, replayed as the dialog estimates it on a fake clock, the bar
// weighed again as the surface and the textured mesh are made, and the texture's steps going as they were timed: an
// estimate shows for most of each job, and at Low and High none lies farther than a quarter from the time that was
// really left. With the weights before these they lay 1.4 to 2.1 times off: at Low the depth maps had 1.1 times their
// share of the time as their bar, so that as they ended the flight showed half of the time left, and the texture's
// patches and atlases, weighed as a fifth of its bar, went in its last tenth, so that `beach` showed twice the time
// left in its last seconds. At Medium the texture takes 1.5 to 1.6 times its share, and the estimates lie within 1.9
// times.
TEST(ReconstructionCosts, TheWalkedJobsReplayedOnTheirWeightsGiveEstimatesWithinTheirFigures) {
    for (const WalkedJob& job : kWalkedJobs) {
        SCOPED_TRACE(job.name);
        const Replay result = replay(job);
        EXPECT_GT(3 * result.estimated, 2 * result.counted) << result.estimated << " estimates of " << result.counted;
        EXPECT_LE(result.farthest, job.within) << "at " << result.farthestAt << " s";
        EXPECT_TRUE(std::ranges::is_sorted(result.bar));
        std::cout << job.name << ": " << result.estimated << " estimates of " << result.counted << ", the first at "
                  << result.firstShown << " s, the farthest off by a factor of " << result.farthest << " ("
                  << result.farthestShare << " of the time left) at " << result.farthestAt
                  << " s; each stage's share of the time over its share of the bar:";
        const std::array<double, kStages> weights = weightsOf(job, sizesOf(job, true), true);
        const double time = std::accumulate(job.seconds.begin(), job.seconds.end(), 0.0);
        const double weight = std::accumulate(weights.begin(), weights.end(), 0.0);
        for (std::size_t stage = 0; stage < kStages; ++stage)
            std::cout << ' ' << std::setprecision(2) << (job.seconds[stage] / time) / (weights[stage] / weight);
        std::cout << std::setprecision(6) << '\n';
    }
}
