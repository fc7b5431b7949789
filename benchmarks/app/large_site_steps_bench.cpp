/// The window's steps on a site the size of a real survey, in a window of 1600 x 1000 on whatever OpenGL the display
/// offers (Mesa's software renderer under `xvfb-run`). Each step runs on three sites: `standIn`, the cloud of
/// support/large_site (3.1 million points at map coordinates, made in memory), and the projects of rendered flights
/// that `examples/survey.js` surveyed (see support/surveyed_flight; the first run makes them, which takes long):
/// `demonstration` and `flight300`, 300 photographs of 1200 x 900 with a cloud of 3.1 million points. The stand-in is
/// put into the window as it is; a surveyed project is opened by the window's own command, and its surface model is the
/// survey's.
///
/// Each step is timed from its start until the 3D view has drawn what it asked for, and beside that the longest time
/// that the window's thread handled no event (a timer asks every 5 ms), which a job behind a progress dialog keeps
/// short, and the same outside the 3D view's paint events, which draw the still frame: what the step's own work held;
/// and the processor time of the window's thread over the step, which a busy machine stretches less. The resident size
/// is read before and after each step:
/// - `firstView` opens the project and shows its cloud in the point-cloud tab;
/// - `deleteSelected` selects the points within the middle third of the site from west to east (`select`), clicks
///   "Delete selected", and `undo` "Undo";
/// - `newProject` replaces the project by a new one with the window's command, and reads the memory right after and
///   two seconds later;
/// - `volumeAndProfile` measures a volume over the surface model within an outline around the mound (the stand-in's) or
///   the rendered stockpile (the flights'), and a profile across the site, then turns back to the point-cloud tab; it
///   reports the peak memory during the two against that after opening.
///
/// With `TOLLVIK_BENCH_EACH=1` it prints each step's figures as it goes. With `TOLLVIK_BENCH_CAPTURE=STEM`, the still
/// frames after "Delete selected" and "Undo" are saved as STEM-deleted.png and STEM-undone.png, to be compared between
/// builds.
#include "app/commands/commands.h"
#include "app/window/main_window.h"
#include "app/window/project_view.h"
#include "core/progress/approximator.h"
#include "ortho/dsm/dsm_calculation.h"
#include "project/mesh/mesh_cloud.h"
#include "project/project.h"
#include "support/bench_main/run_once.h"
#include "support/large_site/large_site.h"
#include "support/surveyed_flight/surveyed_flight.h"
#include "survey/project_calculations.h"
#include "view/render/render_area.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/tabs/clouds/point_cloud_tab_commands.h"
#include "view/widgets/jobs/out_stream.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <time.h>

namespace {

namespace site = support::large_site;

constexpr int kTickMs = 5;
/// A step has ended once the view has drawn nothing for this long.
constexpr int kQuietMs = 800;
constexpr int kLongestStepMs = 300'000;

/// From /proc/self/status, in megabytes: "VmRSS:" now, "VmHWM:" the peak since the last `resetPeak`.
double statusMegabytes(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(std::string(key).size())) / 1024;
    return 0;
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakMegabytes() {
    return statusMegabytes("VmHWM:");
}

/// Makes the peak start again from what is resident now.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct StepFigures {
    double milliseconds = 0;   ///< From the start to the last frame that the step caused.
    double longestStallMs = 0; ///< Of the window's thread.
    /// The same outside the 3D view's paint events, which draw the still frame: what the step's own work held.
    double longestOwnStallMs = 0;
    double longestPaintMs = 0;
    int paints = 0; ///< Of the 3D view.
    int frames = 0; ///< Composed with the 3D view after the step's own work.
    double residentBeforeMB = 0;
    double startedAt = 0; ///< On the monotonic clock, in seconds, to find the step in a profile.
    /// The processor time of the window's thread over the step, which a busy machine lengthens less than the stalls.
    double threadCpuMs = 0;
};

double secondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double monotonicSeconds() {
    return secondsOf(CLOCK_MONOTONIC);
}

/// Of the calling thread.
double threadCpuSeconds() {
    return secondsOf(CLOCK_THREAD_CPUTIME_ID);
}

/// Runs a step and handles events until the 3D view has been quiet for `kQuietMs`. A paint of the 3D view is timed from
/// its paint event to the composition of the window that follows.
class StepClock : public QObject {
public:
    /// `view` gives the 3D view on show once the step has run.
    explicit StepClock(std::function<QvRenderArea*()> view) : m_view(std::move(view)) {
        m_ticks.setInterval(kTickMs);
        QObject::connect(&m_ticks, &QTimer::timeout, [this] { tick(); });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            m_paintStart = m_clock.elapsed();
            ++m_paints;
        }
        return false;
    }

    template <class Step>
    StepFigures run(const Step& step) {
        const double startedAt = monotonicSeconds();
        const double cpuAtStart = threadCpuSeconds();
        const double residentBefore = residentMegabytes();
        m_clock.start();
        m_lastTick = 0;
        m_longestGap = m_longestOwnGap = m_longestPaint = m_paintSinceTick = 0;
        m_paints = 0;
        std::vector<QMetaObject::Connection> connections;
        const auto watchPaints = [&](QvRenderArea* view) {
            view->installEventFilter(this);
            connections.push_back(QObject::connect(view, &QOpenGLWidget::aboutToCompose, [this] {
                if (m_paintStart < 0)
                    return;
                const qint64 painted = m_clock.elapsed() - std::exchange(m_paintStart, -1);
                m_paintSinceTick += painted;
                m_longestPaint = std::max(m_longestPaint, painted);
            }));
        };
        QPointer<QvRenderArea> before = m_view();
        if (before)
            watchPaints(before);
        m_ticks.start();
        step();
        tick();
        const qint64 stepEnd = m_clock.elapsed();
        qint64 lastFrame = 0;
        int frameCount = 0;
        QvRenderArea* view = m_view();
        if (view) {
            if (view != before)
                watchPaints(view);
            connections.push_back(QObject::connect(view, &QOpenGLWidget::frameSwapped, [&] {
                lastFrame = m_clock.elapsed();
                ++frameCount;
            }));
        }
        // Waits as the window's own loop does, woken at least by the ticks, so that the thread's processor time is
        // what the events took.
        while (m_clock.elapsed() - std::max(stepEnd, lastFrame) < kQuietMs && m_clock.elapsed() < kLongestStepMs)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_ticks.stop();
        for (const auto& connection : connections)
            QObject::disconnect(connection);
        for (QvRenderArea* watched : {before.data(), view})
            if (watched)
                watched->removeEventFilter(this);
        return {.milliseconds = double(std::max(stepEnd, lastFrame)),
                .longestStallMs = double(m_longestGap),
                .longestOwnStallMs = double(m_longestOwnGap),
                .longestPaintMs = double(m_longestPaint),
                .paints = m_paints,
                .frames = frameCount,
                .residentBeforeMB = residentBefore,
                .startedAt = startedAt,
                .threadCpuMs = (threadCpuSeconds() - cpuAtStart) * 1000};
    }

private:
    void tick() {
        const qint64 now = m_clock.elapsed();
        m_longestGap = std::max(m_longestGap, now - m_lastTick);
        m_longestOwnGap = std::max(m_longestOwnGap, now - m_lastTick - m_paintSinceTick);
        m_paintSinceTick = 0;
        m_lastTick = now;
    }

    std::function<QvRenderArea*()> m_view;
    QTimer m_ticks;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    qint64 m_longestGap = 0;
    qint64 m_longestOwnGap = 0;
    qint64 m_paintStart = -1;
    qint64 m_paintSinceTick = 0;
    qint64 m_longestPaint = 0;
    int m_paints = 0;
};

void report(benchmark::State& state, const std::string& name, const StepFigures& figures) {
    state.counters[name + "_ms"] = figures.milliseconds;
    state.counters[name + "_stall_ms"] = figures.longestStallMs;
    state.counters[name + "_own_stall_ms"] = figures.longestOwnStallMs;
    state.counters[name + "_paint_ms"] = figures.longestPaintMs;
    state.counters[name + "_thread_cpu_ms"] = figures.threadCpuMs;
    if (qEnvironmentVariableIsSet("TOLLVIK_BENCH_EACH"))
        std::fprintf(
            stderr,
            "%s: %.0f ms, longest stall %.0f ms, outside paints %.0f ms, longest paint %.0f ms, %d paints, %d frames, "
            "window's thread %.0f ms of processor, resident %.0f -> %.0f MB, from %.3f s\n",
            name.c_str(), figures.milliseconds, figures.longestStallMs, figures.longestOwnStallMs,
            figures.longestPaintMs, figures.paints, figures.frames, figures.threadCpuMs, figures.residentBeforeMB,
            residentMegabytes(), figures.startedAt);
}

/// Lets queued deletions and the views' first paints happen.
void settle(int milliseconds = 1500) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

QPushButton& tabButton(QWidget& tab, const char* key) {
    const QString text = QvTabBase::tabText(key);
    for (QPushButton* button : tab.findChildren<QPushButton*>())
        if (button->text() == text)
            return *button;
    throw std::runtime_error(std::string("No button ") + key);
}

/// Whether the tab's "Total: N points" gives `count`.
bool totalReads(QWidget& tab, std::size_t count) {
    const QString expected = QCoreApplication::translate("QvPointCloudTab", "points_count")
                                 .arg(QLocale().toString(static_cast<qulonglong>(count)));
    const auto labels = tab.findChildren<QLabel*>();
    return std::ranges::any_of(labels, [&](const QLabel* label) { return label->text() == expected; });
}

/// In world x and y, of the cloud's shown points.
QRectF extentOf(const MorvanePointCloud& cloud) {
    const Eigen::AlignedBox3d box = cloud.boundingBox();
    const Eigen::Vector3d low = cloud.origin() + box.min(), high = cloud.origin() + box.max();
    return QRectF(QPointF(low.x(), low.y()), QPointF(high.x(), high.y()));
}

/// The middle third of `site` from west to east, from its south to its north.
QPolygonF middleThird(const QRectF& site) {
    const double third = site.width() / 3;
    return QPolygonF(QRectF(site.left() + third, site.top(), third, site.height()));
}

/// From west to east across the middle of `site`, short of its ends, and a little askew.
QPolygonF profileAcross(const QRectF& site) {
    const QPointF inset(site.width() / 12, site.height() / 26);
    const QPointF middle = site.center();
    return QPolygonF(QVector<QPointF>{{site.left() + inset.x(), middle.y() - inset.y()},
                                      {site.right() - inset.x(), middle.y() + inset.y()}});
}

QPolygonF aroundTheStandInsMound() {
    const double x = site::kCentre.x() + 60, y = site::kCentre.y() - 40;
    return QPolygonF({{x - 70, y - 70}, {x + 70, y - 70}, {x + 70, y + 70}, {x - 70, y + 70}});
}

MorvaneMeshCloud::Ptr surfaceModelOfTheStandIn(const MorvanePointCloud::Ptr& cloud) {
    auto options = std::make_shared<MorDsmCalculation::Options>();
    // A cell of one and a half point spacings, as the survey script chooses.
    options->cellSize = float(1.5 * site::kWidth / site::kColumns);
    options->cloud = cloud;
    Approximator::Root progress;
    auto dsm = MorDsmCalculation(options).run(progress);
    dsm->setName("surface model");
    return dsm;
}

enum class Site { StandIn, Demonstration, Flight300 };

std::optional<bench::SurveyedFlight> flightOf(Site site) {
    switch (site) {
    case Site::Demonstration:
        return bench::demonstrationFlight();
    case Site::Flight300:
        return bench::largeFlight();
    case Site::StandIn:
        break;
    }
    return std::nullopt;
}

/// The window, and the project of a site that it opens.
class Session {
public:
    /// A surveyed project has its surface model; the stand-in has one `withSurfaceModel`. Makes the surveyed project
    /// first when the cache lacks it; throws `std::runtime_error` when that fails.
    explicit Session(Site site, bool withSurfaceModel = false) : m_flight(flightOf(site)) {
        if (m_flight) {
            m_path = bench::surveyedProject(*m_flight);
            m_mound = bench::stockpileOutline(*m_flight);
        } else {
            m_standIn = MorvaneProject::create();
            const MorvanePointCloud::Ptr cloud = site::cloud();
            m_standIn->addPointCloud(cloud);
            if (withSurfaceModel)
                m_standIn->addMesh(surfaceModelOfTheStandIn(cloud));
            m_mound = aroundTheStandInsMound();
        }
        window.resize(1600, 1000);
        window.show();
        settle();
    }

    QvMorvane window;

    ProjectView& view() { return window.view(); }
    std::shared_ptr<MorvaneProject> project() const { return window.project(); }
    const MorvanePointCloud::Ptr& cloud() const { return project()->pointClouds().at(0); }
    QRectF extent() const { return extentOf(*cloud()); }
    const QPolygonF& mound() const { return m_mound; }
    /// The project's first surface model.
    MorvaneMesh::Ptr surfaceModel() const {
        for (const MorvaneMesh::Ptr& mesh : project()->meshes().objects())
            if (std::dynamic_pointer_cast<MorvaneMeshCloud>(mesh))
                return mesh;
        throw std::runtime_error("The project has no surface model");
    }

    /// Saves the 3D view's still frame as STEM-`name`.png when `TOLLVIK_BENCH_CAPTURE` names a STEM.
    void capture(const char* name) {
        const QByteArray stem = qgetenv("TOLLVIK_BENCH_CAPTURE");
        if (!stem.isEmpty())
            view().renderArea()->capture().save(QString::fromLocal8Bit(stem) + '-' + name + ".png");
    }

    StepFigures step(const std::function<void()>& work) {
        return StepClock([this] { return view().renderArea(); }).run(work);
    }

    /// Opens the project and shows its cloud in the point-cloud tab; the window holds the only reference to it.
    StepFigures open() {
        return step([&] {
            if (m_flight)
                window.commands().project.loadProjectInternal(m_path);
            else
                window.setProject(std::exchange(m_standIn, nullptr));
            view().makeTabCurrent(ObjectTab::PointClouds);
        });
    }

private:
    std::optional<bench::SurveyedFlight> m_flight;
    QString m_path;
    std::shared_ptr<MorvaneProject> m_standIn;
    QPolygonF m_mound;
};

/// The session, or null after reporting why it could not be had.
std::unique_ptr<Session> sessionOn(benchmark::State& state, Site site, bool withSurfaceModel = false) {
    try {
        return std::make_unique<Session>(site, withSurfaceModel);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

/// The session opened and settled, as the steps after the first view start from it; null where it cannot be had.
std::unique_ptr<Session> openedOn(benchmark::State& state, Site site, bool withSurfaceModel = false) {
    auto session = sessionOn(state, site, withSurfaceModel);
    if (session) {
        session->open();
        settle();
    }
    return session;
}

void firstView(benchmark::State& state, Site site) {
    for (auto _ : state) {
        const auto session = sessionOn(state, site);
        if (!session)
            return;
        report(state, "firstView", session->open());
        state.counters["opened_MB"] = residentMegabytes();
        state.counters["points"] = double(session->cloud()->size());
    }
}

void deleteSelectedAndUndo(benchmark::State& state, Site site) {
    for (auto _ : state) {
        const auto session = openedOn(state, site);
        if (!session)
            return;
        const MorvanePointCloud::Ptr cloud = session->cloud();
        const QPolygonF third = middleThird(session->extent());
        report(state, "select",
               session->step([&] { session->project()->selectPointCloudPointsInPolygon({third}, true); }));
        settle();
        const std::size_t before = cloud->size();
        QWidget& tab = session->view().pointCloudTab();
        report(state, "deleteSelected", session->step([&] { tabButton(tab, "delete_selected").click(); }));
        state.counters["deleted"] = double(before - cloud->size());
        state.counters["deleted_share"] = double(before - cloud->size()) / double(before);
        if (!totalReads(tab, cloud->size()))
            state.SkipWithError("The tab's total did not follow the deletion");
        state.counters["after_delete_MB"] = residentMegabytes();
        session->capture("deleted");
        report(state, "undo", session->step([&] { tabButton(tab, "undo").click(); }));
        if (cloud->size() != before)
            state.SkipWithError("Undo did not bring the points back");
        state.counters["after_undo_MB"] = residentMegabytes();
        session->capture("undone");
    }
}

void newProject(benchmark::State& state, Site site) {
    for (auto _ : state) {
        const auto session = openedOn(state, site);
        if (!session)
            return;
        state.counters["opened_MB"] = residentMegabytes();
        const std::weak_ptr<MorvaneProject> shown = session->project();
        report(state, "newProject",
               session->step([&] { session->window.commands().project.newProjectAction->trigger(); }));
        state.counters["after_new_MB"] = residentMegabytes();
        settle(2000);
        state.counters["after_new_2s_MB"] = residentMegabytes();
        if (!shown.expired())
            state.SkipWithError("The replaced project is still held");
    }
}

void volumeAndProfile(benchmark::State& state, Site site) {
    for (auto _ : state) {
        const auto session = openedOn(state, site, true);
        if (!session)
            return;
        const double opened = residentMegabytes();
        state.counters["opened_MB"] = opened;
        resetPeak();
        ProjectView& host = session->view();
        MorvaneProject& project = *session->project();
        const std::size_t volumes = project.volumes().size(), profiles = project.profiles().size();
        report(state, "volume", session->step([&] {
            host.runTask(true, [&](MorOutStream* stream) {
                calculateVolumes(project, session->surfaceModel(), nullptr, {{session->mound(), "mound"}},
                                 stream->begin("volume"));
            });
            host.makeTabCurrent(ObjectTab::Volumes);
        }));
        ProfileCalculation::Options options;
        report(state, "profile", session->step([&] {
            PointCloudCommands::calculateProfiles(host, options, {profileAcross(session->extent())}, false);
            host.makeTabCurrent(ObjectTab::Profiles);
        }));
        report(state, "cloudTab", session->step([&] { host.makeTabCurrent(ObjectTab::PointClouds); }));
        const double peak = peakMegabytes();
        state.counters["peak_MB"] = peak;
        state.counters["peak_to_opened"] = peak / opened;
        state.counters["after_MB"] = residentMegabytes();
        if (project.volumes().size() == volumes || project.profiles().size() == profiles)
            state.SkipWithError("No volume or no profile");
    }
}

#define ON_EACH_SITE(step)                                                                                             \
    BENCHMARK_CAPTURE(step, standIn, Site::StandIn)->Apply(runOnce);                                                   \
    BENCHMARK_CAPTURE(step, demonstration, Site::Demonstration)->Apply(runOnce);                                       \
    BENCHMARK_CAPTURE(step, flight300, Site::Flight300)->Apply(runOnce)

ON_EACH_SITE(firstView);
ON_EACH_SITE(deleteSelectedAndUndo);
ON_EACH_SITE(newProject);
ON_EACH_SITE(volumeAndProfile);

} // namespace
