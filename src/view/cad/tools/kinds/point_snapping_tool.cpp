// The point snapping tool of the 3D view's point picking: cloud points and triangles, with their info.

#include "view/cad/tools/kinds/picking_tool.h"

namespace cad {

namespace {

class PointSnappingTool : public PickingTool {
public:
    PointSnappingTool() : PickingTool({.info = ToolSetup::Info::On, .triangle = true}) {}
};

} // namespace

std::unique_ptr<CadTool> makePointSnappingTool() {
    return std::make_unique<PointSnappingTool>();
}

} // namespace cad
