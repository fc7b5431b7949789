/*
 * Stores a mesh as binary records, vertices first and then faces, and reads it back in the same
 * order. A reliability follows its vertex when the mesh has them, which the header tells the
 * reader. Both directions give the checkpoint a running record number.
 */
#include "stereo/meshfusion/mesh/mesh.h"

#include "stereo/meshfusion/mesh/ply_file.h"

namespace stereo::MeshIO {

void Mesh::storeToPly(const std::string& path, const meshfusion::Checkpoint& checkpoint) const {
    // Checked before any writing starts, because the loop below reads one reliability for each
    // vertex.
    if (reliability && reliability->size() != vertices.size())
        throw std::runtime_error("MeshIO::Mesh::storeToPly vertex n and reliability n mismatch");
    writePlyFile(path, {vertices.size(), faces.size(), reliability.has_value()}, [&](BinaryWriter& file) {
        const std::size_t records = vertices.size() + faces.size();
        for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
            checkpoint.atRecord(vertex, records);
            file.put(vertices[vertex]);
            if (reliability)
                file.put((*reliability)[vertex]);
        }
        for (std::size_t face = 0; face < faces.size(); ++face) {
            // Faces continue the numbering of the vertices: with 100 vertices and 200 faces, face
            // 0 is record 100 of 300.
            checkpoint.atRecord(vertices.size() + face, records);
            writePlyFace(file, faces[face]);
        }
    });
}

Mesh Mesh::loadFromPly(const std::string& path, const meshfusion::Checkpoint& checkpoint) {
    BinaryReader file(path);
    const PlyHeader header = readPlyHeader(file);
    Mesh mesh;
    mesh.vertices.resize(header.vertexCount);
    mesh.faces.resize(header.faceCount);
    if (header.withConfidence)
        mesh.reliability.emplace().reserve(header.vertexCount);
    const std::size_t records = mesh.vertices.size() + mesh.faces.size();
    for (std::size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        checkpoint.atRecord(vertex, records);
        mesh.vertices[vertex] = file.get<Eigen::Vector3f>();
        if (mesh.reliability)
            mesh.reliability->push_back(file.get<float>());
    }
    for (std::size_t index = 0; index < mesh.faces.size(); ++index) {
        checkpoint.atRecord(mesh.vertices.size() + index, records);
        Eigen::Vector3i& face = mesh.faces[index];
        // Steps past the byte in front of the three indices, which would otherwise shift the reads
        // after it.
        file.get<std::uint8_t>();
        face = file.get<Eigen::Vector3i>();
        // Indices run from 0 to the vertex count less one, so a mesh without vertices accepts no
        // face. The signed size keeps the comparison signed.
        if (face.minCoeff() < 0 || face.maxCoeff() >= std::ssize(mesh.vertices))
            file.fail();
    }
    if (!file.atEnd())
        file.fail();
    return mesh;
}

} // namespace stereo::MeshIO
