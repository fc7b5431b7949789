/*
 * Binds a view's lens model and pose into one camera, collects such cameras from a scene, and
 * offers a cheap test that rules out boxes before exact projection.
 */
#include "ortho/oriented_camera.h"

#include "project/images/image_set.h"

#include <cmath>

// A camera model that is not a `Pinhole` makes the cast throw `std::bad_cast`.
OrientedCamera::OrientedCamera(const Bundle& bundle, std::uint64_t viewId)
    : m_viewId(viewId),
      m_model(&dynamic_cast<const Pinhole&>(*bundle.intrinsics.at(bundle.views.at(viewId).id_intrinsic).camera)),
      m_pose(bundle.poses.at(bundle.views.at(viewId).id_pose)) {}

bool OrientedCamera::maySee(const Eigen::AlignedBox3d& box) const {
    // The sphere around the box against the cone around the image.
    const Eigen::Vector3d centre = m_pose(box.center());
    const double slope = m_model->validRadius();
    // Signed distance from the cone's surface, negative inside. With slope 1, a centre 3 off the
    // axis at depth 1 gives 2 / 1.41 = 1.41, so a box with diagonal 2 is rejected.
    const double beyondCone = (centre.head<2>().norm() - slope * centre.z()) / std::hypot(1.0, slope);
    return beyondCone <= box.diagonal().norm() / 2;
}

std::vector<OrientedCamera> orientedCameras(const Bundle& bundle) {
    std::vector<OrientedCamera> cameras;
    for (const auto& [viewId, view] : bundle.views)
        if (bundle.isPoseAndIntrinsicDefined(view))
            cameras.emplace_back(bundle, viewId);
    return cameras;
}

std::vector<OrientedCamera> usableCameras(const MorvaneImageSet& images) {
    std::vector<OrientedCamera> cameras = orientedCameras(*images.bundle());
    std::erase_if(cameras,
                  [&](const OrientedCamera& camera) { return !images.metadata(camera.viewId())->isEnabled(); });
    return cameras;
}
