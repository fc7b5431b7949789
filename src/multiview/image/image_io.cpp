/*
 * Turns files into images and back, choosing the codec by the first bytes when decoding and by the
 * name's ending when encoding. A codec asks `DecodedImage` for room and fills it in the channels
 * that suit the file; the conversion to the caller's pixel type comes only when the picture is
 * taken out. `loadImage` and `saveImage` add file access to `decodeImage` and `encodeImage`.
 * `readImage` works on `DecodedImage` directly, because it has to know whether the file was grey
 * before that is lost in the conversion.
 */
#include "multiview/image/image_io.h"

#include "core/files/file_io.h"
#include "core/progress/approximator.h"
#include "multiview/image/codecs.h"

#include <limits>
#include <string_view>
#include <type_traits>
#include <variant>

namespace multiview {

namespace {

using namespace std::string_view_literals;

struct Ending {
    const char* text;
    ImageFormat format;
};

// The dot belongs to the ending, so a file named just "png" is unsupported.
constexpr Ending kEndings[] = {
    {".png", ImageFormat::Png},   {".ppm", ImageFormat::Pnm},  {".pgm", ImageFormat::Pnm},
    {".pbm", ImageFormat::Pnm},   {".pnm", ImageFormat::Pnm},  {".jpg", ImageFormat::Jpeg},
    {".jpeg", ImageFormat::Jpeg}, {".tif", ImageFormat::Tiff}, {".tiff", ImageFormat::Tiff},
};

struct Decoder {
    std::string_view signature;
    bool (*decode)(std::span<const char>, codecs::Canvas&);
};

// No signature is the start of another, so their order does not matter. `decodePnm` counts on the
// match: it drops two bytes unchecked and takes what is not "P5" for colour.
constexpr Decoder kDecoders[] = {
    {"\xFF\xD8"sv, codecs::decodeJpeg}, {"\x89PNG"sv, codecs::decodePng}, {"P5"sv, codecs::decodePnm},
    {"P6"sv, codecs::decodePnm},        {"II"sv, codecs::decodeTiff},     {"MM"sv, codecs::decodeTiff},
};

/// No compression does better, so a header that claims more is damaged.
constexpr std::uint64_t kMaxPixelsPerByte = 1 << 14;

// The overloads of `opaque` bring the three stored pixel types to RGB, so that `take` needs only
// one conversion for whatever the variant holds.
RGBColor opaque(std::uint8_t grey) {
    return {grey, grey, grey};
}

RGBColor opaque(const RGBColor& colour) {
    return colour;
}

RGBColor opaque(const RGBAColor& colour) {
    // Truncated, not rounded: 200 at alpha 127 is 99.6 and becomes 99.
    const auto weighted = [&](std::uint8_t channel) { return std::uint8_t(channel * (colour.a / 255.0f)); };
    return {weighted(colour.r), weighted(colour.g), weighted(colour.b)};
}

// The second half of a conversion, from RGB to the pixel type asked for. An RGBA result is fully
// opaque, as its alpha was already multiplied in.
template <class Pixel>
Pixel fromColour(const RGBColor& colour) {
    if constexpr (std::is_same_v<Pixel, std::uint8_t>)
        return greyOf(colour);
    else if constexpr (std::is_same_v<Pixel, RGBColor>)
        return colour;
    else
        return {colour.r, colour.g, colour.b, 255};
}

/// Holds a picture in the channels that its decoder chose.
class DecodedImage final : public codecs::Canvas {
public:
    explicit DecodedImage(int wantedChannels) : m_wantedChannels(wantedChannels) {}

    bool decode(std::span<const char> file) {
        // Must be set before the decoder runs, as `allocate` tests against it. A file of 1000
        // bytes may claim up to 16,384,000 pixels.
        m_maxPixels = file.size() * kMaxPixelsPerByte;
        for (const Decoder& decoder : kDecoders) {
            if (std::string_view(file.data(), file.size()).starts_with(decoder.signature))
                return decoder.decode(file, *this);
        }
        // Reached by an empty file too, as it starts with no signature.
        return false;
    }

    bool isGrey() const { return std::holds_alternative<GreyImage>(m_image); }

    template <class Pixel>
    Image<Pixel> take() {
        // The same pixel type is moved out without a copy, which leaves the variant without its
        // pixels. So `take` is for one call after a successful `decode`.
        if (auto* same = std::get_if<Image<Pixel>>(&m_image))
            return std::move(*same);
        const auto convert = [](const auto& pixel) { return fromColour<Pixel>(opaque(pixel)); };
        return std::visit([&](const auto& image) { return mapPixels(image, convert); }, m_image);
    }

private:
    int wantedChannels() const override { return m_wantedChannels; }

    std::uint8_t* allocate(std::uint64_t width, std::uint64_t height, int channels) override {
        constexpr std::uint64_t kMaxSide = std::numeric_limits<int>::max();
        // The sides are tested before the product: with both below 2^31 it stays below 2^62 and
        // cannot wrap, and the casts to `int` below lose nothing.
        if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || width * height > m_maxPixels)
            return nullptr;
        // `emplace` drops an earlier picture. The pointer handed out stays good until the variant
        // is changed or its image moved from.
        if (channels == 1)
            return m_image.emplace<GreyImage>(int(width), int(height)).data();
        if (channels == 3)
            return reinterpret_cast<std::uint8_t*>(m_image.emplace<RgbImage>(int(width), int(height)).data());
        return reinterpret_cast<std::uint8_t*>(m_image.emplace<RgbaImage>(int(width), int(height)).data());
    }

    int m_wantedChannels;
    std::uint64_t m_maxPixels = 0;
    std::variant<GreyImage, RgbImage, RgbaImage> m_image;
};

bool isPhotographFormat(const QString& path) {
    const ImageFormat format = imageFormatOf(path);
    return format != ImageFormat::Tiff && format != ImageFormat::Unsupported;
}

} // namespace

ImageFormat imageFormatOf(const QString& fileName) {
    for (const Ending& ending : kEndings) {
        if (fileName.endsWith(QLatin1String(ending.text), Qt::CaseInsensitive))
            return ending.format;
    }
    return ImageFormat::Unsupported;
}

template <class Pixel>
std::optional<Image<Pixel>> decodeImage(std::span<const char> bytes) {
    // A channel is one byte, so the size of the pixel is its number of channels.
    DecodedImage decoded(sizeof(Pixel));
    if (!decoded.decode(bytes))
        return std::nullopt;
    return decoded.take<Pixel>();
}

template <class Pixel>
std::vector<char> encodeImage(const Image<Pixel>& image, ImageFormat format, int jpegQuality) {
    // No bytes also means failure to `saveImage`, which therefore never writes a file for an empty
    // image.
    if (image.empty())
        return {};
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(image.data()), image.pixels().size_bytes());
    const codecs::RasterView raster{image.width(), image.height(), sizeof(Pixel), bytes};
    switch (format) {
    case ImageFormat::Pnm:
        return codecs::encodePnm(raster);
    case ImageFormat::Png:
        return codecs::encodePng(raster);
    case ImageFormat::Jpeg:
        return codecs::encodeJpeg(raster, jpegQuality);
    case ImageFormat::Tiff:
        return codecs::encodeTiff(raster);
    case ImageFormat::Unsupported:
        break;
    }
    return {};
}

template <class Pixel>
std::optional<Image<Pixel>> loadImage(const QString& path) {
    std::vector<char> bytes;
    // A file that cannot be read and one that cannot be decoded give the same empty result.
    return readFile(path, bytes) ? decodeImage<Pixel>(bytes) : std::nullopt;
}

template <class Pixel>
bool saveImage(const QString& path, const Image<Pixel>& image, int jpegQuality) {
    const std::vector<char> bytes = encodeImage(image, imageFormatOf(path), jpegQuality);
    Approximator::Root unobserved;
    // The bytes are complete before the path is touched, so a failed encoding does not reach the
    // file.
    return !bytes.empty() && writeFileWithHalt(path, bytes.data(), bytes.size(), unobserved);
}

bool readImage(const QString& path, RgbImage& image) {
    std::vector<char> bytes;
    DecodedImage decoded(sizeof(RGBColor));
    // The ending only decides whether the file is tried; the decoder is still chosen by content.
    // The name is tested first, which spares reading a refused file, and `image` is assigned only
    // after every test has passed.
    if (!isPhotographFormat(path) || !readFile(path, bytes) || !decoded.decode(bytes) || decoded.isGrey())
        return false;
    image = decoded.take<RGBColor>();
    return true;
}

bool writeImage(const QString& path, const RgbImage& image) {
    return isPhotographFormat(path) && saveImage(path, image);
}

// The templates are defined in this source file, so other files can link only against the pixel
// types listed here.
#define INSTANTIATE_FOR(Pixel)                                                                                         \
    template std::optional<Image<Pixel>> decodeImage(std::span<const char>);                                           \
    template std::vector<char> encodeImage(const Image<Pixel>&, ImageFormat, int);                                     \
    template std::optional<Image<Pixel>> loadImage(const QString&);                                                    \
    template bool saveImage(const QString&, const Image<Pixel>&, int);

INSTANTIATE_FOR(std::uint8_t)
INSTANTIATE_FOR(RGBColor)
INSTANTIATE_FOR(RGBAColor)

} // namespace multiview
