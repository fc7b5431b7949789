/*
 * Converts hues to display colours and mixes colours channel by channel. Red, green and blue all
 * go through `mixChannel`; alpha does not.
 */
#include "core/color/rgb_color.h"

#include <cmath>

RgbColor RgbColor::fromUnitRgb(double r, double g, double b) {
    return {int(r * 255), int(g * 255), int(b * 255)};
}

RgbColor hsvToRgb(HsvColor color) {
    const float sector = color.h / 60;
    RgbColor pure;
    // For a hue outside the six sectors `pure` stays black, but the grey below is still added.
    if (sector >= 0 && sector < 6) {
        const int full = int(color.s * color.v * 255);
        // Hue 30 at full saturation and value is sector 0.5: the ramp is 127 and the colour (255,
        // 127, 0).
        const int ramp = int((1 - std::abs(std::fmod(sector, 2.f) - 1)) * color.s * color.v * 255);
        const RgbColor bySector[] = {{full, ramp, 0}, {ramp, full, 0}, {0, full, ramp},
                                     {0, ramp, full}, {ramp, 0, full}, {full, 0, ramp}};
        pure = bySector[int(sector)];
    }
    const float grey = (color.v - color.s * color.v) * 255;
    return {int(pure.red + grey), int(pure.green + grey), int(pure.blue + grey)};
}

RgbColor distinctColor(std::uint32_t index) {
    // The unsigned wrap of these differences is part of the palette.
    const std::uint32_t hue = (300 - 60 * index) % 360;
    // The hues turn by 20 degrees every five indices, and the shift starts over after 15. For
    // index 6 the hue wraps to 2^32 - 60, whose remainder is 196, not 300; the shift of 20 then
    // makes it 236.
    const std::uint32_t shift = 20 * (index / 5) % 60;
    return hsvToRgb({float((hue - shift + 60) % 360), 1, 1});
}

unsigned mixChannel(unsigned a, unsigned b, float t) {
    return unsigned(std::round(std::sqrt((1 - t) * float(a * a) + t * float(b * b))));
}

RgbColor mixColors(RgbColor a, RgbColor b, double t) {
    const auto mix = [t = float(t)](unsigned from, unsigned to) { return int(mixChannel(from, to, t)); };
    return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
}

QRgb mixArgb(QRgb a, QRgb b, double t) {
    const RgbColor color = mixColors(RgbColor::fromQRgb(a), RgbColor::fromQRgb(b), t);
    // Halfway from 255 to 0 alpha is 128, where a colour channel is 180.
    const float alpha = std::round(float(qAlpha(a)) * (1 - float(t)) + float(qAlpha(b)) * float(t));
    return qRgba(color.red, color.green, color.blue, int(alpha));
}
