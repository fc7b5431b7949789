/*
 * Writes single objects of the project, or its CAD data, to files. Each save follows the same
 * path: ask for a name, find the format, log the event, and write through `runSave`, which runs
 * the writer as a job and then shows the result. The objects are renamed after their file only
 * when `runSave` returns true. The menu entries find their object when clicked, while the public
 * save methods are given theirs.
 */
#include "app/commands/save_commands.h"

#include "app/commands/file_command_parts.h"
#include "app/window/project_view.h"
#include "io/object_files.h"
#include "io/orthophoto_files.h"
#include "project/mesh/mesh_cloud.h"
#include "project/project.h"
#include "view/popups/io/load_save_dialog.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/out_stream.h"

#include <QAction>
#include <QFileInfo>

namespace {

using namespace FileFormats;

const std::vector<QvExtensionFilter> kDofFormats = {jpeg, png, tiff, kmz, dxf};
// GeoTIFF is left out here, because `saveMeshAs` adds it for one kind of mesh only.
const std::vector<QvExtensionFilter> kMeshFormats = {xqvx, FileFormats::ply, dxf,    txt, koo, xyz, stl,
                                                     obj,  collada,          landxml};
const std::vector<QvExtensionFilter> kPointCloudFormats = {FileFormats::ply, las, koo, txt, xyz, dsv, pts, cl3, e57};
const std::vector<QvExtensionFilter> kGeometryDataFormats = {xqvx, dxf, landxml, kml, shapefile, txt, koo};
const std::vector<QvExtensionFilter> kVolumeFormats = {volume3d, landxml, jsonVolume};

/// With `proposed`, that format's entry is chosen as the dialog opens, else the entry of all of them.
QString askSavePath(QWidget* parent, const QString& key, const QString& title, const QString& name,
                    const std::vector<QvExtensionFilter>& formats, const QvExtensionFilter* proposed = nullptr) {
    // Made by the same `filterString` as the list, so that the text can match an entry of it.
    // Without a proposal a null pointer is passed instead.
    QString chosen = proposed ? QvExtensionFilter::filterString(false, {*proposed}) : QString();
    return QvUtils::getSaveFileName(key, parent, title, {}, name, QvExtensionFilter::filterString(true, formats),
                                    proposed ? &chosen : nullptr);
}

/// The object takes the name of the file that it was saved to.
void nameAfter(MorvaneRenderedObject& object, const QString& path) {
    // Only the last suffix is cut: "site.v2.tif" gives "site.v2".
    object.setName(QFileInfo(path).completeBaseName());
    // Comes after the new name is set, so that whoever reacts reads that name.
    object.notifyModelChanged();
}

/// Rasters with a world file or GeoTIFF tags, whose coordinate system goes beside them.
bool isPlacedRaster(const QString& path) {
    // Looks at the last suffix alone, in lower case: "plan.TIF" counts, "plan.tif.kmz" does not.
    return QStringList{"tif", "tiff", "jpg", "jpeg", "png"}.contains(QFileInfo(path).suffix().toLower());
}

/// The file's own suffix with its dot, or nothing.
QString suffixOf(const QString& path) {
    // "scan.las" gives ".las", and "scan" gives an empty string rather than a lone dot.
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? QString() : '.' + suffix;
}

} // namespace

SaveCommands::SaveCommands(WindowHost& host, ProjectHost& projects) : CommandGroup(host), m_projects(projects) {
    // The lambdas ask for the project at each use, so the entry follows the project that is
    // current then.
    saveDofAction = makeShownObjectAction(
        tr("save_dof_as"), tr("save_several_dofs"), [this] { return project()->renderedDOFs(); },
        [this](const auto& dof) { saveDofAs(dof); });
    // Not made by `makeShownObjectAction`, since a highlighted mesh can be saved however many are
    // shown. It is therefore enabled by the presence of meshes, not by their being shown.
    saveMeshAction = makeAction(tr("save_mesh_as"), [this] { saveChosenMesh(); },
                                {.enabledWhen = [this] { return !project()->meshes().empty(); }});
    // Worked out on hovering, because the highlight and the shown meshes change without telling
    // this action. The empty string clears a tip left from an earlier hover.
    connect(saveMeshAction, &QAction::hovered, saveMeshAction,
            [this] { saveMeshAction->setStatusTip(chosenMesh() ? QString() : tr("save_several_meshes")); });
    savePointCloudAction = makeShownObjectAction(
        tr("save_point_clouds_as"), tr("save_several_point_clouds"),
        [this] { return project()->renderedPointClouds(); }, [this](const auto& cloud) { savePointCloudAs(cloud); });
    saveVolumeAction = makeShownObjectAction(
        tr("save_volume_as"), tr("save_several_volumes"), [this] { return project()->renderedVolumes(); },
        [this](const auto& volume) { saveVolumeAs(volume); });
    saveGeometryDataAction = makeAction(tr("save_geom_as"), [this] { saveGeometryData(); },
                                        {.enabledWhen = [this] { return !project()->geometryData()->isEmpty(); }});
}

template <class Shown, class Save>
QAction* SaveCommands::makeShownObjectAction(const QString& text, const QString& several, Shown shown, Save save) {
    // The lambdas copy `several`, `shown` and `save`, as they run long after these parameters are
    // gone.
    QAction* action = makeAction(text,
                                 [this, several, shown, save] {
                                     // The objects are asked for once, so the count and the object
                                     // saved agree. One object is saved, two or more give the
                                     // warning, and none does nothing.
                                     if (const auto objects = shown(); objects.size() == 1)
                                         save(objects.front());
                                     else if (objects.size() > 1)
                                         QvUtils::warning(mainWindow(), QCoreApplication::applicationName(), several);
                                 },
                                 {.enabledWhen = [shown] { return !shown().empty(); }});
    // Refreshed at each hover: with three objects shown the tip is `several`, and once two are
    // hidden the next hover clears it.
    connect(action, &QAction::hovered, action,
            [action, several, shown] { action->setStatusTip(shown().size() > 1 ? several : QString()); });
    return action;
}

MorvaneMesh::Ptr SaveCommands::chosenMesh() const {
    // The highlight wins over what is shown: with four meshes shown and one highlighted, that one
    // is saved.
    if (MorvaneMesh::Ptr highlighted = m_projects.view().highlightedMesh())
        return highlighted;
    // No mesh shown and several shown both end in null, as neither leaves a single choice.
    if (const MorvaneMesh::Vector shown = project()->renderedMeshes(); shown.size() == 1)
        return shown.front();
    return nullptr;
}

void SaveCommands::saveChosenMesh() {
    if (const MorvaneMesh::Ptr mesh = chosenMesh())
        return saveMeshAs(mesh);
    // The same message serves no candidate and too many, since `chosenMesh` does not tell them
    // apart.
    QvUtils::warning(mainWindow(), QCoreApplication::applicationName(), tr("save_several_meshes"));
}

bool SaveCommands::runSave(const QString& title, const QString& path,
                           const std::function<void(Approximator::Proxy&)>& write) {
    // The writer runs inside the job, so anything it captures by reference must last until
    // `runTask` returns, as the callers' locals do.
    const bool saved = host().runTask(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(title);
        Q_EMIT stream->streamOut(QFileInfo(path).fileName());
        write(progress);
    });
    // An orthophoto cut in parts has no file of the chosen name.
    if (saved && QFileInfo::exists(path))
        QvUtils::showInExplorer(path);
    else if (saved)
        QvUtils::openFolder(QFileInfo(path).absoluteDir());
    // Also true when no file of the chosen name exists, so an orthophoto cut in parts is still
    // named after the chosen path.
    return saved;
}

void SaveCommands::saveDofAs(const std::shared_ptr<MorvaneDOF>& orthophoto) {
    // A TIFF keeps what lies outside the orthophoto transparent, where a JPEG, the first of the list, has it white.
    const QString path =
        askSavePath(mainWindow(), "dof", tr("save_dof_as"), orthophoto->name(), kDofFormats, &FileFormats::tiff);
    // An empty path ends the command before any format is asked for or event logged.
    if (path.isEmpty())
        return;
    // The pixel width of the orthophoto goes to the dialog with the path. A null format ends the
    // command with nothing written.
    const auto format = chooseFormat<MorvaneDOF>(host(), [&](LoadSaveDialog& dialog, auto& chosen) {
        dialog.saveDof(*project(), chosen, path, orthophoto->pixelWidth());
    });
    if (!format)
        return;
    logEvent("saveAsDof");
    const CsHandler& csHandler = host().csHandler();
    // A copy taken before the job, so the writer need not ask the project for it while running.
    const MorvaneCRS crs = project()->projection();
    QStringList notes;
    if (runSave(tr("saving_dof"), path, [&](Approximator::Proxy& progress) {
            QStringList written;
            // `written` collects the files really made. If the orthophoto is cut in three, each
            // part gets its coordinate system beside it, where using `path` would serve a file
            // that does not exist.
            saveDOF(*format, *orthophoto, path, progress, csHandler, &notes, &written);
            if (isPlacedRaster(path))
                for (const QString& file : written)
                    saveCrsBeside(file, crs);
        }))
        nameAfter(*orthophoto, path);
    // Outside the success branch, so notes gathered before a failure are shown as well.
    QvUtils::showLoadNotes(mainWindow(), tr("save_dof_as"), notes);
}

void SaveCommands::saveMeshAs(const std::shared_ptr<MorvaneMesh>& mesh) {
    // A copy, so that adding a format for this mesh leaves the shared list unchanged.
    std::vector<QvExtensionFilter> formats = kMeshFormats;
    // Decided by the object's actual type, so a mesh of another type is not offered GeoTIFF.
    if (std::dynamic_pointer_cast<MorvaneMeshCloud>(mesh))
        formats.push_back(geotiff);
    const QString path = askSavePath(mainWindow(), "mesh_cloud", tr("save_mesh_as"), mesh->name(), formats);
    if (path.isEmpty())
        return;
    const auto format =
        chooseFormat<MorvaneMesh>(host(), [&](LoadSaveDialog& dialog, auto& chosen) { dialog.saveMesh(chosen, path); });
    if (!format)
        return;
    logEvent("saveAsMesh");
    const CsHandler& csHandler = host().csHandler();
    const MorvaneCRS crs = project()->projection();
    QStringList notes;
    if (runSave(tr("saving_mesh"), path, [&](Approximator::Proxy& progress) {
            saveWithFormat(*format, *mesh, path, progress, csHandler, &notes);
            // Of the formats offered for meshes, this concerns GeoTIFF. One file is written, so
            // `path` itself is enough, and it comes after the raster.
            if (isPlacedRaster(path))
                saveCrsBeside(path, crs);
        }))
        nameAfter(*mesh, path);
    QvUtils::showLoadNotes(mainWindow(), tr("save_mesh_as"), notes);
}

void SaveCommands::savePointCloudAs(const std::shared_ptr<MorvanePointCloud>& cloud) {
    const QString path =
        askSavePath(mainWindow(), "point_cloud", tr("save_point_clouds_as"), cloud->name(), kPointCloudFormats);
    if (path.isEmpty())
        return;
    const auto format = chooseFormat<MorvanePointCloud>(
        host(), [&](LoadSaveDialog& dialog, auto& chosen) { dialog.savePointCloud(chosen, path); });
    if (!format)
        return;
    // Only the suffix is logged, such as ".las", not the name or folder. The event precedes the
    // job, so it counts attempts, failed ones included.
    logEvent("savePointCloud", {{"suffix", suffixOf(path)}});
    const CsHandler& csHandler = host().csHandler();
    QStringList notes;
    if (runSave(tr("saving_point_cloud"), path, [&](Approximator::Proxy& progress) {
            saveWithFormat(*format, *cloud, path, progress, csHandler, &notes);
        }))
        nameAfter(*cloud, path);
    QvUtils::showLoadNotes(mainWindow(), tr("save_point_clouds_as"), notes);
}

void SaveCommands::saveGeometryData() {
    const QString path =
        askSavePath(mainWindow(), "geom_files", tr("save_geom_as"), project()->name(), kGeometryDataFormats);
    if (path.isEmpty())
        return;
    const auto format = chooseFormat<MorvaneGeometryData>(
        host(), [&](LoadSaveDialog& dialog, auto& chosen) { dialog.saveGeometryData(*project(), chosen, path); });
    if (!format)
        return;
    logEvent("saveGeometryData");
    // The shared pointer keeps the drawing alive until the job has ended.
    const MorvaneGeometryData::Ptr data = project()->geometryData();
    const CsHandler& csHandler = host().csHandler();
    QStringList notes;
    // The result is ignored because there is nothing to rename: the proposed name is the
    // project's, and saving its CAD data must not change that.
    runSave(tr("exporting_geom"), path,
            [&](Approximator::Proxy& progress) { saveWithFormat(*format, *data, path, progress, csHandler, &notes); });
    QvUtils::showLoadNotes(mainWindow(), tr("save_geom_as"), notes);
}

void SaveCommands::saveVolumeAs(const std::shared_ptr<MorvaneVolume>& volume) {
    const QString path = askSavePath(mainWindow(), "volume", tr("save_volume_as"), volume->name(), kVolumeFormats);
    LoadSaveFormat<MorvaneVolume>::Ptr format;
    // The order matters: a cancelled dialog stops at the empty path, before a format is looked up.
    // The suffix alone decides the format, with no options dialog, and an error in the lookup is
    // shown and ends the command.
    if (path.isEmpty() || !QvUtils::showingErrors(mainWindow(), QCoreApplication::applicationName(),
                                                  [&] { format = volumeFormatForExtension(path); }))
        return;
    logEvent("saveAsVolume");
    const CsHandler& csHandler = host().csHandler();
    // This save passes no list of notes, so there are none to show afterwards.
    if (runSave(tr("saving_volume"), path,
                [&](Approximator::Proxy& progress) { saveWithFormat(*format, *volume, path, progress, csHandler); }))
        nameAfter(*volume, path);
}
