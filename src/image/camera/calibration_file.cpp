/*
 * Saves and loads the calibration of one camera, and registers a folder of them. Loading tries the
 * present container first and falls back on the older table form after any failure, so callers
 * need not know which form a file has. Both ways end in the same record, whose camera model may be
 * null. In the older form absent fields read as zero or empty instead of failing the import.
 */
#include "image/camera/calibration_file.h"

#include "container/data_file.h"
#include "core/legacy_table.h"
#include "image/camera/calibration_registry.h"
#include "image/camera/camera_codecs.h"
#include "image/camera/pinhole.h"

#include <QDir>
#include <QFile>

namespace {

/// A calibration in the older form takes a few hundred bytes; this keeps a wrongly picked file out of memory.
constexpr qint64 kLargestLegacyFile = 1 << 20;
constexpr std::uint8_t kLegacyRollingShutter = 2;

/// The fields of the two tables of the older form. After its coefficients a camera has the lock and the shutter's kind.
enum RecordField { kKind, kCamera, kCameraMake, kCameraModel, kLensMake, kLensModel, kFocalLength, kImageSize };
enum CameraField { kCameraSize, kFocal, kPrincipalPoint, kFirstCoefficient };

// Loaded at the first call and then shared by saving and importing.
const avro::ValidSchema& cameraParametersSchema() {
    static const avro::ValidSchema schema =
        MorvaneAvro::loadSchema(":/avro/camera_parameters.json", "camera parameters");
    return schema;
}

template <class T>
T valueOrZero(const LegacyTable& table, int field) {
    return table.value<T>(field).value_or(T{});
}

QSize sizeField(const LegacyTable& table, int field) {
    const auto [width, height] = valueOrZero<std::array<std::int32_t, 2>>(table, field);
    return {width, height};
}

/// The codes of the kinds are the numbers of `IntrinsicType`.
std::shared_ptr<CameraModel> cameraFromLegacyTable(std::uint8_t kind, const LegacyTable& table) {
    const auto type = multiview::IntrinsicType(kind);
    // Made to learn whether the type is known and how many parameters it takes.
    const auto empty = Pinhole::create(type);
    if (!empty)
        return nullptr;
    const auto [ppx, ppy] = valueOrZero<std::array<double, 2>>(table, kPrincipalPoint);
    std::vector<double> parameters = {valueOrZero<double>(table, kFocal), ppx, ppy};
    // Coefficients have no stored count, so the lock's place depends on the type. With six
    // parameters in all, three are coefficients in fields 3 to 5, the lock is field 6 and the
    // shutter field 7.
    int field = kFirstCoefficient;
    while (parameters.size() < empty->parameters().size())
        parameters.push_back(valueOrZero<double>(table, field++));

    std::shared_ptr<CameraModel> model = Pinhole::create(type, sizeField(table, kCameraSize), parameters);
    model->setLocked(valueOrZero<std::uint8_t>(table, field) != 0);
    if (valueOrZero<std::uint8_t>(table, field + 1) == kLegacyRollingShutter)
        model->setShutter(multiview::ShutterType::Rolling);
    model->makeIntrinsic();
    return model;
}

// Without a camera table, or with an unknown kind, the record still comes back, with a null
// camera.
CameraIntrinsicParameters readLegacyCameraIntrinsicParameters(const LegacyTable& table) {
    const std::optional<LegacyTable> camera = table.table(kCamera);
    return {.camera_make = table.string(kCameraMake),
            .camera_model = table.string(kCameraModel),
            .lens_make = table.string(kLensMake),
            .lens_model = table.string(kLensModel),
            .focal_length = valueOrZero<double>(table, kFocalLength),
            .image_size = sizeField(table, kImageSize),
            .camera = camera ? cameraFromLegacyTable(valueOrZero<std::uint8_t>(table, kKind), *camera) : nullptr};
}

std::shared_ptr<CameraIntrinsicParameters> importLegacyFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    try {
        // A longer file is cut off at 1 MiB, not refused here.
        const LegacyTable root = LegacyTable::root(file.read(kLargestLegacyFile));
        return std::make_shared<CameraIntrinsicParameters>(readLegacyCameraIntrinsicParameters(root));
    } catch (const LegacyTableError&) {
        return nullptr;
    }
}

} // namespace

void saveCameraParameters(const CameraIntrinsicParameters& record, const QString& path) {
    MorvaneAvro::saveDataFile(path, cameraParametersSchema(), nullptr,
                              [&](avro::Encoder& encoder) { avro::encode(encoder, record); });
}

std::shared_ptr<CameraIntrinsicParameters> importCameraParameters(const QString& path) {
    // Fetched outside the `try`, so that a schema that fails to load is reported and not taken for
    // a file in the older form.
    const avro::ValidSchema& schema = cameraParametersSchema();
    try {
        // A record left half filled by an exception is dropped; the older form starts with a fresh
        // one.
        auto record = std::make_shared<CameraIntrinsicParameters>();
        MorvaneAvro::readDataFile(path, schema, nullptr,
                                  [&](avro::Decoder& decoder) { avro::decode(decoder, *record); });
        return record;
    } catch (const std::exception&) {
        return importLegacyFile(path);
    }
}

bool listBuiltinCalibrations(const QString& folder) {
    bool allRead = true;
    // A missing folder lists nothing and so gives true. Sorting by name settles which of two files
    // with the same identifier stays: the later one replaces the earlier.
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.Qvcamera"}, QDir::Files, QDir::Name)) {
        if (auto record = importCameraParameters(file.filePath()))
            registerBuiltinCalibration(std::move(record));
        else
            allRead = false;
    }
    return allRead;
}
