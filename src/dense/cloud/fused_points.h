/// The file that collects the filtered chunks: a 64-bit count, then that many `stereo::DensePoint` records.
#pragma once

#include "project/cloud/cloud.h"
#include "stereo/progress.h"

#include <string>
#include <vector>

namespace dense {

/// Filters the leaf files, a few at a time, and stores their points in the order of the list. Each leaf file is removed
/// once it is filtered. `progress` may be null. Throws `FileError`, and whatever `progress` throws.
void writeFusedPoints(const std::vector<std::string>& chunkFiles, const std::string& path,
                      stereo::AbstractProgress* progress);

/// Throws `FileError` unless the file holds exactly as many records as it says, and whatever `progress` throws.
/// `progress` may be null; it counts the records in blocks as they are read.
MorvaneCloud::Points readFusedPoints(const std::string& path, stereo::AbstractProgress* progress = nullptr);

/// Removes the file, shrinking it from its end a block at a time, each block a step of `progress`, which may be null:
/// the gigabytes of a large cloud, removed at once, take seconds. A file that cannot be shrunk or removed is left.
void removeFusedPoints(const std::string& path, stereo::AbstractProgress* progress = nullptr);

} // namespace dense
