/// Four floats that are computed together: w and u, or a row of r and an entry of p.
#pragma once

#include "compute/half.h"
#include "compute/host_device.h"
#include "stereo/meshfusion/octree/voxel_values.h"

namespace stereo::meshfusion {

// The storage form at full precision, as Half4 is at half. The overloads of load and store let a
// kernel use either while it computes in 32 bits.
struct Float4 {
    float values[4];
};

/// For any processor and for devices. `F16cLanes` is its fast twin, and gives the same bits.
struct PlainLanes {
    float lanes[4];

    TOLLVIK_HOST_DEVICE static PlainLanes of(float x, float y, float z, float last) { return {{x, y, z, last}}; }
    TOLLVIK_HOST_DEVICE static PlainLanes all(float value) { return of(value, value, value, value); }

    TOLLVIK_HOST_DEVICE static PlainLanes load(const Float4& from) {
        return generate([&](int lane) { return from.values[lane]; });
    }
    TOLLVIK_HOST_DEVICE static PlainLanes load(const Half4& from) {
        return generate([&](int lane) { return compute::fromHalfBits(from.bits[lane]); });
    }
    TOLLVIK_HOST_DEVICE void store(Float4& to) const { to = {{lanes[0], lanes[1], lanes[2], lanes[3]}}; }
    // Loses precision: a value that is stored and loaded again is the nearest that 16 bits can
    // hold, not the one computed.
    TOLLVIK_HOST_DEVICE void store(Half4& to) const {
        for (int lane = 0; lane < 4; ++lane)
            to.bits[lane] = compute::toHalfBits(lanes[lane]);
    }

    TOLLVIK_HOST_DEVICE float last() const { return lanes[3]; }
    // Lets the fourth quantity, u or an entry of p, be treated apart from the three beside it.
    TOLLVIK_HOST_DEVICE PlainLanes withLast(float value) const { return of(lanes[0], lanes[1], lanes[2], value); }

    TOLLVIK_HOST_DEVICE PlainLanes operator+(PlainLanes other) const {
        return generate([&](int lane) { return lanes[lane] + other.lanes[lane]; });
    }
    TOLLVIK_HOST_DEVICE PlainLanes operator-(PlainLanes other) const {
        return generate([&](int lane) { return lanes[lane] - other.lanes[lane]; });
    }
    TOLLVIK_HOST_DEVICE PlainLanes operator*(PlainLanes other) const {
        return generate([&](int lane) { return lanes[lane] * other.lanes[lane]; });
    }

    /// Each lane within plus and minus its bound.
    TOLLVIK_HOST_DEVICE PlainLanes limitedTo(PlainLanes bound) const {
        // The bounds must not be negative, or the lower limit would lie above the upper one. A
        // bound of 0 forces its lane to 0.
        return generate([&](int lane) { return compute::clamp(lanes[lane], -bound.lanes[lane], bound.lanes[lane]); });
    }

    TOLLVIK_HOST_DEVICE static void transpose(PlainLanes (&rows)[4]) {
        // The copy is needed because the rows are overwritten one by one while later ones still
        // read the old values. Lane 2 of row 0 ends up as lane 0 of row 2.
        const PlainLanes before[4] = {rows[0], rows[1], rows[2], rows[3]};
        for (int row = 0; row < 4; ++row)
            rows[row] = generate([&](int lane) { return before[lane].lanes[row]; });
    }

private:
    template <class Function>
    TOLLVIK_HOST_DEVICE static PlainLanes generate(Function lane) {
        return {{lane(0), lane(1), lane(2), lane(3)}};
    }
};

} // namespace stereo::meshfusion
