/*
 * Saves clouds and meshes as PLY, and loads PLY into clouds, meshes and drawings through
 * `ply::Reader`. A save settles its layout once and makes both the header and the records from it.
 * A load sizes its target by the header's vertex count, lets the reader's callbacks fill it by
 * index, and settles after the body what needs the whole file: the range of the colours and the
 * colours taken from faces. What a load left out is gathered as notes, which reach the status only
 * when the load succeeds.
 */
#include "io/ply/ply_format.h"

#include "core/files/ply_writer.h"
#include "io/formats/cad_kit.h"
#include "io/formats/cloud_filling.h"
#include "io/formats/cloud_save_notes.h"
#include "io/formats/format_kit.h"
#include "io/meshes/mesh_save_notes.h"
#include "io/ply/ply_reader.h"
#include "project/cloud/point_cloud.h"

#include <algorithm>

namespace {

// QT_TRANSLATE_NOOP only marks a key for the translation tools and leaves it as it is; the message
// is made where the key goes to `loadSaveMessage`.
constexpr const char* kNoFaces = QT_TRANSLATE_NOOP("LoadSaveMessages", "ply_no_faces");
constexpr const char* kPropertiesNotKept = QT_TRANSLATE_NOOP("LoadSaveMessages", "ply_properties_not_kept_note");
constexpr const char* kFacePropertiesNotKept =
    QT_TRANSLATE_NOOP("LoadSaveMessages", "ply_face_properties_not_kept_note");

// The columns of a vertex record. `headerOf` and `writePly` test the same flags in the same order;
// a column added to one has to be added to the other at the same place, or a reader takes the
// later values from the wrong bytes.
struct VertexLayout {
    bool binary;
    bool globalCoordinates;
    bool colors;
    bool normals;
};

// Binary files are little-endian, which is also the encoding whose vertices `ply::Reader` takes as
// whole records.
ply::Encoding encodingOf(const VertexLayout& layout) {
    return layout.binary ? ply::Encoding::BinaryLittleEndian : ply::Encoding::Ascii;
}

// In binary, a vertex with global coordinates and colours takes 3 * 8 + 3 * 1 = 27 bytes, and
// normals add 5 * 4 = 20. The faces are declared after the vertices because `writePly` writes them
// in that order, and the body itself does not mark where an element begins.
std::string headerOf(const VertexLayout& layout, std::size_t vertices, const MorvaneMesh::Triangles* triangles) {
    ply::Header header(encodingOf(layout));
    header.comment(io::softwareName().toStdString()).element("vertex", vertices);
    header.properties(layout.globalCoordinates ? "double" : "float", {"x", "y", "z"});
    if (layout.colors)
        header.properties("uchar", {"red", "green", "blue"});
    if (layout.normals)
        header.properties("float", {"nx", "ny", "nz", "confidence", "value"});
    // A mesh without triangles still declares a face element, of count 0; only a null pointer
    // leaves it out.
    if (triangles)
        header.element("face", triangles->size()).list("uchar", "uint", "vertex_indices");
    return header.text();
}

void writePly(const LoadSaveContext& context, const VertexLayout& layout, const MorvaneCloud& cloud,
              const MorvaneMesh::Triangles* triangles) {
    const io::FileUnits units(context);
    // One stepper serves both passes: a mesh of 1,000 vertices and 2,000 triangles is 3,000 steps.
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
            // The unit is changed in double and the result narrowed afterwards, so that the float
            // in the file is rounded from the converted value.
            const Eigen::Vector3f offset = units.toFile(point.position().cast<double>()).cast<float>();
            record.put(offset.x(), offset.y(), offset.z());
        }
        if (layout.colors)
            record.put(std::uint8_t(point.red()), std::uint8_t(point.green()), std::uint8_t(point.blue()));
        // The scale is a length, so it is divided by the unit's factor, by which `readPly`
        // multiplies it again. Normals and confidence have no unit.
        if (layout.normals)
            record.put(point.nx, point.ny, point.nz, point.confidence, float(point.scale / units.lengthFactor()));
        record.end();
    });
    if (triangles)
        file.writeEach(triangles->size(), *stepper, [&](std::string& bytes, std::size_t index) {
            // In binary a triangle takes 13 bytes: the count 3 in one byte, then three indices of
            // four. They refer to vertices by their place in the file, which is why the points
            // above are written in the order of their indices.
            const auto [a, b, c] = (*triangles)[index];
            ply::Record(bytes, encodingOf(layout)).put(std::uint8_t(3), a, b, c).end();
        });
    // Reached only when both passes went through; an exception in either leaves the function
    // before it.
    file.commit();
}

Eigen::Vector3d positionOf(const ply::Vertex& vertex, const io::FileUnits& units) {
    return units.fromFile({vertex[ply::kX], vertex[ply::kY], vertex[ply::kZ]});
}

/// A colour of a real type runs from 0 to 1, as other readers of PLY take it; a whole number from 0 to 255.
Eigen::Vector3d channelsOf(const ply::Vertex& values, const ply::Slots& slots) {
    Eigen::Vector3d channels;
    // The three colour slots follow one another, so the difference from `kRed` is 0, 1 or 2. A
    // real 0.5 becomes 127.5, and a whole 128 stays 128. A channel that the file lacks is 0 and
    // not marked as real, so it stays 0.
    for (const ply::Slot slot : {ply::kRed, ply::kGreen, ply::kBlue})
        channels[slot - ply::kRed] = slots.real[slot] ? values[slot] * 255 : values[slot];
    return channels;
}

QRgb colorOf(const Eigen::Vector3d& channels) {
    return qRgb(io::channelOf(channels[0]), io::channelOf(channels[1]), io::channelOf(channels[2]));
}

/// The vertices' colours, whose range is decided once for the file: the least of 0 to 1 (where every colour is of a
/// real type), 0 to 255 and 0 to 65,535 that holds all of them. So colours of bytes, and real ones of 0 to 1, are read
/// as before, and neither 16-bit colours nor real ones of 0 to 255 turn white. Colours of bytes are given at once;
/// others are held until the body is read, when `paint` gives them. Vertices may come from many threads at once.
class VertexColours {
public:
    // The store gets its full size here, or stays empty. `take` therefore never resizes it, and
    // calls from several threads write only the entries of their own indices.
    VertexColours(const ply::Slots& slots, std::uint64_t count)
        : m_slots(slots), m_held(needsRange(slots) ? count : 0) {}

    /// Black where the colour waits for `paint`.
    QRgb take(std::uint64_t index, const ply::Vertex& vertex) {
        // Nothing is held when every colour is of bytes or the vertices have none; the colour is
        // then final without a look at the other vertices.
        if (m_held.empty())
            return colorOf(channelsOf(vertex, m_slots));
        for (const ply::Slot slot : {ply::kRed, ply::kGreen, ply::kBlue})
            m_held[index][slot - ply::kRed] = float(vertex[slot]);
        return qRgb(0, 0, 0);
    }

    /// Calls `give(index, colour)` for each held colour.
    template <class Give>
    void paint(Give&& give) const {
        // Maps the range onto 0 to 255. For 65,535 the factor is 1/257, so 32,896 becomes 128; for
        // 255 it is 1, and for 1 it is 255.
        const double factor = 255 / rangeOfHeld();
        for (std::size_t i = 0; i < m_held.size(); ++i)
            give(i, colorOf(Eigen::Vector3d(m_held[i][0], m_held[i][1], m_held[i][2]) * factor));
    }

private:
    static constexpr ply::Slot kColours[] = {ply::kRed, ply::kGreen, ply::kBlue};

    // One channel that is not of bytes is enough to hold all three, as they share one range.
    static bool needsRange(const ply::Slots& slots) {
        return std::ranges::any_of(kColours, [&](ply::Slot slot) { return slots.real[slot] || slots.wide[slot]; });
    }

    // Needs the highest value of the whole file, so it gives the right answer only after the last
    // `take`.
    double rangeOfHeld() const {
        float highest = 0;
        for (const std::array<float, 3>& channels : m_held)
            highest = std::max({highest, channels[0], channels[1], channels[2]});
        // A channel that the file lacks does not count against the real type. Whole numbers never
        // get the range of 1: 16-bit colours whose highest value is 1 are read as 1 of 255, almost
        // black, and not as full brightness.
        const bool allReal =
            std::ranges::all_of(kColours, [&](ply::Slot slot) { return !m_slots.present[slot] || m_slots.real[slot]; });
        // Real colours up to 0.8 have the range 1, and 0.8 becomes 204. Real colours up to 200
        // have the range 255, and 200 stays 200.
        if (allReal && highest <= 1)
            return 1;
        return highest <= 255 ? 255 : 65535;
    }

    ply::Slots m_slots;
    std::vector<std::array<float, 3>> m_held;
};

/// Gives each vertex that has no colour of its own the mean colour of the faces around it.
class FaceColors {
public:
    // Members are initialised in the order of their declaration, and each of these uses the ones
    // before it, so that order has to stay. Where the faces' colours are not used, `m_sums` is
    // empty and `paint` does nothing.
    FaceColors(const ply::Reader& reader, bool isMesh)
        : m_slots(reader.faceSlots()),
          m_colored(isMesh && m_slots.hasColor()),
          m_used(m_colored && !reader.vertexSlots().hasColor()),
          m_sums(m_used ? reader.vertexCount() : 0, Eigen::Vector4d::Zero()) {}

    void add(std::span<const std::uint32_t> corners, const ply::Vertex& values) {
        if (!m_used)
            return;
        const Eigen::Vector3d channels = channelsOf(values, m_slots);
        // A vertex shared by a red face (255, 0, 0) and a blue one (0, 0, 255) ends with the sum
        // (255, 0, 255, 2), whose mean is (127.5, 0, 127.5). The index needs no check here: the
        // reader has compared each corner with the vertex count, which is the size of `m_sums`.
        for (const std::uint32_t corner : corners)
            m_sums[corner] += Eigen::Vector4d(channels[0], channels[1], channels[2], 1);
    }

    void paint(MorvaneCloud& mesh) const {
        // A vertex on no face has the count 0. Passing over it avoids a division by zero and
        // leaves the colour that it got when the vertices were read.
        for (std::size_t i = 0; i < m_sums.size(); ++i)
            if (m_sums[i][3] > 0)
                mesh.point(i).color = colorOf(m_sums[i].head<3>() / m_sums[i][3]);
    }

    /// Empty where the faces have no colour.
    QStringList notes() const {
        constexpr const char* kGiven = QT_TRANSLATE_NOOP("LoadSaveMessages", "ply_face_colors_note");
        constexpr const char* kNotUsed = QT_TRANSLATE_NOOP("LoadSaveMessages", "ply_face_colors_not_used_note");
        if (!m_colored)
            return {};
        return {loadSaveMessage(m_used ? kGiven : kNotUsed)};
    }

private:
    ply::Slots m_slots;
    /// A mesh is loaded, and its faces have colours.
    bool m_colored;
    // The faces' colours are used only where the vertices declare no colour channel; even red
    // alone among the vertices keeps them out.
    bool m_used;
    /// Red, green and blue, and the number of faces.
    std::vector<Eigen::Vector4d> m_sums;
};

/// Names the vertices' properties that the load does not keep, such as an intensity, with the properties of
/// `alsoLeftOut` that the file has; nothing when it keeps all. Of a mesh's load also those of its faces; a cloud and a
/// drawing take the vertices alone.
QStringList propertiesNotKept(const ply::Reader& reader, bool isMesh, std::span<const char* const> alsoLeftOut = {}) {
    const auto noteOf = [](const char* key, const std::vector<std::string>& unread) {
        QStringList names;
        for (const std::string& name : unread)
            names << QString::fromStdString(name);
        // Without names there is no note at all, rather than one with an empty list.
        return names.isEmpty() ? QStringList() : QStringList(loadSaveMessage(key, {names.join(", ")}));
    };
    std::vector<std::string> vertexProperties = reader.unreadVertexProperties();
    // These are names that the reader has a slot for, so its own list of unread properties lacks
    // them. They come after the unread ones.
    vertexProperties.insert(vertexProperties.end(), alsoLeftOut.begin(), alsoLeftOut.end());
    return noteOf(kPropertiesNotKept, vertexProperties) +
           (isMesh ? noteOf(kFacePropertiesNotKept, reader.unreadFaceProperties()) : QStringList());
}

/// `triangles` is null for a point cloud. Gives what was left out, for the load's messages.
QStringList readPly(const LoadSaveContext& context, MorvaneCloud& cloud, MorvaneMesh::Triangles* triangles) {
    const io::FileUnits units(context);
    ply::Reader reader(context.path, *context.progress);
    const bool normals = !triangles && reader.has(ply::kNormalX);
    VertexColours colours(reader.vertexSlots(), reader.vertexCount());
    const auto takeVertex = [&](std::uint64_t index, const ply::Vertex& vertex) {
        // The reader gives vertex 0 before the others, so the origin is set before any other call,
        // perhaps on another thread, subtracts it.
        if (index == 0)
            cloud.setOrigin(positionOf(vertex, units));
        PointXYZRGBL& point = cloud.point(index);
        // The subtraction is done in double, before the narrowing. As a float, a coordinate of
        // 4,500,000.3 would become 4,500,000.5, while its small distance from the origin keeps its
        // decimals.
        point.setPosition((positionOf(vertex, units) - cloud.origin()).cast<float>());
        point.color = colours.take(index, vertex);
        // Takes three doubles from the address of the first, which relies on the slots of nx, ny
        // and nz being neighbours in this order.
        if (normals)
            point.setNormal(Eigen::Vector3d(&vertex[ply::kNormalX]).cast<float>());
        point.confidence = float(vertex[ply::kConfidence]);
        point.scale = float(vertex[ply::kValue] * units.lengthFactor());
    };
    io::FaceCutter cutter;
    FaceColors faceColors(reader, triangles != nullptr);
    // The colour is added for the corners of the face as the file has it, not for each triangle
    // cut from it, so a square counts once at each of its corners.
    const auto takeFace = [&](std::span<const std::uint32_t> corners, const ply::Vertex& values) {
        cutter.cut(corners,
                   [&](const MorvaneMesh::Triangle& triangle, std::size_t) { triangles->push_back(triangle); });
        faceColors.add(corners, values);
    };

    // The points have to exist before the body is read, since `takeVertex` writes to them by
    // index. The reader's constructor has already compared this count with the size of the file,
    // which bounds the memory taken here.
    io::makeDefaultPoints(cloud, reader.vertexCount());
    // With an empty sink the reader steps over the faces and keeps no corners.
    reader.readBody(takeVertex, triangles ? ply::Reader::FaceSink(takeFace) : nullptr);
    // Both `paint` calls wait for the end of the body: the range needs the highest colour, and the
    // means need every face. At most one of them changes anything, since faces give colours only
    // where the vertices have none, and then none is held.
    colours.paint([&](std::size_t index, QRgb color) { cloud.point(index).color = color; });
    faceColors.paint(cloud);
    cloud.setHasNormals(normals);
    cloud.resetHistory();
    return propertiesNotKept(reader, triangles != nullptr) + cutter.notes() + faceColors.notes();
}

LoadSaveStatus loadInto(const LoadSaveContext& context, MorvanePointCloud& cloud) {
    QStringList notes;
    // The notes live outside the lambda so that they can be added after `attempt` returns, and
    // only to a load that did not fail.
    LoadSaveStatus status = io::attempt(io::kLoadPointCloud, "PLY", [&] {
        notes = readPly(context, cloud, nullptr);
        cloud.rebuildPointClasses();
    });
    if (!status.failed())
        status.messages << notes;
    return status;
}

LoadSaveStatus loadInto(const LoadSaveContext& context, MorvaneMesh& mesh) {
    QStringList notes;
    LoadSaveStatus status = io::attempt(io::kLoadMesh, "PLY", [&] {
        notes = readPly(context, mesh, &mesh.triangles());
        // A file of vertices alone still loads, as a mesh without triangles, and the note gives
        // their number. A file with neither gets no such note.
        if (mesh.triangleCount() == 0 && mesh.size() > 0)
            notes << loadSaveMessage(kNoFaces, {QString::number(mesh.size())});
    });
    if (!status.failed())
        status.messages << notes;
    return status;
}

LoadSaveStatus loadInto(const LoadSaveContext& context, MorvaneGeometryData& data) {
    QStringList notes;
    LoadSaveStatus status = io::attempt(io::kLoadCad, "PLY", [&] {
        const io::FileUnits units(context);
        ply::Reader reader(context.path, *context.progress);
        io::DrawingAddition addition(data);
        // A file without vertices adds no layer; the key 0 is then not used, as the callback is
        // never called.
        const int layerKey = reader.vertexCount() > 0 ? addition.findOrAddLayer(io::layerNamedAfter(context.path)) : 0;
        addition.points.resize(reader.vertexCount());
        // Where the file has no colours none is assigned, so a point keeps the colour that it was
        // created with.
        const bool colored = reader.vertexSlots().hasColor();
        VertexColours colours(reader.vertexSlots(), colored ? reader.vertexCount() : 0);
        reader.readBody([&](std::uint64_t index, const ply::Vertex& vertex) {
            drawing::Point& point = addition.points[index];
            point.layerId = layerKey;
            point.location = addition.offsetOf(positionOf(vertex, units));
            if (colored)
                point.color = colours.take(index, vertex);
        });
        colours.paint([&](std::size_t index, QRgb color) { addition.points[index].color = color; });
        // Comes after `paint`, so that the points have their final colours, and is not reached
        // when reading throws.
        addition.commit();
        // A point of a drawing has a colour, but no normal, confidence or scale.
        std::vector<const char*> notDrawn;
        // The reader knows these slots and does not report them as unread, so they are named here.
        // For a file with x, y, z, nx, ny, nz and intensity the note lists intensity, nx, ny, nz.
        for (const auto& [slot, name] : {std::pair{ply::kNormalX, "nx"},
                                         {ply::kNormalY, "ny"},
                                         {ply::kNormalZ, "nz"},
                                         {ply::kConfidence, "confidence"},
                                         {ply::kValue, "value"}})
            if (reader.has(slot))
                notDrawn.push_back(name);
        notes = propertiesNotKept(reader, false, notDrawn);
    });
    if (!status.failed())
        status.messages << notes;
    return status;
}

} // namespace

template <class T>
LoadSaveStatus PLYLoadSaveFormat<T>::save(const LoadSaveContext& context, const T& object) const {
    // The branch not taken is not instantiated, so a drawing does not have to offer what
    // `writePly` asks of a cloud.
    if constexpr (std::is_same_v<T, MorvaneGeometryData>) {
        return LoadSaveFormat<T>::save(context, object);
    } else {
        // The columns need both the option and an object with normals, whereas the notes below get
        // the option alone, beside the object itself.
        const VertexLayout layout{binary, globalCoordinates, colors, normals && object.hasNormals()};
        if constexpr (std::is_same_v<T, MorvaneMesh>) {
            LoadSaveStatus status =
                io::attempt(io::kSaveMesh, "PLY", [&] { writePly(context, layout, object, &object.triangles()); });
            using enum io::MeshPart;
            io::tellMeshLeftOut(status, object, "PLY",
                                {.colors = colors ? Kept : NotChosen, .normals = normals ? Kept : NotChosen});
            return status;
        } else {
            LoadSaveStatus status =
                io::attempt(io::kSavePointCloud, "PLY", [&] { writePly(context, layout, object, nullptr); });
            using enum io::CloudPart;
            io::tellCloudLeftOut(status, object, "PLY",
                                 {.colors = colors ? Kept : NotChosen, .normals = normals ? Kept : NotChosen});
            return status;
        }
    }
}

template <class T>
LoadSaveStatus PLYLoadSaveFormat<T>::load(const LoadSaveContext& context, std::shared_ptr<T>& object) const {
    return loadInto(context, *object);
}

// The member templates are defined only in this file, and the header declares these instances
// extern, so a further type needs a line both here and there.
template class PLYLoadSaveFormat<MorvanePointCloud>;
template class PLYLoadSaveFormat<MorvaneMesh>;
template class PLYLoadSaveFormat<MorvaneGeometryData>;
