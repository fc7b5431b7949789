#include "dense/reconstruction_costs.h"

#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/images/image_set.h"
#include "project/mesh/mesh.h"

#include <tbb/task_arena.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Wall seconds on eight cores, as the true orthophoto's own model is, for each unit of what the stage works through.
// Fitted, by the least squares of the logarithm of each stage's share of the time against its share of the bar, to
// every walk of the long jobs in the window that gave the stages' times: `ranch` (75 photographs of 3 megapixels) at
// Low twice on seven cores and at Medium on eight; the rendered flight (168 of 9.7 megapixels) at Low three times and
// at Medium on eight; `beach` (18 of 9 megapixels) at High twice on eight cores and on fifteen. A walk's own pace,
// which the machine's load sets, is taken out: only the ratios of a job's stages count. Before, at Low, the depth maps
// had 1.1 times their share of the time as their share of the bar, the mesh 0.6 to 0.8 times and the texture 0.5 to
// 0.55 times, and the flight's estimates were half the time left as its depth maps ended; after, at Low and High, the
// depth maps have 0.97 to 1.1 of theirs, the mesh 0.97 to 1.2, the texture 0.96 to 1.3 and the true orthophoto 0.66 to
// 1.1, 2 to 6 s. At Medium the texture takes 1.4 to 1.6 times its share: its labelling weighs every photograph that
// sees each triangle, 13.7 on `ranch` and the flight against 6.6 on `beach`. A walk of `ranch` at Medium on seven cores
// under a load of 20 to 25 took 1.64 times the mesh's share: the surface slows with the machine's load far more than
// the maps. A depth map costs its photograph's reading and undistortion at full size besides its own pixels, which at
// Low are so few that the photograph's cost is most of it; its pixels cost more at Medium and Low than at High. The
// surface costs a little for each view besides its maps' pixels. The texture costs the photographs' pixels at its level
// and, in its labelling and colour adjustment, the triangles. They are to be measured again as the stages change; the
// walks print each stage's share of the time and of the bar.
constexpr double kDepthMapSecondsPerPhotoMegapixel = 0.052;
constexpr double kDepthMapSecondsPerMegapixel = 13.25;
constexpr double kCoarseDepthMapSecondsPerMegapixel = 22.2;
constexpr float kCoarseLevelExponent = 1.5;
constexpr double kFusionSecondsPerView = 0.0009;
constexpr double kFusionSecondsPerMegapixel = 0.47;
constexpr double kSurfaceSecondsPerView = 0.051;
constexpr double kSurfaceSecondsPerMegapixel = 2.86;
constexpr double kTextureSecondsPerMegapixel = 0.014;
constexpr double kTextureSecondsPerMillionTriangles = 63;
/// The simplification and the colours of a mesh, which are quick beside its texture.
constexpr double kFinishingSecondsPerMillionTriangles = 1;
/// What the true orthophoto took in those walks beside the other stages against its own model, which benchmarks of the
/// drawing alone fitted.
constexpr double kTrueOrthophotoShareOfItsModel = 0.72;

/// A surface from depth maps has about this many triangles for each pixel of its maps: 314,000 on `beach` at High,
/// where this foresees 284,000, and 999,000 on the flight of 168 photographs at Medium, where it foresees 1.43 million.
constexpr double kTrianglesPerDepthPixel = 0.007;
/// The texture's atlases hold about this many texels for each pixel of the photographs at its level, since each piece
/// of ground is seen by several of them: 24 megatexels of `beach`'s 162 megapixels, 202 of the flight's 1633.
constexpr double kAtlasTexelsPerPhotoPixel = 0.13;
/// The share of landmarks left out at each side of the ground that the orthophoto is first foreseen to cover: the
/// farthest lie on what only a photograph's edge sees, where the surface does not reach.
constexpr double kOutlyingLandmarks = 0.05;
constexpr double kMostOrthophotoSide = 1e6;
/// The cores on which the seconds above were measured. On `beach` at High the depth maps took 420 s on eight cores of a
/// quiet machine and 254 s on 15, while the surface took 111 s and 101 s, and the texture 18.5 s and 18.1 s: the depth
/// maps and their fusion go with the cores, the surface hardly. Fitted with the seconds above, a power of the cores'
/// ratio other than one does no better on the walks.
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

} // namespace

double allCoresShare(int cores) {
    return kMeasuredCores / double(std::max(1, cores));
}

void setDepthMapLevel(ReconstructionSizes& sizes, float exponent) {
    sizes.depthMapMegapixels = sizes.photoMegapixels * std::pow(4.0, -double(exponent));
    sizes.depthMapSecondsPerMegapixel =
        exponent < kCoarseLevelExponent ? kDepthMapSecondsPerMegapixel : kCoarseDepthMapSecondsPerMegapixel;
}

double foreseenTriangles(const ReconstructionSizes& sizes, std::uint64_t maxTriangles) {
    return std::min(kTrianglesPerDepthPixel * sizes.views * sizes.depthMapMegapixels * 1e6, double(maxTriangles));
}

double foreseenAtlasTexels(const ReconstructionSizes& sizes) {
    return kAtlasTexelsPerPhotoPixel * sizes.views * sizes.textureMegapixels * 1e6;
}

ReconstructionSizes reconstructionSizes(const MorvaneImageSet& images, const DenseReconstructionOptionsStereo* dense,
                                        const MeshFromImagesOptions* mesh, std::optional<double> orthophotoResolution) {
    const Bundle& bundle = *images.bundle();
    ReconstructionSizes sizes;
    sizes.allCoresShare = allCoresShare(tbb::this_task_arena::max_concurrency());
    sizes.photoMegapixels = megapixels(images.averageImageSize());
    sizes.views = orientedViews(bundle);
    if (dense)
        setDepthMapLevel(sizes, dense->levelExponent());
    if (!mesh)
        return sizes;
    sizes.triangles = foreseenTriangles(sizes, mesh->maxTriangles);
    if (!mesh->textureLevel)
        return sizes;
    sizes.textureMegapixels = sizes.photoMegapixels * std::pow(4.0, -double(*mesh->textureLevel));
    if (orthophotoResolution && *orthophotoResolution > 0)
        sizes.orthophoto = TrueOrthophotoWork{.triangles = sizes.triangles,
                                              .texels = foreseenAtlasTexels(sizes),
                                              .image = landmarksImage(bundle, *orthophotoResolution)};
    return sizes;
}

void learnSurface(ReconstructionSizes& sizes, const MorvaneMesh& surface, std::uint64_t maxTriangles,
                  std::optional<double> orthophotoResolution) {
    sizes.triangles = std::min(double(surface.triangleCount()), double(maxTriangles));
    if (!sizes.orthophoto)
        return;
    sizes.orthophoto->triangles = sizes.triangles;
    if (!orthophotoResolution || surface.size() == 0)
        return;
    try {
        sizes.orthophoto->image = TrueOrthophotoCalculation::imageSize(surface, *orthophotoResolution);
    } catch (const std::exception&) {
        // The drawing refuses such a frame with its own words, after the mesh is handed over: keep the guess till then.
    }
}

double depthMapSeconds(const ReconstructionSizes& sizes) {
    if (sizes.depthMapMegapixels <= 0)
        return 0;
    return sizes.allCoresShare * sizes.views *
           (kDepthMapSecondsPerPhotoMegapixel * sizes.photoMegapixels +
            sizes.depthMapSecondsPerMegapixel * sizes.depthMapMegapixels);
}

double cloudFusionSeconds(const ReconstructionSizes& sizes) {
    return sizes.allCoresShare * sizes.views *
           (kFusionSecondsPerView + kFusionSecondsPerMegapixel * sizes.depthMapMegapixels);
}

double surfaceSeconds(const ReconstructionSizes& sizes) {
    return sizes.views * (kSurfaceSecondsPerView + kSurfaceSecondsPerMegapixel * sizes.depthMapMegapixels);
}

double finishingSeconds(const ReconstructionSizes& sizes) {
    const double millionsOfTriangles = sizes.triangles / 1e6;
    double seconds = kFinishingSecondsPerMillionTriangles * millionsOfTriangles;
    if (sizes.textureMegapixels > 0)
        seconds += kTextureSecondsPerMegapixel * sizes.views * sizes.textureMegapixels +
                   kTextureSecondsPerMillionTriangles * millionsOfTriangles;
    return seconds;
}

double trueOrthophotoSeconds(const ReconstructionSizes& sizes) {
    return sizes.orthophoto ? kTrueOrthophotoShareOfItsModel * trueOrthophotoSeconds(*sizes.orthophoto) : 0;
}
