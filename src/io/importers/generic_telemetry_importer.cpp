/*
 * Turns each record of a text file into an edited pose prior for the image it names. `columns`
 * gathers the assigned columns, `canImport` refuses sets that are half filled or contradict each
 * other, and `import` then runs each record through a `ViewGetter`, which finds the view, and a
 * `PriorReader`, which fills a copy of its prior. The copy goes back into the scene only when the
 * whole record could be read. Position columns are optional, so a file may bring angles,
 * precisions or speeds alone.
 */
#include "io/importers/generic_telemetry_importer.h"

#include "crs/cs_handler.h"
#include "crs/units.h"
#include "io/importers/editable_prior.h"
#include "project/images/image_set.h"

#include <Eigen/Geometry>
#include <QHash>

#include <cmath>
#include <stdexcept>

using Eigen::Vector3d;

// Column numbers grouped as they are read together, with `kNoColumn` for those not assigned. The
// place within a group carries meaning, as the readers take the numbers by index.
struct GenericTelemetryImporter::Columns {
    ColumnTriple image; ///< By name, from 0, from 1.
    ColumnTriple yawPitchRoll;
    ColumnTriple relativeAngles;
    ColumnTriple omegaPhiKappa;
    ColumnTriple axisPrecision;
    ColumnTriple horizontalVerticalPrecision; ///< The horizontal one twice, for x and y.
    std::array<int, 2> horizontalSpeed;
    int verticalSpeed;
    ColumnTriple angularSpeed;
    int relativeHeight;
    int readoutTime;

    // Exactly one of the three image columns must be assigned, so two of them count as missing.
    // Relative angles need yaw, pitch and roll beside them, which in turn exclude omega, phi and
    // kappa. A vertical speed needs both horizontal ones. Relative height and readout time stand
    // alone and are not checked.
    bool areConsistent() const {
        const bool oneImageColumn = std::ranges::count(image, kNoColumn) == 2;
        const bool angles = allAssigned(yawPitchRoll) ? allOrNoneAssigned(relativeAngles) && noneAssigned(omegaPhiKappa)
                                                      : noneAssigned(yawPitchRoll) && noneAssigned(relativeAngles) &&
                                                            allOrNoneAssigned(omegaPhiKappa);
        const bool precisions = allAssigned(axisPrecision)
                                    ? noneAssigned(horizontalVerticalPrecision)
                                    : noneAssigned(axisPrecision) && allOrNoneAssigned(horizontalVerticalPrecision);
        const bool speeds =
            allAssigned(horizontalSpeed) || (noneAssigned(horizontalSpeed) && verticalSpeed == kNoColumn);
        return oneImageColumn && angles && precisions && speeds && allOrNoneAssigned(angularSpeed);
    }
};

namespace {

// Without a separator both searches give -1, and `mid(0)` keeps the whole text. `DCIM\A/IMG_1.JPG`
// becomes `img_1.jpg`, whichever system wrote the path.
QString lookupName(const QString& path) {
    return path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1).toLower();
}

/// Finds the view that a record is about.
class ViewGetter {
public:
    // The initialisers rely on the order of the members: `m_firstIndex` has to be set before it
    // picks the column, 1 for counting from 0 and 2 for counting from 1. The getter keeps pointers
    // into `scene.views`, so the views must stay in place while it is used.
    ViewGetter(const Bundle& scene, const ColumnTriple& columns)
        : m_nameColumn(columns[0]),
          m_firstIndex(columns[1] != kNoColumn ? 0 : 1),
          m_indexColumn(columns[1 + m_firstIndex]) {
        if (noneAssigned(columns))
            throw std::runtime_error("No appropriate getter for image id");
        for (const auto& [id, view] : scene.views) {
            m_inOrder.push_back(&view);
            // Inserting a name again replaces the entry, so of several views with the same file
            // name in different folders, the last one is found.
            m_byName.insert(lookupName(view.image_path), &view);
        }
    }

    const View* operator()(const DsvRecord& record) const {
        if (m_nameColumn != kNoColumn) {
            const auto path = record.text(m_nameColumn);
            return path ? m_byName.value(lookupName(*path)) : nullptr;
        }
        // With five views the highest number is 4 when counting from 0 and 5 when counting from 1.
        // A 0 in a file that counts from 1 is turned away below, before it could become index -1.
        const auto index = record.integer(m_indexColumn, std::ssize(m_inOrder) - 1 + m_firstIndex);
        return index && *index >= m_firstIndex ? m_inOrder[*index - m_firstIndex] : nullptr;
    }

private:
    int m_nameColumn;
    int m_firstIndex;
    int m_indexColumn;
    std::vector<const View*> m_inOrder;
    QHash<QString, const View*> m_byName;
};

/// Degrees in and out.
Vector3d toYawPitchRoll(const Vector3d& omegaPhiKappa) {
    // Compared with a cosine, which rounding leaves near 6e-17 rather than at zero for a camera
    // looking straight down.
    constexpr double kGimbalLock = 1e-9;
    const auto turn = [](double degrees, int axis) {
        return Eigen::AngleAxisd(degreesToRadians(degrees), Vector3d::Unit(axis)).toRotationMatrix();
    };
    // Swaps x with y and turns z over, leading from east, north, up to north, east, down. It is
    // its own inverse, so it serves on both sides of the product.
    const Eigen::Matrix3d northEastDown{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}};
    // The last turn sets apart a camera that looks down at zero angles from a body that looks
    // ahead. Omega, phi, kappa of 0, 0, 0 give yaw 0, pitch -90, roll 0; 0, 0, 30 give -30, -90,
    // 0; and 90, 0, 0 give 0, 0, 0, level and facing north.
    const Eigen::Matrix3d r = northEastDown * turn(omegaPhiKappa[0], 0) * turn(omegaPhiKappa[1], 1) *
                              turn(omegaPhiKappa[2], 2) * northEastDown * turn(-90, 1);
    // Being a length it is not negative, which keeps the pitch from -90 to 90 degrees.
    const double cosPitch = std::hypot(r(2, 1), r(2, 2));
    const double pitch = std::atan2(-r(2, 0), cosPitch);
    // Looking straight down, yaw and roll turn about one axis, and the yaw takes it all.
    const Vector3d radians = cosPitch < kGimbalLock
                                 ? Vector3d(std::atan2(-r(0, 1), r(1, 1)), pitch, 0)
                                 : Vector3d(std::atan2(r(1, 0), r(0, 0)), pitch, std::atan2(r(2, 1), r(2, 2)));
    return radians * radiansToDegrees(1);
}

/// These two succeed, and store nothing, when their columns are not assigned.
template <class Store>
bool readTriple(const DsvRecord& record, const ColumnTriple& columns, const Store& store) {
    if (!allAssigned(columns))
        return true;
    const auto values = record.numbers(columns);
    if (values)
        store(*values);
    return values.has_value();
}

bool readScaled(const DsvRecord& record, int column, double factor, double& target) {
    if (column == kNoColumn)
        return true;
    const auto value = record.number(column);
    if (value)
        target = *value * factor;
    return value.has_value();
}

} // namespace

/// Fills a prior from a record. After a failure the prior is half written.
class GenericTelemetryImporter::PriorReader {
public:
    // The factor of axis 1 serves x and y alike, that of axis 3 everything vertical. With a factor
    // of 0.3048, a speed of 10 in the file is stored as 3.048.
    PriorReader(const Columns& columns, std::optional<LocationGetter> position, const CsHandler& units)
        : m_columns(columns),
          m_position(std::move(position)),
          m_horizontalUnit(units.axis(1).unitFactor),
          m_verticalUnit(units.axis(3).unitFactor) {}

    // Stops at the first group with a bad field, leaving the earlier groups written. The caller
    // therefore has to pass a copy and drop it on failure.
    bool read(const DsvRecord& record, BundlePosePrior& prior) const {
        return readPosition(record, prior) && readAngles(record, prior) && readPrecision(record, prior) &&
               readSpeed(record, prior) && readAngularSpeed(record, prior) &&
               readScaled(record, m_columns.relativeHeight, m_verticalUnit, prior.height_above_ground_level) &&
               readScaled(record, m_columns.readoutTime, 1, prior.sensor_readout_time);
    }

private:
    bool readPosition(const DsvRecord& record, BundlePosePrior& prior) const {
        // Without position columns the prior's own position stands in for the one from the file.
        const auto position = m_position ? (*m_position)(record) : prior.position;
        if (position)
            prior.position = *position;
        return position.has_value();
    }

    bool readAngles(const DsvRecord& record, BundlePosePrior& prior) const {
        const auto store = [&](const Vector3d& angles) { prior.setAngles(angles[0], angles[1], angles[2]); };
        // Also the way for files without any angles: `readTriple` then finds no omega, phi and
        // kappa either, and succeeds with the prior's angles untouched.
        if (!allAssigned(m_columns.yawPitchRoll))
            return readTriple(record, m_columns.omegaPhiKappa,
                              [&](const Vector3d& angles) { store(toYawPitchRoll(angles)); });
        return readTriple(record, m_columns.yawPitchRoll, store) &&
               readTriple(record, m_columns.relativeAngles, [&](const Vector3d& angles) {
                   prior.yaw_relative = angles[0];
                   prior.pitch_relative = angles[1];
                   prior.roll_relative = angles[2];
               });
    }

    bool readPrecision(const DsvRecord& record, BundlePosePrior& prior) const {
        // Both forms end in one triple: a horizontal precision of 0.02 and a vertical one of 0.05
        // are stored as 0.02, 0.02, 0.05.
        const ColumnTriple& combined = m_columns.horizontalVerticalPrecision;
        return readTriple(record, allAssigned(combined) ? combined : m_columns.axisPrecision,
                          [&](const Vector3d& precision) { prior.position_precision = precision; });
    }

    bool readSpeed(const DsvRecord& record, BundlePosePrior& prior) const {
        if (!allAssigned(m_columns.horizontalSpeed))
            return true;
        Vector3d& speed = prior.motion.velocity;
        // A file with horizontal speeds replaces the whole velocity, so without a vertical column
        // the old z must not survive beside the new x and y.
        speed.z() = 0;
        return readScaled(record, m_columns.horizontalSpeed[0], m_horizontalUnit, speed.x()) &&
               readScaled(record, m_columns.horizontalSpeed[1], m_horizontalUnit, speed.y()) &&
               readScaled(record, m_columns.verticalSpeed, m_verticalUnit, speed.z());
    }

    bool readAngularSpeed(const DsvRecord& record, BundlePosePrior& prior) const {
        return readTriple(record, m_columns.angularSpeed, [&](const Vector3d& degrees) {
            // Splits the vector into a unit axis and a rate in radians: 0, 0, 90 becomes the axis
            // 0, 0, 1 and a rate of about 1.571. A zero vector gives a zero axis, as Eigen leaves
            // it undivided, and rate 0.
            prior.motion.axis = degrees.normalized();
            prior.motion.rate = degreesToRadians(degrees.norm());
        });
    }

    Columns m_columns;
    std::optional<LocationGetter> m_position;
    double m_horizontalUnit;
    double m_verticalUnit;
};

GenericTelemetryImporter::GenericTelemetryImporter(MorvaneImageSet* images, QObject* parent)
    : GenericImporter(parent), m_images(images) {}

void GenericTelemetryImporter::setDefaults() {
    resetRelativePose();
    setDelimiterString(" ");
    setConsecutiveDelimitersAsOne(true);
    // The order in the file, latitude first. `coordinateColumns` looks columns up by type and puts
    // longitude first, so the two need not agree.
    setColumnTypes({IMAGE, LAT, LON, ALT});
}

void GenericTelemetryImporter::clear() {
    resetRelativePose();
    GenericImporter::clear();
}

bool GenericTelemetryImporter::canImport() const {
    return !lines().isEmpty() && columns().areConsistent() && positionFitsSettings();
}

DsvImporter::Status GenericTelemetryImporter::import(MorvaneCRS* targetCrs) {
    const auto resolved = beginImport(targetCrs, nullptr);
    if (!resolved)
        return Error;
    Bundle& scene = *m_images->bundle();
    // Throws when no image column is assigned, before any prior is touched.
    const ViewGetter viewOf(scene, columns().image);
    const bool hasPositions = coordinateColumns().hasCompleteFamily();
    const PriorReader reader(columns(), hasPositions ? std::optional(locationGetter(*resolved)) : std::nullopt,
                             *resolved->handler);

    const Status status = forEachRecord([&](const DsvRecord& record) {
        const View* view = viewOf(record);
        if (!view)
            return Error;
        BundlePosePrior prior = editablePrior(scene, *view);
        // Has to come before the reader, so that relative angles from the file are written over
        // the zeros and not lost to them.
        if (m_applyRelativePose)
            prior.setRelative(0, 0, 0, 0, 0, 0);
        if (!reader.read(record, prior))
            return Error;
        // Views that share a pose share this entry, and the later record wins.
        scene.poses_prior[view->id_pose] = prior;
        return Success;
    });
    // One signal after all records, not one for each.
    if (status.testFlag(Success))
        Q_EMIT scene.posesPriorChanged();
    return status;
}

CoordinateColumns GenericTelemetryImporter::coordinateColumns() const {
    // The map grid columns keep their default of `kNoColumn`, so only these two families can be
    // complete.
    return {columnsOf(LON, LAT, ALT), columnsOf(X, Y, Z)};
}

bool GenericTelemetryImporter::addDataPoints(MorvaneCRS::Area::Builder& area,
                                             const Approximator::Proxy* progress) const {
    // Without a complete family there is no location to read, and a `LocationGetter` would throw.
    return coordinateColumns().hasCompleteFamily() && GenericImporter::addDataPoints(area, progress);
}

GenericTelemetryImporter::Columns GenericTelemetryImporter::columns() const {
    // `ViewGetter` relies on the image columns being in this order: name, from 0, from 1.
    return {.image = columnsOf(IMAGE, ID_0_BASED, ID_1_BASED),
            .yawPitchRoll = columnsOf(YAW, PITCH, ROLL),
            .relativeAngles = columnsOf(YAW_RELATIVE, PITCH_RELATIVE, ROLL_RELATIVE),
            .omegaPhiKappa = columnsOf(OMEGA, PHI, KAPPA),
            .axisPrecision = columnsOf(X_PREC, Y_PREC, Z_PREC),
            .horizontalVerticalPrecision = columnsOf(HORIZONTAL_PREC, HORIZONTAL_PREC, VERTICAL_PREC),
            .horizontalSpeed = columnsOf(X_SPEED, Y_SPEED),
            .verticalSpeed = columnOf(Z_SPEED),
            .angularSpeed = columnsOf(X_ANGULAR_SPEED, Y_ANGULAR_SPEED, Z_ANGULAR_SPEED),
            .relativeHeight = columnOf(RELATIVE_HEIGHT),
            .readoutTime = columnOf(SENSOR_READOUT_TIME)};
}

// Passes with no position columns at all, but not with a part of a family, such as latitude and
// longitude without altitude, nor with columns of both families. Source and target CRS must be
// both set or both absent; without them only x, y and z are accepted.
bool GenericTelemetryImporter::positionFitsSettings() const {
    if (hasSourceCrs() != hasTargetCrs())
        return false;
    const CoordinateColumns position = coordinateColumns();
    if (isSourceGeographic())
        return allOrNoneAssigned(position.geographic) && noneAssigned(position.cartesian);
    return allOrNoneAssigned(position.cartesian) && noneAssigned(position.geographic) &&
           (!hasSourceCrs() || isSourceProjected());
}
