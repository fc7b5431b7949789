/*
 * Maps between pixel and world coordinates with the six affine terms; the half pixels come from
 * `positionX` and `positionY` marking a pixel's centre, while pixel coordinates count from its
 * corner.
 */
#include "project/orthophoto/world_info.h"

#include "crs/cs_handler.h"

QPointF WorldInfo::pixelToWorld(const QPointF& pixel) const {
    const double column = pixel.x() - 0.5, row = pixel.y() - 0.5;
    return {scaleX * column + skewX * row + positionX, skewY * column + scaleY * row + positionY};
}

QPointF WorldInfo::worldToPixel(const QPointF& world) const {
    // Inverts the two-by-two matrix of steps, which must not be parallel, or this is zero.
    const double determinant = scaleX * scaleY - skewX * skewY;
    const double dx = world.x() - positionX, dy = world.y() - positionY;
    return {(scaleY * dx - skewX * dy) / determinant + 0.5, (scaleX * dy - skewY * dx) / determinant + 0.5};
}

WorldInfo WorldInfo::movedTo(const QPoint& pixel) const {
    const QPointF centre = pixelToWorld(QPointF(pixel) + QPointF(0.5, 0.5));
    // The copy keeps the steps and the plane.
    WorldInfo moved = *this;
    moved.positionX = centre.x();
    moved.positionY = centre.y();
    return moved;
}

WorldInfo WorldInfo::convertedFor(const CsHandler& handler, bool toDisplay) const {
    const double unit = handler.axis(handler.isSwapped() ? 2 : 1).unitFactor;
    // With a unit factor of 0.5, a step of 10 becomes 20 for display and 10 again on the way back.
    const auto length = [&](double value) { return toDisplay ? value / unit : value * unit; };
    WorldInfo converted{length(scaleX), length(scaleY), length(skewX), length(skewY)};
    if (toDisplay) {
        converted.positionX = handler.toAxis1(positionX, positionY);
        converted.positionY = handler.toAxis2(positionX, positionY);
    } else {
        handler.fromAxis1(positionX, converted.positionX, converted.positionY);
        handler.fromAxis2(positionY, converted.positionX, converted.positionY);
    }
    return converted;
}

WorldInfo makeWorldInfo(double scaleX, double scaleY, const QPointF& corner) {
    // Steps of 0.2 and -0.2 from corner (100, 50) put the first centre at (100.1, 49.9).
    return {scaleX, scaleY, 0, 0, corner.x() + scaleX / 2, corner.y() + scaleY / 2};
}

bool GeoreferencedImage::containsPixel(const QPoint& pixel) const {
    return containsPixel(QPointF(pixel));
}

bool GeoreferencedImage::containsPixel(const QPointF& pixel) const {
    // The outer edges are excluded, so a raster of zero width contains nothing.
    return pixel.x() > -0.5 && pixel.x() < static_cast<double>(width()) - 0.5 && pixel.y() > -0.5 &&
           pixel.y() < static_cast<double>(height()) - 0.5;
}
