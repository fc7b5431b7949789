// The trim tool: a click cuts the hovered line or measurement between the two neighbouring crossings.

#include "view/cad/tools/kinds/function_tool.h"
#include "view/cad/tools/polyline_functions.h"

namespace cad {

namespace {

using namespace flows;

class TrimTool : public CadTool {
public:
    ToolSetup setup() const override { return ToolSetup::functionSnappers(Snappers::Trim); }
    const char* initialStateName() const override { return "picking"; }
    ToolbarEntry toolbarEntry() const override { return {"function_trim", ":/icon_cad_tool_function_trim"}; }

    void buildFlow(MachineBuilder& builder, const MachineBuilder::ToolStates& states) const override {
        buildFunctionFlow<GeomdataTrimEvent>(
            builder, states.initial, [](Session& session, const GeomdataTrimEvent& event) {
                if (isShownCandidate<HoveredItems::TrimParams>(session, event))
                    PolylineFunctions(session).applyTrim(event.kind, event.index, event.vertexA, event.vertexB,
                                                         event.cutA, event.cutB, event.origin);
            });
    }
};

} // namespace

template <>
std::unique_ptr<CadTool> makeTool<Controller::Trim>() {
    return std::make_unique<TrimTool>();
}

} // namespace cad
