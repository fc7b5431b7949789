/// The one form of PLY that the fusion writes: little-endian, with vertices of three floats and an optional
/// confidence, and triangles of a count byte and three int32.
#pragma once

#include "stereo/binary_file.h"

#include <Eigen/Core>

#include <functional>

namespace stereo::MeshIO {

struct PlyHeader {
    std::uint64_t vertexCount = 0;
    std::uint64_t faceCount = 0;
    bool withConfidence = false;

    std::uint64_t vertexBytes() const { return vertexCount * (withConfidence ? 16 : 12); }
    std::uint64_t faceBytes() const { return faceCount * 13; }
};

/// `writeRecords` adds the vertices and the faces. The file appears whole or not at all. Throws `FileError`.
void writePlyFile(const std::string& path, const PlyHeader& header,
                  const std::function<void(BinaryWriter&)>& writeRecords);

void writePlyFace(BinaryWriter& file, const Eigen::Vector3i& face);

/// Throws `std::runtime_error` for a header without its end or its counts, and `FileError` when fewer records follow.
PlyHeader readPlyHeader(BinaryReader& file);

} // namespace stereo::MeshIO
