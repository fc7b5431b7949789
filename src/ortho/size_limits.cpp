/*
 * Compares sizes with fixed limits and the machine's physical memory, and throws where they do not
 * fit.
 */
#include "ortho/size_limits.h"

#include "core/platform/system.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

/// Leaves room to add a tile's side to any pixel coordinate.
constexpr double kLargestSide = std::numeric_limits<int>::max() / 2;
/// Even a mostly empty orthophoto compresses no better.
constexpr double kPixelsPerCompressedByte = 16;

} // namespace

void requireMemory(double bytes) {
    // Written as a negation because each comparison with NaN is false: `bytes > limit` would let
    // it pass.
    if (!(bytes <= double(physicalMemoryBytes())))
        throw std::bad_alloc();
}

void requirePixelSize(double pixelSize) {
    if (!std::isfinite(pixelSize) || pixelSize <= 0)
        throw std::invalid_argument("Invalid pixel size");
}

// With 16 GiB of memory the product may reach 2^38 pixels, a square of 524288 a side.
bool isFeasibleImage(double width, double height) {
    return width <= kLargestSide && height <= kLargestSide &&
           width * height <= kPixelsPerCompressedByte * double(physicalMemoryBytes());
}

QSize checkedImageSize(double width, double height) {
    if (!isFeasibleImage(width, height))
        throw std::invalid_argument(QCoreApplication::translate("SizeLimits", "image_too_large")
                                        .arg(QLocale().toString(width, 'f', 0), QLocale().toString(height, 'f', 0))
                                        .toStdString());
    // The check has to come first: converting a double beyond the range of `int` is undefined.
    // Fractions are cut off, so 99.9 becomes 99.
    return {int(width), int(height)};
}
