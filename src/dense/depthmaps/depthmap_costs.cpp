#include "dense/depthmaps/depthmap_costs.h"

#include "dense/run_support.h"
#include "project/images/image_set.h"

#include <algorithm>
#include <cmath>

namespace {

// Wall seconds on eight cores, fitted to the walks of the long jobs in the window, where the preparation is the stage's
// time less the times that its maps print as their own ("timer: depth map"): `ranch` (75 photographs of 3 megapixels)
// at Low and Medium, the rendered flight (168 of 9.7) at Low and Medium, and `beach` (18 of 9) at High.
//
// The preparation reads each photograph, undistorts it at its full size and blurs it before it scales it, which goes
// with the photograph's pixels (1.3 s on `ranch`, 9.1 s on the flight at Low); it writes it at the level's scale and
// in tiles, which goes with the map's: the rest took 0.081 s a megapixel of maps on `beach` at High, 0.042 on the
// flight at Medium and 0.10 on `ranch` at Medium.
constexpr double kPreparationSecondsPerPhotoMegapixel = 0.0056;
constexpr double kPreparationSecondsPerMapMegapixel = 0.065;
// A map costs its loading and saving, and its sweeps over its pixels against each source: 0.34 s a map on `ranch` at
// Low, 0.88 on the flight, 9.3 and 28.6 s at Medium. At High, on `beach`'s maps of 2.25 megapixels, a pixel cost 0.6 of
// what it costs at Medium and Low (26.3 s a map on eight cores, 12.7 s on fifteen).
constexpr double kMapSecondsPerView = 0.07;
constexpr double kMapSecondsPerSourceMegapixel = 1.17;
constexpr double kFineMapSecondsPerSourceMegapixel = 0.69;
/// The finest level whose pixels cost the coarse rate: Medium.
constexpr float kFinestCoarseExponent = 1.5;

double megapixels(QSize size) {
    return double(std::max(0, size.width())) * double(std::max(0, size.height())) / 1e6;
}

/// As the undistorted camera truncates it.
QSize scaled(QSize size, float levelExponent) {
    const auto scale = float(std::exp2(-double(levelExponent)));
    return {int(float(size.width()) * scale), int(float(size.height()) * scale)};
}

} // namespace

DepthMapWork depthMapWork(const std::vector<QSize>& sizes, float levelExponent, int maxSourceViews) {
    DepthMapWork work{.views = double(sizes.size()), .levelExponent = levelExponent};
    for (const QSize size : sizes) {
        work.photoMegapixels += megapixels(size);
        work.mapMegapixels += megapixels(scaled(size, levelExponent));
    }
    work.sourcesPerMap = std::clamp(work.views - 1, 0.0, double(std::max(0, maxSourceViews)));
    return work;
}

DepthMapWork depthMapWork(const MorvaneImageSet& images, float levelExponent, int maxSourceViews) {
    std::vector<QSize> sizes;
    const Bundle& bundle = *images.bundle();
    for (const std::uint64_t id : dense::selectedViews(images))
        sizes.push_back(bundle.intrinsics.at(bundle.views.at(id).id_intrinsic).image_size);
    return depthMapWork(sizes, levelExponent, maxSourceViews);
}

double depthMapPreparationSeconds(const DepthMapWork& work) {
    return kPreparationSecondsPerPhotoMegapixel * work.photoMegapixels +
           kPreparationSecondsPerMapMegapixel * work.mapMegapixels;
}

double depthMapComputationSeconds(const DepthMapWork& work) {
    const double perSourceMegapixel =
        work.levelExponent < kFinestCoarseExponent ? kFineMapSecondsPerSourceMegapixel : kMapSecondsPerSourceMegapixel;
    return kMapSecondsPerView * work.views + perSourceMegapixel * work.sourcesPerMap * work.mapMegapixels;
}

std::shared_ptr<Approximator::Main> splitDepthMapStage(Approximator::Proxy& progress, const DepthMapWork& work) {
    const auto parts = progress.toMain(2);
    parts->setPart(0, depthMapPreparationSeconds(work), "Depthmaps:Prepare");
    parts->setPart(1, depthMapComputationSeconds(work), "Depthmaps:Compute");
    return parts;
}
