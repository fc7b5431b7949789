/*
 * Renders a scene by casting rays. The photographs, the true maps and the sparse points all come
 * from the same intersection routine, so they agree with each other. The constructor places the
 * cameras and sparse points in memory; writePhotographs then sets the folders, on which
 * writeTrueMaps relies. StereoJob takes the other way and hands the rendered images to views in
 * memory, without image files.
 */
#include "support/stereo/rendered_scene.h"

#include "compute/for_each.h"
#include "stereo/workspace/map_files.h"

#include <filesystem>
#include <random>

namespace support {
namespace {

using Eigen::Vector3f;

constexpr float kFlyingHeight = 10;
constexpr float kGoldenAngle = 2.39996f;
const Vector3f kGroundNormal = Vector3f(0.3f, -0.15f, 1).normalized();

// A repeatable value from -1 to just below 1 for a lattice cell. The unsigned products wrap, so
// negative cells work too. The upper 24 bits fit a float exactly, and scaling them by 2^-23 spans
// 0 to just below 2.
float latticeValue(const Eigen::Vector3i& cell) {
    std::uint32_t hash = cell.x() * 0x9E3779B1u + cell.y() * 0x85EBCA77u + cell.z() * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    return float(hash >> 8) * 0x1p-23f - 1;
}

/// Smooth, from -1 to 1, with features of size 1.
float valueNoise(const Vector3f& point) {
    const Eigen::Array3f floor = point.array().floor();
    const Eigen::Array3f fraction = point.array() - floor;
    // This weight has no slope at 0 and 1, so neighbouring cells join without a crease. A fraction
    // of 0.25 gives 0.15625.
    const Eigen::Array3f share = fraction * fraction * (3 - 2 * fraction);
    float value = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Eigen::Vector3i step(corner & 1, corner >> 1 & 1, corner >> 2);
        // The eight corner weights sum to 1, which keeps the result within the range of the
        // lattice values.
        value += (step.array() == 1).select(share, 1 - share).prod() * latticeValue(floor.cast<int>().matrix() + step);
    }
    return value;
}

// View 0 has no baseline. With 9 views, view 1 gets the smallest baseline and view 8 the largest,
// in even steps between. With two views the share stays 0, as the division would be by zero.
stereo::WorkspaceView cameraOf(int id, const SceneOptions& options) {
    const float share = options.views > 2 ? float(id - 1) / float(options.views - 2) : 0;
    const float baseline = id == 0 ? 0 : std::lerp(options.smallestBaseline, options.largestBaseline, share);
    const float azimuth = kGoldenAngle * float(id);
    stereo::WorkspaceView view{"view" + std::to_string(id) + ".png", options.width, options.height};
    const auto focalLength = float(options.width);
    // Pixel centres lie at whole coordinates, so the middle of 160 columns is 79.5.
    view.K << focalLength, 0, float(options.width - 1) / 2, 0, focalLength, float(options.height - 1) / 2, 0, 0, 1;
    view.C = {baseline * std::cos(azimuth), baseline * std::sin(azimuth), kFlyingHeight + 0.1f * float(id % 3)};
    const Vector3f forward = -view.C.normalized();
    // The horizontal helper vector turns by 0.7 radians per view and so sets the roll. The rows of
    // R are the camera's right, down and forward axes in the world, and their order makes R a
    // rotation without a reflection.
    const Vector3f down =
        forward.cross(Vector3f(std::cos(0.7f * float(id)), std::sin(0.7f * float(id)), 0)).normalized();
    view.R.row(0) = down.cross(forward);
    view.R.row(1) = down;
    view.R.row(2) = forward;
    return view;
}

stereo::Image<float> greyOf(const stereo::Image<stereo::RGBColor>& photograph) {
    // The weights sum to 100, so white, 255 in each channel, becomes 1.
    return multiview::mapPixels(photograph, [](const stereo::RGBColor& color) {
        return float(30 * color.r + 59 * color.g + 11 * color.b) / 25500;
    });
}

} // namespace

RenderedScene::RenderedScene(const SceneOptions& options) : m_options(options) {
    for (int id = 0; id < options.views; ++id)
        workspace->views.push_back(cameraOf(id, options));
    addSparsePoints();
}

// Drops a 10 x 10 grid of vertical rays, from -4.5 to 4.5 on both axes, so a point lands on the
// block where the block covers the plane. The views must be in the workspace before this runs.
void RenderedScene::addSparsePoints() const {
    for (int i = 0; i < 100; ++i) {
        const Vector3f target(float(i % 10) - 4.5f, float(i / 10) - 4.5f, 0);
        stereo::WorkspacePoint point{cast(target + Vector3f(0, 0, kFlyingHeight), -Vector3f::UnitZ()).point};
        for (int id = 0; id < m_options.views; ++id) {
            const auto view = stereo::makeSrcView(workspace->views[id]);
            if (const Eigen::Vector2f pixel = view->project(point.position); view->canInterpolate(pixel, 1))
                point.observations[id] = pixel;
        }
        if (!point.observations.empty())
            workspace->points.push_back(point);
    }
}

// Depth counts in lengths of `direction`, which need not be a unit vector. The plane passes
// through the origin, so its normal alone defines it.
RenderedScene::Hit RenderedScene::cast(const Vector3f& origin, const Vector3f& direction) const {
    float distance = -origin.dot(kGroundNormal) / direction.dot(kGroundNormal);
    Vector3f normal = kGroundNormal;
    if (!m_options.block.isEmpty()) {
        // Per axis, the smaller distance is where the ray enters the block's slab and the larger
        // where it leaves. The ray hits when its last entry comes before its first exit. For a ray
        // that runs within a slab, the zero component gives infinities of opposite sign, and that
        // axis sets no limit.
        const Eigen::Array3f toMin = (m_options.block.min() - origin).array() / direction.array();
        const Eigen::Array3f toMax = (m_options.block.max() - origin).array() / direction.array();
        int axis = 0;
        const float entry = toMin.min(toMax).maxCoeff(&axis);
        if (entry < toMin.max(toMax).minCoeff() && entry < distance) {
            distance = entry;
            // The face that is entered last is the one hit, and its normal points against the ray.
            normal = -std::copysign(1.0f, direction[axis]) * Vector3f::Unit(axis);
        }
    }
    return {distance, origin + distance * direction, normal};
}

RenderedScene::Hit RenderedScene::cast(const stereo::WorkspaceView& view, float x, float y) const {
    // With a z of 1 in the camera's frame, the distance that the cast returns is the depth along
    // the optical axis, not the length of the ray.
    const Vector3f inCamera((x - view.K(0, 2)) / view.K(0, 0), (y - view.K(1, 2)) / view.K(1, 1), 1);
    return cast(view.C, view.R.transpose() * inCamera);
}

bool RenderedScene::sees(int view, const Vector3f& point) const {
    const Vector3f& center = workspace->views[view].C;
    // The direction reaches exactly to the point, so an unhidden surface point comes back at about
    // 1 and an obstacle at less. The margin absorbs rounding.
    return cast(center, point - center).depth > 0.999f;
}

float RenderedScene::heightAboveGround(const Vector3f& point) {
    return point.dot(kGroundNormal);
}

stereo::Image<stereo::RGBColor> RenderedScene::photograph(int id) const {
    const stereo::WorkspaceView& view = workspace->views[id];
    // The focal length equals the width, so a pixel covers about 10 / 160 = 0.0625 units of
    // ground. Dividing by it gives the texture features of about 3 and 11 pixels at any image
    // width.
    const float pixelSize = kFlyingHeight / float(m_options.width);
    stereo::Image<stereo::RGBColor> image(view.width, view.height);
    compute::forEachOnHost(view.height, [&](std::int64_t y) {
        // A generator for each row makes the noise independent of the order in which the rows are
        // rendered.
        std::mt19937 random(id * 100'000 + int(y));
        std::normal_distribution<float> noise;
        for (int x = 0; x < view.width; ++x) {
            const Vector3f point = cast(view, float(x), float(y)).point / pixelSize;
            const float grey =
                128 + 50 * valueNoise(point / 3) + 45 * valueNoise(point / 11) + m_options.noise * noise(random);
            const auto channel = [grey](float gain) {
                // The half rounds to the nearest level. Clamping must come before the cast, which
                // is undefined for values outside the target type.
                return std::uint8_t(std::clamp(gain * grey + 0.5f, 0.f, 255.f));
            };
            image(int(y), x) = {channel(1.1f), channel(1), channel(0.8f)};
        }
    });
    return image;
}

std::shared_ptr<stereo::RefView> RenderedScene::truth(int id) const {
    const stereo::WorkspaceView& view = workspace->views[id];
    auto result = stereo::makeRefView(view);
    result->depth = {view.width, view.height};
    result->normal = {view.width, view.height, Vector3f::Zero()};
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            const Hit hit = cast(view, float(x), float(y));
            result->depth(y, x) = hit.depth;
            // Maps hold normals in the camera's frame, while the cast returns them in the world's.
            result->normal(y, x) = view.R * hit.normal;
        }
    }
    return result;
}

void RenderedScene::writePhotographs(const std::string& folder) const {
    workspace->imageFolder = folder;
    workspace->workingFolder = folder + "/data";
    workspace->initialize();
    for (int id = 0; id < m_options.views; ++id)
        if (!stereo::writeMap(workspace->imageFilePath(id), photograph(id)))
            throw std::runtime_error("Cannot write " + workspace->imageFilePath(id));
}

void RenderedScene::writeTrueMaps() const {
    // An existing folder is no error, but its parent must exist.
    std::filesystem::create_directory(workspace->workingFolder);
    for (int id = 0; id < m_options.views; ++id)
        if (!workspace->save(id, true, true, false, *truth(id)))
            throw std::runtime_error("Cannot write " + workspace->depthMapPath(id, false));
}

stereo::StereoOptions hostStereoOptions() {
    return {.deviceIds = {compute::kHostDeviceIndex}, .colorDispersion = 0.1f, .filterSimilarity = 0.2f};
}

// View 0 is the reference, and the sources are built relative to it. The depth range for it goes
// straight into the options.
StereoJob::StereoJob(const RenderedScene& scene) {
    const auto& views = scene.workspace->views;
    ref = stereo::makeRefView(views[0]);
    ref->image = greyOf(scene.photograph(0));
    for (int id = 1; id < std::ssize(views); ++id) {
        sources.push_back(stereo::makeRelativeSrcView(views[0], views[id]));
        sources.back()->image = greyOf(scene.photograph(id));
    }
    scene.workspace->computeDepthRange(0, options.depthMin, options.depthMax);
}

} // namespace support
