#include "core/files/file_error.h"
#include "io/formats/cloud_filling.h"
#include "io/formats/format_kit.h"
#include "io/formats/input_stream.h"
#include "io/formats/number_text.h"
#include "io/meshes/obj_format.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

using io::Words;

namespace {

constexpr const char* kIndexError = QT_TRANSLATE_NOOP("LoadSaveMessages", "obj_index_error");
constexpr const char* kNoFaceError = QT_TRANSLATE_NOOP("LoadSaveMessages", "obj_no_face_error");
constexpr const char* kNoMaterialFile = QT_TRANSLATE_NOOP("LoadSaveMessages", "obj_material_file_missing_note");
constexpr const char* kOneMaterialFileMissing =
    QT_TRANSLATE_NOOP("LoadSaveMessages", "obj_one_material_file_missing_note");
constexpr const char* kNoTextureImage = QT_TRANSLATE_NOOP("LoadSaveMessages", "obj_texture_missing_note");
constexpr const char* kElementsNotRead = QT_TRANSLATE_NOOP("LoadSaveMessages", "obj_elements_not_read_note");
/// The keywords of the elements other than faces: lines, points, and free-form curves and surfaces.
constexpr std::string_view kOtherElements[] = {"l", "p", "curv", "curv2", "surf"};
constexpr int kUncolored = 127;
/// The texture position of corners that have none. The file's own, numbered from 1, follow it.
constexpr MorvaneMesh::Uv kDefaultUv{0.5, 0.5};

QString nameIn(const Words& words) {
    if (words.atEnd())
        throw DamagedFile("A name is missing");
    return QString::fromUtf8(words.rest().data(), words.rest().size());
}

/// Of three fractions; empty when fewer words are left.
std::optional<QRgb> colorIn(Words words) {
    const std::string_view channels[] = {words.next(), words.next(), words.next()};
    if (channels[2].empty())
        return {};
    const auto channel = [&](int i) { return io::channelOf(255 * io::parseNumber<double>(channels[i])); };
    return qRgb(channel(0), channel(1), channel(2));
}

bool isNumber(std::string_view word) {
    double value = 0;
    return !word.empty() &&
           std::from_chars(word.data(), word.data() + word.size(), value).ptr == word.data() + word.size();
}

/// Moves past the options that may stand before the name of a texture map, as "-s 1 1 1" or "-bm 0.5". The offset,
/// scale and turbulence options take one to three numbers, -mm two values and the others one.
void skipMapOptions(Words& words) {
    static const std::map<std::string_view, int> kValueCounts = {
        {"-blendu", 1},  {"-blendv", 1}, {"-boost", 1}, {"-bm", 1}, {"-cc", 1}, {"-clamp", 1},
        {"-imfchan", 1}, {"-texres", 1}, {"-mm", 2},    {"-o", 3},  {"-s", 3},  {"-t", 3}};
    for (;;) {
        Words ahead = words;
        const auto option = kValueCounts.find(ahead.next());
        if (option == kValueCounts.end())
            return;
        const bool numbers = option->second == 3;
        for (int i = 0; i < option->second; ++i) {
            if (numbers && i > 0 && !isNumber(Words(ahead).next()))
                break;
            ahead.next();
        }
        if (ahead.atEnd())
            return;
        words = ahead;
    }
}

/// A number from 1, or a negative one that counts back from the last of `count`; 0 for none that can exist.
std::int64_t absoluteNumber(std::string_view word, std::size_t count) {
    const auto number = io::parseNumber<std::int64_t>(word);
    const std::int64_t absolute = number < 0 ? std::int64_t(count) + number + 1 : number;
    return std::max<std::int64_t>(absolute, 0);
}

/// The corners of a face, each of a vertex and perhaps a texture position and a normal, numbered from 1.
struct Corner {
    std::int64_t vertex = 0;
    std::optional<std::int64_t> uv;
    std::optional<std::int64_t> normal;
};

/// How many of each a file has, so far or in all.
struct Counts {
    std::size_t vertices = 0;
    std::size_t uvs = 0;
    std::size_t normals = 0;

    bool hold(const Corner& corner) const {
        const auto within = [](std::optional<std::int64_t> number, std::size_t count) {
            return !number || (*number >= 1 && std::uint64_t(*number) <= count);
        };
        return within(corner.vertex, vertices) && within(corner.uv, uvs) && within(corner.normal, normals);
    }
};

/// A face whose corners name what the file has not yet given, which may come later.
struct ForwardReference {
    std::int64_t line;
    Corner corner;
    std::string text;
};

[[noreturn]] void refuseCorner(std::int64_t line, std::string_view text) {
    throw FileError(kIndexError, {QString::number(line), QString::fromUtf8(text.data(), text.size())},
                    "A face names a vertex, texture position or normal that the file does not have");
}

class ObjReader {
public:
    ObjReader(const LoadSaveContext& context, MorvaneMesh& mesh)
        : m_context(context), m_units(context), m_folder(QFileInfo(context.path).dir()), m_mesh(mesh) {}

    /// Throws `FileError`: one that names the line of a face that names what the file does not have, and one for a
    /// file of vertices without a face, such as one cut short.
    void read() {
        m_mesh.uvs().push_back(kDefaultUv);
        io::InputStream input(m_context.path, *m_context.progress);
        while (const auto line = nextJoinedLine(input))
            readLine(Words(line->substr(0, line->find(" #"))), Words(*line));
        checkForwardReferences();
        if (m_mesh.triangleCount() == 0 && m_mesh.pointCount() > 0)
            throw FileError(kNoFaceError, "The OBJ file has vertices but no face");

        if (m_texturedTriangles > 0 || !m_untexturedOfMaterial.empty())
            readMaterialFiles();
        giveColourMaterialsTheirFaces();
        if (m_texturedTriangles == 0)
            m_mesh.removeTextures();
        m_mesh.resetHistory();
    }

    /// What was left out, for the load's messages; empty when nothing was.
    QStringList notes() const { return m_cutter.notes() + m_notes + elementsNotRead(); }

private:
    /// A line that ends with a backslash goes on in the next one; a comment does not.
    std::optional<std::string_view> nextJoinedLine(io::InputStream& input) {
        const auto continues = [](std::string_view text) {
            const std::string_view trimmed = Words(text).rest();
            return trimmed.ends_with('\\') && !trimmed.starts_with('#');
        };
        std::optional<std::string_view> line = input.nextLine();
        m_lineNumber = ++m_physicalLines;
        if (!line || !continues(*line))
            return line;
        m_joined.clear();
        for (; line && continues(*line); line = input.nextLine(), ++m_physicalLines) {
            const std::string_view trimmed = Words(*line).rest();
            m_joined.append(trimmed.substr(0, trimmed.size() - 1)).append(" ");
        }
        if (line)
            m_joined.append(*line);
        else
            --m_physicalLines;
        return m_joined;
    }

    /// A name may hold a "#", so names are taken from the line with its trailing comment.
    void readLine(Words words, Words wholeLine) {
        const std::string_view keyword = words.next();
        wholeLine.next();
        if (keyword == "v")
            readVertex(words);
        else if (keyword == "vt")
            m_mesh.uvs().push_back({float(words.nextNumber<double>()), float(words.nextNumber<double>())});
        else if (keyword == "vn")
            ++m_normals;
        else if (keyword == "f")
            readFace(words);
        else if (keyword == "usemtl")
            useMaterial(wholeLine.atEnd() ? std::nullopt : std::optional(nameIn(wholeLine)));
        else if (keyword == "mtllib")
            addMaterialFiles(nameIn(wholeLine));
        else if (std::ranges::find(kOtherElements, keyword) != std::end(kOtherElements))
            ++m_otherElements[std::string(keyword)];
    }

    QStringList elementsNotRead() const {
        if (m_otherElements.empty())
            return {};
        return {loadSaveMessage(kElementsNotRead, {io::countsByName(m_otherElements)})};
    }

    void readVertex(Words words) {
        const Eigen::Vector3d position{words.nextNumber<double>(), words.nextNumber<double>(),
                                       words.nextNumber<double>()};
        io::appendPoint(m_mesh, m_units.fromFile(position)).color =
            colorIn(words).value_or(qRgb(kUncolored, kUncolored, kUncolored));
    }

    Counts counts() const { return {m_mesh.pointCount(), m_mesh.uvs().size() - 1, m_normals}; }

    Corner cornerOf(std::string_view text) const {
        const Counts soFar = counts();
        const std::size_t slash = text.find('/');
        Corner corner{.vertex = absoluteNumber(text.substr(0, slash), soFar.vertices)};
        if (slash == text.npos)
            return corner;
        const std::string_view rest = text.substr(slash + 1);
        const std::size_t secondSlash = rest.find('/');
        if (const std::string_view uv = rest.substr(0, secondSlash); !uv.empty() && uv != "0")
            corner.uv = absoluteNumber(uv, soFar.uvs);
        if (const std::string_view normal = secondSlash == rest.npos ? "" : rest.substr(secondSlash + 1);
            !normal.empty())
            corner.normal = absoluteNumber(normal, soFar.normals);
        return corner;
    }

    /// A corner that names what the file has not given yet is refused at the end unless the file gives it later.
    void checkCorner(const Corner& corner, std::string_view text) {
        if (counts().hold(corner))
            return;
        const auto isNamed = [](std::optional<std::int64_t> number) { return !number || *number >= 1; };
        if (corner.vertex < 1 || !isNamed(corner.uv) || !isNamed(corner.normal))
            refuseCorner(m_lineNumber, text);
        m_forwardReferences.push_back({m_lineNumber, corner, std::string(text)});
    }

    void checkForwardReferences() const {
        const Counts all = counts();
        for (const ForwardReference& reference : m_forwardReferences)
            if (!all.hold(reference.corner))
                refuseCorner(reference.line, reference.text);
    }

    void readFace(Words words) {
        m_corners.clear();
        m_uvCorners.clear();
        while (!words.atEnd()) {
            const std::string_view text = words.next();
            const Corner corner = cornerOf(text);
            checkCorner(corner, text);
            m_corners.push_back(std::uint32_t(corner.vertex - 1));
            if (corner.uv)
                m_uvCorners.push_back(std::uint32_t(*corner.uv));
        }
        const bool textured = m_material && m_uvCorners.size() == m_corners.size();
        m_cutter.cut(m_corners, [&](const MorvaneMesh::Triangle& triangle, std::size_t i) {
            m_mesh.triangles().push_back(triangle);
            m_mesh.triangleUvIds().push_back(
                textured ? MorvaneMesh::Triangle{m_uvCorners[0], m_uvCorners[i - 1], m_uvCorners[i]}
                         : MorvaneMesh::Triangle{});
            if (textured) {
                m_mesh.textures()[*m_material].triangles.push_back(m_mesh.triangleCount() - 1);
                ++m_texturedTriangles;
            } else if (m_material) {
                m_untexturedOfMaterial.emplace_back(m_mesh.triangleCount() - 1, *m_material);
            }
        });
    }

    /// Without a name, the default material: the faces that follow have no texture.
    void useMaterial(const std::optional<QString>& name) {
        if (!name) {
            m_material.reset();
            return;
        }
        const auto [entry, isNew] = m_materials.try_emplace(*name, m_mesh.textures().size());
        if (isNew)
            m_mesh.textures().emplace_back(std::make_unique<CompressedRgbaImageContainer>());
        m_material = entry->second;
    }

    /// A line may name several files, and some programs write a name that holds spaces: the whole rest of the line
    /// where that names a file or none of its words does, else each of its words. Each is sought as a texture is.
    void addMaterialFiles(const QString& rest) {
        const QString whole = foundPath(rest.trimmed(), m_folder);
        const QStringList words = rest.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        const auto isFile = [&](const QString& name) { return QFileInfo(foundPath(name, m_folder)).isFile(); };
        if (QFileInfo(whole).isFile() || !std::ranges::any_of(words, isFile)) {
            addMaterialFile(whole);
            return;
        }
        for (const QString& word : words)
            addMaterialFile(foundPath(word, m_folder));
    }

    /// Files that join others, such as those of tiles, name a material file for each part.
    void addMaterialFile(const QString& path) {
        if (std::ranges::find(m_materialFiles, path) == m_materialFiles.end())
            m_materialFiles.push_back(path);
    }

    /// Without any file that can be read the mesh has no texture; without some, the faces of their materials.
    void readMaterialFiles() {
        std::vector<QString> readable;
        QStringList missing;
        for (const QString& path : m_materialFiles)
            if (QFileInfo(path).isFile() && QFileInfo(path).isReadable())
                readable.push_back(path);
            else
                missing << QDir::toNativeSeparators(path);
        for (const QString& path : missing)
            m_notes << loadSaveMessage(readable.empty() ? kNoMaterialFile : kOneMaterialFileMissing, {path});
        if (readable.empty())
            m_mesh.removeTextures();
        for (const QString& path : readable)
            readMaterials(path);
    }

    void readMaterials(const QString& materialFile) {
        Approximator::Proxy unobserved(m_context.progress->keys());
        io::InputStream input(materialFile, unobserved);
        std::optional<std::size_t> material = 0;
        while (const auto line = input.nextLine()) {
            Words words(*line);
            const std::string_view keyword = words.next();
            AbstractImageContainer* atlas = material ? m_mesh.textures()[*material].image.get() : nullptr;
            if (keyword == "newmtl") {
                const auto entry = m_materials.find(nameIn(words));
                material = entry == m_materials.end() ? std::nullopt : std::optional(entry->second);
            } else if (atlas && keyword == "map_Kd") {
                skipMapOptions(words);
                if (readImage(*atlas, materialFile, nameIn(words)))
                    m_colourMaterials.erase(*material);
            } else if (atlas && keyword == "Kd" && atlas->isNull()) {
                if (fill(*atlas, colorIn(words)))
                    m_colourMaterials.insert(*material);
            }
        }
    }

    /// A material of a colour alone needs no texture positions: its faces without them are drawn in its colour, at
    /// the default position. Those of a material of an image stay without a texture.
    void giveColourMaterialsTheirFaces() {
        std::set<std::size_t> grown;
        for (const auto& [triangle, material] : m_untexturedOfMaterial) {
            if (!m_colourMaterials.contains(material))
                continue;
            m_mesh.triangleUvIds()[triangle] = {0, 0, 0};
            m_mesh.textures()[material].triangles.push_back(triangle);
            grown.insert(material);
            ++m_texturedTriangles;
        }
        for (const std::size_t material : grown)
            std::ranges::sort(m_mesh.textures()[material].triangles);
    }

    /// Programs on Windows separate the folders of a file's name with backslashes, some take a texture from the
    /// material file's folder (`otherFolder`) rather than the OBJ file's, and some name a file where it lay on their
    /// own disk, as C:\maps\a.jpg: the first of these places that holds a file, then the name alone beside the OBJ
    /// file; else the first.
    QString foundPath(const QString& name, const QDir& otherFolder) const {
        QString slashed = name;
        slashed.replace('\\', '/');
        const QString candidates[] = {m_folder.absoluteFilePath(name), m_folder.absoluteFilePath(slashed),
                                      otherFolder.absoluteFilePath(name), otherFolder.absoluteFilePath(slashed),
                                      m_folder.absoluteFilePath(QFileInfo(slashed).fileName())};
        const auto found =
            std::ranges::find_if(candidates, [](const QString& path) { return QFileInfo(path).isFile(); });
        return found == std::end(candidates) ? candidates[0] : *found;
    }

    /// An image that cannot be read leaves the atlas as it was, and is named in the notes. Returns whether it was read.
    bool readImage(AbstractImageContainer& atlas, const QString& materialFile, const QString& name) {
        m_context.progress->checkHalt();
        const QString path = foundPath(name, QFileInfo(materialFile).dir());
        if (const QImage image = QFileInfo(path).isFile() ? QImageReader(path).read() : QImage(); !image.isNull()) {
            atlas.setImage(image);
            return true;
        }
        m_notes << loadSaveMessage(kNoTextureImage, {name});
        return false;
    }

    static bool fill(AbstractImageContainer& atlas, std::optional<QRgb> color) {
        if (!color)
            return false;
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(*color);
        atlas.setImage(pixel);
        return true;
    }

    const LoadSaveContext& m_context;
    io::FileUnits m_units;
    QDir m_folder;
    MorvaneMesh& m_mesh;
    std::vector<QString> m_materialFiles;
    std::map<QString, std::size_t> m_materials;
    std::optional<std::size_t> m_material;
    std::size_t m_texturedTriangles = 0;
    /// The triangles without texture positions that a material was in use for, and that material.
    std::vector<std::pair<std::size_t, std::size_t>> m_untexturedOfMaterial;
    /// Those whose image is the colour of their "Kd".
    std::set<std::size_t> m_colourMaterials;
    std::size_t m_normals = 0;
    std::map<std::string, std::int64_t> m_otherElements;
    std::int64_t m_physicalLines = 0;
    /// Of the first line of what is read now.
    std::int64_t m_lineNumber = 0;
    std::string m_joined;
    std::vector<ForwardReference> m_forwardReferences;
    io::FaceCutter m_cutter;
    QStringList m_notes;
    std::vector<std::uint32_t> m_corners;
    std::vector<std::uint32_t> m_uvCorners;
};

} // namespace

LoadSaveStatus OBJLoadSaveFormat::load(const LoadSaveContext& context, MorvaneMesh::Ptr& mesh) const {
    ObjReader reader(context, *mesh);
    LoadSaveStatus status = io::attempt(io::kLoadMesh, "OBJ", [&] { reader.read(); });
    if (!status.failed())
        status.messages << reader.notes();
    return status;
}
