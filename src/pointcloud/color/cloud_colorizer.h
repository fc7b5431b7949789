#pragma once

#include "core/progress/approximator.h"
#include "project/cloud/cloud.h"
#include "project/images/image_set.h"

/// Colours the shown points from the enabled, oriented photographs, favouring those that have a point near their
/// middle. It does not test whether a point is hidden in a photograph. Points that are in none turn white.
class CloudColorizer {
public:
    CloudColorizer(MorvaneCloud* cloud, const MorvaneImageSet* imageSet) : m_cloud(cloud), m_imageSet(imageSet) {}

    /// Emits `cloudModelChanged`. Changes nothing when it throws: `StopError`, or `std::runtime_error` when the cloud
    /// or the images are missing or no readable photograph shows any point.
    void run(Approximator::Proxy& progress) const;

private:
    MorvaneCloud* m_cloud;
    const MorvaneImageSet* m_imageSet;
};
