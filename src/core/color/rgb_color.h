/// Display colours and their mixing. The truncations here fix the colours of legends and reports.
#pragma once

#include <QRgb>

#include <cstdint>

struct RgbColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr RgbColor() = default;
    /// Each channel is its argument's low byte.
    constexpr RgbColor(int r, int g, int b) : red(r), green(g), blue(b) {}

    static constexpr RgbColor fromQRgb(QRgb color) { return {qRed(color), qGreen(color), qBlue(color)}; }
    /// From fractions in [0, 1], truncating.
    static RgbColor fromUnitRgb(double r, double g, double b);

    bool operator==(const RgbColor&) const = default;
};

/// Hue in degrees, saturation and value in [0, 1].
struct HsvColor {
    float h = 0;
    float s = 0;
    float v = 0;
};

/// Opaque.
constexpr QRgb toQRgb(RgbColor color) {
    return qRgb(color.red, color.green, color.blue);
}

/// A hue outside [0, 360) is not wrapped and counts as black.
RgbColor hsvToRgb(HsvColor color);

/// A saturated colour that differs well from those of the neighbouring indices.
RgbColor distinctColor(std::uint32_t index);

/// These mix the squares of the channels, which keeps the brightness: halfway from 0 to 255 is 180. Alpha is linear.
unsigned mixChannel(unsigned a, unsigned b, float t);
RgbColor mixColors(RgbColor a, RgbColor b, double t);
QRgb mixArgb(QRgb a, QRgb b, double t);
