/// The triangle mesh that the stages of the fusion hand to each other, and its binary PLY file.
#pragma once

#include "stereo/meshfusion/reporting.h"

#include <Eigen/Core>

#include <optional>
#include <string>
#include <vector>

namespace stereo::MeshIO {

struct Mesh {
    std::vector<Eigen::Vector3f> vertices; ///< In the workspace's frame.
    std::vector<Eigen::Vector3i> faces;
    /// One score a vertex: about the number of views that support it, less those that see through it. The file calls
    /// it "confidence".
    std::optional<std::vector<float>> reliability;

    /// Passes `checkpoint` every so many records. Throws `FileError`, and `std::runtime_error` when the scores are not
    /// one a vertex.
    void storeToPly(const std::string& path, const meshfusion::Checkpoint& checkpoint = meshfusion::Checkpoint()) const;

    /// Reads a file of the form that `storeToPly` writes. Throws `std::runtime_error` for another header, and
    /// `FileError` for a missing, short or damaged file. Passes `checkpoint` every so many records.
    [[nodiscard]] static Mesh loadFromPly(const std::string& path,
                                          const meshfusion::Checkpoint& checkpoint = meshfusion::Checkpoint());
};

} // namespace stereo::MeshIO
