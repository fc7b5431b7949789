/// Finds the pose of one more view from the landmarks that it sees.
#pragma once

#include "multiview/features/regions.h"
#include "multiview/matching/tracks.h"
#include "sfm/scene/sfm_data.h"

#include <iosfwd>
#include <limits>
#include <vector>

namespace multiview::sfm {

/// The tracks of a view that are landmarks of the scene, ascending.
std::vector<Index> reconstructedTracksOf(const SfM_Data& scene, const Tracks& tracks, Index viewId);

/// Call `localize`, `refine` and `addTo` in turn, each only when the one before has succeeded. All but the last leave
/// the scene alone, so that many views can be resected at once.
class Resection {
public:
    Resection(const SfM_Data& scene, const Tracks& tracks, const Features_Provider& features, Index viewId);

    /// Estimates the pose robustly, and a calibration too when the view has no camera. Writes a block to `log`.
    bool localize(std::ostream& log);

    /// Adjusts the pose to the inliers. A view without a camera gets one of `unknownCameraType`.
    bool refine(IntrinsicType unknownCameraType);

    /// Stores the pose, and a camera that was made under a new id.
    void addTo(SfM_Data& scene) const;

    std::size_t pointCount() const { return m_points.size(); }
    std::size_t inlierCount() const { return m_inliers.size(); }
    float inlierShare() const { return float(inlierCount()) / float(pointCount()); }
    double threshold() const { return m_threshold; } ///< Pixels.

    /// The figures of `localize`, for the console or the report, which differ in these three things.
    std::string describe(const std::string& imageName, float share, const char* lineEnd) const;

private:
    bool localizeCalibrated(const std::vector<Vec2>& pixels);
    bool localizeUncalibrated(const std::vector<Vec2>& pixels);
    bool makeCamera(IntrinsicType type);

    std::shared_ptr<View> m_view;
    std::shared_ptr<IntrinsicBase> m_camera;
    std::vector<Vec3> m_points;
    std::vector<Observation> m_observations;

    Pose3 m_pose;
    Mat3 m_calibration = Mat3::Identity();
    std::vector<Index> m_inliers;
    double m_threshold = std::numeric_limits<double>::infinity();
};

} // namespace multiview::sfm
