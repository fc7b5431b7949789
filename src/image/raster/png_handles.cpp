/*
 * Reads and writes PNG data row by row through libpng, with errors passed to a CodecGuard and
 * warnings dropped. A reader parses the header in its constructor but settles the row layout only
 * at the first `readRow`, which leaves room for `expandToRgba` in between. Interlaced images are
 * decoded whole at that point and then handed out from memory. A writer emits the header in its
 * constructor, then the rows, and `finish` ends the stream and flushes the file.
 */
#include "image/raster/codec_guard.h"
#include "image/raster/codec_handles.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <span>
#include <vector>

namespace {

// libpng does not allow its error callback to return, so this too depends on `fail` leaving the
// call.
void raiseError(png_structp codec, png_const_charp message) {
    static_cast<CodecGuard*>(png_get_error_ptr(codec))->fail(message);
}

void ignoreWarning(png_structp, png_const_charp) {}

/// The highest level at which a writer filters rows by their left neighbours only.
constexpr int kLevelOfOneFilter = 1;

struct PngHandle {
    template <class CreateCodec>
    void create(CreateCodec createCodec) {
        guard.run([&] {
            codec = createCodec(PNG_LIBPNG_VER_STRING, &guard, raiseError, ignoreWarning);
            info = png_create_info_struct(codec);
        });
        // Covers both failures: without a codec, png_create_info_struct returns null as well.
        if (!info)
            throw CodecError("PNG handler failed to initialize");
    }

    CodecGuard guard;
    png_structp codec = nullptr;
    png_infop info = nullptr;
};

} // namespace

struct PngReader::Private : PngHandle {
    // Copes with null pointers, so it also cleans up after a `create` that failed halfway.
    ~Private() { png_destroy_read_struct(&codec, &info, nullptr); }

    template <class SetSource>
    void open(const SetSource& setSource) {
        create(png_create_read_struct);
        guard.run([&] {
            setSource();
            png_read_info(codec, info);
        });
    }

    static void readData(png_structp codec, png_bytep target, size_t count) {
        auto& unread = static_cast<Private*>(png_get_io_ptr(codec))->unread;
        // Asking for more than is left means that the data were cut short; the error goes through
        // `raiseError` to the guard.
        if (count > unread.size())
            png_error(codec, "Read error in read_data_fn");
        std::copy_n(unread.begin(), count, target);
        unread = unread.subspan(count);
    }

    // Fixes the transformations, so none can be requested later. The row length is taken
    // afterwards and includes them: an 8-bit grey row of 100 pixels has 100 bytes, or 400 after
    // `expandToRgba`.
    void startRows() {
        int passCount = 1;
        guard.run([&] {
            passCount = png_set_interlace_handling(codec);
            png_read_update_info(codec, info);
        });
        rowLength = png_get_rowbytes(codec, info);
        if (passCount > 1)
            readInterlaced(passCount);
    }

    // Each pass supplies only some of the pixels, and no row is sure to be complete before the
    // last pass. Hence the whole image is kept, and every pass goes over the same buffer:
    // 4,000,000 bytes for 1000 by 1000 RGBA pixels.
    void readInterlaced(int passCount) {
        const size_t height = png_get_image_height(codec, info);
        wholeImage.resize(rowLength * height);
        guard.run([&] {
            for (int pass = 0; pass < passCount; ++pass)
                for (size_t y = 0; y < height; ++y)
                    png_read_row(codec, &wholeImage[y * rowLength], nullptr);
        });
    }

    QByteArray bytes;
    // The part of `bytes` not yet handed to libpng; it shrinks from the front with each
    // `readData`.
    std::span<const char> unread;
    std::vector<std::uint8_t> wholeImage;
    size_t rowLength = 0;
    int rowsRead = 0;
};

PngReader::PngReader(const QByteArray& bytes) : m_private(std::make_unique<Private>()) {
    m_private->bytes = bytes;
    // Points into the stored copy and not the parameter, which may be gone when later rows are
    // read.
    m_private->unread = {m_private->bytes.constData(), size_t(bytes.size())};
    m_private->open([&] { png_set_read_fn(m_private->codec, m_private.get(), Private::readData); });
}

PngReader::PngReader(std::FILE* file) : m_private(std::make_unique<Private>()) {
    m_private->open([&] { png_init_io(m_private->codec, file); });
}

PngReader::~PngReader() = default;

QSize PngReader::size() const {
    return {int(png_get_image_width(m_private->codec, m_private->info)),
            int(png_get_image_height(m_private->codec, m_private->info))};
}

// False for grey with alpha, palettes and other bit depths. Ask before the first row is read,
// since libpng then updates these values to the transformed format.
bool PngReader::isGrey8() const {
    return png_get_bit_depth(m_private->codec, m_private->info) == 8 &&
           png_get_color_type(m_private->codec, m_private->info) == PNG_COLOR_TYPE_GRAY;
}

// Must be called before the first `readRow`. Palettes, low bit depths and transparency chunks are
// expanded, 16-bit samples cut to 8, and an opaque alpha of 255 added where the image has none, so
// each row then takes four bytes a pixel.
void PngReader::expandToRgba() {
    m_private->guard.run([codec = m_private->codec] {
        png_set_expand(codec);
        png_set_strip_16(codec);
        png_set_gray_to_rgb(codec);
        png_set_add_alpha(codec, 0xff, PNG_FILLER_AFTER);
    });
}

void PngReader::readRow(std::uint8_t* row) {
    Private& state = *m_private;
    if (state.rowsRead == size().height())
        throw CodecError("Read past the last row");
    // Delayed until here so that the caller can still choose the transformations after looking at
    // the header.
    if (state.rowsRead == 0)
        state.startRows();
    // An empty buffer means that the image is not interlaced and libpng can decode straight into
    // the caller's row. Otherwise the row is copied: at 400 bytes a row, row 2 starts at byte 800.
    if (state.wholeImage.empty())
        state.guard.run([&] { png_read_row(state.codec, row, nullptr); });
    else
        std::copy_n(&state.wholeImage[state.rowsRead * state.rowLength], state.rowLength, row);
    ++state.rowsRead;
}

// Reads on to the end chunk after the last row, so a file that breaks off behind its pixels is
// only noticed by calling this.
void PngReader::finish() {
    m_private->guard.run([&] { png_read_end(m_private->codec, nullptr); });
}

struct PngWriter::Private : PngHandle {
    ~Private() { png_destroy_write_struct(&codec, &info); }

    /// As libpng's own output does, but the system's reason of a refused write stays with the error.
    static void writeData(png_structp codec, png_bytep data, size_t count) {
        Private& state = *static_cast<Private*>(png_get_io_ptr(codec));
        errno = 0;
        if (std::fwrite(data, 1, count, state.file) != count)
            state.fail("Write Error");
    }

    static void flushData(png_structp codec) {
        Private& state = *static_cast<Private*>(png_get_io_ptr(codec));
        errno = 0;
        if (std::fflush(state.file) != 0)
            state.fail("Write Error");
    }

    // The reason has to be noted first, because png_error does not return.
    [[noreturn]] void fail(const char* message) {
        guard.noteWriteFailure(errno);
        png_error(codec, message);
    }

    std::FILE* file = nullptr;
};

PngWriter::PngWriter(std::FILE* file, QSize size, bool withAlpha, int compressionLevel, QSize dotsPerMetre)
    : PngWriter(file, size, withAlpha ? Pixels::Rgba : Pixels::Rgb, compressionLevel, dotsPerMetre) {}

PngWriter PngWriter::grey(std::FILE* file, QSize size, int compressionLevel, QSize dotsPerMetre) {
    return PngWriter(file, size, Pixels::Grey, compressionLevel, dotsPerMetre);
}

PngWriter::PngWriter(std::FILE* file, QSize size, Pixels pixels, int compressionLevel, QSize dotsPerMetre)
    : m_private(std::make_unique<Private>()) {
    Private& state = *m_private;
    state.file = file;
    // The codec must exist before the settings below, and `create` throws if it does not.
    state.create(png_create_write_struct);
    const int colorType = pixels == Pixels::Grey  ? PNG_COLOR_TYPE_GRAY
                          : pixels == Pixels::Rgb ? PNG_COLOR_TYPE_RGB
                                                  : PNG_COLOR_TYPE_RGBA;
    state.guard.run([&] {
        png_set_write_fn(state.codec, &state, Private::writeData, Private::flushData);
        png_set_compression_level(state.codec, compressionLevel);
        // With one fixed filter libpng need not try several on each row, which would cost much of
        // the time that a low level saves.
        if (compressionLevel <= kLevelOfOneFilter)
            png_set_filter(state.codec, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_IHDR(state.codec, state.info, size.width(), size.height(), 8, colorType, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // The resolution has to be set before png_write_info, which writes it out with the header.
        // 300 dots per inch are about 11,811 per metre; a size with a side of zero or less leaves
        // the chunk out.
        if (!dotsPerMetre.isEmpty())
            png_set_pHYs(state.codec, state.info, dotsPerMetre.width(), dotsPerMetre.height(), PNG_RESOLUTION_METER);
        png_write_info(state.codec, state.info);
    });
}

PngWriter::~PngWriter() = default;

// `row` must hold one, three or four bytes a pixel for grey, RGB or RGBA: 100, 300 or 400 bytes at
// a width of 100.
void PngWriter::writeRow(const std::uint8_t* row) {
    m_private->guard.run([&] { png_write_row(m_private->codec, row); });
}

void PngWriter::finish() {
    m_private->guard.run([&] {
        png_write_end(m_private->codec, nullptr);
        // Pushes out what stdio still buffers, so that a full disk is reported here and not lost
        // when the file is closed. It stays inside the guarded call because its failure goes
        // through png_error.
        Private::flushData(m_private->codec);
    });
}
