/*
 * Turns a coordinate operation into a list of steps and runs points through them in order.
 * Transformer::create puts the PROJ pipeline in the middle, with axis and unit conversions before
 * and after it as the setup asks, and transform applies the steps in place. An empty list marks an
 * invalid transformer. Area::Builder sends points through such a transformer to WGS 84 and grows a
 * box that may cross the 180th meridian.
 */
#include "crs/transformer.h"

#include "crs/proj/database_access.h"
#include "crs/proj/objects.h"

#include <proj.h>

#include <algorithm>
#include <cmath>

using namespace crs::detail;

namespace {

using Point = MorvaneCRS::Transformer::Point;
using Step = MorvaneCRS::Transformer::Step;
using Axes = std::vector<MorvaneCRS::Axis>;
using PerAxis = std::array<double, 3>;

constexpr PerAxis kOnes = {1, 1, 1};

/// An operation made runnable in a PROJ context of its own, so that running it needs no lock.
class Pipeline {
public:
    explicit Pipeline(const proj::operation::CoordinateOperation& operation) {
        using proj::io::PROJStringFormatter;
        // Held to the end of the constructor, since the export and the cloning both use shared
        // PROJ state. Making it first also gives the default context its file finder before the
        // clone copies it.
        const DatabaseAccess database;
        const std::string definition = operation.exportToPROJString(
            PROJStringFormatter::create(PROJStringFormatter::Convention::PROJ_5, database.databaseContext()).get());
        m_context.reset(proj_context_clone(PJ_DEFAULT_CTX));
        proj_log_level(m_context.get(), PJ_LOG_NONE);
        m_pipeline.reset(proj_create(m_context.get(), definition.c_str()));
    }

    bool isValid() const { return m_pipeline != nullptr; }

    void run(Point& point) const {
        // Taken for the year 0, an unknown epoch would add two millennia of plate motion.
        const double epoch = point[3] == 0 ? HUGE_VAL : point[3];
        const PJ_COORD result = proj_trans(m_pipeline.get(), PJ_FWD, proj_coord(point[0], point[1], point[2], epoch));
        // Clears the error that a failed point leaves, so that it does not carry over to the next
        // one.
        proj_errno_reset(m_pipeline.get());
        // The epoch is not copied back, so the caller's value survives, an unknown 0 included.
        std::copy_n(result.v, 3, point.begin());
    }

private:
    std::unique_ptr<PJ_CONTEXT, decltype(&proj_context_destroy)> m_context{nullptr, proj_context_destroy};
    // Declared after the context and therefore destroyed before it, because the pipeline depends
    // on that context.
    std::unique_ptr<PJ, decltype(&proj_destroy)> m_pipeline{nullptr, proj_destroy};
};

Step projStep(const MorvaneCRS::Operation& operation) {
    if (!operation.isValid())
        return {};
    return emptyOnFailure([&] {
        // Shared because a std::function must be copyable and a Pipeline is not. Copies of the
        // step therefore use the same PROJ context.
        const auto pipeline = std::make_shared<const Pipeline>(*operation.data()->object);
        return pipeline->isValid() ? Step([pipeline](Point& point) { pipeline->run(point); }) : Step();
    });
}

PerAxis perAxis(const Axes& axes, double (MorvaneCRS::Axis::*property)() const) {
    // An axis that the CRS lacks keeps the factor 1, as the third does in a two-dimensional CRS.
    PerAxis values = kOnes;
    for (std::size_t i = 0; i < std::min(axes.size(), values.size()); ++i)
        values[i] = (axes[i].*property)();
    return values;
}

void appendSwap(std::vector<Step>& steps, const Axes& axes) {
    if (axes.size() >= 2 && MorvaneCRS::Axis::isNorthFirst(axes[0], axes[1]))
        steps.push_back([](Point& point) { std::swap(point[0], point[1]); });
}

template <class Apply>
void appendScaling(std::vector<Step>& steps, const PerAxis& factors, Apply apply) {
    if (factors == kOnes)
        return;
    steps.push_back([factors, apply](Point& point) {
        for (std::size_t i = 0; i < factors.size(); ++i)
            point[i] = apply(point[i], factors[i]);
    });
}

/// In [0, 360).
double degreesEastOf(double origin, double longitude) {
    // Adding 360 lifts a negative remainder into range: from 170 to -170 the difference of -340
    // becomes 20.
    return std::fmod(std::fmod(longitude - origin, 360) + 360, 360);
}

/// In (-180, 180].
double normalizedLongitude(double longitude) {
    const double reduced = std::remainder(longitude, 360);
    return reduced == -180 ? 180 : reduced;
}

void widenToMinimum(double& upper, double& lower) {
    constexpr double kMinimumDegrees = 1e-8;
    // Two equal bounds move apart by 5e-9 each. For NaN bounds this argument order makes std::max
    // return 0.0, so an empty area stays NaN.
    const double margin = std::max(0.0, kMinimumDegrees - std::abs(upper - lower)) / 2;
    upper += margin;
    lower -= margin;
}

} // namespace

MorvaneCRS::Transformer MorvaneCRS::Transformer::create(const Setup& setup) {
    Transformer result;
    Step operation = projStep(setup.operation);
    if (!operation)
        return result;

    std::vector<Step>& steps = result.m_steps;
    const Axes source = setup.operation.sourceCrs().axes();
    const Axes target = setup.operation.targetCrs().axes();
    if (setup.normalizedAxesInput) {
        // The swap comes first because signs and unit factors are listed in the source's own axis
        // order. The output side mirrors this and swaps last.
        appendSwap(steps, source);
        appendScaling(steps, perAxis(source, &Axis::sign), std::multiplies());
    }
    if (setup.normalizedUnitsInput)
        appendScaling(steps, perAxis(source, &Axis::unitFactor), std::divides());
    steps.push_back(std::move(operation));
    if (setup.normalizedUnitsOutput)
        appendScaling(steps, perAxis(target, &Axis::unitFactor), std::multiplies());
    if (setup.normalizedAxesOutput) {
        appendScaling(steps, perAxis(target, &Axis::sign), std::multiplies());
        appendSwap(steps, target);
    }
    return result;
}

void MorvaneCRS::Transformer::transform(const Point& input, Point& output) const {
    output = input;
    if (m_steps.empty())
        output.fill(std::numeric_limits<double>::quiet_NaN());
    for (const Step& step : m_steps)
        step(output);
}

MorvaneCRS::Area::Builder::Builder(const MorvaneCRS& crs, bool normalizedAxes)
    : m_transformer(Transformer::create({.operation = Operation::best(crs, fromAuthorityCode("EPSG", "4326")),
                                         .normalizedAxesInput = normalizedAxes})) {}

void MorvaneCRS::Area::Builder::add(const Point& point) {
    Point geographic;
    m_transformer.transform(point, geographic);
    const double latitude = geographic[0];
    const double longitude = normalizedLongitude(geographic[1]);
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        return;
    m_north = std::fmax(m_north, latitude);
    m_south = std::fmin(m_south, latitude);
    // Each bound moves only when the point lies on its side by the shorter way round. After 170,
    // the longitude -170 is 20 degrees further east, so east becomes -170, west stays 170, and the
    // box crosses the 180th meridian.
    if (std::isnan(m_east) || degreesEastOf(m_east, longitude) <= 180)
        m_east = longitude;
    if (std::isnan(m_west) || degreesEastOf(m_west, longitude) > 180)
        m_west = longitude;
}

MorvaneCRS::Area MorvaneCRS::Area::Builder::build() const {
    double north = m_north, south = m_south, east = m_east, west = m_west;
    widenToMinimum(north, south);
    widenToMinimum(east, west);
    return {north, south, east, west};
}
