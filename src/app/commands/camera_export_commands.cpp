/*
 * Exports the cameras of the image set in two ways: as one data file, or as a folder of
 * undistorted photographs. Both commands first ask the user where to write, then log the event,
 * and then do the work in a job run by the host. Errors inside a job are thrown as exceptions, and
 * the target is opened for the user only when the job reports success. Both actions need at least
 * one view in the bundle.
 */
#include "app/commands/camera_export_commands.h"

#include "app/commands/file_command_parts.h"
#include "dense/undistortion/image_undistorter.h"
#include "orientation/exports/camera_export.h"
#include "project/project.h"
#include "view/popups/undistortion/undistorted_images_dialog.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/jobs/out_stream.h"

#include <QAction>
#include <QFileInfo>

namespace {

constexpr char kFolderKey[] = "images";

// The case of letters does not matter: "Cameras.CSV" passes, "cameras.txt" does not.
bool isCameraExportName(const QString& path) {
    return std::ranges::any_of(std::array{".csv", ".dsv", ".json", ".bin"},
                               [&](const char* suffix) { return path.endsWith(suffix, Qt::CaseInsensitive); });
}

// One path for each view of the bundle. The dialog and the check inside the job both use this list
// to tell whether the output would replace a source image.
QStringList sourceImages(const MorvaneImageSet& images) {
    QStringList sources;
    for (const auto& [viewId, view] : images.bundle()->views)
        sources << images.imagePath(viewId);
    return sources;
}

} // namespace

CameraExportCommands::CameraExportCommands(WindowHost& host) : CommandGroup(host) {
    const auto hasImages = [this] { return !project()->imageSet()->bundle()->views.empty(); };
    exportCamerasAction = makeAction(tr("export_cameras"), [this] { exportCameras(); }, {.enabledWhen = hasImages});
    exportUndistortedImagesAction =
        makeAction(tr("export_undistorted_images"), [this] { exportUndistortedImages(); }, {.enabledWhen = hasImages});
}

void CameraExportCommands::exportCameras() {
    const QString path = QvUtils::getSaveFileName(
        kFolderKey, mainWindow(), tr("export_cameras"), QvUtils::startFolder(kFolderKey), "cameras.csv",
        QvExtensionFilter::filterString(true, {FileFormats::dsv, FileFormats::sfmScene}));
    if (path.isEmpty())
        return;
    // The exception serves to show the message: showingErrors then gives false, and the command
    // ends before it logs or starts a job. The check is needed because a user can type any suffix
    // in the file dialog.
    if (!QvUtils::showingErrors(mainWindow(), QCoreApplication::applicationName(), [&] {
            if (!isCameraExportName(path))
                throw std::invalid_argument(tr("export_cameras_unknown_suffix").arg(path).toStdString());
        }))
        return;
    logEvent("exportCameras");
    const Bundle::Ptr bundle = project()->imageSet()->bundle();
    const bool written = host().runTask(false, [&](MorOutStream* stream) {
        stream->begin(tr("exporting_cameras"));
        Q_EMIT stream->streamOut(QFileInfo(path).fileName());
        // The leading colons are needed, since the member function of the same name would
        // otherwise hide the free function. Its false result becomes an exception, so that the job
        // counts as failed.
        if (!::exportCameras(*bundle, path))
            throw std::runtime_error(tr("export_cameras_failed").arg(path).toStdString());
    });
    if (written)
        QvUtils::showInExplorer(path);
}

void CameraExportCommands::exportUndistortedImages() {
    const MorvaneImageSet::Ptr images = project()->imageSet();
    // The proposed folder is the one the images are based in, so an output path can coincide with
    // a source image. That is why the sources are compared with the options.
    UndistortedImagesExportOptions options{.outputFolder = images->baseDirectory()};
    const QStringList sources = sourceImages(*images);
    QvExportUndistortedImagesDialog dialog(&options, sources);
    // The dialog is on the stack. If it deleted itself on closing, it would be destroyed a second
    // time at the end of the scope.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    logEvent("exportUndistortedImages", {{"normalize_principal_point", options.normalizePrincipalPoint},
                                         {"normalize_motion", options.normalizeCameraMotion}});
    const bool written = host().runTask(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("exporting_undistorted_images"));
        // The folder may have changed since the dialog looked.
        if (overwritesSource(options, sources))
            throw std::runtime_error(tr("undistortion_overwrites_images").toStdString());
        // Made only after the check above has passed, and from the options as the user left them
        // in the dialog.
        const ImageUndistorter undistorter(*images->bundle(), images->baseDirectory(), options.normalizePrincipalPoint,
                                           options.normalizeCameraMotion);
        undistorter.run([&](std::uint64_t viewId) { return options.outputPath(images->imagePath(viewId)); }, &progress);
    });
    if (written)
        QvUtils::openFolder(options.outputFolder);
}
