/// Colour maps turn a fraction, 0 at the low end of a scale and 1 at the high end, into a colour.
/// They are immutable and safe from any thread.
#pragma once

#include "core/color/rgb_color.h"

#include <cstdint>
#include <span>

class AbstractColormap {
public:
    virtual ~AbstractColormap() = default;
    virtual RgbColor color(double value) const = 0;
};

/// From violet through green to a bluish red. Values are not clamped.
class RainbowColormap final : public AbstractColormap {
public:
    RgbColor color(double value) const override;
};

class GrayscaleColormap final : public AbstractColormap {
public:
    RgbColor color(double value) const override;
};

RgbColor rainbowColor(float minimum, float maximum, float value);

/// A list of colours: equal bands when discrete, else interpolated. Values are clamped, and NaN counts as 0.
class AbstractArrayColormap : public AbstractColormap {
public:
    explicit AbstractArrayColormap(bool discrete) : m_discrete(discrete) {}

    RgbColor color(double value) const final;
    virtual std::uint64_t size() const = 0;
    virtual RgbColor entry(std::uint64_t index) const = 0;
    bool discrete() const { return m_discrete; }

private:
    bool m_discrete;
};

/// One colour for each integer from `first` to `last`: the first entries of `inner`, which must outlive it, repeated
/// when there are too few.
class CappedArrayColormap final : public AbstractArrayColormap {
public:
    CappedArrayColormap(const AbstractArrayColormap* inner, std::uint64_t first, std::uint64_t last);

    std::uint64_t size() const override { return m_size; }
    RgbColor entry(std::uint64_t index) const override { return m_inner->entry(index % m_inner->size()); }

private:
    const AbstractArrayColormap* m_inner;
    std::uint64_t m_size;
};

struct ColorTable {
    std::span<const QRgb> colors;
    bool discrete;
};

template <const ColorTable& table>
class TableColormap final : public AbstractArrayColormap {
public:
    TableColormap() : AbstractArrayColormap(table.discrete) {}

    std::uint64_t size() const override { return table.colors.size(); }
    RgbColor entry(std::uint64_t index) const override { return RgbColor::fromQRgb(table.colors[index]); }
};

namespace ColorTables {
extern const ColorTable magma, inferno, plasma, viridis, distinct, tab10, tab20, tab20b, tab20c;
}

using MagmaColormap = TableColormap<ColorTables::magma>;
using InfernoColormap = TableColormap<ColorTables::inferno>;
using PlasmaColormap = TableColormap<ColorTables::plasma>;
using ViridisColormap = TableColormap<ColorTables::viridis>;
using DistinctColormap = TableColormap<ColorTables::distinct>;
using Tab10Colormap = TableColormap<ColorTables::tab10>;
using Tab20Colormap = TableColormap<ColorTables::tab20>;
using Tab20bColormap = TableColormap<ColorTables::tab20b>;
using Tab20cColormap = TableColormap<ColorTables::tab20c>;
