/// The scene folder on which `DenseReconstructionMVE` works. It is temporary, and nothing else reads it.
///
///     synth_0.out                      the cameras, and the features with the views that see them
///     views/view_0007.mve/meta.ini     the camera of view 7
///                 .../undistorted.jpg  its photograph, if the view takes part
///                 .../undist-L3.png    the same reduced by 2^3
///                 .../depth-L3.bin     the camera's z for each pixel of that, or 0
///
/// Coordinates are in the frame of a reference camera, so floats can hold them. Failed writes, and files that cannot
/// be read back, throw the disk error.
#pragma once

#include "core/progress/approximator.h"
#include "image/scene/bundle.h"
#include "stereo/workspace/workspace.h"

#include <QDir>

#include <optional>

namespace dense {

/// A pinhole camera in numbers that do not depend on the size of its image.
struct CameraInfo {
    double focalLength = 0; ///< In lengths of the longer side.
    /// In widths and heights, from the top-left corner of the image.
    Eigen::Vector2d principalPoint = Eigen::Vector2d::Zero();
    multiview::Pose3 pose;
};

class SceneView {
public:
    SceneView(QString folder, CameraInfo camera) : m_folder(std::move(folder)), m_camera(std::move(camera)) {}

    const CameraInfo& camera() const { return m_camera; }

    /// Stores the photograph halved `scale` times. Does nothing for a view without one.
    void reducePhotograph(int scale);

    /// The camera of the reduced photograph, with pixel centres at integers and the absolute path of its file.
    /// The three operations below need it.
    const std::optional<stereo::WorkspaceView>& reduced() const { return m_reduced; }

    multiview::RgbImage loadReducedPhotograph() const;
    void saveDepthMap(const multiview::FloatImage& depth) const;
    /// Empty when none was saved.
    multiview::FloatImage loadDepthMap() const;

private:
    std::string depthMapPath() const;

    QString m_folder;
    CameraInfo m_camera;
    int m_scale = 0;
    std::optional<stereo::WorkspaceView> m_reduced;
};

struct SceneFeature {
    Eigen::Vector3f position;
    std::vector<int> views;
};

struct Scene {
    std::map<int, SceneView> views; ///< The oriented ones, by id.
    std::vector<SceneFeature> features;
};

/// Writes all cameras and landmarks in the frame of `reference`, and the undistorted photographs of the `exported`
/// views; one that cannot be read is left out. The bundle's image paths are relative to `baseFolder`.
/// Throws `std::runtime_error` when `folder` does not exist.
void writeScene(const QDir& folder, const Bundle& bundle, const QDir& baseFolder,
                const std::set<std::uint64_t>& exported, const multiview::Pose3& reference,
                Approximator::Proxy& progress);

Scene loadScene(const QDir& folder);

} // namespace dense
