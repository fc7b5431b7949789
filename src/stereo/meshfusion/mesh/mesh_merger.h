#pragma once

#include "stereo/meshfusion/mesh/mesh.h"
#include "stereo/meshfusion/mesh/ply_file.h"
#include "stereo/meshfusion/mesh/vertex_welder.h"

namespace stereo::meshfusion {

/// Where merged meshes meet.
struct Seams {
    std::vector<int> vertices;      ///< The shared ones and those opposite a shared edge. They may repeat.
    std::uint64_t faceEstimate = 0; ///< Of the faces along the seams, on both sides.
};

/// Joins meshes into one PLY file, welding vertices of equal position. Only the positions stay in memory; the records
/// go to two temporary files. Throws `FileError` when a file fails.
class FileMeshMerger {
public:
    explicit FileMeshMerger(const std::string& folder);

    /// Throws `std::runtime_error` unless all meshes have a reliability for each vertex, or none has any. Passes
    /// `checkpoint` every so many vertices and faces, as `finalize` does.
    void merge(const MeshIO::Mesh& mesh, const Checkpoint& checkpoint = Checkpoint());

    /// Writes the file and removes the temporary ones.
    void finalize(const std::string& path, const Checkpoint& checkpoint = Checkpoint());

    const Seams& seams() const { return m_seams; }

private:
    std::vector<int> addVertices(const MeshIO::Mesh& mesh, const Checkpoint& checkpoint);
    void addFace(const Eigen::Vector3i& face, int firstNewVertex);

    std::string m_verticesPath;
    std::string m_facesPath;
    BinaryWriter m_vertices;
    BinaryWriter m_faces;
    VertexWelder m_welder;
    std::uint64_t m_faceCount = 0;
    std::optional<bool> m_withReliability;
    Seams m_seams;
};

} // namespace stereo::meshfusion
