/// The 3D view of a site the size of a real survey: a coloured cloud of 3.1 million points at map coordinates, drawn as
/// the window draws it on whatever OpenGL the display offers (Mesa's software renderer under `xvfb-run`).
/// `turning` drags the camera round the site and times each frame from the mouse move to the finished frame, then the
/// still frame once the camera has stopped is saved where `TOLLVIK_BENCH_CAPTURE` names; `cadClick` clicks the line
/// tool's vertices onto the cloud and times each click from the press to the finished frame. The cloud is the stand-in
/// of support/large_site, made in memory.
#include "crs/cs_handler.h"
#include "project/cloud/point_cloud.h"
#include "project/project.h"
#include "support/common/environment.h"
#include "support/large_site/large_site.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/render/render_area.h"
#include "view/widgets/models/view_model.h"
#include "view_frames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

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

struct Session {
    CsHandler csHandler = CsHandler::metric();
    MorvaneProject::Ptr project = MorvaneProject::create();
    MorViewModel model;
    QvRenderArea view{&csHandler, project, &model};
    std::shared_ptr<cad::Controller> controller = std::make_shared<cad::Controller>(project);
    std::unique_ptr<QvCadLayer> layer;

    Session() {
        view.enablePointClouds();
        view.resize(1600, 900);
        view.show();
        project->addPointCloud(site::cloud());
        layer = std::make_unique<QvCadLayer>(&view, controller);
        const Eigen::Vector3d reach(kWidth / 2, kHeight / 2, 20);
        view.rig().setPose(view.rig().frame({kSite - reach, kSite + reach}));
        settle();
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

void report(benchmark::State& state, const std::string& name, const Figures& figures) {
    if (qEnvironmentVariableIsSet("TOLLVIK_BENCH_EACH")) {
        for (const double milliseconds : figures.milliseconds)
            std::fprintf(stderr, "%s %.1f ms\n", name.c_str(), milliseconds);
    }
    state.counters[name + "_median_ms"] = figures.median();
    state.counters[name + "_longest_ms"] = figures.longest();
}

void turning(benchmark::State& state) {
    Session session;
    const QPointF middle(800, 450);
    Figures moving;
    for (auto _ : state) {
        // The camera turns only once the pointer has gone the drag distance.
        session.mouse(QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
        session.mouse(QEvent::MouseMove, middle + QPointF(QApplication::startDragDistance(), 0), Qt::NoButton,
                      Qt::LeftButton);
        for (int k = 1; k <= kFrames; ++k)
            moving.milliseconds.push_back(session.frame([&] {
                session.mouse(QEvent::MouseMove, middle + QPointF(6 * k, 2 * k), Qt::NoButton, Qt::LeftButton);
            }));
        session.mouse(QEvent::MouseButtonRelease, middle + QPointF(6 * kFrames, 2 * kFrames), Qt::LeftButton,
                      Qt::NoButton);
        session.idle(1500);
    }
    report(state, "turning", moving);
    // The still frame, to be compared between builds.
    if (const QByteArray path = qgetenv("TOLLVIK_BENCH_CAPTURE"); !path.isEmpty())
        session.view.capture().save(QString::fromLocal8Bit(path));
    state.counters["peak_MB"] = peakResidentMegabytes();
}

void cadClick(benchmark::State& state) {
    Session session;
    session.view.setTab(TabMode::Cad);
    session.settle();
    session.controller->postToolSwitch(cad::Controller::DrawLine);
    const QPointF first(700, 400);
    session.mouse(QEvent::MouseMove, first, Qt::NoButton, Qt::NoButton);
    // Snapping onto the cloud waits for its index, which is built once in the background.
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
    state.counters["lines"] = double(session.project->geometryData()->lines().size());
}

BENCHMARK(turning)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(cadClick)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
