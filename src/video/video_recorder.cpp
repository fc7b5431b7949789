/*
 * Encodes images as MPEG-4 frames, multiplexes them into MP4 and writes the bytes through
 * callbacks into a Qt device. The recorder owns the output file and the encoder; the encoder
 * borrows the device between its start and its finish. The order of calls is open, start,
 * encodeFrame for each image, then finish, which drains the codec, writes the trailer and commits
 * the file. Encoder failures at run time are `std::runtime_error`, which the recorder catches to
 * name the file, while calls out of order are `std::logic_error` and pass through it. Dropping the
 * file without a commit is how a broken run is undone.
 */
#include "video/video_recorder.h"

#include "core/files/replacing_file.h"
#include "core/files/working_folder.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cerrno>
#include <stdexcept>

namespace {

constexpr int kIoBufferSize = 4096;
constexpr AVPixelFormat kPixelFormat = AV_PIX_FMT_YUV420P;

// For FFmpeg functions that take the address of a pointer and null it. They null the local
// parameter here, which is enough, since `std::unique_ptr` forgets its own copy.
template <typename T, void (*release)(T**)>
struct PointerRelease {
    void operator()(T* object) const { release(&object); }
};

template <typename T, void (*release)(T*)>
struct PlainRelease {
    void operator()(T* object) const { release(object); }
};

// The buffer has to go first and through the context: `avio_context_free` leaves it alone, and
// FFmpeg may have replaced the one that was handed over at allocation.
void releaseIo(AVIOContext** context) {
    av_freep(&(*context)->buffer);
    avio_context_free(context);
}

using CodecContextPtr = std::unique_ptr<AVCodecContext, PointerRelease<AVCodecContext, avcodec_free_context>>;
using PacketPtr = std::unique_ptr<AVPacket, PointerRelease<AVPacket, av_packet_free>>;
using FramePtr = std::unique_ptr<AVFrame, PointerRelease<AVFrame, av_frame_free>>;
using ScalerPtr = std::unique_ptr<SwsContext, PlainRelease<SwsContext, sws_freeContext>>;
using FormatPtr = std::unique_ptr<AVFormatContext, PlainRelease<AVFormatContext, avformat_free_context>>;
using IoPtr = std::unique_ptr<AVIOContext, PointerRelease<AVIOContext, releaseIo>>;

// Throws the type that the recorder's `catch` blocks look for, so a failed check during a run can
// still be reported as a file error.
void require(bool condition, const char* text) {
    if (!condition)
        throw std::runtime_error(text);
}

// FFmpeg calls this when its buffer is full or flushed. `opaque` is the device, or null outside a
// run, and then the write fails with an error code. Errors go back as codes because the caller is
// C.
int writePacket(void* opaque, uint8_t* buffer, int size) {
    auto* device = static_cast<QIODevice*>(opaque);
    if (!device)
        return AVERROR(EIO);
    const qint64 written = device->write(reinterpret_cast<const char*>(buffer), size);
    // A short write is a failed one: the multiplexer does not write the rest again.
    return written == size ? size : AVERROR(EIO);
}

// The MP4 multiplexer goes back to fill in sizes that it learns late, so the device must allow
// random access. Returns the new position, or a negative value on failure.
int64_t seek(void* opaque, int64_t offset, int whence) {
    auto* device = static_cast<QIODevice*>(opaque);
    if (!device)
        return AVERROR(EIO);
    qint64 target = 0;
    // `AVSEEK_FORCE` is a flag that may be added to any mode, so it is masked out before the
    // comparison.
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        target = offset;
        break;
    case SEEK_CUR:
        // At position 4096 an offset of -96 gives the target 4000.
        target = device->pos() + offset;
        break;
    case SEEK_END:
        target = device->size() + offset;
        break;
    // A question and no move: the size is returned and the position stays.
    case AVSEEK_SIZE:
        return device->size();
    default:
        return AVERROR(EINVAL);
    }
    return device->seek(target) ? device->pos() : -1;
}

/// Every pixel made opaque with its colour components as they are, then as BGRA bytes in memory.
QImage opaqueCopy(const QImage& image) {
    // Without an alpha channel there is nothing to override, and the conversion alone gives the
    // 32-bit layout.
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    // Both formats already hold 32 bits per pixel. Converting the premultiplied one would divide
    // the colours by alpha and brighten translucent pixels, so it is copied as it stands.
    const bool packed =
        image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    QImage copy = packed ? image.copy() : image.convertToFormat(QImage::Format_ARGB32);
    {
        const int height = copy.height();
        const int width = copy.width();
        uchar* const bits = copy.bits(); // Detaches once, before the loop.
        // Rows are found from the stride, so each pass of the loop writes one row of its own and
        // the threads need no lock.
        const qsizetype stride = copy.bytesPerLine();
#pragma omp parallel for
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
            for (int x = 0; x < width; ++x)
                row[x] |= 0xff000000u;
        }
    }
    // Changes the format tag and no pixel. Both formats have 32 bits per pixel, which this call
    // requires.
    copy.reinterpretAsFormat(QImage::Format_RGB32);
    return copy;
}

} // namespace

// Everything FFmpeg needs for one video. The smart pointers own their objects, except that
// `stream` belongs to `formatContext` and dies with it.
struct MorVideoRecorderAvcodecInterface::Codec {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    CodecContextPtr codecContext;
    PacketPtr packet;
    FramePtr frame;
    // Describes the pixels of the image being encoded and owns no buffer: its data pointers are
    // set anew for each frame.
    FramePtr sourceFrame;
    ScalerPtr scaler;
    FormatPtr formatContext;
    AVStream* stream = nullptr;
    IoPtr ioContext;

    /// In the reverse order of their making.
    void release() {
        ioContext.reset();
        stream = nullptr;
        formatContext.reset();
        scaler.reset();
        sourceFrame.reset();
        frame.reset();
        packet.reset();
        codecContext.reset();
    }
};

MorVideoRecorderAvcodecInterface::MorVideoRecorderAvcodecInterface() : m_codec(std::make_unique<Codec>()) {}

// Writes no trailer: without a preceding `finish` the output stays incomplete.
MorVideoRecorderAvcodecInterface::~MorVideoRecorderAvcodecInterface() {
    m_codec->release();
}

bool MorVideoRecorderAvcodecInterface::create(std::unique_ptr<MorVideoRecorder::Encoder>& holder, int fps,
                                              qint64 bitRate, QSize size) {
    if (holder)
        return false;
    holder = std::make_unique<MorVideoRecorderAvcodecInterface>();
    if (holder->open(fps, bitRate, size))
        return true;
    holder.reset();
    return false;
}

// Gives an invalid size before `open`, when there is no codec context yet.
QSize MorVideoRecorderAvcodecInterface::videoSize() const {
    const AVCodecContext* context = m_codec->codecContext.get();
    return context ? QSize(context->width, context->height) : QSize();
}

// Allocates all parts first, then configures them, and opens the codec last. A failed step throws;
// what was made until then stays in `m_codec` until the next `open` or the destructor.
bool MorVideoRecorderAvcodecInterface::open(int fps, qint64 bitRate, QSize size) {
    Codec& c = *m_codec;
    c.release();
    m_frameIndex = 0;
    m_device = nullptr;
    require(c.codec, "MPEG-4 encoder not available");
    require(fps > 0, "Invalid frame rate");
    // A size of 1283 x 722 becomes 1280 x 720. Sides below 4 become 0 and are refused.
    const int width = size.width() - size.width() % 4;
    const int height = size.height() - size.height() % 4;
    require(width > 0 && height > 0, "Invalid video size");

    c.codecContext.reset(avcodec_alloc_context3(c.codec));
    require(c.codecContext != nullptr, "Context could not be allocated");
    c.packet.reset(av_packet_alloc());
    require(c.packet != nullptr, "Packet could not be allocated");
    c.frame.reset(av_frame_alloc());
    require(c.frame != nullptr, "Frame could not be allocated");
    c.sourceFrame.reset(av_frame_alloc());
    require(c.sourceFrame != nullptr, "Frame could not be allocated");
    // The size is the same on both sides: the scaler only turns BGRA into planar YUV.
    c.scaler.reset(sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, kPixelFormat, SWS_BILINEAR, nullptr,
                                  nullptr, nullptr));
    require(c.scaler != nullptr, "SWScale context could not be allocated");
    AVFormatContext* format = nullptr;
    avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr);
    c.formatContext.reset(format);
    require(format != nullptr, "Multiplexer context could not be allocated");
    c.stream = avformat_new_stream(format, c.codec);
    require(c.stream != nullptr, "Multiplexer stream could not be added");
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    require(buffer != nullptr, "AVIO context could not be allocated");
    // Takes over `buffer` only when it succeeds, hence the explicit `av_free` below. The device is
    // not known yet, so `opaque` is null until `start`.
    c.ioContext.reset(avio_alloc_context(buffer, kIoBufferSize, 1, nullptr, nullptr, writePacket, seek));
    if (!c.ioContext) {
        av_free(buffer);
        throw std::runtime_error("AVIO context could not be allocated");
    }

    AVCodecContext& context = *c.codecContext;
    context.pix_fmt = kPixelFormat;
    context.width = width;
    context.height = height;
    // One tick is one frame, so the frame index serves as the time stamp: at 25 frames per second,
    // frame 50 is shown at 2 seconds.
    context.time_base = AVRational{1, fps};
    context.framerate = AVRational{fps, 1};
    context.bit_rate = bitRate;
    context.gop_size = 10;
    // A B-frame needs the frame after it, so the codec gives packets late. `writePackets` and
    // `finish` are built around that delay.
    context.max_b_frames = 1;
    c.frame->format = kPixelFormat;
    c.frame->width = width;
    c.frame->height = height;
    c.sourceFrame->format = AV_PIX_FMT_BGRA;
    c.sourceFrame->width = width;
    c.sourceFrame->height = height;

    format->pb = c.ioContext.get();
    // Marks `pb` as ours, so that FFmpeg does not close it with the container.
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // MP4 keeps the codec's header once in the container rather than in the stream. The flag must
    // be set before `avcodec_open2`, which produces that header.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        context.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    require(avcodec_open2(&context, c.codec, nullptr) >= 0, "Could not open codec");
    // Reads the format and size set above, so it has to come after them.
    require(av_frame_get_buffer(c.frame.get(), 32) >= 0, "Frame data could not be allocated");
    // Only after the codec is open, when the header data to be copied exists.
    require(avcodec_parameters_from_context(c.stream->codecpar, &context) >= 0, "Could not copy the stream parameters");
    // A wish only: `avformat_write_header` may choose another time base, which is why the packets
    // are rescaled later.
    c.stream->time_base = context.time_base;
    return true;
}

bool MorVideoRecorderAvcodecInterface::start(QIODevice* device) {
    if (m_device)
        throw std::logic_error("encoder is already initialized");
    if (!m_codec->formatContext)
        throw std::logic_error("encoder is not open");
    if (!device)
        throw std::logic_error("No output device");
    m_device = device;
    m_codec->ioContext->opaque = device;
    // A failed header clears both references to the device, because the caller may destroy it
    // next.
    if (avformat_write_header(m_codec->formatContext.get(), nullptr) < 0) {
        m_codec->ioContext->opaque = nullptr;
        m_device = nullptr;
        throw std::runtime_error("Error writing header data");
    }
    return true;
}

bool MorVideoRecorderAvcodecInterface::encodeFrame(const QImage& image) {
    Codec& c = *m_codec;
    require(m_device != nullptr, "encoder is not started");
    // The codec may still hold a reference to the previous picture. Then this gives the frame a
    // new buffer, where writing into the old one would alter a picture that waits to be encoded.
    require(av_frame_make_writable(c.frame.get()) >= 0, "Frame data could not be made writable");
    const AVCodecContext& context = *c.codecContext;
    require(image.width() >= context.width && image.height() >= context.height,
            "Dimensions of image to encode are smaller than dimensions of video frame");

    // Has to live until `sws_scale` is done, since the source frame points into its pixels.
    const QImage source = opaqueCopy(image);
    // The line size comes from the image and the height read from the video, which cuts out the
    // top-left part: an image 1923 pixels wide has lines of 7692 bytes, of which a 1920-pixel
    // video reads the first 7680.
    av_image_fill_arrays(c.sourceFrame->data, c.sourceFrame->linesize, source.constBits(), AV_PIX_FMT_BGRA,
                         source.width(), source.height(), 1);
    sws_scale(c.scaler.get(), c.sourceFrame->data, c.sourceFrame->linesize, 0, c.sourceFrame->height, c.frame->data,
              c.frame->linesize);

    c.frame->pts = m_frameIndex++;
    require(avcodec_send_frame(c.codecContext.get(), c.frame.get()) >= 0, "Error sending a frame for encoding");
    // Fetching all finished packets after every frame keeps the codec ready to accept the next
    // one.
    writePackets();
    return true;
}

// Serves both normal encoding and draining: `EAGAIN` means that the codec wants another frame,
// `AVERROR_EOF` that it is empty after the null frame from `finish`.
void MorVideoRecorderAvcodecInterface::writePackets() {
    Codec& c = *m_codec;
    for (;;) {
        const int received = avcodec_receive_packet(c.codecContext.get(), c.packet.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        require(received >= 0, "Error encoding frame");
        // Every packet holds one frame. Without its duration the multiplexer ends the video's edit list at the
        // start of the last frame, and players drop that frame.
        if (c.packet->duration <= 0)
            c.packet->duration = 1;
        // From frames to the stream's ticks: with a stream base of 1/12800 at 25 frames per
        // second, a duration of 1 becomes 512. The duration must therefore be set before this.
        av_packet_rescale_ts(c.packet.get(), c.codecContext->time_base, c.stream->time_base);
        c.packet->stream_index = c.stream->index;
        const int written = av_interleaved_write_frame(c.formatContext.get(), c.packet.get());
        av_packet_unref(c.packet.get());
        require(written >= 0, "Error writing frame data");
    }
}

bool MorVideoRecorderAvcodecInterface::finish() {
    // Lets go of the device on every way out, exceptions included, as the recorder destroys the
    // file afterwards.
    struct Release {
        MorVideoRecorderAvcodecInterface& encoder;
        ~Release() {
            encoder.m_device = nullptr;
            if (encoder.m_codec->ioContext)
                encoder.m_codec->ioContext->opaque = nullptr;
        }
    } release{*this};
    require(m_device != nullptr, "encoder is not started");
    Codec& c = *m_codec;
    // The codec holds frames back for its B-frames: drain it before the trailer.
    require(avcodec_send_frame(c.codecContext.get(), nullptr) >= 0, "Error sending a frame for encoding");
    writePackets();
    const bool written = av_write_trailer(c.formatContext.get()) >= 0;
    // Bytes may still sit in the buffer after the trailer. The flush reports no result, so a
    // failed write shows only in `error`.
    avio_flush(c.ioContext.get());
    require(written && c.ioContext->error >= 0, "Error writing trailer data");
    return true;
}

MorVideoRecorder::~MorVideoRecorder() {
    discard();
}

void MorVideoRecorder::discard() {
    // An uncommitted save file removes what it wrote.
    m_device.reset();
    m_encoder.reset();
}

// An earlier unfinished file is dropped first. The encoder must already be open, or its `start`
// throws.
bool MorVideoRecorder::start(const QString& path) {
    m_device.reset();
    m_path = path;
    auto file = std::make_unique<ReplacingFile>(path);
    // Cleared so that an old error is not taken for the cause, and read right after the failed
    // `open`, before another call can change it.
    errno = 0;
    if (!file->open(QIODevice::WriteOnly)) {
        const int cause = errno;
        throw OpenFailure(writeFailureText(path, cause).toStdString());
    }
    m_device = std::move(file);
    if (!m_encoder)
        throw std::logic_error("no encoder");
    try {
        return m_encoder->start(m_device.get());
    } catch (const std::runtime_error&) {
        // The header did not reach the file, whether the device or the multiplexer refused it.
        const QString text = writeFailureText(m_path, m_device->errorNumber());
        m_device.reset();
        throw std::runtime_error(text.toStdString());
    }
}

// A failure here does not end the run: the file and the encoder stay until `finish`, a new `start`
// or the destructor.
bool MorVideoRecorder::encodeFrame(const QImage& image) {
    if (!m_encoder || !m_device)
        throw std::logic_error("recording is not started");
    try {
        return m_encoder->encodeFrame(image);
    } catch (const std::runtime_error&) {
        rethrowAtFile();
    }
}

void MorVideoRecorder::rethrowAtFile() const {
    // Without a failed write the cause lies in the encoder, and its own exception goes on
    // unchanged. The bare `throw` needs an exception in flight; outside a `catch` it would end the
    // program.
    if (!m_device->failed())
        throw;
    throw std::runtime_error(writeFailureText(m_path, m_device->errorNumber()).toStdString());
}

bool MorVideoRecorder::finish() {
    if (!m_encoder || !m_device)
        throw std::logic_error("recording is not started");
    // Runs after a commit as well as after an exception, and takes the encoder along, so another
    // recording needs a new one. A text for an exception is built before this destroys the device.
    struct Discard {
        MorVideoRecorder& recorder;
        ~Discard() { recorder.discard(); }
    } discard{*this};
    bool finished = false;
    try {
        finished = m_encoder->finish();
    } catch (const std::runtime_error&) {
        rethrowAtFile();
    }
    // Reached only when the encoder finished without throwing, so a video without its trailer does
    // not take the final name.
    if (!m_device->commit())
        throw std::runtime_error(writeFailureText(m_path, m_device->errorNumber()).toStdString());
    return finished;
}
