#pragma once

#include <Eigen/Core>

#include <memory>

/// The similarity between points that the user matched: column i of the source belongs to column i of the target.
/// The results throw `std::logic_error` while the numbers of points differ.
class ManualPairwiseRegistration {
public:
    using Ptr = std::shared_ptr<ManualPairwiseRegistration>;

    /// One column a pair, in the world.
    const Eigen::Matrix3Xd& sourcePoints() const { return m_source; }
    void setSourcePoints(const Eigen::Matrix3Xd& points) { m_source = points; }
    void setTargetPoints(const Eigen::Matrix3Xd& points) { m_target = points; }

    bool fixedScale() const { return m_fixedScale; }
    void setFixedScale(bool fixed) { m_fixedScale = fixed; }
    /// Whether the vertical is kept, so that the rotation is one about it.
    bool fixedYaw() const { return m_fixedYaw; }
    void setFixedYaw(bool fixed) { m_fixedYaw = fixed; }

    /// From source to target; the identity for fewer than two pairs.
    Eigen::Matrix4d transformation() const;
    /// How far each transformed source point is from its target on each axis, without sign.
    Eigen::Matrix3Xd residuals() const;

private:
    Eigen::Matrix3Xd m_source;
    Eigen::Matrix3Xd m_target;
    bool m_fixedScale = true;
    bool m_fixedYaw = true;
};
