/*
 * Each vertex gets a radius from the area of its faces, and each view's depth, sampled with that
 * radius, is compared with the vertex's own distance. `reliabilityVote` turns the difference into
 * a vote, which is added to the vertex's score. A view without a valid sample there adds nothing.
 */
#include "stereo/meshfusion/mesh/reliability.h"

#include "compute/for_each.h"

#include <numbers>

namespace stereo::meshfusion {
namespace {

/// The radius of a disc with a third of the area of the vertex's faces.
std::vector<float> vertexRadii(const MeshIO::Mesh& mesh) {
    std::vector<float> sizes(mesh.vertices.size());
    for (const Eigen::Vector3i& face : mesh.faces) {
        const Eigen::Vector3f& origin = mesh.vertices[face[0]];
        const Eigen::Vector3f normal = (mesh.vertices[face[1]] - origin).cross(mesh.vertices[face[2]] - origin);
        for (const int vertex : face)
            sizes[vertex] += float(normal.cast<double>().norm() / 2);
    }
    // Six faces of area 0.5 sum to 3, which gives sqrt(3 / (3 * pi)), about 0.56. A vertex without
    // faces gets 0.
    for (float& size : sizes)
        size = float(std::sqrt(size / (3 * std::numbers::pi)));
    return sizes;
}

} // namespace

float reliabilityVote(float distance, float band) {
    const float bands = distance / band;
    // 0 / 0 gives NaN, which `std::clamp` would let through and which would spoil the vertex's
    // whole sum.
    if (std::isnan(bands))
        return 0;
    // At -1.5 bands the vote is 0.5, at 2.5 bands it is -0.5.
    return bands < 0 ? std::clamp(2 + bands, 0.0f, 1.0f) : std::clamp(2 - bands, -1.0f, 1.0f);
}

void computeMeshReliability(MeshIO::Mesh& mesh, const ViewLoader& views, const IntegrationOptions& options,
                            const std::function<void()>& afterView) {
    std::vector<float>& scores = mesh.reliability.emplace(mesh.vertices.size());
    if (scores.empty())
        return;
    const std::vector<float> radii = vertexRadii(mesh);
    const float bandInPixels = options.nearSurfaceWidthFactor * options.occlusionWidthFactor / 2;
    views.forEachView({}, [&](const LoadedView& loaded) {
        const SrcView& view = *loaded.view;
        const std::unique_ptr<DepthSampler> sampler = loaded.sampler(false);
        // Each index writes only its own score, so the additions need no lock.
        compute::forEachOnHost(std::ssize(scores), [&](std::int64_t vertex) {
            const Eigen::Vector3f& position = mesh.vertices[vertex];
            // The distance is positive when the vertex is nearer than the sampled depth. The band
            // widens with depth: 10 / 1000 * 3 gives 0.03.
            if (const DepthSample range = sampler->sampleRangeAtPoint(position, radii[vertex]); range.valid)
                scores[vertex] += reliabilityVote(range.depth - (position - view.C).norm(),
                                                  range.depth / view.K(0, 0) * bandInPixels);
        });
        if (afterView)
            afterView();
    });
}

} // namespace stereo::meshfusion
