// Point clouds and meshes. The file holds one array for each attribute of the points, so each is a pass over them.
#include "project/persistence/object_codecs.h"

#include "container/frame_stream.h"
#include "core/platform/huge_pages.h"
#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh_cloud.h"
#include "project/persistence/common_codecs.h"

#include <cmath>

using namespace MorvaneAvro;

namespace avro {

// The order inside `std::tie` is the order of the fields in the record, so swapping two of them
// changes the format. `auto&` lets the one list bind to a const object for writing and to a
// mutable one for reading.
template <>
struct Codec<MorvaneCloud::HistoryEntry> {
    static auto fields(auto& state) { return std::tie(state.kept, state.removed); }
};

template <>
struct Codec<PointClass> {
    static auto fields(auto& pointClass) { return std::tie(pointClass.visible, pointClass.name); }
};

/// Class codes and return numbers are each a fixed of one byte.
template <>
struct Codec<std::uint8_t> {
    // The raw byte is written instead of an Avro int, whose zigzag form takes two bytes from 64
    // upwards; here 200 still takes one.
    static void encode(Encoder& encoder, std::uint8_t byte) { encoder.encodeFixed(std::array{byte}); }
    static void decode(Decoder& decoder, std::uint8_t& byte) { byte = decoder.decodeFixed<1>()[0]; }
};

// Avro has no 16-bit type, so the value goes as an int of variable length: one byte for 0 to 63,
// three for 65535.
template <>
struct Codec<std::uint16_t> : detail::PrimitiveCodec<std::uint16_t, &Encoder::encodeInt, &Decoder::decodeInt> {};

// Three indices with no count before them, hence the least size of 3 that the mesh decoder passes
// for a triangle.
template <>
struct Codec<MorvaneMesh::Triangle> {
    static auto fields(auto& triangle) { return std::tie(triangle[0], triangle[1], triangle[2]); }
};

template <>
struct Codec<MorvaneMesh::Uv> {
    static auto fields(auto& uv) { return std::tie(uv.u, uv.v); }
};

namespace {

using Point = PointXYZRGBL;
using Points = MorvaneCloud::Points;

/// A raster may be nearly empty, so its vertices bound it only loosely.
constexpr std::size_t kGridNodesAlwaysAllowed = std::size_t{1} << 28;
constexpr std::size_t kMostGridNodesPerVertex = 1024;

template <class T>
void encodeBulk(Encoder& encoder, const std::vector<T>& items) {
    encoder.encodeUniformArray(items.size(), [&](std::size_t i) { encode(encoder, items[i]); });
}

template <class T>
void reserveBulk(std::vector<T>& items, std::size_t count) {
    // Reserving comes first because it may move the buffer, and the advice must reach the final
    // one. The whole capacity is passed, since a vector that is yet to be filled has size 0.
    items.reserve(count);
    preferHugePages(items.data(), items.capacity());
}

/// Allocates once. `smallestItem` is the least number of bytes that an item takes in the file.
template <class T>
void decodeBulk(Decoder& decoder, std::vector<T>& items, std::size_t smallestItem) {
    items.clear();
    decoder.decodeArray(
        smallestItem, [&](std::size_t count) { reserveBulk(items, count); },
        [&] { items.push_back(decoded<T>(decoder)); });
}

// `encodeValue` picks the attribute to write from a point. An empty span still writes an array,
// one without items, so the field keeps its place in the record.
void encodeColumn(Encoder& encoder, std::span<const Point> points, auto encodeValue) {
    encoder.encodeUniformArray(points.size(), [&](std::size_t i) { encodeValue(points[i]); });
}

/// Item i goes to point i; default points are appended as needed. Returns the number of items.
std::size_t decodeColumn(Decoder& decoder, Points& points, auto decodeValue) {
    std::size_t count = 0;
    decoder.decodeArray(
        sizeof(Eigen::Vector3f), [&](std::size_t expected) { reserveBulk(points, expected); },
        [&] {
            // For the first column the vector is empty, so each item appends a point. A later
            // column of the same length finds its points there and fills in one more attribute.
            if (count == points.size())
                points.emplace_back();
            decodeValue(points[count++]);
        });
    // This may move the points, so no reference to a single point may be kept from one column to
    // the next.
    points.shrink_to_fit();
    return count;
}

/// Every column covers all points that the positions give, and an optional one may instead be empty. Anything else
/// is a file whose parts were moved or lost.
void requireColumn(std::size_t count, std::size_t points, bool optional = false) {
    // With 5 points, a count of 5 passes and 4 throws; 0 passes only for an optional column.
    if (count != points && !(optional && count == 0))
        throwFileError(QT_TRANSLATE_NOOP("AvroTrException", "file_corrupt"));
}

/// What clouds and meshes begin with: name, rendered, origin, id, positions and colours.
void encodeCloudBase(Encoder& encoder, const MorvaneCloud& cloud) {
    encodeNameAndRendered(encoder, cloud);
    encode(encoder, cloud.origin(), cloud.id());
    // Coordinates are written as they are stored, without adding the origin, which has its own
    // field.
    encodeColumn(encoder, cloud.storedPoints(), [&](const Point& p) { encode(encoder, p.x, p.y, p.z); });
    encodeColumn(encoder, cloud.storedPoints(), [&](const Point& p) {
        using Byte = std::uint8_t;
        // The channels are split and later rejoined by `qRgba`, so the file does not depend on how
        // a colour is packed in memory.
        encoder.encodeFixed(std::array{Byte(p.red()), Byte(p.green()), Byte(p.blue()), Byte(p.alpha())});
    });
}

void decodeCloudBase(Decoder& decoder, MorvaneCloud& cloud) {
    decodeNameAndRendered(decoder, cloud);
    cloud.setOrigin(decoded<Eigen::Vector3d>(decoder));
    cloud.setId(decoder.decodeInt());
    // Without this, 3 positions read into a cloud of 10 points would overwrite the first three and
    // leave seven old ones behind them.
    cloud.storedPoints().clear();
    decodeColumn(decoder, cloud.storedPoints(), [&](Point& p) { decode(decoder, p.x, p.y, p.z); });
    const std::size_t colors = decodeColumn(decoder, cloud.storedPoints(), [&](Point& p) {
        const auto [red, green, blue, alpha] = decoder.decodeFixed<4>();
        p.color = qRgba(red, green, blue, alpha);
    });
    requireColumn(colors, cloud.storedPoints().size());
}

bool allBelow(const auto& indices, std::size_t limit) {
    // The cast turns a negative index into a huge one, so the single comparison rejects both ends:
    // -1 is never below the limit. An empty list passes even when the limit is 0.
    return std::ranges::all_of(indices, [&](auto index) { return static_cast<std::size_t>(index) < limit; });
}

/// The checks run on saving too: a failed save keeps the old file, which is better than one that cannot be opened.
void checkIndices(const MorvaneMesh& mesh) {
    const auto refersWithin = [](const MorvaneMesh::Triangles& triangles, std::size_t limit) {
        return std::ranges::all_of(triangles, [&](const auto& triangle) { return allBelow(triangle, limit); });
    };
    if (!refersWithin(mesh.triangles(), mesh.pointCount()))
        throw Exception("A triangle refers to a vertex that does not exist");
    // Fewer texture triples than triangles are allowed: with 10 triangles, 0 or 6 triples pass and
    // 11 throw. Each triple indexes `uvs`, not the vertices.
    if (mesh.triangleUvIds().size() > mesh.triangleCount() || !refersWithin(mesh.triangleUvIds(), mesh.uvs().size()))
        throw Exception("The texture coordinates do not fit the triangles");
    for (const MorvaneMesh::Texture& texture : mesh.textures())
        if (!allBelow(texture.triangles, mesh.triangleCount()))
            throw Exception("A texture refers to a triangle that does not exist");
}

void checkGrid(const MorvaneMesh& mesh, double cellSize, QSize size) {
    // NaN compares false with 0 and infinity is above it, so the sign test alone would let both
    // through.
    if (!std::isfinite(cellSize) || cellSize <= 0)
        throw Exception("Invalid cell size of a grid");
    // The allowance grows with the vertices: one million of them permit 268,435,456 +
    // 1,024,000,000 nodes.
    const std::size_t mostNodes = kGridNodesAlwaysAllowed + kMostGridNodesPerVertex * mesh.pointCount();
    // `isValid` refuses negative sides before the cast could make them huge, but accepts 0. The
    // product is formed in `std::size_t` because 50,000 by 50,000 already overflows an int.
    if (!size.isValid() || static_cast<std::size_t>(size.width()) * size.height() > mostNodes)
        throw Exception("Invalid size of a grid");
}

} // namespace

void Codec<MorvanePointCloud>::encode(Encoder& encoder, const MorvanePointCloud& cloud) {
    encodeCloudBase(encoder, cloud);
    const std::span points = cloud.storedPoints();
    // A cloud without normals gets an empty span, so normals, confidences and scales are written
    // as three empty arrays and the later fields stay where the decoder expects them.
    const std::span withNormals = points.first(cloud.hasNormals() ? points.size() : 0);
    encodeColumn(encoder, points, [&](const Point& p) { avro::encode(encoder, p.flags); });
    encodeColumn(encoder, withNormals, [&](const Point& p) { avro::encode(encoder, p.nx, p.ny, p.nz); });
    encodeColumn(encoder, withNormals, [&](const Point& p) { encoder.encodeFloat(p.confidence); });
    encodeColumn(encoder, withNormals, [&](const Point& p) { encoder.encodeFloat(p.scale); });
    encodeBulk(encoder, cloud.intensity());
    encodeBulk(encoder, cloud.gpsTimes());
    encodeBulk(encoder, cloud.returns());
    avro::encode(encoder, cloud.history(), cloud.historyCurrent(), cloud.pointClasses(), cloud.gpsTimesRelative());
}

void Codec<MorvanePointCloud>::decode(Decoder& decoder, MorvanePointCloud& cloud) {
    decodeCloudBase(decoder, cloud);
    Points& points = cloud.storedPoints();
    requireColumn(decodeColumn(decoder, points, [&](Point& p) { avro::decode(decoder, p.flags); }), points.size());
    const std::size_t normals =
        decodeColumn(decoder, points, [&](Point& p) { avro::decode(decoder, p.nx, p.ny, p.nz); });
    requireColumn(normals, points.size(), true);
    // The flag is not stored but follows from the column, so a cloud without points comes back as
    // one without normals.
    cloud.setHasNormals(normals > 0);
    // Confidence and scale are measured against the normals, not the points: where there are no
    // normals, both must be empty too.
    requireColumn(decodeColumn(decoder, points, [&](Point& p) { p.confidence = decoder.decodeFloat(); }), normals);
    requireColumn(decodeColumn(decoder, points, [&](Point& p) { p.scale = decoder.decodeFloat(); }), normals);
    decodeBulk(decoder, cloud.intensity(), 1);
    decodeBulk(decoder, cloud.gpsTimes(), sizeof(double));
    decodeBulk(decoder, cloud.returns(), 1);
    // The entries are read in a statement of their own. C++ leaves the order of a call's arguments
    // open, so with both reads in the call below, the current index could be taken from the stream
    // first.
    auto history = decoded<std::vector<MorvaneCloud::HistoryEntry>>(decoder);
    cloud.restoreHistory(std::move(history), decoder.decodeInt());
    avro::decode(decoder, cloud.pointClasses());
    cloud.setGpsTimesRelative(decoder.decodeBool());
}

// Must stand before the mesh codec, which uses it for the list of textures. A null image is
// written as an empty one and comes back as an empty container, not as null.
template <>
struct Codec<MorvaneMesh::Texture> {
    static void encode(Encoder& encoder, const MorvaneMesh::Texture& texture) {
        encodeImage(encoder, texture.image.get());
        encodeBulk(encoder, texture.triangles);
    }
    static void decode(Decoder& decoder, MorvaneMesh::Texture& texture) {
        texture.image = decodeImage(decoder);
        decodeBulk(decoder, texture.triangles, 1);
    }
};

void Codec<MorvaneMesh>::encode(Encoder& encoder, const MorvaneMesh& mesh) {
    // A counting pass writes nothing that must be reopened, so it skips this walk over all
    // triangles. On the real pass a bad index throws before the mesh's first field is written.
    if (!encoder.isCounting())
        checkIndices(mesh);
    encodeCloudBase(encoder, mesh);
    encodeBulk(encoder, mesh.triangles());
    encodeBulk(encoder, mesh.triangleUvIds());
    encodeBulk(encoder, mesh.uvs());
    avro::encode(encoder, mesh.textures());
    encodeColumn(encoder, mesh.storedPoints(), [&](const Point& p) { encoder.encodeBool(p.isSelected()); });
}

void Codec<MorvaneMesh>::decode(Decoder& decoder, MorvaneMesh& mesh) {
    decodeCloudBase(decoder, mesh);
    decodeBulk(decoder, mesh.triangles(), 3);
    decodeBulk(decoder, mesh.triangleUvIds(), 3);
    decodeBulk(decoder, mesh.uvs(), sizeof(MorvaneMesh::Uv));
    avro::decode(decoder, mesh.textures());
    requireColumn(decodeColumn(decoder, mesh.storedPoints(), [&](Point& p) { p.setSelected(decoder.decodeBool()); }),
                  mesh.storedPoints().size());
    // Unlike the record of a point cloud, that of a mesh holds no history.
    mesh.resetHistory();
    // Runs once triangles, texture coordinates and textures are all read, as it compares them with
    // each other, and before the filling below works with them.
    checkIndices(mesh);
    if (mesh.hasTextures() || !mesh.triangleUvIds().empty())
        mesh.fillMissingTexture();
}

void Codec<MorvaneMeshCloud>::encode(Encoder& encoder, const MorvaneMeshCloud& mesh) {
    // Width holds the columns and height the rows, the reverse of the order that
    // `fillGridFromVertices` takes: 3 rows by 5 columns are stored as width 5, height 3.
    const QSize size(static_cast<int>(mesh.grid().cols()), static_cast<int>(mesh.grid().rows()));
    checkGrid(mesh, mesh.cellSize(), size);
    // The cast selects the codec of the base class; without it this function would call itself
    // without end.
    avro::encode(encoder, static_cast<const MorvaneMesh&>(mesh), float(mesh.cellSize()), size);
}

void Codec<MorvaneMeshCloud>::decode(Decoder& decoder, MorvaneMeshCloud& mesh) {
    float cellSize = 0;
    QSize size;
    avro::decode(decoder, static_cast<MorvaneMesh&>(mesh), cellSize, size);
    // Size and cell come straight from the file, so they are checked before a grid is built from
    // them. The vertices are already read, as the limit depends on their number.
    checkGrid(mesh, cellSize, size);
    mesh.setCellSize(MorvaneAvro::lengthOfStoredFloat(cellSize));
    // Only the grid's size is stored; its content is rebuilt from the vertices.
    mesh.fillGridFromVertices(size.height(), size.width());
}

} // namespace avro
