/// Frames of a 3D view that shows a drawing of 100,000 elements over a cloud of 100,000 points, with the CAD tools on:
/// what an unchanged frame costs and uploads, and what it costs and uploads from a mouse move to the finished frame
/// while the free vertex of a line being drawn follows the pointer over the cloud. Frames are drawn as the window
/// draws them, on whatever OpenGL the display offers. Argument 0 is a mixed drawing, 1 lines only, 2 no drawing.
#include "core/settings/core_settings.h"
#include "crs/cs_handler.h"
#include "project/cloud/point_cloud.h"
#include "project/project.h"
#include "support/common/environment.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/render/gl/gl_functions.h"
#include "view/render/gl/gl_objects.h"
#include "view/render/render_area.h"
#include "view/widgets/models/view_model.h"
#include "view_frames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

const Origin kSite(500000, 5000000, 300);
constexpr double kHalfSize = 500; ///< Of the square site, in metres.
constexpr int kLines = 70'000;
constexpr int kCircles = 10'000;
constexpr int kPoints = 10'000;
constexpr int kMeasurements = 10'000;
constexpr int kCloudSide = 317; ///< About 100,000 points.
constexpr int kFrames = 20;

/// In [0, 1), the same for the same seed.
double unit(std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    return std::uniform_real_distribution<double>(0, 1)(engine);
}

/// A place on the site, as an offset from its origin.
Eigen::Vector3f placeOf(std::uint64_t seed) {
    const double x = (2 * unit(2 * seed) - 1) * kHalfSize;
    const double y = (2 * unit(2 * seed + 1) - 1) * kHalfSize;
    return Eigen::Vector3f(float(x), float(y), float(5 * std::sin(x / 60)));
}

MorvanePointCloud::Ptr groundCloud() {
    auto cloud = std::make_shared<MorvanePointCloud>();
    std::vector<PointXYZRGBL> points;
    for (int j = 0; j < kCloudSide; ++j)
        for (int i = 0; i < kCloudSide; ++i) {
            PointXYZRGBL point;
            const double x = (2.0 * i / (kCloudSide - 1) - 1) * kHalfSize;
            const double y = (2.0 * j / (kCloudSide - 1) - 1) * kHalfSize;
            point.setPosition(Eigen::Vector3f(float(x), float(y), float(5 * std::sin(x / 60) - 0.5)));
            point.color = qRgb(140, 140, 140);
            points.push_back(point);
        }
    cloud->setOrigin(kSite);
    cloud->storedPoints() = std::move(points);
    cloud->resetHistory();
    return cloud;
}

/// Of the benchmarks' argument.
enum class Drawing { Mixed = 0, LinesOnly = 1, None = 2 };

/// Lines only: the drawing without what is painted over the frame. None: what the cloud alone costs.
void fillDrawing(MorvaneGeometryData& data, Drawing kind) {
    if (kind == Drawing::None)
        return;
    const bool linesOnly = kind == Drawing::LinesOnly;
    std::uint64_t seed = 1;
    const auto near = [&](const Eigen::Vector3f& at, float reach) {
        const Eigen::Vector3f step(float((unit(seed) - 0.5) * reach), float((unit(seed + 1) - 0.5) * reach), 0);
        seed += 2;
        return Eigen::Vector3f(at + step);
    };
    const int lines = linesOnly ? kLines + kCircles + kPoints + kMeasurements : kLines;
    for (int k = 0; k < lines; ++k) {
        drawing::Line line;
        const Eigen::Vector3f start = placeOf(seed++);
        line.appendVertex(start);
        line.appendVertex(near(start, 8));
        line.appendVertex(near(start, 8));
        data.addLine(line, kSite);
    }
    if (linesOnly)
        return;
    for (int k = 0; k < kCircles; ++k) {
        drawing::Circle circle;
        circle.center = placeOf(seed++);
        circle.radius = float(1 + 3 * unit(seed++));
        data.addCircle(circle, kSite);
    }
    for (int k = 0; k < kPoints; ++k) {
        drawing::Point point;
        point.location = placeOf(seed++);
        data.addPoint(point, kSite);
    }
    for (int k = 0; k < kMeasurements; ++k) {
        drawing::Measurement measurement;
        const Eigen::Vector3f start = placeOf(seed++);
        measurement.appendVertex(start);
        measurement.appendVertex(near(start, 10));
        data.addMeasurement(measurement, kSite);
    }
}

struct FrameFigures {
    std::vector<double> milliseconds;
    std::vector<std::uint64_t> uploadedBytes;

    double median() const {
        std::vector<double> sorted = milliseconds;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double longest() const { return milliseconds.empty() ? 0 : std::ranges::max(milliseconds); }
    std::uint64_t mostUploaded() const { return uploadedBytes.empty() ? 0 : std::ranges::max(uploadedBytes); }
};

struct Session {
    CsHandler csHandler = CsHandler::metric();
    MorvaneProject::Ptr project = MorvaneProject::create();
    MorViewModel model;
    QvRenderArea view{&csHandler, project, &model};
    std::shared_ptr<cad::Controller> controller = std::make_shared<cad::Controller>(project);
    std::unique_ptr<QvCadLayer> layer;

    explicit Session(Drawing kind) {
        view.enablePointClouds();
        view.resize(1600, 900);
        view.show();
        project->addPointCloud(groundCloud());
        fillDrawing(*project->geometryData(), kind);
        layer = std::make_unique<QvCadLayer>(&view, controller);
        view.setTab(TabMode::Cad);
        const Eigen::Vector3d reach(kHalfSize, kHalfSize, 10);
        view.rig().setPose(view.rig().frame({kSite - reach, kSite + reach}));
        settle();
        controller->postToolSwitch(cad::Controller::Edit);
        settle();
    }

    void settle() { bench::settle(view); }

    /// Runs `step`, then draws a frame, and notes the time from the step to the finished frame and what was uploaded
    /// meanwhile.
    template <class Step>
    void frame(FrameFigures& figures, const Step& step) {
        const std::uint64_t before = glStatistics().uploadedBytes;
        figures.milliseconds.push_back(bench::timedFrame(view, step));
        figures.uploadedBytes.push_back(glStatistics().uploadedBytes - before);
    }
    void frame(FrameFigures& figures) {
        frame(figures, [] {});
    }

    void mouse(QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
        bench::sendMouse(view, type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons);
    }
};

void report(benchmark::State& state, const std::string& name, const FrameFigures& figures) {
    state.counters[name + "_median_ms"] = figures.median();
    state.counters[name + "_longest_ms"] = figures.longest();
    state.counters[name + "_most_uploaded_bytes"] = double(figures.mostUploaded());
    state.counters[name + "_least_uploaded_bytes"] =
        figures.uploadedBytes.empty() ? 0.0 : double(std::ranges::min(figures.uploadedBytes));
}

void unchangedFrames(benchmark::State& state) {
    Session session(Drawing(state.range(0)));
    FrameFigures figures;
    for (auto _ : state)
        for (int k = 0; k < kFrames; ++k)
            session.frame(figures);
    report(state, "unchanged", figures);
}

void dragOneVertex(benchmark::State& state) {
    Session session(Drawing(state.range(0)));
    const MorvaneGeometryData& data = *session.project->geometryData();
    // From the first vertex of a line near the middle of the view.
    const int index = kLines / 2;
    const Eigen::Vector3d vertex = data.lines()[index].vertices[0].position.cast<double>() + data.origin();
    const auto at = session.view.camera().project(vertex);
    if (!at) {
        state.SkipWithError("the vertex is not in view");
        return;
    }
    // The line tool: its first click starts a line whose free vertex follows the snapped cloud points, once the cloud
    // is indexed.
    session.controller->postToolSwitch(cad::Controller::DrawLine);
    session.mouse(QEvent::MouseMove, *at, Qt::NoButton);
    QElapsedTimer waited;
    waited.start();
    while (!session.layer->cloudAggregator().point.isReady() && waited.elapsed() < 300'000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    FrameFigures figures;
    int changes = 0;
    QObject::connect(session.layer.get(), &QvCadLayer::currentItemChanged, [&changes] { ++changes; });
    for (auto _ : state) {
        session.mouse(QEvent::MouseMove, *at, Qt::NoButton);
        session.mouse(QEvent::MouseButtonPress, *at, Qt::LeftButton);
        session.mouse(QEvent::MouseButtonRelease, *at, Qt::NoButton);
        for (int k = 1; k <= kFrames; ++k)
            session.frame(figures, [&] { session.mouse(QEvent::MouseMove, *at + QPointF(3 * k, k), Qt::NoButton); });
    }
    using Item = RenderUtility::GeometryDataCurrentItem;
    const auto* edited = session.controller->currentItem().itemAs<Item::LineVertexItem>();
    state.counters["moves_a_vertex"] = edited ? 1 : 0;
    state.counters["current_item_changes"] = changes;
    if (edited)
        state.counters["vertex_moved_m"] =
            (edited->element.vertices[edited->vertex].position.cast<double>() + edited->origin - vertex).norm();
    report(state, "drag", figures);
}

BENCHMARK(unchangedFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(dragOneVertex)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(0)->Arg(1);

} // namespace

/// Widgets need a QApplication, which the shared benchmark main does not make.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const support::IsolatedHome home;
    QApplication application(argc, argv);
    support::prepareApplication();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
