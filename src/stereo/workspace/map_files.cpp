/*
 * Moves per-view images between disk and memory in two forms, chosen by the path's ending: raw
 * pixels behind a short text header, or an ordinary picture. The readers branch to `readBinary` or
 * `readPicture`, and both compare the size found with the size the caller expects before they
 * replace the caller's image. Writing goes through `writeMap`, which hands raw maps to
 * `writeBinary` and converts other pixels for the picture encoder where their size calls for it.
 */
#include "stereo/workspace/map_files.h"

#include "compute/host_device.h"
#include "core/files/stream_file.h"
#include "core/log.h"
#include "multiview/image/image_io.h"

#include <QFile>

#include <bit>
#include <fstream>

namespace stereo {
namespace {

// Pixels are copied to and from the file as raw bytes with no swapping, so a host of the other
// byte order would read wrong floats and packed normals.
static_assert(std::endian::native == std::endian::little, "Maps are stored as they lie in memory");

constexpr int kJpegQuality = 100;

bool isBinary(const std::string& path) {
    return path.ends_with(".bin");
}

bool isAsExpected(const char* label, std::int64_t found, std::int64_t expected) {
    if (found != expected)
        logErr() << label << found << " != " << expected << '\n';
    return found == expected;
}

// Seeks to the end to measure, then back, so the caller can go on reading from where it was.
std::int64_t bytesLeft(std::istream& stream) {
    const auto position = stream.tellg();
    const auto end = stream.seekg(0, std::ios::end).tellg();
    stream.seekg(position);
    return end - position;
}

template <class Pixel>
bool readBinary(const std::string& path, Image<Pixel>& image, int width, int height) {
    std::ifstream stream(path, std::ios::binary);
    if (!readBinaryImageHeader(stream, width, height, sizeof(Pixel)))
        return false;
    // The header check has already matched the file's length to this size, so the read below ends
    // exactly at the last byte. `image` keeps its old content if the header is refused, but not if
    // the read itself fails.
    image = Image<Pixel>(width, height);
    return stream.read(reinterpret_cast<char*>(image.data()), image.pixels().size_bytes()).good();
}

template <class Pixel>
bool readPicture(const std::string& path, Image<Pixel>& image, int width, int height) {
    auto picture = multiview::loadImage<Pixel>(QFile::decodeName(path.c_str()));
    if (!picture || !isAsExpected("width: ", picture->width(), width) ||
        !isAsExpected("height: ", picture->height(), height)) {
        logErr() << "failed to load image: " << path << '\n';
        return false;
    }
    image = std::move(*picture);
    return true;
}

// `opened` is set inside the callback, so the message appears only if the callback never ran. A
// failure during the writing itself shows in the result alone.
bool writeBinary(const QString& path, int width, int height, int pixelBytes, std::span<const std::byte> pixels) {
    bool opened = false;
    const bool written = writeStreamFile(path, [&](std::ostream& file) {
        opened = true;
        file << width << ';' << height << ';' << pixelBytes << ';';
        file.write(reinterpret_cast<const char*>(pixels.data()), std::ssize(pixels));
    });
    if (!opened)
        logOut(LogKind::Failure) << "failed to open file: " << path.toStdString() << '\n';
    return written;
}

} // namespace

bool readBinaryImageHeader(std::istream& stream, int width, int height, int pixelBytes, int* foundWidth,
                           int* foundHeight) {
    int fileWidth = 0;
    int fileHeight = 0;
    int filePixelBytes = 0;
    char separator = 0;
    // `get` takes exactly one character after each number, whatever it is. Nothing may be skipped
    // after the last one, because the first pixel byte could look like white space.
    for (int* number : {&fileWidth, &fileHeight, &filePixelBytes})
        (stream >> *number).get(separator);
    if (!stream)
        return false;
    // Handed out before the comparison, so a caller learns the real size even when it is not the
    // expected one. A header that cannot be parsed leaves the pointers' targets alone.
    if (foundWidth)
        *foundWidth = fileWidth;
    if (foundHeight)
        *foundHeight = fileHeight;
    // The first difference ends the chain, so one line is logged. For 4 x 3 floats the header is
    // "4;3;4;" and 48 bytes must follow. The product is widened first, so that large maps do not
    // overflow an `int`.
    return isAsExpected("width: ", fileWidth, width) && isAsExpected("height: ", fileHeight, height) &&
           isAsExpected("depth: ", filePixelBytes, pixelBytes) &&
           isAsExpected("bytes: ", bytesLeft(stream), std::int64_t(width) * height * pixelBytes);
}

bool readGreyByte(const std::string& path, Image<unsigned char>& image, int width, int height) {
    return isBinary(path) ? readBinary(path, image, width, height) : readPicture(path, image, width, height);
}

bool readColor(const std::string& path, Image<RGBColor>& image, int width, int height) {
    return isBinary(path) ? readBinary(path, image, width, height) : readPicture(path, image, width, height);
}

bool readGreyFloat(const std::string& path, Image<float>& image, int width, int height) {
    if (isBinary(path))
        return readBinary(path, image, width, height);
    Image<RGBColor> picture;
    if (!readPicture(path, picture, width, height))
        return false;
    // The integer weights add up to 100, so white gives 100 * 255 / 25500 = 1 and pure red gives
    // 7650 / 25500 = 0.3.
    image = multiview::mapPixels(
        picture, [](const RGBColor& color) { return float(30 * color.r + 59 * color.g + 11 * color.b) / 25500; });
    return true;
}

bool readPackedNormals(const std::string& path, Image<PackedNormal>& image, int width, int height) {
    if (!isBinary(path))
        throw std::logic_error("Packed normals cannot come from an image file");
    return readBinary(path, image, width, height);
}

template <class Pixel>
bool writeMap(const std::string& path, const Image<Pixel>& image) {
    const QString name = QFile::decodeName(path.c_str());
    if (name.endsWith(".bin", Qt::CaseInsensitive))
        return writeBinary(name, image.width(), image.height(), sizeof(Pixel), std::as_bytes(image.pixels()));
    // Pixels as large as an `RGBAColor` are reinterpreted bit by bit, not scaled. The branch must
    // be `constexpr`, since `bit_cast` does not compile for types of different sizes.
    if constexpr (sizeof(Pixel) == sizeof(multiview::RGBAColor)) {
        const auto channels = [](Pixel pixel) { return std::bit_cast<multiview::RGBAColor>(pixel); };
        return multiview::saveImage(name, multiview::mapPixels(image, channels), kJpegQuality);
    } else {
        return multiview::saveImage(name, image, kJpegQuality);
    }
}

// The template's body is visible only here, so a further pixel type needs its own line or its
// callers will not link.
template bool writeMap(const std::string&, const Image<unsigned char>&);
template bool writeMap(const std::string&, const Image<RGBColor>&);
template bool writeMap(const std::string&, const Image<float>&);
template bool writeMap(const std::string&, const Image<PackedNormal>&);

void writeNormalized(const Image<float>& image, const std::string& path, float low, float high) {
    const auto grey = [=](float value) {
        // Equal bounds would divide by zero, so the value itself then serves as the share.
        const float share = low != high ? (value - low) / (high - low) : value;
        // Scaling by 256 gives the grey levels equal steps: with bounds 2 and 4, the value 3
        // becomes 128. The upper bound itself reaches 256 and is clamped to 255, as is anything
        // above it.
        return static_cast<unsigned char>(compute::clamp(share * 256, 0, 255));
    };
    if (!writeMap(path, multiview::mapPixels(image, grey)))
        logErr() << "error writing:" << path << '\n';
}

} // namespace stereo
