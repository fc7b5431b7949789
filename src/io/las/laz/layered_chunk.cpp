/*
 * Rebuilds the points of a chunk in which each field has its own compressed stream. The chunk is
 * first cut into its first record, a table of sizes and the streams; the first point then comes
 * straight from its record, and each later one is decoded as a change to the last point of its
 * scanner channel. Predictions are kept per channel while the decoders are shared by all channels,
 * so points can only be read in order. For each point, the model of the channel just left reads
 * what changes, and the model of the channel entered reads the point itself.
 */
#include "io/las/laz/chunks.h"
#include "io/las/laz/field_models.h"

#include <optional>

namespace laz {
namespace {

constexpr int kChannels = 4;

/// In the order of the file. Each extra byte, and the infrared channel, adds one more.
enum Layer { kPlan, kHeight, kClass, kFlags, kIntensity, kScanAngle, kUserData, kSource, kTime, kColor, kLayersRead };

/// The streams of a chunk. A field that never changes has none.
class Layers {
public:
    Layers(std::span<const std::uint8_t> chunk, const Layout& layout) : m_rest(chunk) {
        // The table has a size for every layer, including those that are skipped. Format 7 with 2
        // extra bytes gives 9 + 1 + 2 = 12 sizes, or 48 bytes. A wrong count would shift the start
        // of every stream.
        const std::size_t count = kColor + (layout.pointFormat - 6) + layout.extraBytes();
        const std::size_t firstRecordAndPointCount = layout.recordLength + sizeof(std::uint32_t);
        take(firstRecordAndPointCount);
        const auto sizes = take(count * sizeof(std::uint32_t));
        // Streams follow each other without gaps, so each one must be taken, even if it is not
        // decoded, to find the next. Infrared and extra bytes come last and can be left where they
        // are.
        for (int layer = 0; layer < (layout.format().colorOffset ? kLayersRead : kColor); ++layer)
            if (const auto stream = take(io::loadLittle<std::uint32_t>(&sizes[layer * sizeof(std::uint32_t)]));
                !stream.empty())
                m_decoders[layer].emplace(stream);
    }

    // Null for a layer without a stream, so callers test before use. The plan layer is the
    // exception: decompressLayered checks it once, before the first point is read.
    Decoder* operator[](Layer layer) { return m_decoders[layer] ? &*m_decoders[layer] : nullptr; }

    /// The fields of the layers that are not decoded and hold something.
    std::uint16_t unreadFields() const {
        // These layers can be passed over without harm to the others because no other stream
        // depends on their values.
        constexpr std::pair<Layer, std::uint16_t> kUnread[] = {{kFlags, las::kLayeredFlags},
                                                               {kScanAngle, las::kScanAngle},
                                                               {kUserData, las::kUserData},
                                                               {kSource, las::kPointSourceId}};
        std::uint16_t fields = 0;
        for (const auto& [layer, field] : kUnread)
            fields |= m_decoders[layer] ? field : 0;
        return fields;
    }

private:
    std::span<const std::uint8_t> take(std::size_t count) {
        // The check has to come first, because subspan and first are undefined beyond the end of
        // the span.
        if (count > m_rest.size())
            throw DamagedFile("A chunk ends early");
        return std::exchange(m_rest, m_rest.subspan(count)).first(count);
    }

    std::span<const std::uint8_t> m_rest;
    std::array<std::optional<Decoder>, kLayersRead> m_decoders;
};

/// Returns of one kind share their predictions. A row is a number of returns, a column a return number.
int returnKind(const las::Point& point) {
    // Both indices must stay below 16. Return 2 of 3 is row 3, column 2, which gives kind 4. The
    // highest kind is 5, so doubling it and adding the time bit gives at most 11, within the 16
    // kinds that codePlan accepts.
    static constexpr const char* kKinds[16] = {
        "0123453445555555", "1013333333333333", "2124444444433333", "3345444444444444",
        "4344544444444444", "5344454444444444", "3344445444444444", "4344444544444444",
        "4344444454444444", "5344444445444444", "5344444444544444", "5334444444455444",
        "5334444444455544", "5334444444445554", "5334444444444555", "5334444444444455"};
    return kKinds[point.returnCount][point.returnNumber] - '0';
}

/// What differs from the point before. The two lowest bits say how the return number moved.
enum Change { kReturnStep = 3, kReturnCountChange = 4, kTimeChange = 16, kChannelChange = 64 };

/// The predictions for the points of one scanner channel.
class ChannelModel {
public:
    // A channel met later in the chunk starts from the last point of the channel before it. The
    // time model gets false because kTimeChange already tells whether a time repeats.
    explicit ChannelModel(const las::Point& first)
        : m_last(first), m_position(first.position[2]), m_time(std::bit_cast<std::uint64_t>(first.gpsTime), false) {
        m_intensities.fill(first.intensity);
    }

    const las::Point& last() const { return m_last; }

    std::uint32_t readChanges(Decoder& plan) {
        // Return numbers and m_timeChanged are still those of this channel's last point here, as
        // readPoint updates them afterwards. A single return that came with a new time uses
        // context 1 + 2 + 4 = 7.
        return plan.symbol(m_changes[isFirst() + 2 * isLast() + 4 * m_timeChanged]);
    }
    // From 1 to 3, never 0, since it is read only when the channel is known to change.
    int readChannelStep(Decoder& plan) { return plan.symbol(m_channelSteps) + 1; }

    const las::Point& readPoint(Layers& layers, std::uint32_t changes) {
        m_timeChanged = changes & kTimeChange;
        // Returns go first: the contexts of position, height, class and intensity all depend on
        // the new return number and count.
        readReturns(*layers[kPlan], changes);
        m_position.codePlan(*layers[kPlan], m_last.position, {}, 2 * returnKind(m_last) + m_timeChanged,
                            m_last.returnCount == 1);
        if (layers[kHeight])
            m_last.position[2] = m_position.codeHeight(*layers[kHeight], 0, m_last.returnNumber, m_last.returnCount);
        // Only the low five bits of the last class choose the model, so classes 2 and 34 share
        // one. A single return after class 2 uses model 2 * 2 + 1 = 5.
        if (layers[kClass])
            m_last.classification =
                layers[kClass]->symbol(m_classes[2 * (m_last.classification & 31) + (isFirst() && isLast())]);
        if (layers[kIntensity]) {
            // The place is 0 for a middle return, 1 for the last, 2 for the first and 3 for a
            // single one. Each place remembers two intensities, with and without a new time, so a
            // single return with a new time is predicted from slot 2 * 3 + 1 = 7.
            const int place = 2 * isFirst() + isLast();
            std::uint16_t& intensity = m_intensities[2 * place + m_timeChanged];
            m_last.intensity = intensity = m_intensity.code(*layers[kIntensity], intensity, 0, place);
        }
        if (layers[kTime] && m_timeChanged)
            m_last.gpsTime = std::bit_cast<double>(m_time.code(*layers[kTime], 0));
        return m_last;
    }

private:
    bool isFirst() const { return m_last.returnNumber == 1; }
    // Number and count are decoded separately, so the number can exceed the count; such a return
    // counts as last.
    bool isLast() const { return m_last.returnNumber >= m_last.returnCount; }

    void readReturns(Decoder& plan, std::uint32_t changes) {
        if (changes & kReturnCountChange)
            m_last.returnCount = plan.symbol(m_returnCounts[m_last.returnCount]);
        std::uint8_t& number = m_last.returnNumber;
        // Adding 15 modulo 16 steps back by one. Step 3 stands for other moves: with a new time
        // the number is read outright, otherwise as a jump of 2 to 14, since 0, 1 and 15 have
        // steps of their own. From 3, symbol 4 leads to 3 + 2 + 4 = 9.
        if (const std::uint32_t step = changes & kReturnStep; step != kReturnStep)
            number = (number + std::array{0, 1, 15}[step]) % 16;
        else if (m_timeChanged)
            number = plan.symbol(m_returnNumbers[number]);
        else
            number = (number + 2 + plan.symbol(m_returnJumps)) % 16;
    }

    las::Point m_last;
    bool m_timeChanged = false;
    ContextModels m_changes{8, 128};
    SymbolModel m_channelSteps{kChannels - 1};
    ContextModels m_returnCounts{16, 16};
    ContextModels m_returnNumbers{16, 16};
    SymbolModel m_returnJumps{13};
    PositionModel m_position;
    ContextModels m_classes{64, 256};
    IntegerModel m_intensity{16, 4};
    std::array<std::uint16_t, 8> m_intensities;
    TimeModel m_time;
};

class ColorReader {
public:
    using Color = decltype(las::Point::color);

    ColorReader(const Color& first, int channel) : m_current(channel) {
        m_channels[channel].emplace().last = std::bit_cast<ColorModel::Color>(first);
    }

    /// On a return to a channel seen before, the format takes that channel's model but keeps, and updates, the last
    /// colour of the channel that it leaves.
    Color read(Decoder& decoder, int channel) {
        // The current channel always has an entry, made by the constructor or by an earlier read.
        // Going from channel 1 back to a known channel 0 predicts from channel 1's colour and
        // overwrites it; the next read in channel 0 starts from channel 0's own older colour.
        ColorModel::Color* last = &m_channels[std::exchange(m_current, channel)]->last;
        if (!m_channels[channel])
            last = &(m_channels[channel].emplace().last = *last);
        *last = m_channels[channel]->model.code(decoder, *last, {});
        return std::bit_cast<Color>(*last);
    }

private:
    struct Channel {
        ColorModel model;
        ColorModel::Color last;
    };

    std::array<std::optional<Channel>, kChannels> m_channels;
    int m_current;
};

} // namespace

std::vector<las::Point> decompressLayered(std::span<const std::uint8_t> chunk, std::uint32_t count,
                                          const Layout& layout, las::UnkeptFields& unkept) {
    constexpr int kChannelOffset = 15;
    Layers layers(chunk, layout);
    if (count > 1 && !layers[kPlan])
        throw DamagedFile("A chunk holds no positions");

    // A field without a layer keeps the first point's value throughout the chunk.
    std::uint16_t held = layout.format().unkeptFieldsOf(chunk.data());
    std::vector points{layout.format().unpack(chunk.data())};
    // The count may be damaged, so the reservation is capped by the chunk's size; the vector still
    // grows beyond it when needed.
    points.reserve(std::min<std::size_t>(count, chunk.size()));
    int channel = chunk[kChannelOffset] >> 4 & 3;
    std::array<std::optional<ChannelModel>, kChannels> channels;
    channels[channel].emplace(points[0]);
    ColorReader colors(points[0].color, channel);

    while (points.size() < count) {
        ChannelModel& previous = *channels[channel];
        const std::uint32_t changes = previous.readChanges(*layers[kPlan]);
        if (changes & kChannelChange) {
            channel = (channel + previous.readChannelStep(*layers[kPlan])) % kChannels;
            held |= channel != 0 ? las::kScannerChannel : 0;
        }
        // An empty entry is never the one that `previous` refers to, so filling it leaves that
        // reference valid.
        if (!channels[channel])
            channels[channel].emplace(previous.last());
        las::Point& point = points.emplace_back(channels[channel]->readPoint(layers, changes));
        // Colours learn the channel only at the point where it changes; all others count as channel 0.
        if (layers[kColor])
            point.color = colors.read(*layers[kColor], changes & kChannelChange ? channel : 0);
    }
    unkept |= {.held = held, .unread = layers.unreadFields()};
    return points;
}

} // namespace laz
