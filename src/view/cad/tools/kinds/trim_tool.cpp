// The trim tool: a click cuts the hovered line or measurement between the two neighbouring crossings.

#include "view/cad/tools/kinds/function_tool.h"

namespace cad {

std::unique_ptr<CadTool> makeTrimTool() {
    return std::make_unique<FunctionTool<GeomdataTrimEvent, HoveredItems::TrimParams>>(
        Snappers::Trim, ToolbarEntry{"function_trim", ":/icon_cad_tool_function_trim"},
        [](PolylineFunctions& functions, const GeomdataTrimEvent& event) {
            functions.applyTrim(event.kind, event.index, event.vertexA, event.vertexB, event.cutA, event.cutB,
                                event.origin);
        });
}

} // namespace cad
