#pragma once

#include "core/progress/approximator.h"
#include "project/cloud/cloud.h"

struct RegisteredCloud {
    MorvaneCloud* cloud;
    Eigen::Matrix4d transform; ///< Rigid; from where the cloud is in the world to where it belongs.
};

/// Fits clouds that are already roughly in place to a reference cloud and to each other, all at once, by the distances
/// of their points from the others' surfaces. The clouds are not owned.
class AutomaticMultiviewRegistration {
public:
    using Ptr = std::shared_ptr<AutomaticMultiviewRegistration>;

    /// Points that are this far apart, in metres, are never matched.
    static constexpr double maxCorrespondenceDistance = 0.5;

    const std::vector<MorvaneCloud*>& clouds() const { return m_clouds; }
    /// Without the reference.
    void setClouds(std::vector<MorvaneCloud*> clouds) { m_clouds = std::move(clouds); }
    MorvaneCloud* referenceCloud() const { return m_reference; }
    void setReferenceCloud(MorvaneCloud* cloud) { m_reference = cloud; }
    void setIterations(std::uint64_t iterations) { m_iterations = iterations; }
    /// The share of each cloud's points that is used.
    void setSamplingPercentage(double percentage) { m_samplingPercentage = percentage; }

    /// The transforms, in the order of the clouds, of those that a chain of overlaps joins to the reference. No point
    /// is moved, but the clouds that take part get normals if they have none.
    ///
    /// Throws `std::runtime_error` for a cloud that is missing, not finite, has fewer than 20 points or lies on one
    /// line, or when the adjustment fails; and `StopError`.
    std::vector<RegisteredCloud> run(Approximator::Proxy& progress) const;

private:
    std::vector<MorvaneCloud*> m_clouds;
    MorvaneCloud* m_reference = nullptr;
    std::uint64_t m_iterations = 20;
    double m_samplingPercentage = 100;
};
