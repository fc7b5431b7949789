/// A controller over a small drawing at real map coordinates, with what its tests need to feed it events and to see
/// what it says.
#pragma once

#include "project/project.h"
#include "view/cad/tools/controller.h"
#include "view/cad/tools/transition.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace cadtest {

/// A northing where a float holds only half metres.
inline const Origin kDataOrigin(512000.0, 5421000.0, 310.0);
/// The view's scene origin, which differs from the drawing's.
inline const Origin kViewOrigin(512040.0, 5421010.0, 300.0);

/// Layers 0 (default), 1 "walls" and 2 "kerbs"; on each of layers 1 and 2 two lines, a circle, two points and a
/// measurement; lines and points alternate between the layers.
void fillDrawing(MorvaneGeometryData& data);

inline RenderUtility::SimplePoint simplePoint(float x, float y, float z) {
    RenderUtility::SimplePoint point;
    point.position = {x, y, z};
    return point;
}

/// Runs the queued calls and the posted events of the machine.
inline void processEvents() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

/// The names of the controller's signals in the order of emission, with the values of the snapper switches.
class SignalLog {
public:
    explicit SignalLog(cad::Controller& controller);

    std::vector<std::string> names;
    std::map<std::string, int> lastValue; ///< Of the signals with a bool, int or enum argument.
    QCursor lastCursor;
    std::shared_ptr<InfoData::AbstractData> lastInfo;

    void clear() {
        names.clear();
        lastValue.clear();
        lastInfo.reset();
    }
    int count(const std::string& name) const { return static_cast<int>(std::ranges::count(names, name)); }
    bool has(const std::string& name) const { return count(name) > 0; }
};

class ControllerTest : public testing::Test {
protected:
    ControllerTest();

    MorvaneGeometryData& data() { return *project->geometryData(); }
    /// Lets the machine start and waits for `started()`.
    void start();
    /// Whether the machine's configuration holds the state of this name.
    bool inState(const QString& name) const;
    /// The top-level state of a tool, to which a test may add transitions.
    QState* toolState(cad::Controller::Tool tool) const;

    void post(QList<QEvent*> events) {
        controller->postSnapperEventCluster(events);
        processEvents();
    }
    void postKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {});
    void postMouse(QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
    void switchTo(int tool) {
        controller->postToolSwitch(tool);
        processEvents();
    }

    std::shared_ptr<MorvaneProject> project = MorvaneProject::create();
    std::shared_ptr<cad::Controller> controller;
};

} // namespace cadtest
