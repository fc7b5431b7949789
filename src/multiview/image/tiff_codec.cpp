/*
 * Decodes and encodes TIFF with libtiff, which reaches its "file" through callbacks on a
 * `MemoryFile`. For decoding, libtiff turns the file's layout into packed 32-bit RGBA, from which
 * the channels reported to the canvas are copied. For encoding, the tags are set first, then the
 * rows are written in order, and the bytes are taken once the handle is closed. A `MemoryFile`
 * must stay in place and outlive its handle, which keeps a pointer to it.
 */
#include "multiview/image/codecs.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace multiview::codecs {

namespace {

using Tiff = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

/// A file in memory, which is either read from `content` or written to `written`.
struct MemoryFile {
    std::span<const char> content;
    std::vector<char> written;
    toff_t position = 0;

    static MemoryFile& of(thandle_t handle) { return *static_cast<MemoryFile*>(handle); }

    static tmsize_t read(thandle_t handle, void* target, tmsize_t size) {
        MemoryFile& file = of(handle);
        // A seek may have gone past the end; the minimum keeps `subspan` valid, and the read then
        // returns 0 bytes.
        const auto rest = file.content.subspan(std::min<toff_t>(file.position, file.content.size()));
        const std::size_t count = std::min<std::size_t>(size, rest.size());
        std::copy_n(rest.begin(), count, static_cast<char*>(target));
        file.position += count;
        return tmsize_t(count);
    }

    // An exception must not travel through libtiff's C code, so running out of memory is reported
    // as a failed write.
    static tmsize_t write(thandle_t handle, void* source, tmsize_t size) try {
        MemoryFile& file = of(handle);
        // Grows only when the write passes the end: 4 bytes at position 4 of an 8-byte file
        // replace the last 4. A gap left by a seek is filled with zeros.
        file.written.resize(std::max<toff_t>(file.written.size(), file.position + size));
        std::copy_n(static_cast<const char*>(source), size, file.written.data() + file.position);
        // The resize may have moved the buffer, and `read`, `seek` and the size callback look at
        // `content`.
        file.content = file.written;
        file.position += size;
        return size;
    } catch (const std::exception&) {
        return -1;
    }

    static toff_t seek(thandle_t handle, toff_t offset, int from) {
        MemoryFile& file = of(handle);
        return file.position = offset + (from == SEEK_SET ? 0 : from == SEEK_CUR ? file.position : file.content.size());
    }

    Tiff open(const char* mode) {
        // There is nothing to close, as the memory belongs to the caller.
        const auto close = [](thandle_t) { return 0; };
        const auto size = [](thandle_t handle) { return toff_t(of(handle).content.size()); };
        return {TIFFClientOpen("image", mode, this, read, write, seek, close, size, nullptr, nullptr), TIFFClose};
    }
};

// `T` must be exactly the type that libtiff stores for the tag, because the call is variadic and
// nothing checks the pointer. A tag with neither value nor default leaves 0.
template <class T>
T fieldOf(TIFF* tiff, ttag_t tag) {
    T value{};
    TIFFGetFieldDefaulted(tiff, tag, &value);
    return value;
}

void declareAlpha(TIFF* tiff, std::uint16_t kind) {
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &kind);
}

int channelsOf(TIFF* tiff) {
    const auto samples = fieldOf<std::uint16_t>(tiff, TIFFTAG_SAMPLESPERPIXEL);
    const auto photometric = fieldOf<std::uint16_t>(tiff, TIFFTAG_PHOTOMETRIC);
    // A palette also has one sample a pixel but stands for colours, so it is decoded as RGB.
    if (samples == 1 && photometric != PHOTOMETRIC_PALETTE)
        return 1;
    // Grey with alpha, or four samples that are not RGB, such as CMYK, come out as three channels.
    return samples == 4 && photometric == PHOTOMETRIC_RGB ? 4 : 3;
}

} // namespace

bool decodeTiff(std::span<const char> file, Canvas& canvas) {
    MemoryFile memory{file};
    // The "m" turns memory mapping off, so the bytes come through `read`.
    const Tiff tiff = memory.open("rm");
    if (!tiff)
        return false;
    const auto width = fieldOf<std::uint32_t>(tiff.get(), TIFFTAG_IMAGEWIDTH);
    const auto height = fieldOf<std::uint32_t>(tiff.get(), TIFFTAG_IMAGELENGTH);
    const int channels = channelsOf(tiff.get());
    // Asked before `packed` is made, so a refused size costs no large allocation.
    std::uint8_t* out = canvas.allocate(width, height, channels);
    if (!out)
        return false;

    // libtiff neither multiplies by an alpha that it takes for applied, nor flips to the file's own orientation.
    if (channels == 4)
        declareAlpha(tiff.get(), EXTRASAMPLE_ASSOCALPHA);
    const auto orientation = fieldOf<std::uint16_t>(tiff.get(), TIFFTAG_ORIENTATION);
    std::vector<std::uint32_t> packed(std::size_t(width) * height);
    // The final 1 makes libtiff stop at the first error, so a damaged file fails instead of coming
    // back in part.
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, packed.data(), orientation, 1))
        return false;
    for (const std::uint32_t pixel : packed) {
        // Red is in the lowest byte: 0xFF302010 gives 0x10, 0x20, 0x30 and then the alpha 0xFF.
        // For grey the lowest byte is enough, as the three colours are equal.
        for (int channel = 0; channel < channels; ++channel)
            *out++ = std::uint8_t(pixel >> 8 * channel);
    }
    return true;
}

std::vector<char> encodeTiff(const RasterView& raster) {
    MemoryFile memory;
    Tiff tiff = memory.open("w");
    if (!tiff)
        return {};
    const std::pair<ttag_t, int> fields[] = {
        {TIFFTAG_IMAGEWIDTH, raster.width},
        {TIFFTAG_IMAGELENGTH, raster.height},
        {TIFFTAG_SAMPLESPERPIXEL, raster.channels},
        {TIFFTAG_BITSPERSAMPLE, 8},
        {TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG},
        {TIFFTAG_PHOTOMETRIC, raster.channels == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB},
        {TIFFTAG_ROWSPERSTRIP, 16},
    };
    // The values pass through a variadic call, where 16-bit numbers are promoted to `int` anyway.
    for (const auto& [tag, value] : fields)
        TIFFSetField(tiff.get(), tag, value);
    // Tells readers that the fourth sample is an alpha by which the colours have not been
    // multiplied.
    if (raster.channels == 4)
        declareAlpha(tiff.get(), EXTRASAMPLE_UNASSALPHA);
    for (int y = 0; y < raster.height; ++y) {
        if (TIFFWriteScanline(tiff.get(), const_cast<std::uint8_t*>(raster.row(y)), y, 0) < 0)
            return {};
    }
    // `TIFFClose` returns no result, so a failed write has to be caught here.
    if (!TIFFFlush(tiff.get()))
        return {};
    // Closing may still write through the callbacks, so it comes before the bytes are moved out.
    tiff.reset();
    return std::move(memory.written);
}

} // namespace multiview::codecs
