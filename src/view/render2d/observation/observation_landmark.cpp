/*
 * Places a vertex of the CAD item in absolute coordinates and looks up the camera through which a
 * photograph is seen. The lookup goes from the view id to its pose, intrinsic and metadata, and
 * gives a camera only when all are there and the image is enabled.
 */
#include "view/render2d/observation/observation_landmark.h"

#include "project/images/image_set.h"

#include <QRectF>

QvViewObservationRenderAreaLandmark::QvViewObservationRenderAreaLandmark(const Key& key, const drawing::Vertex& vertex,
                                                                         const Eigen::Vector3d& origin)
    : key(key), vertex(vertex), origin(origin) {
    position = initialPosition = origin + vertex.position.cast<double>();
}

QRectF ViewCamera::imageRect() const {
    return {-0.5, -0.5, double(model->width()), double(model->height())};
}

std::optional<ViewCamera> cameraOfView(const MorvaneImageSet& images, std::uint64_t viewId) {
    const Bundle& bundle = *images.bundle();
    const auto view = bundle.views.find(viewId);
    if (view == bundle.views.end() || !bundle.isPoseAndIntrinsicDefined(view->second))
        return std::nullopt;
    // The cast gives null for a model that is not a Pinhole, and the check below then yields no
    // camera.
    auto model = std::dynamic_pointer_cast<const Pinhole>(bundle.cameraModel(view->second.id_intrinsic));
    const auto pose = bundle.poses.find(view->second.id_pose);
    const auto metadata = images.allMetadata().find(viewId);
    if (!model || !model->intrinsic() || pose == bundle.poses.end() || metadata == images.allMetadata().end() ||
        !metadata->second || !metadata->second->isEnabled())
        return std::nullopt;
    return ViewCamera{std::move(model), pose->second};
}
