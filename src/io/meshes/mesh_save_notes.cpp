/*
 * Compares the parts that a mesh has with a writer's account of its file, and turns each loss into
 * a translated message. For texture, colours and normals the mesh is asked first, and the part's
 * state then picks one of two message keys or none. The notes keep a fixed order: triangles,
 * texture, colours, normals.
 */
#include "io/meshes/mesh_save_notes.h"

#include "core/files/file_error.h"
#include "project/mesh/mesh.h"

#include <QLocale>

namespace io {
namespace {

constexpr const char* kTrianglesNotHeld = QT_TRANSLATE_NOOP("LoadSaveMessages", "mesh_triangles_not_written");
constexpr const char* kTextureNotHeld = QT_TRANSLATE_NOOP("LoadSaveMessages", "mesh_texture_not_written");
constexpr const char* kTextureNotChosen = QT_TRANSLATE_NOOP("LoadSaveMessages", "mesh_texture_not_chosen");
constexpr const char* kColorsNotHeld = QT_TRANSLATE_NOOP("LoadSaveMessages", "mesh_colors_not_written");
constexpr const char* kColorsNotChosen = QT_TRANSLATE_NOOP("LoadSaveMessages", "mesh_colors_not_chosen");
constexpr const char* kNormalsNotHeld = QT_TRANSLATE_NOOP("LoadSaveMessages", "mesh_normals_not_written");
constexpr const char* kNormalsNotChosen = QT_TRANSLATE_NOOP("LoadSaveMessages", "mesh_normals_not_chosen");

struct PartNotes {
    const char* notHeld;
    const char* notChosen;
};

/// The note for a part that the mesh has; empty when the file keeps it.
QString partNote(MeshPart part, PartNotes notes, const QStringList& arguments) {
    switch (part) {
    case MeshPart::Kept:
        return {};
    case MeshPart::NotHeld:
        return loadSaveMessage(notes.notHeld, arguments);
    case MeshPart::NotChosen:
        // The message for a part not chosen gets no format name, so the first argument is dropped:
        // {"OBJ", "2"} becomes {"2"}, and {"OBJ"} an empty list.
        return loadSaveMessage(notes.notChosen, arguments.mid(1));
    }
    return {};
}

// Stops at the first point that differs from point 0, so a mesh of one colour is read to its end.
// Starting at 1 means that an empty mesh never has its point 0 asked for.
bool hasVertexColors(const MorvaneMesh& mesh) {
    for (std::size_t i = 1; i < mesh.size(); ++i)
        if (mesh.point(i).color != mesh.point(0).color)
            return true;
    return false;
}

} // namespace

QStringList meshLeftOutNotes(const MorvaneMesh& mesh, const QString& format, const MeshFileContents& contents) {
    QStringList notes;
    // A part that is kept gives an empty note, which must not become a blank message.
    const auto add = [&](const QString& note) {
        if (!note.isEmpty())
            notes << note;
    };
    if (!contents.triangles && mesh.triangleCount() > 0)
        notes << loadSaveMessage(kTrianglesNotHeld, {format, QLocale().toString(qulonglong(mesh.triangleCount()))});
    if (mesh.hasTextures())
        add(partNote(contents.texture, {kTextureNotHeld, kTextureNotChosen},
                     {format, QString::number(mesh.textures().size())}));
    if (hasVertexColors(mesh))
        add(partNote(contents.colors, {kColorsNotHeld, kColorsNotChosen}, {format}));
    if (mesh.hasNormals())
        add(partNote(contents.normals, {kNormalsNotHeld, kNormalsNotChosen}, {format}));
    return notes;
}

void tellMeshLeftOut(LoadSaveStatus& status, const MorvaneMesh& mesh, const QString& format,
                     const MeshFileContents& contents) {
    if (!status.failed())
        status.messages << meshLeftOutNotes(mesh, format, contents);
}

} // namespace io
