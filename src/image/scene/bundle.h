/// The structure-from-motion scene of an image set, which orientation writes and every later step reads.
///
/// It holds no lock: long steps work on a `clone` and hand it back with `copyFrom`. Code that changes the maps
/// directly emits the signals itself.
#pragma once

#include "core/rendered_object.h"
#include "image/camera/camera_intrinsic_parameters.h"
#include "image/metadata/image_metadata.h"
#include "image/scene/ground_control_point.h"
#include "image/scene/pose_prior.h"
#include "multiview/camera/pose3.h"

#include <Eigen/Core>
#include <QMap>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

inline constexpr std::uint64_t kUndefinedId = std::numeric_limits<std::uint64_t>::max();

/// One photograph.
struct View {
    QString image_path; ///< Relative to the base folder of the image set.
    std::uint64_t id_view = kUndefinedId;
    std::uint64_t id_pose = kUndefinedId;
    std::uint64_t id_intrinsic = kUndefinedId;
};

struct BundleLandmarkObservation {
    std::uint64_t id_feature = kUndefinedId;
    Eigen::Vector2d position = Eigen::Vector2d::Zero(); ///< In pixels.
    float scale = 1;
};

/// A point of the sparse cloud.
struct BundleLandmark {
    Eigen::Vector3d position = Eigen::Vector3d::Zero();
    std::array<std::uint8_t, 3> color{};                             ///< Red, green, blue.
    std::map<std::uint64_t, BundleLandmarkObservation> observations; ///< By view id.
};

/// What a scene consists of, as a plain value.
struct BundleData {
    template <typename T>
    using ById = std::map<std::uint64_t, T>;

    ById<View> views;
    ById<CameraIntrinsicParameters> intrinsics;       ///< As adjusted, by camera id.
    ById<CameraIntrinsicParameters> intrinsics_prior; ///< As first set up, by camera id.
    ById<multiview::Pose3> poses;
    ById<BundlePosePrior> poses_prior; ///< By pose id.
    ById<BundleGroundControlPoint> ground_control_points;
    ById<BundleGroundControlPointPrior> ground_control_points_prior;
    ById<BundleLandmark> landmarks;
    bool local = false; ///< The coordinates are in a frame of their own and not in the project's CRS.
    BundleGcpAdjustment gcp_adjustment;
};

class Bundle : public QObject, public MorvaneRenderedObject, public BundleData {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<Bundle>;

    explicit Bundle(QObject* parent = nullptr);

    /// The copy shares the camera models with this scene.
    Ptr clone(bool withLandmarks, bool withPriors) const;
    /// Takes the whole content, with camera models of its own. Emits `bundleChanged`.
    void copyFrom(const Bundle& other);
    /// Emits `bundleChanged` and `posesPriorChanged`.
    void clear();

    /// The adjusted model of a camera, else its prior, else null.
    std::shared_ptr<CameraModel> cameraModel(std::uint64_t cameraId, bool priorOnly = false) const;

    /// A view is oriented when it has a pose and an adjusted camera.
    bool isPoseAndIntrinsicDefined(const View& view) const;
    bool isViewOriented(std::uint64_t viewId) const;
    bool hasOrientedViews() const;
    size_t orientedViewCount() const;

    /// For every view, the ascending ids of the landmarks that it observes. Throws `std::out_of_range` when a
    /// landmark is observed by a view that the scene lacks.
    ById<std::vector<std::uint64_t>> landmarksPerView() const;

    /// The prior's camera centre minus the adjusted one, by view id, for the oriented views that have a prior.
    QMap<std::uint64_t, Eigen::Vector3d> priorCenterDeviations() const;

    /// Moves poses, landmarks and ground control points, and no prior, by the similarity [sR | t].
    /// Emits `bundleChanged`.
    void transform(const Eigen::Matrix<double, 3, 4>& similarity);
    /// The same without a signal, for the similarity that takes X to `scale` * R * (X - C), R and C being `frame`'s.
    void applySimilarity(const multiview::Pose3& frame, double scale);

    /// Makes a view of every image, in path order, and gives it the best first camera model that its tags allow.
    /// Images of one camera share a camera id. Answers the tags by new view id; `undeterminedCameras` receives the new
    /// cameras whose focal length is a mere guess. Emits `bundleChanged` and `posesPriorChanged`.
    ById<ImageMetadata::Tags> addImages(const std::map<QString, ImageMetadata::Tags>& tagsByPath,
                                        std::set<std::uint64_t>* undeterminedCameras = nullptr);
    /// Folds cameras with equal priors and equal adjusted values into the one with the smallest id. Answers the id
    /// that replaced each removed one, and emits nothing.
    ById<std::uint64_t> mergeDuplicateIntrinsics();

    void notifyModelChanged() override {}
    void notifyRenderChanged() override { Q_EMIT bundleRenderChanged(false); }

Q_SIGNALS:
    void bundleRenderChanged(bool);
    void bundleChanged();
    void posesPriorChanged();
};
