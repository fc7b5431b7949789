/*
 * Judges the landmarks in parallel, then erases the rejected ones on the calling thread, because a
 * std::map must not be changed by several threads at once.
 */
#include "sfm/scene/landmark_loop.h"

#include <tbb/parallel_for.h>

#include <vector>

namespace multiview::sfm {

std::size_t retainLandmarks(Landmarks& landmarks, const std::function<bool(Landmark&)>& keep) {
    std::vector<Landmarks::iterator> entries;
    entries.reserve(landmarks.size());
    for (auto entry = landmarks.begin(); entry != landmarks.end(); ++entry)
        entries.push_back(entry);

    // Not std::vector<bool>, whose packed flags would make threads write to the same word.
    std::vector<char> kept(entries.size());
    tbb::parallel_for(std::size_t{0}, entries.size(), [&](std::size_t i) { kept[i] = keep(entries[i]->second); });

    // Erasing from a map leaves the iterators to its other entries valid.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!kept[i])
            landmarks.erase(entries[i]);
    return entries.size() - landmarks.size();
}

} // namespace multiview::sfm
