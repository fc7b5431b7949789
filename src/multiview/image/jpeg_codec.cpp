/*
 * Decodes and encodes JPEG in memory with libjpeg. The two entry points set up an `ErrorTrap`, a
 * guard that destroys the codec, and a `setjmp`, in this order, and only then call the helper that
 * talks to the library. An error inside the helper jumps straight back to the entry point, which
 * returns an empty result while its guard and buffers are cleaned up as usual.
 */
#include "multiview/image/codecs.h"

#include <QScopeGuard>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
// Needs jpeglib.h before it.
#include <jerror.h>

namespace multiview::codecs {

namespace {

/// Errors of libjpeg return to `resume`. No object with a destructor may be made between `setjmp` and its calls.
struct ErrorTrap : jpeg_error_mgr {
    std::jmp_buf resume;

    ErrorTrap() {
        jpeg_std_error(this);
        // libjpeg requires that this never returns. The cast works because `err` was set to an
        // `ErrorTrap`.
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<ErrorTrap*>(codec->err)->resume, 1); };
        // For a file that is cut short libjpeg only warns, and fills the rest with grey.
        emit_message = [](j_common_ptr codec, int) {
            // Other warnings and trace messages end here without being printed.
            if (codec->err->msg_code == JWRN_JPEG_EOF || codec->err->msg_code == JWRN_HIT_MARKER)
                codec->err->error_exit(codec);
        };
    }
};

J_COLOR_SPACE colourSpaceOf(int channels) {
    // In the four-channel layout libjpeg-turbo sets the alpha to 255 when decoding and ignores it
    // when encoding.
    return channels == 1 ? JCS_GRAYSCALE : channels == 3 ? JCS_RGB : JCS_EXT_RGBA;
}

bool decompress(jpeg_decompress_struct& codec, std::span<const char> file, Canvas& canvas) {
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&codec, TRUE);
    // A grey file stays grey whatever is wanted. From a colour file libjpeg delivers the wanted
    // channels itself, which saves a conversion afterwards.
    const int channels = codec.num_components == 1 ? 1 : canvas.wantedChannels();
    codec.out_color_space = colourSpaceOf(channels);
    // No scaling is asked for, so the output has the size given in the header.
    std::uint8_t* pixels = canvas.allocate(codec.image_width, codec.image_height, channels);
    if (!pixels)
        return false;
    jpeg_start_decompress(&codec);
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW row = pixels + std::size_t(codec.output_scanline) * codec.output_width * channels;
        jpeg_read_scanlines(&codec, &row, 1);
    }
    return true;
}

struct Output {
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // `jpeg_mem_dest` allocates with `malloc`, so `delete` would be wrong here.
    ~Output() { std::free(bytes); }
};

void compress(jpeg_compress_struct& codec, const RasterView& raster, int quality, Output& output) {
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &output.bytes, &output.size);
    codec.image_width = raster.width;
    codec.image_height = raster.height;
    codec.input_components = raster.channels;
    codec.in_color_space = colourSpaceOf(raster.channels);
    // Derives the file's colour space and sampling from `in_color_space`, which must be set by
    // now. It also resets the quality, so that comes after.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    for (int y = 0; y < raster.height; ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(raster.row(y));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    // Writes out what is still buffered; only then is `output.size` the length of the file.
    jpeg_finish_compress(&codec);
}

} // namespace

bool decodeJpeg(std::span<const char> file, Canvas& canvas) {
    ErrorTrap trap;
    // The other fields start as zero, so destroying the codec does nothing if its creation failed
    // early.
    jpeg_decompress_struct codec{.err = &trap};
    const auto release = qScopeGuard([&] { jpeg_destroy_decompress(&codec); });
    if (setjmp(trap.resume))
        return false;
    return decompress(codec, file, canvas);
}

std::vector<char> encodeJpeg(const RasterView& raster, int quality) {
    ErrorTrap trap;
    Output output;
    jpeg_compress_struct codec{.err = &trap};
    const auto release = qScopeGuard([&] { jpeg_destroy_compress(&codec); });
    if (setjmp(trap.resume))
        return {};
    compress(codec, raster, quality, output);
    return {output.bytes, output.bytes + output.size};
}

} // namespace multiview::codecs
