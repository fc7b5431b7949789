/// A textured slanted plane, with or without a block on it, and cameras that look down at it from about 10 units. It
/// is rendered by casting rays, so the true depth and normal of every pixel are known.
#pragma once

#include "stereo/depthmaps/stereo_options.h"
#include "stereo/depthmaps/workspace_interface.h"
#include "stereo/workspace/workspace.h"

#include <Eigen/Geometry>

#include <string>

namespace support {

struct SceneOptions {
    int views = 9; ///< View 0 is in the middle. The others spiral outwards, each rolled by another angle.
    int width = 160;
    int height = 120;
    float smallestBaseline = 0.8f;
    float largestBaseline = 2.5f;
    float noise = 1.5f; ///< In grey levels.
    Eigen::AlignedBox3f block;
};

class RenderedScene {
public:
    explicit RenderedScene(const SceneOptions& options = {});

    /// With views and sparse points, but neither folders nor `initialize`. Views may be changed before rendering.
    const std::shared_ptr<stereo::Workspace> workspace = std::make_shared<stereo::Workspace>();

    stereo::Image<stereo::RGBColor> photograph(int view) const;

    /// The view with its true depth and normal maps.
    std::shared_ptr<stereo::RefView> truth(int view) const;

    /// Whether nothing lies between the camera and a point of the surface.
    bool sees(int view, const Eigen::Vector3f& point) const;

    /// The signed distance of a point from the plane.
    static float heightAboveGround(const Eigen::Vector3f& point);

    /// Writes the photographs to `folder`, makes its subfolder "data" the working folder, and initialises.
    void writePhotographs(const std::string& folder) const;

    /// Writes the true maps as those of the photometric pass. Call `writePhotographs` first.
    void writeTrueMaps() const;

private:
    struct Hit {
        float depth;
        Eigen::Vector3f point;
        Eigen::Vector3f normal;
    };

    Hit cast(const Eigen::Vector3f& origin, const Eigen::Vector3f& direction) const;
    Hit cast(const stereo::WorkspaceView& view, float x, float y) const;
    void addSparsePoints() const;

    SceneOptions m_options;
};

/// The options with which the application computes depth maps, on the host.
stereo::StereoOptions hostStereoOptions();

/// View 0 of a scene with all the others as its sources, in memory and ready for an engine.
struct StereoJob {
    explicit StereoJob(const RenderedScene& scene);
    stereo::cuda::CudaWorkspaceInterface workspace() const { return {*ref, sources}; }

    std::shared_ptr<stereo::RefView> ref;
    std::vector<std::shared_ptr<stereo::SrcView>> sources;
    stereo::StereoOptions options = hostStereoOptions();
};

} // namespace support
