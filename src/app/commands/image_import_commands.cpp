#include "app/commands/image_import_commands.h"

#include "image/camera/pinhole.h"
#include "project/project.h"
#include "view/popups/processing/camera_parameters_dialog.h"
#include "view/widgets/dialogs/extension_filter.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/sensor_size_dialog.h"

#include <QAction>
#include <QFileInfo>

#include <set>

namespace {

constexpr char kFolderKey[] = "images";

QString startFolderOf(const MorvaneProject& project) {
    const QString folder = project.projectDirectory();
    return folder.isEmpty() ? QString() : folder;
}

void askSensorSizes(Bundle& bundle, const std::set<std::uint64_t>& guessed, QWidget* parent) {
    for (auto& [id, camera] : bundle.intrinsics_prior)
        if (guessed.contains(id) && std::dynamic_pointer_cast<Pinhole>(camera.camera)) {
            auto* dialog = new SensorSizeDialog(&camera, parent);
            dialog->exec();
        }
}

/// Puts the images read aside in place of the project's, on the GUI thread, where the views read them. The metadata
/// comes first, since those who hear of the new scene read the metadata of its views.
void adoptImages(MorvaneImageSet& images, const MorvaneImageSet& loaded) {
    images.setBaseDirectory(loaded.baseDirectory());
    images.setBundleBackup(nullptr);
    images.setAllMetadata(loaded.allMetadata());
    images.assignBundle(*loaded.bundle(), false);
    Q_EMIT images.rawFilesModelChanged();
}

} // namespace

ImageImportCommands::ImageImportCommands(WindowHost& host) : CommandGroup(host) {
    loadImagesAction = makeAction(tr("load_images"), [this] { loadImages(); });
    loadImagesAction->setStatusTip(tr("load_images_tip"));
    cameraParametersAction =
        makeAction(tr("open_camera_parameters"), [this] { openCameraParametersPopup(); },
                   {.statusTip = tr("open_camera_parameters_tip"), .usageEvent = "showCameraParameters"});
}

void ImageImportCommands::openCameraParametersPopup() {
    CameraParametersDialog dialog(project(), mainWindow());
    dialog.resize(2 * dialog.sizeHint());
    dialog.exec();
}

void ImageImportCommands::loadImages() {
    const QString filter = QvExtensionFilter::filterString(true, {FileFormats::jpeg});
    const QStringList files =
        QvUtils::getOpenFileNames(kFolderKey, mainWindow(), tr("load_images"), startFolderOf(*project()), filter);
    if (files.isEmpty())
        return;
    logEvent("loadImages", {{"count", int(files.size())}});
    loadImageFiles(files, true);
}

void ImageImportCommands::loadImageFiles(const QStringList& files, bool askSensorSize) {
    const auto project = this->project();
    if (!files.isEmpty())
        project->rebasePaths(QFileInfo(files.first()).absoluteDir(), true);
    // Read aside: the tab and the views read the project's images while the job runs.
    const auto loaded = std::make_shared<MorvaneImageSet>();
    const auto guessed = host().run<std::set<std::uint64_t>>(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("loading_images"));
        std::set<std::uint64_t> cameras;
        loaded->loadMetadata(files, progress, &cameras);
        return cameras;
    });
    if (!guessed)
        return;
    adoptImages(*project->imageSet(), *loaded);
    if (askSensorSize)
        askSensorSizes(*project->imageSet()->bundle(), *guessed, mainWindow());
    host().refreshCommands();
}
