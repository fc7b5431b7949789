/// The picture formats behind image_io.h. Pixels are bytes in 1 (grey), 3 (RGB) or 4 (RGBA) channels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace multiview::codecs {

struct RasterView {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::span<const std::uint8_t> bytes;

    const std::uint8_t* row(int y) const { return bytes.data() + std::size_t(y) * width * channels; }
};

/// Where a decoder puts its pixels.
class Canvas {
public:
    virtual ~Canvas() = default;
    /// A decoder that can give these at no cost should.
    virtual int wantedChannels() const = 0;
    /// Room for all rows, or null when the size is refused.
    virtual std::uint8_t* allocate(std::uint64_t width, std::uint64_t height, int channels) = 0;
};

/// Decoders return false for damaged data; encoders return no bytes when they fail.
bool decodePnm(std::span<const char> file, Canvas& canvas);
bool decodePng(std::span<const char> file, Canvas& canvas);
bool decodeJpeg(std::span<const char> file, Canvas& canvas);
bool decodeTiff(std::span<const char> file, Canvas& canvas);

std::vector<char> encodePnm(const RasterView& raster);
std::vector<char> encodePng(const RasterView& raster);
/// A larger file, for scratch data.
std::vector<char> encodePngQuickly(const RasterView& raster);
std::vector<char> encodeJpeg(const RasterView& raster, int quality);
std::vector<char> encodeTiff(const RasterView& raster);

} // namespace multiview::codecs
