/// What the readers of clouds and meshes share.
#pragma once

#include "project/mesh/mesh.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <set>
#include <span>

namespace io {

/// Reserves room for points that are about to be appended.
void reservePoints(MorvaneCloud& cloud, std::uint64_t count);

/// Gives an empty cloud points that are about to be filled in.
void makeDefaultPoints(MorvaneCloud& cloud, std::uint64_t count);

/// Appends a point at a world position. The first point of a cloud becomes its origin.
inline PointXYZRGBL& appendPoint(MorvaneCloud& cloud, const Eigen::Vector3d& position) {
    if (!cloud.hasPoints())
        cloud.setOrigin(position);
    PointXYZRGBL& point = cloud.storedPoints().emplace_back();
    point.setPosition((position - cloud.origin()).cast<float>());
    return point;
}

/// Rounds and clamps to a colour channel; NaN gives 0.
inline int channelOf(double value) {
    return value > 0 ? int(std::min(value, 255.0) + 0.5) : 0;
}

/// Cuts a face into triangles around its first corner. Fewer than three corners give none.
inline void appendFan(MorvaneMesh::Triangles& triangles, std::span<const std::uint32_t> corners) {
    for (std::size_t i = 2; i < corners.size(); ++i)
        triangles.push_back({corners[0], corners[i - 1], corners[i]});
}

/// In metres: what a survey needs of a position, and more than writers that fill their integers' range keep.
constexpr double kFinestKeptStep = 0.001;

/// Positions are kept as single-precision offsets from the cloud's origin. Far from it their steps grow coarser than
/// the file's own, or than `kFinestKeptStep` where the file's are finer: then two positions of the file may become
/// one. Empty when that precision is kept; else the message of `key`, whose %1 is the farthest offset and %2 the step
/// there, both in metres.
std::optional<QString> precisionWarning(const MorvaneCloud& cloud, const Eigen::Vector3d& fileResolution,
                                        const char* key);

/// Cuts faces into triangles around their first corner, as `appendFan`, but leaves out the triangles that repeat a
/// vertex of their face: those with two corners on one vertex, and those that the face made already, in either
/// winding. A face that lists three vertices over and over thus gives one triangle. Counts what it leaves out, for the
/// load's messages.
class FaceCutter {
public:
    /// Calls `take(triangle, i)` for each triangle kept, whose corners are those of the face at 0, i - 1 and i.
    template <class Take>
    void cut(std::span<const std::uint32_t> corners, Take take) {
        if (corners.size() < 3) {
            ++m_shortFaces;
            return;
        }
        if (corners.size() == 3) {
            if (corners[0] != corners[1] && corners[1] != corners[2] && corners[0] != corners[2])
                take(MorvaneMesh::Triangle{corners[0], corners[1], corners[2]}, 2);
            else
                ++m_repeatingTriangles;
            return;
        }
        const bool repeats = repeatsAVertex(corners);
        if (repeats)
            m_made.clear();
        for (std::size_t i = 2; i < corners.size(); ++i) {
            const MorvaneMesh::Triangle triangle{corners[0], corners[i - 1], corners[i]};
            if (repeats && !isNew(triangle))
                ++m_repeatingTriangles;
            else
                take(triangle, i);
        }
    }

    /// Empty when nothing was left out.
    QStringList notes() const;

private:
    bool repeatsAVertex(std::span<const std::uint32_t> corners);
    bool isNew(const MorvaneMesh::Triangle& triangle);

    std::int64_t m_repeatingTriangles = 0;
    std::int64_t m_shortFaces = 0;
    std::vector<std::uint32_t> m_sorted;
    std::set<std::array<std::uint32_t, 3>> m_made;
};

/// Throws `DamagedFile` unless every index is below `count`.
void checkIndices(const MorvaneMesh::Triangles& triangles, std::size_t count);

} // namespace io
