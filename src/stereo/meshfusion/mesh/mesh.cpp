#include "stereo/meshfusion/mesh/mesh.h"

#include "stereo/meshfusion/mesh/ply_file.h"

namespace stereo::MeshIO {

void Mesh::storeToPly(const std::string& path) const {
    if (reliability && reliability->size() != vertices.size())
        throw std::runtime_error("MeshIO::Mesh::storeToPly vertex n and reliability n mismatch");
    writePlyFile(path, {vertices.size(), faces.size(), reliability.has_value()}, [this](BinaryWriter& file) {
        for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
            file.put(vertices[vertex]);
            if (reliability)
                file.put((*reliability)[vertex]);
        }
        for (const Eigen::Vector3i& face : faces)
            writePlyFace(file, face);
    });
}

Mesh Mesh::loadFromPly(const std::string& path) {
    BinaryReader file(path);
    const PlyHeader header = readPlyHeader(file);
    Mesh mesh;
    mesh.vertices.resize(header.vertexCount);
    mesh.faces.resize(header.faceCount);
    if (header.withConfidence)
        mesh.reliability.emplace().reserve(header.vertexCount);
    for (Eigen::Vector3f& vertex : mesh.vertices) {
        vertex = file.get<Eigen::Vector3f>();
        if (mesh.reliability)
            mesh.reliability->push_back(file.get<float>());
    }
    for (Eigen::Vector3i& face : mesh.faces) {
        file.get<std::uint8_t>();
        face = file.get<Eigen::Vector3i>();
        if (face.minCoeff() < 0 || face.maxCoeff() >= std::ssize(mesh.vertices))
            file.fail();
    }
    if (!file.atEnd())
        file.fail();
    return mesh;
}

} // namespace stereo::MeshIO
