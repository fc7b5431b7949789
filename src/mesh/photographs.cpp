/*
 * Feeds the photographs of a bundle to a worker, decoded and checked against their cameras.
 * `usableViews` selects the views, and `PhotographPass::run` turns them into ids for an image
 * graph, whose decoder finds the view again by id and whose worker step passes the result on.
 * `visiblePixel` and the Sobel filter are helpers that work on a single view or image.
 */
#include "mesh/photographs.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "image/raster/image_worker_graph.h"
#include "project/images/image_set.h"

#include <QCoreApplication>
#include <QDebug>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

constexpr std::size_t kPhotographsPerThread = 2;

std::optional<multiview::RgbImage> decodeFor(const CameraView& view, std::span<const char> bytes) {
    auto image = decodePhotograph<multiview::RgbImage>(bytes);
    // Projected pixels refer to the camera's image size, so a photograph of another size would be
    // read at the wrong places.
    if (image && QSize(image->width(), image->height()) != view.camera->imageSize())
        return std::nullopt;
    return image;
}

// The positions are indices into `views` and must be within it; without them, all views are taken.
std::vector<std::uint64_t> idsOf(std::span<const CameraView> views,
                                 const std::optional<std::vector<std::size_t>>& positions) {
    std::vector<std::uint64_t> ids(positions ? positions->size() : views.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = views[positions ? (*positions)[i] : i].viewId;
    return ids;
}

} // namespace

std::optional<Eigen::Vector2f> CameraView::visiblePixel(const Eigen::Vector3d& point,
                                                        const RayIntersectionWithOrigin& surface,
                                                        double cameraClearance) const {
    Eigen::Vector2d pixel;
    if (!camera->projectToImage(pose(point), false, &pixel))
        return std::nullopt;
    const Eigen::Vector3d toCamera = pose.center() - point;
    // The ray starts a little way off, so that the surface the point lies on does not hide it, and
    // stops short of the camera. At a distance of 10 with a clearance of 0.5, occluders count up
    // to 9.5.
    if (surface.intersect(point, toCamera.normalized(), kMinOccluderDistance, toCamera.norm() - cameraClearance))
        return std::nullopt;
    return pixel.cast<float>();
}

std::vector<CameraView> usableViews(const MorvaneImageSet& imageSet) {
    const Bundle& bundle = *imageSet.bundle();
    std::vector<CameraView> views;
    for (const auto& [id, view] : bundle.views)
        if (imageSet.metadata(id)->isEnabled() && bundle.isPoseAndIntrinsicDefined(view))
            views.push_back({id, bundle.poses.at(view.id_pose),
                             std::static_pointer_cast<const Pinhole>(bundle.cameraModel(view.id_intrinsic))});
    return views;
}

void PhotographPass::run(const MorvaneImageSet& imageSet, std::span<const CameraView> views,
                         Approximator::Proxy& progress, const std::function<void(const Photograph&)>& worker) const {
    const std::vector<std::uint64_t> ids = idsOf(views, requiredViews);
    // Atomic because workers may set it at the same time.
    std::atomic<bool> anyUsable = false;
    ImageWorkerGraph<Photograph> graph;
    graph.setImageIds(ids);
    graph.workerConcurrency = concurrentWorkers ? kUnlimitedConcurrency : 1;
    // Without a limit of its own, the pass allows two photographs per thread, so 16 with 8
    // threads.
    graph.inFlightLimit =
        inFlightLimit > 0 ? inFlightLimit : kPhotographsPerThread * tbb::this_task_arena::max_concurrency();
    graph.decoder = [&](std::uint64_t viewId, std::span<const char> bytes) -> std::optional<Photograph> {
        // The binary search needs `views` in ascending order of id. Every id came from `views`, so
        // it is found.
        const auto view = std::ranges::lower_bound(views, viewId, {}, &CameraView::viewId);
        auto colors = decodeFor(*view, bytes);
        if (!colors) {
            const QString problem =
                QCoreApplication::translate("MeshPhotographs", "unusable_photograph").arg(imageSet.imagePath(viewId));
            // A photograph that was asked for by position must not be missing, so the pass fails;
            // otherwise it is logged and skipped.
            if (requiredViews)
                throw std::runtime_error(problem.toStdString());
            logWarning().noquote() << problem;
            return std::nullopt;
        }
        auto gradient = withGradient ? sobelGradientMagnitude(multiview::toGrey(*colors)) : multiview::GreyImage();
        // The index refers to `views`, also when only some positions were required. The grey image
        // is made from the colours above, before they are moved.
        return Photograph{std::size_t(view - views.begin()), std::move(*colors), std::move(gradient)};
    };
    graph.worker = [&](WorkerInputMessage<Photograph>& message) {
        anyUsable = true;
        worker(message.image);
    };
    graph.run(*imageSet.bundle(), imageSet.baseDirectory(), &progress);
    // An empty selection is no error.
    if (!anyUsable && !ids.empty())
        throw std::runtime_error(QCoreApplication::translate("MeshPhotographs", "no_usable_photograph").toStdString());
}

multiview::GreyImage sobelGradientMagnitude(const multiview::GreyImage& image) {
    multiview::GreyImage gradient(image.width(), image.height());
    // The outermost rows and columns lack neighbours and are not written. An image under 3 pixels
    // in either direction gets no values at all.
    for (int row = 1; row + 1 < image.height(); ++row) {
        const std::uint8_t *above = image.row(row - 1), *level = image.row(row), *below = image.row(row + 1);
        std::uint8_t* out = gradient.row(row);
        for (int x = 1; x + 1 < image.width(); ++x) {
            // Where each row rises from 10 on the left to 20 on the right, this is 10 + 20 + 10 =
            // 40, and `down` is 0 if the rows are equal, so the result is 40.
            const int across =
                above[x + 1] - above[x - 1] + 2 * (level[x + 1] - level[x - 1]) + below[x + 1] - below[x - 1];
            const int down = above[x - 1] - below[x - 1] + 2 * (above[x] - below[x]) + above[x + 1] - below[x + 1];
            // The square is capped before the root, so the result fits in a byte: a full step from
            // 0 to 255 gives 1020 across and is stored as 255.
            out[x] = std::uint8_t(std::sqrt(float(std::min(across * across + down * down, 255 * 255))));
        }
    }
    return gradient;
}
