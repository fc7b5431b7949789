#pragma once

#include "app/commands/command_group.h"

#include <memory>

class MorvaneDOF;
class MorvaneMesh;
class MorvanePointCloud;
class MorvaneVolume;
class QAction;

namespace Approximator {
class Proxy;
}

/// The commands that write one object of the project, or its CAD data, to an exchange file chosen by its name. Each
/// asks for the name, then for the format's options where it has any, and writes in a job. A file is written aside
/// and takes the place of one of the same name only when whole, so a failed save reports its error and leaves that
/// file as it was; the object takes the file's name only after a successful save. "Save mesh as" saves the mesh
/// highlighted in the mesh tab, or else the one shown.
///
/// Its texts are in the context of the window, QvMorvane.
class SaveCommands : public CommandGroup {
public:
    SaveCommands(WindowHost& host, ProjectHost& projects);

    /// For the object tabs, with the object the user picked.
    void saveDofAs(const std::shared_ptr<MorvaneDOF>& orthophoto);
    /// A surface model can also be saved as GeoTIFF.
    void saveMeshAs(const std::shared_ptr<MorvaneMesh>& mesh);
    void savePointCloudAs(const std::shared_ptr<MorvanePointCloud>& cloud);
    void saveVolumeAs(const std::shared_ptr<MorvaneVolume>& volume);
    void saveGeometryData();

    QAction* saveDofAction;
    QAction* saveMeshAction;
    QAction* savePointCloudAction;
    QAction* saveVolumeAction;
    QAction* saveGeometryDataAction;

private:
    /// The mesh highlighted in the mesh tab, shown or not, or else the one shown; without either it says how to
    /// choose one.
    /// The mesh highlighted in the mesh tab, else the one shown mesh, else none.
    std::shared_ptr<MorvaneMesh> chosenMesh() const;
    void saveChosenMesh();
    /// An entry that saves the one shown object of a kind, enabled while any is shown. With several shown, its status
    /// tip and a click say `several`: what to do.
    template <class Shown, class Save>
    QAction* makeShownObjectAction(const QString& text, const QString& several, Shown shown, Save save);
    /// Runs `write` as a job; on success shows `path` in the file manager, or its folder where the writer left no file
    /// of that name, and returns true.
    bool runSave(const QString& title, const QString& path, const std::function<void(Approximator::Proxy&)>& write);

    ProjectHost& m_projects;
};
