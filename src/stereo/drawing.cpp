/*
 * Draws lines and circles of one grey value into an 8-bit image. Two walkers decide which pixels a
 * shape covers and hand them to a callback, and the public functions supply callbacks that write
 * pixels or draw further shapes. Lines are clipped before the walk, whereas circles rely on the
 * bounds test at each write.
 */
#include "stereo/drawing.h"

#include <Eigen/Core>

#include <cstdlib>
#include <utility>

namespace stereo {
namespace {

using Canvas = Image<unsigned char>;

// Ignores pixels outside the image, so a circle may cross the edge. `Image` takes the row first.
void put(int x, int y, unsigned char value, Canvas& image) {
    if (image.contains(y, x))
        image(y, x) = value;
}

/// Cuts the segment to [0, size) along one axis, on which `low` comes first. False when nothing is left.
bool clipAxis(Eigen::Vector2f& low, Eigen::Vector2f& high, int axis, float size) {
    const int other = 1 - axis;
    if (high[axis] < 0 || low[axis] >= size)
        return false;
    if (low[axis] < 0) {
        // The other coordinate must move first, while `low[axis]` still holds the overshoot. From
        // (-2, 0) to (2, 4) on axis 0, `low` becomes (0, 2). The divisor is positive, since `low`
        // is negative here and `high` is not.
        low[other] -= low[axis] * (high[other] - low[other]) / (high[axis] - low[axis]);
        low[axis] = 0;
    }
    if (high[axis] >= size) {
        high[other] -= (high[axis] - size) * (high[other] - low[other]) / (high[axis] - low[axis]);
        high[axis] = size - 1;
    }
    return true;
}

// May return the ends exchanged, so callers must not rely on their order.
bool clip(Eigen::Vector2i& from, Eigen::Vector2i& to, const Canvas& image) {
    if (image.contains(from.y(), from.x()) && image.contains(to.y(), to.x()))
        return true;
    Eigen::Vector2f left = from.cast<float>();
    Eigen::Vector2f right = to.cast<float>();
    if (from.x() >= to.x())
        std::swap(left, right);
    if (!clipAxis(left, right, 0, float(image.width())))
        return false;
    // `clipAxis` wants the lower coordinate first, and it works through references, so the results
    // land in `left` and `right` whichever way they are passed.
    const bool leftIsUp = left.y() < right.y();
    if (!clipAxis(leftIsUp ? left : right, leftIsUp ? right : left, 1, float(image.height())))
        return false;
    from = left.cast<int>();
    to = right.cast<int>();
    return true;
}

/// Bresenham's walk from the upper end to the lower one.
template <class Visit>
void walkLine(Eigen::Vector2i at, Eigen::Vector2i finish, const Canvas& image, Visit visit) {
    if (!clip(at, finish, image))
        return;
    if (at.y() > finish.y())
        std::swap(at, finish);
    const Eigen::Vector2i extent = (finish - at).cwiseAbs();
    const Eigen::Vector2i step = (finish - at).cwiseSign();
    const int major = extent.x() >= extent.y() ? 0 : 1;
    const int minor = 1 - major;
    // From (0, 0) to (5, 2) the error starts at -1 and y steps on leaving x = 1 and x = 3, which
    // gives rows 0, 0, 1, 1, 2, 2.
    for (int error = 2 * extent[minor] - extent[major]; at[major] != finish[major]; error += 2 * extent[minor]) {
        visit(at.x(), at.y());
        at[major] += step[major];
        if (error > 0) {
            at[minor] += step[minor];
            error -= 2 * extent[major];
        }
    }
    // The loop stops short of the last pixel. This also draws a line whose ends coincide.
    visit(at.x(), at.y());
}

/// Andres' circle. Calls `visit(column, top, bottom)` for each pair of pixels that mirror each other in the centre's
/// row.
template <class Visit>
void walkCircle(int x, int y, int radius, const Canvas& image, Visit visit) {
    const bool cornerInside = image.contains(y + radius, x + radius) || image.contains(y + radius, x - radius) ||
                              image.contains(y - radius, x + radius) || image.contains(y - radius, x - radius);
    if (!cornerInside)
        return;
    // Walks one eighth of the circle and mirrors it. Throughout, `error` equals radius² - a² - b²
    // + radius - 1, which each branch updates for its step. Radius 0 visits just the centre, and
    // some pixels come up more than once.
    for (int a = 0, b = radius, error = radius - 1; b >= a;) {
        for (const int side : {1, -1}) {
            visit(x + side * a, y - b, y + b);
            visit(x + side * b, y - a, y + a);
        }
        if (error >= 2 * a) {
            error -= 2 * a + 1;
            ++a;
        } else if (error <= 2 * (radius - b)) {
            error += 2 * b - 1;
            --b;
        } else {
            error += 2 * (b - a - 1);
            --b;
            ++a;
        }
    }
}

} // namespace

void drawLine(int x0, int y0, int x1, int y1, unsigned char value, Canvas& image) {
    walkLine({x0, y0}, {x1, y1}, image, [&](int x, int y) { put(x, y, value, image); });
}

void drawThickLine(int x0, int y0, int x1, int y1, unsigned char value, int thickness, Canvas& image) {
    // Thicknesses 1 and 2 give radius 1, 3 and 4 give radius 2.
    walkLine({x0, y0}, {x1, y1}, image, [&](int x, int y) { drawCircle(x, y, (thickness + 1) / 2, value, image); });
}

void drawCircle(int x, int y, int radius, unsigned char value, Canvas& image) {
    walkCircle(x, y, radius, image, [&](int column, int top, int bottom) {
        put(column, top, value, image);
        put(column, bottom, value, image);
    });
}

void fillCircle(int x, int y, int radius, unsigned char value, Canvas& image) {
    // Joins each mirrored pair by a vertical line, so the columns fill the disc.
    walkCircle(x, y, radius, image,
               [&](int column, int top, int bottom) { drawLine(column, bottom, column, top, value, image); });
}

} // namespace stereo
