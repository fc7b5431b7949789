/// The numbering of a cube's corners, edges and faces.
///
/// Corners 0 to 3 go round the bottom face, counter-clockwise from above, and corner k + 4 lies above corner k. Faces
/// come in opposite pairs along z, y and x, the negative side first. Axes are 0 for x, 1 for y and 2 for z.
#pragma once

#include <array>
#include <cstdint>

namespace stereo::meshfusion {

/// From the centre, in half sides.
using CubeOffset = std::array<std::int8_t, 3>;

// clang-format off
inline constexpr CubeOffset cubeCornerOffsets[8] = {
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};

inline constexpr CubeOffset cubeEdgeOffsets[12] = {
    {0, -1, -1}, {1, 0, -1}, {0, 1, -1}, {-1, 0, -1},
    {-1, -1, 0}, {1, -1, 0}, {1, 1, 0},  {-1, 1, 0},
    {0, -1, 1},  {1, 0, 1},  {0, 1, 1},  {-1, 0, 1}};

inline constexpr CubeOffset cubeFaceOffsets[6] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};

inline constexpr std::uint8_t cubeEdgeCorners[12][2] = {
    {0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 5}, {5, 6}, {6, 7}, {7, 4}};

inline constexpr std::uint8_t cubeFaceCorners[6][4] = {
    {0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 4, 7, 3}, {1, 2, 6, 5}};

/// Six tetrahedra around the diagonal from corner 3 to corner 5.
inline constexpr std::uint8_t cubeTetrahedra[6][4] = {
    {0, 1, 3, 5}, {1, 2, 3, 5}, {0, 3, 4, 5}, {2, 3, 5, 6}, {3, 4, 5, 7}, {3, 5, 6, 7}};
// clang-format on

inline constexpr int kFaceCount = 6;

constexpr int faceAxis(int face) {
    return 2 - face / 2;
}

constexpr bool isPositiveFace(int face) {
    return face % 2 == 1;
}

constexpr int faceOf(int axis, bool positive) {
    return 2 * (2 - axis) + positive;
}

/// The corner on the positive side of each axis a for which bit a of `sides` is set.
constexpr int cornerOf(int sides) {
    return sides ^ (sides >> 1 & 1);
}

} // namespace stereo::meshfusion
