/// The Gaussian scale space of SIFT, built as VLFeat builds it, to the bit, but on all threads and a level at a time.
#pragma once

#include <functional>

extern "C" {
#include <vl/sift.h>
}

namespace multiview {

/// What `vl_sift_process_first_octave` makes of `image`, which has the size that `sift` was made for: its first
/// octave, ready to be searched. An image at its own size (`o_min` 0) is blurred level by level on the threads of the
/// calling task arena, and `levelDone` is called on the calling thread as each of the octave's levels is ready; one
/// that VLFeat resizes first is built by VLFeat, and its levels are reported at the end.
void processFirstOctave(VlSiftFilt& sift, const float* image, const std::function<void()>& levelDone = {});

} // namespace multiview
