#pragma once

#include "io/importers/generic_importer.h"

class MorvaneExternalViewGroup;

/// Places the spherical photographs that a list names, in a group named after the list.
///
/// A photograph is looked for beside the list, under its name and then with ".png" and ".jpg" added. The position is
/// the camera's centre; the quaternion, if any, turns the camera's frame into the world's.
class GenericExternalViewImporter : public GenericImporter {
    Q_OBJECT

public:
    /// Settings hold these numbers.
    enum ExternalViewColumnType {
        NONE,
        IMAGE_NAME,
        ORIENTATION_W,
        ORIENTATION_X,
        ORIENTATION_Y,
        ORIENTATION_Z,
        POSITION_X,
        POSITION_Y,
        POSITION_Z,
        POSITION_LAT,
        POSITION_LON,
        POSITION_ALT,
        POSITION_EASTING,
        POSITION_NORTHING,
        POSITION_SOUTHING,
        POSITION_WESTING,
        POSITION_ELEVATION
    };
    Q_ENUM(ExternalViewColumnType)

    /// The world axis along which a camera without rotation looks.
    enum CameraDirection { X_AXIS, Y_AXIS };
    Q_ENUM(CameraDirection)

    explicit GenericExternalViewImporter(std::shared_ptr<MorvaneExternalViewGroup> group, QObject* parent = nullptr);

    /// Commas between name, easting, northing, elevation, w, x, y and z; the camera looks along y.
    void setDefaults();
    CameraDirection cameraDirection() const { return m_cameraDirection; }
    void setCameraDirection(CameraDirection direction) { m_cameraDirection = direction; }

    bool canImport() const override;
    /// The views belong to the calling thread.
    Status import(Approximator::Proxy* progress, MorvaneCRS* targetCrs) override;
    using GenericImporter::import;

private:
    CoordinateColumns coordinateColumns() const override;
    std::array<int, 4> orientationColumns() const;
    Status addView(const QString& name, const Eigen::Vector3d& center, const Eigen::Matrix3d& orientation);

    std::shared_ptr<MorvaneExternalViewGroup> m_group;
    CameraDirection m_cameraDirection = X_AXIS;
};
