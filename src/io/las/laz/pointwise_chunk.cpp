/*
 * Packs and unpacks chunks that keep all fields of a record together in one stream, one record
 * after another. The first record is stored as it is and seeds the models; every later one is
 * coded against the record before it. Compressing and decompressing run the same model code, once
 * with an Encoder and once with a Decoder, so both sides update their predictions in step. Any
 * change to the order of coding, or to when a prediction is updated, therefore changes the format.
 */
#include "io/las/laz/chunks.h"
#include "io/las/laz/field_models.h"

using io::loadLittle;
using io::storeLittle;

namespace laz {
namespace {

/// The first twenty bytes of a record.
struct BaseFields {
    PositionModel::Position position;
    std::uint16_t intensity;
    // Return number in bits 0 to 2, number of returns in bits 3 to 5, scan direction in bit 6. The
    // value 81 is 64 + 2 * 8 + 1: return 1 of 2, direction 1.
    std::uint8_t returns;
    std::uint8_t classification;
    std::uint8_t scanAngle;
    std::uint8_t userData;
    std::uint16_t source;

    int returnNumber() const { return returns & 7; }
    int returnCount() const { return returns >> 3 & 7; }
    int scanDirection() const { return returns >> 6 & 1; }

    /// Returns of one kind share their predictions.
    int returnKind() const {
        // A row is a number of returns, a column a return number. A single return is kind 0, the
        // first of two is 1 and the last of two is 2. Kinds stay below 16, the size of the tables
        // they index.
        static constexpr std::uint8_t kKinds[8][8] = {{15, 14, 13, 12, 11, 10, 9, 8},  {14, 0, 1, 3, 6, 10, 10, 9},
                                                      {13, 1, 2, 4, 7, 11, 11, 10},    {12, 3, 4, 5, 8, 12, 12, 11},
                                                      {11, 6, 7, 8, 9, 13, 13, 12},    {10, 10, 11, 12, 13, 14, 14, 13},
                                                      {9, 10, 11, 12, 13, 14, 15, 14}, {8, 9, 10, 11, 12, 13, 14, 15}};
        return kKinds[returnCount()][returnNumber()];
    }
};
// Records are loaded into and stored from this struct whole, so its members must follow the
// record's order without padding: 12 + 2 + 4 + 2 bytes.
static_assert(sizeof(BaseFields) == 20);

class BaseModel {
public:
    explicit BaseModel(const BaseFields& first) : m_last(first) {}

    const BaseFields& code(auto& coder, const BaseFields& point) {
        // The attributes must come before the position, which picks its predictions by the new
        // return number and count.
        codeAttributes(coder, point);
        m_position.codePlan(coder, m_last.position, point.position, m_last.returnKind(), m_last.returnCount() == 1);
        m_last.position[2] =
            m_position.codeHeight(coder, point.position[2], m_last.returnNumber(), m_last.returnCount());
        return m_last;
    }

private:
    enum Change { kSource = 1, kUserData = 2, kScanAngle = 4, kClass = 8, kIntensity = 16, kReturns = 32 };

    std::uint32_t changesTo(const BaseFields& point) const {
        // Intensity is compared with the last one of the same kind of return, not with the
        // previous record, because that is what it is predicted from. If only intensity and source
        // differ, the symbol is 16 + 1 = 17.
        return (point.returns != m_last.returns) * kReturns |
               (point.intensity != m_intensities[point.returnKind()]) * kIntensity |
               (point.classification != m_last.classification) * kClass |
               (point.scanAngle != m_last.scanAngle) * kScanAngle | (point.userData != m_last.userData) * kUserData |
               (point.source != m_last.source) * kSource;
    }

    void codeAttributes(auto& coder, const BaseFields& point) {
        const std::uint32_t changes = coder.symbol(m_changes, changesTo(point));
        if (changes & kReturns)
            m_last.returns = coder.symbol(m_returns[m_last.returns], point.returns);
        // The kind is taken after the returns are updated, so that a decoder, which learns them
        // only now, finds the same kind as the encoder.
        const int kind = m_last.returnKind();
        if (changes & kIntensity)
            m_intensities[kind] = m_intensity.code(coder, m_intensities[kind], point.intensity, std::min(kind, 3));
        // Needed even without an intensity change: if the kind differs from the last record's, the
        // remembered intensity usually does too.
        m_last.intensity = m_intensities[kind];
        if (changes & kClass)
            m_last.classification = coder.symbol(m_classes[m_last.classification], point.classification);
        if (changes & kScanAngle)
            m_last.scanAngle = codeByte(coder, m_scanAngles[m_last.scanDirection()], m_last.scanAngle, point.scanAngle);
        if (changes & kUserData)
            m_last.userData = coder.symbol(m_userData[m_last.userData], point.userData);
        if (changes & kSource)
            m_last.source = m_source.code(coder, m_last.source, point.source);
    }

    BaseFields m_last;
    // These start at 0, not at the first record's intensity, as does the height in m_position. A
    // second record that repeats a first intensity of 40 is thus still coded as a change from 0.
    std::array<std::uint16_t, 16> m_intensities{};
    SymbolModel m_changes{64};
    ContextModels m_returns{256, 256};
    IntegerModel m_intensity{16, 4};
    ContextModels m_classes{256, 256};
    ContextModels m_scanAngles{2, 256};
    ContextModels m_userData{256, 256};
    IntegerModel m_source{16, 1};
    PositionModel m_position{0};
};

/// Codes the records that follow the first one of a chunk, which is stored as it is.
class RecordModel {
public:
    // The time model reads its offset from m_format, so m_format must stay declared before it. In
    // a format without times the offset is 0 and the model is seeded with other bytes, but code
    // never uses it then.
    RecordModel(const std::uint8_t* first, const Layout& layout)
        : m_format(layout.format()),
          m_last(first, first + layout.recordLength),
          m_base(loadLittle<BaseFields>(first)),
          m_time(loadLittle<std::uint64_t>(first + m_format.gpsTimeOffset), true),
          m_extraBytes(layout.extraBytes(), 256) {}

    /// The result lasts until the next call.
    const std::uint8_t* code(auto& coder, const std::uint8_t* record) {
        using Color = ColorModel::Color;
        storeLittle<BaseFields>(&m_last[0], m_base.code(coder, loadLittle<BaseFields>(record)));
        // Offset 0 means that the format lacks the field, as the start of a record belongs to the
        // position.
        if (const int at = m_format.gpsTimeOffset)
            storeLittle<std::uint64_t>(&m_last[at], m_time.code(coder, loadLittle<std::uint64_t>(record + at)));
        if (const int at = m_format.colorOffset)
            storeLittle<Color>(&m_last[at],
                               m_color.code(coder, loadLittle<Color>(&m_last[at]), loadLittle<Color>(record + at)));
        // Each extra byte has its own model and is predicted from the same byte of the last
        // record. With a format of 28 bytes and records of 30, bytes 28 and 29 use models 0 and 1.
        for (std::size_t at = m_format.length; at < m_last.size(); ++at)
            m_last[at] = codeByte(coder, m_extraBytes[at - m_format.length], m_last[at], record[at]);
        return m_last.data();
    }

private:
    las::RecordFormat m_format;
    io::Bytes m_last;
    BaseModel m_base;
    TimeModel m_time;
    ColorModel m_color;
    ContextModels m_extraBytes;
};

} // namespace

// Expects whole records, and at least one, because the first is copied and seeds the model
// unchecked.
io::Bytes compressPointwise(std::span<const std::uint8_t> records, const Layout& layout) {
    io::Bytes chunk(records.begin(), records.begin() + layout.recordLength);
    RecordModel model(records.data(), layout);
    Encoder encoder(chunk);
    for (std::size_t at = layout.recordLength; at < records.size(); at += layout.recordLength)
        model.code(encoder, &records[at]);
    // The encoder still holds the end of the stream until this call, so it must precede the
    // return.
    encoder.finish();
    return chunk;
}

std::vector<las::Point> decompressPointwise(std::span<const std::uint8_t> chunk, std::uint32_t count,
                                            const Layout& layout, las::UnkeptFields& unkept) {
    // Unpacking, seeding the model and finding the start of the stream all rely on a complete
    // first record.
    if (std::ssize(chunk) < layout.recordLength)
        throw DamagedFile("A chunk ends early");
    const las::RecordFormat& format = layout.format();
    std::vector points{format.unpack(chunk.data())};
    las::UnkeptBytes held(format.extended);
    held.add(chunk.data());
    points.reserve(std::min<std::size_t>(count, chunk.size()));
    RecordModel model(chunk.data(), layout);
    Decoder decoder(chunk.subspan(layout.recordLength));
    while (points.size() < count) {
        // The decoder ignores the values it is given, but code still loads fields from its
        // argument, so a complete record has to be passed; the first one serves. The result must
        // be used before the next turn overwrites it.
        const std::uint8_t* record = model.code(decoder, chunk.data());
        points.push_back(format.unpack(record));
        held.add(record);
    }
    unkept |= {.held = format.unkeptFieldsOf(held.bytes().data())};
    return points;
}

} // namespace laz
