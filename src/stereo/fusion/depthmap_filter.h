#pragma once

#include "stereo/progress.h"
#include "stereo/workspace/workspace.h"

#include <cstddef>
#include <memory>
#include <numbers>

namespace stereo {

/// Writes for each view a mask that keeps the pixels which the depth maps of its source views confirm.
///
/// A pixel of a source confirms it when the two agree in depth, colour, normal and reprojection. The pixels found by
/// projecting a confirming pixel's own point count as well. The depth maps stay as they are.
class DepthmapFilter {
public:
    /// Views in flight. At most `maxTokens` x (`maxSourceViews` + 1) views are in memory, at 19 bytes a pixel.
    std::size_t maxTokens = 3;
    int maxSourceViews = 20;
    float maxDepthRatioError = 0.02f;
    float maxNormalAngle = float(15 * std::numbers::pi / 180); ///< Radians.
    float maxReprojectionError = 1.5f;                         ///< Pixels.
    float maxColorError = 100;
    int minConsistentViews = 5; ///< Confirming pixels that a pixel needs.

    /// The workspace must have been initialised.
    explicit DepthmapFilter(std::shared_ptr<Workspace> workspace);

    /// A view that cannot be loaded gets no mask and is no one's source. `progress` may be null. Throws `FileError`
    /// when a mask cannot be written, and whatever `progress` throws.
    void run(bool geometric, AbstractProgress* progress) const;

    /// What `run` is foreseen to cost, in seconds of a core: the views that it loads, by their pixels, and the checks,
    /// by the pixels of depth that every 8th row of each map foresees. Reads those rows.
    double foreseenSeconds(bool geometric) const;

private:
    std::shared_ptr<Workspace> m_workspace;
};

/// The pixels of all views' depth maps that have a depth, foreseen from every 8th row of each: all of a map that is no
/// ".bin" file, none of one that cannot be read.
double foreseenDepthPixels(const Workspace& workspace, bool geometric);

} // namespace stereo
