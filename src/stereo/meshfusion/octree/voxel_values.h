/// What is stored for each voxel, in the form in which the host and the device kernels both use it.
#pragma once

#include <cstdint>

namespace stereo::meshfusion {

/// A cube of the regular grid that divides the root into 2^level cubes a side.
struct Cell {
    std::uint32_t xyz[3] = {};
    std::uint8_t level = 0;
};

/// The views' votes on the signed distance from the surface, in half-widths of the band around it. Bin 0 is behind the
/// band, bins 1 to 8 divide it evenly, and bin 9 is the empty space in front.
struct Histogram {
    static constexpr int kBins = 10;
    static constexpr int kEmptyBin = 9;

    std::uint8_t bins[kBins] = {};
};

/// The bits of four 16-bit floats.
struct Half4 {
    std::uint16_t bits[4] = {};
};

struct PrimalValues {
    Half4 w;     ///< The smooth part of the gradient of u. The last entry is unused.
    float u = 0; ///< The implicit function: negative inside, positive in front of the surface.
};

/// The vector p is the dual of (grad u - w), and the symmetric matrix r that of the symmetrised gradient of w. Row a is
/// (r_xa, r_ya, r_za, p_a), which is all that a derivative along axis a needs.
struct DualValues {
    Half4 rows[3];
};

enum class Adjacency : std::uint8_t { None, SameLevel, Coarser, Finer };

/// The neighbours of a node on its three positive sides, or on its three negative ones, by axis.
struct FaceLinks {
    /// The neighbour. For `Finer` it is the place of its `FinerNeighbours`, and for `None` the node itself.
    std::int32_t index[3];
    Adjacency adjacency[3];
};

/// Those that are present come first, and -1 fills the rest.
struct FinerNeighbours {
    std::int32_t index[4];
};

} // namespace stereo::meshfusion
