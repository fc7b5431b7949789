/// Turning a mesh into a cloud of random points on its surface.
#pragma once

#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh.h"

namespace Approximator {
class Proxy;
}

class AbstractDensityStrategy {
public:
    virtual ~AbstractDensityStrategy() = default;
    /// How many points a triangle gets on average. The fraction is the chance of one more.
    virtual float pointCount(float triangleArea, float totalArea, std::uint64_t triangleCount) const = 0;
};

class PointsPerSquareMeterStrategy final : public AbstractDensityStrategy {
public:
    explicit PointsPerSquareMeterStrategy(std::uint64_t pointsPerSquareMeter)
        : m_pointsPerSquareMeter(pointsPerSquareMeter) {}

    float pointCount(float triangleArea, float, std::uint64_t) const override {
        return float(m_pointsPerSquareMeter) * triangleArea;
    }

private:
    std::uint64_t m_pointsPerSquareMeter;
};

class MeshToPointCloudConverter {
public:
    /// The mesh is only read.
    void setMesh(const MorvaneMesh* mesh) { m_mesh = mesh; }
    const MorvaneMesh* mesh() const { return m_mesh; }
    void setDensityStrategy(std::unique_ptr<AbstractDensityStrategy> strategy) {
        m_densityStrategy = std::move(strategy);
    }
    const AbstractDensityStrategy* densityStrategy() const { return m_densityStrategy.get(); }

    /// A point has the normal of its triangle, and the colour and class of that triangle's first corner. Every run
    /// gives the same cloud. Throws `StopError`, and `std::runtime_error` without a mesh or a strategy.
    MorvanePointCloud::Ptr convertMeshToPointCloud(Approximator::Proxy* progress = nullptr) const;

private:
    std::unique_ptr<AbstractDensityStrategy> m_densityStrategy;
    const MorvaneMesh* m_mesh = nullptr;
};
