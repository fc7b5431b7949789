/*
 * Writing and reading share `PlyHeader`, from whose counts the size of the records follows.
 * `writePlyFile` puts header and records into a temporary file that takes the target's place only
 * at the end; its callback must supply as many records as the header announces, vertices first.
 * `readPlyHeader` leaves the file at the first record.
 */
#include "stereo/meshfusion/mesh/ply_file.h"

#include "core/files/file_replacement.h"
#include "core/files/ply_writer.h"
#include "stereo/errors.h"

#include <QFile>

#include <charconv>

namespace stereo::MeshIO {
namespace {

/// What the reader looks for.
constexpr std::string_view kVertexCount = "element vertex ";
// The trailing space belongs to the label, since `std::from_chars` skips no white space before a
// number.
constexpr std::string_view kFaceCount = "element face ";
constexpr std::string_view kConfidenceLine = "property float confidence\n";

constexpr const char* kWriteFailure = "Could not write mesh to file";

void writePlyHeader(BinaryWriter& file, const PlyHeader& header) {
    ply::Header text(ply::Encoding::BinaryLittleEndian);
    text.element("vertex", header.vertexCount).properties("float", {"x", "y", "z"});
    if (header.withConfidence)
        text.properties("float", {"confidence"});
    text.element("face", header.faceCount).list("uchar", "int", "vertex_index");
    const std::string bytes = text.text();
    file.write(std::as_bytes(std::span(bytes)));
}

std::uint64_t countAfter(const std::string& text, std::string_view label) {
    const std::size_t position = text.find(label);
    // Stays -1 when the label is absent or no number follows it, and also for a number too large
    // for int32, such as 3000000000. Zero passes.
    std::int32_t count = -1;
    if (position != std::string::npos)
        std::from_chars(text.data() + position + label.size(), text.data() + text.size(), count);
    if (count < 0)
        throw std::runtime_error("MeshIO bad ply parsing");
    return count;
}

} // namespace

void writePlyFile(const std::string& path, const PlyHeader& header,
                  const std::function<void(BinaryWriter&)>& writeRecords) {
    FileReplacement replacement(QFile::decodeName(path.c_str()));
    BinaryWriter file(QFile::encodeName(replacement.temporaryPath()).toStdString(), kWriteFailure);
    writePlyHeader(file, header);
    writeRecords(file);
    // The file must be complete before it takes the target's place; an exception up to here skips
    // the commit.
    file.close();
    if (!replacement.commit())
        throw FileError(FileReason::kWrite, kWriteFailure);
}

void writePlyFace(BinaryWriter& file, const Eigen::Vector3i& face) {
    file.put(std::uint8_t(3), face);
}

PlyHeader readPlyHeader(BinaryReader& file) {
    std::string text;
    while (!text.ends_with("end_header\n")) {
        if (file.atEnd())
            throw std::runtime_error("pattern not found");
        text += file.get<char>();
    }
    const PlyHeader header = {countAfter(text, kVertexCount), countAfter(text, kFaceCount),
                              text.find(kConfidenceLine) != std::string::npos};
    // Four vertices with confidence and two faces need 4 * 16 + 2 * 13 = 90 bytes after the
    // header.
    file.require(header.vertexBytes() + header.faceBytes());
    return header;
}

} // namespace stereo::MeshIO
