/*
 * Draws the target image by looking up, for each of its pixels, the position in the source that
 * shows the same thing. sourcePosition() maps backwards from target to source, covers() decides
 * whether there is a pixel to sample, and uncovered pixels keep the grey with which the result was
 * filled. A blur may come first, and the rows then run in parallel, each writing its own pixels.
 */
#include "dense/undistortion/resampling.h"

#include "multiview/image/gaussian_filter.h"
#include "multiview/image/sampling.h"

#include <tbb/parallel_for.h>

#include <atomic>

namespace dense {
namespace {

using multiview::RgbImage;
using multiview::Vec2;
using multiview::Vec3;
using multiview::sfm::PosedCamera;

constexpr double kBlurPerReduction = 1.05;

multiview::RGBColor luminanceOf(const multiview::RGBColor& colour) {
    // The weights add up to 1000, so white stays 255 and the sum cannot leave the byte; pure red
    // gives 76245 / 1000 = 76.
    const auto grey = std::uint8_t((299 * colour.r + 587 * colour.g + 114 * colour.b) / 1000);
    return {grey, grey, grey};
}

double antialiasingSigma(const multiview::IntrinsicBase& from, const multiview::IntrinsicBase& to) {
    const auto along = [](double before, double after) {
        // Halving a side gives 1.05 * sqrt(2 - 1) = 1.05. An enlarged side would make the root
        // negative and counts as 0.
        return kBlurPerReduction * std::sqrt(std::max(before / after - 1, 0.0));
    };
    return (along(from.width(), to.width()) + along(from.height(), to.height())) / 2;
}

/// A kernel of even length would shift the picture by half a pixel.
RgbImage blurred(const RgbImage& image, double sigma) {
    return multiview::gaussianFilter(image, sigma, int(6 * sigma + 1) | 1);
}

Vec2 sourcePosition(const Vec2& pixel, const PosedCamera& from, const PosedCamera& to,
                    const std::optional<PlaneDepthProvider>& depthProvider) {
    const Vec2 ray = to.camera.removeDistortion(to.camera.imageToCamera(pixel));
    if (!depthProvider)
        return from.camera.cameraToImage(from.camera.addDistortion(ray));
    // The ray has z = 1, so scaling it by the depth gives the point in the camera frame, which the
    // inverse of the target's pose takes to the world.
    const Vec3 inCamera = depthProvider->depth(ray) * Vec3(ray.x(), ray.y(), 1);
    const Vec3 point = to.pose.rotation().transpose() * inCamera + to.pose.center();
    return multiview::projectWithPose(from.camera, from.camera.shutter(), from.pose, point);
}

/// False for a position that is not finite.
bool covers(const RgbImage& image, const Vec2& position, bool rounded) {
    // For a width of 100, x must lie between -0.5 and 99.5 when rounded, and otherwise between -1
    // and 100, where truncation still gives 0 to 99.
    const double before = rounded ? -0.5 : -1;
    const double beyond = rounded ? -0.5 : 0;
    return position.x() > before && position.x() < image.width() + beyond && position.y() > before &&
           position.y() < image.height() + beyond;
}

} // namespace

RgbImage resampleRgbImage(const RgbImage& source, const PosedCamera& from, const PosedCamera& to,
                          const ResamplingOptions& options, const ResamplingParts& done) {
    const auto report = [&](int parts) {
        if (done && parts > 0)
            done(parts);
    };
    RgbImage result(int(to.camera.width()), int(to.camera.height()), luminanceOf(options.fill));
    if (result.empty()) {
        report(kResamplingParts);
        return result;
    }
    const double sigma = options.antialiasing ? antialiasingSigma(from.camera, to.camera) : 0;
    const RgbImage smoothed = sigma > 0 ? blurred(source, sigma) : RgbImage();
    const RgbImage& sampled = sigma > 0 ? smoothed : source;
    // Reported without a blur too, so that the parts add up to kResamplingParts.
    report(kResamplingParts - kResamplingBands);

    const int rows = result.height();
    std::atomic<int> finished = 0;
    tbb::parallel_for(0, rows, [&](int y) {
        for (int x = 0; x < result.width(); ++x) {
            const Vec2 position = sourcePosition(Vec2(x, y), from, to, options.depthProvider);
            if (covers(sampled, position, options.roundAtBorder))
                result(y, x) = multiview::sampleCubic(sampled, position);
        }
        const int rowsDone = ++finished;
        // The differences add up to kResamplingBands in whatever order the rows finish. With 20
        // rows, the third gives 24 / 20 - 16 / 20 = 1 and the first two give 0, which report()
        // drops.
        report(rowsDone * kResamplingBands / rows - (rowsDone - 1) * kResamplingBands / rows);
    });
    return result;
}

} // namespace dense
