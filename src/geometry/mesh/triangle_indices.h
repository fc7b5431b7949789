#pragma once

#include <array>
#include <cstdint>

/// The vertices at the corners of a mesh triangle.
using TriangleIndices = std::array<std::uint32_t, 3>;
