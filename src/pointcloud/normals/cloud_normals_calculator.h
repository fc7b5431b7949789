#pragma once

#include "core/progress/approximator.h"
#include "project/cloud/cloud.h"

#include <optional>

/// Gives every shown point the unit normal of a robust plane through its 20 nearest points. The normals of the chosen
/// points are then turned to agree with their neighbours' and to face up on average, in each connected part. The others
/// follow the nearest chosen one.
class CloudNormalsCalculator {
public:
    using Ptr = std::shared_ptr<CloudNormalsCalculator>;

    static constexpr std::size_t kPlanePoints = 20;

    explicit CloudNormalsCalculator(MorvaneCloud* cloud = nullptr, int neighbourhoodSize = 7)
        : m_cloud(cloud), m_neighbourhoodSize(neighbourhoodSize) {}

    void setCloud(MorvaneCloud* cloud) { m_cloud = cloud; }
    MorvaneCloud* cloud() const { return m_cloud; }
    /// Among how many of the nearest chosen points, itself included, a chosen point passes its side on.
    void setNeighbourhoodSize(int size) { m_neighbourhoodSize = size; }
    int neighbourhoodSize() const { return m_neighbourhoodSize; }
    /// Until this is called all points are chosen. With an empty list, each normal points to either side.
    void setPointIndices(std::vector<std::size_t> indices) { m_pointIndices = std::move(indices); }

    /// Marks the cloud as having normals and emits `cloudModelChanged`. `progress` may be null.
    ///
    /// Changes nothing when it throws `std::runtime_error` (no cloud, fewer than `kPlanePoints` points, one that is
    /// not finite, all on one line, or some too far apart to measure their distances in floats; but for the first, in
    /// the user's language and naming the cloud) or `std::out_of_range` (a bad index). After a `StopError` some
    /// normals are new.
    void run(Approximator::Proxy* progress = nullptr) const;

    /// Throws what `run` would throw for this cloud.
    static void checkCloud(const MorvaneCloud* cloud);

private:
    MorvaneCloud* m_cloud;
    int m_neighbourhoodSize;
    std::optional<std::vector<std::size_t>> m_pointIndices;
};

/// Turns the normals round and emits `cloudModelChanged`, if the cloud has any.
void invertNormals(MorvaneCloud& cloud);
