#pragma once

#include <QRect>

#include <map>
#include <span>

namespace Approximator {
class Base;
}

/// The places of rectangles, by their indices.
using Placements = std::map<std::size_t, QRect>;

/// Packs rectangles, unturned, tightly into the corner of a square of `maxSide`. Empty ones are left out, and so are
/// those for which there is no room. Throws `StopError`.
Placements packRectangles(std::span<const QSize> sizes, int maxSide, const Approximator::Base& progress);
