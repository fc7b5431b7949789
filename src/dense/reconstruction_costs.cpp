#include "dense/reconstruction_costs.h"

#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/images/image_set.h"

#include <algorithm>
#include <cmath>

namespace {

// Seconds of eight cores for each unit of what the step works through, from the steps' times on 18 photographs of 9
// megapixels at High (a cloud of 89 s, a mesh of 52 s and its texture of 12.5 s, on eight idle cores) and on fixed-wing
// flights of 168 and 167 photographs at Medium and Low, where a depth map's pixel took about four times as long as at
// High. They are to be measured again as the steps change; the walks of the long jobs print each step's share.
constexpr double kDepthMapSecondsPerMegapixel = 2.2;
constexpr double kCoarseDepthMapSecondsPerMegapixel = 8;
constexpr float kCoarseLevelExponent = 1.5;
/// The filtering and fusion of the depth maps against the maps themselves.
constexpr double kFusionShareOfDepthMaps = 0.05;
constexpr double kSurfaceSecondsPerMegapixel = 1.3;
constexpr double kTextureSecondsPerMegapixel = 0.06;
constexpr double kTextureSecondsPerMillionTriangles = 1.5;
constexpr double kOrthophotoSecondsPerMegapixel = 0.35;
constexpr double kOrthophotoSecondsPerMillionTriangles = 0.5;

/// A surface from depth maps has about this many triangles for each pixel of its maps, before its simplification.
constexpr double kTrianglesPerDepthPixel = 0.05;

double megapixels(QSize size) {
    return double(size.width()) * double(size.height()) / 1e6;
}

double orientedViews(const Bundle& bundle) {
    return double(
        std::ranges::count_if(bundle.views, [&](const auto& entry) { return bundle.isViewOriented(entry.first); }));
}

} // namespace

ReconstructionSizes reconstructionSizes(const MorvaneImageSet& images, const DenseReconstructionOptionsStereo* dense,
                                        const MeshFromImagesOptions* mesh) {
    const Bundle& bundle = *images.bundle();
    const double photoMegapixels = megapixels(images.averageImageSize());
    ReconstructionSizes sizes;
    sizes.views = orientedViews(bundle);
    if (dense) {
        const float exponent = dense->levelExponent();
        sizes.depthMapMegapixels = photoMegapixels * std::pow(4.0, -double(exponent));
        sizes.depthMapSecondsPerMegapixel =
            exponent < kCoarseLevelExponent ? kDepthMapSecondsPerMegapixel : kCoarseDepthMapSecondsPerMegapixel;
    }
    if (!mesh)
        return sizes;
    sizes.textureMegapixels = photoMegapixels * std::pow(4.0, -double(mesh->textureLevel.value_or(0)));
    const double surfaceTriangles = kTrianglesPerDepthPixel * sizes.views * sizes.depthMapMegapixels * 1e6;
    sizes.triangles = std::min(surfaceTriangles, double(mesh->maxTriangles));
    return sizes;
}

void learnMesh(ReconstructionSizes& sizes, const MorvaneMesh& mesh, std::optional<double> orthophotoResolution) {
    sizes.triangles = double(mesh.triangleCount());
    if (orthophotoResolution && *orthophotoResolution > 0 && mesh.size() > 0) {
        const QSize size = TrueOrthophotoCalculation::imageSize(mesh, *orthophotoResolution);
        sizes.orthophotoPixels = double(size.width()) * double(size.height());
    }
}

double depthMapSeconds(const ReconstructionSizes& sizes) {
    return sizes.depthMapSecondsPerMegapixel * sizes.views * sizes.depthMapMegapixels;
}

double cloudFusionSeconds(const ReconstructionSizes& sizes) {
    return kFusionShareOfDepthMaps * depthMapSeconds(sizes);
}

double surfaceSeconds(const ReconstructionSizes& sizes) {
    return kSurfaceSecondsPerMegapixel * sizes.views * sizes.depthMapMegapixels;
}

double textureSeconds(const ReconstructionSizes& sizes) {
    return kTextureSecondsPerMegapixel * sizes.views * sizes.textureMegapixels +
           kTextureSecondsPerMillionTriangles * sizes.triangles / 1e6;
}

double trueOrthophotoSeconds(const ReconstructionSizes& sizes) {
    return kOrthophotoSecondsPerMegapixel * sizes.orthophotoPixels / 1e6 +
           kOrthophotoSecondsPerMillionTriangles * sizes.triangles / 1e6;
}
