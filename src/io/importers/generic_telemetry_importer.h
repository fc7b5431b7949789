#pragma once

#include "io/importers/generic_importer.h"

class MorvaneImageSet;

/// Writes the pose priors of the images that a file names. What the file has no columns for stays as it was, and a
/// record with any bad field changes nothing.
class GenericTelemetryImporter : public GenericImporter {
    Q_OBJECT

public:
    /// Settings and scripts hold these numbers. An image is named by its file name in any letter case, or by its place
    /// among the views. Angles are degrees; the relative height and the speeds are in the target CRS's units.
    enum TelemetryColumnType {
        NONE,
        IMAGE,
        ID_0_BASED,
        ID_1_BASED,
        LAT,
        LON,
        ALT,
        X,
        Y,
        Z,
        RELATIVE_HEIGHT,
        YAW,
        PITCH,
        ROLL,
        YAW_RELATIVE,
        PITCH_RELATIVE,
        ROLL_RELATIVE,
        OMEGA,
        PHI,
        KAPPA,
        X_PREC,
        Y_PREC,
        Z_PREC,
        HORIZONTAL_PREC,
        VERTICAL_PREC,
        X_SPEED,
        Y_SPEED,
        Z_SPEED,
        X_ANGULAR_SPEED,
        Y_ANGULAR_SPEED,
        Z_ANGULAR_SPEED,
        SENSOR_READOUT_TIME
    };
    Q_ENUM(TelemetryColumnType)

    /// `images` must outlive the importer, and be left alone during an import.
    explicit GenericTelemetryImporter(MorvaneImageSet* images, QObject* parent = nullptr);

    /// Blanks between image, latitude, longitude and altitude. Calls `resetRelativePose`, as `clear` does.
    void setDefaults();
    void clear() override;
    /// A new importer zeroes the lever arm and the relative angles of the priors it writes; after this it keeps them.
    void resetRelativePose() { m_applyRelativePose = false; }

    bool canImport() const override;
    using GenericImporter::import;
    /// The scene emits `posesPriorChanged` when any record was taken.
    Status import(MorvaneCRS* targetCrs) override;

private:
    struct Columns;
    class PriorReader;

    CoordinateColumns coordinateColumns() const override;
    bool addDataPoints(MorvaneCRS::Area::Builder& area, const Approximator::Proxy* progress) const override;
    Columns columns() const;
    bool positionFitsSettings() const;

    bool m_applyRelativePose = true;
    MorvaneImageSet* m_images;
};
