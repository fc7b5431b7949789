/*
 * Renders a sphere's depth map as cameras around it see it, and writes it with a full mask for
 * each view of a workspace. The measures then take a mesh and judge its topology, size and
 * distance from the sphere. They use only the mesh and the sphere's constants, so they need no
 * scene object.
 */
#include "support/stereo/sphere_scene.h"

#include "compute/device.h"
#include "stereo/meshfusion/octree/cube_tables.h"
#include "stereo/workspace/map_files.h"
#include "stereo/workspace/pixel_footprint.h"

#include <iostream>
#include <numeric>

namespace support {
namespace {

constexpr float kDistance = 6 * SphereScene::kRadius;
// The wall stands 12 units behind the sphere's centre, while the corners of the box in `options`
// are less than 5 from it.
constexpr float kBackdropDepth = 2 * kDistance;

// `direction` must have unit length, as it becomes the optical axis. The focal length makes the
// sphere's radius span about `radiusInPixels`, so an image four times as wide leaves a margin
// around it.
stereo::WorkspaceView cameraTowards(const Eigen::Vector3f& direction, int radiusInPixels) {
    stereo::WorkspaceView view = {"../flight/view.jpg", 4 * radiusInPixels, 4 * radiusInPixels};
    const float focal = float(radiusInPixels) * kDistance / SphereScene::kRadius;
    view.K << focal, 0, float(view.width - 1) / 2, 0, focal, float(view.height - 1) / 2, 0, 0, 1;
    view.R << direction.unitOrthogonal().transpose(), direction.cross(direction.unitOrthogonal()).transpose(),
        direction.transpose();
    view.C = SphereScene::kCentre - kDistance * direction;
    view.depthMin = 1;
    view.depthMax = kBackdropDepth;
    return view;
}

/// All cameras look at the centre from the same distance, so they share one depth map.
stereo::Image<float> renderDepths(const stereo::View& view, float background) {
    stereo::Image<float> depths(view.width, view.height, background);
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            // The depth t solves |t p - c| = radius, where p is the pixel's ray with depth 1 and c
            // the centre, straight ahead at kDistance. The smaller solution is the near side: on
            // the axis the square is 1, the root 4, and the depth 12 - 2 = 10. A root that is not
            // positive misses the sphere and keeps the background.
            const double square = stereo::unitDepthPoint(view, {x, y}).cast<double>().squaredNorm();
            const double root =
                kDistance * kDistance * (1 - square) + square * SphereScene::kRadius * SphereScene::kRadius;
            if (root > 0)
                depths(y, x) = float((kDistance - std::sqrt(root)) / square);
        }
    }
    return depths;
}

/// For each vertex, one vertex of its component.
std::vector<int> componentLabels(const stereo::MeshIO::Mesh& mesh) {
    std::vector<int> labels(mesh.vertices.size());
    std::iota(labels.begin(), labels.end(), 0);
    // Follows the links to the vertex that stands for the component, and shortens the path on the
    // way so that later searches stay quick.
    const auto root = [&](int vertex) {
        while (labels[vertex] != vertex)
            vertex = labels[vertex] = labels[labels[vertex]];
        return vertex;
    };
    for (const Eigen::Vector3i& face : mesh.faces)
        for (const int vertex : face)
            labels[root(vertex)] = root(face[0]);
    // Until this pass a label may point to another link; afterwards, equal labels mean the same
    // component.
    for (int& label : labels)
        label = root(label);
    return labels;
}

// Without a buffer of its own, each character reaches `overflow`. Returning it reports success,
// whereas the base class would report failure and put the stream into an error state.
struct NullBuffer : std::streambuf {
    int overflow(int character) override { return character; }
};

} // namespace

SphereScene::SphereScene(const std::string& folder, int radiusInPixels, bool backdrop) {
    using namespace stereo::meshfusion;
    workspace->workingFolder = folder;
    for (const auto directions :
         {std::span<const CubeOffset>(cubeFaceOffsets), std::span<const CubeOffset>(cubeCornerOffsets)})
        for (const auto [x, y, z] : directions)
            workspace->views.push_back(cameraTowards(Eigen::Vector3f(x, y, z).normalized(), radiusInPixels));

    const auto camera = stereo::makeRefView(workspace->views.front());
    // The nearest point is 10 units away, so a radius of 50 pixels, with a focal length of 300,
    // gives about 0.033.
    footprint = (kDistance - kRadius) / camera->K(0, 0);
    const stereo::Image<float> depths = renderDepths(*camera, backdrop ? kBackdropDepth : 0);
    const stereo::Image<unsigned char> mask(camera->width, camera->height, 255);
    for (int id = 0; id < std::ssize(workspace->views); ++id)
        if (!stereo::writeMap(workspace->depthMapPath(id, false), depths) ||
            !stereo::writeMap(workspace->maskPath(id, false), mask))
            throw std::runtime_error("Cannot write the maps of the sphere");
}

stereo::AdaptiveMeshFusionOptions SphereScene::options() {
    // The padding differs on every side, so the sphere is not centred in the box.
    return {.sceneMin = kCentre - kRadius * Eigen::Vector3f(1.21f, 1.27f, 1.33f),
            .sceneMax = kCentre + kRadius * Eigen::Vector3f(1.3f, 1.25f, 1.2f),
            .devices = {compute::kHostDeviceIndex},
            .computeReliability = true};
}

MeshMeasures::MeshMeasures(const stereo::MeshIO::Mesh& mesh) {
    const std::vector<int> labels = componentLabels(mesh);
    std::set<int> usedLabels;
    std::set<int> usedVertices;
    std::map<std::pair<int, int>, int> edgeBalance;
    for (const Eigen::Vector3i& face : mesh.faces) {
        usedLabels.insert(labels[face[0]]);
        Eigen::Matrix3d corners;
        for (int corner = 0; corner < 3; ++corner) {
            const int from = face[corner];
            const int to = face[(corner + 1) % 3];
            usedVertices.insert(from);
            // Both directions of an edge share one key and count +1 and -1, so two faces with
            // matching winding cancel out. A border edge leaves 1, and two faces that run along it
            // the same way leave 2.
            edgeBalance[std::minmax(from, to)] += (from < to) - (to < from);
            // Measuring from a vertex of the mesh keeps the numbers small, as the sphere lies over
            // 100 units from the origin. The volume of a closed mesh does not depend on the
            // reference point.
            corners.col(corner) = (mesh.vertices[from] - mesh.vertices[0]).cast<double>();
        }
        area += (corners.col(1) - corners.col(0)).cross(corners.col(2) - corners.col(0)).norm() / 2;
        // The signed volume of the tetrahedron between the face and the reference point; parts
        // outside the mesh cancel in the sum.
        volume += corners.determinant() / 6;
    }
    components = int(usedLabels.size());
    for (const auto& [edge, balance] : edgeBalance)
        openEdges += std::abs(balance);
    // Vertices plus faces minus edges: 2 for one closed surface without holes, as in 4 + 4 - 6 for
    // a tetrahedron.
    eulerNumber = int(usedVertices.size() + mesh.faces.size() - edgeBalance.size());
}

double rmsDistanceFromSphere(const stereo::MeshIO::Mesh& mesh) {
    double sum = 0;
    for (const Eigen::Vector3f& vertex : mesh.vertices)
        sum += std::pow((vertex - SphereScene::kCentre).norm() - SphereScene::kRadius, 2);
    // A mesh without vertices gives NaN.
    return std::sqrt(sum / double(mesh.vertices.size()));
}

SilentOutput::SilentOutput() {
    // Static, so that the buffer outlives each object that directs the stream to it. Nested
    // objects must end in reverse order to restore the right buffer.
    static NullBuffer nothing;
    m_previous = std::cout.rdbuf(&nothing);
}

SilentOutput::~SilentOutput() {
    std::cout.rdbuf(m_previous);
}

} // namespace support
