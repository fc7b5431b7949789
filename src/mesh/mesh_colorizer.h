#pragma once

#include <QRgb>

#include <cstdint>
#include <memory>

class MorvaneImageSet;
class MorvaneMesh;
class RayIntersectionWithOrigin;

namespace Approximator {
class Proxy;
}

/// Gives each vertex of a mesh the mean of its colours in the photographs that see it, in which a pixel counts the more
/// the nearer it is to the principal point. Unseen vertices are interpolated over the mesh's edges.
class MeshColorizer {
public:
    /// Neither is owned, and both may be set later.
    explicit MeshColorizer(MorvaneMesh* mesh = nullptr, const MorvaneImageSet* imageSet = nullptr)
        : m_mesh(mesh), m_imageSet(imageSet) {}

    void setMesh(MorvaneMesh* mesh) { m_mesh = mesh; }
    void setImageSet(const MorvaneImageSet* imageSet) { m_imageSet = imageSet; }
    void setInterpolationEnabled(bool enabled) { m_interpolationEnabled = enabled; }
    /// The interpolation goes on beyond this for as long as it reaches new vertices.
    void setInterpolationMaxIterations(std::uint64_t count) { m_interpolationMaxIterations = count; }
    /// The interpolation has converged when no colour changes by this many levels of 255.
    void setInterpolationTolerance(float tolerance) { m_interpolationTolerance = tolerance; }
    /// For vertices that get no other colour. Its alpha is ignored.
    void setBlankColor(QRgb color) { m_blankColor = color; }

    /// Emits the mesh's `cloudModelChanged`. A caster is built when none is given. Throws `StopError`, and
    /// `std::runtime_error` without a mesh or an image set or when none of the photographs can be read; the mesh is
    /// then unchanged.
    void run(std::shared_ptr<const RayIntersectionWithOrigin> rayCaster = {},
             Approximator::Proxy* progress = nullptr) const;

private:
    MorvaneMesh* m_mesh;
    const MorvaneImageSet* m_imageSet;
    std::uint64_t m_interpolationMaxIterations = 500;
    float m_interpolationTolerance = 0.1f;
    bool m_interpolationEnabled = true;
    QRgb m_blankColor = 0xff000000;
};
