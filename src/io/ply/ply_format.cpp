#include "io/ply/ply_format.h"

#include "core/files/ply_writer.h"
#include "io/formats/cad_kit.h"
#include "io/formats/cloud_filling.h"
#include "io/formats/format_kit.h"
#include "io/ply/ply_reader.h"
#include "project/cloud/point_cloud.h"

namespace {

constexpr const char* kNoFaces = QT_TRANSLATE_NOOP("LoadSaveMessages", "ply_no_faces");

struct VertexLayout {
    bool binary;
    bool globalCoordinates;
    bool colors;
    bool normals;
};

ply::Encoding encodingOf(const VertexLayout& layout) {
    return layout.binary ? ply::Encoding::BinaryLittleEndian : ply::Encoding::Ascii;
}

std::string headerOf(const VertexLayout& layout, std::size_t vertices, const MorvaneMesh::Triangles* triangles) {
    ply::Header header(encodingOf(layout));
    header.comment(io::softwareName().toStdString()).element("vertex", vertices);
    header.properties(layout.globalCoordinates ? "double" : "float", {"x", "y", "z"});
    if (layout.colors)
        header.properties("uchar", {"red", "green", "blue"});
    if (layout.normals)
        header.properties("float", {"nx", "ny", "nz", "confidence", "value"});
    if (triangles)
        header.element("face", triangles->size()).list("uchar", "uint", "vertex_indices");
    return header.text();
}

void writePly(const LoadSaveContext& context, const VertexLayout& layout, const MorvaneCloud& cloud,
              const MorvaneMesh::Triangles* triangles) {
    const io::FileUnits units(context);
    const auto stepper = context.progress->toStepper(cloud.size() + (triangles ? triangles->size() : 0));
    io::OutputFile file(context.path);
    file.write(headerOf(layout, cloud.size(), triangles));

    file.writeEach(cloud.size(), *stepper, [&](std::string& bytes, std::size_t index) {
        const PointXYZRGBL& point = cloud.point(index);
        ply::Record record(bytes, encodingOf(layout));
        if (layout.globalCoordinates) {
            const Eigen::Vector3d world = units.toFile(cloud.worldPosition(index));
            record.put(world.x(), world.y(), world.z());
        } else {
            const Eigen::Vector3f offset = units.toFile(point.position().cast<double>()).cast<float>();
            record.put(offset.x(), offset.y(), offset.z());
        }
        if (layout.colors)
            record.put(std::uint8_t(point.red()), std::uint8_t(point.green()), std::uint8_t(point.blue()));
        if (layout.normals)
            record.put(point.nx, point.ny, point.nz, point.confidence, float(point.scale / units.lengthFactor()));
        record.end();
    });
    if (triangles)
        file.writeEach(triangles->size(), *stepper, [&](std::string& bytes, std::size_t index) {
            const auto [a, b, c] = (*triangles)[index];
            ply::Record(bytes, encodingOf(layout)).put(std::uint8_t(3), a, b, c).end();
        });
    file.commit();
}

Eigen::Vector3d positionOf(const ply::Vertex& vertex, const io::FileUnits& units) {
    return units.fromFile({vertex[ply::kX], vertex[ply::kY], vertex[ply::kZ]});
}

QRgb colorOf(const ply::Vertex& vertex) {
    return qRgb(io::channelOf(vertex[ply::kRed]), io::channelOf(vertex[ply::kGreen]),
                io::channelOf(vertex[ply::kBlue]));
}

/// `triangles` is null for a point cloud. Gives what was left out, for the load's messages.
QStringList readPly(const LoadSaveContext& context, MorvaneCloud& cloud, MorvaneMesh::Triangles* triangles) {
    const io::FileUnits units(context);
    ply::Reader reader(context.path, *context.progress);
    const bool normals = !triangles && reader.has(ply::kNormalX);
    const auto takeVertex = [&](std::uint64_t index, const ply::Vertex& vertex) {
        if (index == 0)
            cloud.setOrigin(positionOf(vertex, units));
        PointXYZRGBL& point = cloud.point(index);
        point.setPosition((positionOf(vertex, units) - cloud.origin()).cast<float>());
        point.color = colorOf(vertex);
        if (normals)
            point.setNormal(Eigen::Vector3d(&vertex[ply::kNormalX]).cast<float>());
        point.confidence = float(vertex[ply::kConfidence]);
        point.scale = float(vertex[ply::kValue] * units.lengthFactor());
    };
    io::FaceCutter cutter;
    const auto takeFace = [&](std::span<const std::uint32_t> corners) {
        cutter.cut(corners,
                   [&](const MorvaneMesh::Triangle& triangle, std::size_t) { triangles->push_back(triangle); });
    };

    io::makeDefaultPoints(cloud, reader.vertexCount());
    reader.readBody(takeVertex, triangles ? ply::Reader::FaceSink(takeFace) : nullptr);
    cloud.setHasNormals(normals);
    cloud.resetHistory();
    return cutter.notes();
}

LoadSaveStatus loadInto(const LoadSaveContext& context, MorvanePointCloud& cloud) {
    return io::attempt(io::kLoadPointCloud, "PLY", [&] {
        readPly(context, cloud, nullptr);
        cloud.rebuildPointClasses();
    });
}

LoadSaveStatus loadInto(const LoadSaveContext& context, MorvaneMesh& mesh) {
    QStringList notes;
    LoadSaveStatus status = io::attempt(io::kLoadMesh, "PLY", [&] {
        notes = readPly(context, mesh, &mesh.triangles());
        if (mesh.triangleCount() == 0 && mesh.size() > 0)
            notes << loadSaveMessage(kNoFaces, {QString::number(mesh.size())});
    });
    if (!status.failed())
        status.messages << notes;
    return status;
}

LoadSaveStatus loadInto(const LoadSaveContext& context, MorvaneGeometryData& data) {
    return io::attempt(io::kLoadCad, "PLY", [&] {
        const io::FileUnits units(context);
        ply::Reader reader(context.path, *context.progress);
        io::DrawingAddition addition(data);
        const int layerKey = reader.vertexCount() > 0 ? addition.findOrAddLayer(io::layerNamedAfter(context.path)) : 0;
        addition.points.resize(reader.vertexCount());
        reader.readBody([&](std::uint64_t index, const ply::Vertex& vertex) {
            drawing::Point& point = addition.points[index];
            point.layerId = layerKey;
            point.location = addition.offsetOf(positionOf(vertex, units));
            if (reader.has(ply::kRed) || reader.has(ply::kGreen) || reader.has(ply::kBlue))
                point.color = colorOf(vertex);
        });
        addition.commit();
    });
}

} // namespace

template <class T>
LoadSaveStatus PLYLoadSaveFormat<T>::save(const LoadSaveContext& context, const T& object) const {
    if constexpr (std::is_same_v<T, MorvaneGeometryData>) {
        return LoadSaveFormat<T>::save(context, object);
    } else {
        const VertexLayout layout{binary, globalCoordinates, colors, normals && object.hasNormals()};
        if constexpr (std::is_same_v<T, MorvaneMesh>)
            return io::attempt(io::kSaveMesh, "PLY", [&] { writePly(context, layout, object, &object.triangles()); });
        else
            return io::attempt(io::kSavePointCloud, "PLY", [&] { writePly(context, layout, object, nullptr); });
    }
}

template <class T>
LoadSaveStatus PLYLoadSaveFormat<T>::load(const LoadSaveContext& context, std::shared_ptr<T>& object) const {
    return loadInto(context, *object);
}

template class PLYLoadSaveFormat<MorvanePointCloud>;
template class PLYLoadSaveFormat<MorvaneMesh>;
template class PLYLoadSaveFormat<MorvaneGeometryData>;
