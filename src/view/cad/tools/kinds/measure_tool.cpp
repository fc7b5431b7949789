// The measure tool: draws measurements, whose labels show the values its template asks for.

#include "view/cad/tools/kinds/polyline_drawing_tool.h"

namespace cad {

std::unique_ptr<CadTool> makeMeasureTool() {
    using Tool = PolylineDrawingTool<drawing::Measurement>;
    return std::make_unique<Tool>(Tool::Options{.idleHoverMovesVertex = false,
                                                .clickPassesAlt = false,
                                                .toolbarEntry = {"measure_tool", ":/icon_cad_tool_measure"}});
}

} // namespace cad
