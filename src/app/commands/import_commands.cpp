/*
 * Asks for files, reads them in a job of the host, hands the objects to the project and brings
 * forward the tab that lists them. Delimited text for point clouds and geometry data goes first,
 * one file at a time through an importer dialog; the remaining files are then grouped by suffix
 * and read a group at a time. Jobs mostly fill local lists, and the project changes after they
 * return, but geometry data is read straight into the project's own object. Notes about distance
 * are worked out before a new object is added, since afterwards it would count as project data
 * itself.
 */
#include "app/commands/import_commands.h"

#include "app/commands/file_command_parts.h"
#include "app/window/project_view.h"
#include "io/e57/e57_format.h"
#include "io/object_files.h"
#include "io/orthophoto_files.h"
#include "project/project.h"
#include "project/thread_affinity.h"
#include "view/camera/scene_framing.h"
#include "view/popups/import/load_external_views_dialog.h"
#include "view/popups/import/load_geometry_data_dialog.h"
#include "view/popups/import/load_point_cloud_dialog.h"
#include "view/popups/io/load_save_dialog.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/jobs/each_file.h"
#include "view/widgets/jobs/out_stream.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cctype>

#include <map>
#include <optional>

namespace {

using namespace FileFormats;

const std::vector<QvExtensionFilter> kPointCloudFormats = {ply, las, koo, txt, xyz, dsv, pts, cl3, e57};
const std::vector<QvExtensionFilter> kMeshFormats = {xqvx, landxml, geotiff, FileFormats::ply, obj, stl};
const std::vector<QvExtensionFilter> kDofFormats = {jpeg, png, tiff};
const std::vector<QvExtensionFilter> kVolumeFormats = {volume3d};
const std::vector<QvExtensionFilter> kGeometryDataFormats = {xqvx, dxf, landxml, txt, koo, FileFormats::ply};
const std::vector<QvExtensionFilter> kExternalViewFormats = {e57, dsv};

QString filterOf(const std::vector<QvExtensionFilter>& formats) {
    return QvExtensionFilter::filterString(true, formats);
}

/// The files in groups of one suffix, compared with case, in the order of the suffixes; each in the order given.
std::map<QString, QStringList> bySuffix(const QStringList& files) {
    // The map sorts by suffix, so b.las, a.e57 and c.las give the group e57 first and then las
    // with b before c. A file named d.LAS would form a third group, with a dialog and a job of its
    // own.
    std::map<QString, QStringList> groups;
    for (const QString& file : files)
        groups[QFileInfo(file).suffix()] << file;
    return groups;
}

// The bounding box is relative to the object's origin, so it is moved by the origin before boxes
// of different objects are compared. An object without points gives an empty box, which leaves a
// box extended by it unchanged.
Eigen::AlignedBox3d worldBox(const MorvaneCloud& object) {
    return object.hasPoints() ? object.boundingBox().translated(object.origin()) : Eigen::AlignedBox3d();
}

// Sets both heights to 0, so that a box from (10, 20, 300) to (50, 60, 340) becomes (10, 20, 0) to
// (50, 60, 0). Without this the height of a survey would count as distance from an orthophoto,
// which is compared in plan.
Eigen::AlignedBox3d flattened(const Eigen::AlignedBox3d& box) {
    if (box.isEmpty())
        return box;
    return {Eigen::Vector3d(box.min().x(), box.min().y(), 0), Eigen::Vector3d(box.max().x(), box.max().y(), 0)};
}

/// How far `box` lies from the clouds and meshes of the project (and, in plan, from its orthophotos), in kilometres,
/// when that is far enough for a view that frames the rest to seem to have lost it, as a cloud in local coordinates
/// beside a survey at map coordinates would. Nothing otherwise.
std::optional<double> kilometresFromData(const MorvaneProject& project, const Eigen::AlignedBox3d& box, bool inPlan) {
    Eigen::AlignedBox3d data;
    for (const auto& cloud : project.pointClouds())
        data.extend(worldBox(*cloud));
    for (const auto& mesh : project.meshes())
        data.extend(worldBox(*mesh));
    // Orthophotos join the comparison in plan only. The clouds and meshes gathered so far are
    // flattened first, so that everything in `data` lies at height 0.
    if (inPlan) {
        data = flattened(data);
        for (const auto& orthophoto : project.dofs())
            data.extend(planBox(orthophoto->worldRect()));
    }
    // The first object of an empty project has nothing to be far from, and an object without
    // points has no place, so neither gets a note.
    if (data.isEmpty() || box.isEmpty() || !liesApart(data, box))
        return {};
    constexpr double kMetresPerKilometre = 1000;
    return gapBetween(data, box) / kMetresPerKilometre;
}

// Rounds to whole kilometres and writes the number as the default locale does: 1234.6 becomes
// "1,235" in English.
QString kilometres(double distance) {
    return QLocale().toString(distance, 'f', 0);
}

/// Said when `object` lies far from the project's data, so that the user knows where it went. Empty otherwise.
QString farFromDataNote(const MorvaneProject& project, const MorvaneCloud& object) {
    // Compared in three dimensions, so orthophotos are left out here. The caller must ask before
    // `object` joins the project, or the gap would be measured to a box that contains it.
    const std::optional<double> distance = kilometresFromData(project, worldBox(object), false);
    if (!distance)
        return {};
    // The last two arguments are texts from other translation contexts, so the note repeats the
    // wording used there instead of keeping its own copy.
    return QCoreApplication::translate("QvMorvane", "far_from_project_data")
        .arg(object.name(), kilometres(*distance), QCoreApplication::translate("QvRenderArea", "reset_view"),
             QCoreApplication::translate("QvTab", "zoom_to"));
}

// The same note for an orthophoto, compared in plan against clouds, meshes and the other
// orthophotos. It too must be asked for before the orthophoto is added.
QString farFromDataNote(const MorvaneProject& project, const MorvaneDOF& orthophoto) {
    const std::optional<double> distance = kilometresFromData(project, planBox(orthophoto.worldRect()), true);
    if (!distance)
        return {};
    return QCoreApplication::translate("QvMorvane", "far_orthophoto_from_project_data")
        .arg(orthophoto.name(), kilometres(*distance));
}

/// Takes the delimited-text files out of `files`, in their order.
constexpr const char* kEmptyFile = QT_TRANSLATE_NOOP("LoadSaveMessages", "empty_file_note");

/// An empty file, or one of blank lines: its importer would show no row, and nothing to import.
bool holdsOnlyBlanks(const QString& path) {
    // Reading in pieces of 65536 bytes lets a large file of real data be answered from its first
    // piece.
    constexpr qint64 kChunkBytes = 1 << 16;
    QFile file(path);
    // A file that cannot be opened is not called blank, so it goes on to the importer instead of
    // being reported as empty.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file of zero bytes is at its end at once, skips the loop and counts as blank.
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kChunkBytes);
        // No bytes before the end of the file means that reading failed, so the content is unknown
        // and the file is not called blank. Leaving here also keeps the loop from running forever.
        if (chunk.isEmpty())
            return false;
        // The cast is needed because `isspace` is undefined for negative values, and a byte such
        // as 0xE9 is -23 where `char` is signed.
        if (!std::ranges::all_of(chunk, [](char byte) { return std::isspace(static_cast<unsigned char>(byte)); }))
            return false;
    }
    return true;
}

// Collects the matches first and removes them afterwards, because removing from `files` while
// looping over it would upset the loop. A path listed twice is collected twice and removed twice,
// so no copy is left for the group jobs.
QStringList takePlainTextFiles(QStringList& files) {
    QStringList plain;
    for (const QString& file : files)
        if (isPlainTextPointFormat(file))
            plain << file;
    for (const QString& file : plain)
        files.removeOne(file);
    return plain;
}

} // namespace

// The actions call back through `this`, so they must not be triggered once this object is gone. No
// action sets a condition for being enabled here.
ImportCommands::ImportCommands(WindowHost& host, ProjectHost& projects) : CommandGroup(host), m_projects(projects) {
    loadPointCloudAction = makeAction(tr("load_point_cloud"), [this] { loadPointCloud(); });
    loadMeshAction = makeAction(tr("load_mesh"), [this] { loadMeshes(); });
    loadDofAction = makeAction(tr("load_dof"), [this] { loadDofs(); });
    loadVolumeAction = makeAction(tr("load_volume"), [this] { loadVolume(); });
    loadGeometryDataAction = makeAction(tr("load_geometry_data"), [this] { loadGeometryData(); });
    loadExternalViewsAction = makeAction(tr("load_external_images"), [this] { loadExternalViews(); },
                                         {.statusTip = tr("load_external_images_tip")});
}

void ImportCommands::showTab(ObjectTab tab) {
    m_projects.view().makeTabCurrent(tab);
}

// Cancelling the file dialog gives an empty list, and then neither a log entry nor a load follows.
// Otherwise it shares its path with dropped files and differs in the logged source.
void ImportCommands::loadPointCloud() {
    const QStringList files =
        QvUtils::getOpenFileNames("point_cloud", mainWindow(), tr("load_point_cloud"),
                                  QvUtils::startFolder("point_cloud"), filterOf(kPointCloudFormats));
    if (files.isEmpty())
        return;
    logEvent("loadPointClouds", {{"count", files.size()}, {"source", "menu"}});
    loadPointClouds(files);
}

void ImportCommands::loadDroppedFiles(const QStringList& files) {
    if (files.isEmpty())
        return;
    logEvent("loadPointClouds", {{"count", files.size()}, {"source", "dragDrop"}});
    loadPointClouds(files);
}

// Takes the list by value because the delimited-text files are removed from it; what remains after
// the first loop goes to the group jobs.
void ImportCommands::loadPointClouds(QStringList files) {
    for (const QString& file : takePlainTextFiles(files)) {
        // Checked before the dialog opens, and the loop goes on with the next file after the note.
        if (holdsOnlyBlanks(file)) {
            QvUtils::showLoadNotes(mainWindow(), tr("load_point_cloud"),
                                   {loadSaveMessage(kEmptyFile).arg(QFileInfo(file).fileName())});
            continue;
        }
        MorvanePointCloud::Ptr cloud;
        LoadPointCloudDialog dialog(host(), host().csHandler(), &cloud, project(), file, mainWindow());
        // The dialog lives on the stack, so Qt must not delete it when it closes; the scope does
        // that.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        if (dialog.exec() == QDialog::Accepted && cloud) {
            // Worked out before the cloud is added, but shown after it, when the tab already lists
            // the cloud.
            const QString far = farFromDataNote(*project(), *cloud);
            project()->addPointCloud(cloud);
            showTab(ObjectTab::PointClouds);
            if (!far.isEmpty())
                QvUtils::showLoadNotes(mainWindow(), tr("load_point_cloud"), {far});
        }
    }
    for (const auto& [suffix, group] : bySuffix(files))
        loadPointCloudGroup(group);
}

// The format and its options are chosen once, with the first file as the sample, and hold for the
// whole group. Without a choice this group is skipped and the caller goes on to the next.
void ImportCommands::loadPointCloudGroup(const QStringList& files) {
    const auto format = chooseFormat<MorvanePointCloud>(
        host(), [&](LoadSaveDialog& dialog, auto& chosen) { dialog.loadPointClouds(chosen, files.front()); });
    if (!format)
        return;
    std::vector<PointCloudWithViews> loaded;
    QStringList notes;
    QStringList refusals;
    const CsHandler& csHandler = host().csHandler();
    // The job fills these locals by reference, which relies on `runTask` returning after the job
    // has ended. Its result is not looked at, because files read before a stop or failure are
    // still to be added.
    host().runTask(true, [&](MorOutStream* stream) {
        refusals = eachFile(stream->begin(tr("loading_point_clouds")), files, [&](const QString& file, auto& part) {
            // A file whose reading throws never reaches `push_back`, so `loaded` holds objects of
            // files that were read to their end.
            loaded.push_back(loadPointCloudWithViews(*format, file, part, csHandler, &notes));
        });
    });
    // All distances are taken before the first cloud is added. Clouds loaded together are
    // therefore compared with what the project held before, not with each other.
    for (const auto& [cloud, views] : loaded)
        if (const QString far = cloud ? farFromDataNote(*project(), *cloud) : QString(); !far.isEmpty())
            notes << far;
    notes << leftOutNotes(refusals, files.size());
    QvUtils::showLoadNotes(mainWindow(), tr("load_point_cloud"), notes);
    bool added = false;
    for (const auto& [cloud, views] : loaded) {
        // Points and views are judged apart: a file with 0 points but with views adds its view
        // group and no cloud, and still counts as added, so the tab is shown.
        if (cloud->size() > 0)
            project()->addPointCloud(cloud);
        if (views)
            project()->addExternalViewGroup(views);
        added |= cloud->size() > 0 || views;
    }
    if (added)
        showTab(ObjectTab::PointClouds);
}

// There is no options dialog: each file's format follows from its extension, so files of different
// formats share one job.
void ImportCommands::loadMeshes() {
    const QStringList files = QvUtils::getOpenFileNames("mesh_cloud", mainWindow(), tr("load_mesh"),
                                                        QvUtils::startFolder("mesh_cloud"), filterOf(kMeshFormats));
    if (files.isEmpty())
        return;
    logEvent("loadMeshes", {{"count", files.size()}});
    std::vector<MorvaneMesh::Ptr> loaded;
    QStringList notes;
    QStringList refusals;
    const CsHandler& csHandler = host().csHandler();
    host().runTask(true, [&](MorOutStream* stream) {
        refusals = eachFile(stream->begin(tr("loading_meshes")), files, [&](const QString& file, auto& part) {
            loaded.push_back(loadMesh(*meshFormatForExtension(file), file, part, csHandler, &notes));
        });
    });
    // Must come before the meshes are added, as for point clouds.
    for (const MorvaneMesh::Ptr& mesh : loaded)
        if (const QString far = mesh ? farFromDataNote(*project(), *mesh) : QString(); !far.isEmpty())
            notes << far;
    notes << leftOutNotes(refusals, files.size());
    QvUtils::showLoadNotes(mainWindow(), tr("load_mesh"), notes);
    // Meshes without points are dropped here, so the test below switches the tab only if at least
    // one mesh joined the project.
    std::erase_if(loaded, [](const MorvaneMesh::Ptr& mesh) { return mesh->size() == 0; });
    for (const MorvaneMesh::Ptr& mesh : loaded)
        project()->addMesh(mesh);
    if (!loaded.empty())
        showTab(ObjectTab::Meshes);
}

// Follows the course of `loadMeshes`, with the distance measured in plan. The orthophotos are
// handed to the project in one call instead of one by one.
void ImportCommands::loadDofs() {
    const QStringList files = QvUtils::getOpenFileNames("dof", mainWindow(), tr("load_dof"),
                                                        QvUtils::startFolder("dof"), filterOf(kDofFormats));
    if (files.isEmpty())
        return;
    logEvent("loadDofs", {{"count", files.size()}});
    MorvaneDOF::Vector loaded;
    QStringList refusals;
    QStringList notes;
    const CsHandler& csHandler = host().csHandler();
    host().runTask(false, [&](MorOutStream* stream) {
        refusals = eachFile(stream->begin(tr("loading_dof")), files, [&](const QString& file, auto& part) {
            Q_EMIT stream->streamOut(QFileInfo(file).fileName());
            loaded.push_back(loadDOF(*dofFormatForExtension(file), file, part, csHandler, &notes));
        });
    });
    for (const MorvaneDOF::Ptr& orthophoto : loaded)
        if (const QString far = orthophoto ? farFromDataNote(*project(), *orthophoto) : QString(); !far.isEmpty())
            notes << far;
    notes << leftOutNotes(refusals, files.size());
    QvUtils::showLoadNotes(mainWindow(), tr("load_dof"), notes);
    if (!loaded.empty()) {
        project()->addDOFs(loaded);
        showTab(ObjectTab::Orthophotos);
    }
}

void ImportCommands::loadVolume() {
    const QString file = QvUtils::getOpenFileName("volume", mainWindow(), tr("load_volume"),
                                                  QvUtils::startFolder("volume"), filterOf(kVolumeFormats));
    if (file.isEmpty())
        return;
    logEvent("loadVolume");
    QStringList notes;
    const CsHandler& csHandler = host().csHandler();
    // `run` passes on what the job returns; without a volume the project and the current tab stay
    // as they are, though the notes are still shown.
    const auto volume = host().run(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("loading_volume"));
        // The leading colons pick the free function; the member of the same name would hide it.
        return ::loadVolume(*volumeFormatForExtension(file), file, progress, csHandler, &notes);
    });
    QvUtils::showLoadNotes(mainWindow(), tr("load_volume"), notes);
    if (volume) {
        project()->addVolume(*volume);
        showTab(ObjectTab::Volumes);
    }
}

void ImportCommands::loadGeometryData() {
    QStringList files =
        QvUtils::getOpenFileNames("geometry_data", mainWindow(), tr("load_geometry_data"),
                                  QvUtils::startFolder("geometry_data"), filterOf(kGeometryDataFormats));
    if (files.isEmpty())
        return;
    logEvent("loadGeometryData");
    // Nothing is added here after the dialog is accepted, as it is given the project itself. Only
    // the tab is left to switch.
    for (const QString& file : takePlainTextFiles(files)) {
        LoadGeometryDataDialog dialog(host(), host().csHandler(), project(), file, mainWindow());
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        if (dialog.exec() == QDialog::Accepted)
            showTab(ObjectTab::Cad);
    }
    for (const auto& [suffix, group] : bySuffix(files))
        loadGeometryDataGroup(group);
}

void ImportCommands::loadGeometryDataGroup(const QStringList& files) {
    const auto format = chooseFormat<MorvaneGeometryData>(
        host(), [&](LoadSaveDialog& dialog, auto& chosen) { dialog.loadGeometryData(chosen, files.front()); });
    if (!format)
        return;
    const std::shared_ptr<MorvaneProject> target = project();
    // This is the project's own object, not a new one. Files are read into it one after another,
    // so there is no adding step later.
    MorvaneGeometryData::Ptr data = target->geometryData();
    QStringList notes;
    QStringList refusals;
    const CsHandler& csHandler = host().csHandler();
    const bool loaded = host().runTask(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("importing_geom"));
        Q_EMIT stream->streamOut(tr("importing_geom"));
        refusals = eachFile(progress, files, [&](const QString& file, auto& part) {
            ::loadGeometryData(*format, data, file, part, csHandler, &notes);
        });
    });
    notes << leftOutNotes(refusals, files.size());
    QvUtils::showLoadNotes(mainWindow(), tr("load_geometry_data"), notes);
    // Data read into a hidden object would stay unseen, so drawing is switched on. The notice goes
    // out only when the flag really changes.
    if (!data->isRendered()) {
        data->setRendered(true);
        data->notifyRenderChanged();
    }
    if (loaded)
        showTab(ObjectTab::Cad);
}

void ImportCommands::loadExternalViews() {
    const QString file =
        QvUtils::getOpenFileName("external_views", mainWindow(), tr("load_external_images"),
                                 QvUtils::startFolder("external_views"), filterOf(kExternalViewFormats));
    if (file.isEmpty())
        return;
    // The test ignores case, so VIEWS.CSV opens the dialog for delimited text. Any other ending is
    // read as E57.
    if (!file.endsWith("dsv", Qt::CaseInsensitive) && !file.endsWith("csv", Qt::CaseInsensitive))
        return loadE57Views(file);
    const auto group = std::make_shared<MorvaneExternalViewGroup>(QString());
    LoadExternalViewsDsv dialog(host(), host().csHandler(), file, group, project(), mainWindow());
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // The dialog fills `group`; accepting it without any view adds no empty group.
    if (dialog.exec() == QDialog::Accepted && !group->views().empty()) {
        project()->addExternalViewGroup(group);
        showTab(ObjectTab::PointClouds);
    }
}

void ImportCommands::loadE57Views(const QString& path) {
    const CsHandler& csHandler = host().csHandler();
    const auto group = host().run(true, [&](MorOutStream* stream) {
        // The group is named after the file without its last suffix: site.scan1.e57 gives
        // "site.scan1".
        auto views = std::make_shared<MorvaneExternalViewGroup>(QFileInfo(path).completeBaseName());
        // Turns a failed read into an exception, so the job yields no group and views read up to
        // then are dropped.
        loadE57Images({path, &stream->begin(tr("loading_images")), csHandler.makeShared()}, *views).throwIfFailed(path);
        // Done inside the job, because Qt lets an object be moved to another thread only from the
        // one it belongs to.
        handOverToMainThread(*views);
        return views;
    });
    if (group) {
        project()->addExternalViewGroup(*group);
        showTab(ObjectTab::PointClouds);
    }
}
