/*
 * Reads and writes JPEG data row by row through libjpeg, whose errors are routed to a CodecGuard.
 * The constructors go as far as the start of decompression or compression, so size and channel
 * count are known at once and rows can follow directly. Each libjpeg call that can fail runs
 * inside `guard.run`, because the error callbacks end in the guard's `fail`. A writer's output is
 * complete only after `finish`.
 */
#include "image/raster/codec_guard.h"
#include "image/raster/codec_handles.h"

#include <jpeglib.h>

#include <jerror.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace {

/// The unit of a JFIF header's density.
constexpr UINT8 kDotsPerInch = 1;

// libjpeg expects this callback not to return, so it depends on `fail` leaving the call. The cast
// needs `client_data` to point at exactly a CodecGuard.
void raiseError(j_common_ptr codec) {
    char message[JMSG_LENGTH_MAX];
    codec->err->format_message(codec, message);
    static_cast<CodecGuard*>(codec->client_data)->fail(message);
}

/// libjpeg only warns when the data of the pixels runs out or makes no sense, and makes up the rest of the image.
void raiseOnLostPixels(j_common_ptr codec, int) {
    // Only these codes mean lost or invented pixels; other warnings and trace messages are
    // dropped.
    const int code = codec->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE || code == JWRN_MUST_RESYNC)
        raiseError(codec);
}

template <class Codec>
struct JpegHandle {
    // The error manager and `client_data` are set before the codec is created, since creation can
    // already fail; libjpeg keeps both when it clears the rest of the struct.
    JpegHandle() {
        codec.err = jpeg_std_error(&errors);
        codec.client_data = &guard;
        errors.error_exit = raiseError;
        errors.emit_message = raiseOnLostPixels;
    }
    // Also runs when a constructor of the reader or writer throws. A codec that was never created
    // is still zeroed, and jpeg_destroy then has nothing to release.
    ~JpegHandle() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&codec)); }

    CodecGuard guard;
    jpeg_error_mgr errors{};
    Codec codec{};
};

/// Writes to a file as libjpeg's own destination does, but keeps the system's reason when the file refuses a write.
struct FileDestination {
    static constexpr std::size_t kBufferBytes = 4096;

    jpeg_destination_mgr manager{};
    std::FILE* file = nullptr;
    CodecGuard* guard = nullptr;
    JOCTET buffer[kBufferBytes];

    void attach(j_compress_ptr codec) {
        manager.init_destination = [](j_compress_ptr codec) { of(codec).restart(); };
        manager.empty_output_buffer = [](j_compress_ptr codec) -> boolean {
            FileDestination& destination = of(codec);
            // libjpeg calls this when the buffer is full and requires the whole of it to be
            // written, whatever `free_in_buffer` says at that moment.
            destination.write(codec, kBufferBytes);
            destination.restart();
            return TRUE;
        };
        manager.term_destination = [](j_compress_ptr codec) {
            FileDestination& destination = of(codec);
            // Writes just the used part: with 4000 of 4096 bytes free, the last 96.
            destination.write(codec, kBufferBytes - destination.manager.free_in_buffer);
            errno = 0;
            if (std::fflush(destination.file) != 0)
                destination.fail(codec);
        };
        codec->dest = &manager;
    }

    static FileDestination& of(j_compress_ptr codec) { return *reinterpret_cast<FileDestination*>(codec->dest); }

    void restart() {
        manager.next_output_byte = buffer;
        manager.free_in_buffer = kBufferBytes;
    }

    void write(j_compress_ptr codec, std::size_t bytes) {
        // Cleared so that a reason noted afterwards stems from this write and not from an earlier
        // call.
        errno = 0;
        if (bytes > 0 && std::fwrite(buffer, 1, bytes, file) != bytes)
            fail(codec);
    }

    void fail(j_compress_ptr codec) {
        // Must come before ERREXIT, which does not return.
        guard->noteWriteFailure(errno);
        ERREXIT(codec, JERR_FILE_WRITE);
    }
};
static_assert(offsetof(FileDestination, manager) == 0, "libjpeg knows the destination by its manager");

} // namespace

struct JpegReader::Private : JpegHandle<jpeg_decompress_struct> {
    template <class SetSource>
    void open(const SetSource& setSource, Colors colors = Colors::Rgb) {
        guard.run([&] {
            // Creation clears the struct, so the source can only be set after it. The output
            // colours are chosen between reading the header, which sets their default, and
            // starting, which fixes the layout of the rows.
            jpeg_create_decompress(&codec);
            setSource();
            jpeg_read_header(&codec, TRUE);
            // Grey and CMYK files keep their own colour space here; `isRgb` tells the caller so.
            if (colors == Colors::RgbOpaque && codec.out_color_space == JCS_RGB)
                codec.out_color_space = JCS_EXT_RGBA;
            jpeg_start_decompress(&codec);
        });
    }

    // libjpeg reads straight from this memory without copying it, so it must live as long as the
    // codec.
    QByteArray bytes;
};

JpegReader::JpegReader(const QByteArray& bytes, Colors colors) : m_private(std::make_unique<Private>()) {
    m_private->bytes = bytes;
    const auto* data = reinterpret_cast<const unsigned char*>(m_private->bytes.constData());
    m_private->open([&] { jpeg_mem_src(&m_private->codec, data, bytes.size()); }, colors);
}

// The file stays the caller's: it must be open while rows are read and is not closed here.
JpegReader::JpegReader(std::FILE* file) : m_private(std::make_unique<Private>()) {
    m_private->open([&] { jpeg_stdio_src(&m_private->codec, file); });
}

JpegReader::~JpegReader() = default;

QSize JpegReader::size() const {
    return {int(m_private->codec.output_width), int(m_private->codec.output_height)};
}

bool JpegReader::isRgb() const {
    const J_COLOR_SPACE colors = m_private->codec.out_color_space;
    return (colors == JCS_RGB && channelCount() == 3) || (colors == JCS_EXT_RGBA && channelCount() == 4);
}

int JpegReader::channelCount() const {
    return m_private->codec.output_components;
}

// `row` must have room for the width times `channelCount()` bytes.
void JpegReader::readRow(std::uint8_t* row) {
    m_private->guard.run([&] { jpeg_read_scanlines(&m_private->codec, &row, 1); });
}

void JpegReader::skipRows(int rows) {
    // A negative count becomes 0, since as an unsigned JDIMENSION it would turn into a huge one.
    m_private->guard.run([&] { jpeg_skip_scanlines(&m_private->codec, JDIMENSION(std::max(rows, 0))); });
}

// Lives on the heap, so the pointers that libjpeg keeps to the guard, error manager and
// destination stay valid if the writer is moved.
struct JpegWriter::Private : JpegHandle<jpeg_compress_struct> {
    FileDestination destination;
};

JpegWriter::JpegWriter(std::FILE* file, QSize size, int quality, QSize dotsPerInch)
    : m_private(std::make_unique<Private>()) {
    jpeg_compress_struct& codec = m_private->codec;
    m_private->guard.run([&] {
        jpeg_create_compress(&codec);
        m_private->destination.file = file;
        m_private->destination.guard = &m_private->guard;
        m_private->destination.attach(&codec);
        codec.image_width = size.width();
        codec.image_height = size.height();
        codec.input_components = 3;
        codec.in_color_space = JCS_RGB;
        // Needs the input colour space set above, and resets density and quality, which is why
        // both are set only afterwards.
        jpeg_set_defaults(&codec);
        if (!dotsPerInch.isEmpty()) {
            codec.density_unit = kDotsPerInch;
            codec.X_density = dotsPerInch.width();
            codec.Y_density = dotsPerInch.height();
        }
        // TRUE limits the quantisation values to 255, as baseline JPEG requires.
        jpeg_set_quality(&codec, quality, TRUE);
        jpeg_start_compress(&codec, TRUE);
    });
}

JpegWriter::~JpegWriter() = default;

void JpegWriter::writeRow(const std::uint8_t* row) {
    auto* samples = const_cast<JSAMPLE*>(row);
    m_private->guard.run([&] { jpeg_write_scanlines(&m_private->codec, &samples, 1); });
}

// Writes out what is still buffered, through `term_destination`. libjpeg raises an error if fewer
// rows were written than the height given at the start.
void JpegWriter::finish() {
    m_private->guard.run([&] { jpeg_finish_compress(&m_private->codec); });
}
