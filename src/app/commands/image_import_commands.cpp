/*
 * Feeds the project's image set from photographs or video frames, and its ground control points
 * from an observation file. Photographs and frames meet in `loadImageFiles`, which reads into a
 * separate image set in a job and then swaps the result into the project. The questions about
 * sensors and telemetry follow the swap, because they work on the project's own scene. The
 * commands are refreshed at the end, since some actions depend on the images present.
 */
#include "app/commands/image_import_commands.h"

#include "app/commands/file_command_parts.h"
#include "app/window/project_view.h"
#include "image/camera/pinhole.h"
#include "orientation/exports/gcp_observation_file.h"
#include "orientation/georeferencing/gcp_records.h"
#include "project/project.h"
#include "video/image_extractor.h"
#include "view/popups/georeferencing/gcp_texts.h"
#include "view/popups/images/show_telemetry_dialog.h"
#include "view/popups/images/video_extractor_dialog.h"
#include "view/popups/processing/camera_parameters_dialog.h"
#include "view/widgets/dialogs/extension_filter.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/dialogs/sensor_size_dialog.h"
#include "view/widgets/jobs/out_stream.h"

#include <QAction>
#include <QFileInfo>
#include <QScreen>

#include <set>

namespace {

// Shared by the dialogs for photographs and for observation files.
constexpr char kFolderKey[] = "images";

// Each dialog gets a pointer to the camera inside the bundle, not to a copy, so the bundle must
// outlive it and its cameras must not be replaced meanwhile. The dialogs come one after another:
// with ids 1 and 3 guessed and only 1 a pinhole camera, one dialog appears.
void askSensorSizes(Bundle& bundle, const std::set<std::uint64_t>& guessed, QWidget* parent) {
    for (auto& [id, camera] : bundle.intrinsics_prior)
        if (guessed.contains(id) && std::dynamic_pointer_cast<Pinhole>(camera.camera)) {
            auto* dialog = new SensorSizeDialog(&camera, parent);
            dialog->exec();
        }
}

/// The images of `staged` in place of those of the project, whose folders are based anew on that of `firstFile`.
void replaceImages(MorvaneProject& project, const MorvaneImageSet& staged, const QString& firstFile) {
    project.rebasePaths(QFileInfo(firstFile).absoluteDir(), true);
    MorvaneImageSet& images = *project.imageSet();
    images.setBundleBackup(nullptr);
    // The metadata first: the scene's signal makes its listeners look up the metadata of every new view.
    images.setAllMetadata(staged.allMetadata());
    images.assignBundle(*staged.bundle(), false);
    // The signals go out once metadata and scene are both in place, so a listener never meets the
    // new views with the old metadata.
    Q_EMIT images.bundle()->posesPriorChanged();
    Q_EMIT images.rawFilesModelChanged();
}

/// Twice `hint` where the screen of `window` has room for it: a dialog larger than the screen would hide its buttons.
QSize twiceWithinTheScreen(QSize hint, const QWidget& window) {
    // What a window manager's title bar and borders take beside the dialog.
    constexpr QSize kFrame(16, 48);
    // A hint of 700 x 500 doubles to 1400 x 1000; with 1280 x 760 available, less the frame, it is
    // cut to 1264 x 712. Width and height are limited separately, so the proportions may change.
    // Without a screen the doubled size stands.
    const QScreen* screen = window.screen();
    return screen ? (2 * hint).boundedTo(screen->availableGeometry().size() - kFrame) : 2 * hint;
}

// Gives the strategy's name and also adds its parameter to `data`, where it has one. A null
// strategy fails every cast and ends as "unknown".
QString strategyName(const ImageExtraction::ImageExtractorStrategy* strategy, QVariantMap& data) {
    if (const auto* nth = dynamic_cast<const ImageExtraction::NthFrame*>(strategy)) {
        data["nth_frame"] = unsigned(nth->step());
        return "nth_frame";
    }
    if (const auto* rate = dynamic_cast<const ImageExtraction::Fps*>(strategy)) {
        data["fps"] = rate->fps();
        return "fps";
    }
    return dynamic_cast<const ImageExtraction::Smart*>(strategy) ? "smart" : "unknown";
}

} // namespace

ImageImportCommands::ImageImportCommands(WindowHost& host, ProjectHost& projects)
    : CommandGroup(host), m_projects(projects) {
    loadImagesAction = makeAction(tr("load_images"), [this] { loadImages(); });
    loadImagesAction->setStatusTip(tr("load_images_tip"));
    cameraParametersAction =
        makeAction(tr("open_camera_parameters"), [this] { openCameraParametersPopup(); },
                   {.statusTip = tr("open_camera_parameters_tip"), .usageEvent = "showCameraParameters"});
    extractImagesAction = makeAction(tr("extract_images_from_video"), [this] { openExtractImagesPopup(); });
    // The conditions call `project()` each time they are evaluated, so they follow a change of
    // project instead of keeping the one present at construction.
    const auto hasImages = [this] { return !project()->imageSet()->imagePaths().isEmpty(); };
    telemetryAction = makeAction(tr("telemetry"), [this] { showTelemetry(); }, {.enabledWhen = hasImages});
    importObservationsAction = makeAction(
        tr("load_gcp_observations"), [this] { importGroundControlPointObservations(); },
        {.enabledWhen = [this] { return !project()->imageSet()->bundle()->ground_control_points_prior.empty(); }});
}

void ImageImportCommands::openCameraParametersPopup() {
    // It deletes itself when closed.
    auto* dialog = new CameraParametersDialog(host());
    dialog->resize(twiceWithinTheScreen(dialog->sizeHint(), *mainWindow()));
    dialog->exec();
}

void ImageImportCommands::loadImages() {
    const QString filter = QvExtensionFilter::filterString(true, {FileFormats::jpeg});
    const QStringList files = QvUtils::getOpenFileNames(kFolderKey, mainWindow(), tr("load_images"),
                                                        QvUtils::startFolder(kFolderKey), filter);
    if (files.isEmpty())
        return;
    // Logged before the load, so the count is that of the files chosen, even if the load is then
    // stopped.
    logEvent("loadImages", {{"count", int(files.size())}});
    loadImageFiles(files, true, true);
}

void ImageImportCommands::loadImageFiles(const QStringList& files, bool openTelemetry, bool askSensorSize) {
    const auto project = this->project();
    // Read aside: the project's images stay until the new ones are all there.
    auto staged = std::make_shared<MorvaneImageSet>();
    // The job holds its own share of `staged` and its own copy of the file list. Its result is the
    // ids of the cameras that `askSensorSizes` goes through later.
    const auto guessed = host().run<std::set<std::uint64_t>>(true, [staged, files](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("loading_images"));
        std::set<std::uint64_t> cameras;
        staged->loadMetadata(files, progress, &cameras);
        return cameras;
    });
    // No result means that the load did not finish, and the project is left untouched. The test
    // for an empty list protects `files.first()` below.
    if (!guessed || files.isEmpty())
        return;
    QvUtils::showLoadNotes(mainWindow(), tr("load_images"), staged->loadNotes());
    replaceImages(*project, *staged, files.first());
    m_projects.view().makeTabCurrent(ObjectTab::Images);
    // Asked only after the swap: the answers have to reach the project's cameras, not those of the
    // staged set.
    if (askSensorSize)
        askSensorSizes(*project->imageSet()->bundle(), *guessed, mainWindow());
    if (openTelemetry)
        telemetry(true);
    host().refreshCommands();
}

// The extractor is shared by the dialog, the usage event and the job, so it is declared first and
// lives until the end of the command.
void ImageImportCommands::openExtractImagesPopup() {
    ImageExtraction::ImageExtractor extractor;
    VideoExtractorDialog dialog(extractor, QvUtils::startFolder("video"), mainWindow());
    // The dialog is on the stack; deleting itself on close would destroy it twice.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ImageExtraction::VideoInfo& video = extractor.videoInfo();
    // The duration is in seconds: 900 frames at 30 frames per second give 30. A rate of zero gives
    // 0.0 instead of a division by zero.
    QVariantMap data{{"video_duration", video.fps > 0 ? video.frameCount / video.fps : 0.0}, {"frame_rate", video.fps}};
    // `strategyName` also writes into `data`. The right side of an assignment is evaluated first,
    // so its insertion is over before the key on the left is looked up.
    data["strategy_type"] = strategyName(extractor.strategy().get(), data);
    logEvent("videoToImageConverter", data);

    const auto frames = host().run<std::vector<ImageExtraction::FrameData>>(
        true, [&extractor](MorOutStream* stream) { return extractor.run(stream->begin(tr("extracting_images"))); });
    if (!frames || frames->empty())
        return;
    // A project without views is not asked about. Any answer but Yes keeps the present images and
    // loads none of the frames.
    if (!project()->imageSet()->bundle()->views.empty() &&
        QvUtils::question(mainWindow(), tr("reload_images_dialog_title"), tr("reload_images_text"),
                          QvUtils::Yes | QvUtils::No) != QvUtils::Yes)
        return;
    QStringList paths;
    // One frame with a prior pose is enough to open the telemetry table, import first, after the
    // load. The sensor question is left out for video frames.
    bool withPoses = false;
    for (const ImageExtraction::FrameData& frame : *frames) {
        paths << frame.path;
        withPoses |= frame.posePrior.has_value();
    }
    loadImageFiles(paths, withPoses, false);
}

void ImageImportCommands::telemetry(bool importFirst) {
    logEvent("showTelemetryDialog");
    ShowTelemetryDialog dialog(host(), host().csHandler(), project(), importFirst, mainWindow());
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.exec();
    host().refreshCommands();
}

void ImageImportCommands::showTelemetry() {
    telemetry(false);
}

void ImageImportCommands::importGroundControlPointObservations() {
    const QString filter = QvExtensionFilter::filterString(true, {FileFormats::dsv});
    const QString path = QvUtils::getOpenFileName(kFolderKey, mainWindow(), tr("load_gcp_observations"), {}, filter);
    if (path.isEmpty())
        return;
    logEvent("importGroundControlPointObservations");
    Bundle& bundle = *project()->imageSet()->bundle();
    std::vector<SkippedObservationLine> skipped;
    // Skipped lines do not by themselves mean failure: the reader's result decides whether to stop
    // here, and the lines are shown in either case.
    const bool loaded = readGcpObservations(bundle, path, &skipped);
    const QString lines = describeSkippedLines(skipped);
    if (!loaded) {
        QvUtils::warning(mainWindow(), tr("load_gcp_observations"),
                         tr("gcp_observations_unreadable").arg(path) + (lines.isEmpty() ? "" : "\n\n" + lines));
        return;
    }
    // Triangulation comes before the signal, so that listeners find the points already computed
    // from the new observations.
    triangulateAll(bundle, bundle.ground_control_points);
    Q_EMIT bundle.bundleChanged();
    if (!lines.isEmpty())
        QvUtils::warning(mainWindow(), tr("load_gcp_observations"), lines);
}
