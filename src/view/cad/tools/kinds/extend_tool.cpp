// The extend tool: a click lengthens the hovered end segment of a line or measurement to the next crossing.

#include "view/cad/tools/kinds/function_tool.h"
#include "view/cad/tools/polyline_functions.h"

namespace cad {

namespace {

using namespace flows;

class ExtendTool : public CadTool {
public:
    ToolSetup setup() const override { return ToolSetup::functionSnappers(Snappers::Extend); }
    const char* initialStateName() const override { return "picking"; }
    ToolbarEntry toolbarEntry() const override { return {"function_extend", ":/icon_cad_tool_function_extend"}; }

    void buildFlow(MachineBuilder& builder, const MachineBuilder::ToolStates& states) const override {
        buildFunctionFlow<GeomdataExtendEvent>(
            builder, states.initial, [](Session& session, const GeomdataExtendEvent& event) {
                if (isShownCandidate<HoveredItems::ExtendParams>(session, event))
                    PolylineFunctions(session).applyExtend(event.kind, event.index, event.vertexA, event.point,
                                                           event.origin);
            });
    }
};

} // namespace

template <>
std::unique_ptr<CadTool> makeTool<Controller::Extend>() {
    return std::make_unique<ExtendTool>();
}

} // namespace cad
