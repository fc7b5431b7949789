/// Turning an image of single points into a closed picture.
#pragma once

#include <QImage>

namespace Approximator {
class Proxy;
}

/// `image` is `Format_ARGB32`, opaque where a point was drawn, and transparent black elsewhere. The covered area is
/// these pixels, closed and then opened with a disc of `radius`. Its gaps take the inverse-distance mean of the drawn
/// pixels within `radius`, if there are at least four; other gaps stay transparent. Drawn pixels that the opening
/// leaves out of the covered area (specks) become transparent, unless it leaves nothing at all: then what was drawn is
/// all there is, smaller than the disc, and stays.
void fillHoles(QImage& image, int radius, Approximator::Proxy& progress);
