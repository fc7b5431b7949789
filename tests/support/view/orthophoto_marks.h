/// How well an orthophoto of `siteSquare` places the painted marks of the site.
#pragma once

#include <Eigen/Core>
#include <QImage>

namespace support {

struct MarkPlacement {
    int checked = 0;  ///< Marks that lie wholly inside the image.
    double worst = 0; ///< Pixels between the centre of a mark's red and where the frame puts it.
};

/// `frame` maps x and y in [-1, 1] onto the image, whose top-left corner is -x, +y, at `pixel` metres a pixel.
/// Fails the test for a mark that shows no red.
MarkPlacement placementOfMarks(const QImage& image, const Eigen::Matrix4d& frame, double pixel);

} // namespace support
