/// Point and triangle sources for the cloud and surface snappers, held in plain arrays.
#pragma once

#include "project/cloud/point.h"
#include "support/shapes/shapes.h"
#include "view/cad/snapping/cloud_snappers.h"
#include "view/cad/snapping/surface_snappers.h"

namespace snaptest {

// The points are relative to the origin. A disabled provider reports size 0 but keeps its points,
// and boundingBox goes on describing them.
class TestPointProvider : public AbstractPointProvider {
public:
    TestPointProvider(Origin origin, std::vector<PointXYZRGBL> points)
        : m_origin(origin), m_points(std::move(points)) {}

    bool isEnabled() const override { return enabled; }
    std::size_t size() const override { return enabled ? m_points.size() : 0; }
    // The index is not checked, and the pointer is valid only until replace() swaps the array.
    const PointXYZRGBL* point(std::size_t index) const override { return &m_points[index]; }
    Origin origin() const override { return m_origin; }
    bool boundingBox(Eigen::Vector3d& minimum, Eigen::Vector3d& maximum) const override {
        // With no points the outputs stay untouched, since an empty AlignedBox has its minimum
        // above its maximum.
        if (m_points.empty())
            return false;
        Eigen::AlignedBox3d box;
        for (const PointXYZRGBL& point : m_points)
            box.extend(Eigen::Vector3d(point.x, point.y, point.z));
        // The origin is added in double, after the box was built from the small local values.
        minimum = box.min() + m_origin;
        maximum = box.max() + m_origin;
        return true;
    }

    void replace(std::vector<PointXYZRGBL> points) {
        // The new points must be in place before the signal, as directly connected listeners may
        // read them while it is being emitted.
        m_points = std::move(points);
        Q_EMIT dataChanged();
    }
    const std::vector<PointXYZRGBL>& points() const { return m_points; }

    bool enabled = true;

private:
    Origin m_origin;
    std::vector<PointXYZRGBL> m_points;
};

inline PointXYZRGBL cloudPoint(const Eigen::Vector3f& position) {
    PointXYZRGBL point;
    point.x = position.x();
    point.y = position.y();
    point.z = position.z();
    point.color = qRgb(10, 200, 30);
    return point;
}

// Resolves the mesh's vertex indices into corners relative to the origin. Unlike the point
// provider, size() ignores enabled, so a user has to ask isEnabled() as well.
class TestTriangleProvider : public AbstractTriangleProvider {
public:
    TestTriangleProvider(Origin origin, support::PlainMesh mesh) : m_origin(origin), m_mesh(std::move(mesh)) {}

    bool isEnabled() const override { return enabled; }
    std::size_t size() const override { return m_mesh.triangles.size(); }
    void triangle(std::size_t index, Triangle& out) const override {
        for (int k = 0; k < 3; ++k)
            out[std::size_t(k)] = m_mesh.vertices[m_mesh.triangles[index][std::size_t(k)]];
    }
    using AbstractTriangleProvider::triangle;
    Origin origin() const override { return m_origin; }

    bool enabled = true;

private:
    Origin m_origin;
    support::PlainMesh m_mesh;
};

// Pairs two surfaces by reference, so both must outlive it. Each keeps its own origin, and the two
// may differ.
class TestVolumeProvider : public VolumeTriangleProvider {
public:
    TestVolumeProvider(TestTriangleProvider& base, TestTriangleProvider& compared)
        : m_base(base), m_compared(compared) {}
    bool isVisible() const override { return visible; }
    const AbstractTriangleProvider& base() const override { return m_base; }
    const AbstractTriangleProvider& compared() const override { return m_compared; }

    bool visible = true;

private:
    TestTriangleProvider& m_base;
    TestTriangleProvider& m_compared;
};

} // namespace snaptest
