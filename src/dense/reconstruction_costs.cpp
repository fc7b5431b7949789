#include "dense/reconstruction_costs.h"

#include "image/camera/camera_model.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/images/image_set.h"
#include "project/mesh/mesh.h"

#include <tbb/task_arena.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Wall seconds on eight cores that other work shares (a load of 10 to 45 on 15), for each unit of what the stage works
// through. Fitted to the stages' times in the window's walks of the long jobs, each in units in which its depth maps
// take what these give them (the load of the machine slows them most): `ranch` at Low and at Medium (75 photographs
// of 3 megapixels: depth maps 29.4 s and 705 s, fusion 0.4 s and 13.9 s, surface 5.0 s and 109 s, texture 2.5 s and
// 39.3 s, true orthophoto 3.5 s and 4.3 s), a rendered flight at Low (168 of 9.7 megapixels: 183 s, 3.1 s, 26.7 s,
// 21.3 s and 10.9 s) and `beach` at High (18 of 9 megapixels: in its two latest walks 477-479 s, 10.3-10.5 s,
// 120-125 s, 21.2-22 s and 2.2-2.3 s). A depth map costs a little for its view and its photograph, whose undistortion
// before the first map takes half of that (3.1 s on the flight), and mostly its own pixels, which cost about three
// times as much at Medium and Low as at High. The pixels of the cloud's fusion and of the surface cost more at Medium
// and Low too: `beach`'s fusion at High took a quarter of a second a megapixel of its maps, where those at Medium and
// Low took about half a second (`ranch` at Medium one). Near a job's end a share of the bar that its stages do not
// take tells in the estimate most: the bar after a fusion weighed at twice its time ran 1.7 % of the job ahead of it,
// which 9 s before the end made the time left look half as long.
// The texture costs the photographs' pixels at its level, which it reads to see which of them show each triangle, and
// then each photograph that shows each triangle, which its labelling and its colour adjustment weigh: `ranch` at Low
// has 8,200 triangles, each in the frame of 13.8 photographs, at Medium 357,000 (its labelling took 25.8 s), the
// flight 64,500 in the frame of 13.8 and `beach` 314,000 in that of 6.6. The triangles alone add nothing that those
// can tell. They are to be measured again as the stages change; the walks print each stage's share of the time and of
// the bar.
constexpr double kDepthMapSecondsPerView = 0.11;
constexpr double kDepthMapSecondsPerPhotoMegapixel = 0.0086;
constexpr double kDepthMapPreparationSecondsPerPhotoMegapixel = 0.004;
constexpr double kDepthMapSecondsPerMegapixel = 11.7;
constexpr double kCoarseDepthMapSecondsPerMegapixel = 33;
constexpr float kCoarseLevelExponent = 1.5;
constexpr double kFusionSecondsPerView = 0.008;
constexpr double kFusionSecondsPerMegapixel = 0.26;
constexpr double kCoarseFusionSecondsPerMegapixel = 0.5;
constexpr double kSurfaceSecondsPerView = 0.034;
constexpr double kSurfaceSecondsPerMegapixel = 2.95;
constexpr double kCoarseSurfaceSecondsPerMegapixel = 4.8;
/// Refitted once the texture had its mesh's whole part of the bar where no simplification runs (it had ten elevenths):
/// `ranch` at Low 2.5 s, the flight 21.3 s, `beach` at High 21.2-22 s.
constexpr double kTextureSecondsPerMegapixel = 0.007;
constexpr double kTextureSecondsPerMillionTrianglesInAView = 9;
/// The true orthophoto beside the stages above: the drawing's own model was fitted to the drawing alone, where the
/// pixels cost most; in the walks, in those units, the flight's orthophoto of 108 megapixels and 202 megatexels took
/// 14.6 s, `ranch`'s of 71 megapixels and about 29 megatexels 4.7 s at Low and 5.8 s at Medium, `beach`'s of 17 and 24
/// at High 2.1 s, where its model gives 14.3, 8.5, 8.9 and 3.0 s. Fitted to the flight and to `ranch` at Low.
constexpr double kOrthophotoSeconds = 1;
constexpr double kOrthophotoSecondsPerMegapixel = 0.0315;
constexpr double kOrthophotoSecondsPerGigatexel = 50;
constexpr double kOrthophotoSecondsPerMillionTrianglesInABlock = 0.12;
/// The simplification of a mesh, and its colours, which read every photograph once: 2.4 s on the flight.
constexpr double kFinishingSecondsPerMillionTriangles = 1;
constexpr double kColourSecondsPerMegapixel = 0.002;

/// A surface from depth maps has about this many triangles for each pixel of its maps, at the dialog's simplification:
/// at High 314,000 on `beach` (0.0078); at Medium and Low the geometric mean of 357,000 and 8,200 on `ranch` (0.0127
/// and 0.0093) and 64,500 on the rendered flight at Low (0.0101).
constexpr double kTrianglesPerDepthPixel = 0.0078;
constexpr double kTrianglesPerCoarseDepthPixel = 0.0106;
/// The texture's atlases hold about this many texels for each pixel of the photographs at its level, since each piece
/// of ground is seen by several of them: 24 megatexels of `beach`'s 162 megapixels, 202 of the flight's 1633.
constexpr double kAtlasTexelsPerPhotoPixel = 0.13;
/// The share of landmarks left out at each side of the ground that the orthophoto is first foreseen to cover: the
/// farthest lie on what only a photograph's edge sees, where the surface does not reach.
constexpr double kOutlyingLandmarks = 0.05;
constexpr double kMostOrthophotoSide = 1e6;
constexpr std::size_t kSampledLandmarks = 4000;
/// The cores on which the seconds above were measured. On `beach` at High the depth maps took 420 s on eight cores of a
/// quiet machine and 254 s on 15, while the surface took 111 s and 101 s, and the texture 18.5 s and 18.1 s: the depth
/// maps and their fusion go with the cores, the surface hardly. Its seconds a megapixel are those of the two latest
/// walks on eight shared cores (120 s and 125 s; an earlier one took 241 s).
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

/// The oriented photographs in whose frame a landmark lies, on average over an even sample of them: those that would
/// see a piece of the surface if nothing hid it. On `ranch` 13.8, where the texture finds 13.7 for each triangle; on
/// `beach` 6.6, where it finds 4.6. The landmarks' own tracks are shorter, and by how much depends on the matching: 6.4
/// and 4.3.
double viewsPerLandmark(const Bundle& bundle) {
    struct Camera {
        const multiview::Pose3* pose;
        std::shared_ptr<CameraModel> model;
    };
    std::vector<Camera> cameras;
    for (const auto& [id, view] : bundle.views)
        if (bundle.isViewOriented(id))
            cameras.push_back({&bundle.poses.at(view.id_pose), bundle.cameraModel(view.id_intrinsic)});
    const std::size_t stride = std::max<std::size_t>(1, bundle.landmarks.size() / kSampledLandmarks);
    double seen = 0;
    double sampled = 0;
    std::size_t index = 0;
    for (const auto& [id, landmark] : bundle.landmarks) {
        if (index++ % stride != 0)
            continue;
        ++sampled;
        seen += double(std::ranges::count_if(cameras, [&](const Camera& camera) {
            return camera.model && camera.model->projectToImage(camera.pose->apply(landmark.position), true);
        }));
    }
    return sampled > 0 ? std::max(1.0, seen / sampled) : 1;
}

} // namespace

double foreseenTriangles(const ReconstructionSizes& sizes, std::uint64_t maxTriangles) {
    return std::min(sizes.trianglesPerDepthPixel * sizes.views * sizes.depthMapMegapixels * 1e6, double(maxTriangles));
}

void setDepthMapLevel(ReconstructionSizes& sizes, float exponent) {
    sizes.depthMapMegapixels = sizes.photoMegapixels * std::pow(4.0, -double(exponent));
    const bool coarse = exponent >= kCoarseLevelExponent;
    sizes.depthMapSecondsPerMegapixel = coarse ? kCoarseDepthMapSecondsPerMegapixel : kDepthMapSecondsPerMegapixel;
    sizes.fusionSecondsPerMegapixel = coarse ? kCoarseFusionSecondsPerMegapixel : kFusionSecondsPerMegapixel;
    sizes.surfaceSecondsPerMegapixel = coarse ? kCoarseSurfaceSecondsPerMegapixel : kSurfaceSecondsPerMegapixel;
    sizes.trianglesPerDepthPixel = coarse ? kTrianglesPerCoarseDepthPixel : kTrianglesPerDepthPixel;
}

ReconstructionSizes reconstructionSizes(const MorvaneImageSet& images, const DenseReconstructionOptionsStereo* dense,
                                        const MeshFromImagesOptions* mesh, std::optional<double> orthophotoResolution) {
    const Bundle& bundle = *images.bundle();
    ReconstructionSizes sizes;
    sizes.allCoresShare = kMeasuredCores / double(std::max(1, tbb::this_task_arena::max_concurrency()));
    sizes.photoMegapixels = megapixels(images.averageImageSize());
    sizes.views = orientedViews(bundle);
    if (dense)
        setDepthMapLevel(sizes, dense->levelExponent());
    if (!mesh)
        return sizes;
    sizes.triangles = foreseenTriangles(sizes, mesh->maxTriangles);
    if (mesh->colours)
        sizes.colourMegapixels = sizes.photoMegapixels;
    if (!mesh->textureLevel)
        return sizes;
    sizes.textureMegapixels = sizes.photoMegapixels * std::pow(4.0, -double(*mesh->textureLevel));
    sizes.viewsPerFace = viewsPerLandmark(bundle);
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
           (kDepthMapSecondsPerView + kDepthMapSecondsPerPhotoMegapixel * sizes.photoMegapixels +
            sizes.depthMapSecondsPerMegapixel * sizes.depthMapMegapixels);
}

double depthMapPreparationSeconds(const ReconstructionSizes& sizes) {
    if (sizes.depthMapMegapixels <= 0)
        return 0;
    return sizes.allCoresShare * sizes.views * kDepthMapPreparationSecondsPerPhotoMegapixel * sizes.photoMegapixels;
}

double cloudFusionSeconds(const ReconstructionSizes& sizes) {
    return sizes.allCoresShare * sizes.views *
           (kFusionSecondsPerView + sizes.fusionSecondsPerMegapixel * sizes.depthMapMegapixels);
}

double surfaceSeconds(const ReconstructionSizes& sizes) {
    return sizes.views * (kSurfaceSecondsPerView + sizes.surfaceSecondsPerMegapixel * sizes.depthMapMegapixels);
}

double finishingSeconds(const ReconstructionSizes& sizes) {
    const double millionsOfTriangles = sizes.triangles / 1e6;
    double seconds = kFinishingSecondsPerMillionTriangles * millionsOfTriangles +
                     kColourSecondsPerMegapixel * sizes.views * sizes.colourMegapixels;
    if (sizes.textureMegapixels > 0)
        seconds += kTextureSecondsPerMegapixel * sizes.views * sizes.textureMegapixels +
                   kTextureSecondsPerMillionTrianglesInAView * sizes.viewsPerFace * millionsOfTriangles;
    return seconds;
}

double trueOrthophotoSeconds(const ReconstructionSizes& sizes) {
    if (!sizes.orthophoto)
        return 0;
    const TrueOrthophotoWork& work = *sizes.orthophoto;
    return kOrthophotoSeconds +
           kOrthophotoSecondsPerMegapixel * double(work.image.width()) * double(work.image.height()) / 1e6 +
           kOrthophotoSecondsPerGigatexel * work.texels / 1e9 +
           kOrthophotoSecondsPerMillionTrianglesInABlock * work.triangles / 1e6 *
               double(trueOrthophotoBlocks(work.image));
}
