/*
 * Finds DXF drawing units in one constant table, either by their number or by comparing their size
 * in metres with the factors of a file's units. Both lookups return a pointer into that table,
 * which stays valid for the whole run, or null if nothing fits.
 */
#include "io/dxf/dxf_units.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Dxf {
namespace {

// Wide enough for rounding errors, yet far too narrow to confuse the foot with the US survey foot,
// which differ by about 2 parts in a million.
constexpr double kSameUnit = 1e-12;

/// By their number, from 1.
constexpr std::array<DrawingUnit, 24> kDrawingUnits{{{1, "in", 0.0254, false},
                                                     {2, "ft", 0.3048, false},
                                                     {3, "mi", 1609.344, false},
                                                     {4, "mm", 0.001, true},
                                                     {5, "cm", 0.01, true},
                                                     {6, "m", 1, true},
                                                     {7, "km", 1000, true},
                                                     {8, "µin", 2.54e-8, false},
                                                     {9, "mil", 2.54e-5, false},
                                                     {10, "yd", 0.9144, false},
                                                     {11, "Å", 1e-10, true},
                                                     {12, "nm", 1e-9, true},
                                                     {13, "µm", 1e-6, true},
                                                     {14, "dm", 0.1, true},
                                                     {15, "dam", 10, true},
                                                     {16, "hm", 100, true},
                                                     {17, "Gm", 1e9, true},
                                                     {18, "au", 149'597'870'700, true},
                                                     {19, "ly", 9'460'730'472'580'800, true},
                                                     {20, "pc", 3.085677581491367e16, true},
                                                     {21, "US ft", 1200.0 / 3937, false},
                                                     {22, "US in", 100.0 / 3937, false},
                                                     {23, "US yd", 3600.0 / 3937, false},
                                                     {24, "US mi", 6'336'000.0 / 3937, false}}};

// Compares the ratio and not the difference, so that one tolerance suits units from 1e-10 to 3e16
// metres.
bool same(double metres, double other) {
    return std::abs(metres / other - 1) < kSameUnit;
}

} // namespace

const DrawingUnit* drawingUnit(int code) {
    // Unit n sits at index n - 1, so the table must stay in order and without gaps. The range is
    // checked before the cast, which sends 0, negative numbers and anything above 24 to null.
    return code >= 1 && code <= int(kDrawingUnits.size()) ? &kDrawingUnits[std::size_t(code - 1)] : nullptr;
}

const DrawingUnit* drawingUnitOf(const io::FileUnits& units) {
    const Eigen::Vector3d& factors = units.factors();
    // One number in the header stands for all three axes, so y and z must match x. Metres in plan
    // with heights in feet, for example, have no DXF unit.
    if (units.isAngular() || !same(factors.y(), factors.x()) || !same(factors.z(), factors.x()))
        return nullptr;
    const auto* found =
        std::ranges::find_if(kDrawingUnits, [&](const DrawingUnit& unit) { return same(unit.metres, factors.x()); });
    return found == kDrawingUnits.end() ? nullptr : found;
}

} // namespace Dxf
