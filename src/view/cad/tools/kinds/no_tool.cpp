// No tool: the arrow cursor, no snappers, no info; leaving it forgets the hover only.

#include "view/cad/tools/kinds/cad_tool.h"

namespace cad {

namespace {

class NoTool : public CadTool {
    using CadTool::CadTool;

    void leave(Session& session) const override { session.clearHoveredItem(); }
};

} // namespace

std::unique_ptr<CadTool> makeNoTool() {
    return std::make_unique<NoTool>(
        CadTool::Traits{.setup = {.cursor = ToolSetup::Cursor::Arrow, .info = ToolSetup::Info::Off}});
}

} // namespace cad
