/// The oriented photographs from which a mesh takes its colours.
#pragma once

#include "geometry/mesh/ray_intersection.h"
#include "image/camera/pinhole.h"
#include "multiview/camera/pose3.h"
#include "multiview/image/image.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

class MorvaneImageSet;

namespace Approximator {
class Proxy;
}

/// Points are in world coordinates, and pixel centres at whole numbers. The motion of the pose is not used.
struct CameraView {
    /// In metres. Nearer surfaces do not hide a point: they are the point's own.
    static constexpr double kMinOccluderDistance = 0.01;

    std::uint64_t viewId;
    multiview::Pose3 pose;
    std::shared_ptr<const Pinhole> camera;

    Eigen::Vector2f project(const Eigen::Vector3d& point) const { return camera->project(pose(point)).cast<float>(); }
    /// Nothing when the point is outside the image or hidden by `surface`, which counts up to `cameraClearance` metres
    /// before the camera.
    std::optional<Eigen::Vector2f> visiblePixel(const Eigen::Vector3d& point, const RayIntersectionWithOrigin& surface,
                                                double cameraClearance = 0) const;
};

/// The enabled, oriented views, in the order of their ids. Throws `std::out_of_range` for a view without metadata.
std::vector<CameraView> usableViews(const MorvaneImageSet& imageSet);

/// It has the size of its view's camera.
struct Photograph {
    std::size_t view; ///< The position in the list of views.
    multiview::RgbImage colors;
    multiview::GreyImage gradient; ///< Empty unless asked for.
};

/// One reading of the photographs. They are decoded on all cores and reach `worker` one at a time, in order.
struct PhotographPass {
    /// The positions in the list of views of those to read, each of which must then be usable. Without them all views
    /// are read, and a photograph that is unreadable, no JPEG or of the wrong size is left out with a warning.
    std::optional<std::vector<std::size_t>> requiredViews;
    bool withGradient = false;
    /// Lets several photographs reach the worker at once, in any order.
    bool concurrentWorkers = false;
    /// The most photographs in memory at once. 0 stands for two for each thread.
    std::size_t inFlightLimit = 0;

    /// `views` are in the order of their ids. Throws `std::runtime_error` when a required photograph cannot be used, or
    /// not a single one, and `StopError`.
    void run(const MorvaneImageSet& imageSet, std::span<const CameraView> views, Approximator::Proxy& progress,
             const std::function<void(const Photograph&)>& worker) const;
};

/// Saturates at 255. The outermost rows and columns are 0.
multiview::GreyImage sobelGradientMagnitude(const multiview::GreyImage& image);
