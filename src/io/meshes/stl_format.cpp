/*
 * Writes a mesh as binary or text STL and reads either form back into an indexed mesh. Saving puts
 * the mesh's origin into the header or the "solid" line and then writes one facet per triangle.
 * Loading first decides the form by `isBinary`, then one of the two readers feeds faces to
 * `MeshBuilder`, which numbers equal positions once and makes the mesh's points only in `finish`.
 * `originText` and `originIn` are a pair: the second looks for exactly the wording that the first
 * writes, so they must change together.
 */
#include "io/meshes/stl_format.h"

#include "io/formats/cloud_filling.h"
#include "io/formats/format_kit.h"
#include "io/formats/input_stream.h"
#include "io/formats/number_text.h"
#include "io/formats/text_lines.h"
#include "io/meshes/mesh_save_notes.h"
#include "project/mesh/mesh.h"

#include <QLocale>
#include <QRegularExpression>

#include <cctype>
#include <unordered_map>

namespace {

constexpr std::size_t kHeaderBytes = 80;
// Twelve floats, the normal and three corners, and a 16-bit word: 12 * 4 + 2 = 50.
constexpr std::size_t kTriangleBytes = 50;
constexpr const char* kOriginNote = QT_TRANSLATE_NOOP("LoadSaveMessages", "stl_origin_note");
constexpr const char* kTrianglesMissing = QT_TRANSLATE_NOOP("LoadSaveMessages", "stl_triangles_missing_error");
constexpr const char* kTrianglesNotCounted = QT_TRANSLATE_NOOP("LoadSaveMessages", "stl_triangles_not_counted_note");
// STL as read here brings no colour, so each vertex gets this mid grey in all three channels.
constexpr int kUncolored = 127;

/// "origin x y z (m): 583000.25 4507000 312.125", each number as short as reads back exactly, or to a tenth of a
/// millimetre where that would not fit the binary header.
std::string originText(const Eigen::Vector3d& origin) {
    // `originIn` searches for this lead character by character, with one blank before each number.
    constexpr std::string_view kLead = "origin x y z (m):";
    std::string text(kLead);
    for (const double coordinate : origin)
        io::appendNumber(text += ' ', coordinate);
    // The lead takes 17 of the 80 bytes, which leaves 63 for three blanks and three numbers. Long
    // fractions can overrun that, and then the text is built anew with four decimals.
    if (text.size() <= kHeaderBytes)
        return text;
    text = kLead;
    for (const double coordinate : origin)
        io::appendFixed(text += ' ', coordinate, 4);
    return text.substr(0, kHeaderBytes);
}

std::optional<Eigen::Vector3d> originIn(std::string_view text) {
    // Not anchored, since the text form puts the mesh's name before the origin. Any run without
    // blanks passes for a number here; `parseNumber` decides whether it is one.
    static const QRegularExpression origin(R"(origin x y z \(m\): (\S+) (\S+) (\S+))");
    // Latin-1 turns each byte into one character, so a header in any encoding can be searched.
    const QRegularExpressionMatch match = origin.match(QString::fromLatin1(text.data(), qsizetype(text.size())));
    if (!match.hasMatch())
        return {};
    try {
        const auto coordinate = [&](int i) { return io::parseNumber<double>(match.captured(i).toStdString()); };
        const Eigen::Vector3d read(coordinate(1), coordinate(2), coordinate(3));
        // An origin that is infinite or not a number counts as none named, as does one that cannot
        // be parsed; the load then goes on without it.
        return read.allFinite() ? std::optional(read) : std::nullopt;
    } catch (const DamagedFile&) {
        return {};
    }
}

void writeBinary(io::OutputFile& file, const MorvaneMesh& mesh, Approximator::Proxy& progress) {
    // The count is written as a signed 32-bit number. `readBinary` takes it as unsigned, which
    // gives the same value for all counts let through here.
    if (mesh.triangleCount() > std::numeric_limits<std::int32_t>::max())
        throw FileError(FileReason::kWrite);
    std::string header = originText(mesh.origin());
    // `originText` gives at most 80 characters, so this only pads. `readBinary` cuts the header at
    // the first zero byte.
    header.resize(kHeaderBytes, '\0');
    io::appendLittle<std::int32_t>(header, mesh.triangleCount());
    file.write(header);
    file.writeEach(mesh.triangleCount(), progress, [&](std::string& bytes, std::size_t index) {
        const auto [a, b, c] = mesh.triangleCorners(index);
        // The normal comes first, then the corners in the mesh's own order; `readBinary` relies on
        // this layout.
        for (const Eigen::Vector3f& vector : {triangleNormal(a, b, c), a, b, c})
            io::appendLittle<std::array<float, 3>>(bytes, {vector.x(), vector.y(), vector.z()});
        io::appendLittle<std::uint16_t>(bytes, 0);
    });
}

void writeText(io::OutputFile& file, const MorvaneMesh& mesh, Approximator::Proxy& progress) {
    // Folds line breaks and runs of blanks into single blanks, so that a name cannot split the
    // "solid" line in two.
    const QString name = mesh.name().simplified();
    file.writeText("solid " + name + ' ' + QString::fromStdString(originText(mesh.origin())) + '\n');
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

/// Gives each position one vertex, in the order in which they first come.
class MeshBuilder {
public:
    explicit MeshBuilder(MorvaneMesh& mesh) : m_mesh(mesh) {}

    /// `corners` are the file's positions in metres: a binary file's floats, or a text's numbers read whole.
    void addFace(std::span<const Eigen::Vector3d> corners) {
        // Clearing keeps the capacity, so the list is not allocated again for each face.
        m_ids.clear();
        for (const Eigen::Vector3d& corner : corners)
            m_ids.push_back(idOf(corner));
        m_cutter.cut(
            m_ids, [&](const MorvaneMesh::Triangle& triangle, std::size_t) { m_mesh.triangles().push_back(triangle); });
    }

    /// Where the file names none, its first position is the origin.
    void finish(const std::optional<Eigen::Vector3d>& origin) {
        // A file without faces gets a zero origin and no points.
        const Eigen::Vector3d first = m_positions.empty() ? Eigen::Vector3d::Zero() : m_positions.front();
        m_mesh.setOrigin(origin.value_or(first));
        // With a named origin the positions are offsets already. Otherwise the first is subtracted
        // while all are still doubles: from 583000, a corner at 583001.26 becomes 1.26, whereas a
        // float near 583000 has steps of 1/16 and would hold 583001.25.
        const Eigen::Vector3d shift = origin ? Eigen::Vector3d::Zero() : first;
        // The triangles already refer to these points by index, so there must be one for each
        // entry of `m_positions`, in the same order.
        io::makeDefaultPoints(m_mesh, m_positions.size());
        for (std::size_t i = 0; i < m_positions.size(); ++i) {
            PointXYZRGBL& point = m_mesh.point(i);
            point.setPosition((m_positions[i] - shift).cast<float>());
            point.color = qRgb(kUncolored, kUncolored, kUncolored);
        }
        m_mesh.resetHistory();
    }

    QStringList notes() const { return m_cutter.notes(); }

private:
    using Key = std::array<std::uint64_t, 3>;

    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            // The shifts keep (1, 2, 0) and (2, 1, 0) from sharing a hash. A collision costs only
            // time, as the map still compares whole keys.
            const std::hash<std::uint64_t> hash;
            return hash(key[0]) ^ (hash(key[1]) << 1) ^ (hash(key[2]) << 2);
        }
    };

    // Corners merge only when their coordinates are equal to the last bit; there is no tolerance.
    // Faces A B C and B A D get the ids 0 1 2 and 1 0 3.
    std::uint32_t idOf(const Eigen::Vector3d& position) {
        if (!position.allFinite())
            throw DamagedFile("A coordinate is not finite");
        // Adding zero makes a negative zero positive.
        const Key key{std::bit_cast<std::uint64_t>(position.x() + 0.0),
                      std::bit_cast<std::uint64_t>(position.y() + 0.0),
                      std::bit_cast<std::uint64_t>(position.z() + 0.0)};
        if (m_positions.size() == std::numeric_limits<std::uint32_t>::max())
            throw DamagedFile("The STL file has more positions than a mesh can hold");
        // The id offered is the index that `push_back` is about to fill, so the map and the list
        // must grow together. For a known position the map keeps its old id.
        const auto [found, added] = m_idOfKey.try_emplace(key, std::uint32_t(m_positions.size()));
        if (added)
            m_positions.push_back(position);
        return found->second;
    }

    MorvaneMesh& m_mesh;
    io::FaceCutter m_cutter;
    std::vector<std::uint32_t> m_ids;
    // Kept as doubles until `finish`, which knows what to subtract.
    std::vector<Eigen::Vector3d> m_positions;
    std::unordered_map<Key, std::uint32_t, KeyHash> m_idOfKey;
};

/// Writers spell the keywords of the text form in either case. Their letters are lowered by hand: the C library's
/// `tolower` leaves "I" as it is in a Turkish locale, whose small "i" is dotless.
bool isKeyword(std::string_view word, std::string_view keyword) {
    // Only `word` is lowered, so `keyword` must be given in lower case. The lengths must agree
    // too: "solids" is not "solid".
    return std::ranges::equal(word, keyword,
                              [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

/// A binary file is as long as its triangle count says; a text one starts with "solid".
bool isBinary(const QString& path) {
    io::RandomAccessFile file(path);
    if (file.size() < kHeaderBytes + sizeof(std::uint32_t))
        return false;
    const io::Bytes start = file.read(0, kHeaderBytes + sizeof(std::uint32_t));
    const std::uint64_t triangles = io::loadLittle<std::uint32_t>(start.data() + kHeaderBytes);
    // Counted in 64 bits, so no 32-bit count can overflow it. Twelve triangles make 80 + 4 + 600 =
    // 684 bytes.
    const bool sized = file.size() == kHeaderBytes + sizeof(std::uint32_t) + triangles * kTriangleBytes;
    const std::string_view first =
        io::Words(std::string_view(reinterpret_cast<const char*>(start.data()), kHeaderBytes)).next();
    // The exact size decides first, because a binary header may begin with "solid" as well. Five
    // letters are compared, so that "solidpart" still counts as text.
    return sized || !isKeyword(first.substr(0, 5), "solid");
}

QString count(std::uint64_t number) {
    return QLocale().toString(qulonglong(number));
}

/// Gives what the load has to say: that the header counts fewer triangles than the file holds.
QStringList readBinary(const LoadSaveContext& context, MeshBuilder& builder) {
    io::InputStream input(context.path, *context.progress);
    const std::string header(reinterpret_cast<const char*>(input.take(kHeaderBytes)), kHeaderBytes);
    const std::uint64_t triangles = input.takeLittle<std::uint32_t>();
    // Whole records only; a remainder of fewer than 50 bytes is ignored.
    const std::uint64_t held = input.remaining() / kTriangleBytes;
    // Checked before `corners` is sized, so a damaged count cannot ask for more memory than the
    // file's length warrants. A count of 10 with 450 bytes left holds 9 and fails.
    if (triangles > held)
        throw FileError(kTrianglesMissing, {count(triangles), count(held)},
                        "The STL file holds fewer triangles than it counts");
    std::vector<std::array<Eigen::Vector3f, 3>> corners(triangles);
    input.takeRecords(triangles, kTriangleBytes, [&](std::uint64_t index, const std::uint8_t* record) {
        // Skips the stored normal. The corners start at bytes 12, 24 and 36, and the closing
        // 16-bit word is not read.
        constexpr std::size_t kFirstCorner = 12;
        for (int corner = 0; corner < 3; ++corner) {
            const auto xyz = io::loadLittle<std::array<float, 3>>(record + kFirstCorner + 12 * corner);
            corners[index][corner] = {xyz[0], xyz[1], xyz[2]};
        }
    });
    // Faces go to the builder one by one in file order, which fixes the vertex numbers. Widening a
    // float is exact, so equal corners stay equal.
    for (const auto& face : corners)
        builder.addFace(
            std::array<Eigen::Vector3d, 3>{face[0].cast<double>(), face[1].cast<double>(), face[2].cast<double>()});
    builder.finish(originIn(header.substr(0, header.find('\0'))));
    if (held > triangles)
        return {loadSaveMessage(kTrianglesNotCounted, {count(triangles), count(held)})};
    return {};
}

Eigen::Vector3d positionIn(io::Words& words) {
    Eigen::Vector3d position;
    for (double& coordinate : position)
        coordinate = words.nextNumber<double>();
    return position;
}

/// Faces of any number of corners, between "outer loop" and "endloop"; other words but "vertex" are passed over.
QStringList readText(const LoadSaveContext& context, MeshBuilder& builder) {
    io::TextLines lines(context.path, *context.progress);
    std::optional<Eigen::Vector3d> origin;
    std::vector<Eigen::Vector3d> face;
    // Set by the first line that is not blank. Only that line can name the origin; the faces of
    // any later solids join the same mesh.
    bool started = false;
    while (const auto line = lines.next()) {
        io::Words words(*line);
        const std::string_view keyword = words.next();
        if (isKeyword(keyword, "solid") && !started)
            origin = originIn(words.rest());
        else if (isKeyword(keyword, "vertex"))
            face.push_back(positionIn(words));
        else if (isKeyword(keyword, "endloop"))
            builder.addFace(std::exchange(face, {}));
        started |= !keyword.empty();
    }
    // Corners left over here had no "endloop", as when the file was cut short.
    if (!face.empty())
        throw DamagedFile("The STL file ends within a face");
    builder.finish(origin);
    return {};
}

} // namespace

LoadSaveStatus STLLoadSaveFormat::save(const LoadSaveContext& context, const MorvaneMesh& mesh) const {
    LoadSaveStatus status = io::attempt(io::kSaveMesh, "STL", [&] {
        io::OutputFile file(context.path);
        (binary ? writeBinary : writeText)(file, mesh, *context.progress);
        // Reached only when everything was written, since a throw leaves the lambda before it.
        file.commit();
    });
    if (!status.failed()) {
        const auto coordinate = [&](int axis) { return QString::number(mesh.origin()[axis], 'f', 3); };
        status.messages << loadSaveMessage(kOriginNote, {coordinate(0), coordinate(1), coordinate(2)});
    }
    io::tellMeshLeftOut(status, mesh, "STL", {});
    return status;
}

LoadSaveStatus STLLoadSaveFormat::load(const LoadSaveContext& context, std::shared_ptr<MorvaneMesh>& mesh) const {
    QStringList notes;
    LoadSaveStatus status = io::attempt(io::kLoadMesh, "STL", [&] {
        // The builder keeps a reference to the mesh, so `mesh` must not be null. A load that fails
        // midway can leave triangles without points; `loadNew` drops such a mesh.
        MeshBuilder builder(*mesh);
        notes = (isBinary(context.path) ? readBinary : readText)(context, builder);
        notes << builder.notes();
    });
    if (!status.failed())
        status.messages << notes;
    return status;
}
