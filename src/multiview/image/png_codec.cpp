/*
 * Decodes and encodes PNG in memory with libpng's simplified interface, whose `png_image` carries
 * the picture's description and the library's state from call to call.
 */
#include "multiview/image/codecs.h"

#include <QScopeGuard>
#include <png.h>

namespace multiview::codecs {
namespace {

std::vector<char> encodeWithFlags(const RasterView& raster, png_uint_32 flags) {
    png_image png{.version = PNG_IMAGE_VERSION};
    png.flags = flags;
    png.width = raster.width;
    png.height = raster.height;
    png.format = raster.channels == 1 ? PNG_FORMAT_GRAY : raster.channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    // An upper bound for these dimensions and this format, so one write is enough. The write then
    // replaces `size` by the true length, to which the result is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<char> file(size);
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, raster.bytes.data(), 0, nullptr))
        return {};
    return {file.begin(), file.begin() + std::ptrdiff_t(size)};
}

} // namespace

bool decodePng(std::span<const char> file, Canvas& canvas) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const auto release = qScopeGuard([&] { png_image_free(&png); });
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()))
        return false;
    // Without this, 16-bit samples are taken for linear light and brightened.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // Grey with alpha becomes RGBA, as there is no two-channel image. Without alpha the mask keeps
    // only the colour flag, so a palette becomes RGB and 16-bit samples are reduced to bytes.
    png.format = png.format & PNG_FORMAT_FLAG_ALPHA ? PNG_FORMAT_RGBA : png.format & PNG_FORMAT_RGB;
    std::uint8_t* pixels = canvas.allocate(png.width, png.height, int(PNG_IMAGE_PIXEL_CHANNELS(png.format)));
    // The row stride of 0 means packed rows from the top, as `Image` has them.
    return pixels && png_image_finish_read(&png, nullptr, pixels, 0, nullptr);
}

std::vector<char> encodePng(const RasterView& raster) {
    return encodeWithFlags(raster, 0);
}

std::vector<char> encodePngQuickly(const RasterView& raster) {
    return encodeWithFlags(raster, PNG_IMAGE_FLAG_FAST);
}

} // namespace multiview::codecs
