/*
 * Samples a height function into a mesh or a point cloud, so that a test can compute the height it
 * should find anywhere. Positions are stored as floats relative to `kTerrainOrigin`, which is set
 * as the object's origin; the large map coordinates thus never pass through a float. The polygon
 * helpers add the same origin in double.
 */
#include "support/terrain/terrain.h"

#include "support/shapes/shapes.h"

#include <numbers>

namespace support {

// A side of `cells` squares has one node more: 10 cells with a step of 0.5 give 11 x 11 nodes over
// 5 m.
MorvaneMeshCloud::Ptr terrainDsm(int cells, double step, const Terrain& terrain) {
    const auto dsm = std::make_shared<MorvaneMeshCloud>(cells + 1, cells + 1);
    dsm->setOrigin(kTerrainOrigin);
    dsm->setCellSize(static_cast<float>(step));
    const auto indices = makeIndexTable(dsm->grid());
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Eigen::Vector3d node(column * step, row * step, terrain(column * step, row * step));
            dsm->point(indices(row, column)).setPosition(node.cast<float>());
            // The grid keeps the height in double, the point above only as a float.
            dsm->grid()(row, column) = node.z();
        }
    }
    dsm->connect(indices);
    return dsm;
}

MorvanePointCloud::Ptr cloudOf(std::size_t count, const std::function<Eigen::Vector3d(std::size_t)>& pointAt) {
    const auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setOrigin(kTerrainOrigin);
    cloud->storedPoints().resize(count);
    for (std::size_t i = 0; i < count; ++i)
        cloud->point(i).setPosition(pointAt(i).cast<float>());
    cloud->resetHistory();
    cloud->rebuildPointClasses();
    return cloud;
}

MorvanePointCloud::Ptr terrainCloud(std::size_t count, const QSizeF& size, const Terrain& terrain, double noise) {
    Dice dice;
    return cloudOf(count, [&](std::size_t) {
        const double x = dice.between(0, size.width()), y = dice.between(0, size.height());
        // Only the height is disturbed: a `noise` of 0.1 moves it by up to 0.1 either way, while x
        // and y stay exact.
        return Eigen::Vector3d(x, y, terrain(x, y) + noise * dice.between(-1, 1));
    });
}

QPolygonF onTerrain(const QVector<QPointF>& corners) {
    return QPolygonF(corners).translated(kTerrainOrigin.x(), kTerrainOrigin.y());
}

// The ring is left open: 4 corners lie at 0, 90, 180 and 270 degrees, and the first is not
// repeated.
QPolygonF circleOnTerrain(const QPointF& centre, double radius, int corners) {
    QVector<QPointF> ring;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        ring << centre + radius * QPointF(std::cos(angle), std::sin(angle));
    }
    return onTerrain(ring);
}

} // namespace support
