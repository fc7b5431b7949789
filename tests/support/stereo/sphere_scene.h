/// Exact depth maps of a sphere from 14 cameras all around it, and measures of a mesh that should be that sphere.
#pragma once

#include "stereo/meshfusion/adaptive_mesh_fusion_options.h"
#include "stereo/workspace/workspace.h"

namespace support {

struct SphereScene {
    static constexpr float kRadius = 2;
    static inline const Eigen::Vector3f kCentre = {103.3f, -51.7f, 20.1f};

    /// Writes the depth maps and masks to `folder`, which exists. With `backdrop`, the pixels beside the sphere see a
    /// wall outside the scene box; without, they have no depth.
    SphereScene(const std::string& folder, int radiusInPixels, bool backdrop = true);

    /// With a padded box around the sphere, the host as the device, and the reliability on.
    static stereo::AdaptiveMeshFusionOptions options();

    const std::shared_ptr<stereo::Workspace> workspace = std::make_shared<stereo::Workspace>();
    float footprint; ///< Of a pixel on the nearest point of the sphere.
};

struct MeshMeasures {
    explicit MeshMeasures(const stereo::MeshIO::Mesh& mesh);

    int components = 0;
    int openEdges = 0;   ///< Directed edges that no opposite one cancels.
    int eulerNumber = 0; ///< Over the vertices that faces use.
    double area = 0;
    double volume = 0; ///< Positive when the faces look outwards.
};

double rmsDistanceFromSphere(const stereo::MeshIO::Mesh& mesh);

/// Swallows the standard output while it lives.
class SilentOutput {
public:
    SilentOutput();
    ~SilentOutput();
    SilentOutput(const SilentOutput&) = delete;
    SilentOutput& operator=(const SilentOutput&) = delete;

private:
    std::streambuf* m_previous;
};

} // namespace support
