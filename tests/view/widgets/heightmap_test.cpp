/*
 * Drives the heightmap legend, its range dialog and the heightmap button as a user would, and
 * checks pixels, limits and emitted signals. The legend tests share a fixture whose range provider
 * spans 100 to 200 in metres, while the legend displays feet. Range providers feed the model, the
 * render model holds the limits, and the dialog converts between the two units.
 */
#include "crs/cs_handler.h"
#include "support/gui/gui.h"
#include "view/widgets/heightmap/heightmap_button.h"
#include "view/widgets/heightmap/heightmap_range_dialog.h"
#include "view/widgets/heightmap/heightmap_widget.h"

#include <QDoubleSpinBox>
#include <QMenu>
#include <gtest/gtest.h>

using namespace support;
using enum HeightmapType;

namespace {

struct FixedRange : AbstractRangeProvider {
    // Hands its own address to the model, so a copy would not be registered.
    FixedRange(HeightmapModel* model, double low, double high) : low(low), high(high) { model->addProvider(this); }

    bool range(double& minimum, double& maximum) const override {
        minimum = low;
        maximum = high;
        return true;
    }

    double low, high;
};

struct Legend : testing::Test {
    Legend() {
        legend.resize(10, 401);
        legend.setHeightmapType(Height);
        show(legend);
    }

    /// Between the tick marks and the labels, in device pixels.
    static QRgb colorAt(const QImage& image, double fraction) {
        // Fraction 0 is the bottom row and 1 the top: at a height of 401, 0.4 reads row 240.
        return image.pixel(image.width() / 8 + 2, qRound((image.height() - 1) * (1 - fraction)));
    }

    const CsHandler feet = CsHandler::fromUnit("ft", 0.3048);
    HeightmapWidget legend{&feet};
    // Declared after the legend because it needs the legend's model; it is therefore also
    // destroyed first.
    const FixedRange heights{legend.model(), 100, 200};
};

TEST_F(Legend, TheRangeFollowsItsProviders) {
    {
        // Overlaps the fixture's range, so the model must give the union, 40 to 200, until this
        // goes out of scope.
        const FixedRange valley(legend.model(), 40, 120);
        EXPECT_EQ(legend.model()->minimum(), 40);
        EXPECT_EQ(legend.model()->maximum(), 200);
    }
    EXPECT_EQ(legend.model()->minimum(), 100);
}

TEST_F(Legend, StretchesTheColoursOverTheLimits) {
    // On a scale of 100 to 200 these limits lie at fractions 0.2 and 0.6, so 0.1 and 0.7 fall
    // outside and 0.4 is midway.
    legend.renderModel()->setLowerLimit(Height, 120);
    legend.renderModel()->setUpperLimit(Height, 160);
    const QImage image = screenshot(legend, "legend_heights");
    EXPECT_EQ(colorAt(image, 0.1), QColor(Qt::gray).rgb());
    EXPECT_EQ(colorAt(image, 0.4), qRgb(0, 255, 42));
    EXPECT_EQ(colorAt(image, 0.7), QColor(Qt::gray).rgb());
}

TEST_F(Legend, GivesEachReturnNumberABand) {
    legend.setDiscrete(true);
    EXPECT_EQ(colorAt(legend.grab().toImage(), 0.9), toQRgb(DistinctColormap().entry(0)));
    const FixedRange returns(legend.discreteModel(), 1, 4);
    const QImage image = screenshot(legend, "legend_returns");
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(colorAt(image, (band + 0.5) / 4), toQRgb(DistinctColormap().entry(band)));
}

TEST_F(Legend, RemembersTheSchemeThatWasClickedTo) {
    for (int clicks = 0; clicks < 12; ++clicks)
        click(legend);
    // A second widget is asked, so the choice has to outlive the one that was clicked.
    EXPECT_TRUE(dynamic_cast<const MagmaColormap*>(HeightmapWidget(&feet).colormap()));
}

TEST_F(Legend, ItsMenuSetsLimitsInTheDisplayedUnit) {
    const auto range = expectDialog<HeightmapRangeDialog>([](QDialog& dialog) {
        screenshot(dialog, "range_dialog");
        auto& maximum = find<QDoubleSpinBox>(dialog, 0);
        // 200 m / 0.3048 is 656.17 ft at two decimals.
        EXPECT_EQ(maximum.text(), "656.17 ft");
        typeText(maximum, "500\t");
        EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>(dialog, 1).maximum(), 499.99);
        clickButton(dialog, "Confirm");
    });
    requestContextMenu(legend);
    QMenu& menu = find<QMenu>(legend);
    screenshot(menu, "legend_menu");
    click(menu, menu.actionGeometry(&findAction(menu, "Set range")).center());
    ASSERT_TRUE(waitUntil([&] { return range.wasAnswered(); }));
    // The lower limit passes through a rounded 328.08 ft, which is 99.9988 m, hence the tolerance.
    EXPECT_NEAR(legend.renderModel()->lowerLimit(Height), 100, 0.002);
    EXPECT_DOUBLE_EQ(legend.renderModel()->upperLimit(Height), 152.4);
}

TEST_F(Legend, OtherLimitsAreEnteredInPercent) {
    legend.renderModel()->setLowerLimit(Intensity, 0.2);
    legend.renderModel()->setUpperLimit(Intensity, 0.8);
    HeightmapRangeDialog dialog(legend.model(), legend.renderModel(), Intensity, &feet);
    EXPECT_EQ(find<QDoubleSpinBox>(dialog, 0).minimum(), 21);
    // The boxes stay one percent apart, so 95 is clamped to 79 below the upper limit of 80.
    find<QDoubleSpinBox>(dialog, 1).setValue(95);
    dialog.accept();
    EXPECT_DOUBLE_EQ(legend.renderModel()->lowerLimit(Intensity), 0.79);
}

TEST(HeightmapButton, ReportsOnlyAvailableColourings) {
    HeightmapButton button;
    std::vector<HeightmapType> reported;
    QObject::connect(&button, &HeightmapButton::typeChanged, [&](HeightmapType type) { reported.push_back(type); });
    show(button);
    click(button);
    click(button);
    // Intensity is not available yet: the button stays unchecked and nothing is added to the
    // reported types.
    button.setHeightmapType(Intensity);
    EXPECT_FALSE(button.isChecked());

    button.setAvailableTypes(true, false, false, false);
    triggerAction(button, "Intensity");
    EXPECT_EQ(button.text(), "Intensity");
    click(button, QPointF(5, 5));
    EXPECT_EQ(reported, std::vector({Height, None, Intensity, None}));
}

} // namespace
