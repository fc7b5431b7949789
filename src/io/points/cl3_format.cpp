/*
 * Saves and loads point clouds as binary CL3: a fixed header, then blocks of a point count, a
 * spare byte and the point records. `headerOf` writes the file header together with the head of
 * the single block that a save makes, and the records follow directly. A load takes any number of
 * blocks into one cloud. A change of layout concerns both `headerOf` with the loop in `save` and
 * `load` with `readBlock`.
 */
#include "io/points/cl3_format.h"

#include "io/formats/cloud_filling.h"
#include "io/formats/cloud_save_notes.h"
#include "io/formats/format_kit.h"
#include "io/formats/input_stream.h"
#include "project/cloud/point_cloud.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QtEndian>

namespace {

using Position = std::array<double, 3>;

constexpr const char* kTag = "CL3_0.7";
constexpr int kTagBytes = 32;
constexpr int kTextBytes = 110;
/// The position, and a float that means nothing to us.
constexpr std::size_t kPointBytes = sizeof(Position) + sizeof(float);
constexpr std::size_t kColorBytes = 3;

// The five texts and the time fill 32 + 12 + 4 + 4 + 12 + 14 = 78 bytes, padded to 110. Colour
// flag, block count, point count and a zero byte bring this to 120. `field` cuts longer texts,
// which would shift the fields behind them.
std::string headerOf(std::size_t points, bool colors) {
    const auto field = [](const QString& text, int width) { return text.toUtf8().leftJustified(width, '\0', true); };
    const QByteArray version = field(QCoreApplication::applicationVersion(), 4);
    QByteArray text = field(kTag, kTagBytes) + field(QCoreApplication::applicationName(), 12) + version + version +
                      field("000001", 12) + QDateTime::currentDateTime().toString("yyyyMMddHHmmss").toUtf8();
    std::string header = text.leftJustified(kTextBytes, '\0').toStdString();
    header += char(colors);
    // The block count is big-endian, unlike the point count: on a little-endian machine the
    // swapped 1 goes out as 00 00 00 01, which `load` turns back.
    io::appendLittle<std::int32_t>(header, qToBigEndian<std::int32_t>(1));
    io::appendLittle<std::int32_t>(header, points);
    return header + '\0';
}

void readBlock(io::InputStream& input, bool colors, const io::FileUnits& units, MorvaneCloud& cloud) {
    const auto count = input.takeLittle<std::uint32_t>();
    input.take(1);
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto position = io::loadLittle<Position>(input.take(kPointBytes));
        PointXYZRGBL& point = io::appendPoint(cloud, units.fromFile(Eigen::Vector3d(position.data())));
        if (const std::uint8_t* color = colors ? input.take(kColorBytes) : nullptr)
            point.setRgb(color[0], color[1], color[2]);
    }
}

} // namespace

LoadSaveStatus CL3LoadSaveFormat::save(const LoadSaveContext& context, const MorvanePointCloud& cloud) const {
    LoadSaveStatus status = io::attempt(io::kSavePointCloud, "CL3", [&] {
        // The point count goes into a signed 32-bit field, so more than 2,147,483,647 points are
        // refused before the output file is set up.
        if (cloud.size() > std::numeric_limits<std::int32_t>::max())
            throw FileError(FileReason::kWrite);
        const io::FileUnits units(context);
        io::OutputFile file(context.path);
        file.write(headerOf(cloud.size(), colors));
        file.writeEach(cloud.size(), *context.progress, [&](std::string& bytes, std::size_t index) {
            const Eigen::Vector3d position = units.toFile(cloud.worldPosition(index));
            io::appendLittle<Position>(bytes, {position.x(), position.y(), position.z()});
            io::appendLittle<float>(bytes, 1);
            if (const PointXYZRGBL& point = cloud.point(index); colors)
                bytes += {char(point.red()), char(point.green()), char(point.blue())};
        });
        file.commit();
    });
    io::tellCloudLeftOut(status, cloud, "CL3", {.colors = colors ? io::CloudPart::Kept : io::CloudPart::NotChosen});
    return status;
}

LoadSaveStatus CL3LoadSaveFormat::load(const LoadSaveContext& context, MorvanePointCloud::Ptr& cloud) const {
    return io::attempt(io::kLoadPointCloud, "CL3", [&] {
        io::InputStream input(context.path, *context.progress);
        const auto* text = reinterpret_cast<const char*>(input.take(kTextBytes));
        if (QByteArray(text, qstrnlen(text, kTagBytes)).trimmed() != kTag)
            throw FileError(FileReason::kVersion);
        const bool hasColors = *input.take(1) == 1;
        std::int64_t announcedBlocks = qFromBigEndian<std::int32_t>(input.take(4));

        const io::FileUnits units(context);
        // Sized by the bytes present, not by the counts in the file, which may be wrong. For one
        // block of 1000 coloured points, 31,005 / 31 gives 1000; the five bytes of the block's
        // head fall away in the division.
        io::reservePoints(*cloud, input.remaining() / (kPointBytes + hasColors * kColorBytes));
        // Goes on while blocks are announced or bytes remain, so blocks beyond the announced
        // number load too. The counter then falls below zero, with 64 bits to spare it an
        // overflow.
        while (announcedBlocks-- > 0 || input.remaining() > 0)
            readBlock(input, hasColors, units, *cloud);
        cloud->resetHistory();
        cloud->rebuildPointClasses();
    });
}
