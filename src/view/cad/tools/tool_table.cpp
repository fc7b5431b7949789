#include "view/cad/tools/tool_table.h"

#include "view/cad/tools/kinds/cad_tool.h"

#include <array>
#include <cassert>
#include <utility>

namespace cad {

namespace {

using Factory = std::unique_ptr<CadTool> (*)();

constexpr std::pair<Controller::Tool, Factory> kRows[] = {
    {Controller::NoTool, makeTool<Controller::NoTool>},
    {Controller::Edit, makeTool<Controller::Edit>},
    {Controller::Selection, makeTool<Controller::Selection>},
    {Controller::DrawLine, makeTool<Controller::DrawLine>},
    {Controller::DrawCircle, makeTool<Controller::DrawCircle>},
    {Controller::DrawPoint, makeTool<Controller::DrawPoint>},
    {Controller::Measure, makeTool<Controller::Measure>},
    {Controller::MeasureArea, makeTool<Controller::MeasureArea>},
    {Controller::PointSnapping, makeTool<Controller::PointSnapping>},
    {Controller::ColorPick, makeTool<Controller::ColorPick>},
    {Controller::VolumeSurface, makeTool<Controller::VolumeSurface>},
    {Controller::OrthoplaneLine, makeTool<Controller::OrthoplaneLine>},
    {Controller::Trim, makeTool<Controller::Trim>},
    {Controller::Extend, makeTool<Controller::Extend>},
    {Controller::Intersect, makeTool<Controller::Intersect>},
};
static_assert(std::size(kRows) == kToolCount, "one row for each tool id");

const std::array<std::unique_ptr<CadTool>, kToolCount>& tools() {
    static const auto table = [] {
        std::array<std::unique_ptr<CadTool>, kToolCount> made;
        for (const auto& [id, make] : kRows)
            made[static_cast<std::size_t>(id)] = make();
        return made;
    }();
    return table;
}

} // namespace

const CadTool& toolOf(int id) {
    const auto& table = tools();
    assert(id >= 0 && id < kToolCount && table[static_cast<std::size_t>(id)]);
    return *table[static_cast<std::size_t>(id)];
}

ToolbarEntry toolbarEntry(int id) {
    return toolOf(id).toolbarEntry();
}

} // namespace cad
