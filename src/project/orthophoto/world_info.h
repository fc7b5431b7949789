/// Where a raster lies in the world.
///
/// Pixel coordinates are continuous and count from the raster's top-left corner, so the centre of pixel (0, 0) is
/// (0.5, 0.5). x runs along a row and y down a column.
#pragma once

#include <Eigen/Core>
#include <QPointF>
#include <QRectF>

#include <cstddef>

class CsHandler;

/// The six terms of a world file, and the plane in space that the raster shows. Only the six are saved.
struct WorldInfo {
    double scaleX = 1;    ///< World x of one step along a row.
    double scaleY = -1;   ///< World y of one step down a column: negative when north is up.
    double skewX = 0;     ///< World x of one step down a column.
    double skewY = 0;     ///< World y of one step along a row.
    double positionX = 0; ///< The centre of pixel (0, 0).
    double positionY = 0;

    /// "World x and y" are measured along the unit vectors `u` and `v`. The plane is n · P + planeOffset = 0.
    Eigen::Vector3d u = Eigen::Vector3d::UnitX();
    Eigen::Vector3d v = Eigen::Vector3d::UnitY();
    Eigen::Vector3d n = Eigen::Vector3d::UnitZ();
    double planeOffset = 0;

    QPointF pixelToWorld(const QPointF& pixel) const;
    QPointF worldToPixel(const QPointF& world) const;

    /// The record of a raster whose pixel (0, 0) is `pixel` of this one.
    WorldInfo movedTo(const QPoint& pixel) const;
    /// The six terms in the axes and units of `handler`, or back from them, with the default plane.
    WorldInfo convertedFor(const CsHandler& handler, bool toDisplay) const;

    bool operator==(const WorldInfo&) const = default;
};

/// A raster without skew whose outer top-left corner is `corner`. `scaleY` is negative when north is up.
WorldInfo makeWorldInfo(double scaleX, double scaleY, const QPointF& corner);

/// A raster that is placed in the world: an orthophoto or one of its tiles.
class GeoreferencedImage {
public:
    virtual ~GeoreferencedImage() = default;

    /// Projects the point onto the raster's plane.
    virtual QPointF worldToPixel(const Eigen::Vector3d& world) const = 0;
    virtual QPointF worldToPixel(const QPointF& world) const = 0;
    /// On the parallel plane through the world's origin.
    virtual Eigen::Vector3d pixelToWorld3D(const QPointF& pixel) const = 0;
    virtual QPointF pixelToWorld(const QPointF& pixel) const = 0;

    bool containsPixel(const QPoint& pixel) const;
    /// Unlike all else here, this counts from the centre of pixel (0, 0).
    bool containsPixel(const QPointF& pixel) const;

    virtual std::size_t width() const = 0;
    virtual std::size_t height() const = 0;
    virtual double worldWidth() const = 0;
    virtual double worldHeight() const = 0;
    /// From the outer north-west corner, so its height is negative.
    virtual QRectF worldRect() const = 0;
};
