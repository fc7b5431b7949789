/*
 * Drives the main window through clicks on its menus, buttons and dialogs, and turns what a run
 * produced into text lines that two runs can be compared by. Each walk sets up its dialog
 * expectations first and clicks last, because the dialogs open and are answered during that click.
 * Orienting builds on loading: the photographs enter through the menu, then the images tab starts
 * the adjustment. The digests feed a result's parts to SHA-256 in a fixed order, so equal digests
 * mean equal bytes in equal order. Beside the walks, a timer object measures how long the thread's
 * event loop goes without a turn.
 */
#include "main_road_fixture.h"

#include "image/scene/bundle.h"
#include "js/engine.h"
#include "project/mesh/mesh.h"
#include "project/orthophoto/orthophoto.h"
#include "project/project.h"
#include "project/results/volume.h"
#include "support/common/environment.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/gui/screen.h"
#include "view/popups/images/show_telemetry_dialog.h"
#include "view/popups/import/load_telemetry_dialog.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/tabs/images/images_tab.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <fstream>
#include <iostream>

#include <gtest/gtest.h>

using namespace support;

namespace {

// Hashes the values as they lie in memory, so T must hold neither pointers nor padding for equal
// values to give equal digests. Doubles count to the last bit: there is no tolerance for rounding.
template <class T>
void addBytes(QCryptographicHash& hash, std::span<const T> values) {
    hash.addData(reinterpret_cast<const char*>(values.data()), qsizetype(values.size_bytes()));
}

// One common pixel format makes the digest independent of how the image was stored. Rows go in
// separately, at four bytes a pixel, which keeps any bytes between the rows out of the hash.
void addImage(QCryptographicHash& hash, const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
}

// The origin goes in ahead of the points, so the same stored points about another origin give
// another digest.
void addCloud(QCryptographicHash& hash, const MorvaneCloud& cloud) {
    addBytes(hash, std::span<const double>(cloud.origin().data(), 3));
    addBytes(hash, cloud.shownPoints());
}

} // namespace

QByteArray digestOf(const MorvaneCloud& cloud) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addCloud(hash, cloud);
    return hash.result().toHex();
}

// Covers geometry, texture coordinates, texture pixels and the triangles of each texture. The
// order of points and triangles counts too: the same surface with its triangles listed differently
// has another digest.
QByteArray digestOf(const MorvaneMesh& mesh) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addCloud(hash, mesh);
    addBytes(hash, std::span(mesh.triangles()));
    addBytes(hash, std::span(mesh.triangleUvIds()));
    addBytes(hash, std::span(mesh.uvs()));
    for (const MorvaneMesh::Texture& texture : mesh.textures()) {
        addImage(hash, texture.image->toImage());
        addBytes(hash, std::span(texture.triangles));
    }
    return hash.result().toHex();
}

QByteArray digestOf(const MorvaneDOF& orthophoto) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const MorvaneDOF::Subimage& tile : orthophoto.subimages()) {
        // The offset precedes the pixels, so equal tiles laid out differently are told apart. The
        // braced pair is a temporary that lasts until this statement ends, long enough because the
        // hash reads it at once.
        addBytes(hash, std::span<const int>({tile.offset.x(), tile.offset.y()}));
        addImage(hash, tile.image->toImage());
    }
    return hash.result().toHex();
}

// Covers the cameras alone: poses with their ids, then the parameters of the intrinsics. Landmarks
// stay out, so a change in them alone leaves the digest as it was.
QByteArray digestOf(const Bundle& scene) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto& [id, pose] : scene.poses) {
        addBytes(hash, std::span<const std::uint64_t>(&id, 1));
        addBytes(hash, std::span<const double>(pose.rotation().data(), 9));
        addBytes(hash, std::span<const double>(pose.center().data(), 3));
    }
    for (const auto& [id, intrinsic] : scene.intrinsics)
        if (intrinsic.camera)
            addBytes(hash, intrinsic.camera->parameters());
    return hash.result().toHex();
}

// The project must have a bundle, since it is dereferenced before anything else is printed.
void printDigests(const MorvaneProject& project, const QString& name) {
    const auto print = [&](const QString& what, const QByteArray& digest) {
        std::cout << "digest " << name.toStdString() << " " << what.toStdString() << " " << digest.toStdString()
                  << std::endl;
    };
    print("cameras", digestOf(*project.imageSet()->bundle()));
    for (const auto& cloud : project.pointClouds())
        print("cloud " + cloud->name(), digestOf(*cloud));
    for (const auto& mesh : project.meshes())
        print("mesh " + mesh->name(), digestOf(*mesh));
    for (const auto& orthophoto : project.dofs())
        print("orthophoto " + orthophoto->name(), digestOf(*orthophoto));
    // Volumes are printed as numbers, not hashed. Seventeen significant digits are enough to tell
    // any two doubles apart.
    for (const auto& volume : project.volumes())
        print("volume " + volume->name(),
              QByteArray::number(volume->fill, 'g', 17) + " " + QByteArray::number(volume->cut, 'g', 17));
}

namespace {

/// How long the calling thread has run on a processor and how long it has waited, runnable, for one since it began
/// (the scheduler's statistics).
struct ThreadTimes {
    std::chrono::nanoseconds running{0};
    std::chrono::nanoseconds queued{0};
};

// The first two numbers of the file are nanoseconds run and nanoseconds queued. Where they cannot
// be read both times are zero, so the probe then deducts no waiting and reports no work.
ThreadTimes threadTimes() {
    std::ifstream statistics("/proc/thread-self/schedstat");
    long long running = 0;
    long long queued = 0;
    statistics >> running >> queued;
    if (!statistics)
        return {};
    return {std::chrono::nanoseconds(running), std::chrono::nanoseconds(queued)};
}

} // namespace

// The starting figures are those of the constructing thread, which is also the one that gets the
// timer's events: construct the probe on the thread to be measured. The precise timer keeps the 10
// ms ticks from being shifted to save wake-ups.
StallProbe::StallProbe() {
    const ThreadTimes times = threadTimes();
    m_lastQueued = times.queued;
    m_lastRunning = times.running;
    startTimer(10, Qt::PreciseTimer);
}

// Each tick measures the gap since the one before and keeps three separate maxima. With 300 ms
// between ticks, 120 of them queued and 150 running, the wall gap is 300, the gap less queueing
// 180 and the work 150. An idle loop still shows about 10 ms, the timer's own period.
void StallProbe::timerEvent(QTimerEvent* /*event*/) {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    const auto now = Clock::now();
    const ThreadTimes times = threadTimes();
    m_longestWall = std::max(m_longestWall, duration_cast<milliseconds>(now - m_last));
    // Time spent runnable but waiting for a processor is taken off, so a busy machine does not
    // pass for a stall of the thread.
    m_longest = std::max(m_longest, duration_cast<milliseconds>(now - m_last - (times.queued - m_lastQueued)));
    m_longestWork = std::max(m_longestWork, duration_cast<milliseconds>(times.running - m_lastRunning));
    m_last = now;
    m_lastQueued = times.queued;
    m_lastRunning = times.running;
    // A tick counts once for each progress dialog that is visible and unfinished, under the title
    // it has at that moment.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<MorProgressDialog*>(widget);
            dialog && dialog->isVisible() && !dialog->isFinished())
            ++m_turnsByJob[dialog->windowTitle()];
}

// Matches by prefix and adds up the matches: "Mesh" takes in both "Mesh" and "Mesh 2". A job that
// never had a tick gives 0, and an empty title sums all jobs.
int StallProbe::turnsDuring(const QString& title) const {
    int turns = 0;
    for (auto job = m_turnsByJob.begin(); job != m_turnsByJob.end(); ++job)
        if (job.key().startsWith(title))
            turns += job.value();
    return turns;
}

FlightOptions MainRoad::smallFlight() {
    return {.width = 640, .height = 480, .strips = 3, .photosPerStrip = 4};
}

QStringList MainRoad::copyPhotographs(const Flight& flight, const QString& name) const {
    QDir(folder.path()).mkpath(name);
    return flight.copyPhotographsTo(folder.filePath(name));
}

// The target folder must not exist yet, or cp would put the photographs one level deeper, where
// the listing does not look. The paths come back sorted by file name.
QStringList MainRoad::copyBeachPhotographs(const QString& name) const {
    runTool("cp", {"-r", qEnvironmentVariable("TOLLVIK_TEST_DATA") + "/beach/photos", folder.filePath(name)});
    QStringList paths;
    for (const QFileInfo& file : QDir(folder.filePath(name)).entryInfoList({"*.JPG", "*.jpg"}, QDir::Files))
        paths << file.absoluteFilePath();
    return paths;
}

// Both texts must match exactly. A failed assertion leaves only this function, so the caller
// carries on unless it checks for the failure.
void MainRoad::chooseFromMenu(const QString& menuTitle, const QString& item) {
    QMenuBar& bar = *window->menuBar();
    QAction* menuAction = nullptr;
    for (QAction* action : bar.actions())
        if (action->text() == menuTitle)
            menuAction = action;
    ASSERT_TRUE(menuAction) << menuTitle.toStdString();
    click(bar, QRectF(bar.actionGeometry(menuAction)).center());
    QMenu* menu = menuAction->menu();
    // The item's position is asked for only once the menu is showing, as the click needs the place
    // where it is really laid out.
    ASSERT_TRUE(waitUntil([menu] { return menu->isVisible(); }));
    for (QAction* action : menu->actions())
        if (action->text() == item) {
            ASSERT_TRUE(action->isEnabled()) << item.toStdString();
            click(*menu, QRectF(menu->actionGeometry(action)).center());
            return;
        }
    FAIL() << "No item " << item.toStdString();
}

QvImagesTab& MainRoad::imagesTab() const {
    return *window->view().imagesTab();
}

void MainRoad::loadPhotographs(const QStringList& paths) {
    const auto files = expectFileDialog(paths);
    // Loaded photographs open the telemetry table on its importer; these carry no telemetry to import.
    const auto table = expectDialog<ShowTelemetryDialog>([](ShowTelemetryDialog&) {});
    const auto importer =
        expectDialog<LoadTelemetryDialog>([](LoadTelemetryDialog& dialog) { clickButton(dialog, "Skip"); });
    chooseFromMenu("Images", "Load images");
}

// Returns, in the order shown, the text of each message box and the window title of each other
// dialog that the general handler met. The list is declared first so that it outlives the handlers
// that refer to it.
QStringList MainRoad::loadPhotographsWithTelemetry(const QStringList& paths) {
    QStringList messages;
    const auto files = expectFileDialog(paths);
    const auto importer = expectDialog<LoadTelemetryDialog>([&](LoadTelemetryDialog& dialog) {
        screenshot(dialog, "telemetry_import");
        clickButton(dialog, "Import");
    });
    // The importer's status, then the table of what it imported.
    const AnyDialogs any([&](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        messages << (box ? box->text() : dialog.windowTitle());
        screenshot(dialog, "telemetry_" + QString::number(messages.size()));
        if (qobject_cast<ShowTelemetryDialog*>(&dialog))
            clickButton(dialog, "Close");
        else
            dismiss(dialog);
    });
    chooseFromMenu("Images", "Load images");
    EXPECT_TRUE(importer.wasAnswered());
    return messages;
}

// The count is checked before the adjustment, so photographs that failed to load are reported as
// such. The last check relies on the click returning only after the job has ended.
void MainRoad::orient(const QStringList& photos, bool withTelemetry) {
    if (withTelemetry)
        loadPhotographsWithTelemetry(photos);
    else
        loadPhotographs(photos);
    ASSERT_EQ(window->project()->imageSet()->imagePaths().size(), photos.size());
    const auto options = answerWith<QvBundleAdjustmentOptions>("Ok");
    clickOn(findButton(imagesTab(), "Bundle Adjustment"));
    ASSERT_TRUE(window->project()->imageSet()->hasOrientedImages());
}

// Runs without the window, on a new project. A script that fails is recorded as a test failure,
// yet the project is still returned as far as the script got, never null.
std::shared_ptr<MorvaneProject> MainRoad::runScript(const QString& script) const {
    auto project = std::make_shared<MorvaneProject>();
    Morvane::js::Engine engine(project);
    EXPECT_TRUE(engine.evaluate(script, "main_road.js")) << script.toStdString();
    return project;
}
