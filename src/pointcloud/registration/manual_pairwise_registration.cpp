/*
 * Each call of either result fits anew from the current points and flags, so no result can lag
 * behind a setter.
 */
#include "pointcloud/registration/manual_pairwise_registration.h"

#include "geometry/fitting/similarity_fit.h"

Eigen::Matrix4d ManualPairwiseRegistration::transformation() const {
    return Find3DAffineTransform(m_source, m_target, m_fixedScale, m_fixedYaw).matrix();
}

Eigen::Matrix3Xd ManualPairwiseRegistration::residuals() const {
    const Eigen::Affine3d transform(transformation());
    return (m_target - transform * m_source).cwiseAbs();
}
