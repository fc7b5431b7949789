// The definition line of the orthoplane box: cloud points and triangles; the info is left as it is.

#include "view/cad/tools/kinds/picking_tool.h"

namespace cad {

namespace {

class OrthoplaneLineTool : public PickingTool {
public:
    OrthoplaneLineTool()
        : PickingTool({.info = ToolSetup::Info::Unchanged, .volume = std::nullopt, .triangle = true}) {}
};

} // namespace

std::unique_ptr<CadTool> makeOrthoplaneLineTool() {
    return std::make_unique<OrthoplaneLineTool>();
}

} // namespace cad
