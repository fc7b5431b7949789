/*
 * Carries results of the depth maps to later steps: the box around all depths travels through a
 * small raw file beside the maps, and the filter runs over the workspace with the caller's limits.
 * A lost or cut box file is replaced by the workspace's own bounds.
 */
#include "dense/depthmaps/depthmap_use.h"

#include "core/files/file_io.h"
#include "core/log.h"
#include "dense/errors.h"
#include "dense/stereo_progres.h"
#include "stereo/errors.h"
#include "stereo/fusion/depthmap_filter.h"

#include <QtMath>

#include <cstring>

namespace dense {
namespace {

/// The minimum, then the maximum, as they lie in the file.
using Corners = Eigen::Matrix<float, 3, 2>;
// The matrix is written and read as raw bytes, so it must be six floats without padding.
static_assert(sizeof(Corners) == 24);

constexpr std::size_t kFilteredViewsInFlight = 5;

QString spanPath(const stereo::Workspace& workspace) {
    return QString::fromStdString(workspace.workingFolder) + "/span.bin";
}

} // namespace

void writeSceneSpan(const stereo::Workspace& workspace, const Eigen::AlignedBox3f& span) {
    Corners corners;
    // Fills the columns side by side; Eigen stores by column, so the file holds the minimum's x,
    // y, z and then the maximum's.
    corners << span.min(), span.max();
    if (!writeFile(spanPath(workspace), QByteArray(reinterpret_cast<const char*>(corners.data()), sizeof corners)))
        logErr() << "error opening file: " << spanPath(workspace).toStdString() << '\n';
}

Eigen::AlignedBox3f readSceneSpan(const stereo::Workspace& workspace) {
    // The size check turns away a file cut short, which then falls through to the computed bounds.
    if (std::vector<char> bytes; readFile(spanPath(workspace), bytes) && bytes.size() == sizeof(Corners)) {
        Corners corners;
        std::memcpy(corners.data(), bytes.data(), bytes.size());
        return {corners.col(0), corners.col(1)};
    }
    logOut() << "Scene span not found, using workspace min/max\n";
    Eigen::AlignedBox3f span;
    stereo::computeWorkspaceBounds(workspace, span.min(), span.max());
    return span;
}

void filterDepthMaps(const std::shared_ptr<stereo::Workspace>& workspace, const FilterLimits& limits,
                     Approximator::Proxy& progress) {
    // The limits must be set before `run`. The angle is given in degrees and handed on in radians:
    // 30 becomes 0.524.
    stereo::DepthmapFilter filter(workspace);
    filter.maxTokens = kFilteredViewsInFlight;
    filter.maxReprojectionError = limits.reprojectionPixels;
    filter.maxNormalAngle = qDegreesToRadians(limits.normalDegrees);
    filter.maxColorError = limits.color;
    StereoProgres steps(progress);
    try {
        filter.run(false, &steps);
    } catch (const FileError& error) {
        throw diskError(error);
    }
}

} // namespace dense
