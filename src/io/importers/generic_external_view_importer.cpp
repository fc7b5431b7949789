/*
 * Reads a delimited text file in which each record names a spherical image and gives its position
 * and, optionally, its orientation as a quaternion. `import` checks the columns, then passes each
 * record through the location getter and `readOrientation`, and `addView` loads the image from the
 * folder of the text file and adds the view to the group. A bad record or a missing image yields
 * an error status for that record.
 */
#include "io/importers/generic_external_view_importer.h"

#include "project/views/external_view.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <stdexcept>

namespace {

using SphericalImage = MorvaneExternalView::EmbeddedSphericalImage;

/// `columns` hold w, x, y and z. Files round these, so the quaternion is normalised.
std::optional<Eigen::Matrix3d> readOrientation(const DsvRecord& record, const std::array<int, 4>& columns) {
    // A file without orientation columns is valid, and its views get no rotation of their own.
    if (noneAssigned(columns))
        return Eigen::Matrix3d::Identity();
    const auto w = record.number(columns[0]);
    const auto xyz = record.numbers({columns[1], columns[2], columns[3]});
    if (!w || !xyz)
        return {};
    const Eigen::Quaterniond quaternion(*w, xyz->x(), xyz->y(), xyz->z());
    // Refuses a length that cannot be divided by: zero, vanishingly small, infinite or not a
    // number. Rounded values such as 0.5, 0.5, 0.5, 0.49, with a squared length of 0.9901, pass
    // and are scaled to length 1.
    if (!std::isnormal(quaternion.squaredNorm()))
        return {};
    return quaternion.normalized().toRotationMatrix();
}

std::unique_ptr<SphericalImage> loadImage(const QDir& folder, const QString& name) {
    // The name as written comes first: "pano1" is tried as "pano1", "pano1.png" and "pano1.jpg". A
    // candidate that cannot be opened or fully read gives way to the next.
    for (const char* suffix : {"", ".png", ".jpg"}) {
        const QFileInfo candidate(folder.absoluteFilePath(name + suffix));
        QFile file(candidate.filePath());
        if (!candidate.isFile() || !file.open(QIODevice::ReadOnly))
            continue;
        auto image = std::make_unique<SphericalImage>();
        image->format = candidate.suffix().toLower().toUtf8();
        image->data = file.readAll();
        // `readAll` returns what it got even after a failure, so only `error` tells whether the
        // data is complete.
        if (file.error() == QFile::NoError)
            return image;
    }
    return nullptr;
}

} // namespace

GenericExternalViewImporter::GenericExternalViewImporter(MorvaneExternalViewGroup::Ptr group, QObject* parent)
    : GenericImporter(parent), m_group(std::move(group)) {}

void GenericExternalViewImporter::setDefaults() {
    setDelimiterString(",");
    // Two commas in a row enclose an empty field; merging them would shift the later columns.
    setConsecutiveDelimitersAsOne(false);
    setCameraDirection(Y_AXIS);
    setColumnTypes({IMAGE_NAME, POSITION_EASTING, POSITION_NORTHING, POSITION_ELEVATION, ORIENTATION_W, ORIENTATION_X,
                    ORIENTATION_Y, ORIENTATION_Z});
}

// A quaternion with only some of its four columns assigned cannot be read, so it blocks the
// import, while none at all is accepted.
bool GenericExternalViewImporter::canImport() const {
    return columnOf(IMAGE_NAME) != kNoColumn && allOrNoneAssigned(orientationColumns()) && GenericImporter::canImport();
}

DsvImporter::Status GenericExternalViewImporter::import(Approximator::Proxy* progress, MorvaneCRS* targetCrs) {
    const auto resolved = beginImport(targetCrs, progress);
    if (!resolved)
        return Error;
    const int nameColumn = columnOf(IMAGE_NAME);
    // Wrong columns would fail for every record, so they throw here, before the group is touched.
    if (nameColumn == kNoColumn)
        throw std::runtime_error("No appropriate getter for image name");
    const std::array<int, 4> quaternionColumns = orientationColumns();
    if (!allOrNoneAssigned(quaternionColumns))
        throw std::runtime_error("No appropriate getter for orientation");
    const LocationGetter locationOf = locationGetter(*resolved);

    // Drops only the last suffix: "scan.v2.csv" names the group "scan.v2".
    m_group->setName(QFileInfo(fileName()).completeBaseName());
    const auto importRecord = [&](const DsvRecord& record) {
        const auto name = record.trimmedText(nameColumn);
        const auto orientation = readOrientation(record, quaternionColumns);
        // All three are read before the test, so `reject` learns of each part that failed, not
        // just the first.
        const auto location = locationOf(record);
        if (!name || !orientation || !location)
            return reject(record, name.has_value(), orientation.has_value(), location.has_value());
        return addView(*name, *location, *orientation);
    };
    return forEachRecordWithProgress(importRecord, progress);
}

CoordinateColumns GenericExternalViewImporter::coordinateColumns() const {
    return {columnsOf(POSITION_LON, POSITION_LAT, POSITION_ALT),
            columnsOf(POSITION_X, POSITION_Y, POSITION_Z),
            columnOf(POSITION_EASTING),
            columnOf(POSITION_NORTHING),
            columnOf(POSITION_SOUTHING),
            columnOf(POSITION_WESTING),
            columnOf(POSITION_ELEVATION)};
}

std::array<int, 4> GenericExternalViewImporter::orientationColumns() const {
    return columnsOf(ORIENTATION_W, ORIENTATION_X, ORIENTATION_Y, ORIENTATION_Z);
}

DsvImporter::Status GenericExternalViewImporter::addView(const QString& name, const Eigen::Vector3d& center,
                                                         const Eigen::Matrix3d& orientation) {
    // Loaded before the group is touched, so a record without a readable image adds no view.
    auto image = loadImage(QFileInfo(fileName()).absoluteDir(), name);
    if (!image)
        return Error;
    // Turns by 90 degrees about z, taking x to y and y to minus x. It stands on the left, so it
    // acts after the file's orientation.
    const Eigen::Matrix3d quarterTurn{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
    // `eval` makes the product a plain matrix, so both branches have the same type.
    const Eigen::Matrix3d toWorld = m_cameraDirection == Y_AXIS ? (quarterTurn * orientation).eval() : orientation;
    // The transpose of a rotation is its inverse, so the view receives the rotation from world to
    // image.
    m_group->addExternalViews(
        {std::make_shared<MorvaneExternalView>(name, center, toWorld.transpose(), std::move(image))});
    return Success;
}
