/// The 3D view of a site the size of a real survey, drawn as the window draws it on whatever OpenGL the display offers
/// (Mesa's software renderer under `xvfb-run`), in a view of 1600 x 900.
///
/// `turning` and `cadClick` show the stand-in of support/large_site, made in memory in about a second: a coloured cloud
/// of 3.1 million points at map coordinates. `turning` drags the camera round the site and times each frame from the
/// mouse move to the finished frame, then the still frame once the camera has stopped is saved where
/// `TOLLVIK_BENCH_CAPTURE` names; `cadClick` clicks the line tool's vertices onto the cloud and times each click from
/// the press to the finished frame, the first one (which meets whatever the view has not prepared yet) also on its
/// own.
///
/// The `site…` benchmarks do the same on the projects of rendered flights that `examples/survey.js` surveyed (see
/// support/surveyed_flight; the first run makes them, which takes long): the demonstration and 300 photographs of 1200
/// x 900 (3.1 million points and a textured mesh). `siteTurning` also times the first view of the cloud, from showing
/// the view to its first whole frame, and after each drag the still frame, from the release to the frame that draws the
/// whole cloud, with the longest time in that span in which the window's thread answered no event; then 0.6 s after a
/// release a wheel step, and 0.6 s after its frame a new drag's press and first move, each timed from when it was due
/// (the window may be too busy to take it then) to its finished frame. `siteMesh` turns the meshes of the mesh tab, the
/// textured mesh and the surface model, and gives the triangles of both and those that a moving frame draws. With
/// `TOLLVIK_BENCH_CAPTURE=STEM`, the still frames after the drags are saved as STEM-N.png.
#include "crs/cs_handler.h"
#include "project/cloud/point_cloud.h"
#include "project/project.h"
#include "support/common/environment.h"
#include "support/large_site/large_site.h"
#include "support/surveyed_flight/surveyed_flight.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/render/render_area.h"
#include "view/render/renderer_registry.h"
#include "view/widgets/models/view_model.h"
#include "view_frames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>

namespace {

namespace site = support::large_site;

const Origin kSite = site::kCentre;
constexpr double kWidth = site::kWidth;
constexpr double kHeight = site::kHeight;
constexpr int kFrames = 40;

struct Figures {
    std::vector<double> milliseconds;

    double median() const {
        std::vector<double> sorted = milliseconds;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double longest() const { return milliseconds.empty() ? 0 : std::ranges::max(milliseconds); }
};

/// Of this process, in megabytes.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// A 3D view of `project` with the CAD layer, as the window has it.
struct Session {
    CsHandler csHandler = CsHandler::metric();
    MorvaneProject::Ptr project;
    MorViewModel model;
    QvRenderArea view;
    std::shared_ptr<cad::Controller> controller;
    std::unique_ptr<QvCadLayer> layer;

    explicit Session(MorvaneProject::Ptr shown)
        : project(std::move(shown)),
          view(&csHandler, project, &model),
          controller(std::make_shared<cad::Controller>(project)) {
        view.resize(1600, 900);
    }

    /// The stand-in site, framed from above at once.
    static std::unique_ptr<Session> standIn() {
        auto session = std::make_unique<Session>(MorvaneProject::create());
        QvRenderArea& view = session->view;
        view.enablePointClouds();
        view.show();
        session->project->addPointCloud(site::cloud());
        session->layer = std::make_unique<QvCadLayer>(&view, session->controller);
        const Eigen::Vector3d reach(kWidth / 2, kHeight / 2, 20);
        view.rig().setPose(view.rig().frame({kSite - reach, kSite + reach}));
        session->settle();
        return session;
    }

    /// With every kind of object that the window's view follows.
    void enableAsTheWindowDoes() {
        view.enablePointClouds();
        view.enableMeshes();
        view.enableVolumes();
        view.enableContours();
        view.enableProfiles();
        view.enableSphericalPoses();
        layer = std::make_unique<QvCadLayer>(&view, controller);
    }

    void settle() { bench::settle(view); }
    template <class Step>
    double frame(const Step& step) {
        return bench::timedFrame(view, step);
    }
    void mouse(QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        bench::sendMouse(view, type, at, button, buttons);
    }

    /// Until the view has nothing more to draw for `milliseconds`.
    void idle(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

/// The longest time in which the event loop turned not once, in milliseconds, while `waitUntil` waits.
class StallWatch {
public:
    StallWatch() {
        m_ticks.setInterval(1);
        QObject::connect(&m_ticks, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, double(m_clock.nsecsElapsed()) / 1e6);
            m_clock.restart();
        });
    }
    /// Returns false if `done` did not come true within `milliseconds`.
    template <class Done>
    bool waitUntil(const Done& done, int milliseconds) {
        QElapsedTimer waited;
        waited.start();
        m_longest = 0;
        m_clock.start();
        m_ticks.start();
        while (!done() && waited.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_ticks.stop();
        // The last stretch may have ended in no turn of the loop.
        m_longest = std::max(m_longest, double(m_clock.nsecsElapsed()) / 1e6);
        return done();
    }
    double longest() const { return m_longest; }

private:
    QTimer m_ticks;
    QElapsedTimer m_clock;
    double m_longest = 0;
};

/// Sends `input` `afterMs` from `since`, or as soon after as the window's thread is free, and returns the time from
/// then (when the input was due, not when it could be sent) to the finished frame, in milliseconds.
template <class Input>
double dueFrame(QOpenGLWidget& view, const QElapsedTimer& since, int afterMs, const Input& input) {
    while (since.elapsed() < afterMs)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    const double late = double(since.nsecsElapsed()) / 1e6 - afterMs;
    return late + bench::timedFrame(view, input);
}

/// Counts the view's finished frames, and notes the first that drew the scene whole after `expectStill`.
class FrameCounter {
public:
    explicit FrameCounter(QvRenderArea& view) : m_view(view) {
        m_connection = QObject::connect(&view, &QOpenGLWidget::frameSwapped, [this] {
            if (m_expecting && !m_view.isCameraMoving()) {
                m_still = double(m_clock.nsecsElapsed()) / 1e6;
                m_expecting = false;
            }
        });
    }
    ~FrameCounter() { QObject::disconnect(m_connection); }

    void expectStill() {
        m_still.reset();
        m_expecting = true;
        m_clock.start();
    }
    /// From `expectStill` to the still frame, in milliseconds; empty until it is drawn.
    std::optional<double> still() const { return m_still; }

private:
    QvRenderArea& m_view;
    QMetaObject::Connection m_connection;
    QElapsedTimer m_clock;
    bool m_expecting = false;
    std::optional<double> m_still;
};

void report(benchmark::State& state, const std::string& name, const Figures& figures) {
    if (qEnvironmentVariableIsSet("TOLLVIK_BENCH_EACH")) {
        for (const double milliseconds : figures.milliseconds)
            std::fprintf(stderr, "%s %.1f ms\n", name.c_str(), milliseconds);
    }
    state.counters[name + "_median_ms"] = figures.median();
    state.counters[name + "_longest_ms"] = figures.longest();
}

/// Drags the camera round from the middle of the view for `kFrames` frames, and releases it; every other drag goes
/// back.
void drag(Session& session, int index, Figures& moving) {
    const QPointF middle(800, 450);
    const double sign = index % 2 == 0 ? 1 : -1;
    const auto at = [&](int k) { return middle + QPointF(sign * 6 * k, 2 * k); };
    // The camera turns only once the pointer has gone the drag distance.
    session.mouse(QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
    session.mouse(QEvent::MouseMove, middle + QPointF(sign * QApplication::startDragDistance(), 0), Qt::NoButton,
                  Qt::LeftButton);
    for (int k = 1; k <= kFrames; ++k)
        moving.milliseconds.push_back(
            session.frame([&] { session.mouse(QEvent::MouseMove, at(k), Qt::NoButton, Qt::LeftButton); }));
    session.mouse(QEvent::MouseButtonRelease, at(kFrames), Qt::LeftButton, Qt::NoButton);
}

void turning(benchmark::State& state) {
    const std::unique_ptr<Session> session = Session::standIn();
    Figures moving;
    for (auto _ : state) {
        drag(*session, 0, moving);
        session->idle(1500);
    }
    report(state, "turning", moving);
    // The still frame, to be compared between builds.
    if (const QByteArray path = qgetenv("TOLLVIK_BENCH_CAPTURE"); !path.isEmpty())
        session->view.capture().save(QString::fromLocal8Bit(path));
    state.counters["peak_MB"] = peakResidentMegabytes();
}

/// Clicks 20 vertices of a line onto what the view shows, from `first` to the right, each timed from the press to the
/// finished frame.
void clickLine(Session& session, benchmark::State& state, const QPointF& first) {
    session.view.setTab(TabMode::Cad);
    session.settle();
    session.controller->postToolSwitch(cad::Controller::DrawLine);
    session.mouse(QEvent::MouseMove, first, Qt::NoButton, Qt::NoButton);
    // Snapping onto the cloud waits for its index, which is built in the background once the cloud is shown: this is
    // what is left of that wait when the tool is chosen.
    QElapsedTimer waited;
    waited.start();
    while (!session.layer->cloudAggregator().point.isReady() && waited.elapsed() < 300'000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    state.counters["index_ready_ms"] = double(waited.elapsed());
    Figures clicks;
    for (auto _ : state)
        for (int k = 0; k < 20; ++k) {
            const QPointF at = first + QPointF(17 * k, 9 * (k % 3));
            session.mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
            clicks.milliseconds.push_back(session.frame([&] {
                session.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
                session.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
            }));
        }
    report(state, "click", clicks);
    if (!clicks.milliseconds.empty())
        state.counters["click_first_ms"] = clicks.milliseconds.front();
    state.counters["lines"] = double(session.project->geometryData()->lines().size());
}

void cadClick(benchmark::State& state) {
    const std::unique_ptr<Session> session = Session::standIn();
    clickLine(*session, state, QPointF(700, 400));
}

BENCHMARK(turning)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(cadClick)->Unit(benchmark::kMillisecond)->Iterations(1);

// On the surveyed flights

constexpr int kDrags = 5;
constexpr int kInterruptions = 3;
/// After a release, the settling of the camera and a part of the still frame.
constexpr int kIntoStillMs = 600;
constexpr int kStillWithinMs = 60'000;

/// The surveyed project of `flight`, opened as the window opens it; null after a reported error.
std::unique_ptr<Session> openSurveyed(benchmark::State& state, const bench::SurveyedFlight& flight) {
    QString path;
    try {
        path = bench::surveyedProject(flight);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
    QElapsedTimer opening;
    opening.start();
    auto session = std::make_unique<Session>(MorvaneProject::load(path));
    state.counters["open_ms"] = double(opening.elapsed());
    state.counters["points"] =
        session->project->pointClouds().empty() ? 0 : double(session->project->pointClouds().at(0)->size());
    session->enableAsTheWindowDoes();
    return session;
}

/// Shows the view on `tab`, framed as when a project opens, and waits for its first whole frame. Returns that time,
/// from showing the view, in milliseconds; empty when it never came.
std::optional<double> showFirstView(Session& session, TabMode tab) {
    FrameCounter frames(session.view);
    StallWatch watch;
    frames.expectStill();
    session.view.show();
    if (tab == TabMode::Meshes)
        session.view.renderMeshes(true);
    else
        session.view.renderPointClouds(true);
    // The camera flies to the site first, coarsely.
    watch.waitUntil([&] { return !session.view.isAnimating() && frames.still(); }, kStillWithinMs);
    return frames.still();
}

/// Drags the camera `kDrags` times, timing every frame of the drags, and the still frame after each.
void turnSurveyed(benchmark::State& state, Session& session, const char* name) {
    Figures moving;
    Figures still;
    double longestStall = 0;
    FrameCounter frames(session.view);
    StallWatch watch;
    const QByteArray capture = qgetenv("TOLLVIK_BENCH_CAPTURE");
    for (auto _ : state)
        for (int index = 0; index < kDrags; ++index) {
            drag(session, index, moving);
            frames.expectStill();
            if (!watch.waitUntil([&] { return frames.still().has_value(); }, kStillWithinMs)) {
                state.SkipWithError("no still frame came after a drag");
                return;
            }
            still.milliseconds.push_back(*frames.still());
            longestStall = std::max(longestStall, watch.longest());
            if (!capture.isEmpty())
                session.view.capture().save(QString("%1-%2.png").arg(QString::fromLocal8Bit(capture)).arg(index));
            session.idle(300);
        }
    // Input while the still frame is being drawn: a wheel step, and the first move of a new drag.
    Figures wheel;
    Figures redrag;
    const QPointF middle(800, 450);
    for (int index = 0; index < kInterruptions; ++index) {
        Figures ignored;
        drag(session, index, ignored);
        QElapsedTimer released;
        released.start();
        wheel.milliseconds.push_back(
            dueFrame(session.view, released, kIntoStillMs, [&] { bench::sendWheel(session.view, middle, 120); }));
        released.start();
        redrag.milliseconds.push_back(dueFrame(session.view, released, kIntoStillMs, [&] {
            session.mouse(QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
            session.mouse(QEvent::MouseMove, middle + QPointF(QApplication::startDragDistance() + 6, 0), Qt::NoButton,
                          Qt::LeftButton);
        }));
        session.mouse(QEvent::MouseButtonRelease, middle + QPointF(QApplication::startDragDistance() + 6, 0),
                      Qt::LeftButton, Qt::NoButton);
        frames.expectStill();
        watch.waitUntil([&] { return frames.still().has_value(); }, kStillWithinMs);
    }
    report(state, name, moving);
    report(state, "still", still);
    report(state, "wheel_in_still", wheel);
    report(state, "drag_in_still", redrag);
    state.counters["still_stall_ms"] = longestStall;
    state.counters["peak_MB"] = peakResidentMegabytes();
}

void siteTurning(benchmark::State& state, const bench::SurveyedFlight& flight) {
    const std::unique_ptr<Session> session = openSurveyed(state, flight);
    if (!session)
        return;
    if (const std::optional<double> first = showFirstView(*session, TabMode::PointClouds))
        state.counters["first_view_ms"] = *first;
    turnSurveyed(state, *session, "turning");
}

void siteCadClick(benchmark::State& state, const bench::SurveyedFlight& flight) {
    const std::unique_ptr<Session> session = openSurveyed(state, flight);
    if (!session)
        return;
    showFirstView(*session, TabMode::PointClouds);
    clickLine(*session, state, QPointF(640, 420));
}

void siteMesh(benchmark::State& state, const bench::SurveyedFlight& flight) {
    const std::unique_ptr<Session> session = openSurveyed(state, flight);
    if (!session)
        return;
    if (const std::optional<double> first = showFirstView(*session, TabMode::Meshes))
        state.counters["first_view_ms"] = *first;
    // The textures are decoded and the coarse copies made in the background.
    session->idle(3000);
    double triangles = 0;
    double moving = 0;
    for (const auto& renderer : session->view.renderers().meshes()) {
        triangles += double(renderer->mesh()->triangleCount());
        moving += double(renderer->movingTriangleCount());
    }
    state.counters["triangles"] = triangles;
    state.counters["moving_triangles"] = moving;
    turnSurveyed(state, *session, "mesh_turning");
}

BENCHMARK_CAPTURE(siteTurning, demonstration, bench::demonstrationFlight())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(siteTurning, flight300, bench::largeFlight())->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(siteCadClick, demonstration, bench::demonstrationFlight())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(siteCadClick, flight300, bench::largeFlight())->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(siteMesh, demonstration, bench::demonstrationFlight())->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(siteMesh, flight300, bench::largeFlight())->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
