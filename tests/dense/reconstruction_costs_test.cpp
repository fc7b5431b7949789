#include "core/progress/approximator.h"
#include "core/progress/remaining_time.h"
#include "dense/reconstruction_costs.h"
#include "io/result_copies.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <numeric>
#include <optional>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

/// The stages as the dialog names them, but for the depth maps' preparation, which is theirs, and the mesh's copy among
/// the results, which goes under the texture's name; the mesh's holds its simplification and colours, which the texture
/// follows.
enum Stage : std::size_t { kPreparation, kDepthMaps, kFusion, kSaving, kMesh, kTexture, kCopy, kOrthophoto, kStages };

constexpr std::uint64_t kDialogsMaxTriangles = 5'000'000;
constexpr int kSourceViews = 20;
constexpr float kLow = 4;
constexpr float kMedium = 1.5;
constexpr float kHigh = 1;
/// Of the finishing's weight, the texture's: the simplification and the colours have the rest.
constexpr double kTextureShareOfFinishing = 0.1 / 0.125;
/// Of the fusion's weight, the reading of the fused points, which the dialog names with the cloud's copy.
constexpr double kReadingShareOfFusion = 0.025;
constexpr double kCloudCopyShareOfFusion = 0.03;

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
    /// The pixels of the depth maps that have a depth, which the reconstruction counts as the maps end.
    double depthPixels;
    /// Where `depthPixels` stands in for the count as the figure that foresees the surface's triangles exactly, the
    /// share of the maps' pixels that have a depth, by which the octree's leaves foresee them: the flight at Medium's
    /// older walks, whose maps had a depth at 96.5 % of their pixels, as the later walks counted.
    std::optional<double> depthShare;
    /// The leaves of the surface's octree, which the fusion counts once it has found their treetops.
    double leaves;
    /// Of the mesh's seconds, those until then: the depth maps' filtering and the octree's building.
    double octreeShare;
    QSize orthophoto;
    /// The mesh's copy is timed apart from the texture's stage, under whose name it goes.
    std::array<double, kStages> seconds{};
    /// Its part's weight, as the mesh's atlases and elements weigh it (`meshCopySeconds`).
    double copyWeight;
    /// Of the mesh's seconds, its colours', after the surface is made: about those of reading every photograph.
    double colourSeconds;
    /// The farthest that a replayed estimate may lie from the time left, as a ratio either way round.
    double within;
};

/// Before the surface is made, and after.
ReconstructionSizes sizesOf(const WalkedJob& job, bool surfaceMade) {
    ReconstructionSizes sizes = reconstructionSizes(job.views, job.photograph, job.levelExponent, kSourceViews,
                                                    kDialogsMaxTriangles, 0, job.orthophoto, job.cores);
    if (surfaceMade)
        learnSurface(sizes, job.triangles, kDialogsMaxTriangles, job.orthophoto);
    return sizes;
}

/// Once the depth maps' pixels of depth are counted, before the surface.
ReconstructionSizes sizesOnceTheMapsAreCounted(const WalkedJob& job) {
    ReconstructionSizes sizes = sizesOf(job, false);
    learnDepthPixels(sizes, job.depthPixels, kDialogsMaxTriangles);
    if (job.depthShare)
        sizes.depthPixels = *job.depthShare * sizes.depthMaps.mapMegapixels * 1e6;
    return sizes;
}

/// Once the surface's octree is counted, before the surface is made: after the maps' pixels of depth.
ReconstructionSizes sizesOnceTheOctreeIsCounted(const WalkedJob& job) {
    ReconstructionSizes sizes = sizesOnceTheMapsAreCounted(job);
    learnOctree(sizes, job.leaves, kDialogsMaxTriangles);
    return sizes;
}

/// As the reconstruction weighs its parts; the depth maps' stage as it splits itself, the copy once the mesh is made.
std::array<double, kStages> weightsOf(const ReconstructionSizes& sizes, const WalkedJob& job, bool meshMade) {
    const double preparation = depthMapPreparationSeconds(sizes.depthMaps);
    const double preparationShare = preparation / (preparation + depthMapComputationSeconds(sizes.depthMaps));
    const double depthMaps = depthMapSeconds(sizes);
    const double fusion = cloudFusionSeconds(sizes);
    const double finishing = finishingSeconds(sizes);
    return {preparationShare * depthMaps,
            (1 - preparationShare) * depthMaps,
            (1 - kReadingShareOfFusion) * fusion,
            (kReadingShareOfFusion + kCloudCopyShareOfFusion) * fusion,
            surfaceSeconds(sizes) + (1 - kTextureShareOfFinishing) * finishing,
            kTextureShareOfFinishing * finishing,
            meshMade ? job.copyWeight : meshCopySeconds(sizes),
            trueOrthophotoSeconds(sizes)};
}

const QSize kRanch(2000, 1500);
const QSize kFlight(3600, 2700);
const QSize kBeach(4000, 2250);
/// The copy's weights of each set's mesh, by its atlases' texels and its vertices and triangles.
const double kRanchLowCopy = meshCopySeconds(29e6, 0.0123e6);
const double kRanchMediumCopy = meshCopySeconds(29e6, 0.535e6);
const double kFlightLowCopy = meshCopySeconds(202e6, 0.195e6);
const double kFlightMediumCopy = meshCopySeconds(202e6, 1.5e6);
const double kBeachHighCopy = meshCopySeconds(24e6, 0.471e6);
const double kBeachLowCopy = meshCopySeconds(24e6, 0.0064e6);

// Each set at its level, as the job knew it; each walk adds its stages' times. At Low and High an estimate within a
// quarter of the time left is what the jobs must show.
const WalkedJob kRanchAtLow{.views = 75,
                            .photograph = kRanch,
                            .levelExponent = kLow,
                            .triangles = 8203,
                            .depthPixels = 682'647,
                            .leaves = 259'554,
                            .octreeShare = 0.05,
                            .orthophoto = {8471, 8432},
                            .copyWeight = kRanchLowCopy,
                            .colourSeconds = 1.2,
                            .within = 1.25};
const WalkedJob kFlightAtLow{.views = 168,
                             .photograph = kFlight,
                             .levelExponent = kLow,
                             .cores = 8,
                             .triangles = 64'516,
                             .depthPixels = 64'516 * 13.6 / kTrianglesPerSeenDepthPixel,
                             .leaves = 0.315 * 168 * 225 * 168,
                             .octreeShare = 0.1,
                             .orthophoto = {8971, 12039},
                             .copyWeight = kFlightLowCopy,
                             .colourSeconds = 2.4,
                             .within = 1.25};
const WalkedJob kBeachAtHigh{.views = 18,
                             .photograph = kBeach,
                             .levelExponent = kHigh,
                             .triangles = 313'959,
                             .depthPixels = 17'040'000,
                             .leaves = 13'067'419,
                             .octreeShare = 0.1,
                             .orthophoto = {3992, 4233},
                             .copyWeight = kBeachHighCopy,
                             .colourSeconds = 1.0,
                             .within = 1.25};
const WalkedJob kBeachAtLow{.views = 18,
                            .photograph = kBeach,
                            .levelExponent = kLow,
                            .cores = 15,
                            .triangles = 4253,
                            .depthPixels = 0.42 * 18 * 250 * 140,
                            .leaves = 0.315 * 18 * 250 * 140,
                            .octreeShare = 0.05,
                            .orthophoto = {3992, 4233},
                            .copyWeight = kBeachLowCopy,
                            .colourSeconds = 0.3,
                            .within = 1.25};
/// At Medium the surface's octree holds half as many nodes for each pixel of the flight's maps as of `ranch`'s, and the
/// texture's labelling weighs every photograph that sees each triangle, 13.7 on both against 6.6 on `beach`: the
/// surface takes 0.8 of its share on the flight and 1.1 on `ranch`, the texture 1.2 to 1.3 on both, which the sizes
/// known before they begin do not tell apart.
///
/// As the maps end, `ranch` shows 0.72 to 0.77 of the time left, on either kind of machine alike: the stages after its
/// maps go at the pace there that the other sets' do (0.63 to 0.71 of their times on the machine of the weights, at a
/// pace of 0.48 to 0.51), but its rest takes 1.3 to 1.4 times its weight against the maps', the flight's at Medium 0.86
/// to 0.92 times and `beach`'s at High 0.84 to 1.03. Of what its rest lacks, about 60 % is the texture, weighed by the
/// 197,000 triangles that its maps foresee against the 356,592 that came; 25 % its surface, whose octree holds 0.37
/// nodes for each pixel of its maps against 0.16 on the flight at Medium and 0.30 to 0.33 on the other sets, with 0.024
/// to 0.034 triangles for each node on all of them; the rest its fusion. With 9.5 % more seconds for the surface's
/// pixels at Medium it shows 0.77 to 0.82 of the time left as its maps end and 0.73 to 0.77 after them, while the
/// flight at Medium, whose estimate as its maps end is already 1.09 to 1.16 times the time left, is 1.71 times off
/// after them; `beach` at High, 1.18 to 1.20 times off as its maps end on the other kind, has no room for more after
/// them either.
constexpr double kAtMedium = 1.7;
const WalkedJob kRanchAtMedium{.views = 75,
                               .photograph = kRanch,
                               .levelExponent = kMedium,
                               .triangles = 356'592,
                               .depthPixels = 25'823'964,
                               .leaves = 10'513'497,
                               .octreeShare = 0.12,
                               .orthophoto = {8471, 8432},
                               .copyWeight = kRanchMediumCopy,
                               .colourSeconds = 1.2,
                               .within = kAtMedium};
const WalkedJob kFlightAtMedium{.views = 168,
                                .photograph = kFlight,
                                .levelExponent = kMedium,
                                .cores = 8,
                                .triangles = 999'137,
                                .depthPixels = 999'137 * 13.6 / kTrianglesPerSeenDepthPixel,
                                .depthShare = 196'685'059.0 / 203'865'984,
                                .leaves = 0.16 * 168 * 1272 * 954,
                                .octreeShare = 0.15,
                                .orthophoto = {8971, 12039},
                                .copyWeight = kFlightMediumCopy,
                                .colourSeconds = 2.4,
                                .within = kAtMedium};

WalkedJob walk(WalkedJob job, const char* name, int cores, const std::array<double, kStages>& seconds) {
    job.name = name;
    job.cores = cores;
    job.seconds = seconds;
    return job;
}

/// A walk on eight cores whose depth maps had `depthPixels` pixels of depth.
WalkedJob walkWithDepthPixels(WalkedJob job, const char* name, double depthPixels,
                              const std::array<double, kStages>& seconds) {
    job.depthPixels = depthPixels;
    job.depthShare.reset();
    return walk(job, name, 8, seconds);
}

/// Under load the stages' rates against each other move, which no weight foresees: there the walks' own limit holds, a
/// factor of two.
constexpr double kUnderLoad = 2;

/// A walk under load, held to `kUnderLoad`.
WalkedJob walkUnderLoad(const WalkedJob& job, const char* name, int cores, const std::array<double, kStages>& seconds) {
    WalkedJob walked = walk(job, name, cores, seconds);
    walked.within = kUnderLoad;
    return walked;
}

// The walks of the long jobs in the window that timed each stage of the present code: `ranch`, 75 photographs of 2000
// x 1500; the rendered flight, 168 of 3600 x 2700; `beach`, 18 of 4000 x 2250; each on the cores it had of the shared
// machine: the flight on eight beside other work on the other seven, `ranch` on seven beside the flight's walk or on
// eight, `beach` on fifteen in the clean clone's tests, on eight or on seven beside the flight's walk. The depth maps'
// preparation is what they printed as its time, the rest of their stage is their maps'; the copy's time is taken from
// the texture's, under whose name it goes.
const WalkedJob kWalkedJobs[] = {
    walk(kFlightAtLow, "the flight at Low", 8, {8.5, 147.7, 2.8, 0.1, 23.9, 14.5, 2.0, 6.5}),
    walk(kFlightAtLow, "the flight at Low, walked again", 8, {8.6, 149.3, 2.6, 0.1, 24.2, 14.5, 2.0, 6.3}),
    walk(kFlightAtLow, "the flight at Low, a later build", 8, {8.1, 151.6, 2.7, 0.2, 24.3, 14.6, 2.0, 6.8}),
    walk(kFlightAtLow, "the flight at Low, a later build again", 8, {8.3, 147.0, 2.6, 0.2, 24.7, 14.5, 2.0, 6.2}),
    walk(kFlightAtLow, "the flight at Low, the latest build", 8, {7.8, 144.8, 2.5, 0.1, 24.5, 14.0, 2.0, 6.0}),
    walk(kFlightAtLow, "the flight at Low, other weights", 8, {8.1, 146.4, 2.7, 0.1, 25.0, 14.9, 2.0, 6.2}),
    walk(kRanchAtLow, "ranch at Low on seven cores", 7, {1.1, 25.7, 0.3, 0.1, 5.6, 2.1, 0.3, 3.2}),
    walk(kRanchAtLow, "ranch at Low on eight cores", 8, {0.9, 23.8, 0.4, 0.0, 5.2, 2.0, 0.3, 3.0}),
    // On seven cores under a load of 13 to 19, where the depth maps slowed far more than the true orthophoto: it
    // printed that the maps took 1.1 times and the orthophoto 0.49 times their shares of the weights of its build; the
    // maps' preparation, the fusion, the mesh and the texture share the rest as in the walks above.
    walkUnderLoad(kRanchAtLow, "ranch at Low on seven loaded cores", 7, {2.4, 60.7, 0.8, 0.2, 10.9, 4.4, 0.5, 4.8}),
    // Under a load of 35 to 82 on seven cores, where every stage took six to ten times as long.
    walkUnderLoad(kRanchAtLow, "ranch at Low on seven cores under a heavy load", 7,
                  {8.3, 239.3, 3.1, 0.1, 41.0, 19.4, 2.0, 19.0}),
    // Weighed as before under a load of 37 to 43, where it showed twice the time left in the texture.
    walkUnderLoad(kRanchAtLow, "ranch at Low on seven cores under a heavy load, another walk", 7,
                  {6.9, 190.6, 3.3, 0.1, 40.0, 8.9, 1.0, 12.0}),
    walk(kBeachAtHigh, "beach at High on fifteen cores", 15, {1.0, 228.3, 7.3, 0.5, 95.3, 17.4, 0.3, 1.7}),
    walk(kBeachAtHigh, "beach at High on fifteen cores, a later build", 15,
         {1.0, 233.3, 6.6, 0.4, 103.0, 16.2, 0.3, 1.6}),
    walk(kBeachAtHigh, "beach at High on fifteen cores, walked again", 15,
         {1.1, 229.0, 6.5, 0.5, 93.6, 16.3, 0.3, 1.7}),
    walk(kBeachAtHigh, "beach at High on eight cores", 8, {1.6, 403.6, 9.1, 0.4, 110.0, 17.2, 0.3, 1.9}),
    walk(kBeachAtHigh, "beach at High on eight cores, walked again", 8, {1.6, 404.3, 9.0, 0.5, 104.5, 17.4, 0.3, 1.9}),
    walk(kBeachAtHigh, "beach at High on seven loaded cores", 7, {1.7, 457.7, 9.5, 0.4, 113.5, 17.4, 0.3, 1.9}),
    walk(kBeachAtLow, "beach at Low on fifteen cores", 15, {0.6, 7.4, 0.1, 0.1, 5.5, 1.5, 0.1, 1.6}),
    walk(kBeachAtLow, "beach at Low on fifteen cores, walked again", 15, {0.6, 7.5, 0.1, 0.1, 5.4, 1.4, 0.1, 1.6}),
    walk(kFlightAtMedium, "the flight at Medium", 8, {11.0, 4255.8, 91.3, 4.4, 459.5, 100.2, 3.7, 8.7}),
    walk(kFlightAtMedium, "the flight at Medium, walked again", 8, {11.0, 4214.0, 92.0, 4.3, 459.0, 100.4, 3.7, 8.5}),
    walk(kFlightAtMedium, "the flight at Medium, a later build", 8, {11.2, 4243.3, 91.3, 4.0, 458.4, 98.0, 3.7, 8.8}),
    // On another kind of machine, whose cores ran the depth maps 2.1 to 2.2 times as fast as the machine of the walks
    // above and the surface, the texture and the true orthophoto only 1.2 to 1.6 times, beside other work on the other
    // seven cores (load 10 to 27). The stages after the maps are weighed at the pace that the maps measure there
    // (`MachinePace`), and each walk is held to its level's limit. The copy's time is not printed there: it is taken as
    // the same share of the texture's as above.
    walk(kFlightAtLow, "the flight at Low on another machine", 8, {4.9, 65.8, 2.0, 0.1, 14.9, 11.3, 1.6, 5.0}),
    walk(kFlightAtMedium, "the flight at Medium on another machine", 8,
         {9.6, 1961.1, 77.8, 2.6, 304.5, 78.9, 2.9, 6.4}),
    // Two later walks on that machine: on its seven other cores beside a walk on the eight (load 5 to 13), and on the
    // eight beside other work on the seven (load 3 to 14).
    walk(kFlightAtLow, "the flight at Low on another machine, on seven cores", 7,
         {5.2, 72.8, 2.1, 0.1, 16.5, 11.7, 1.7, 5.1}),
    walk(kFlightAtLow, "the flight at Low on another machine, walked again", 8,
         {4.6, 66.1, 1.9, 0.0, 15.2, 11.2, 1.6, 5.0}),
    // On the other kind of machine on fifteen cores, alone and again beside other work that began on the same cores
    // (load up to 12): the maps went 1.7 to 1.8 times as fast as on eight, the surface 1.35 to 1.45 times, the texture
    // and the true orthophoto 1.0 to 1.5 times, nearly at the maps' pace against the machine of the weights. Weighed as
    // the stages after the maps go with the cores on the machine of the weights, the time left read 1.35 and 1.42 times
    // the truth as the maps ended; they are weighed as they go with the cores there
    // (`kAfterTheMapsOnAllCoresOfTheOtherKind`).
    walk(kBeachAtHigh, "beach at High on another machine, fifteen cores", 15,
         {0.8, 113.1, 5.5, 0.4, 49.3, 11.6, 0.3, 1.3}),
    walk(kBeachAtHigh, "beach at High on another machine, fifteen cores, walked again", 15,
         {0.8, 118.8, 5.5, 0.3, 48.6, 9.4, 0.3, 1.2}),
    walk(kBeachAtHigh, "beach at High on another machine, eight cores", 8,
         {1.2, 202.1, 7.4, 0.4, 66.2, 11.9, 0.3, 1.3}),
    walk(kRanchAtMedium, "ranch at Medium on eight cores", 8, {1.2, 612.0, 13.1, 0.4, 100.4, 33.7, 1.0, 3.5}),
    // Beside the flight's walk under a load of 21, where the surface slowed 3.4 times and the maps 2.3 times against
    // the walk on eight cores.
    walkUnderLoad(kRanchAtMedium, "ranch at Medium on seven loaded cores", 7,
                  {1.5, 1644.8, 53.6, 0.6, 368.3, 52.6, 1.0, 7.1}),
    // On the other kind of machine, on eight cores beside other work on the other seven (load 3 to 22), where the maps
    // went 2.1 times as fast against the machine of the weights and the texture 1.3 times: its surface has 1.8 times
    // the triangles that its depth maps foresee, and its texture took 7.0 % of the job for 2.2 % of the bar weighed by
    // them. The copy's time is not printed there: it is taken as the same share of the texture's as above.
    walk(kRanchAtMedium, "ranch at Medium on another machine", 8, {0.945, 279.9, 9.8, 0.2, 63.3, 25.8, 0.8, 2.5}),
    // On that machine once the texture's steps and the surface's parts were weighed by their cost on the job's cores:
    // `ranch` on eight cores beside other work on the other seven (load 2 to 12), the flight on eight beside heavier
    // work (load 2 to 28). The copy's time is taken as the same share of the texture's as above. In the flight's walk
    // at Low the load slowed the maps (81.4 s against 66 s in the walks above), so that they measured a slower pace,
    // while its texture and true orthophoto went no faster than on the machine of the weights: as the mesh ends the
    // time left reads 0.75 of the truth, and that walk keeps the walks' own limit.
    walk(kRanchAtLow, "ranch at Low on another machine, its texture weighed by its steps", 8,
         {0.6, 10.9, 0.2, 0.1, 2.6, 1.6, 0.2, 2.4}),
    walk(kRanchAtMedium, "ranch at Medium on another machine, its texture weighed by its steps", 8,
         {0.9, 285.0, 10.4, 0.3, 63.9, 28.0, 0.9, 2.7}),
    walkUnderLoad(kFlightAtLow, "the flight at Low on another machine, its texture weighed by its steps", 8,
                  {5.1, 81.4, 2.2, 0.1, 16.3, 14.3, 2.0, 6.4}),
    walk(kFlightAtMedium, "the flight at Medium on another machine, its texture weighed by its steps", 8,
         {9.2, 2085.6, 81.2, 1.2, 298.6, 82.1, 2.9, 6.9}),
    // On that machine once the labelling's cycles were weighed by their times, on eight cores beside other work on the
    // other seven (load 4 to 37): as walked it showed 0.68 of the time left 20 s before the surface's end, where the
    // texture's 356,592 triangles were still the 197,000 that its maps foresee. The copy's time is taken as above.
    walk(kRanchAtMedium, "ranch at Medium on another machine, its labelling's cycles weighed by their times", 8,
         {0.9, 276.4, 9.6, 0.2, 62.3, 23.9, 0.8, 2.6}),
    // Once the texture was weighed by its triangles' views, on the seven other cores beside the flight's walk on the
    // eight and other work on the seven (load 8 to 34, falling as the maps went): its maps took 1.6 times as long as
    // above and the stages after them 1.3 times.
    walkUnderLoad(kRanchAtMedium,
                  "ranch at Medium on another machine on seven loaded cores, its texture weighed by "
                  "its triangles' views",
                  7, {2.7, 436.9, 12.4, 0.3, 89.4, 25.1, 0.8, 2.7}),
    // Walked again beside heavier work on the seven (load 1 to 46), under which the maps took twice as long as above.
    walkUnderLoad(kRanchAtMedium, "ranch at Medium on another machine on seven loaded cores, walked again", 7,
                  {1.7, 566.3, 12.0, 0.2, 68.9, 25.1, 0.8, 2.9}),
    // The same walks' jobs at Low, under the same loads.
    walkUnderLoad(kRanchAtLow, "ranch at Low on another machine on seven loaded cores", 7,
                  {1.7, 30.4, 0.9, 0.1, 7.4, 3.7, 0.5, 5.6}),
    walkUnderLoad(kRanchAtLow, "ranch at Low on another machine on seven loaded cores, walked again", 7,
                  {2.5, 38.7, 0.9, 0.1, 8.2, 3.2, 0.4, 3.5}),
    // Later walks on that machine on eight cores beside other work on the other seven: `ranch` three times (load 4 to
    // 37, 10 to 31 and 2 to 8), the flight (load 11 to 44) and `beach` at High (load 20 to 29), and the flight
    // once more (load 2 to 72). The copy's time is taken as the same share of the texture's as above.
    walk(kRanchAtLow, "ranch at Low on another machine, its labelling's cycles weighed by their times", 8,
         {0.6, 10.3, 0.3, 0.0, 2.5, 1.5, 0.2, 2.2}),
    walk(kRanchAtLow, "ranch at Low on another machine, a later build", 8, {0.7, 10.4, 0.2, 0.0, 2.5, 1.6, 0.2, 2.3}),
    walk(kRanchAtMedium, "ranch at Medium on another machine, a later build", 8,
         {1.0, 277.0, 10.1, 0.3, 62.6, 24.5, 0.7, 2.6}),
    walk(kRanchAtLow, "ranch at Low on another machine, the latest build", 8,
         {0.6, 10.4, 0.3, 0.0, 2.6, 1.5, 0.2, 2.3}),
    walk(kRanchAtMedium, "ranch at Medium on another machine, the latest build", 8,
         {0.9, 276.4, 9.6, 0.2, 61.4, 24.8, 0.7, 2.5}),
    walk(kFlightAtLow, "the flight at Low on another machine, the latest build", 8,
         {4.8, 67.3, 1.9, 0.1, 15.0, 11.2, 1.5, 5.2}),
    walk(kFlightAtMedium, "the flight at Medium on another machine, the latest build", 8,
         {8.2, 2002.0, 80.5, 1.2, 296.4, 73.9, 2.7, 6.5}),
    walk(kFlightAtLow, "the flight at Low on another machine, the latest build walked again", 8,
         {4.7, 64.4, 1.9, 0.1, 14.5, 11.0, 1.5, 4.9}),
    walk(kFlightAtMedium, "the flight at Medium on another machine, the latest build walked again", 8,
         {8.0, 1971.5, 79.0, 1.1, 299.0, 73.6, 2.7, 6.4}),
    walk(kBeachAtHigh, "beach at High on another machine, eight cores, the latest build", 8,
         {1.3, 207.2, 7.5, 0.3, 67.5, 10.6, 0.3, 1.4}),
    // `ranch` on the seven other cores of that machine beside other work on them (load 18 to 29), under which its maps
    // took 2.5 times as long as on eight, and the stages after them 2.4 times.
    walkUnderLoad(kRanchAtLow, "ranch at Low on another machine on seven loaded cores, the latest build", 7,
                  {0.8, 12.0, 0.2, 0.1, 2.6, 1.7, 0.2, 2.3}),
    walkUnderLoad(kRanchAtMedium, "ranch at Medium on another machine on seven loaded cores, the latest build", 7,
                  {1.4, 698.9, 26.5, 0.3, 163.0, 37.3, 1.1, 7.8}),
    // `beach` on fifteen cores in two clean clones' runs of every test, beside the other tests, once the texture was
    // weighed by its triangles' views. The copy's time is taken as above.
    walk(kBeachAtHigh, "beach at High on another machine, fifteen cores, a clean clone's run", 15,
         {0.9, 114.6, 5.8, 0.3, 49.9, 9.3, 0.3, 1.3}),
    walk(kBeachAtHigh, "beach at High on another machine, fifteen cores, another clean clone's run", 15,
         {0.8, 110.1, 5.6, 0.3, 48.9, 9.2, 0.3, 1.2}),
    // On a third kind of machine, whose depth maps went 2.6 to 3.2 times as fast as on the other kind and the stages
    // after them 1.4 to 1.6 times, on eight cores beside other work on the other seven: main before the triangles'
    // forecast from the maps' pixels of depth, the texture's measured pace and the grouped probe (load 15 to 42), after
    // them (load 3 to 13, the flight beside a clean clone's tests), and `ranch` once more (load 16 to 29). The copy's
    // time is taken as the same share of the texture's as above. Their maps' pixels of depth are those that the walks
    // counted.
    walkWithDepthPixels(kBeachAtHigh, "beach at High on a third kind of machine", 16'961'242,
                        {0.8, 77.0, 4.8, 0.1, 46.9, 6.6, 0.2, 0.8}),
    walkWithDepthPixels(kRanchAtLow, "ranch at Low on a third kind of machine", 638'305,
                        {0.4, 3.5, 0.1, 0.1, 1.9, 1.1, 0.1, 1.3}),
    walkWithDepthPixels(kRanchAtMedium, "ranch at Medium on a third kind of machine", 25'534'585,
                        {0.6, 95.7, 7.2, 0.1, 44.8, 15.0, 0.4, 1.5}),
    walkWithDepthPixels(kFlightAtLow, "the flight at Low on a third kind of machine", 5'715'696,
                        {3.3, 21.7, 1.1, 0.1, 10.5, 7.6, 1.0, 3.5}),
    walkWithDepthPixels(kFlightAtMedium, "the flight at Medium on a third kind of machine", 196'685'059,
                        {5.3, 666.5, 49.6, 0.6, 195.5, 47.1, 1.7, 5.0}),
    walkWithDepthPixels(kBeachAtHigh, "beach at High on a third kind of machine, a later build", 16'961'242,
                        {0.7, 76.3, 4.7, 0.2, 45.9, 6.4, 0.2, 0.8}),
    walkWithDepthPixels(kRanchAtLow, "ranch at Low on a third kind of machine, a later build", 638'305,
                        {0.4, 3.5, 0.1, 0.0, 1.9, 1.1, 0.1, 1.4}),
    walkWithDepthPixels(kRanchAtMedium, "ranch at Medium on a third kind of machine, a later build", 25'534'585,
                        {0.6, 93.6, 7.1, 0.1, 42.0, 14.9, 0.4, 1.5}),
    walkWithDepthPixels(kFlightAtLow, "the flight at Low on a third kind of machine, a later build", 5'715'696,
                        {3.6, 22.2, 1.1, 0.1, 10.9, 7.5, 1.0, 3.1}),
    walkWithDepthPixels(kFlightAtMedium, "the flight at Medium on a third kind of machine, a later build", 196'685'059,
                        {5.7, 656.5, 53.9, 0.5, 192.1, 45.8, 1.7, 3.5}),
    walkWithDepthPixels(kRanchAtLow, "ranch at Low on a third kind of machine, walked again", 638'305,
                        {0.4, 3.5, 0.1, 0.0, 1.9, 1.0, 0.1, 1.3}),
    walkWithDepthPixels(kRanchAtMedium, "ranch at Medium on a third kind of machine, walked again", 25'534'585,
                        {0.5, 89.4, 6.9, 0.1, 44.6, 14.3, 0.4, 1.5}),
    // Walked again on that machine (load 6 to 12), and `ranch` and `beach` once the stages after the maps were weighed
    // beyond the other kind's pace (load 7 to 12).
    walkWithDepthPixels(kBeachAtHigh, "beach at High on a third kind of machine, walked again", 16'961'242,
                        {0.8, 78.7, 4.8, 0.1, 46.0, 6.4, 0.2, 0.8}),
    walkWithDepthPixels(kRanchAtLow, "ranch at Low on a third kind of machine, weighed beyond the other kind's pace",
                        638'305, {0.4, 3.3, 0.1, 0.0, 1.9, 1.0, 0.1, 1.4}),
    walkWithDepthPixels(kRanchAtMedium,
                        "ranch at Medium on a third kind of machine, weighed beyond the other kind's pace", 25'534'585,
                        {0.6, 91.3, 6.4, 0.1, 44.5, 14.3, 0.4, 1.5}),
    walkWithDepthPixels(kBeachAtHigh, "beach at High on a third kind of machine, weighed beyond the other kind's pace",
                        16'961'242, {0.7, 72.6, 4.7, 0.2, 47.4, 6.5, 0.2, 0.8}),
};

/// How the estimates of a replayed job went: how many of its reports had one, and the farthest that one lay from the
/// time really left, beyond the 2 s that whole seconds cannot tell apart.
struct Replay {
    int counted = 0;
    int estimated = 0;
    /// Of those, the reports after the depth maps.
    int countedAfterTheMaps = 0;
    int estimatedAfterTheMaps = 0;
    double firstShown = -1;
    /// That estimate over the time left.
    double firstShare = 0;
    /// As a ratio of the estimate and the time left, the larger over the smaller.
    double farthest = 1;
    double farthestAt = 0;
    /// That estimate over the time left.
    double farthestShare = 1;
    /// As `farthest`, of the reports after the depth maps.
    double farthestAfterTheMaps = 1;
    /// As `farthestShare`, of the reports in the last tenth of the maps' time.
    double asTheMapsEnd = 1;
    std::vector<double> bar;
};

/// The job replayed as the dialog estimates it, five times a second, on the bar that the stages' weights make of its
/// measured times, each stage going evenly: as the reconstruction does, the stages after the maps are weighed at the
/// pace that the maps measure, the orthophoto again by the surface once it is made, the texture and the copy by its
/// triangles as the texture begins, and until then the rest is foreseeable only while the doubt of the triangles
/// foreseen, and that of the pace, cannot put the time left out by more than a quarter.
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
    QObject::connect(&root.keys(), &Approximator::Keys::restForeseeableChanged,
                     [&](bool foreseeable) { estimate.setRestForeseeable(foreseeable); });
    const ReconstructionSizes sizes = sizesOf(job, false);
    const std::array<double, kStages> foreseen = weightsOf(sizes, job, false);
    const std::array<double, kStages> learnt = weightsOf(sizesOf(job, true), job, false);
    const std::array<double, kStages> foreseenElsewhere = weightsOf(onTheOtherKind(sizes), job, false);
    const std::array<double, kStages> learntElsewhere = weightsOf(onTheOtherKind(sizesOf(job, true)), job, false);
    const ReconstructionSizes depthPixels = sizesOnceTheMapsAreCounted(job);
    const std::array<double, kStages> mapsCounted = weightsOf(depthPixels, job, false);
    const std::array<double, kStages> mapsCountedElsewhere = weightsOf(onTheOtherKind(depthPixels), job, false);
    const ReconstructionSizes octree = sizesOnceTheOctreeIsCounted(job);
    const std::array<double, kStages> counted = weightsOf(octree, job, false);
    const std::array<double, kStages> countedElsewhere = weightsOf(onTheOtherKind(octree), job, false);
    const auto onEitherKind = [](const std::array<double, kStages>& model, const std::array<double, kStages>& other,
                                 std::size_t stage) {
        return PartSeconds{model[stage], other[stage]};
    };
    // As the reconstruction's, the depth maps' part holds their preparation and their maps; each stage after them has a
    // part of its own, weighed at the machine's pace.
    const auto main = root.main(kStages - kDepthMaps);
    main->setPart(0, foreseen[kPreparation] + foreseen[kDepthMaps]);
    const auto maps = main->part(0).main({foreseen[kPreparation], foreseen[kDepthMaps]});
    MachinePace pace(*main, 0, foreseen[kPreparation] + foreseen[kDepthMaps], [&] { return now; });
    pace.setPreparation(depthMapPreparationShare(sizes));
    const auto partOf = [](std::size_t stage) { return stage - kDepthMaps; };
    const auto proxyOf = [&](std::size_t stage) -> Approximator::Proxy& {
        return stage <= kDepthMaps ? maps->part(stage) : main->part(partOf(stage));
    };
    for (std::size_t stage = kFusion; stage < kStages; ++stage)
        pace.setPart(partOf(stage), onEitherKind(foreseen, foreseenElsewhere, stage));
    TrianglesForesight foresight(*main, sizes, kDialogsMaxTriangles, pace.seconds(), &pace);
    // The maps saved so far are taken to have the share of pixels of depth that all of them have.
    DepthPixelsForesight mapsSoFar(*main, 0, [&](double) {
        pace.setPart(partOf(kTexture), onEitherKind(mapsCounted, mapsCountedElsewhere, kTexture));
        pace.setPart(partOf(kCopy), mapsCounted[kCopy]);
        pace.setPart(partOf(kOrthophoto), onEitherKind(mapsCounted, mapsCountedElsewhere, kOrthophoto));
        foresight.learnTriangles(depthPixels, kTrianglesDoubt);
    });
    mapsSoFar.mapStored(std::int64_t(job.depthPixels), std::int64_t(sizes.depthMaps.mapMegapixels * 1e6));

    double end = 0;
    std::array<double, kStages + 1> starts{};
    for (std::size_t part = 0; part < kStages; ++part)
        starts[part + 1] = end += job.seconds[part];
    std::size_t part = 0;
    bool surfaceMade = false;
    bool octreeCounted = false;
    for (int tick = 1; tick <= std::lround(end * 5); ++tick) {
        const double t = tick * 0.2;
        now = milliseconds(tick * 200);
        while (part < kStages && t > starts[part + 1]) {
            proxyOf(part).finish();
            ++part;
            if (part == kFusion) {
                // The reconstruction counts the maps' pixels of depth, which weigh the parts that the triangles do.
                pace.setPart(partOf(kTexture), onEitherKind(mapsCounted, mapsCountedElsewhere, kTexture));
                pace.setPart(partOf(kCopy), mapsCounted[kCopy]);
                pace.setPart(partOf(kOrthophoto), onEitherKind(mapsCounted, mapsCountedElsewhere, kOrthophoto));
                foresight.learnTriangles(depthPixels, kTrianglesDoubtOfTheDepthPixels);
            }
            if (part == kTexture) {
                pace.setPart(partOf(kTexture), onEitherKind(learnt, learntElsewhere, kTexture));
                pace.setPart(partOf(kCopy), learnt[kCopy]);
                foresight.textureWeighed();
            }
            if (part == kCopy)
                pace.setPart(partOf(kCopy), job.copyWeight);
            if (part < kStages && part != kDepthMaps && part != kCopy)
                estimate.beginStage(milliseconds(std::llround(starts[part] * 1000)));
        }
        if (part == kMesh && !octreeCounted && t > starts[kMesh] + job.octreeShare * job.seconds[kMesh]) {
            // The texture, its copy and the true orthophoto are weighed by the triangles that the octree foresees.
            octreeCounted = true;
            pace.setPart(partOf(kTexture), onEitherKind(counted, countedElsewhere, kTexture));
            pace.setPart(partOf(kCopy), counted[kCopy]);
            pace.setPart(partOf(kOrthophoto), onEitherKind(counted, countedElsewhere, kOrthophoto));
            foresight.learnTriangles(octree, kTrianglesDoubtOfTheOctree);
        }
        if (part == kMesh && !surfaceMade && t > starts[kMesh + 1] - job.colourSeconds) {
            // The reconstruction weighs the true orthophoto again, the texture once the mesh is simplified and
            // coloured.
            surfaceMade = true;
            pace.setPart(partOf(kOrthophoto), onEitherKind(learnt, learntElsewhere, kOrthophoto));
        }
        if (part < kStages)
            Q_EMIT proxyOf(part).progressChanged((t - starts[part]) / job.seconds[part], now, 0ms);
        if (t >= end - 0.2)
            continue;
        ++result.counted;
        const bool afterTheMaps = part > kDepthMaps;
        result.countedAfterTheMaps += afterTheMaps ? 1 : 0;
        const auto left = estimate.remaining();
        if (!left)
            continue;
        ++result.estimated;
        result.estimatedAfterTheMaps += afterTheMaps ? 1 : 0;
        const double truth = end - t;
        const double seconds = double(left->count()) / 1000;
        if (result.firstShown < 0) {
            result.firstShown = t;
            result.firstShare = seconds / truth;
        }
        const double off = std::max(seconds / truth, truth / seconds);
        if (afterTheMaps && std::abs(seconds - truth) > 2)
            result.farthestAfterTheMaps = std::max(result.farthestAfterTheMaps, off);
        if (part == kDepthMaps && t > starts[kFusion] - 0.1 * job.seconds[kDepthMaps] &&
            std::abs(seconds - truth) > 2 && off > std::max(result.asTheMapsEnd, 1 / result.asTheMapsEnd))
            result.asTheMapsEnd = seconds / truth;
        if (std::abs(seconds - truth) > 2 && off > result.farthest) {
            result.farthest = off;
            result.farthestShare = seconds / truth;
            result.farthestAt = t;
        }
    }
    return result;
}

} // namespace

// Every walk that timed the reconstruction's stages, replayed as the dialog estimates it on a fake clock: an estimate
// shows for most of each job of a minute or more, and at Low and High none lies farther than a quarter from the time
// that was really left; at Medium 1.7 times, and 2 under load. Weighed as before, a depth map's reading and
// undistortion at full size weighed three times what it takes, so that at Low the maps weighed twice their time
// against the stages after them: as the maps ended the flight at Low showed half the time left (1.93 to 2.01 times
// short), `beach` at Low a third, `ranch` at Low 0.68 to 0.76; `beach` at High under load was 2.0 times off at the
// texture's end, the jobs at Medium 1.63 to 2.13. On the other kind of machine the stages after the maps go at a
// common rate of their own, which the whole job's does not foresee: estimated only while a stage agreed with the whole
// job's rate, the flight at Low there on seven cores had an estimate at 13 of the 184 reports after the maps, and at
// 65 % of all. With the texture weighed by the triangles guessed from the depth maps' pixels to its end, `ranch` at
// Medium there, whose surface has 1.8 times the guess, showed 0.495 of the time left as its mesh ended (2.02 times).
// With the stages after the maps weighed as on the machine of the weights, as its maps ended the flight at Low there
// showed 0.60 to 0.63 of the time left (1.60 to 1.68 times) and `ranch` at Medium 0.51 to 0.52 (1.92 to 1.96); weighed
// at the pace that the maps measure there, they are at worst 1.13 to 1.16 and 1.43 to 1.50 times off. On a third kind
// of machine, whose maps measured a pace of 0.16 to 0.19, held at 0.25, with the stages after them at its power of a
// half, the flight at Medium showed 0.61 to 0.63 of the time left at its texture's end, and before the maps measured
// their pace the time left read 0.64 to 0.75 of the truth (`beach` at High 1.33 times off, the flight at Low 1.42 to
// 1.48 as its maps' preparation ended); with the stages after the maps weighed beyond the other kind's pace and the
// time left hidden until the pace is measured, they are at worst 1.33 to 1.38 times off on the flight at Medium, 1.19
// to 1.21 on `beach` and 1.22 to 1.23 on the flight at Low.
TEST(ReconstructionCosts, TheWalkedJobsReplayedOnTheirWeightsGiveEstimatesWithinAQuarter) {
    for (const WalkedJob& job : kWalkedJobs) {
        SCOPED_TRACE(job.name);
        const Replay result = replay(job);
        // A stage's rate counts only after its first 3 s: a job of seconds has no estimate in most of its short stages.
        if (result.counted > 60 * 5) {
            EXPECT_GT(3 * result.estimated, 2 * result.counted)
                << result.estimated << " estimates of " << result.counted;
        }
        EXPECT_LE(result.farthest, job.within) << "at " << result.farthestAt << " s";
        EXPECT_TRUE(std::ranges::is_sorted(result.bar));
        std::cout << job.name << ": " << result.estimated << " estimates of " << result.counted << " ("
                  << result.estimatedAfterTheMaps << " of " << result.countedAfterTheMaps
                  << " after the depth maps, off by at most " << result.farthestAfterTheMaps << "), the first at "
                  << result.firstShown << " s, the farthest off by a factor of " << result.farthest << " ("
                  << result.farthestShare << " of the time left) at " << result.farthestAt << " s, as the maps end "
                  << result.asTheMapsEnd << " of it; each stage's share of the time over its share of the bar:";
        const std::array<double, kStages> weights = weightsOf(sizesOf(job, true), job, true);
        const double time = std::accumulate(job.seconds.begin(), job.seconds.end(), 0.0);
        const double weight = std::accumulate(weights.begin(), weights.end(), 0.0);
        for (std::size_t stage = 0; stage < kStages; ++stage)
            std::cout << ' ' << std::setprecision(2) << (job.seconds[stage] / time) / (weights[stage] / weight);
        std::cout << std::setprecision(6) << '\n';
    }
}

// On a machine whose depth maps go about six times as fast as their seconds and the stages after them about three
// times, in the window on eight cores beside other work, the first estimate, which comes in the maps' first seconds,
// holds within a quarter: the pace that the maps measure weighs the stages after them from the maps' own first seconds
// on. Measured only from a fifth of the maps, replayed they read 0.79 of the time left on `beach` at High and 0.71 on
// `ranch` at Medium, as the walks did (0.72 and 0.77). The copies' times are taken as above; the flight at Low, whose
// replayed first estimate comes in its maps' preparation, where in the window its parts go too unevenly to show one,
// first showed 0.91 of the time left at 14.3 s.
TEST(ReconstructionCosts, TheFirstEstimateInTheMapsOfAFasterMachineHoldsWithinAQuarter) {
    const WalkedJob walks[] = {
        walk(kBeachAtHigh, "beach at High", 8, {0.73, 76.3, 4.7, 0.2, 45.9, 6.3, 0.3, 0.8}),
        walk(kRanchAtMedium, "ranch at Medium", 8, {0.61, 93.6, 7.1, 0.1, 42.0, 14.6, 0.7, 1.5}),
        walk(kFlightAtMedium, "the flight at Medium", 8, {5.74, 656.5, 53.9, 0.5, 192.1, 44.8, 2.7, 3.5}),
    };
    for (const WalkedJob& job : walks) {
        SCOPED_TRACE(job.name);
        const Replay result = replay(job);
        EXPECT_GT(result.firstShown, 0);
        EXPECT_LT(result.firstShown, job.seconds[kPreparation] + job.seconds[kDepthMaps]) << "in the maps";
        EXPECT_GE(result.firstShare, 1 / 1.25) << "at " << result.firstShown << " s";
        EXPECT_LE(result.firstShare, 1.25) << "at " << result.firstShown << " s";
    }
}

/// The foresight of the triangles of `job` on eight cores, over a bar of one part that stands for its weights.
struct ForesightOnEightCores {
    explicit ForesightOnEightCores(const WalkedJob& job)
        : onEightCores(walk(job, "", 8, {})), sizes(sizesOf(onEightCores, false)) {}

    void report(double share) { Q_EMIT main->part(0).progressChanged(share, 0ms, 0ms); }
    bool foreseeable() const { return root.keys().isRestForeseeable(); }

    static std::shared_ptr<Approximator::Main> oneWeightedPart(Approximator::Root& root) {
        auto main = root.main(1);
        main->setPart(0, 1);
        return main;
    }
    double seconds() const {
        const std::array<double, kStages> weights = weightsOf(sizes, onEightCores, false);
        return std::accumulate(weights.begin(), weights.end(), 0.0);
    }

    const WalkedJob onEightCores;
    const ReconstructionSizes sizes;
    Approximator::Root root;
    const std::shared_ptr<Approximator::Main> main = oneWeightedPart(root);
    TrianglesForesight foresight{*main, sizes, kDialogsMaxTriangles, seconds()};
};

// Until the texture is weighed by its triangles they are a guess, of which `ranch`'s surface at Medium had 1.8 times
// and the flight's 0.7, and each triangle's seconds are a quarter either way: the rest is said to be foreseeable only
// while those doubts cannot put its time out by more than a quarter. On `ranch` at Medium it is while the maps hold
// most of the rest, and not from 0.90 of the bar to the mesh's end at 0.974, where the texture, its copy and the
// orthophoto do; on the flight at Low the texture's photographs weigh more than its triangles, and the doubt holds to
// the mesh's end at 0.89. Once the texture, weighed by its triangles, first reports, the rest is foreseeable again.
TEST(ReconstructionCosts, TheRestIsForeseeableOnlyWhileTheTrianglesGuessedCannotPutItOutByMoreThanAQuarter) {
    struct Case {
        const WalkedJob& job;
        double share;
        bool foreseeable;
    };
    for (const auto& [job, share, foreseeable] : {Case{kRanchAtMedium, 0.5, true}, Case{kRanchAtMedium, 0.92, false},
                                                  Case{kFlightAtLow, 0.5, true}, Case{kFlightAtLow, 0.88, true}}) {
        SCOPED_TRACE(testing::Message() << job.levelExponent << " " << job.views << " at " << share);
        ForesightOnEightCores watched(job);
        EXPECT_TRUE(watched.foreseeable());
        watched.report(share);
        EXPECT_EQ(watched.foreseeable(), foreseeable);
        watched.foresight.textureWeighed();
        EXPECT_EQ(watched.foreseeable(), foreseeable) << "before the texture's first report";
        watched.report(share + 0.01);
        EXPECT_TRUE(watched.foreseeable());
    }
}

// The leaves of each walked set's octree, with the share of its maps' pixels that have a depth, foresee the triangles
// that its texture works through within a tenth, as the walks counted them: one figure for every leaf foresaw 1.19
// times `beach`'s at High, whose maps have a depth at 42 % of their pixels, and 0.84 times `ranch`'s at Medium (91 %).
TEST(ReconstructionCosts, TheOctreesLeavesForeseeTheTrianglesByTheShareOfTheMapsPixelsThatHaveADepth) {
    struct Counted {
        const char* name;
        double views;
        double mapPixels;
        double depthPixels;
        double leaves;
        double triangles;
    };
    for (const auto& [name, views, mapPixels, depthPixels, leaves, triangles] :
         {Counted{"beach at High", 18, 40'500'000, 16'961'242, 13'067'419, 314'374},
          Counted{"ranch at Low", 75, 871'875, 638'305, 259'554, 8207},
          Counted{"ranch at Medium", 75, 28'103'250, 25'534'585, 10'513'497, 356'295},
          Counted{"the flight at Low", 168, 6'350'400, 5'715'696, 2'084'762, 64'571},
          Counted{"the flight at Medium", 168, 203'865'984, 196'685'059, 33'508'203, 999'247}}) {
        SCOPED_TRACE(name);
        ReconstructionSizes sizes{.views = views};
        sizes.depthMaps.mapMegapixels = mapPixels / 1e6;
        learnDepthPixels(sizes, depthPixels, kDialogsMaxTriangles);
        learnOctree(sizes, leaves, kDialogsMaxTriangles);
        EXPECT_LE(std::max(sizes.triangles / triangles, triangles / sizes.triangles), 1.1) << sizes.triangles;
    }
}

// Once the surface's octree is counted, its leaves foresee the triangles within a fifth: the rest that the guess from
// the maps hides on `ranch` at Medium from 0.90 of the bar, and on the flight at Medium through most of its surface, is
// foreseeable then, on `ranch` to 0.93 of the bar, where the texture, its copy and the orthophoto make the most of it.
TEST(ReconstructionCosts, OnceTheOctreeIsCountedTheRestIsForeseeableWhileItsLeavesCannotPutItOutByMoreThanAQuarter) {
    struct Case {
        const WalkedJob& job;
        double share;
        bool foreseeable;
    };
    for (const auto& [job, share, foreseeable] :
         {Case{kRanchAtMedium, 0.92, true}, Case{kRanchAtMedium, 0.95, false}, Case{kFlightAtMedium, 0.9, true}}) {
        SCOPED_TRACE(testing::Message() << job.levelExponent << " " << job.views << " at " << share);
        ForesightOnEightCores watched(job);
        watched.report(share);
        const bool guessed = watched.foreseeable();
        watched.foresight.learnTriangles(sizesOnceTheOctreeIsCounted(watched.onEightCores), kTrianglesDoubtOfTheOctree);
        watched.report(share);
        EXPECT_EQ(watched.foreseeable(), foreseeable);
        EXPECT_TRUE(!guessed || foreseeable) << "the octree's leaves are doubted less than the maps' guess";
    }
}

// As the maps go, the share of the pixels of those saved that have a depth is told where their pace is measured, at a
// fifth and at half of them, and not once they are done or before any is saved.
TEST(ReconstructionCosts, TheMapsSavedTellTheirShareOfPixelsOfDepthWhereThePaceIsMeasured) {
    Approximator::Root root;
    const auto main = root.main(2);
    main->setPart(0, 1);
    main->setPart(1, 1);
    std::vector<double> told;
    DepthPixelsForesight maps(*main, 0, [&](double share) { told.push_back(share); });
    const auto report = [&](double mapsDone) { Q_EMIT main->part(0).progressChanged(mapsDone, 0ms, 0ms); };
    report(0.25);
    EXPECT_THAT(told, testing::IsEmpty()) << "no map saved";
    maps.mapStored(30, 100);
    maps.mapStored(10, 100);
    report(0.3);
    report(0.4);
    maps.mapStored(60, 100);
    report(0.5);
    report(0.7);
    report(1);
    EXPECT_THAT(told, testing::ElementsAre(0.2, 1.0 / 3));
}

// A machine is told for another kind only where its maps' pace lies beyond the spread of their own fit, and faster:
// a slower pace is load, under which the weights stay. The third kind's pace of 0.16 to 0.19 is its own.
TEST(ReconstructionCosts, TheMachinesPaceIsTheMapsBeyondTheirFitAndNeverSlower) {
    struct Case {
        double mapsPace;
        double pace;
    };
    for (const auto& [mapsPace, pace] : {Case{0.9, 1}, Case{kMapsFitSpread, 1}, Case{0.425, 0.5}, Case{0.136, 0.16},
                                         Case{2, 1}, Case{0.1, kLeastPace}, Case{0, 1}}) {
        SCOPED_TRACE(mapsPace);
        EXPECT_DOUBLE_EQ(machinePace(mapsPace), pace);
    }
}

// On a machine whose maps go twice as fast as the weights', the stages after them go at 0.71 of their seconds, which
// the doubt of their power puts anywhere from 0.6 to 0.84 of them; beyond the other kind's pace they gain 0.45 of the
// power of what the maps gain more, and the doubt stays that at the other kind's, 1.17 times either way at most. That
// cannot put the time left out by more than a quarter, however much of it they are: 10 s of them with no maps left are
// foreseeable at any pace that is measured. Until the maps measure it the stages after them weigh their seconds, which
// on the fastest machine that the seconds speak for go at 2.75 times their weight against the maps': 10 s of them are
// foreseeable only while the maps have 60.1 s or more to go.
TEST(ReconstructionCosts, TheRestIsForeseeableOnlyWhileThePaceAfterTheMapsCannotPutItOutByMoreThanAQuarter) {
    struct Case {
        double pace;
        double mapsLeft;
        bool foreseeable;
    };
    for (const auto& [pace, mapsLeft, foreseeable] :
         {Case{1, 0, true}, Case{0.5, 0, true}, Case{0.25, 0, true}, Case{0.17, 0, true}, Case{kLeastPace, 0, true}}) {
        SCOPED_TRACE(testing::Message() << pace << " with " << mapsLeft << " s of the maps left");
        EXPECT_EQ(holdsWithThePaceDoubt(mapsLeft, 10, pace), foreseeable);
    }
    EXPECT_NEAR(weightAfterTheMaps(10, kLeastPace), 27.53, 0.01);
    for (const auto& [mapsLeft, foreseeable] : {std::pair{0.0, false}, {60.0, false}, {60.2, true}, {1000.0, true}}) {
        SCOPED_TRACE(testing::Message() << mapsLeft << " s of the maps left before the pace is measured");
        EXPECT_EQ(holdsUntilThePaceIsMeasured(mapsLeft, 10), foreseeable);
    }
}

// On the third kind of machine, whose maps took 0.135 to 0.16 of their seconds, the stages after them took 0.33 to 0.50
// of theirs: at its pace they weigh 0.36 to 0.39 against the maps' time, where the power of a half, held at a pace of
// 0.25, foresaw 0.27 to 0.32. Down to the other kind's pace the power of a half holds as before.
TEST(ReconstructionCosts, BeyondTheOtherKindsPaceTheStagesAfterTheMapsGainLessOfWhatTheMapsGain) {
    for (const double pace : {1.0, 0.8, kPaceOfTheOtherKind})
        EXPECT_DOUBLE_EQ(paceAfterTheMaps(pace), std::sqrt(pace)) << "at " << pace;
    for (const double mapsPace : {0.14, 0.16}) {
        SCOPED_TRACE(mapsPace);
        const double afterTheMaps = mapsPace * weightAfterTheMaps(1, machinePace(mapsPace));
        EXPECT_GT(afterTheMaps, 0.34);
        EXPECT_LT(afterTheMaps, 0.40);
    }
    EXPECT_LT(paceAfterTheMaps(0.2, -1), paceAfterTheMaps(0.2));
    EXPECT_GT(paceAfterTheMaps(0.2, 1), paceAfterTheMaps(0.2));
}

// The maps measure the pace at a fifth and at half of their share, and the parts after them weigh anew at it: the bar
// keeps what it showed, and its rest stands for the work by the new weights. Until the pace is measured the maps cannot
// hide the parts after them, which on the fastest machine would weigh far more; once measured, and once the maps are
// done, its doubt holds.
TEST(ReconstructionCosts, ThePartsAfterTheMapsWeighAtThePaceThatTheMapsMeasure) {
    Approximator::Root root;
    milliseconds now{0};
    std::vector<std::pair<double, double>> remaps;
    std::vector<double> bar;
    QObject::connect(&root, &Approximator::Base::barRemapped,
                     [&](double shown, double work) { remaps.emplace_back(shown, work); });
    QObject::connect(&root, &Approximator::Base::progressChanged,
                     [&](double progress, milliseconds, milliseconds) { bar.push_back(progress); });
    const auto main = root.main(2);
    constexpr double kMaps = 100;
    constexpr double kAfter = 50;
    main->setPart(0, kMaps);
    MachinePace pace(*main, 0, kMaps, [&] { return now; });
    pace.setPart(1, kAfter);
    const auto report = [&](double mapsDone, double seconds) {
        now = milliseconds(std::llround(seconds * 1000));
        Q_EMIT main->part(0).progressChanged(mapsDone, now, 0ms);
    };
    // Four times as fast as the weights beyond their fit's spread: the stages after them at about twice their weight.
    const double mapsPace = 0.25 * kMapsFitSpread;
    const double afterTheMaps = weightAfterTheMaps(1, 0.25);
    EXPECT_NEAR(afterTheMaps, 2, 0.1);
    report(0.1, 0.1 * kMaps * mapsPace);
    EXPECT_DOUBLE_EQ(pace.afterTheMaps(), 1);
    EXPECT_DOUBLE_EQ(pace.seconds(), kMaps + kAfter);
    EXPECT_FALSE(pace.holdsWithThePaceDoubt()) << "90 s of the maps left cannot hide 50 s after them on the fastest";
    report(0.2, 0.2 * kMaps * mapsPace);
    EXPECT_DOUBLE_EQ(pace.afterTheMaps(), afterTheMaps);
    EXPECT_DOUBLE_EQ(pace.seconds(), kMaps + afterTheMaps * kAfter);
    ASSERT_EQ(remaps.size(), 1u);
    EXPECT_DOUBLE_EQ(remaps[0].first, 0.2 * kMaps / (kMaps + kAfter));
    EXPECT_DOUBLE_EQ(remaps[0].second, 0.2 * kMaps / (kMaps + afterTheMaps * kAfter));
    EXPECT_TRUE(pace.holdsWithThePaceDoubt()) << "80 s of the maps left";
    // Measured again at half, at the same pace: the weights stay.
    report(0.5, 0.5 * kMaps * mapsPace);
    EXPECT_DOUBLE_EQ(pace.afterTheMaps(), afterTheMaps);
    EXPECT_EQ(remaps.size(), 1u);
    EXPECT_TRUE(pace.holdsWithThePaceDoubt());
    // Beyond half the maps are not measured again, however they go.
    report(0.9, 10 * kMaps);
    EXPECT_DOUBLE_EQ(pace.afterTheMaps(), afterTheMaps);
    report(1, 10 * kMaps);
    EXPECT_TRUE(pace.holdsWithThePaceDoubt());
    // A part weighed anew after the maps weighs at the pace too.
    pace.setPart(1, 2 * kAfter);
    EXPECT_DOUBLE_EQ(pace.seconds(), kMaps + afterTheMaps * 2 * kAfter);
    EXPECT_TRUE(std::ranges::is_sorted(bar));
}

// Before a fifth of the maps is done their pace is measured once, at the end of their own first seconds after their
// preparation, which goes at a pace of its own: the job's first estimate then weighs the stages after the maps at it.
// The fifth and the half measure it again, over the whole of the maps.
TEST(ReconstructionCosts, TheMapsOwnFirstSecondsMeasureThePaceBeforeTheJobsFirstEstimate) {
    Approximator::Root root;
    milliseconds now{0};
    std::vector<double> bar;
    QObject::connect(&root, &Approximator::Base::progressChanged,
                     [&](double progress, milliseconds, milliseconds) { bar.push_back(progress); });
    const auto main = root.main(2);
    constexpr double kMaps = 100;
    constexpr double kAfter = 50;
    constexpr double kPreparation = 0.05;
    main->setPart(0, kMaps);
    MachinePace pace(*main, 0, kMaps, [&] { return now; });
    pace.setPreparation(kPreparation);
    pace.setPart(1, kAfter);
    const auto report = [&](double mapsDone, milliseconds at) {
        now = at;
        Q_EMIT main->part(0).progressChanged(mapsDone, now, 0ms);
    };
    // The preparation takes its seconds, 5 s; then the maps go four times as fast as theirs beyond their fit's spread.
    const double mapsPace = 0.25 * kMapsFitSpread;
    const auto mapsAt = [&](milliseconds own) {
        return kPreparation + double(own.count()) / 1000 / (mapsPace * kMaps);
    };
    report(kPreparation / 2, 2500ms);
    report(kPreparation, 5000ms);
    report(mapsAt(2000ms), 7000ms);
    EXPECT_DOUBLE_EQ(pace.afterTheMaps(), 1) << "within the maps' first seconds";
    EXPECT_FALSE(pace.holdsWithThePaceDoubt()) << "the fastest machine could put the time left out";
    report(mapsAt(kMapsFirstSeconds), 5000ms + kMapsFirstSeconds);
    EXPECT_NEAR(pace.afterTheMaps(), weightAfterTheMaps(1, 0.25), 1e-9) << "the maps' own pace, not the preparation's";
    EXPECT_NEAR(pace.seconds(), kMaps + weightAfterTheMaps(kAfter, 0.25), 1e-9);
    EXPECT_TRUE(pace.holdsWithThePaceDoubt()) << "most of the maps left";
    // Measured once: the maps' next seconds, far slower, leave it.
    report(mapsAt(kMapsFirstSeconds) + 0.005, 13s);
    EXPECT_NEAR(pace.afterTheMaps(), weightAfterTheMaps(1, 0.25), 1e-9);
    // At a fifth the whole of the maps measures it again, the preparation too: 17 s for 20 s of their weight, the
    // weights' own pace.
    report(0.2, 17s);
    EXPECT_DOUBLE_EQ(pace.afterTheMaps(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(bar));
}

// A machine of the other kind weighs the stages after the maps by its own share of the cores, and by none of it at the
// model's pace; on eight cores, where the seconds were measured, as the model does. The maps keep their own share.
TEST(ReconstructionCosts, TheOtherKindOfMachineWeighsTheStagesAfterTheMapsByHowTheyGoWithItsCores) {
    const auto sizesOn = [](int cores) {
        return reconstructionSizes(75, kRanch, kMedium, kSourceViews, kDialogsMaxTriangles, 0, {8471, 8432}, cores);
    };
    using Cost = double (*)(const ReconstructionSizes&);
    const Cost afterTheMaps[] = {cloudFusionSeconds, surfaceSeconds, textureSeconds, trueOrthophotoSeconds};
    for (const Cost cost : afterTheMaps)
        EXPECT_DOUBLE_EQ(cost(onTheOtherKind(sizesOn(8))), cost(sizesOn(8)));
    const ReconstructionSizes many = sizesOn(15);
    EXPECT_DOUBLE_EQ(depthMapSeconds(onTheOtherKind(many)), depthMapSeconds(many));
    // A third of the surface goes with the cores on the model's machine, more on the other kind; most of the fusion.
    EXPECT_LT(surfaceSeconds(onTheOtherKind(many)), 0.9 * surfaceSeconds(many));
    EXPECT_GT(cloudFusionSeconds(onTheOtherKind(many)), cloudFusionSeconds(many));

    const PartSeconds part{.onTheModelsKind = 10, .onTheOtherKind = 6};
    const struct {
        double pace;
        double seconds;
    } cases[] = {{1, 10}, {std::sqrt(kPaceOfTheOtherKind), 8}, {kPaceOfTheOtherKind, 6}, {kLeastPace, 6}};
    for (const auto& [pace, seconds] : cases)
        EXPECT_NEAR(part.at(pace), seconds, 1e-12) << "at " << pace;
    EXPECT_DOUBLE_EQ(PartSeconds::same(7).at(kPaceOfTheOtherKind), 7);
}

// Under load the maps go more slowly than their weights foresee, and the stages after them keep their weights.
TEST(ReconstructionCosts, ASlowerPaceOfTheMapsLeavesTheWeights) {
    Approximator::Root root;
    milliseconds now{0};
    const auto main = root.main(2);
    main->setPart(0, 100);
    MachinePace pace(*main, 0, 100, [&] { return now; });
    pace.setPart(1, 50);
    now = 40s;
    Q_EMIT main->part(0).progressChanged(0.2, now, 0ms);
    EXPECT_DOUBLE_EQ(pace.afterTheMaps(), 1);
    EXPECT_DOUBLE_EQ(pace.seconds(), 150);
    EXPECT_TRUE(pace.holdsWithThePaceDoubt());
}
