// The line tool: draws lines, with a point on each vertex when the tool's template asks for it.

#include "view/cad/tools/kinds/polyline_drawing_tool.h"

namespace cad {

std::unique_ptr<CadTool> makeLineTool() {
    return std::make_unique<PolylineDrawingTool<drawing::Line>>(
        PolylineDrawingTool<drawing::Line>::Options{.idleHoverMovesVertex = true,
                                                    .clickPassesAlt = true,
                                                    .toolbarEntry = {"draw_line_tool", ":/icon_cad_tool_draw_line"}});
}

} // namespace cad
