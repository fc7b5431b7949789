/*
 * Saves camera paths as Avro containers and loads them from either a container or a legacy table.
 * Loading tries the container first and turns to the table when that fails, so the messages a user
 * sees about a bad file come from the legacy reader. The codec at the top serves both saving and
 * loading of containers.
 */
#include "project/persistence/camera_path_file.h"

#include "container/data_file.h"
#include "core/files/file_io.h"
#include "core/legacy_table.h"
#include "core/progress/approximator_halter.h"
#include "project/persistence/object_codecs.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace avro {

template <>
struct Codec<CameraPath::Position> {
    static auto fields(auto& position) { return std::tie(position.center, position.rotation); }
};

void Codec<CameraPath>::encode(Encoder& encoder, const CameraPath& path) {
    // Avro's binary form carries no field names, so `decode` must read in exactly this order.
    avro::encode(encoder, path.description(), path.positions(), path.duration(), path.created(), path.modified());
}

void Codec<CameraPath>::decode(Decoder& decoder, CameraPath& path) {
    path = {};
    path.setDescription(decoded<QString>(decoder));
    decoder.decodeArray([&] { path.addPosition(decoded<CameraPath::Position>(decoder)); });
    path.setDuration(decoder.decodeInt());
    // Read ahead of the call below, because C++ does not fix the order in which arguments are
    // evaluated and both times come from the same stream.
    const auto created = decoded<QDateTime>(decoder);
    path.setTimes(created, decoded<QDateTime>(decoder));
}

} // namespace avro

namespace {

// Field numbers of the legacy tables. `kUnused` holds its place so that `kCreated` stays 3.
enum RootField { kPositions, kDescription, kUnused, kCreated, kModified };
enum PositionField { kCenter, kRotation };

avro::ValidSchema cameraPathSchema() {
    return MorvaneAvro::loadSchema(":/avro/camera_path.json", "camera path");
}

[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

/// Null when the file is no sound container.
CameraPath::Ptr readContainer(const QString& filePath, Approximator::Proxy* progress) {
    CameraPath::Ptr path;
    try {
        MorvaneAvro::readDataFile(filePath, cameraPathSchema(), progress,
                                  [&](avro::Decoder& decoder) { avro::decode(decoder, path); });
    } catch (const StopError&) {
        // A stop has to reach the caller; taken for an unreadable container, it would start the
        // legacy reader instead.
        throw;
    } catch (const std::exception&) {
        return nullptr;
    }
    return path;
}

CameraPath::Position legacyPosition(const LegacyTable& table) {
    const auto center = table.value<std::array<double, 3>>(kCenter);
    const auto rows = table.value<std::array<double, 9>>(kRotation);
    if (!center || !rows)
        throw LegacyTableError();
    // The nine numbers are stored row by row, while Eigen fills a matrix column by column, hence
    // the transpose: 1 to 9 give a first row of 1, 2, 3.
    return {Eigen::Vector3d(center->data()), Eigen::Matrix3d(rows->data()).transpose()};
}

QDateTime legacyTime(const std::optional<LegacyTable>& table) {
    // A missing table is no error and gives a null time.
    return table ? QDateTime::fromString(table->string(0), Qt::ISODate) : QDateTime();
}

CameraPath::Ptr legacyPath(const LegacyTable& root) {
    auto path = std::make_shared<CameraPath>();
    for (const LegacyTable& position : root.tables(kPositions))
        path->addPosition(legacyPosition(position));
    path->setDescription(root.string(kDescription));
    root.value<std::int32_t>(kUnused); // Only to check that it lies in the file.
    path->setTimes(legacyTime(root.table(kCreated)), legacyTime(root.table(kModified)));
    return path;
}

CameraPath::Ptr readLegacy(const QString& filePath, Approximator::Proxy* progress) {
    if (!QFileInfo::exists(filePath))
        fail(QCoreApplication::translate("CameraPath", "error_no_file"));
    std::vector<char> bytes;
    // The size is passed on as an int below, so larger files are refused here.
    if (!readFileWithHalt(filePath, bytes, progress) || bytes.size() > std::numeric_limits<int>::max())
        fail(QCoreApplication::translate("CameraPath", "load_error_read"));
    try {
        // `fromRawData` does not copy, so `bytes` must outlive the table, which is gone once this
        // statement ends.
        return legacyPath(LegacyTable::root(QByteArray::fromRawData(bytes.data(), static_cast<int>(bytes.size()))));
    } catch (const LegacyTableError&) {
        fail(QCoreApplication::translate("CameraPath", "error_invalid_file"));
    }
}

} // namespace

CameraPath::Ptr loadCameraPath(const QString& filePath, Approximator::Proxy* progress) {
    const CameraPath::Ptr path = readContainer(filePath, progress);
    return path ? path : readLegacy(filePath, progress);
}

void saveCameraPath(const CameraPath& path, const QString& filePath, Approximator::Proxy* progress) {
    MorvaneAvro::saveDataFile(filePath, cameraPathSchema(), progress,
                              [&](avro::Encoder& encoder) { avro::encode(encoder, path); });
}
