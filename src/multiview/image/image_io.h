/// Reads and writes PNM, PNG, JPEG and TIFF pictures of 8 bits a channel. Pixels come as they are stored: the EXIF
/// orientation is never applied, because a calibration belongs to the sensor's rows and columns.
///
/// `Pixel` is `std::uint8_t`, `RGBColor` or `RGBAColor`; what the file holds is converted to it. A colour that loses
/// its alpha is multiplied by it. Everything here may run on several threads at once.
#pragma once

#include "multiview/image/image.h"

#include <QString>

#include <optional>

namespace multiview {

enum class ImageFormat { Pnm, Png, Jpeg, Tiff, Unsupported };

inline constexpr int kDefaultJpegQuality = 90;

/// By the ending of the name, in any case.
ImageFormat imageFormatOf(const QString& fileName);

/// Decodes the bytes of a file, whose format is told from its content. Nothing when they are damaged or cut short.
template <class Pixel>
std::optional<Image<Pixel>> decodeImage(std::span<const char> bytes);

/// The bytes of a file, or none when the image is empty or the format unsupported. PNM and JPEG drop the alpha.
template <class Pixel>
std::vector<char> encodeImage(const Image<Pixel>& image, ImageFormat format, int jpegQuality = kDefaultJpegQuality);

template <class Pixel>
std::optional<Image<Pixel>> loadImage(const QString& path);

/// In the format of the path's ending. A failure leaves an existing file as it was.
template <class Pixel>
[[nodiscard]] bool saveImage(const QString& path, const Image<Pixel>& image, int jpegQuality = kDefaultJpegQuality);

/// Colour photographs and textures: these two take only the endings of PNM, PNG and JPEG, and refuse a grey file.
[[nodiscard]] bool readImage(const QString& path, RgbImage& image);
[[nodiscard]] bool writeImage(const QString& path, const RgbImage& image);

} // namespace multiview
