/*
 * Makes test videos and reads them back. Encoding, probing and decoding run the ffmpeg and ffprobe
 * programs, with raw frames passed through standard input or a temporary file. Only
 * `addDataStream` calls libavformat directly, to copy the video packets unchanged beside a second
 * stream of timed data. A negative library result or a non-zero exit code becomes a
 * `std::runtime_error`.
 */
#include "support/video/video_files.h"

#include "support/common/environment.h"

#include <QScopeGuard>
#include <QTemporaryDir>

extern "C" {
#include <libavformat/avformat.h>
}

#include <stdexcept>

namespace support {

namespace {

// FFmpeg's functions report errors as negative numbers; zero and above mean success.
void check(int result) {
    if (result < 0)
        throw std::runtime_error("FFmpeg failed with " + std::to_string(result));
}

// The muxer takes over the packet's data and leaves the packet blank, so the caller can use the
// same one again for the next text.
void writeText(AVFormatContext* output, const AVStream& stream, const TextPacket& text, AVPacket* packet) {
    check(av_new_packet(packet, text.text.size()));
    std::copy(text.text.begin(), text.text.end(), packet->data);
    packet->stream_index = stream.index;
    // Seconds become ticks of the stream's time base: 1.25 s at 1/1000 is 1250.
    packet->pts = packet->dts = std::llround(text.time / av_q2d(stream.time_base));
    packet->duration = 1;
    check(av_interleaved_write_frame(output, packet));
}

} // namespace

void writeVideo(const QString& path, int frameCount, const std::function<QImage(int)>& frameAt,
                const QStringList& options) {
    QByteArray pixels;
    QSize size;
    for (int index = 0; index < frameCount; ++index) {
        // Four bytes a pixel leave no padding at the line ends, so the image's memory is just what
        // `rgb0` expects.
        const QImage frame = frameAt(index).convertToFormat(QImage::Format_RGBX8888);
        pixels.append(reinterpret_cast<const char*>(frame.constBits()), int(frame.sizeInBytes()));
        // Raw video has no frame boundaries: ffmpeg cuts it by this one size, so all frames must
        // share it.
        size = frame.size();
    }
    // `-bf 2` allows B-frames, which are stored out of presentation order. With yuv420p the
    // encoder needs an even width and height.
    const QString command = QString("-v error -y -f rawvideo -pix_fmt rgb0 -s %1x%2 -r 10 -i - -c:v libx264 "
                                    "-preset veryfast -threads 1 -crf 16 -bf 2 -pix_fmt yuv420p")
                                .arg(size.width())
                                .arg(size.height());
    // `options` stand after the input and before the path, where ffmpeg reads them as output
    // options. The path is added after the split, so it may contain spaces.
    const ToolResult result = runTool("ffmpeg", command.split(' ') + options + QStringList{path}, pixels);
    if (result.exitCode != 0)
        throw std::runtime_error("ffmpeg failed: " + result.errors.toStdString());
}

void addDataStream(const QString& source, const QString& target, const std::vector<TextPacket>& packets) {
    AVFormatContext* input = nullptr;
    AVFormatContext* output = nullptr;
    AVPacket* packet = av_packet_alloc();
    // Runs also when a `check` throws halfway. The FFmpeg calls accept null pointers, but
    // `output->pb` can only be reached once the output exists.
    const auto release = qScopeGuard([&] {
        av_packet_free(&packet);
        avformat_close_input(&input);
        if (output)
            avio_closep(&output->pb);
        avformat_free_context(output);
    });
    check(avformat_open_input(&input, source.toUtf8(), nullptr, nullptr));
    check(avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr));
    check(av_dict_copy(&output->metadata, input->metadata, 0));

    AVStream* video = avformat_new_stream(output, nullptr);
    check(avcodec_parameters_copy(video->codecpar, input->streams[0]->codecpar));
    video->time_base = input->streams[0]->time_base;
    AVStream* data = avformat_new_stream(output, nullptr);
    data->codecpar->codec_type = AVMEDIA_TYPE_DATA;
    data->codecpar->codec_id = AV_CODEC_ID_BIN_DATA;
    data->codecpar->codec_tag = MKTAG('g', 'p', 'm', 'd');
    data->time_base = {1, 1000};

    check(avio_open(&output->pb, target.toUtf8(), AVIO_FLAG_WRITE));
    // Writing the header may change the streams' time bases, so timestamps are converted only
    // after it.
    check(avformat_write_header(output, nullptr));
    // The texts can all go first, because the muxer holds packets back to interleave the streams
    // by time. Within the stream their times must rise.
    for (const TextPacket& text : packets)
        writeText(output, *data, text, packet);
    // Packets keep their stream index, which fits because the video is stream 0 on both sides; the
    // source should hold nothing else.
    while (av_read_frame(input, packet) >= 0) {
        av_packet_rescale_ts(packet, input->streams[0]->time_base, video->time_base);
        check(av_interleaved_write_frame(output, packet));
    }
    // Flushes the packets still held back and writes the MP4's index, without which the file
    // cannot be played.
    check(av_write_trailer(output));
}

VideoProbe probeVideo(const QString& path) {
    const ToolResult result = runTool("ffprobe", {"-v", "error", "-select_streams", "v:0", "-count_frames",
                                                  "-show_entries", "stream=codec_name,width,height,nb_read_frames",
                                                  "-of", "default=noprint_wrappers=1", path});
    if (result.exitCode != 0)
        throw std::runtime_error("ffprobe failed: " + result.errors.toStdString());
    VideoProbe probe;
    // Lines look like `width=800`. A key that does not appear leaves its field at the default.
    for (const QString& line : result.output.split('\n', Qt::SkipEmptyParts)) {
        const QString key = line.section('=', 0, 0);
        const QString value = line.section('=', 1);
        if (key == "codec_name")
            probe.codec = value;
        else if (key == "width")
            probe.width = value.toInt();
        else if (key == "height")
            probe.height = value.toInt();
        else if (key == "nb_read_frames")
            probe.frames = value.toInt();
    }
    return probe;
}

std::vector<QImage> decodeVideo(const QString& path, QSize size) {
    const QTemporaryDir folder;
    const QString raw = folder.filePath("frames.rgb");
    const ToolResult result =
        runTool("ffmpeg", {"-v", "error", "-y", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgb24", raw});
    if (result.exitCode != 0)
        throw std::runtime_error("ffmpeg failed: " + result.errors.toStdString());
    const QByteArray bytes = fileBytes(raw);
    // `rgb24` has three bytes a pixel and no padding: 800 x 600 takes 1,440,000 bytes. `size` must
    // be the video's own, or the frames are cut in the wrong places.
    const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
    std::vector<QImage> frames;
    // The line length is given because QImage otherwise expects lines aligned to four bytes. The
    // copy is needed as the image only borrows `bytes`, which ends with this function.
    for (qsizetype offset = 0; offset + frameBytes <= bytes.size(); offset += frameBytes)
        frames.push_back(QImage(reinterpret_cast<const uchar*>(bytes.constData() + offset), size.width(), size.height(),
                                size.width() * 3, QImage::Format_RGB888)
                             .copy());
    return frames;
}

} // namespace support
