/// Tests that refuse an absurd job before anything is allocated for it. Amounts are doubles, so that the products
/// that lead to them cannot overflow; NaN is refused too.
#pragma once

#include <QSize>

/// Throws `std::bad_alloc` for more than the machine has.
void requireMemory(double bytes);

/// Throws `std::invalid_argument` unless the size is finite and positive.
void requirePixelSize(double pixelSize);

/// Whether pixel coordinates fit 32 bits, and the machine could hold such an image once it is compressed.
bool isFeasibleImage(double width, double height);

/// Throws `std::invalid_argument` for an image that is not feasible, saying so with its size in the user's language.
QSize checkedImageSize(double width, double height);
