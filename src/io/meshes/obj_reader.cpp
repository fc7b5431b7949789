#include "io/formats/cloud_filling.h"
#include "io/formats/format_kit.h"
#include "io/formats/input_stream.h"
#include "io/formats/number_text.h"
#include "io/meshes/obj_format.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <map>

using io::Words;

namespace {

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

/// A number from 1, or a negative one that counts back from the last of `count`.
std::uint32_t absoluteNumber(std::string_view word, std::size_t count) {
    const auto number = io::parseNumber<std::int32_t>(word);
    const std::int64_t absolute = number < 0 ? std::int64_t(count) + number + 1 : number;
    if (absolute < 1)
        throw DamagedFile("A face names a vertex that does not exist");
    return absolute;
}

class ObjReader {
public:
    ObjReader(const LoadSaveContext& context, MorvaneMesh& mesh)
        : m_context(context), m_units(context), m_folder(QFileInfo(context.path).dir()), m_mesh(mesh) {}

    void read() {
        m_mesh.uvs().push_back(kDefaultUv);
        io::InputStream input(m_context.path, *m_context.progress);
        while (const auto line = input.nextLine())
            readLine(Words(line->substr(0, line->find(" #"))), Words(*line));
        io::checkIndices(m_mesh.triangles(), m_mesh.pointCount());
        io::checkIndices(m_mesh.triangleUvIds(), m_mesh.uvs().size());

        if (m_texturedTriangles > 0 && QFileInfo(m_materialFile).isFile() && QFileInfo(m_materialFile).isReadable())
            readMaterials();
        else
            m_mesh.removeTextures();
        m_mesh.resetHistory();
    }

private:
    /// A name may hold a "#", so names are taken from the line with its trailing comment.
    void readLine(Words words, Words wholeLine) {
        const std::string_view keyword = words.next();
        wholeLine.next();
        if (keyword == "v")
            readVertex(words);
        else if (keyword == "vt")
            m_mesh.uvs().push_back({float(words.nextNumber<double>()), float(words.nextNumber<double>())});
        else if (keyword == "f")
            readFace(words);
        else if (keyword == "usemtl")
            useMaterial(wholeLine.atEnd() ? std::nullopt : std::optional(nameIn(wholeLine)));
        else if (keyword == "mtllib")
            m_materialFile = m_folder.absoluteFilePath(nameIn(wholeLine));
    }

    void readVertex(Words words) {
        const Eigen::Vector3d position{words.nextNumber<double>(), words.nextNumber<double>(),
                                       words.nextNumber<double>()};
        io::appendPoint(m_mesh, m_units.fromFile(position)).color =
            colorIn(words).value_or(qRgb(kUncolored, kUncolored, kUncolored));
    }

    void readFace(Words words) {
        m_corners.clear();
        m_uvCorners.clear();
        while (!words.atEnd()) {
            const std::string_view corner = words.next();
            const std::size_t slash = corner.find('/');
            m_corners.push_back(absoluteNumber(corner.substr(0, slash), m_mesh.pointCount()) - 1);
            const std::string_view rest = slash == corner.npos ? "" : corner.substr(slash + 1);
            if (const std::string_view uv = rest.substr(0, rest.find('/')); !uv.empty() && uv != "0")
                m_uvCorners.push_back(absoluteNumber(uv, m_mesh.uvs().size() - 1));
        }

        const std::size_t first = m_mesh.triangleCount();
        io::appendFan(m_mesh.triangles(), m_corners);
        if (m_material && m_uvCorners.size() == m_corners.size()) {
            io::appendFan(m_mesh.triangleUvIds(), m_uvCorners);
            m_texturedTriangles += m_mesh.triangleCount() - first;
        }
        m_mesh.triangleUvIds().resize(m_mesh.triangleCount());
        for (std::size_t triangle = first; m_material && triangle < m_mesh.triangleCount(); ++triangle)
            m_mesh.textures()[*m_material].triangles.push_back(triangle);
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

    void readMaterials() {
        Approximator::Proxy unobserved(m_context.progress->keys());
        io::InputStream input(m_materialFile, unobserved);
        AbstractImageContainer* atlas = m_mesh.textures().front().image.get();
        while (const auto line = input.nextLine()) {
            Words words(*line);
            const std::string_view keyword = words.next();
            if (keyword == "newmtl") {
                const auto entry = m_materials.find(nameIn(words));
                atlas = entry == m_materials.end() ? nullptr : m_mesh.textures()[entry->second].image.get();
            } else if (atlas && keyword == "map_Kd") {
                readImage(*atlas, m_folder.absoluteFilePath(nameIn(words)));
            } else if (atlas && keyword == "Kd" && atlas->isNull()) {
                fill(*atlas, colorIn(words));
            }
        }
    }

    void readImage(AbstractImageContainer& atlas, const QString& path) const {
        m_context.progress->checkHalt();
        if (const QImage image = QFileInfo(path).isFile() ? QImageReader(path).read() : QImage(); !image.isNull())
            atlas.setImage(image);
    }

    static void fill(AbstractImageContainer& atlas, std::optional<QRgb> color) {
        if (!color)
            return;
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(*color);
        atlas.setImage(pixel);
    }

    const LoadSaveContext& m_context;
    io::FileUnits m_units;
    QDir m_folder;
    MorvaneMesh& m_mesh;
    QString m_materialFile;
    std::map<QString, std::size_t> m_materials;
    std::optional<std::size_t> m_material;
    std::size_t m_texturedTriangles = 0;
    std::vector<std::uint32_t> m_corners;
    std::vector<std::uint32_t> m_uvCorners;
};

} // namespace

LoadSaveStatus OBJLoadSaveFormat::load(const LoadSaveContext& context, MorvaneMesh::Ptr& mesh) const {
    return io::attempt(io::kLoadMesh, "OBJ", [&] { ObjReader(context, *mesh).read(); });
}
