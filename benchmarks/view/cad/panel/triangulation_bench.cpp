/// The image triangulation panel over 200 photographs, as a long flight gives: what a move of the 3D view's camera
/// costs when the order of the photographs stays, what an edit of the current point costs, and how many pictures are
/// held while the list is scrolled through.
#include "support/common/environment.h"
#include "support/triangulation/observed_scene.h"
#include "view/cad/panel/triangulation/triangulation_widget.h"
#include "view/cad/tools/controller.h"
#include "view/cad/tools/points.h"
#include "view/camera/clip_box.h"
#include "view/camera/render_area_camera.h"
#include "view/render2d/observation/view_observation_render_area.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kViews = 200;

struct Session {
    QTemporaryDir folder;
    support::ObservedScene scene{folder.path(), {.viewCount = kViews}};
    std::shared_ptr<cad::Controller> controller = std::make_shared<cad::Controller>(scene.project);
    ClipBox clipBox;
    Eigen::Vector3d worldCentre = scene.target;
    QvRenderAreaCamera camera{&clipBox, &worldCentre};
    QvCadItemTriangulationWidget panel{controller.get(), &camera};

    Session() {
        drawing::Point point = scene.project->geometryData()->createPoint();
        scene.project->geometryData()->addPoint(point, scene.target);
        camera.resizeViewport({800, 600});
        panel.resize(420, 900);
        panel.show();
        cad::Points(controller->session()).edit(false, 0);
        settle();
    }

    static void settle() {
        for (int round = 0; round < 20; ++round)
            QApplication::processEvents();
    }

    int picturesHeld() const {
        int held = 0;
        panel.viewList().forEachView(
            [&held](QvViewObservationRenderArea& view) { held += view.imageItem().isActive(); });
        return held;
    }
};

/// Made at the first use, and gone before the application.
std::unique_ptr<Session> shared;

Session& session() {
    if (!shared)
        shared = std::make_unique<Session>();
    return *shared;
}

/// A change of the camera's projection, which keeps the eye and so the order.
void cameraChangeKeepingTheOrder(benchmark::State& state) {
    Session& current = session();
    CameraState camera;
    float angle = 40;
    for (auto _ : state) {
        camera.projection.setToIdentity();
        camera.projection.perspective(angle, 4.0f / 3, 1, 1000);
        angle = angle == 40 ? 41 : 40;
        current.camera.setMatrices(camera);
        QApplication::processEvents();
    }
}

/// The current point moved by a centimetre, which all 200 photographs still see.
void pointEdit(benchmark::State& state) {
    Session& current = session();
    double step = 0.01;
    for (auto _ : state) {
        const Eigen::Vector3d at = current.controller->currentItem().position();
        current.controller->currentItem().setPosition(at + Eigen::Vector3d(step, 0, 0));
        step = -step;
        QApplication::processEvents();
    }
}

/// From the top of the list to its end, a view's height at a time; the pictures held are counted at every step.
void scrollThrough(benchmark::State& state) {
    Session& current = session();
    QScrollBar& scroll = *current.panel.scrollArea().verticalScrollBar();
    for (auto _ : state) {
        int most = 0;
        for (int value = 0; value <= scroll.maximum(); value += 300) {
            scroll.setValue(value);
            Session::settle();
            most = std::max(most, current.picturesHeld());
        }
        state.counters["mostPicturesHeld"] = most;
        scroll.setValue(0);
        Session::settle();
    }
}

BENCHMARK(cameraChangeKeepingTheOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(pointEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollThrough)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

/// Widgets need a QApplication, which the shared benchmark main does not make.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const support::IsolatedHome home;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    support::prepareApplication();
    benchmark::RunSpecifiedBenchmarks();
    shared.reset();
    benchmark::Shutdown();
}
