/*
 * Compares computed and tabulated colour maps with fixed colours, since a change would alter
 * pictures that users know. Values out of range and between entries are covered, as are the steps
 * of axis ticks.
 */
#include "core/color/colormap.h"
#include "core/color/scale.h"
#include "support/common/environment.h"

#include <gtest/gtest.h>

TEST(Colors, ComputedMapsGiveTheColoursOfLegendsAndReports) {
    const RgbColor rainbow[] = {{169, 0, 255}, {0, 148, 255}, {0, 255, 42}, {255, 233, 0}, {255, 0, 89}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rainbowColor(10, 14, 10.f + i), rainbow[i]) << i;

    const RgbColor distinct[] = {{255, 0, 0},   {255, 0, 255}, {0, 0, 255},   {0, 255, 255},
                                 {0, 255, 0},   {255, 170, 0}, {0, 16, 255},  {0, 255, 238},
                                 {17, 255, 0},  {255, 238, 0}, {255, 0, 102}, {152, 0, 255},
                                 {0, 102, 255}, {0, 255, 152}, {101, 255, 0}, {187, 255, 0}};
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_EQ(distinctColor(i), distinct[i]) << i;

    // 0.999 * 255 is 254.7, which is cut to 254 and not rounded.
    EXPECT_EQ(GrayscaleColormap().color(0.999), RgbColor(254, 254, 254));
    // Colours mix by their squares: the root of 255² / 2 is 180, where a plain mean would give
    // 128. Alpha is mixed plainly, to 127.5, rounded up.
    EXPECT_EQ(mixArgb(qRgba(0, 255, 10, 255), qRgba(255, 0, 10, 0), 0.5), qRgba(180, 180, 10, 128));
    EXPECT_EQ(gradientImage(qRgba(0, 0, 0, 0), qRgba(255, 9, 0, 0)).pixel(255, 0), qRgb(255, 9, 0));
}

TEST(Colors, TablesAreTruncatedAndClamped) {
    const ViridisColormap viridis;
    for (const double low : {0.0, -3.0, std::nan("")})
        EXPECT_EQ(viridis.color(low), RgbColor(68, 1, 84));
    EXPECT_EQ(viridis.color(7), RgbColor(253, 231, 36));
    // 0.5 * 255 = 127.5 lies halfway between two entries.
    EXPECT_EQ(viridis.color(0.5), mixColors(viridis.entry(127), viridis.entry(128), 0.5));
    EXPECT_EQ(MagmaColormap().entry(255), RgbColor(251, 252, 191));
    EXPECT_EQ(Tab20bColormap().entry(3), RgbColor(156, 158, 222));

    const DistinctColormap distinct;
    // Sixteen entries without blending: 0.0624 * 16 is just below 1 and stays at entry 0, and 1.0
    // is held at 15.
    for (const auto& [value, index] : {std::pair{0.0624, 0}, {0.0625, 1}, {1.0, 15}, {-0.3, 0}})
        EXPECT_EQ(distinct.color(value), distinct.entry(index));
    const CappedArrayColormap capped(&distinct, 1, 18);
    EXPECT_EQ(capped.color(1), distinct.entry(1));
}

TEST(Colors, TickStepsAreRound) {
    // The step is the next round one upwards: 26 has passed 25 and goes to 50.
    for (const auto& [raw, step] : {std::pair{1.0, 1.0}, {0.21, 0.25}, {26.0, 50.0}, {700.0, 1000.0}})
        EXPECT_DOUBLE_EQ(niceTickStep(raw), step);
}
