/// What a mesh file leaves out of the mesh that it was written from, said after the save.
///
/// Each mesh writer tells which of the mesh's parts its file keeps as it writes it. The notes name only what the mesh
/// has and the file does not get, so a save that keeps all says nothing.
#pragma once

#include "io/formats/load_save_format.h"

class MorvaneMesh;

namespace io {

/// How a file treats one part of a mesh.
enum class MeshPart {
    Kept,
    /// The file, as it is written, has no place for it.
    NotHeld,
    /// The format could hold it, but the save's options leave it out.
    NotChosen,
};

struct MeshFileContents {
    /// A file that holds only points gets the vertices and none of the triangles.
    bool triangles = true;
    MeshPart texture = MeshPart::NotHeld;
    MeshPart colors = MeshPart::NotHeld;
    MeshPart normals = MeshPart::NotHeld;
};

/// Translated; `format` names the file's format, as in "The LandXML file holds no texture". The vertices' colours count
/// only where they are not all one colour: a mesh of one colour, such as a loaded STL, has none to lose.
QStringList meshLeftOutNotes(const MorvaneMesh& mesh, const QString& format, const MeshFileContents& contents);
/// Appends those notes to the messages of a save that succeeded.
void tellMeshLeftOut(LoadSaveStatus& status, const MorvaneMesh& mesh, const QString& format,
                     const MeshFileContents& contents);

} // namespace io
