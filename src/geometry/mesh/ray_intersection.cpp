#include "geometry/mesh/ray_intersection.h"

#include <embree3/rtcore.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

/// Embree takes no coordinate beyond about 1.8e18.
constexpr float kLargestCoordinate = 1e18f;
/// Embree's kernels for different instruction sets disagree on whether a hit exactly at the start of the range
/// counts, and round the distance of a hit differently. The range is widened by a few steps of a float, so that
/// both of its ends are included everywhere.
constexpr float kRangeSlack = 4 * std::numeric_limits<float>::epsilon();

void throwOnError(RTCDevice device) {
    const RTCError error = rtcGetDeviceError(device);
    if (error == RTC_ERROR_OUT_OF_MEMORY)
        throw std::bad_alloc();
    if (error != RTC_ERROR_NONE)
        throw std::runtime_error("Embree failed with error " + std::to_string(error));
}

/// Never released, so that casters may live until the program ends.
RTCDevice sharedDevice() {
    static const RTCDevice device = [] {
        const RTCDevice created = rtcNewDevice(nullptr);
        throwOnError(created);
        return created;
    }();
    return device;
}

bool isInRange(const Eigen::Vector3f& vector) {
    return (vector.array().abs() < kLargestCoordinate).all();
}

float toFloat(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return float(std::clamp(value, -kLargest, kLargest));
}

RTCRay makeRay(const Eigen::Vector3f& origin, const Eigen::Vector3f& direction, float tmin, float tmax) {
    return {.org_x = origin.x(),
            .org_y = origin.y(),
            .org_z = origin.z(),
            .tnear = std::max(0.0f, tmin - std::abs(tmin) * kRangeSlack),
            .dir_x = direction.x(),
            .dir_y = direction.y(),
            .dir_z = direction.z(),
            .tfar = tmax + std::abs(tmax) * kRangeSlack,
            .mask = ~0u};
}

} // namespace

class TriangleMeshRayIntersectionCalculator::Private {
public:
    explicit Private(const TriangleMeshInterface<float>& triangles)
        : m_scene(rtcNewScene(sharedDevice()), rtcReleaseScene) {
        if (triangles.size() > std::numeric_limits<std::uint32_t>::max() / 3)
            throw std::length_error("Too many triangles to cast rays at.");
        rtcSetSceneFlags(m_scene.get(), RTC_SCENE_FLAG_ROBUST);
        if (triangles.size() > 0)
            attach(triangles);
        rtcCommitScene(m_scene.get());
        throwOnError(sharedDevice());
    }

    bool hitsAny(RTCRay ray) const {
        RTCIntersectContext context;
        rtcInitIntersectContext(&context);
        rtcOccluded1(m_scene.get(), &context, &ray);
        return ray.tfar < 0;
    }

    /// The point comes from the triangle's corners, so its accuracy does not depend on the length of the ray.
    bool findNearest(const RTCRay& ray, Vector& point) const {
        RTCIntersectContext context;
        rtcInitIntersectContext(&context);
        RTCRayHit result = {ray, {.geomID = RTC_INVALID_GEOMETRY_ID}};
        rtcIntersect1(m_scene.get(), &context, &result);
        if (result.hit.geomID == RTC_INVALID_GEOMETRY_ID)
            return false;
        const Vector* corners = m_corners + 3 * std::size_t(result.hit.primID);
        point = corners[0] + (result.hit.u * (corners[1] - corners[0]) + result.hit.v * (corners[2] - corners[0]));
        return true;
    }

    /// No point of the mesh is farther from `origin` than this. Infinite for an empty mesh.
    float reach(const Vector& origin) const {
        RTCBounds box;
        rtcGetSceneBounds(m_scene.get(), &box);
        return (Vector(box.lower_x, box.lower_y, box.lower_z) - origin).norm() +
               (Vector(box.upper_x, box.upper_y, box.upper_z) - origin).norm();
    }

private:
    void attach(const TriangleMeshInterface<float>& triangles) {
        const std::unique_ptr<RTCGeometryTy, void (*)(RTCGeometry)> geometry(
            rtcNewGeometry(sharedDevice(), RTC_GEOMETRY_TYPE_TRIANGLE), rtcReleaseGeometry);
        m_corners = static_cast<Vector*>(rtcSetNewGeometryBuffer(
            geometry.get(), RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(Vector), 3 * triangles.size()));
        auto* indices = static_cast<TriangleIndices*>(rtcSetNewGeometryBuffer(
            geometry.get(), RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, sizeof(TriangleIndices), triangles.size()));
        throwOnError(sharedDevice());
        tbb::parallel_for(0u, std::uint32_t(triangles.size()), [&](std::uint32_t i) {
            std::ranges::copy(triangles.triangle(i), m_corners + 3 * i);
            indices[i] = {3 * i, 3 * i + 1, 3 * i + 2};
        });
        rtcCommitGeometry(geometry.get());
        rtcAttachGeometry(m_scene.get(), geometry.get());
    }

    std::unique_ptr<RTCSceneTy, void (*)(RTCScene)> m_scene;
    Vector* m_corners = nullptr; ///< Three for each triangle, owned by the scene.
};

std::array<Eigen::Vector3f, 3> IndexedTriangles::triangle(std::size_t index) const {
    const auto [a, b, c] = m_triangles[index];
    return {m_vertices[a], m_vertices[b], m_vertices[c]};
}

TriangleMeshRayIntersectionCalculator::TriangleMeshRayIntersectionCalculator(
    const TriangleMeshInterface<float>& triangles)
    : m_private(std::make_unique<Private>(triangles)) {}

TriangleMeshRayIntersectionCalculator::~TriangleMeshRayIntersectionCalculator() = default;

bool TriangleMeshRayIntersectionCalculator::cast(const Vector& origin, const Vector& direction, float tmin, float tmax,
                                                 Vector* hit) const {
    if (!isInRange(origin) || !isInRange(direction) || direction.isZero(0) || !(tmin <= tmax))
        return false;
    if (tmin < 0) {
        // Embree casts only forwards, so start where the range or the mesh does.
        const float start = std::max(tmin, -2 * m_private->reach(origin) / direction.norm());
        return cast(origin + start * direction, direction, 0, tmax - start, hit);
    }
    const RTCRay ray = makeRay(origin, direction, tmin, tmax);
    return hit ? m_private->findNearest(ray, *hit) : m_private->hitsAny(ray);
}

bool RayIntersectionWithOrigin::cast(const Vector& origin, const Vector& direction, double tmin, double tmax,
                                     Vector* hit) const {
    Eigen::Vector3f localHit;
    if (!m_caster.intersect((origin - m_origin).cast<float>(), direction.cast<float>(), toFloat(tmin), toFloat(tmax),
                            hit ? &localHit : nullptr))
        return false;
    if (hit)
        *hit = m_origin + localHit.cast<double>();
    return true;
}
