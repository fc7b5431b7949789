/// A picture in memory: rows from the top, no padding, the centre of the top-left pixel at (0, 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace multiview {

// With byte channels this is three packed bytes, which the codecs rely on when they fill or read
// an image as plain bytes.
template <class T>
struct Rgb {
    T r = 0;
    T g = 0;
    T b = 0;
    // The index is not checked: whatever is neither 0 nor 1 gives blue.
    T& operator[](int channel) { return channel == 0 ? r : channel == 1 ? g : b; }
    const T& operator[](int channel) const { return channel == 0 ? r : channel == 1 ? g : b; }
    bool operator==(const Rgb&) const = default;
};

template <class T>
struct Rgba {
    T r = 0;
    T g = 0;
    T b = 0;
    T a = 0;
    T& operator[](int channel) { return channel == 0 ? r : channel == 1 ? g : channel == 2 ? b : a; }
    const T& operator[](int channel) const { return channel == 0 ? r : channel == 1 ? g : channel == 2 ? b : a; }
    bool operator==(const Rgba&) const = default;
};

using RGBColor = Rgb<std::uint8_t>;
using RGBAColor = Rgba<std::uint8_t>;

template <class Pixel>
class Image {
public:
    Image() = default;
    // Both sides are widened before they are multiplied: 50000 x 50000 pixels would overflow an
    // `int`.
    Image(int width, int height, const Pixel& fill = {})
        : m_width(width), m_height(height), m_pixels(std::size_t(width) * std::size_t(height), fill) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Looks at the pixels and not at the sides: an image that was moved from keeps its width and
    // height but has no pixels.
    bool empty() const { return m_pixels.empty(); }
    bool contains(int row, int column) const { return row >= 0 && row < m_height && column >= 0 && column < m_width; }

    /// Row first, as in a matrix. Not checked.
    Pixel& operator()(int row, int column) { return this->row(row)[column]; }
    const Pixel& operator()(int row, int column) const { return this->row(row)[column]; }

    Pixel* row(int row) { return data() + std::ptrdiff_t(row) * m_width; }
    const Pixel* row(int row) const { return data() + std::ptrdiff_t(row) * m_width; }
    Pixel* data() { return m_pixels.data(); }
    const Pixel* data() const { return m_pixels.data(); }
    // The span points into this image and is void once its pixels are replaced or moved away.
    std::span<Pixel> pixels() { return m_pixels; }
    std::span<const Pixel> pixels() const { return m_pixels; }

    // Compares the sides too, so a 2 x 3 and a 3 x 2 image of the same pixels differ.
    bool operator==(const Image&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

using GreyImage = Image<std::uint8_t>;
using FloatImage = Image<float>;
using RgbImage = Image<RGBColor>;
using RgbaImage = Image<RGBAColor>;

/// The image of `function(pixel)`.
template <class Pixel, class Function>
auto mapPixels(const Image<Pixel>& image, Function function) {
    // The result's pixel type is what `function` returns, so the type may change on the way, as in
    // `toGrey`. The call inside `decltype` is never run.
    Image<decltype(function(Pixel{}))> result(image.width(), image.height());
    auto* out = result.data();
    for (const Pixel& pixel : image.pixels())
        *out++ = function(pixel);
    return result;
}

/// 0.3 red + 0.59 green + 0.11 blue, truncated.
inline std::uint8_t greyOf(const RGBColor& colour) {
    // The weights add up to 100, so white stays 255. Pure red gives 30 * 255 / 100 = 76.
    return std::uint8_t((30 * colour.r + 59 * colour.g + 11 * colour.b) / 100);
}

inline GreyImage toGrey(const RgbImage& image) {
    return mapPixels(image, [](const RGBColor& colour) { return greyOf(colour); });
}

} // namespace multiview
