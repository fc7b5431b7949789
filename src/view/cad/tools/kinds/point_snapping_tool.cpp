// The point snapping tool of the 3D view's point picking: cloud points and triangles, with their info.

#include "view/cad/tools/kinds/picking_tool.h"

namespace cad {

template <>
std::unique_ptr<CadTool> makeTool<Controller::PointSnapping>() {
    return std::make_unique<PickingTool>(CadTool::Traits{
        .setup = {.info = ToolSetup::Info::On, .cloudPoint = ToolSetup::PointSnapper::On, .triangle = true}});
}

} // namespace cad
