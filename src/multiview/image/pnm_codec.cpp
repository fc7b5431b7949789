// The binary grey ("P5") and colour ("P6") forms, with one byte a sample.
#include "multiview/image/codecs.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace multiview::codecs {

namespace {

constexpr unsigned kMaxSample = 255;

/// Takes the next number of the header off `text`. 0 when there is none.
unsigned takeNumber(std::string_view& text) {
    // A search that finds nothing gives `npos`, which is cut to the length and so uses up the
    // text.
    const auto skipTo = [&](std::size_t position) { text.remove_prefix(std::min(position, text.size())); };
    // Skips blanks and whole comment lines in turn: "# a\n640 480" yields 640 and leaves " 480".
    for (skipTo(text.find_first_not_of(" \t\r\n")); text.starts_with('#'); skipTo(text.find_first_not_of(" \t\r\n")))
        skipTo(text.find('\n'));
    unsigned number = 0;
    // A number too large for `unsigned` leaves 0 as well, with its digits skipped.
    skipTo(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    return number;
}

} // namespace

bool decodePnm(std::span<const char> file, Canvas& canvas) {
    std::string_view text(file.data(), file.size());
    const int channels = text.starts_with("P5") ? 1 : 3;
    text.remove_prefix(2);
    const std::uint64_t width = takeNumber(text);
    const std::uint64_t height = takeNumber(text);
    const unsigned white = takeNumber(text);
    // One blank separates the header from the samples, hence the `- 1`, which the test for an
    // empty text keeps from wrapping. A 2 x 2 colour picture needs 13 bytes here: (13 - 1) / 3 = 4
    // pixels. The product of two 32-bit numbers fits into 64 bits. A side of 0 passes and is left
    // to `allocate`.
    if (white == 0 || white > kMaxSample || text.empty() || width * height > (text.size() - 1) / channels)
        return false;
    std::uint8_t* pixels = canvas.allocate(width, height, channels);
    if (!pixels)
        return false;
    std::ranges::transform(text.substr(1, width * height * channels), pixels, [white](std::uint8_t sample) {
        // Stretches the samples to the full range: with a white of 15, a 7 becomes 7 * 255 / 15 =
        // 119. Samples above white are cut to 255.
        return std::uint8_t(std::min(kMaxSample, sample * kMaxSample / white));
    });
    return true;
}

std::vector<char> encodePnm(const RasterView& raster) {
    const std::string header = (raster.channels == 1 ? "P5\n" : "P6\n") + std::to_string(raster.width) + ' ' +
                               std::to_string(raster.height) + "\n255\n";
    std::vector<char> file(header.begin(), header.end());
    file.reserve(header.size() + raster.bytes.size());
    for (std::size_t i = 0; i < raster.bytes.size(); ++i) {
        // Leaves out every fourth byte of RGBA, the alpha.
        if (raster.channels < 4 || i % 4 < 3)
            file.push_back(char(raster.bytes[i]));
    }
    return file;
}

} // namespace multiview::codecs
