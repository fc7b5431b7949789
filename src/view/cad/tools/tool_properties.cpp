/*
 * Prepares the area template, guards the vertex-point option and passes geometry reads on to the
 * controller.
 */
#include "view/cad/tools/tool_properties.h"

#include "view/cad/tools/controller.h"

namespace cad {

ToolProperties::ToolProperties(Controller* controller) : controller(controller) {
    areaMeasurement.closed = true;
    for (const auto flag : kMeasurementFlags)
        areaMeasurement.*flag = false;
    // Set after the loop so that it ends up true even if the flag list includes it.
    areaMeasurement.displayArea3d = true;
}

void ToolProperties::setPointOnVertex(bool on) {
    if (tool == 3)
        pointOnVertex = on;
}

const MorvaneGeometryData& ToolProperties::geometryData() const {
    return controller->geometryData();
}

} // namespace cad
