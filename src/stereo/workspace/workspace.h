/// The scene as this library sees it: undistorted pinhole views, the sparse points that tie them, and the folder that
/// receives each view's maps.
///
/// "World" is the caller's local frame near the origin, since everything here is a float. A camera maps the point X to
/// R (X - C). Only `initialize` changes a workspace; everything else may be called from many threads at once.
#pragma once

#include "stereo/progress.h"
#include "stereo/workspace/view.h"

#include <map>
#include <string>
#include <vector>

namespace stereo {

struct WorkspaceView {
    std::string imagePath; ///< Relative to the image folder.
    int width = 0;
    int height = 0;
    Eigen::Matrix3f K = Eigen::Matrix3f::Identity();
    Eigen::Matrix3f R = Eigen::Matrix3f::Identity();
    Eigen::Vector3f C = Eigen::Vector3f::Zero();
    float depthMin = 0;
    float depthMax = 0;
    std::vector<int> sources; ///< Ids of the views that share points with this one, best first.
};

struct WorkspacePoint {
    Eigen::Vector3f position = Eigen::Vector3f::Zero();
    std::map<int, Eigen::Vector2f> observations; ///< The pixel, by view id.
};

/// What `Workspace::load` should read, as in `{.mask = true, .depth = true}`.
struct ViewParts {
    bool mask = false; ///< Clears the depths that the filter rejected.
    bool grey = false;
    bool color = false;
    bool depth = false;
    bool normal = false;
};

struct Workspace {
    std::vector<WorkspaceView> views; ///< The index is the view id.
    std::vector<WorkspacePoint> points;
    std::string imageFolder;
    std::string workingFolder;

    /// Gives every view that lacks them its sources and its depth range. Counts the views on `progress`, which may be
    /// null.
    void initialize(AbstractProgress* progress = nullptr);

    /// The view's stored sources, or else all views that share points with it, ranked by the angles at those points.
    /// False when there are none.
    bool selectSources(int view, std::vector<int>& out) const;

    /// The view's stored range when that is valid, or else one around the points it observes. False when it sees none.
    bool computeDepthRange(int view, float& min, float& max) const;

    /// `geometric` picks the files of the geometric pass in place of those of the photometric one.
    std::string mapPath(int view, const std::string& kind, bool geometric, const std::string& extension) const;
    std::string depthMapPath(int view, bool geometric, bool filtered = false) const;
    std::string normalPath(int view, bool geometric) const;
    std::string maskPath(int view, bool geometric) const;
    std::string imageFilePath(int view) const;

    /// Fails at the first part that is missing or not of the size of `out`.
    [[nodiscard]] bool load(int view, bool geometric, ViewParts parts, View& out) const;

    [[nodiscard]] bool save(int view, bool depth, bool normal, bool geometric, const RefView& ref) const;

    /// Whether the depth map and the normal map are on disk, whole and of the size of `ref`.
    bool isComplete(const RefView& ref, int view, bool geometric) const;
};

/// The box around the sparse points without the outer thousandths, widened by 1 %. False and empty without points.
bool computeWorkspaceBounds(const Workspace& workspace, Eigen::Vector3f& min, Eigen::Vector3f& max);

} // namespace stereo
