#pragma once

#include <Eigen/Geometry>

/// The rotation, scale and translation that take each column of `source` near to that of `target`.
///
/// The scale is the ratio of the lengths of the paths through the points in their order, or 1 with `fixedScale`. With
/// `fixedYaw` the z axis stays, so that the rotation is one about the vertical. Fewer than two pairs, or points that
/// all coincide, give the identity. Throws std::logic_error when the numbers of points differ.
Eigen::Affine3d Find3DAffineTransform(const Eigen::Matrix3Xd& source, const Eigen::Matrix3Xd& target,
                                      bool fixedScale = false, bool fixedYaw = false);
