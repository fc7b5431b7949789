/*
 * Translates colours, line weights and layer names between the program's values and the numbers
 * and names that DXF allows. Palette numbers fall into three ranges, namely fixed colours, a
 * computed colour wheel and greys, and line weights are matched to a list of standard widths.
 * Nothing here keeps state.
 */
#include "io/dxf/dxf_style.h"

#include "project/cad/elements.h"

#include <algorithm>

namespace Dxf {
namespace {

constexpr double kWidthPerMillimetre = 1 / 0.211;

constexpr QRgb kBasicColors[] = {0x000000, 0xff0000, 0xffff00, 0x00ff00, 0x00ffff,
                                 0x0000ff, 0xff00ff, 0xffffff, 0x414141, 0x808080};
constexpr int kFirstGrey = 250;
constexpr int kGreys[] = {51, 80, 105, 130, 190, 255};

/// For each of the ten shades of a hue, the values that a channel takes from its lowest to its highest.
constexpr int kRamps[10][5] = {{0, 63, 127, 191, 255},    {170, 191, 212, 234, 255}, {0, 46, 94, 141, 189},
                               {126, 141, 157, 173, 189}, {0, 31, 64, 96, 129},      {86, 96, 107, 118, 129},
                               {0, 25, 52, 78, 104},      {69, 78, 86, 95, 104},     {0, 19, 39, 59, 79},
                               {53, 59, 66, 73, 79}};

/// `hue` counts steps of 15 degrees from red.
QRgb wheelColor(int hue, int shade) {
    constexpr int kHues = 24;
    const auto channel = [&](int ownHue) {
        const int apart = std::abs(hue - ownHue);
        // The distance runs the shorter way round the wheel. A channel is full up to 4 steps from
        // its own hue and at its lowest from 8 steps on. Hue 2 in shade 0 gives red 255, green 127
        // (6 steps away) and blue 0.
        return kRamps[shade][std::clamp(kHues / 3 - std::min(apart, kHues - apart), 0, 4)];
    };
    return qRgb(channel(0), channel(kHues / 3), channel(2 * kHues / 3));
}

} // namespace

QRgb aciPalette(std::uint8_t number) {
    // The table holds no alpha, so the opaque alpha of qRgb is added.
    if (number < std::size(kBasicColors))
        return kBasicColors[number] | qRgb(0, 0, 0);
    // Tens give the hue and units the shade: 30 is hue 2, shade 0.
    if (number < kFirstGrey)
        return wheelColor(number / 10 - 1, number % 10);
    const int grey = kGreys[number - kFirstGrey];
    return qRgb(grey, grey, grey);
}

int lineweightOf(float width) {
    // Descending, so that a tie takes the larger.
    constexpr int kStandard[] = {211, 200, 158, 140, 120, 106, 100, 90, 80, 70, 60, 53,
                                 50,  40,  35,  30,  25,  20,  18,  15, 13, 9,  5,  0};
    constexpr float kWidest = 10;
    // Limiting the width before the conversion to int keeps huge values from overflowing; zero,
    // negative and NaN widths give 0. A width of 1 gives 21, whose nearest standard is 20.
    const int wanted = width > 0 ? int(std::min(width, kWidest) / float(kWidthPerMillimetre) * 100) : 0;
    return std::ranges::min(kStandard, {}, [&](int lineweight) { return std::abs(lineweight - wanted); });
}

// Undoes lineweightOf only roughly, because that rounds: 1 becomes 20, and 20 comes back as about
// 0.95.
double widthOf(int lineweight) {
    return lineweight / 100.0 * kWidthPerMillimetre;
}

QString layerName(const QString& wanted) {
    // Passing the name through a drawing layer applies that class's own naming rules. If nothing
    // is left, layer "0" takes its place.
    drawing::Layer layer;
    layer.setName(wanted);
    return layer.name().isEmpty() ? "0" : layer.name();
}

} // namespace Dxf
