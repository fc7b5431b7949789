/// Turning an image of single points into a closed picture.
#pragma once

#include <QImage>

namespace Approximator {
class Proxy;
}

/// `image` is `Format_ARGB32`, opaque where a point was drawn. The covered area is these pixels, closed and then opened
/// with a disc of `radius`. Its gaps take the inverse-distance mean of the drawn pixels within `radius`, if there are
/// at least four. Everything else becomes transparent.
void fillHoles(QImage& image, int radius, Approximator::Proxy& progress);
