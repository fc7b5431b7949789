/// Image sets that are ready to be oriented, and the figures by which an orientation is judged.
#pragma once

#include "project/images/image_set.h"
#include "support/flight/flight.h"

namespace support {

/// With the pose priors of the photographs' tags, in the projected system `epsgCode`; without priors for 0.
MorvaneImageSet::Ptr loadPhotoSet(const QStringList& files, int epsgCode = 0);

/// Copies the photographs of a set of the real test data ("beach", "ranch" or "banana") to `folder` and loads them.
MorvaneImageSet::Ptr loadRealPhotoSet(const QString& name, const QString& folder);

/// The root mean square distance of the oriented centres from their priors.
double rmsFromPriors(const Bundle& bundle);

/// The same from the true centres, after the best similarity. View i must be camera i of the flight.
double rmsFromTruth(const Bundle& bundle, const Flight& flight);

} // namespace support
