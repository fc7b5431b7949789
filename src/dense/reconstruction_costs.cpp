#include "dense/reconstruction_costs.h"

#include "core/progress/approximator.h"
#include "dense/depthmaps/workspace_preparation.h"
#include "io/result_copies.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/images/image_set.h"
#include "project/mesh/mesh.h"

#include <tbb/task_arena.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Wall seconds on eight cores for each unit of what the stage works through, each split into a part that goes with the
// cores and one that does not. Fitted, by the least squares of the logarithm of each stage's time against the depth
// maps', to every walk of the long jobs in the window of the present stages: the rendered flight (168 photographs of
// 9.7 megapixels) at Low six times and at Medium three times on eight cores beside other work on the other seven;
// `ranch` (75 of 3 megapixels) at Low and Medium on seven and eight; `beach` (18 of 9 megapixels) at High on seven,
// eight and fifteen cores and at Low on fifteen. The depth maps cost what their own stage weighs (`depthmap_costs.h`),
// whose fit to those walks lay within 0.85 to 1.15 of each, while their reading, undistortion and writing at full size
// had weighed 0.3 of theirs at Low against 0.6 to 0.8 at Medium and High: at Low the stages after them had taken 1.5 to
// 2.5 times their shares. With these every stage of those walks at Low and High takes 0.8 to 1.2 times its share
// against the depth maps', and the stages after the maps together 0.89 to 1.06 times theirs; at Medium 0.9 to 1.2, and
// 1.5 on `ranch` on seven cores under a load of 21, where the surface slowed 3.4 times and the maps 2.3. They are to be
// measured again as the stages change; the walks print each stage's share of the time and of the bar.
//
// On `beach` at High the depth maps took 405 s on eight cores and 230 s on fifteen, the surface 107 s and 94 s, the
// texture 17.6 s and 16.6 s, the true orthophoto 1.9 s and 1.7 s: of each, the share below goes with the cores.
constexpr double kDepthMapsOnAllCores = 0.925;
constexpr double kFusionSecondsPerView = 0.0013;
constexpr double kFusionSecondsPerMegapixel = 0.43;
constexpr double kFusionOnAllCores = 0.93;
/// Of the surface, its simplification and colours: its solver's rounds over each level of its octree cost about the
/// same on a small job as on a large one, beside the pixels of the depth maps that they fuse.
constexpr double kSurfaceSecondsPerJob = 4.2;
constexpr double kSurfaceSecondsPerMegapixel = 3.15;
constexpr double kSurfaceOnAllCores = 0.3;
/// The texture reads the photographs at its level and labels and colours the triangles; its copy among the results is
/// weighed apart, by the atlases. Most of a large mesh's time goes to the labelling's cuts, each of which works through
/// the triangles that one photograph sees: each of `beach`'s triangles at High is seen by 6.6 of its 18 photographs,
/// and its texture took 61 to 65 s a million triangles against the maps' rate on eight and fifteen cores, where those
/// of `ranch` and the flight at Medium, seen by 13.7 of 75 and 13.4 of 168, took about 1.6 times as long. A small set's
/// triangle is seen by a share of its photographs, a large one's by as many as its overlaps give, and each view fewer
/// takes 1.73 s a million triangles off. The large sets keep the 75 s that they were weighed: their surfaces had 1.8
/// and 0.7 times the triangles that their maps foresee, and the texture weighs those foreseen until the surface is
/// made, which a heavier weight would put out further on the flight. The texture went as fast on fifteen cores as on
/// eight: its cuts run on one core.
constexpr double kTextureSecondsPerMegapixel = 0.0075;
constexpr double kTextureSecondsPerMillionTriangles = 75;
constexpr double kTextureSecondsPerMillionTrianglesPerViewFewer = 1.73;
constexpr double kTextureOnAllCores = 0.1;
constexpr double kViewsPerTrianglePerPhotograph = 0.37;
constexpr double kMostViewsPerTriangle = 13.6;
/// Of the finishing, the texture's share (`finishMesh`): the simplification and the colours, which go under the
/// surface's name, have the rest, and the surface's seconds above hold them.
constexpr double kTextureShareOfFinishing = 0.1 / 0.125;
/// The true orthophoto, beside the other stages: a fixed cost, the image's pixels, the atlases' texels, and the blocks
/// that pass every triangle, as the drawing's own model weighs those.
constexpr double kOrthophotoSecondsPerJob = 1.4;
constexpr double kOrthophotoSecondsPerMegapixel = 0.019;
constexpr double kOrthophotoSecondsPerGigatexel = 18;
constexpr double kOrthophotoSecondsPerMillionTrianglesInABlock = 0.12;
constexpr double kOrthophotoOnAllCores = 0.25;
/// Without a texture, the simplification and the colours of a mesh, which are quick beside its surface.
constexpr double kFinishingSecondsPerMillionTriangles = 1;

/// A surface from depth maps has about this many triangles for each pixel of its maps: 314,000 on `beach` at High and
/// 264,000 on the flight of 168 photographs at Medium.
constexpr double kTrianglesPerDepthPixel = 0.007;
/// The texture's atlases hold about this many texels for each pixel of the photographs at its level, since each piece
/// of ground is seen by several of them: 24 megatexels of `beach`'s 162 megapixels, 202 of the flight's 1633.
constexpr double kAtlasTexelsPerPhotoPixel = 0.13;
/// A surface has about half as many vertices as triangles.
constexpr double kVerticesPerTriangle = 0.5;
/// The share of landmarks left out at each side of the ground that the orthophoto is first foreseen to cover: the
/// farthest lie on what only a photograph's edge sees, where the surface does not reach.
constexpr double kOutlyingLandmarks = 0.05;
constexpr double kMostOrthophotoSide = 1e6;
/// The cores on which the seconds above were measured.
constexpr double kMeasuredCores = 8;

double megapixels(QSize size) {
    return double(size.width()) * double(size.height()) / 1e6;
}

double orientedViews(const Bundle& bundle) {
    return double(
        std::ranges::count_if(bundle.views, [&](const auto& entry) { return bundle.isViewOriented(entry.first); }));
}

/// The span of `values` without their outlying share at either end.
double innerSpan(std::vector<double>& values) {
    if (values.empty())
        return 0;
    const auto at = [&](double share) {
        const auto position = values.begin() + std::ptrdiff_t(share * double(values.size() - 1));
        std::ranges::nth_element(values, position);
        return *position;
    };
    return at(1 - kOutlyingLandmarks) - at(kOutlyingLandmarks);
}

/// The orthophoto of the ground that most landmarks lie on.
QSize landmarksImage(const Bundle& bundle, double resolution) {
    std::vector<double> eastings;
    std::vector<double> northings;
    for (const auto& [id, landmark] : bundle.landmarks) {
        eastings.push_back(landmark.position.x());
        northings.push_back(landmark.position.y());
    }
    const auto side = [&](std::vector<double>& values) {
        return int(std::clamp(std::floor(innerSpan(values) / resolution) + 1, 1.0, kMostOrthophotoSide));
    };
    return {side(eastings), side(northings)};
}

double guessedTriangles(const ReconstructionSizes& sizes, std::uint64_t maxTriangles) {
    return std::min(kTrianglesPerDepthPixel * sizes.depthMaps.mapMegapixels * 1e6, double(maxTriangles));
}

double atlasTexels(const ReconstructionSizes& sizes) {
    return kAtlasTexelsPerPhotoPixel * sizes.views * sizes.textureMegapixels * 1e6;
}

/// The photographs that are foreseen to see each triangle of a mesh made from `photographs`.
double foreseenViewsPerTriangle(double photographs) {
    return std::clamp(kViewsPerTrianglePerPhotograph * photographs, 0.0, kMostViewsPerTriangle);
}

/// `seconds` on eight cores, of which `onAllCores` go with the cores, on the job's.
double onTheJobsCores(const ReconstructionSizes& sizes, double seconds, double onAllCores) {
    return seconds * (1 - onAllCores + onAllCores * sizes.allCoresShare);
}

/// The same for a stage after the maps, which goes with the cores as the machine's kind has it.
double afterTheMapsOnTheJobsCores(const ReconstructionSizes& sizes, double seconds, double onAllCores) {
    return onTheJobsCores(sizes, seconds, sizes.afterTheMapsOnAllCores.value_or(onAllCores));
}

/// The sizes that follow from the depth maps' and the mesh's.
void foresee(ReconstructionSizes& sizes, const MeshFromImagesOptions* mesh, std::optional<QSize> orthophoto) {
    if (!mesh)
        return;
    sizes.triangles = guessedTriangles(sizes, mesh->maxTriangles);
    if (!mesh->textureLevel)
        return;
    sizes.textureMegapixels = sizes.photoMegapixels * std::pow(4.0, -double(*mesh->textureLevel));
    if (orthophoto)
        sizes.orthophoto =
            TrueOrthophotoWork{.triangles = sizes.triangles, .texels = atlasTexels(sizes), .image = *orthophoto};
}

} // namespace

double allCoresShare(int cores) {
    return kMeasuredCores / double(std::max(1, cores));
}

ReconstructionSizes reconstructionSizes(const MorvaneImageSet& images, const DenseReconstructionOptionsStereo* dense,
                                        const MeshFromImagesOptions* mesh, std::optional<double> orthophotoResolution) {
    const Bundle& bundle = *images.bundle();
    ReconstructionSizes sizes;
    sizes.allCoresShare = allCoresShare(tbb::this_task_arena::max_concurrency());
    sizes.photoMegapixels = megapixels(images.averageImageSize());
    sizes.views = orientedViews(bundle);
    if (dense)
        sizes.depthMaps =
            depthMapWork(images, dense->levelExponent(), dense::photometricOptions(dense->deviceIds).maxSourceViews);
    std::optional<QSize> orthophoto;
    if (mesh && mesh->textureLevel && orthophotoResolution && *orthophotoResolution > 0)
        orthophoto = landmarksImage(bundle, *orthophotoResolution);
    foresee(sizes, mesh, orthophoto);
    return sizes;
}

ReconstructionSizes reconstructionSizes(double views, QSize photograph, float levelExponent, int maxSourceViews,
                                        std::uint64_t maxTriangles, std::uint64_t textureLevel, QSize orthophoto,
                                        int cores) {
    ReconstructionSizes sizes{.views = views, .photoMegapixels = megapixels(photograph)};
    sizes.allCoresShare = allCoresShare(cores);
    sizes.depthMaps =
        depthMapWork(std::vector<QSize>(std::size_t(std::max(0.0, views)), photograph), levelExponent, maxSourceViews);
    MeshFromImagesOptions mesh;
    mesh.maxTriangles = maxTriangles;
    mesh.textureLevel = textureLevel;
    foresee(sizes, &mesh, orthophoto);
    return sizes;
}

void learnSurface(ReconstructionSizes& sizes, double triangles, std::uint64_t maxTriangles, QSize orthophoto) {
    sizes.triangles = std::min(triangles, double(maxTriangles));
    if (!sizes.orthophoto)
        return;
    sizes.orthophoto->triangles = sizes.triangles;
    sizes.orthophoto->image = orthophoto;
}

namespace {

void learnTriangles(ReconstructionSizes& sizes, double triangles, std::uint64_t maxTriangles) {
    sizes.triangles = std::min(triangles, double(maxTriangles));
    if (sizes.orthophoto)
        sizes.orthophoto->triangles = sizes.triangles;
}

} // namespace

void learnDepthPixels(ReconstructionSizes& sizes, double depthPixels, std::uint64_t maxTriangles) {
    sizes.depthPixels = std::max(0.0, depthPixels);
    const double views = std::max(1.0, foreseenViewsPerTriangle(sizes.views));
    learnTriangles(sizes, kTrianglesPerSeenDepthPixel * depthPixels / views, maxTriangles);
}

void learnOctree(ReconstructionSizes& sizes, double leaves, std::uint64_t maxTriangles) {
    const double mapPixels = sizes.depthMaps.mapMegapixels * 1e6;
    const double depthShare = sizes.depthPixels > 0 && mapPixels > 0
                                  ? std::clamp(sizes.depthPixels / mapPixels, 0.0, 1.0)
                                  : kUncountedDepthShare;
    const double perLeaf =
        kTrianglesPerOctreeLeafWithDepthEverywhere * std::pow(depthShare, kTrianglesPerOctreeLeafDepthSharePower);
    learnTriangles(sizes, perLeaf * leaves, maxTriangles);
}

void learnTexturedTriangles(ReconstructionSizes& sizes, double triangles, std::uint64_t maxTriangles) {
    sizes.triangles = std::min(triangles, double(maxTriangles));
}

void learnSurface(ReconstructionSizes& sizes, const MorvaneMesh& surface, std::uint64_t maxTriangles,
                  std::optional<double> orthophotoResolution) {
    QSize image = sizes.orthophoto ? sizes.orthophoto->image : QSize();
    if (sizes.orthophoto && orthophotoResolution && surface.size() != 0) {
        try {
            image = TrueOrthophotoCalculation::imageSize(surface, *orthophotoResolution);
        } catch (const std::exception&) {
            // The drawing refuses such a frame with its own words, after the mesh is handed over: keep the guess till
            // then.
        }
    }
    learnSurface(sizes, double(surface.triangleCount()), maxTriangles, image);
}

double depthMapSeconds(const ReconstructionSizes& sizes) {
    if (sizes.depthMaps.views <= 0)
        return 0;
    return onTheJobsCores(sizes,
                          depthMapPreparationSeconds(sizes.depthMaps) + depthMapComputationSeconds(sizes.depthMaps),
                          kDepthMapsOnAllCores);
}

double depthMapPreparationShare(const ReconstructionSizes& sizes) {
    const double preparation = depthMapPreparationSeconds(sizes.depthMaps);
    const double all = preparation + depthMapComputationSeconds(sizes.depthMaps);
    return all > 0 ? preparation / all : 0;
}

double cloudFusionSeconds(const ReconstructionSizes& sizes) {
    return afterTheMapsOnTheJobsCores(sizes,
                                      kFusionSecondsPerView * sizes.depthMaps.views +
                                          kFusionSecondsPerMegapixel * sizes.depthMaps.mapMegapixels,
                                      kFusionOnAllCores);
}

double textureSeconds(const ReconstructionSizes& sizes) {
    if (sizes.textureMegapixels <= 0)
        return 0;
    const double viewsFewer = kMostViewsPerTriangle - foreseenViewsPerTriangle(sizes.views);
    const double perMillionTriangles =
        kTextureSecondsPerMillionTriangles - kTextureSecondsPerMillionTrianglesPerViewFewer * viewsFewer;
    return afterTheMapsOnTheJobsCores(sizes,
                                      kTextureSecondsPerMegapixel * sizes.views * sizes.textureMegapixels +
                                          perMillionTriangles * sizes.triangles / 1e6,
                                      kTextureOnAllCores);
}

double surfaceSecondsOnEightCores(double mapMegapixels) {
    return kSurfaceSecondsPerJob + kSurfaceSecondsPerMegapixel * mapMegapixels;
}

double surfaceSeconds(const ReconstructionSizes& sizes) {
    const double withItsFinishing = afterTheMapsOnTheJobsCores(
        sizes, surfaceSecondsOnEightCores(sizes.depthMaps.mapMegapixels), kSurfaceOnAllCores);
    return std::max(0.0, withItsFinishing - (1 - kTextureShareOfFinishing) * finishingSeconds(sizes));
}

double finishingSeconds(const ReconstructionSizes& sizes) {
    const double texture = textureSeconds(sizes);
    if (texture > 0)
        return texture / kTextureShareOfFinishing;
    // Without a texture the simplification and the colours are quick beside the surface, whose seconds hold them.
    return kFinishingSecondsPerMillionTriangles * sizes.triangles / 1e6;
}

double textureCutsPace(double pace) {
    return std::pow(std::clamp(pace, kPaceOfTheOtherKind, 1.0), kPaceExponentAfterTheMaps);
}

double meshCopySeconds(const ReconstructionSizes& sizes) {
    if (sizes.textureMegapixels <= 0)
        return 0;
    return meshCopySeconds(atlasTexels(sizes), (1 + kVerticesPerTriangle) * sizes.triangles);
}

double trueOrthophotoSeconds(const ReconstructionSizes& sizes) {
    if (!sizes.orthophoto)
        return 0;
    const TrueOrthophotoWork& work = *sizes.orthophoto;
    const double pixels = double(work.image.width()) * double(work.image.height());
    return afterTheMapsOnTheJobsCores(sizes,
                                      kOrthophotoSecondsPerJob + kOrthophotoSecondsPerMegapixel * pixels / 1e6 +
                                          kOrthophotoSecondsPerGigatexel * work.texels / 1e9 +
                                          kOrthophotoSecondsPerMillionTrianglesInABlock * work.triangles / 1e6 *
                                              double(trueOrthophotoBlocks(work.image)),
                                      kOrthophotoOnAllCores);
}

namespace {

/// What is weighed again by the triangles once they are known: the texture, the mesh's copy and the true orthophoto.
double afterTheSurfaceSeconds(const ReconstructionSizes& sizes) {
    return textureSeconds(sizes) + meshCopySeconds(sizes) + trueOrthophotoSeconds(sizes);
}

/// The same with `factor` times the triangles foreseen, within the most that the simplification leaves, which the
/// foreseen ones are already within.
double afterTheSurfaceSeconds(ReconstructionSizes sizes, double factor, std::uint64_t maxTriangles) {
    sizes.triangles = std::min(sizes.triangles * factor, std::max(sizes.triangles, double(maxTriangles)));
    if (sizes.orthophoto)
        sizes.orthophoto->triangles = sizes.triangles;
    return afterTheSurfaceSeconds(sizes);
}

} // namespace

namespace {

/// Whether an estimate of `rest` holds within the tolerance where the work to come may be `more` longer or `fewer`
/// shorter: more work makes the time left too short, less makes it too long, by the tolerance either way.
bool holdsWithin(double rest, double more, double fewer) {
    return more <= kTrianglesTolerance * rest && fewer * (1 + kTrianglesTolerance) <= kTrianglesTolerance * rest;
}

/// Calls `update` with each share of its bar that `node` reports, on the reporting thread.
QMetaObject::Connection onEachReport(Approximator::Base& node, std::function<void(double)> update) {
    return QObject::connect(
        &node, &Approximator::Base::progressChanged, &node,
        [update = std::move(update)](double progress, std::chrono::milliseconds, std::chrono::milliseconds) {
            update(progress);
        },
        Qt::DirectConnection);
}

MachinePace::Clock clockFromNow() {
    return [start = std::chrono::steady_clock::now()] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    };
}

} // namespace

ReconstructionSizes onTheOtherKind(ReconstructionSizes sizes) {
    sizes.afterTheMapsOnAllCores = kAfterTheMapsOnAllCoresOfTheOtherKind;
    return sizes;
}

PartSeconds PartSeconds::of(const ReconstructionSizes& sizes,
                            const std::function<double(const ReconstructionSizes&)>& cost) {
    return {cost(sizes), cost(::onTheOtherKind(sizes))};
}

double PartSeconds::at(double pace) const {
    const double otherKind = pace < 1 ? std::clamp(std::log(pace) / std::log(kPaceOfTheOtherKind), 0.0, 1.0) : 0.0;
    return onTheModelsKind + otherKind * (onTheOtherKind - onTheModelsKind);
}

double machinePace(double mapsPace) {
    if (!(mapsPace > 0))
        return 1;
    return std::clamp(mapsPace / kMapsFitSpread, kLeastPace, 1.0);
}

bool holdsWithTheTrianglesDoubt(const ReconstructionSizes& sizes, std::uint64_t maxTriangles, double rest,
                                double afterTheMaps, double trianglesDoubt) {
    // The seconds of each triangle are as doubtful as their number, and the two doubts together weigh as more or
    // fewer triangles.
    const double doubt = trianglesDoubt * kSecondsPerTriangleDoubt;
    const double foreseen = afterTheSurfaceSeconds(sizes);
    const double more = afterTheSurfaceSeconds(sizes, doubt, maxTriangles) - foreseen;
    const double fewer = foreseen - afterTheSurfaceSeconds(sizes, 1 / doubt, maxTriangles);
    return holdsWithin(rest, afterTheMaps * more, afterTheMaps * fewer);
}

double paceAfterTheMaps(double pace, double doubt) {
    const double toTheOtherKind = std::max(pace, kPaceOfTheOtherKind);
    const double beyondIt = std::min(pace / kPaceOfTheOtherKind, 1.0);
    return std::pow(toTheOtherKind, kPaceExponentAfterTheMaps - doubt * kPaceExponentDoubt) *
           std::pow(beyondIt, kPaceExponentBeyondTheOtherKind);
}

double weightAfterTheMaps(double seconds, double pace, double doubt) {
    return seconds * paceAfterTheMaps(pace, doubt) / pace;
}

bool holdsWithThePaceDoubt(double mapsLeft, double afterTheMaps, double pace) {
    const double foreseen = weightAfterTheMaps(afterTheMaps, pace);
    const double nearerTheModel = weightAfterTheMaps(afterTheMaps, pace, 1);
    const double nearerTheMaps = weightAfterTheMaps(afterTheMaps, pace, -1);
    return holdsWithin(mapsLeft + foreseen, nearerTheModel - foreseen, foreseen - nearerTheMaps);
}

bool holdsUntilThePaceIsMeasured(double mapsLeft, double afterTheMaps) {
    return holdsWithin(mapsLeft + afterTheMaps, weightAfterTheMaps(afterTheMaps, kLeastPace) - afterTheMaps, 0);
}

MachinePace::MachinePace(Approximator::Main& parts, std::size_t maps, double mapsSeconds, Clock clock)
    : m_parts(parts),
      m_maps(maps),
      m_mapsSeconds(mapsSeconds),
      m_clock(clock ? std::move(clock) : clockFromNow()),
      m_prepared(m_clock()) {
    m_connection = onEachReport(m_parts.part(m_maps), [this](double progress) { update(progress); });
}

void MachinePace::setPreparation(double share) {
    const std::lock_guard lock(m_mutex);
    m_preparation = std::clamp(share, 0.0, 1.0);
    if (m_preparation > 0)
        m_prepared.reset();
}

MachinePace::~MachinePace() {
    QObject::disconnect(m_connection);
}

void MachinePace::setPart(std::size_t index, PartSeconds seconds, const QString& name) {
    double weight = 0;
    {
        const std::lock_guard lock(m_mutex);
        m_afterTheMaps[index] = seconds;
        weight = weightAfterTheMaps(seconds.at(m_pace), m_pace);
    }
    m_parts.setPart(index, weight, name);
}

double MachinePace::afterTheMaps() const {
    const std::lock_guard lock(m_mutex);
    return weightAfterTheMaps(1, m_pace);
}

double MachinePace::pace() const {
    const std::lock_guard lock(m_mutex);
    return m_pace;
}

double MachinePace::seconds() const {
    const std::lock_guard lock(m_mutex);
    double sum = m_mapsSeconds;
    for (const auto& [index, seconds] : m_afterTheMaps)
        sum += weightAfterTheMaps(seconds.at(m_pace), m_pace);
    return sum;
}

bool MachinePace::holdsWithThePaceDoubt() const {
    const std::lock_guard lock(m_mutex);
    if (m_mapsDone >= 1)
        return true;
    double afterTheMaps = 0;
    for (const auto& [index, seconds] : m_afterTheMaps)
        afterTheMaps += seconds.at(m_pace);
    const double mapsLeft = (1 - m_mapsDone) * m_mapsSeconds;
    if (m_measures == 0 && !m_firstSecondsMeasured)
        return holdsUntilThePaceIsMeasured(mapsLeft, afterTheMaps);
    return ::holdsWithThePaceDoubt(mapsLeft, afterTheMaps, m_pace);
}

void MachinePace::update(double mapsDone) {
    {
        const std::lock_guard lock(m_mutex);
        m_mapsDone = std::max(m_mapsDone, std::clamp(mapsDone, 0.0, 1.0));
        if (m_mapsDone >= 1 || !(m_mapsSeconds > 0))
            return;
        const std::chrono::milliseconds now = m_clock();
        if (!m_prepared && m_mapsDone >= m_preparation)
            m_prepared = now;
        if (!measure(now))
            return;
    }
    weighAfterTheMaps();
}

bool MachinePace::measure(std::chrono::milliseconds now) {
    const auto seconds = [](std::chrono::milliseconds time) { return double(time.count()) / 1000; };
    if (m_measures < kPaceMeasuredAt.size() && m_mapsDone >= kPaceMeasuredAt[m_measures]) {
        while (m_measures < kPaceMeasuredAt.size() && m_mapsDone >= kPaceMeasuredAt[m_measures])
            ++m_measures;
        m_pace = machinePace(seconds(now) / (m_mapsDone * m_mapsSeconds));
        return true;
    }
    // Once, and only before any share is measured, as the maps' own rate is known before the first of them.
    const double ownDone = m_mapsDone - m_preparation;
    if (m_measures > 0 || m_firstSecondsMeasured || !m_prepared || now - *m_prepared < kMapsFirstSeconds ||
        !(ownDone > 0))
        return false;
    m_firstSecondsMeasured = true;
    m_pace = machinePace(seconds(now - *m_prepared) / (ownDone * m_mapsSeconds));
    return true;
}

void MachinePace::weighAfterTheMaps() {
    std::map<std::size_t, double> weights;
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& [index, seconds] : m_afterTheMaps)
            weights[index] = weightAfterTheMaps(seconds.at(m_pace), m_pace);
    }
    for (const auto& [index, weight] : weights)
        m_parts.setPart(index, weight);
}

TrianglesForesight::TrianglesForesight(Approximator::Main& parts, const ReconstructionSizes& sizes,
                                       std::uint64_t maxTriangles, double seconds, const MachinePace* pace)
    : m_keys(parts.keys()), m_sizes(sizes), m_maxTriangles(maxTriangles), m_seconds(seconds), m_pace(pace) {
    m_connection = onEachReport(parts, [this](double progress) { update(progress); });
    update(0);
}

TrianglesForesight::~TrianglesForesight() {
    QObject::disconnect(m_connection);
    m_keys.setRestForeseeable(true);
}

void TrianglesForesight::learnTriangles(const ReconstructionSizes& sizes, double trianglesDoubt) {
    const std::lock_guard lock(m_mutex);
    m_sizes = sizes;
    m_trianglesDoubt = std::min(m_trianglesDoubt, trianglesDoubt);
}

void TrianglesForesight::textureWeighed() {
    const std::lock_guard lock(m_mutex);
    m_textureWeighed = true;
}

void TrianglesForesight::update(double progress) {
    const std::lock_guard lock(m_mutex);
    const bool paceHolds = !m_pace || m_pace->holdsWithThePaceDoubt();
    // From the texture's first report on, once its stage has begun: the stage before it is not taken for the rest's
    // pace in the meantime.
    if (m_textureWeighed) {
        m_keys.setRestForeseeable(paceHolds);
        return;
    }
    const double seconds = m_pace ? m_pace->seconds() : m_seconds;
    const double afterTheMaps = m_pace ? m_pace->afterTheMaps() : 1;
    const double rest = (1 - std::clamp(progress, 0.0, 1.0)) * seconds;
    m_keys.setRestForeseeable(
        paceHolds && holdsWithTheTrianglesDoubt(m_sizes, m_maxTriangles, rest, afterTheMaps, m_trianglesDoubt));
}

DepthPixelsForesight::DepthPixelsForesight(Approximator::Main& parts, std::size_t maps, Weigh weigh)
    : m_weigh(std::move(weigh)) {
    m_connection = onEachReport(parts.part(maps), [this](double progress) { update(progress); });
}

DepthPixelsForesight::~DepthPixelsForesight() {
    QObject::disconnect(m_connection);
}

void DepthPixelsForesight::mapStored(std::int64_t depthPixels, std::int64_t pixels) {
    const std::lock_guard lock(m_mutex);
    m_depthPixels += std::max<std::int64_t>(0, depthPixels);
    m_pixels += std::max<std::int64_t>(0, pixels);
}

void DepthPixelsForesight::update(double mapsDone) {
    double share = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (m_measures >= kPaceMeasuredAt.size() || mapsDone < kPaceMeasuredAt[m_measures] || mapsDone >= 1 ||
            m_pixels == 0)
            return;
        while (m_measures < kPaceMeasuredAt.size() && mapsDone >= kPaceMeasuredAt[m_measures])
            ++m_measures;
        share = double(m_depthPixels) / double(m_pixels);
    }
    m_weigh(share);
}
