#include "app/commands/save_commands.h"

#include "app/commands/file_command_parts.h"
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
const std::vector<QvExtensionFilter> kMeshFormats = {xqvx, FileFormats::ply, dxf,    txt, koo, xyz, stl,
                                                     obj,  collada,          landxml};
const std::vector<QvExtensionFilter> kPointCloudFormats = {FileFormats::ply, las, koo, txt, xyz, dsv, pts, cl3, e57};
const std::vector<QvExtensionFilter> kGeometryDataFormats = {xqvx, dxf, landxml, kml, shapefile, txt, koo};
const std::vector<QvExtensionFilter> kVolumeFormats = {volume3d, landxml, jsonVolume};

QString askSavePath(QWidget* parent, const QString& key, const QString& title, const MorvaneProject& project,
                    const QString& name, const std::vector<QvExtensionFilter>& formats) {
    return QvUtils::getSaveFileName(key, parent, title, startFolder(key, project), name,
                                    QvExtensionFilter::filterString(true, formats));
}

/// The object takes the name of the file that it was saved to.
void nameAfter(MorvaneRenderedObject& object, const QString& path) {
    object.setName(QFileInfo(path).completeBaseName());
    object.notifyModelChanged();
}

/// The file's own suffix with its dot, or nothing.
QString suffixOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? QString() : '.' + suffix;
}

/// The one rendered object of a kind, or null after telling the user why there is none to save.
template <class Vector>
typename Vector::value_type theRenderedOne(QWidget* parent, const Vector& rendered, const QString& several) {
    if (rendered.size() > 1)
        QvUtils::warning(parent, QCoreApplication::applicationName(), several);
    return rendered.size() == 1 ? rendered.front() : nullptr;
}

} // namespace

SaveCommands::SaveCommands(WindowHost& host) : CommandGroup(host) {
    const auto one = [](auto rendered) { return [rendered] { return rendered().size() == 1; }; };
    saveDofAction =
        makeAction(tr("save_dof_as"),
                   [this] {
                       if (auto dof = theRenderedOne(mainWindow(), project()->renderedDOFs(), tr("save_several_dofs")))
                           saveDofAs(dof);
                   },
                   {.enabledWhen = one([this] { return project()->renderedDOFs(); })});
    saveMeshAction = makeAction(
        tr("save_mesh_as"),
        [this] {
            if (auto mesh = theRenderedOne(mainWindow(), project()->renderedMeshes(), tr("save_several_meshes")))
                saveMeshAs(mesh);
        },
        {.enabledWhen = one([this] { return project()->renderedMeshes(); })});
    savePointCloudAction =
        makeAction(tr("save_point_clouds_as"),
                   [this] {
                       if (auto cloud = theRenderedOne(mainWindow(), project()->renderedPointClouds(),
                                                       tr("save_several_point_clouds")))
                           savePointCloudAs(cloud);
                   },
                   {.enabledWhen = one([this] { return project()->renderedPointClouds(); })});
    saveVolumeAction = makeAction(
        tr("save_volume_as"),
        [this] {
            if (auto volume = theRenderedOne(mainWindow(), project()->renderedVolumes(), tr("save_several_volumes")))
                saveVolumeAs(volume);
        },
        {.enabledWhen = one([this] { return project()->renderedVolumes(); })});
    saveGeometryDataAction = makeAction(tr("save_geom_as"), [this] { saveGeometryData(); },
                                        {.enabledWhen = [this] { return !project()->geometryData()->isEmpty(); }});
}

bool SaveCommands::runSave(const QString& title, const QString& path,
                           const std::function<void(Approximator::Proxy&)>& write) {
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
    return saved;
}

void SaveCommands::saveDofAs(const std::shared_ptr<MorvaneDOF>& orthophoto) {
    const QString path =
        askSavePath(mainWindow(), "dof", tr("save_dof_as"), *project(), orthophoto->name(), kDofFormats);
    if (path.isEmpty())
        return;
    const auto format = chooseFormat<MorvaneDOF>(host(), [&](LoadSaveDialog& dialog, auto& chosen) {
        dialog.saveDof(*project(), chosen, path, orthophoto->pixelWidth());
    });
    if (!format)
        return;
    logEvent("saveAsDof");
    const CsHandler& csHandler = host().csHandler();
    if (runSave(tr("saving_dof"), path,
                [&](Approximator::Proxy& progress) { saveDOF(*format, *orthophoto, path, progress, csHandler); }))
        nameAfter(*orthophoto, path);
}

void SaveCommands::saveMeshAs(const std::shared_ptr<MorvaneMesh>& mesh) {
    std::vector<QvExtensionFilter> formats = kMeshFormats;
    if (std::dynamic_pointer_cast<MorvaneMeshCloud>(mesh))
        formats.push_back(geotiff);
    const QString path = askSavePath(mainWindow(), "mesh_cloud", tr("save_mesh_as"), *project(), mesh->name(), formats);
    if (path.isEmpty())
        return;
    const auto format =
        chooseFormat<MorvaneMesh>(host(), [&](LoadSaveDialog& dialog, auto& chosen) { dialog.saveMesh(chosen, path); });
    if (!format)
        return;
    logEvent("saveAsMesh");
    const CsHandler& csHandler = host().csHandler();
    if (runSave(tr("saving_mesh"), path,
                [&](Approximator::Proxy& progress) { saveWithFormat(*format, *mesh, path, progress, csHandler); }))
        nameAfter(*mesh, path);
}

void SaveCommands::savePointCloudAs(const std::shared_ptr<MorvanePointCloud>& cloud) {
    const QString path = askSavePath(mainWindow(), "point_cloud", tr("save_point_clouds_as"), *project(), cloud->name(),
                                     kPointCloudFormats);
    if (path.isEmpty())
        return;
    const auto format = chooseFormat<MorvanePointCloud>(
        host(), [&](LoadSaveDialog& dialog, auto& chosen) { dialog.savePointCloud(chosen, path); });
    if (!format)
        return;
    logEvent("savePointCloud", {{"suffix", suffixOf(path)}});
    const CsHandler& csHandler = host().csHandler();
    if (runSave(tr("saving_point_cloud"), path,
                [&](Approximator::Proxy& progress) { saveWithFormat(*format, *cloud, path, progress, csHandler); }))
        nameAfter(*cloud, path);
}

void SaveCommands::saveGeometryData() {
    const QString path = askSavePath(mainWindow(), "geom_files", tr("save_geom_as"), *project(), project()->name(),
                                     kGeometryDataFormats);
    if (path.isEmpty())
        return;
    const auto format = chooseFormat<MorvaneGeometryData>(
        host(), [&](LoadSaveDialog& dialog, auto& chosen) { dialog.saveGeometryData(*project(), chosen, path); });
    if (!format)
        return;
    logEvent("saveGeometryData");
    const MorvaneGeometryData::Ptr data = project()->geometryData();
    const CsHandler& csHandler = host().csHandler();
    runSave(tr("exporting_geom"), path,
            [&](Approximator::Proxy& progress) { saveWithFormat(*format, *data, path, progress, csHandler); });
}

void SaveCommands::saveVolumeAs(const std::shared_ptr<MorvaneVolume>& volume) {
    const QString path =
        askSavePath(mainWindow(), "volume", tr("save_volume_as"), *project(), volume->name(), kVolumeFormats);
    LoadSaveFormat<MorvaneVolume>::Ptr format;
    if (path.isEmpty() || !QvUtils::showingErrors(mainWindow(), QCoreApplication::applicationName(),
                                                  [&] { format = volumeFormatForExtension(path); }))
        return;
    logEvent("saveAsVolume");
    const CsHandler& csHandler = host().csHandler();
    if (runSave(tr("saving_volume"), path,
                [&](Approximator::Proxy& progress) { saveWithFormat(*format, *volume, path, progress, csHandler); }))
        nameAfter(*volume, path);
}
