/*
 * Holds what all camera models share: comparing calibrations and taking over adjusted ones.
 * Changes are announced by cameraChanged, which rebuilds the intrinsic from the new values.
 */
#include "image/camera/camera_model.h"

#include <QHash>

#include <algorithm>

CameraModel::CameraModel(QSize size, QObject* parent) : QObject(parent), m_size(size) {
    // Models are made on pool threads, which have no event loop: a queued call would never arrive.
    connect(this, &CameraModel::cameraChanged, this, &CameraModel::makeIntrinsic, Qt::DirectConnection);
}

CameraModel::~CameraModel() = default;

uint CameraModel::hash(uint seed) const {
    // A swapped width and height hash alike, and the model class is left out, so equal hashes
    // still need hasSameCalibration.
    uint result = qHash(int(shutterType()), seed ^ uint(width()) ^ uint(height()));
    for (const double parameter : parameters())
        result = qHash(parameter, result);
    return result;
}

bool CameraModel::hasSameCalibration(const CameraModel& other) const {
    return intrinsicType() == other.intrinsicType() && m_size == other.m_size && shutterType() == other.shutterType() &&
           std::ranges::equal(parameters(), other.parameters());
}

double CameraModel::groundSampleDistanceAt(const Eigen::Vector3d& point, const Eigen::Vector3d& normal) const {
    return groundSampleDistance(m_intrinsic->project(point), normal, point.norm());
}

bool CameraModel::updateFromIntrinsic(const IntrinsicPtr& adjusted) {
    // Compared before setShutter overwrites the old type. `adjusted` must not be null.
    const bool shutterChanged = adjusted->shutter().type() != shutterType();
    setShutter(adjusted->shutter().type());
    // The call stands left of the || so that it runs even when the shutter has changed.
    const bool changed = takeIntrinsicParameters(adjusted) || shutterChanged;
    if (changed)
        Q_EMIT cameraChanged();
    return changed;
}
