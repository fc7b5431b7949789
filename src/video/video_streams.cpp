/*
 * Reads frame times, the creation time and text telemetry from a video's container, without
 * decoding pictures. Packet readers share one loop, which opens the file, picks one stream and
 * hands each of its packets to a callback in the order of storage. The callbacks fill maps sorted
 * by index or time, and the pose lookup searches such a map without touching the file. No state is
 * kept between calls: each reading function opens the file anew.
 */
#include "video/video_streams.h"

#include "core/log.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

namespace ImageExtraction {

namespace {

// In seconds, applied to each neighbour separately: samples at 10 and 14 still give a pose at 12,
// but not at 12.5, which is 2.5 from the first.
constexpr double kLongestTelemetryGap = 2;
// Relative to the time: at 1000 seconds it allows a difference of 1e-9 seconds.
constexpr double kSameTimeTolerance = 1e-12;
/// Such videos are filmed on foot.
constexpr double kCameraHeight = 1.5;

struct FfmpegDeleter {
    void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using MediaFile = std::unique_ptr<AVFormatContext, FfmpegDeleter>;

MediaFile openMediaFile(const QString& path) {
    // In a relative name, FFmpeg would take what stands before a colon for a protocol.
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    AVFormatContext* opened = nullptr;
    // On failure FFmpeg frees the context itself, so `opened` needs an owner only after success.
    if (avformat_open_input(&opened, name.constData(), nullptr, nullptr) < 0) {
        logErr() << "Could not open video file!\n";
        return nullptr;
    }
    MediaFile file(opened);
    if (avformat_find_stream_info(file.get(), nullptr) < 0) {
        logErr() << "Could not find stream information\n";
        return nullptr;
    }
    return file;
}

enum class Which { First, Last };

// `First` keeps the earliest match, `Last` lets each later match replace it: with the types video,
// data, data, the data stream found is number 1 or number 2.
AVStream* findStream(const AVFormatContext& file, AVMediaType type, Which which) {
    AVStream* found = nullptr;
    for (AVStream* stream : std::span(file.streams, file.nb_streams))
        if (stream->codecpar->codec_type == type && (!found || which == Which::Last))
            found = stream;
    if (!found)
        logErr() << "Failed to find appropriate stream!\n";
    return found;
}

// The payload points into the packet being read and is valid only during the visit.
struct Packet {
    std::optional<double> decodingTime;
    std::optional<double> presentationTime;
    std::span<const std::uint8_t> payload;
};

template <class Visit>
void forEachPacket(const QString& path, AVMediaType type, Which which, const Visit& visit) {
    const MediaFile file = openMediaFile(path);
    const AVStream* wanted = file ? findStream(*file, type, which) : nullptr;
    if (!wanted)
        return;
    // Lets the demultiplexer skip what is not wanted. The loop below still compares the stream
    // index and does not rely on it.
    for (AVStream* stream : std::span(file->streams, file->nb_streams))
        if (stream != wanted)
            stream->discard = AVDISCARD_ALL;

    const std::unique_ptr<AVPacket, FfmpegDeleter> packet(av_packet_alloc());
    if (!packet) {
        logErr() << "Could not allocate AVPacket!\n";
        return;
    }
    // 180000 ticks of 1/90000 second give 2 seconds. The product is formed in floating point, so
    // large tick counts do not overflow.
    const auto seconds = [&](std::int64_t ticks) -> std::optional<double> {
        if (ticks == AV_NOPTS_VALUE)
            return {};
        return double(ticks) * wanted->time_base.num / wanted->time_base.den;
    };
    // The packet is reused, and the step of the loop frees its data also when it was not visited.
    // A read error ends the loop just as the end of the file does, and what was visited before it
    // counts.
    for (; av_read_frame(file.get(), packet.get()) >= 0; av_packet_unref(packet.get())) {
        // Packets that an edit list has trimmed away are decoded but give no frame.
        if (packet->stream_index == wanted->index && !(packet->flags & AV_PKT_FLAG_DISCARD))
            visit(Packet{seconds(packet->dts), seconds(packet->pts), {packet->data, size_t(packet->size)}});
    }
}

/// Empty when any part is no number.
std::vector<double> numbersOf(std::span<const std::uint8_t> payload) {
    std::vector<double> numbers;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(payload.data()), int(payload.size()));
    for (const QString& part : text.split(' ')) {
        bool isNumber = false;
        numbers.push_back(part.toDouble(&isNumber));
        if (!isNumber || !std::isfinite(numbers.back()))
            return {};
    }
    return numbers;
}

// Fields count only in complete groups: 3 numbers give a position, 5 to 7 add the precision, 8 or
// more add the angles. A fourth number alone is ignored.
std::optional<BundlePosePrior> sampleOf(const std::vector<double>& numbers) {
    if (numbers.size() < 3)
        return {};
    BundlePosePrior sample{.pitch = 0, .height_above_ground_level = kCameraHeight};
    sample.setPosition(numbers[0], numbers[1], numbers[2]);
    if (numbers.size() >= 5)
        sample.setHorizontalVerticalPrecision(numbers[3], numbers[4]);
    if (numbers.size() >= 8)
        sample.setAngles(numbers[5], numbers[6], numbers[7]);
    return sample;
}

Eigen::Vector3d interpolatedPosition(const Eigen::Vector3d& from, const Eigen::Vector3d& to, double share) {
    // The short way round, also across the date line.
    Eigen::Vector3d step = to - from;
    // From 179 to -179 the plain difference is -358, and the remainder makes it 2. Three quarters
    // of the way is then 180.5, which the second remainder brings back to -179.5.
    step.y() = std::remainder(step.y(), 360);
    Eigen::Vector3d position = from + share * step;
    position.y() = std::remainder(position.y(), 360);
    return position;
}

} // namespace

FrameTimestamps readFrameTimestamps(const QString& path) {
    FrameTimestamps times;
    std::vector<double> presentationTimes;
    std::uint64_t packetCount = 0;
    forEachPacket(path, AVMEDIA_TYPE_VIDEO, Which::First, [&](const Packet& packet) {
        // A packet without a decoding time leaves a gap in the map, but still uses up its index.
        if (packet.decodingTime)
            times[packetCount] = *packet.decodingTime;
        if (packet.presentationTime)
            presentationTimes.push_back(*packet.presentationTime);
        ++packetCount;
    });

    // Where frames are stored out of order the decoding times run some frames early, and would misplace every geotag.
    if (presentationTimes.size() == packetCount) {
        // Sorting gives the order of showing: stored times of 0.04, 0.12 and 0.08 become 0.04,
        // 0.08 and 0.12 for frames 0, 1 and 2. It needs a time from every packet, as one missing
        // would shift all later frames.
        std::ranges::sort(presentationTimes);
        for (std::uint64_t index = 0; index < packetCount; ++index)
            times[index] = presentationTimes[index];
    }
    return times;
}

QDateTime videoCreationTime(const QString& path, double duration) {
    const MediaFile file = openMediaFile(path);
    if (!file)
        return {};
    QDateTime end;
    const AVDictionaryEntry* entry = nullptr;
    // The empty key with this flag walks through all entries. The last matching one wins.
    while ((entry = av_dict_get(file->metadata, "", entry, AV_DICT_IGNORE_SUFFIX)))
        if (QByteArray(entry->key).contains("creation_time"))
            end = QDateTime::fromString(entry->value, Qt::ISODate);
    // A duration of 12.5 seconds moves the time back by 12500 ms. An invalid time stays invalid.
    return end.addMSecs(-qint64(duration * 1000));
}

StreamTelemetry readStreamTelemetry(const QString& path) {
    StreamTelemetry telemetry;
    forEachPacket(path, AVMEDIA_TYPE_DATA, Which::Last, [&](const Packet& packet) {
        const auto time = packet.decodingTime ? packet.decodingTime : packet.presentationTime;
        // Needs both a readable sample and a time. Of two samples with the same time, the later
        // one in the file stays.
        if (const auto sample = sampleOf(numbersOf(packet.payload)); sample && time)
            telemetry[*time] = *sample;
    });
    return telemetry;
}

std::optional<BundlePosePrior> posePriorAt(const StreamTelemetry& telemetry, double time) {
    // The first sample not before `time`; the one preceding it is therefore strictly earlier.
    const auto next = telemetry.lower_bound(time);
    if (next == telemetry.end())
        return {};
    const double untilNext = next->first - time;
    // Tested before looking for a previous sample, so that a hit on the very first one still gives
    // a result.
    if (untilNext <= kSameTimeTolerance * std::min(std::abs(next->first), std::abs(time)))
        return next->second;
    if (next == telemetry.begin())
        return {};

    const auto previous = std::prev(next);
    const double sincePrevious = time - previous->first;
    if (std::max(sincePrevious, untilNext) > kLongestTelemetryGap)
        return {};
    // Everything except the position comes from the nearer sample, the later one on a tie. The
    // divisor below is positive, because `previous` lies strictly before `time`.
    BundlePosePrior prior = (sincePrevious < untilNext ? previous : next)->second;
    prior.position = interpolatedPosition(previous->second.position, next->second.position,
                                          sincePrevious / (sincePrevious + untilNext));
    return prior;
}

} // namespace ImageExtraction
