/// The one 16-bit float (IEEE binary16) of the program, for the host and for devices. Conversion from float rounds
/// to the nearest even, overflows to infinity and keeps NaN.
#pragma once

#include <Eigen/Core>

namespace compute {

using Half = Eigen::half;

} // namespace compute
