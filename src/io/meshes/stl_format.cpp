#include "io/meshes/stl_format.h"

#include "io/formats/format_kit.h"
#include "io/formats/number_text.h"
#include "project/mesh/mesh.h"

namespace {

constexpr std::size_t kHeaderBytes = 80;

void writeBinary(io::OutputFile& file, const MorvaneMesh& mesh, Approximator::Proxy& progress) {
    if (mesh.triangleCount() > std::numeric_limits<std::int32_t>::max())
        throw FileError(FileReason::kWrite);
    std::string header(kHeaderBytes, '\0');
    io::appendLittle<std::int32_t>(header, mesh.triangleCount());
    file.write(header);
    file.writeEach(mesh.triangleCount(), progress, [&](std::string& bytes, std::size_t index) {
        const auto [a, b, c] = mesh.triangleCorners(index);
        for (const Eigen::Vector3f& vector : {triangleNormal(a, b, c), a, b, c})
            io::appendLittle<std::array<float, 3>>(bytes, {vector.x(), vector.y(), vector.z()});
        io::appendLittle<std::uint16_t>(bytes, 0);
    });
}

void writeText(io::OutputFile& file, const MorvaneMesh& mesh, Approximator::Proxy& progress) {
    const QString name = mesh.name().simplified();
    file.writeText("solid " + name + '\n');
    file.writeEach(mesh.triangleCount(), progress, [&](std::string& text, std::size_t index) {
        const auto corners = mesh.triangleCorners(index);
        text += " facet normal";
        io::appendNumbers(text, ' ', triangleNormal(corners[0], corners[1], corners[2]));
        text += "\n  outer loop";
        for (const Eigen::Vector3f& corner : corners) {
            text += "\n   vertex";
            io::appendNumbers(text, ' ', corner);
        }
        text += "\n  endloop\n endfacet\n";
    });
    file.writeText("endsolid " + name + '\n');
}

} // namespace

LoadSaveStatus STLLoadSaveFormat::save(const LoadSaveContext& context, const MorvaneMesh& mesh) const {
    return io::attempt(io::kSaveMesh, "STL", [&] {
        io::OutputFile file(context.path);
        (binary ? writeBinary : writeText)(file, mesh, *context.progress);
        file.commit();
    });
}
