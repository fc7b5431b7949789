/// One gesture over the 3D view: ten snapper events and the mouse event, from posting until the controller has
/// picked the meant event, updated its hovered item and announced the info box. The tool is in plane definition,
/// whose hover runs the whole shared path, with the tool UCS on so that the two guide lines also cross.
#include "project/project.h"
#include "view/cad/tools/controller.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

// Project and events must share this origin, or the events would not lie on the elements they
// name.
const Origin kOrigin(512040.0, 5421010.0, 300.0);

RenderUtility::SimplePoint at(float x, float y, float z) {
    RenderUtility::SimplePoint point;
    point.position = {x, y, z};
    return point;
}

// Line i runs along y at x = i with vertices at y = 0 to 19, and point i lies at y = -1. The
// element and vertex indices in gesture() rely on this layout.
std::shared_ptr<MorvaneProject> surveyedProject() {
    auto project = MorvaneProject::create();
    MorvaneGeometryData& data = *project->geometryData();
    for (int i = 0; i < 50; ++i) {
        drawing::Line line = data.createLine();
        for (int v = 0; v < 20; ++v)
            line.appendVertex({float(i), float(v), 1});
        data.addLine(line, kOrigin);
        drawing::Point point = data.createPoint();
        point.location = {float(i), -1, 2};
        data.addPoint(point, kOrigin);
    }
    return project;
}

QList<QEvent*> gesture(int step) {
    const cad::EventTypes& types = cad::eventTypes();
    // Moves the first line hit by 0 to 9.9 cm, so that successive gestures are not identical.
    const float shift = 0.001f * float(step % 100);
    return {
        new QMouseEvent(QEvent::MouseMove, QPointF(400 + step % 7, 300), Qt::NoButton, {}, {}),
        new cad::GeomdataLineEvent(types.line.hover, at(3, 4 + shift, 1), kOrigin, 0.41f, 0, false, 3, 4, 5),
        new cad::GeomdataLineVertexEvent(types.lineVertex.hover, at(3, 4, 1), kOrigin, 0.42f, 0, false, 3, 4),
        new cad::GeomdataLineMidpointEvent(types.lineMidpoint.hover, at(3, 4.5f, 1), kOrigin, 0.43f, 0, false, 3, 4, 5),
        new cad::GeomdataPointEvent(types.point.hover, at(3, -1, 2), kOrigin, 0.45f, 0, false, 3),
        new cad::GeomdataLineEvent(types.line.hover, at(4, 4, 1), kOrigin, 0.47f, 0, false, 4, 4, 5),
        new cad::CloudPointEvent(types.cloudPoint.hover, at(3.1f, 4, 0.9f), kOrigin, 0.40f, 0),
        new cad::TriangleAreaEvent(types.triangleArea.hover, at(3.1f, 4.1f, 0.9f), kOrigin, 0.39f, 0),
        new cad::CloudPickerEvent(types.cloudPicker.hover, at(3.1f, 4, 0.95f), kOrigin, 0.38f, 0),
        new cad::GeomdataUCSExtrusionEvent(types.ucsExtrusion.hover, at(3, 4, 1), kOrigin, 0.44f, 0, at(-5, 4, 1)),
        new cad::GeomdataUCSExtrusionEvent(types.ucsExtrusion.hover, at(3, 4, 1), kOrigin, 0.46f, 0, at(3, -6, 1)),
    };
}

void postAndHandleACluster(benchmark::State& state) {
    const auto project = surveyedProject();
    const auto controller = std::make_shared<cad::Controller>(project);
    // The controller needs turns of the event loop to start. The number of turns is bounded so
    // that a failed start ends in the check below instead of hanging.
    for (int i = 0; i < 5 && !controller->isRunning(); ++i)
        QCoreApplication::processEvents();
    controller->postToolSwitch(cad::Controller::DrawLine);
    controller->postPlaneDefinitionEvent(true);
    // The tool switch and the plane definition are posted, so they must be delivered before the
    // session is used.
    QCoreApplication::processEvents();
    controller->session().appendPlanePoint(kOrigin);
    controller->session().snapperOptions().setUCS(true);
    if (!controller->isPlaneChanging()) {
        state.SkipWithError("the controller did not enter plane definition");
        return;
    }
    // Connected after the set-up, so that the count covers the clusters alone. It must end equal
    // to the number of steps, or the run is reported as an error.
    int hovers = 0;
    QObject::connect(controller.get(), &cad::Controller::hoveredItemChanged, [&] { ++hovers; });

    int step = 0;
    for (auto _ : state) {
        QList<QEvent*> events = gesture(step++);
        // The events are handed over here and not deleted by the benchmark, so each iteration
        // needs a fresh set.
        controller->postSnapperEventCluster(events);
        QCoreApplication::processEvents();
    }
    if (hovers != step)
        state.SkipWithError("not every cluster was handled");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(postAndHandleACluster)->Unit(benchmark::kMicrosecond);

} // namespace
