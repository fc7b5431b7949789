/// Moves points through a coordinate operation, and collects their geographic extent.
#pragma once

#include "crs/operation.h"

#include <array>
#include <functional>
#include <limits>

/// Different transformers may run on different threads at once; one and its copies run on one thread at a time.
class MorvaneCRS::Transformer {
public:
    /// x, y, z and the epoch as a decimal year, where 0 means that it is unknown.
    using Point = std::array<double, 4>;
    using Step = std::function<void(Point&)>;

    /// Normalized axes point east, north and up, in that order; normalized units are metres and degrees. Without a
    /// flag, points are in the order, signs and units of the operation's own source or target CRS.
    struct Setup {
        Operation operation;
        bool normalizedAxesInput = false;
        bool normalizedUnitsInput = false;
        bool normalizedAxesOutput = false;
        bool normalizedUnitsOutput = false;
    };

    /// Invalid when the operation is empty or cannot run, as when its grid is missing.
    static Transformer create(const Setup& setup);

    bool isValid() const { return !m_steps.empty(); }
    /// The two points may be one. A point that fails comes out infinite; an invalid transformer gives NaN.
    void transform(const Point& input, Point& output) const;

private:
    std::vector<Step> m_steps;
};

/// The area on WGS 84 that points of any CRS cover. Points that cannot be converted are skipped.
class MorvaneCRS::Area::Builder {
public:
    /// Points come in the units of `crs`; in its own axis order and signs too, unless `normalizedAxes`.
    Builder(const MorvaneCRS& crs, bool normalizedAxes);

    void add(const Transformer::Point& point);
    /// Empty until a point was added, and never of zero size.
    Area build() const;

private:
    Transformer m_transformer;
    double m_north = std::numeric_limits<double>::quiet_NaN();
    double m_south = m_north;
    double m_east = m_north;
    double m_west = m_north;
};
