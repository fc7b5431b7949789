/*
 * Computes every colour from hashes of grid cells, so equal arguments give equal colours. Hashes
 * at the corners of cells are blended into noise, layers of noise tint a surface, and Scatter lays
 * lumps with their shadows over it. `footprint` travels down to visibility(), which fades out each
 * size of detail as pixels grow too coarse for it. Colours may leave the range on the way; the
 * public functions clamp them as their last step.
 */
#include "support/flight/materials.h"

#include <cmath>

using Eigen::Vector2d;
using Eigen::Vector3f;

namespace support::materials {
namespace {

/// One of the four fractions in [0, 1) that a hash holds.
float fractionOf(std::uint64_t hash, int which = 0) {
    // `which` = 2 takes bits 32 to 47. Sixteen bits fit a float exactly, so the largest result is
    // 65535 / 65536 and never rounds up to 1.
    return float(hash >> 16 * which & 0xffff) / 65536;
}

struct Cell {
    std::int64_t x;
    std::int64_t y;
    Eigen::Vector2f inside;
};

Cell cellOf(const Vector2d& p) {
    // The conversion cuts towards zero, so a negative value needs one less: -2.3 gives -3, with
    // 0.7 inside. A negative whole number also gets the cell below it, with 1 inside, where
    // noise() arrives at the same corner.
    const auto below = [](double value) { return std::int64_t(value) - (value < 0); };
    const std::int64_t x = below(p.x());
    const std::int64_t y = below(p.y());
    return {x, y, {float(p.x() - x), float(p.y() - y)}};
}

/// Between -1 and 1, with features one unit wide.
float noise(const Vector2d& p, std::uint64_t seed) {
    const Cell cell = cellOf(p);
    const auto alongRow = [&, across = smoothStep(cell.inside.x())](std::int64_t y) {
        const float left = fractionOf(hashOf(cell.x, y, seed));
        return left + across * (fractionOf(hashOf(cell.x + 1, y, seed)) - left);
    };
    const float lower = alongRow(cell.y);
    return 2 * (lower + smoothStep(cell.inside.y()) * (alongRow(cell.y + 1) - lower)) - 1;
}

float visibility(double featureSize, double footprint) {
    // Detail is gone at 0.7 footprints, half there at 1.2 and full at 1.7. The comparison comes
    // first, so a footprint of 0 is not divided by.
    return featureSize >= 1.7 * footprint ? 1 : smoothStep(float(featureSize / footprint - 0.7));
}

/// Layers of noise, each turned against the one before, with features 2.2 times smaller and `gain` times as strong.
float layeredNoise(Vector2d p, double featureSize, int layers, float gain, double footprint, std::uint64_t seed) {
    constexpr double kShrink = 2.2;
    p /= featureSize;
    float sum = 0;
    float strength = 1;
    for (int layer = 0; layer < layers; ++layer, strength *= gain, featureSize /= kShrink) {
        const float seen = visibility(featureSize, footprint);
        // The layers still to come are finer, so they would be invisible too.
        if (seen == 0)
            break;
        // A turn that keeps lengths, as 0.64 + 0.36 = 1. Without it the grid lines of the layers
        // would run parallel and show.
        p = Vector2d(0.8 * p.x() - 0.6 * p.y(), 0.6 * p.x() + 0.8 * p.y());
        sum += seen * strength * noise(p, seed + layer);
        p *= kShrink;
    }
    return sum;
}

Vector3f mix(const Vector3f& from, const Vector3f& to, float fraction) {
    return from + fraction * (to - from);
}

/// Lumps that lie on a surface, at most one in each cell of a grid, lit from one side and with a shadow on the other.
struct Scatter {
    double spacing;
    Vector3f tint;
    std::uint64_t seed;

    Vector3f over(const Vector3f& base, const Vector2d& p, float density, float roughness, double footprint) const {
        const Cell cell = cellOf(p / spacing);
        const std::uint64_t hash = hashOf(cell.x, cell.y, seed);
        if (fractionOf(hash, 0) >= density)
            return base;
        const float radius = 0.07f + 0.11f * fractionOf(hash, 1);
        // The centre keeps 0.3 from the cell's border and the radius is below 0.18. So a lump,
        // even with a reach of 1.25 radii, and its shadow both end inside the cell, and no
        // neighbour has to be looked up. Widening either range would cut lumps off at the border.
        const Eigen::Vector2f centre(0.3f + 0.4f * fractionOf(hash, 2), 0.3f + 0.4f * fractionOf(hash, 3));
        const Eigen::Vector2f offset = (cell.inside - centre) / radius;
        const Eigen::Vector2f towardsSun(0.3f, -0.25f);
        const float edge = std::clamp(float(footprint / (radius * spacing)), 0.25f, 1.f);
        const auto cover = [&](const Eigen::Vector2f& from) {
            const float reach = 1 + std::clamp(0.25f * roughness, -0.3f, 0.25f);
            return visibility(2 * radius * spacing, footprint) * smoothStep((reach - from.norm()) / edge);
        };
        const float light =
            (0.8f + 0.4f * fractionOf(hash >> 8)) * (1 + 0.6f * offset.dot(towardsSun) + 0.12f * roughness);
        // The shadow is the lump's own outline moved away from the sun. It darkens the base by up
        // to half, and the lump then covers its part of it.
        return mix(base * (1 - 0.5f * cover(offset + towardsSun)), tint * light, cover(offset));
    }
};

const Scatter kShrubs{7.3, {52, 78, 40}, 101};
const Scatter kTufts{1.9, {66, 90, 44}, 102};
const Scatter kBoulders{2.7, {168, 164, 154}, 103};
const Scatter kStones{0.83, {186, 178, 162}, 104};

Vector3f clamped(const Vector3f& color) {
    return color.cwiseMax(0).cwiseMin(255);
}

Vector3f mottled(const Vector3f& tint, const Vector2d& p, float contrast, double footprint, std::uint64_t seed) {
    return clamped(tint * (1 + contrast * layeredNoise(p, 1.6, 5, 1.05f, footprint, seed)));
}

} // namespace

Vector3f ground(const Vector2d& p, double distanceToPile, double footprint) {
    const Vector3f lushGrass(78, 108, 54);
    const Vector3f dryGrass(138, 136, 80);
    const Vector3f soil(146, 122, 94);
    const Vector3f dust(182, 166, 138);

    const float patches = layeredNoise(p, 17, 4, 0.6f, footprint, 10);
    const float grain = layeredNoise(p, 0.75, 4, 1.1f, footprint, 20);
    // Fully worn up to 7 m from the pile, half at 9.5 m, and not at all from 12 m.
    const float worn = smoothStep(float(12 - distanceToPile) / 5);
    const float bare = smoothStep(1.8f * (patches + 0.12f * grain + 1.3f * worn) - 0.2f);
    const float dry = smoothStep(0.5f + 0.5f * layeredNoise(p, 6, 2, 0.6f, footprint, 30) + 0.1f * grain);
    Vector3f color = mix(mix(lushGrass, dryGrass, dry), soil, bare);

    // The track follows y = 0.12 x - 1 plus a bend of up to 7 m, which vanishes at x = 0 and has
    // half its strength at x = 30.
    const float fromTrack =
        std::abs(float(p.y() + 1 - 0.12 * p.x()) -
                 7 * noise({p.x() / 37 + 0.4, 0}, 40) * float(p.x() * p.x() / (p.x() * p.x() + 900)));
    // Two ruts, 0.85 m to either side of the middle. Without grain, a rut is full within 0.23 m of
    // its line and gone at 0.68 m, so the strip between them keeps its colour.
    const float rut = smoothStep(1.5f - 2.2f * std::abs(fromTrack - 0.85f) + 0.25f * grain);
    color = mix(color, dust, 0.8f * rut) * (1 + 0.14f * grain);

    color = kStones.over(color, p, 0.3f, grain, footprint);
    color = kTufts.over(color, p, 0.55f, grain, footprint);
    color = kBoulders.over(color, p, 0.15f, grain, footprint);
    return clamped(kShrubs.over(color, p, 0.35f, 2 * grain, footprint));
}

Vector3f gravel(const Vector2d& p, double footprint) {
    return clamped(kStones.over(mottled({172, 168, 160}, p, 0.12f, footprint, 50), p, 0.7f, 0, footprint));
}

Vector3f roof(const Vector2d& p, double footprint) {
    return mottled({116, 126, 140}, p, 0.13f, footprint, 60);
}

Vector3f wall(const Vector2d& p, double footprint) {
    return mottled({190, 180, 158}, p, 0.12f, footprint, 70);
}

} // namespace support::materials
