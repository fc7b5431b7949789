#pragma once

#include "image/camera/camera_model.h"

#include <QSize>
#include <QString>

#include <limits>
#include <memory>

/// Which camera body and lens a calibration belongs to, and the calibration. Copies share the model.
struct CameraIntrinsicParameters {
    QString camera_make;
    QString camera_model;
    QString lens_make;
    QString lens_model;
    double focal_length = std::numeric_limits<double>::quiet_NaN(); ///< Nominal, in millimetres.
    QSize image_size;
    std::shared_ptr<CameraModel> camera;

    /// The name of the calibration, such as "Parrot_Anafi_NA_NA_4mm_5344x4016", and with the model class
    /// "Parrot_Anafi_NA_NA_4mm_5344x4016_PinholeBrownT2".
    QString identifier(bool withModelClass) const;

    /// The body and the lens as the user reads them: "Canon EOS 5D", its maker once also where the model begins with
    /// it, as many cameras write it ("Canon" and "Canon EOS 5D", "NIKON CORPORATION" and "NIKON D850"). Empty where
    /// neither is known.
    QString cameraName() const { return equipmentName(camera_make, camera_model); }
    QString lensName() const { return equipmentName(lens_make, lens_model); }

    /// Whether this record has a model that can serve the camera of `other`: same body, lens and image size, and a
    /// focal length within a tenth.
    bool isCompatible(const CameraIntrinsicParameters& other) const;

    /// Whether the makes, the models and the image size are equal.
    bool hasSameEquipment(const CameraIntrinsicParameters& other) const;

private:
    static QString equipmentName(const QString& make, const QString& model);
};
