// The definition line of the orthoplane box: cloud points and triangles; the info is left as it is.

#include "view/cad/tools/kinds/picking_tool.h"

namespace cad {

template <>
std::unique_ptr<CadTool> makeTool<Controller::OrthoplaneLine>() {
    return std::make_unique<PickingTool>(CadTool::Traits{.setup = {.info = ToolSetup::Info::Unchanged,
                                                                   .cloudPoint = ToolSetup::PointSnapper::On,
                                                                   .volume = std::nullopt,
                                                                   .triangle = true}});
}

} // namespace cad
