// The extend tool: a click lengthens the hovered end segment of a line or measurement to the next crossing.

#include "view/cad/tools/kinds/function_tool.h"

namespace cad {

std::unique_ptr<CadTool> makeExtendTool() {
    return std::make_unique<FunctionTool<GeomdataExtendEvent, HoveredItems::ExtendParams>>(
        Snappers::Extend, ToolbarEntry{"function_extend", ":/icon_cad_tool_function_extend"},
        [](PolylineFunctions& functions, const GeomdataExtendEvent& event) {
            functions.applyExtend(event.kind, event.index, event.vertexA, event.point, event.origin);
        });
}

} // namespace cad
