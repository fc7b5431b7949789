/// Meshes and random points whose properties are known.
#pragma once

#include "geometry/mesh/triangle_indices.h"

#include <Eigen/Core>
#include <QPointF>

#include <functional>
#include <random>
#include <vector>

namespace support {

struct PlainMesh {
    std::vector<Eigen::Vector3f> vertices;
    std::vector<TriangleIndices> triangles;
};

/// `cells` x `cells` squares from (0, 0), two upward triangles each. Vertices are numbered row by row.
PlainMesh gridMesh(int cells, float step, const std::function<float(float x, float y)>& height);

/// A closed unit sphere of 8 * `divisions`^2 outward triangles.
PlainMesh sphereMesh(int divisions);

/// Uniform random values, the same in every run.
class Dice {
public:
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(m_random); }

    /// Each coordinate lies within `reach` of zero.
    QPointF point(double reach) { return QPointF{between(-reach, reach), between(-reach, reach)}; }
    Eigen::Vector3d vector(double reach) {
        return {between(-reach, reach), between(-reach, reach), between(-reach, reach)};
    }

private:
    std::mt19937_64 m_random;
};

} // namespace support
