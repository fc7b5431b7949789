/// Where rays and lines meet a triangle mesh.
///
/// A ray is origin + t * direction for t from tmin to tmax, ends included. Triangles are hit from both sides, also on
/// their edges and corners. A caster keeps its own copy of the mesh, and any number of threads may query it.
#pragma once

#include "geometry/mesh/triangle_indices.h"

#include <Eigen/Core>

#include <limits>
#include <memory>
#include <span>

/// Several threads read a source at once.
template <typename T>
class TriangleMeshInterface {
public:
    virtual ~TriangleMeshInterface() = default;
    virtual std::size_t size() const = 0;
    virtual std::array<Eigen::Vector3<T>, 3> triangle(std::size_t index) const = 0;
};

/// A view of plain vertex and index arrays.
class IndexedTriangles : public TriangleMeshInterface<float> {
public:
    IndexedTriangles(std::span<const Eigen::Vector3f> vertices, std::span<const TriangleIndices> triangles)
        : m_vertices(vertices), m_triangles(triangles) {}

    std::size_t size() const override { return m_triangles.size(); }
    std::array<Eigen::Vector3f, 3> triangle(std::size_t index) const override;

private:
    std::span<const Eigen::Vector3f> m_vertices;
    std::span<const TriangleIndices> m_triangles;
};

template <typename T>
class AbstractRayIntersectionCalculator {
public:
    using Vector = Eigen::Vector3<T>;

    virtual ~AbstractRayIntersectionCalculator() = default;

    /// `hit` receives the nearest hit. Without it the query stops at any hit, which is faster.
    bool intersect(const Vector& origin, const Vector& direction, T tmin, T tmax, Vector* hit = nullptr) const {
        return cast(origin, direction, tmin, tmax, hit);
    }

    bool intersect(const Vector& origin, const Vector& direction, Vector* hit = nullptr) const {
        return cast(origin, direction, 0, std::numeric_limits<T>::max(), hit);
    }

private:
    virtual bool cast(const Vector& origin, const Vector& direction, T tmin, T tmax, Vector* hit) const = 0;
};

/// Casts in the mesh's own frame. An empty mesh, and a ray that is not finite, give no hit.
class TriangleMeshRayIntersectionCalculator final : public AbstractRayIntersectionCalculator<float> {
public:
    /// Throws std::bad_alloc, or std::runtime_error when the ray tracing library fails otherwise.
    explicit TriangleMeshRayIntersectionCalculator(const TriangleMeshInterface<float>& triangles);
    ~TriangleMeshRayIntersectionCalculator() override;

private:
    class Private;

    bool cast(const Vector& origin, const Vector& direction, float tmin, float tmax, Vector* hit) const override;

    std::unique_ptr<const Private> m_private;
};

/// Casts in world coordinates at a mesh whose positions are offsets from `origin`.
class RayIntersectionWithOrigin : public AbstractRayIntersectionCalculator<double> {
public:
    RayIntersectionWithOrigin(const TriangleMeshInterface<float>& triangles, const Eigen::Vector3d& origin)
        : m_caster(triangles), m_origin(origin) {}

private:
    bool cast(const Vector& origin, const Vector& direction, double tmin, double tmax, Vector* hit) const override;

    TriangleMeshRayIntersectionCalculator m_caster;
    Eigen::Vector3d m_origin;
};

/// Casts ahead and, when that misses, backwards: a hit ahead wins over a nearer one behind.
template <typename T>
class LineIntersectionCalculator : public AbstractRayIntersectionCalculator<T> {
public:
    using Vector = Eigen::Vector3<T>;

    /// `caster` must outlive this.
    explicit LineIntersectionCalculator(const AbstractRayIntersectionCalculator<T>* caster) : m_caster(caster) {}

private:
    bool cast(const Vector& origin, const Vector& direction, T tmin, T tmax, Vector* hit) const override {
        return m_caster->intersect(origin, direction, tmin, tmax, hit) ||
               m_caster->intersect(origin, -direction, tmin, tmax, hit);
    }

    const AbstractRayIntersectionCalculator<T>* m_caster;
};

template <typename T>
class Abstract2DRayIntersectionCalculator {
public:
    virtual ~Abstract2DRayIntersectionCalculator() = default;
    virtual bool intersect(const Eigen::Vector2<T>& point, Eigen::Vector3<T>* hit = nullptr) const = 0;
};

/// On the vertical through a point: the lowest hit above height 0, else the highest below it.
template <typename T>
class VerticalLineIntersectionCalculator : public Abstract2DRayIntersectionCalculator<T> {
public:
    /// `caster` must outlive this.
    explicit VerticalLineIntersectionCalculator(const AbstractRayIntersectionCalculator<T>* caster) : m_line(caster) {}

    bool intersect(const Eigen::Vector2<T>& point, Eigen::Vector3<T>* hit = nullptr) const override {
        return m_line.intersect({point.x(), point.y(), 0}, Eigen::Vector3<T>::UnitZ(), hit);
    }

private:
    LineIntersectionCalculator<T> m_line;
};
