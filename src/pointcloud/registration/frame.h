#pragma once

#include "core/progress/approximator.h"
#include "pointcloud/point_tree.h"

/// One cloud in a registration: an even sample of its points, and where the cloud is thought to belong. The cloud's
/// points must be finite and stay as they are.
class Frame {
public:
    /// Positions in the samples of two frames.
    struct Correspondence {
        std::uint32_t source;
        std::uint32_t target;
    };

    /// `offset` is the cloud's origin in the common frame.
    Frame(MorvaneCloud& cloud, double samplingPercentage, const Eigen::Vector3d& offset);

    /// From the cloud's local coordinates to the common frame.
    Eigen::Isometry3d pose;

    MorvaneCloud& cloud() const { return m_cloud; }
    const PointSubset& samples() const { return m_tree.points(); }
    /// Of the samples, in the cloud's local coordinates.
    const Eigen::AlignedBox3d& bounds() const { return m_bounds; }

    /// Pairs each sample with the nearest of `other`, if that is strictly nearer than `maxDistance`.
    /// `progress` is only asked whether to stop.
    std::vector<Correspondence> findCorrespondences(const Frame& other, double maxDistance,
                                                    const Approximator::Base& progress) const;

private:
    MorvaneCloud& m_cloud;
    std::vector<std::size_t> m_samples;
    PointTree<3> m_tree;
    Eigen::AlignedBox3d m_bounds;
};

using Frames = std::vector<std::unique_ptr<Frame>>;
