/// Reads and writes per-view maps and photographs.
///
/// A ".bin" file is the text "width;height;bytes per pixel;" followed by the pixels, row by row, little-endian. Any
/// other ending is an ordinary picture, read without its EXIF rotation. Different files may be used at once.
#pragma once

#include "stereo/image.h"
#include "stereo/workspace/packed_normal.h"

#include <iosfwd>
#include <string>

namespace stereo {

/// Checks the header of a ".bin" file, and the file's length, against what is expected, and leaves the stream at the
/// first pixel. A difference is named on the standard error stream. The size found goes to the pointers.
bool readBinaryImageHeader(std::istream& stream, int width, int height, int pixelBytes, int* foundWidth = nullptr,
                           int* foundHeight = nullptr);

/// These fail unless the file holds `width` x `height` pixels. Grey is 0.3 red + 0.59 green + 0.11 blue.
[[nodiscard]] bool readGreyByte(const std::string& path, Image<unsigned char>& image, int width, int height);
/// A picture gives values from 0 to 1; a ".bin" file gives its floats.
[[nodiscard]] bool readGreyFloat(const std::string& path, Image<float>& image, int width, int height);
[[nodiscard]] bool readColor(const std::string& path, Image<RGBColor>& image, int width, int height);
/// Throws `std::logic_error` for any ending but ".bin".
[[nodiscard]] bool readPackedNormals(const std::string& path, Image<PackedNormal>& image, int width, int height);

/// In the format of the path's ending, JPEG at quality 100; a picture gets the bytes of a pixel as its channels.
/// `Pixel` is `unsigned char`, `RGBColor`, `float` or `PackedNormal`. A failure leaves an existing file as it was.
template <class Pixel>
[[nodiscard]] bool writeMap(const std::string& path, const Image<Pixel>& image);

/// Writes a grey picture for inspection, black at `low` and white at `high`. When these are equal the range is 0 to 1.
void writeNormalized(const Image<float>& image, const std::string& path, float low, float high);

} // namespace stereo
