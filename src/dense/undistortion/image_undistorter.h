#pragma once

#include "core/progress/approximator.h"
#include "image/camera/pinhole.h"
#include "image/scene/bundle.h"
#include "multiview/image/image.h"

#include <QDir>

#include <functional>

/// Turns the photographs of a scene into those of ideal pinhole cameras. Its operations are safe from any thread.
class ImageUndistorter {
public:
    /// The file for a view's image, whose ending picks the format.
    using Naming = std::function<QString(std::uint64_t viewId)>;
    /// False leaves the view out; otherwise it sets `path`.
    using Filter = std::function<bool(std::uint64_t viewId, QString& path)>;

    /// `bundle` must outlive this; its image paths are relative to `baseFolder`. `normalizePrincipalPoint` puts the
    /// principal point at the middle of the image, and `normalizePoseMotion` undoes a rolling shutter.
    ImageUndistorter(const Bundle& bundle, const QDir& baseFolder, bool normalizePrincipalPoint,
                     bool normalizePoseMotion);

    /// These write one view after the other. Files that cannot be read or written do not hold up the rest: at the end
    /// a `std::runtime_error` names them. `progress` may be null.
    void run(const Naming& naming, Approximator::Proxy* progress = nullptr) const;
    void runFiltered(const Filter& filter, Approximator::Proxy* progress = nullptr) const;

    /// Throws `std::runtime_error`, in the user's language and naming the photograph, for a view without a perspective
    /// camera.
    std::unique_ptr<Pinhole> undistortedCamera(std::uint64_t viewId) const;

    /// The photograph as `camera`, whose intrinsic must be built, would have taken it. Empty when `camera` is null or
    /// the photograph cannot be read.
    multiview::RgbImage undistortView(std::uint64_t viewId, const Pinhole* camera) const;

private:
    const Pinhole& cameraOf(std::uint64_t viewId) const;
    QString photographOf(std::uint64_t viewId) const;
    std::vector<Eigen::Vector3d> pointsSeenBy(std::uint64_t viewId) const;

    const Bundle& m_bundle;
    QString m_baseFolder;
    bool m_normalizePrincipalPoint;
    bool m_normalizePoseMotion;
    Bundle::ById<std::vector<std::uint64_t>> m_landmarksOfViews;
};
