/// What the view-observation views show: the vertices of the current CAD item with where the user placed them in the
/// photographs, and the camera through which a view projects them.
///
/// The triangulation panel owns these records and is the only one that changes them; the views only read them. Pixel
/// positions follow the camera models: the centre of pixel (i, j) is (i, j). World positions are absolute, in doubles.
/// GUI thread only.
#pragma once

#include "image/camera/pinhole.h"
#include "multiview/camera/pose3.h"
#include "project/cad/elements.h"

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class MorvaneImageSet;

/// One vertex of the current CAD item.
struct QvViewObservationRenderAreaLandmark {
    struct ProjectedObservation {
        Eigen::Vector2d position = Eigen::Vector2d::Zero(); ///< In pixels.
        /// An observation takes part in triangulation; a projection lies inside the image.
        bool enabled = true;
        bool automatic = false; ///< Not placed by the user.
    };
    using Observations = std::map<std::uint64_t, ProjectedObservation>; ///< By view id.
    /// Element kind, element uid and vertex uid, compared word by word as unsigned numbers.
    using Key = std::array<std::uint64_t, 3>;

    QvViewObservationRenderAreaLandmark() = default;
    /// Both positions become `origin` plus the vertex.
    QvViewObservationRenderAreaLandmark(const Key& key, const drawing::Vertex& vertex, const Eigen::Vector3d& origin);

    Eigen::Vector3d position = Eigen::Vector3d::Constant(std::numeric_limits<double>::quiet_NaN());
    Observations observations; ///< Placed by the user.
    Key key{};
    drawing::Vertex vertex; ///< As read from the item, relative to `origin`.
    Eigen::Vector3d origin = Eigen::Vector3d::Zero();
    Observations projections; ///< `position` in each oriented image.
    /// Where the vertex was before any observation moved it.
    Eigen::Vector3d initialPosition = Eigen::Vector3d::Constant(std::numeric_limits<double>::quiet_NaN());
};

/// The current CAD item as the views draw it.
struct ItemState {
    std::vector<std::shared_ptr<QvViewObservationRenderAreaLandmark>> landmarks; ///< In vertex order.
    std::int64_t currentIndex = -1; ///< The current vertex; -1 when the whole item is current.
    bool closed = false;

    bool hasCurrent() const { return currentIndex >= 0 && currentIndex < std::int64_t(landmarks.size()); }
};

/// The camera model and the pose of one oriented photograph.
struct ViewCamera {
    std::shared_ptr<const Pinhole> model;
    multiview::Pose3 pose;

    /// (-0.5, -0.5, width, height).
    QRectF imageRect() const;
};

/// The camera of a view that has a pose and a camera model and whose image is enabled; none for any other view or
/// for an id that the scene lacks.
std::optional<ViewCamera> cameraOfView(const MorvaneImageSet& images, std::uint64_t viewId);
