/*
 * Writes a mesh as OBJ text and, if it is textured, a material file and one image per atlas that
 * has one. The save first adds up the steps of all the work, then writes vertices, faces without
 * texture, texture positions and the faces of each atlas, and last the materials and images. All
 * files stay open in one list until the end, when they are committed together. Faces and materials
 * find each other by the name made from the atlas's index, so both sides must take it from the
 * same function.
 */
#include "image/raster/image_container.h"
#include "io/formats/format_kit.h"
#include "io/formats/number_text.h"
#include "io/meshes/mesh_save_notes.h"
#include "io/meshes/obj_format.h"
#include "project/mesh/mesh.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <list>

namespace {

constexpr int kFirstAtlasNumber = 1001;
/// An atlas's texel is decoded and encoded again in a 64th of the time that a vertex's line takes.
constexpr std::uint64_t kTexelsPerStep = 64;
/// Qt's writer leaves a JPEG at this quality.
constexpr int kQtJpegQuality = 75;

// Widened before the product, so that large sides cannot overflow an int. A 4096 by 4096 atlas
// gives 262144 steps, one of fewer than 64 texels none.
std::uint64_t atlasSteps(const AbstractImageContainer& image) {
    return std::uint64_t(image.width()) * std::uint64_t(image.height()) / kTexelsPerStep;
}

/// As Qt's writer stores the image at its defaults. The colours of a large atlas take seconds to decode and encode
/// again: they are written as their rows are decoded, and move `stepper` by the image's steps as they go.
QByteArray encodedAtlas(const AbstractImageContainer& image, const char* suffix, Approximator::Stepper& stepper) {
    const std::uint64_t steps = atlasSteps(image);
    std::uint64_t advanced = 0;
    QByteArray bytes;
    const auto* compressed = dynamic_cast<const CompressedRgbaImageContainer*>(&image);
    if (compressed && !compressed->hasAlpha() && qstrcmp(suffix, "jpg") == 0)
        bytes = compressed->colorsAsJpeg(kQtJpegQuality, [&](double fraction) {
            // The fraction is of the whole image, while the stepper takes increments: with 262144
            // steps, 0.25 and then 0.5 advance it by 65536 each time. A fraction that does not
            // grow moves nothing.
            const auto due = std::min(steps, std::uint64_t(fraction * double(steps)));
            if (due > advanced)
                stepper.advance(due - advanced);
            advanced = std::max(advanced, due);
        });
    // Reached by images with alpha, by other containers, and when the direct way gave no bytes.
    if (bytes.isEmpty()) {
        QBuffer encoded;
        if (!image.toImage().save(&encoded, suffix))
            throw FileError(FileReason::kImage);
        bytes = encoded.data();
    }
    // Pays what rounding or the other way of encoding left over, so that each atlas moves the
    // stepper by exactly its steps.
    stepper.advance(steps - advanced);
    return bytes;
}

QString materialName(std::size_t atlas) {
    return QString("TextureAtlas_%1").arg(kFirstAtlasNumber + atlas);
}

void appendVertex(std::string& text, const Eigen::Vector3d& position, const PointXYZRGBL* colored) {
    text += 'v';
    for (const double coordinate : position) {
        text += ' ';
        // So many digits bring back the same double when the text is read.
        io::appendNumber(text, coordinate, std::chars_format::scientific, 17);
    }
    if (colored)
        for (const int channel : {colored->red(), colored->green(), colored->blue()}) {
            text += ' ';
            io::appendRough(text, channel / 255.f);
        }
    text += '\n';
}

void appendFace(std::string& text, const MorvaneMesh& mesh, std::size_t triangle, bool textured) {
    text += 'f';
    for (int corner = 0; corner < 3; ++corner) {
        text += ' ';
        // OBJ counts from 1, the mesh from 0: vertex 0 with texture position 4 becomes "1/5". The
        // ull makes the sum 64 bits wide, so the highest 32-bit index does not wrap to 0.
        io::appendNumber(text, mesh.triangle(triangle)[corner] + 1ull);
        if (textured) {
            text += '/';
            io::appendNumber(text, mesh.triangleUvIds(triangle)[corner] + 1ull);
        }
    }
    text += '\n';
}

/// They come before the first material, so that they have none.
void writeUntexturedFaces(io::OutputFile& file, const MorvaneMesh& mesh, bool textured,
                          Approximator::Stepper& stepper) {
    // Without textures no flag is set, and every triangle is written here.
    std::vector<bool> hasTexture(mesh.triangleCount());
    if (textured)
        for (const MorvaneMesh::Texture& texture : mesh.textures())
            for (const std::int64_t triangle : texture.triangles)
                hasTexture[triangle] = true;
    file.writeEach(mesh.triangleCount(), stepper, [&](std::string& text, std::size_t index) {
        if (!hasTexture[index])
            appendFace(text, mesh, index, false);
    });
}

void writeTexturedFaces(io::OutputFile& file, const MorvaneMesh& mesh, Approximator::Stepper& stepper) {
    // Every position is written, in the mesh's order, because the faces of all atlases use one
    // numbering that runs through the file.
    file.writeEach(mesh.uvs().size(), stepper, [&](std::string& text, std::size_t index) {
        text += "vt";
        io::appendNumbers(text, ' ', std::array{mesh.uv(index).u, mesh.uv(index).v});
        text += '\n';
    });
    for (std::size_t atlas = 0; atlas < mesh.textures().size(); ++atlas) {
        const auto& triangles = mesh.texture(atlas).triangles;
        file.writeText("usemtl " + materialName(atlas) + '\n');
        file.writeEach(triangles.size(), stepper,
                       [&](std::string& text, std::size_t index) { appendFace(text, mesh, triangles[index], true); });
    }
}

/// Adds the material file and the images to `files`.
void writeMaterials(std::list<io::OutputFile>& files, const QFileInfo& obj, const MorvaneMesh& mesh,
                    Approximator::Stepper& stepper) {
    // The reference outlives the images added below, since a list does not move its elements.
    io::OutputFile& materials = files.emplace_front(obj.dir().filePath(obj.completeBaseName() + ".mtl"));
    for (std::size_t atlas = 0; atlas < mesh.textures().size(); ++atlas) {
        stepper.checkHalt();
        materials.writeText("newmtl " + materialName(atlas) +
                            "\nKa 1.0 1.0 1.0\nKd 1.0 1.0 1.0\nKs 0.0 0.0 0.0\nTr 0.0\nillum 2\n");
        const auto& image = mesh.texture(atlas).image;
        // The material stays, in plain white, so that the faces' "usemtl" still finds it. The step
        // total leaves out the same atlases.
        if (!image || image->isNull())
            continue;
        // JPEG cannot hold alpha. The suffix is also the format name given to the encoder.
        const char* suffix = image->hasAlpha() ? "png" : "jpg";
        const QString name =
            QString("%1_%2.%3").arg(obj.completeBaseName(), QString::number(kFirstAtlasNumber + atlas), suffix);
        materials.writeText("map_Kd " + name + '\n');
        const QByteArray encoded = encodedAtlas(*image, suffix, stepper);
        files.emplace_front(obj.dir().filePath(name)).write({encoded.constData(), std::size_t(encoded.size())});
    }
}

} // namespace

LoadSaveStatus OBJLoadSaveFormat::save(const LoadSaveContext& context, const MorvaneMesh& mesh) const {
    LoadSaveStatus status = io::attempt(io::kSaveMesh, "OBJ", [&] {
        const io::FileUnits units(context);
        const QFileInfo target(context.path);
        const bool textured = useTexture && mesh.hasTextures();
        std::uint64_t atlases = 0;
        if (textured)
            for (const MorvaneMesh::Texture& texture : mesh.textures())
                if (texture.image && !texture.image->isNull())
                    atlases += atlasSteps(*texture.image);
        // With textures the triangles count twice, for the pass that looks for untextured faces
        // and for the one by atlas.
        const auto stepper = context.progress->toStepper(
            mesh.size() + mesh.triangleCount() + (textured ? mesh.uvs().size() + mesh.triangleCount() + atlases : 0));
        // None of the files replaces an older one until all are written.
        std::list<io::OutputFile> files;
        // Each later file goes in front of this one, so the commits run from the last image
        // through the material file to the OBJ, which thus comes after the files it names.
        io::OutputFile& obj = files.emplace_front(context.path);
        // Simplifying turns line breaks in the name into spaces; otherwise the rest of the name
        // would leave the comment and be read as a statement.
        obj.writeText('#' + mesh.name().simplified() + '\n');
        if (textured)
            obj.writeText("mtllib " + target.completeBaseName() + ".mtl\n");
        obj.writeEach(mesh.size(), *stepper, [&](std::string& text, std::size_t index) {
            appendVertex(text, units.toFile(mesh.worldPosition(index)), colors ? &mesh.point(index) : nullptr);
        });
        writeUntexturedFaces(obj, mesh, textured, *stepper);
        if (textured) {
            writeTexturedFaces(obj, mesh, *stepper);
            writeMaterials(files, target, mesh, *stepper);
        }
        for (io::OutputFile& file : files)
            file.commit();
    });
    using enum io::MeshPart;
    // Normals keep their default, NotHeld, so a mesh that has them gets a note whatever the
    // options.
    io::tellMeshLeftOut(status, mesh, "OBJ",
                        {.texture = useTexture ? Kept : NotChosen, .colors = colors ? Kept : NotChosen});
    return status;
}
