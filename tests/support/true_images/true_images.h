/// The rendered flight as an image set with its true orientation.
#pragma once

#include "project/images/image_set.h"
#include "support/flight/flight.h"

namespace support {

/// The ids have gaps, so that no index can pass for one.
inline std::uint64_t trueViewId(std::size_t camera) {
    return 3 * camera + 2;
}

/// Has no landmarks. `files` are the photographs, in the cameras' order; the set holds them relative to `baseFolder`.
MorvaneImageSet::Ptr trueImageSet(const Flight& flight, const QString& baseFolder = {}, const QStringList& files = {});

} // namespace support
