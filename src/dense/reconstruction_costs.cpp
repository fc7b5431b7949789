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

// Wall seconds on eight cores that other work shares (a load of 20 to 40 on 15), as the true orthophoto's own model
// is, for each unit of what the stage works through. Fitted to the stages' times in the walks of the long jobs in the
// window: `beach` at High (18 photographs of 9 megapixels: depth maps 528 s, fusion 23 s, surface 241 s, texture 22 s)
// and `ranch` at Low (75 of 3 megapixels: 60 s, 1.0 s, 11.3 s and 3.5 s) within a quarter of each, and `ranch` at
// Medium (1105 s, 14.5 s, 113 s and 35 s), whose depth maps they give 0.86 of, its surface 1.3 and its texture 0.45
// times. A rendered flight of 168 photographs of 2 megapixels at Medium, on an earlier build, took half the surface's
// time. A depth map costs its photograph's reading and undistortion at full size besides its own pixels, which at Low
// are so few that the photograph's cost is most of it; its pixels cost about three times as much at Medium and Low as
// at High. The texture costs the photographs' pixels at its level and, in its colour adjustment, the triangles. They
// are to be measured again as the stages change; the walks print each stage's share of the time and of the bar.
constexpr double kDepthMapSecondsPerPhotoMegapixel = 0.2;
constexpr double kDepthMapSecondsPerMegapixel = 12.2;
constexpr double kCoarseDepthMapSecondsPerMegapixel = 32;
constexpr float kCoarseLevelExponent = 1.5;
constexpr double kFusionSecondsPerView = 0.008;
constexpr double kFusionSecondsPerMegapixel = 0.5;
constexpr double kSurfaceSecondsPerView = 0.1;
constexpr double kSurfaceSecondsPerMegapixel = 3.5;
constexpr double kTextureSecondsPerMegapixel = 0.0156;
constexpr double kTextureSecondsPerMillionTriangles = 63;
/// The simplification and the colours of a mesh, which are quick beside its texture.
constexpr double kFinishingSecondsPerMillionTriangles = 1;

/// A surface from depth maps has about this many triangles for each pixel of its maps: 314,000 on `beach` at High and
/// 264,000 on the flight of 168 photographs at Medium.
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
/// maps and their fusion go with the cores, the surface hardly. Its seconds a megapixel are those of those quiet runs
/// and of one of two on eight shared cores (120 s; the other took 241 s).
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
    return std::min(kTrianglesPerDepthPixel * sizes.views * sizes.depthMapMegapixels * 1e6, double(maxTriangles));
}

} // namespace

ReconstructionSizes reconstructionSizes(const MorvaneImageSet& images, const DenseReconstructionOptionsStereo* dense,
                                        const MeshFromImagesOptions* mesh, std::optional<double> orthophotoResolution) {
    const Bundle& bundle = *images.bundle();
    ReconstructionSizes sizes;
    sizes.allCoresShare = kMeasuredCores / double(std::max(1, tbb::this_task_arena::max_concurrency()));
    sizes.photoMegapixels = megapixels(images.averageImageSize());
    sizes.views = orientedViews(bundle);
    if (dense) {
        const float exponent = dense->levelExponent();
        sizes.depthMapMegapixels = sizes.photoMegapixels * std::pow(4.0, -double(exponent));
        sizes.depthMapSecondsPerMegapixel =
            exponent < kCoarseLevelExponent ? kDepthMapSecondsPerMegapixel : kCoarseDepthMapSecondsPerMegapixel;
    }
    if (!mesh)
        return sizes;
    sizes.triangles = guessedTriangles(sizes, mesh->maxTriangles);
    if (!mesh->textureLevel)
        return sizes;
    sizes.textureMegapixels = sizes.photoMegapixels * std::pow(4.0, -double(*mesh->textureLevel));
    if (orthophotoResolution && *orthophotoResolution > 0)
        sizes.orthophoto =
            TrueOrthophotoWork{.triangles = sizes.triangles,
                               .texels = kAtlasTexelsPerPhotoPixel * sizes.views * sizes.textureMegapixels * 1e6,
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
    return sizes.orthophoto ? trueOrthophotoSeconds(*sizes.orthophoto) : 0;
}
