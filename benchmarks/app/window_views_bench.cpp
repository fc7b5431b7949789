/// The window's views and lists under load: ten X-ray views of a million points panned and zoomed one after the
/// other, and a thousand photographs added to the images tab.
#include "app/commands/commands.h"
#include "app/ten_view_xray.h"
#include "app/window/main_window.h"
#include "app/window/project_view.h"
#include "core/progress/approximator.h"
#include "project/project.h"
#include "support/bench_main/run_once.h"
#include "view/render2d/xray/xray_render_area.h"
#include "view/render2d/xray/xray_render_area_aggregator.h"
#include "view/tabs/images/images_list_model.h"
#include "view/tabs/images/images_tab.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <exiv2/exiv2.hpp>

#include <random>

namespace {

constexpr std::size_t kXrayPoints = 1'000'000;
constexpr int kPhotographs = 1000;
// The points are held as floats, which at 5,000,000 can only step by 0.5 m, so they stay small and
// local while this offset goes in apart, in double precision.
const Eigen::Vector3d kSite(500000.25, 5000000.5, 300);

/// Rolling ground 100 x 60 m with a wall standing on it, at survey coordinates.
MorvanePointCloud::Ptr groundWithWall() {
    auto cloud = std::make_shared<MorvanePointCloud>();
    // The fixed seed repeats the same sequence of draws, so that runs of one build measure the
    // same cloud.
    std::minstd_rand random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    cloud->storedPoints().resize(kXrayPoints);
    for (std::size_t i = 0; PointXYZRGBL & point : cloud->storedPoints()) {
        // Points 0, 5, 10 and so on belong to the wall: 200,000 of the million, with the other
        // 800,000 on the ground.
        const bool wall = i++ % 5 == 0;
        // The wall runs from x = 30 to 70 at y = 30 exactly, so that it has no thickness.
        const float x = wall ? 30 + unit(random) * 40 : unit(random) * 100;
        const float y = wall ? 30 : unit(random) * 60;
        // Between -2 and 2 m. A wall point starts from the ground under it and rises by up to 4 m,
        // so that the wall's foot follows the terrain.
        const float ground = std::sin(x / 9) + std::cos(y / 7);
        point = {.x = x, .y = y, .z = wall ? ground + unit(random) * 4 : ground};
        point.setRgb(200, 200, 200);
    }
    cloud->setOrigin(kSite);
    cloud->resetHistory();
    return cloud;
}

// Turns the event loop until `done` holds; false after `seconds`. The condition is asked first, so
// one that holds already returns without handling an event. The limit is only looked at between
// turns, and a single slow handler can overrun it.
bool waitUntil(const std::function<bool()>& done, int seconds = 60) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > seconds * 1000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

/// Delivers the event as the window system would, handles what it caused and paints the view's next frame; returns
/// the time from the event to the painted frame, in milliseconds.
double frameAfter(QWidget& viewport, QEvent&& event) {
    QElapsedTimer timer;
    timer.start();
    // Handled before the call returns, so the event may live on the caller's stack.
    QApplication::sendEvent(&viewport, &event);
    QApplication::processEvents();
    // Paints at once rather than scheduling it, so that the measured time includes a frame even
    // where the event asked for none.
    viewport.repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

/// Ten views open at once; each in turn is zoomed in by 15 wheel steps, panned by 30 middle-button moves and zoomed
/// out again. Counts every frame of every view.
void tenXrayViews(benchmark::State& state) {
    // Cloud and X-ray are made once, outside the timed loop, and every iteration's project shares
    // them.
    const MorvanePointCloud::Ptr cloud = groundWithWall();
    const MorvaneXray::Ptr xray = tenViewXray(*cloud, 0.05);
    for (auto _ : state) {
        state.PauseTiming();
        QvMorvane window;
        window.resize(1600, 1000);
        window.show();
        const auto project = MorvaneProject::create();
        project->addPointCloud(cloud);
        project->addXray(xray);
        window.setProject(project);
        static_cast<TabHost&>(window.view()).makeTabCurrent(ObjectTab::Xrays);
        QvXrayRenderAreaAggregator& views = window.view().xrayViews();
        // The number is checked first, because `all_of` also holds for an empty list, before any
        // view has opened.
        if (!waitUntil([&] {
                const auto areas = views.renderAreas();
                return areas.size() == 10 &&
                       std::ranges::all_of(areas, [](const QWidget* area) { return area->isVisible(); });
            })) {
            state.SkipWithError("The ten views did not open");
            return;
        }
        state.ResumeTiming();
        double longest = 0;
        double total = 0;
        int frames = 0;
        const auto frame = [&](QWidget& viewport, QEvent&& event) {
            const double ms = frameAfter(viewport, std::move(event));
            longest = std::max(longest, ms);
            total += ms;
            ++frames;
        };
        for (QvXrayRenderArea* view : views.renderAreas()) {
            QWidget& viewport = *view->viewport();
            const QPointF centre = QRectF(viewport.rect()).center();
            const QPointF global = viewport.mapToGlobal(centre.toPoint());
            const auto wheel = [&](int delta) {
                // A delta of 120 is one notch of an ordinary wheel; the pointer stays at the
                // view's centre.
                return QWheelEvent(centre, global, {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
            };
            // The horizontal scale before zooming. It has to grow over the 15 steps, otherwise the
            // frames would be timing a view that ignored its events.
            const double before = view->transform().m11();
            for (int step = 0; step < 15; ++step)
                frame(viewport, wheel(120));
            if (view->transform().m11() <= before)
                state.SkipWithError("The wheel did not zoom");
            frame(viewport,
                  QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::MiddleButton, Qt::MiddleButton, {}));
            for (int step = 1; step <= 30; ++step) {
                // Each position is counted from the centre, not from the last move: step 1 is at
                // (4, 2) and step 30 at (120, 60).
                const QPointF at = centre + QPointF(step * 4, step * 2);
                frame(viewport, QMouseEvent(QEvent::MouseMove, at, viewport.mapToGlobal(at.toPoint()), Qt::NoButton,
                                            Qt::MiddleButton, {}));
            }
            frame(viewport,
                  QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::MiddleButton, Qt::NoButton, {}));
            for (int step = 0; step < 15; ++step)
                frame(viewport, wheel(-120));
        }
        state.counters["longestFrameMs"] = longest;
        // Each view gives 15 + 1 + 30 + 1 + 15 = 62 frames, so ten views give 620 and the divisor
        // is not zero.
        state.counters["meanFrameMs"] = total / frames;
        state.counters["frames"] = frames;
        state.PauseTiming();
        window.setProject(MorvaneProject::create());
        QApplication::processEvents();
        // The timer has to run again before the iteration ends, since the library stops it itself
        // after the last one.
        state.ResumeTiming();
    }
}
BENCHMARK(tenXrayViews)->Apply(runOnce);

/// A thousand small photographs, each with the tags of a drone: maker, model, focal length, size and position.
const QStringList& photographs() {
    // Declared before `files`, whose initialiser writes into it. Both are made on the first call
    // and last until the program exits, so the benchmarks share one set of files.
    static const QTemporaryDir folder;
    static const QStringList files = [] {
        QStringList paths;
        QImage picture(160, 120, QImage::Format_RGB32);
        for (int i = 0; i < kPhotographs; ++i) {
            picture.fill(QColor::fromHsv(i % 360, 120, 200));
            // The number tells apart pictures of the same hue, such as 0 and 360. The temporary
            // painter ends with this statement, before the picture is saved.
            QPainter(&picture).drawText(10, 60, QString::number(i));
            const QString path = folder.filePath(QString("IMG_%1.JPG").arg(i, 4, 10, QChar('0')));
            picture.save(path, "JPEG", 80);
            Exiv2::ExifData exif;
            exif["Exif.Image.Make"] = "Tollvik";
            exif["Exif.Image.Model"] = "Bench";
            exif["Exif.Photo.FocalLength"] = "450/100";
            exif["Exif.Photo.FocalLengthIn35mmFilm"] = "24";
            exif["Exif.Photo.PixelXDimension"] = "160";
            exif["Exif.Photo.PixelYDimension"] = "120";
            exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
            // Seconds in thousandths: photograph 0 has 1.000 and photograph 999 has 1000 + 36963 =
            // 37.963. They stay below 60, and no two photographs share a latitude.
            exif["Exif.GPSInfo.GPSLatitude"] = QString("45/1 8/1 %1/1000").arg(1000 + i * 37).toStdString();
            exif["Exif.GPSInfo.GPSLongitudeRef"] = "E";
            // Repeats every 40 photographs, from 2.000 to 3.989 seconds, while the latitude goes
            // on rising.
            exif["Exif.GPSInfo.GPSLongitude"] = QString("12/1 30/1 %1/1000").arg(2000 + i % 40 * 51).toStdString();
            exif["Exif.GPSInfo.GPSAltitudeRef"] = "0";
            exif["Exif.GPSInfo.GPSAltitude"] = "120000/1000";
            // The tags go into the JPEG that is already on disk, so it must be saved before this.
            const auto image = Exiv2::ImageFactory::open(path.toStdString());
            image->setExifData(exif);
            image->writeMetadata();
            paths << path;
        }
        return paths;
    }();
    return files;
}

/// What every way of adding them must do: reading the photographs' metadata, as a script does.
void readMetadataAlone(benchmark::State& state) {
    // Fetched before the loop, so that making the files is not timed.
    const QStringList& files = photographs();
    for (auto _ : state) {
        MorvaneImageSet images;
        Approximator::Root progress;
        images.loadMetadata(files, progress);
        if (images.imagePaths().size() != kPhotographs)
            state.SkipWithError("Photographs were lost");
    }
}
BENCHMARK(readMetadataAlone)->Apply(runOnce);

int listedImages(const QvImagesTab& tab) {
    const QAbstractItemModel& model = *tab.imagesView()->model();
    int count = 0;
    // The model has two levels: the photographs are the children of its top rows, so their counts
    // are added up.
    for (int camera = 0; camera < model.rowCount(); ++camera)
        count += model.rowCount(model.index(camera, 0));
    return count;
}

/// The window's command, from the chosen files until the images tab lists every photograph.
void addToImagesTab(benchmark::State& state) {
    const QStringList& files = photographs();
    QvMorvane window;
    window.resize(1600, 1000);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.commands().imageImport.loadImageFiles(files, false, false);
        // The count must match exactly: a photograph listed twice would fail here after the 60
        // seconds, as a missing one would.
        if (!waitUntil([&] { return listedImages(*window.view().imagesTab()) == kPhotographs; }))
            state.SkipWithError("The tab did not list them all");
        state.PauseTiming();
        // The window serves all iterations, so its list has to be emptied before the next one
        // counts from zero; this is not timed.
        window.setProject(MorvaneProject::create());
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(addToImagesTab)->Apply(runOnce);

} // namespace
