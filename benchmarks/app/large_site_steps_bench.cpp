/// The window's steps on a site the size of a real survey: the stand-in cloud of support/large_site (3.1 million
/// points at map coordinates) in a window of 1600 x 1000 on whatever OpenGL the display offers (Mesa's software
/// renderer under `xvfb-run`).
///
/// Each step is timed from its start until the 3D view has drawn what it asked for, and beside that the longest time
/// that the window's thread handled no event (a timer asks every 5 ms), which a job behind a progress dialog keeps
/// short, and the same outside the 3D view's paint events, which draw the still frame: what the step's own work held.
/// The resident size is read before and after each step:
/// - `firstView` shows the project with its cloud in the point-cloud tab;
/// - `deleteSelected` clicks "Delete selected" after a polygon selection of a third of the site, and `undo` "Undo";
/// - `newProject` replaces the project by a new one, and reads the memory right after and two seconds later;
/// - `volumeAndProfile` measures a volume within an outline over the surface model and a profile across the site, then
///   turns back to the point-cloud tab; it reports the peak memory during the two against that after opening.
///
/// With `TOLLVIK_BENCH_EACH=1` it prints each step's figures as it goes.
#include "app/window/main_window.h"
#include "app/window/project_view.h"
#include "core/progress/approximator.h"
#include "ortho/dsm/dsm_calculation.h"
#include "project/project.h"
#include "support/bench_main/run_once.h"
#include "support/large_site/large_site.h"
#include "survey/project_calculations.h"
#include "view/render/render_area.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/tabs/clouds/point_cloud_tab_commands.h"
#include "view/widgets/jobs/out_stream.h"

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
};

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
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
        while (m_clock.elapsed() - std::max(stepEnd, lastFrame) < kQuietMs && m_clock.elapsed() < kLongestStepMs)
            QApplication::processEvents(QEventLoop::AllEvents, kTickMs);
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
                .startedAt = startedAt};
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
    if (qEnvironmentVariableIsSet("TOLLVIK_BENCH_EACH"))
        std::fprintf(
            stderr,
            "%s: %.0f ms, longest stall %.0f ms, outside paints %.0f ms, longest paint %.0f ms, %d paints, %d frames, "
            "resident %.0f -> %.0f MB, from %.3f s\n",
            name.c_str(), figures.milliseconds, figures.longestStallMs, figures.longestOwnStallMs,
            figures.longestPaintMs, figures.paints, figures.frames, figures.residentBeforeMB, residentMegabytes(),
            figures.startedAt);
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

/// In world x and y: a rectangle over the middle third of the site, and one around the mound.
QPolygonF middleThird() {
    const double x = site::kCentre.x(), y = site::kCentre.y();
    return QPolygonF({{x - 100, y - 260}, {x + 100, y - 260}, {x + 100, y + 260}, {x - 100, y + 260}});
}

QPolygonF aroundTheMound() {
    const double x = site::kCentre.x() + 60, y = site::kCentre.y() - 40;
    return QPolygonF({{x - 70, y - 70}, {x + 70, y - 70}, {x + 70, y + 70}, {x - 70, y + 70}});
}

/// The window with the stand-in cloud in the point-cloud tab, drawn once.
struct Session {
    QvMorvane window;
    std::shared_ptr<MorvaneProject> project = MorvaneProject::create();
    MorvanePointCloud::Ptr cloud = site::cloud();

    Session() {
        window.resize(1600, 1000);
        window.show();
        settle();
        project->addPointCloud(cloud);
    }

    ProjectView& view() { return window.view(); }
    StepFigures step(const std::function<void()>& work) {
        return StepClock([this] { return view().renderArea(); }).run(work);
    }

    StepFigures open() {
        return step([&] {
            window.setProject(project);
            view().makeTabCurrent(ObjectTab::PointClouds);
        });
    }
};

void firstView(benchmark::State& state) {
    for (auto _ : state) {
        Session session;
        report(state, "firstView", session.open());
        state.counters["opened_MB"] = residentMegabytes();
    }
}
BENCHMARK(firstView)->Apply(runOnce);

void deleteSelectedAndUndo(benchmark::State& state) {
    for (auto _ : state) {
        Session session;
        session.open();
        settle();
        session.project->selectPointCloudPointsInPolygon({middleThird()}, true);
        settle();
        const std::size_t before = session.cloud->size();
        QWidget& tab = session.view().pointCloudTab();
        report(state, "deleteSelected", session.step([&] { tabButton(tab, "delete_selected").click(); }));
        state.counters["deleted"] = double(before - session.cloud->size());
        if (!totalReads(tab, session.cloud->size()))
            state.SkipWithError("The tab's total did not follow the deletion");
        state.counters["after_delete_MB"] = residentMegabytes();
        report(state, "undo", session.step([&] { tabButton(tab, "undo").click(); }));
        if (session.cloud->size() != before)
            state.SkipWithError("Undo did not bring the points back");
        state.counters["after_undo_MB"] = residentMegabytes();
    }
}
BENCHMARK(deleteSelectedAndUndo)->Apply(runOnce);

void newProject(benchmark::State& state) {
    for (auto _ : state) {
        Session session;
        session.open();
        settle();
        state.counters["opened_MB"] = residentMegabytes();
        std::weak_ptr<MorvaneProject> shown = session.project;
        session.project.reset();
        session.cloud.reset();
        report(state, "newProject", session.step([&] { session.window.setProject(MorvaneProject::create()); }));
        state.counters["after_new_MB"] = residentMegabytes();
        settle(2000);
        state.counters["after_new_2s_MB"] = residentMegabytes();
        if (!shown.expired())
            state.SkipWithError("The replaced project is still held");
    }
}
BENCHMARK(newProject)->Apply(runOnce);

MorvaneMeshCloud::Ptr surfaceModel(const MorvanePointCloud::Ptr& cloud) {
    auto options = std::make_shared<MorDsmCalculation::Options>();
    // A cell of one and a half point spacings, as the survey script chooses.
    options->cellSize = float(1.5 * site::kWidth / site::kColumns);
    options->cloud = cloud;
    Approximator::Root progress;
    auto dsm = MorDsmCalculation(options).run(progress);
    dsm->setName("surface model");
    return dsm;
}

void volumeAndProfile(benchmark::State& state) {
    for (auto _ : state) {
        Session session;
        session.project->addMesh(surfaceModel(session.cloud));
        session.open();
        settle();
        const double opened = residentMegabytes();
        state.counters["opened_MB"] = opened;
        resetPeak();
        ProjectView& host = session.view();
        report(state, "volume", session.step([&] {
            host.runTask(true, [&](MorOutStream* stream) {
                const MorvaneMesh::Ptr dsm = session.project->meshes().at(0);
                calculateVolumes(*session.project, dsm, nullptr, {{aroundTheMound(), "mound"}},
                                 stream->begin("volume"));
            });
            host.makeTabCurrent(ObjectTab::Volumes);
        }));
        ProfileCalculation::Options options;
        const double x = site::kCentre.x(), y = site::kCentre.y();
        const QPolygonF line(QVector<QPointF>{{x - 250, y - 20}, {x + 250, y + 20}});
        report(state, "profile", session.step([&] {
            PointCloudCommands::calculateProfiles(host, options, {line}, false);
            host.makeTabCurrent(ObjectTab::Profiles);
        }));
        report(state, "cloudTab", session.step([&] { host.makeTabCurrent(ObjectTab::PointClouds); }));
        const double peak = peakMegabytes();
        state.counters["peak_MB"] = peak;
        state.counters["peak_to_opened"] = peak / opened;
        state.counters["after_MB"] = residentMegabytes();
        if (session.project->volumes().empty() || session.project->profiles().empty())
            state.SkipWithError("No volume or no profile");
    }
}
BENCHMARK(volumeAndProfile)->Apply(runOnce);

} // namespace
