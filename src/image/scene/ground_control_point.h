/// Ground control points: what was surveyed in the field, and where the photographs see it.
#pragma once

#include <Eigen/Core>
#include <QString>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

/// The kind of printed target that marks a point. Sizes are in project units.
class AbstractGCPParameters {
public:
    enum class Kind { Circle = 0, SquareTag = 1, AprilTag = 2, ManualTag = 3 };

    virtual ~AbstractGCPParameters() = default;
    virtual Kind kind() const = 0;
    virtual std::unique_ptr<AbstractGCPParameters> clone() const = 0;
};

template <typename Derived, AbstractGCPParameters::Kind kKind>
class GCPParametersOfKind : public AbstractGCPParameters {
public:
    Kind kind() const final { return kKind; }
    std::unique_ptr<AbstractGCPParameters> clone() const final {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

struct CircleGCPParameters final : GCPParametersOfKind<CircleGCPParameters, AbstractGCPParameters::Kind::Circle> {
    static constexpr double kDefaultDiameter = 0.27;
    explicit CircleGCPParameters(double diameter = kDefaultDiameter) : diameter(diameter) {}
    double diameter;
};

struct SquareTagGCPParameters final
    : GCPParametersOfKind<SquareTagGCPParameters, AbstractGCPParameters::Kind::SquareTag> {
    explicit SquareTagGCPParameters(double size = 0) : size(size) {}
    double size;
};

struct AprilTagGCPParameters final : GCPParametersOfKind<AprilTagGCPParameters, AbstractGCPParameters::Kind::AprilTag> {
};

struct ManualTagGCPParameters final
    : GCPParametersOfKind<ManualTagGCPParameters, AbstractGCPParameters::Kind::ManualTag> {};

/// How a target is found: by the user, in a window around a predicted pixel, or anywhere in an image.
enum class GcpDetectionKind { Manual = 0, SemiAutomatic = 1, Automatic = 2 };
enum class GcpDetectorType { AprilTag = 0, Square = 1, Circle = 2, None = 3 };

/// A surveyed point.
struct BundleGroundControlPointPrior {
    Eigen::Vector3d position = Eigen::Vector3d::Zero();
    QString name;
    bool control = false; ///< True for a validation point, which takes no part in the adjustment.
    /// How far the surveyed position may lie from the true one, as the root mean square of that distance, in project
    /// units. 0 when the survey does not say: the georeferencing then draws one from the GCPs' misfit.
    double accuracy = 0;
    /// May be null. Copies of a prior share it, so it is replaced and never changed.
    std::shared_ptr<const AbstractGCPParameters> parameters;

    GcpDetectionKind detectionKind() const;
    GcpDetectorType detectorType() const;
};

struct BundleGroundControlPointObservation {
    Eigen::Vector2d position = Eigen::Vector2d::Zero(); ///< In pixels.
    bool enabled = true;
    bool automatic = false; ///< Set by the program and not by the user.
};

/// A point as the photographs see it.
struct BundleGroundControlPoint {
    /// NaN until the point is triangulated.
    Eigen::Vector3d position = Eigen::Vector3d::Constant(std::numeric_limits<double>::quiet_NaN());
    std::map<std::uint64_t, BundleGroundControlPointObservation> observations; ///< By view id.
};

/// Where a photograph shows a point of the scene, as seen from a mark in it.
enum class PointSight : std::int32_t {
    InPhotograph = 0,      ///< Within its frame.
    OutsidePhotograph = 1, ///< In front of its camera, beside the frame.
    BehindCamera = 2,
    TooFewMarks = 3, ///< The point has no position: it is marked in fewer than two photographs.
    NotLocated = 4,  ///< The point has no position: its rays do not meet in front of their cameras.
};

/// A mark that the last georeferencing left out, as it lay far from where its point lay.
struct BundleLeftOutMark {
    std::uint64_t gcp_id = 0;
    std::uint64_t view_id = 0;
    /// From where the photograph shows its point, which `sight` tells; infinite behind the camera.
    double pixels = 0;
    PointSight sight = PointSight::InPhotograph;
    /// Another point whose mark in that photograph lies on the same target, and how far; -1 for none.
    std::int64_t near_gcp_id = -1;
    double near_pixels = 0;
};

/// What the last georeferencing by ground control points found besides their positions, which reports repeat.
struct BundleGcpAdjustment {
    /// In project units, for the points whose list gives none; 0 before any georeferencing.
    double drawn_accuracy = 0;
    std::vector<BundleLeftOutMark> left_out_marks; ///< Ascending by GCP and view id.
};
