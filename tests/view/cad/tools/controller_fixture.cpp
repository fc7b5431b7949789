/*
 * Builds the drawing, the signal recorder and the event helpers that the controller's tests share.
 * The fixture's constructor fills the project's geometry first and then creates the controller
 * over it. A test usually attaches a `SignalLog`, lets the state machine start, and then posts
 * keys, mouse events or tool switches. Each posting helper also runs the event loop, so its
 * effects can be checked as soon as it returns. The log and the state queries are the two ways to
 * see what the machine did.
 */
#include "view/cad/tools/controller_fixture.h"

#include "view/widgets/look/cursors.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace cadtest {

using drawing::Circle;
using drawing::Layer;
using drawing::Line;
using drawing::Measurement;
using drawing::Point;

void fillDrawing(MorvaneGeometryData& data) {
    const auto layer = [](const char* name) {
        Layer layer;
        layer.setName(name);
        layer.visible = true;
        return layer;
    };
    const int walls = data.addLayer(layer("walls"));
    const int kerbs = data.addLayer(layer("kerbs"));
    // The key gives both the layer and the offset: with keys 1 and 2 the items start at x = 10 and
    // x = 20, so the two groups can be told apart by position.
    for (const int key : {walls, kerbs}) {
        const float shift = 10.f * key;
        for (int i = 0; i < 2; ++i) {
            Line line = data.createLine();
            line.layerId = i == 0 ? walls : kerbs;
            // The first line of a pair has three vertices and the second four. For key 1 the
            // second runs (10, 2), (13, 3), (16, 4), (19, 5), relative to the data origin.
            for (int v = 0; v < 3 + i; ++v)
                line.appendVertex({shift + 3.f * v, 2.f * i + v, 1.5f});
            data.addLine(line, kDataOrigin);

            Point point = data.createPoint();
            point.layerId = i == 0 ? walls : kerbs;
            point.location = {shift + 1.f, 7.f + i, 2.f};
            // Gives the names P10, P11, P20 and P21, unique over the whole drawing.
            point.name = QString("P%1").arg(key * 10 + i);
            data.addPoint(point, kDataOrigin);
        }
        Circle circle = data.createCircle();
        circle.layerId = key;
        circle.center = {shift, -5.f, 1.f};
        circle.radius = 2.5f;
        data.addCircle(circle, kDataOrigin);

        Measurement measurement = data.createMeasurement();
        measurement.layerId = key;
        for (int v = 0; v < 3; ++v)
            measurement.appendVertex({shift + 4.f * v, 12.f + (v % 2), 0.5f * v});
        data.addMeasurement(measurement, kDataOrigin);
    }
}

// The lambdas hold this log's address and have no context object, so a log must stay in place
// while the controller emits.
SignalLog::SignalLog(cad::Controller& controller) {
    using C = cad::Controller;
    // Connects a slot without parameters, for which Qt drops whatever arguments the signal
    // carries.
    const auto plain = [this, &controller](auto signal, const char* name) {
        QObject::connect(&controller, signal, [this, name] { names.emplace_back(name); });
    };
    // `T` is deduced from the signal's signature. The value is stored as an int, so a bool reads
    // as 0 or 1, and a later emission overwrites an earlier one while `names` keeps both.
    const auto valued = [this, &controller]<class T>(void (C::*signal)(T), const char* name) {
        QObject::connect(&controller, signal, [this, name](T value) {
            names.emplace_back(name);
            lastValue[name] = static_cast<int>(value);
        });
    };
    plain(&C::started, "started");
    valued(&C::toolSwitched, "toolSwitched");
    plain(&C::toolSwitchFinalized, "toolSwitchFinalized");
    plain(&C::hoveredItemChanged, "hoveredItemChanged");
    plain(&C::currentItemChanged, "currentItemChanged");
    plain(&C::currentToolChanged, "currentToolChanged");
    QObject::connect(&controller, &C::currentSnapModeChanged,
                     [this](const RenderUtility::SnapModeOptions&) { names.emplace_back("currentSnapModeChanged"); });
    QObject::connect(&controller, &C::infoDataChanged, [this](std::shared_ptr<InfoData::AbstractData> info) {
        names.emplace_back("infoDataChanged");
        lastInfo = std::move(info);
    });
    plain(&C::selectAreaChanged, "selectAreaChanged");
    valued(&C::selectAreaConfirmed, "selectAreaConfirmed");
    plain(&C::selectedItemsChanged, "selectedItemsChanged");
    // `clear()` leaves `lastCursor` alone, so it still holds the latest cursor after the names are
    // gone.
    QObject::connect(&controller, &C::baseCursorChanged, [this](const QCursor& cursor) {
        names.emplace_back("baseCursorChanged");
        lastCursor = cursor;
    });
    plain(&C::planeDataChanged, "planeDataChanged");
    plain(&C::planeChangingChanged, "planeChangingChanged");
    plain(&C::toolUCSChanged, "toolUCSChanged");
    valued(&C::snapByModesChanged, "snapByModesChanged");
    valued(&C::interpolateSnapperRadiusChanged, "interpolateSnapperRadiusChanged");
    valued(&C::cloudPointSnapperEnableChanged, "cloudPointSnapperEnableChanged");
    valued(&C::interpolateSnapperEnableChanged, "interpolateSnapperEnableChanged");
    valued(&C::lineSnappersEnableChanged, "lineSnappersEnableChanged");
    valued(&C::circleSnappersEnableChanged, "circleSnappersEnableChanged");
    valued(&C::measurementSnappersEnableChanged, "measurementSnappersEnableChanged");
    valued(&C::pointSnapperEnableChanged, "pointSnapperEnableChanged");
    valued(&C::volumeSnapperEnableChanged, "volumeSnapperEnableChanged");
    valued(&C::triangleSnapperEnableChanged, "triangleSnapperEnableChanged");
    valued(&C::functionSnappersEnableChanged, "functionSnappersEnableChanged");
}

ControllerTest::ControllerTest() {
    // GoogleTest builds a new fixture for each test, but the static initialiser loads the cursors
    // only for the first one.
    static const bool cursorsLoaded = [] {
        loadCursors(1.0);
        return true;
    }();
    (void)cursorsLoaded;
    fillDrawing(data());
    controller = std::make_shared<cad::Controller>(project);
}

// Gives the event loop at most ten rounds, so a machine that doesn't start fails the test instead
// of hanging it. Only an emission made after the connection counts.
void ControllerTest::start() {
    bool started = false;
    const auto connection = QObject::connect(controller.get(), &cad::Controller::started, [&] { started = true; });
    for (int i = 0; i < 10 && !started; ++i)
        QCoreApplication::processEvents();
    // The slot writes to a local variable, so it has to go before the function returns, and before
    // the assertion, which may return early.
    QObject::disconnect(connection);
    ASSERT_TRUE(started);
}

// The configuration holds the active states of all levels, so the name of a nested state matches
// as well as that of the tool around it.
bool ControllerTest::inState(const QString& name) const {
    for (const QAbstractState* state : controller->stateMachine().configuration())
        if (state->objectName() == name)
            return true;
    return false;
}

// Relies on each tool's state bearing its enumerator's key as object name, such as "NoTool". The
// search stays at the top level so that a nested state of the same name can't be returned.
QState* ControllerTest::toolState(cad::Controller::Tool tool) const {
    const char* name = QMetaEnum::fromType<cad::Controller::Tool>().valueToKey(tool);
    return controller->stateMachine().findChild<QState*>(name, Qt::FindDirectChildrenOnly);
}

void ControllerTest::postKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
    post({new QKeyEvent(type, key, modifiers)});
}

void ControllerTest::postMouse(QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // Qt counts the pressed button among the held ones during a press, but no longer at its
    // release. Other event types get no held button either, so this helper can't express a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    post({new QMouseEvent(type, QPointF(120, 80), button, held, modifiers)});
}

} // namespace cadtest
