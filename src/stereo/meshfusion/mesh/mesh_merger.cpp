/*
 * `merge` turns each mesh's corners into the welder's numbers and appends new vertices and
 * renumbered faces to two working files, noting where the mesh touches earlier ones. The totals
 * that a PLY header needs are known only after the last mesh, so `finalize` writes the header and
 * then copies both files behind it. It closes the writers, so every `merge` has to come before it.
 */
#include "stereo/meshfusion/mesh/mesh_merger.h"

#include <filesystem>

namespace stereo::meshfusion {
namespace {

constexpr const char* kWriteFailure = "Could not write merged mesh to file";
constexpr std::uint64_t kCopyBytes = 1 << 20;

void copyBytes(BinaryReader& from, BinaryWriter& to, std::uint64_t count, const Checkpoint& checkpoint) {
    std::vector<std::byte> buffer;
    // The step subtracts what the pass just copied, so the last pass takes the remainder: 2.5 MiB
    // go as 1, 1 and 0.5 MiB.
    for (; count > 0; count -= buffer.size()) {
        checkpoint();
        buffer.resize(std::min(count, kCopyBytes));
        from.read(buffer);
        to.write(buffer);
    }
}

} // namespace

FileMeshMerger::FileMeshMerger(const std::string& folder)
    : m_verticesPath(folder + "/mesh_merger_vertices.bin"),
      m_facesPath(folder + "/mesh_merger_faces.bin"),
      m_vertices(m_verticesPath, kWriteFailure),
      m_faces(m_facesPath, kWriteFailure) {}

void FileMeshMerger::merge(const MeshIO::Mesh& mesh, const Checkpoint& checkpoint) {
    // The first mesh, even an empty one, settles whether the file carries reliability.
    if (!m_withReliability)
        m_withReliability = mesh.reliability.has_value();
    if (*m_withReliability != mesh.reliability.has_value())
        throw std::runtime_error(
            "MeshMerger: Cannot merge meshes that contain vertex reliability with those who don't.");
    if (mesh.reliability && mesh.reliability->size() != mesh.vertices.size())
        throw std::runtime_error(
            "MeshMerger: Mesh to be merged has mismatching N of reliability scores and N vertices.");

    // Taken before `addVertices` enlarges the welder: smaller numbers belong to earlier meshes.
    const int firstNewVertex = m_welder.size();
    const std::vector<int> merged = addVertices(mesh, checkpoint);
    for (std::size_t index = 0; index < mesh.faces.size(); ++index) {
        checkpoint.atRecord(index);
        const Eigen::Vector3i& face = mesh.faces[index];
        addFace({merged[face[0]], merged[face[1]], merged[face[2]]}, firstNewVertex);
    }
}

std::vector<int> FileMeshMerger::addVertices(const MeshIO::Mesh& mesh, const Checkpoint& checkpoint) {
    std::vector<int> merged(mesh.vertices.size());
    for (std::size_t vertex = 0; vertex < merged.size(); ++vertex) {
        checkpoint.atRecord(vertex);
        const auto [index, isNew] = m_welder.weld(mesh.vertices[vertex]);
        merged[vertex] = index;
        // A welded vertex adds no record, which keeps a vertex's place in the file equal to its
        // welder number.
        if (!isNew)
            m_seams.vertices.push_back(index);
        else if (mesh.reliability)
            m_vertices.put(mesh.vertices[vertex], (*mesh.reliability)[vertex]);
        else
            m_vertices.put(mesh.vertices[vertex]);
    }
    return merged;
}

void FileMeshMerger::addFace(const Eigen::Vector3i& face, int firstNewVertex) {
    const auto oldCorners = (face.array() < firstNewVertex).count();
    if (oldCorners >= 2)
        m_seams.faceEstimate += 2;
    // The one new corner has the largest index: with `firstNewVertex` 100, face (7, 130, 42)
    // records 130. With three old corners, `addVertices` has recorded them all.
    if (oldCorners == 2)
        m_seams.vertices.push_back(face.maxCoeff());
    m_faces.put(face);
    ++m_faceCount;
}

void FileMeshMerger::finalize(const std::string& path, const Checkpoint& checkpoint) {
    m_faces.close();
    m_vertices.close();
    const MeshIO::PlyHeader header = {std::uint64_t(m_welder.size()), m_faceCount, m_withReliability.value_or(false)};
    MeshIO::writePlyFile(path, header, [&](BinaryWriter& output) {
        // Vertex records already have the file's layout and go over as bytes, while each face
        // needs its count byte put in front.
        BinaryReader vertices(m_verticesPath);
        copyBytes(vertices, output, header.vertexBytes(), checkpoint);
        BinaryReader faces(m_facesPath);
        for (std::uint64_t face = 0; face < m_faceCount; ++face) {
            checkpoint.atRecord(face);
            MeshIO::writePlyFace(output, faces.get<Eigen::Vector3i>());
        }
    });
    std::filesystem::remove(m_facesPath);
    std::filesystem::remove(m_verticesPath);
}

} // namespace stereo::meshfusion
