#pragma once

#include "core/progress/approximator.h"
#include "project/cloud/point_cloud.h"

/// Selects the points whose colour looks like a given one.
struct ColorBasedSelection {
    using Ptr = std::shared_ptr<ColorBasedSelection>;

    MorvanePointCloud* cloud = nullptr;
    QRgb color = 0xff000000; ///< The alpha is ignored.
    double tolerance = 0.15; ///< The largest CIE 1976 colour difference, divided by 100.
    /// Maps the box to which the selection is limited from the world onto the unit cube.
    std::optional<Eigen::Matrix4d> clipBox;

    /// Adds to the selection among the visible classes, and emits `cloudModelChanged`. `progress` may be null.
    /// A stop throws `StopError` and changes nothing.
    void selectPointsByColor(Approximator::Proxy* progress = nullptr) const;
};
