/*
 * Makes room for the points that a reader is about to add, and judges what it has read. Room is
 * made before the points come, while the precision check needs the filled cloud, as it works on
 * the bounding box. The face cutter's helpers serve `cut` in the header, which asks
 * `repeatsAVertex` first and empties `m_made` before the first `isNew` of a face.
 */
#include "io/formats/cloud_filling.h"

#include "core/files/file_error.h"
#include "core/platform/huge_pages.h"
#include "io/binary/random_access_file.h"

#include <QLocale>
#include <tbb/parallel_for.h>

#include <sys/mman.h>

namespace io {

void reservePoints(MorvaneCloud& cloud, std::uint64_t count) {
    MorvaneCloud::Points& points = cloud.storedPoints();
    points.reserve(points.size() + count);
    // Comes after the reserve, which may move the points to another buffer.
    preferHugePages(points.data(), points.capacity());
}

void makeDefaultPoints(MorvaneCloud& cloud, std::uint64_t count) {
    reservePoints(cloud, count);
    // Getting the pages from the system costs more than filling them, and only this can be done on all cores.
    constexpr std::size_t kSlice = 2 << 20;
    void* start = cloud.storedPoints().data();
    std::size_t bytes = count * sizeof(PointXYZRGBL);
    // Moves `start` up to a slice boundary and takes the skipped bytes off `bytes`. It fails when
    // no whole slice fits, and then `resize` alone touches the pages, as it does for the rest
    // behind the last slice.
    if (std::align(kSlice, kSlice, start, bytes))
        tbb::parallel_for(std::size_t(0), bytes / kSlice, [&](std::size_t slice) {
            madvise(static_cast<char*>(start) + slice * kSlice, kSlice, MADV_POPULATE_WRITE);
        });
    cloud.storedPoints().resize(count);
}

std::optional<QString> precisionWarning(const MorvaneCloud& cloud, const Eigen::Vector3d& fileResolution,
                                        const char* key) {
    const Eigen::Vector3d resolution = fileResolution.cwiseMax(kFinestKeptStep);
    if (!cloud.hasPoints())
        return {};
    const Eigen::AlignedBox3d box = cloud.boundingBox();
    const Eigen::Vector3d farthest = box.min().cwiseAbs().cwiseMax(box.max().cwiseAbs());
    int worst = -1;
    // Starting at 1 leaves out each axis whose step is no coarser than the resolution, so `worst`
    // stays -1 when all are fine.
    double worstRatio = 1;
    Eigen::Vector3d steps;
    for (int axis = 0; axis < 3; ++axis) {
        const float far = float(farthest[axis]);
        // The gap to the next float: at 20000 m it is about 0.00195 m, which is too coarse for a
        // resolution of 0.001, while at 10000 m it is about 0.00098 m and passes.
        steps[axis] = double(std::nextafter(far, std::numeric_limits<float>::infinity())) - far;
        if (const double ratio = steps[axis] / resolution[axis]; ratio > worstRatio) {
            worst = axis;
            worstRatio = ratio;
        }
    }
    if (worst < 0)
        return {};
    const QLocale locale;
    return loadSaveMessage(key).arg(locale.toString(farthest[worst], 'f', 0), locale.toString(steps[worst], 'g', 3));
}

QStringList FaceCutter::notes() const {
    constexpr const char* kFacesLeftOut = QT_TRANSLATE_NOOP("LoadSaveMessages", "faces_left_out");
    if (m_repeatingTriangles == 0 && m_shortFaces == 0)
        return {};
    return {loadSaveMessage(kFacesLeftOut, {QString::number(m_repeatingTriangles), QString::number(m_shortFaces)})};
}

bool FaceCutter::repeatsAVertex(std::span<const std::uint32_t> corners) {
    m_sorted.assign(corners.begin(), corners.end());
    std::ranges::sort(m_sorted);
    return std::ranges::adjacent_find(m_sorted) != m_sorted.end();
}

bool FaceCutter::isNew(const MorvaneMesh::Triangle& triangle) {
    std::array<std::uint32_t, 3> corners{triangle[0], triangle[1], triangle[2]};
    std::ranges::sort(corners);
    // Sorting makes 5, 7, 9 and 9, 7, 5 the same key, and puts equal corners side by side. The
    // insert comes last, so triangles with a doubled corner are not recorded.
    return corners[0] != corners[1] && corners[1] != corners[2] && m_made.insert(corners).second;
}

void checkIndices(const MorvaneMesh::Triangles& triangles, std::size_t count) {
    for (const MorvaneMesh::Triangle& triangle : triangles)
        if (std::ranges::max(triangle) >= count)
            throw DamagedFile("A face names a vertex that does not exist");
}

} // namespace io
