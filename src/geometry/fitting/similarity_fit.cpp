/*
 * Finds the similarity transform between two lists of paired points. The scale comes from the path
 * lengths and the rotation from the covariance of the centred points, so neither depends on the
 * other; the translation comes last, since it needs both.
 */
#include "geometry/fitting/similarity_fit.h"

#include <Eigen/SVD>

#include <stdexcept>

namespace {

double pathLength(const Eigen::Matrix3Xd& points) {
    double length = 0;
    for (Eigen::Index i = 1; i < points.cols(); ++i)
        length += (points.col(i) - points.col(i - 1)).norm();
    return length;
}

Eigen::Matrix3d bestRotation(const Eigen::Matrix3d& covariance) {
    const Eigen::JacobiSVD<Eigen::Matrix3d> svd(covariance, Eigen::ComputeFullU | Eigen::ComputeFullV);
    Eigen::Matrix3d v = svd.matrixV();
    // A negative product means that the result would be a reflection. Flipping the axis of the
    // smallest singular value, which is sorted last, costs the least fit.
    if (v.determinant() * svd.matrixU().determinant() < 0)
        v.col(2) *= -1;
    return v * svd.matrixU().transpose();
}

// In closed form, because the decomposition may turn two points, or mirrored ones, upside down.
Eigen::Matrix3d bestYaw(const Eigen::Matrix3d& covariance) {
    // A source point on x whose target lies on y gives covariance(0, 1) = 1 and the rest 0, hence
    // 90 degrees.
    const double angle = std::atan2(covariance(0, 1) - covariance(1, 0), covariance(0, 0) + covariance(1, 1));
    return Eigen::AngleAxisd(angle, Eigen::Vector3d::UnitZ()).toRotationMatrix();
}

} // namespace

Eigen::Affine3d Find3DAffineTransform(const Eigen::Matrix3Xd& source, const Eigen::Matrix3Xd& target, bool fixedScale,
                                      bool fixedYaw) {
    if (source.cols() != target.cols())
        throw std::logic_error("Find3DAffineTransform(): input data mis-match");
    Eigen::Affine3d transform = Eigen::Affine3d::Identity();
    const double sourceLength = pathLength(source);
    const double targetLength = pathLength(target);
    // Guards the division and a scale of 0; the negation also catches NaN.
    if (!(sourceLength > 0 && targetLength > 0))
        return transform;

    const Eigen::Vector3d sourceCentroid = source.rowwise().mean();
    const Eigen::Vector3d targetCentroid = target.rowwise().mean();
    Eigen::Matrix3d covariance = Eigen::Matrix3d::Zero();
    for (Eigen::Index i = 0; i < source.cols(); ++i)
        covariance += (source.col(i) - sourceCentroid) * (target.col(i) - targetCentroid).transpose();
    const double scale = fixedScale ? 1 : targetLength / sourceLength;
    transform.linear() = scale * (fixedYaw ? bestYaw(covariance) : bestRotation(covariance));
    // Takes the source centroid exactly onto the target's.
    transform.translation() = targetCentroid - transform.linear() * sourceCentroid;
    return transform;
}
