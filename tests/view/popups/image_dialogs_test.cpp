/*
 * Drives the two dialogs that edit values of images, the precision per axis and the flight height,
 * through their spin boxes, and checks what they write back. Values are stored in metres and shown
 * in the unit and axis order of a `CsHandler`, so the tests use metres, feet and a CRS whose first
 * axis points north. A value that differs between images is shown as mixed and must survive a
 * confirmation in which nothing was typed.
 */
#include "crs/crs.h"
#include "crs/cs_handler.h"
#include "crs/epsg/registries.h"
#include "support/gui/gui.h"
#include "view/popups/images/flight_height_dialog.h"
#include "view/popups/images/precision_dialog.h"

#include <QDoubleSpinBox>

#include <cmath>

using namespace support;

namespace {

// In a precision this marks an axis whose value is mixed; in a flight height it marks a missing
// one.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kFoot = 0.3048;

// Two NaNs count as the same here, which `==` would deny. The tolerance takes up the rounding of a
// unit conversion, such as 100 * 0.3048.
bool same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::abs(a - b) < 1e-9;
}

/// Opens the dialog over `precision`, lets `drive` work it and confirms.
Eigen::Vector3d confirmed(const CsHandler& handler, Eigen::Vector3d precision,
                          const std::function<void(QDialog&)>& drive) {
    // The dialog gets the address of the by-value parameter, so it writes into this function's
    // copy, which is returned once the dialog has been confirmed.
    PrecisionDialog dialog(handler, &precision);
    show(dialog);
    closeWith(
        dialog, [&] { drive(dialog); }, "Confirm");
    return precision;
}

TEST(PrecisionDialog, ShowsMixedAndWritesBackInStoredMetres) {
    const CsHandler& metres = CsHandler::metric();
    const auto unchanged = [](QDialog&) {};
    {
        Eigen::Vector3d precision(0.5, 0.5, kNaN);
        PrecisionDialog dialog(metres, &precision);
        show(dialog);
        EXPECT_EQ(find<QDoubleSpinBox>(dialog, "axis1").text(), "0.500 m");
        EXPECT_EQ(find<QDoubleSpinBox>(dialog, "axis3").text(), "Mixed");
        closeWith(
            dialog, [] {}, "Cancel");
        // After Cancel the mixed axis must still be NaN and not a number taken from the box.
        EXPECT_TRUE(same(precision.z(), kNaN));
    }
    const Eigen::Vector3d kept = confirmed(metres, {0.5, 0.5, kNaN}, unchanged);
    EXPECT_TRUE(same(kept.x(), 0.5) && same(kept.y(), 0.5) && std::isnan(kept.z()));

    // 0.0001 m lies below the smallest value of the box, so confirming it gives 0.001 m. It must
    // not come back as NaN, as a mixed axis does.
    const Eigen::Vector3d least = confirmed(metres, {0.5, 0.5, 0.0001}, unchanged);
    EXPECT_TRUE(same(least.z(), 0.001)) << "the minimum without the mixed text is a value";

    const CsHandler feet = CsHandler::fromUnit("ft", kFoot);
    const Eigen::Vector3d typed = confirmed(feet, {kNaN, 1, 1}, [](QDialog& dialog) {
        auto& box = find<QDoubleSpinBox>(dialog, "axis1");
        box.selectAll();
        typeText(box, "1.000");
    });
    // 1.000 ft typed over the mixed text is stored as 0.3048 m.
    EXPECT_TRUE(same(typed.x(), kFoot)) << typed.x();
}

TEST(PrecisionDialog, EditsTheStoredNorthingWhereTheFirstAxisShowsIt) {
    // The EPSG code below can only be looked up once the database is loaded.
    ASSERT_TRUE(crs::loadEpsgDatabase());
    const CsHandler northFirst = CsHandler::fromCrs(MorvaneCRS::fromUserInput("EPSG:2193"), CsHandler::metric());
    // Without swapped axes the checks below would say nothing about the order, so the test stops
    // here.
    ASSERT_TRUE(northFirst.isSwapped());
    const Eigen::Vector3d result = confirmed(northFirst, {0.2, 0.7, 0.9}, [](QDialog& dialog) {
        // The stored vector is east, north, height. With north first, the first box shows y, which
        // is 0.7, and confirming must put it back into y and not into x.
        EXPECT_EQ(find<QDoubleSpinBox>(dialog, "axis1").value(), 0.7);
    });
    EXPECT_TRUE(same(result.x(), 0.2) && same(result.y(), 0.7) && same(result.z(), 0.9));
}

// One row of the table below. `expected` holds one height for each entry of `heights`, at the same
// index, which is also the id of the pose.
struct HeightCase {
    const char* name;
    std::vector<double> heights;
    const char* typed; ///< Null to confirm what is shown.
    const char* shown;
    std::vector<double> expected;
};

TEST(FlightHeightDialog, SetsOneHeightForAllTelemetry) {
    const std::vector<HeightCase> cases{
        {"Mixed", {120, 80}, nullptr, "mixed", {120, 80}},
        {"MissingCountsAsMixed", {120, kNaN}, nullptr, "mixed", {120, kNaN}},
        {"Common", {120, 120}, nullptr, "120.00 m", {120, 120}},
        {"ZeroClears", {120, 120}, "0", "120.00 m", {0, 0}},
        {"TypedOverMixed", {120, 80}, "95.5", "mixed", {95.5, 95.5}},
    };
    for (const HeightCase& test : cases) {
        SCOPED_TRACE(test.name);
        auto bundle = std::make_shared<Bundle>();
        for (std::size_t id = 0; id < test.heights.size(); ++id)
            bundle->poses_prior[id].height_above_ground_level = test.heights[id];
        auto* dialog = new FlightHeightDialog(CsHandler::metric(), bundle);
        show(*dialog);
        auto& box = find<QDoubleSpinBox>(*dialog, "height");
        EXPECT_EQ(box.text(), test.shown);
        closeWith(
            *dialog,
            [&] {
                // With nothing typed, confirming "mixed" has to leave 120 and 80 as they are and
                // not level them to one height.
                if (test.typed) {
                    box.selectAll();
                    typeText(box, test.typed);
                }
            },
            "Confirm");
        for (std::size_t id = 0; id < test.heights.size(); ++id)
            EXPECT_TRUE(same(bundle->poses_prior[id].height_above_ground_level, test.expected[id])) << id;
    }
}

TEST(FlightHeightDialog, StoresMetresOfTheHeightUnit) {
    auto bundle = std::make_shared<Bundle>();
    // Indexing is enough to create the pose; the typed height then has one pose to go to.
    bundle->poses_prior[0];
    const CsHandler feet = CsHandler::fromUnit("ft", kFoot);
    auto* dialog = new FlightHeightDialog(feet, bundle);
    show(*dialog);
    auto& box = find<QDoubleSpinBox>(*dialog, "height");
    closeWith(
        *dialog,
        [&] {
            box.selectAll();
            typeText(box, "100");
        },
        "Confirm");
    // 100 ft are stored as 30.48 m.
    EXPECT_TRUE(same(bundle->poses_prior[0].height_above_ground_level, 100 * kFoot));
}

} // namespace
