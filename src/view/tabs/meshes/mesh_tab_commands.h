/// The commands on meshes, as free functions over the tab host, for the mesh tab and the window's menus alike. Each
/// builds the engine's object, lets its dialog (over `parent`) fill it, records the usage event and runs the engine
/// through the host's job runner; a rejected dialog changes nothing. New objects go to the project on the GUI thread
/// once complete; a mesh that is textured or coloured is worked on as a copy, whose result is put in on the GUI
/// thread, so the views never read a mesh while a worker writes it. A source that was hidden for the work is shown
/// again when nothing came of it.
///
/// Call them on the GUI thread. They return whether the command ran to its end.
#pragma once

#include "project/project.h"

class TabHost;
class QWidget;

namespace MeshCommands {

/// The texts of the commands, in the context "QvMeshTab".
QString tr(const char* key);

/// The volume between two surfaces, then its result dialog, or a warning when no selection gave a volume.
bool calculateVolume(TabHost& host, QWidget* parent);
/// Contour lines of a mesh, simplified unless the user says otherwise.
bool calculateContourLines(TabHost& host, QWidget* parent);
/// One mesh for each chosen CAD layer that has triangles of `mesh` inside its closed lines; the source is hidden.
bool clipByCadLayers(TabHost& host, const MorvaneMesh::Ptr& mesh, QWidget* parent);
/// Adds one mesh of all rendered ones, which are hidden; one rendered mesh is duplicated. Shows what fails, and shows
/// the sources again then.
bool mergeRenderedMeshes(TabHost& host, QWidget* parent);
/// Rebuilds the rendered DSMs from their edited points. Shows what fails.
bool flatten(TabHost& host, QWidget* parent);
bool simplify(TabHost& host, const MorvaneMesh::Ptr& mesh, QWidget* parent);
bool convertToPointCloud(TabHost& host, const MorvaneMesh::Ptr& mesh, QWidget* parent);
bool calculateTexture(TabHost& host, const MorvaneMesh::Ptr& mesh, QWidget* parent);
/// Asks first.
bool calculateColors(TabHost& host, const MorvaneMesh::Ptr& mesh, QWidget* parent);
bool drapeOrthophoto(TabHost& host, QWidget* parent);
/// Moves the CAD elements of the chosen layers onto `mesh`: computed on a worker, written into the drawing on the GUI
/// thread. The drawing announces a change whatever the job's end.
bool projectCadToMesh(TabHost& host, const MorvaneMesh::Ptr& mesh, QWidget* parent);

void logEvent(const QString& name, const QVariantMap& data = {});

/// Runs `work` on the GUI thread, and shows in a message box what it throws. Returns whether it went through.
bool showingErrors(QWidget* parent, const QString& title, const std::function<void()>& work);

} // namespace MeshCommands
