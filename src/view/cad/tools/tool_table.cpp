/*
 * Builds one shared instance of each tool on first use and finds it by id. The rows pair an id
 * with a factory; the lookup table is filled from them once, and later calls just index it. The
 * tool-bar entry comes from the tool itself.
 */
#include "view/cad/tools/tool_table.h"

#include "view/cad/tools/kinds/cad_tool.h"

#include <array>
#include <cassert>
#include <utility>

namespace cad {

namespace {

using Factory = std::unique_ptr<CadTool> (*)();

constexpr std::pair<Controller::Tool, Factory> kRows[] = {
    {Controller::NoTool, makeNoTool},
    {Controller::Edit, makeEditTool},
    {Controller::Selection, makeSelectionTool},
    {Controller::DrawLine, makeLineTool},
    {Controller::DrawCircle, makeCircleTool},
    {Controller::DrawPoint, makePointTool},
    {Controller::Measure, makeMeasureTool},
    {Controller::MeasureArea, makeMeasureAreaTool},
    {Controller::PointSnapping, makePointSnappingTool},
    {Controller::ColorPick, makeColorPickTool},
    {Controller::VolumeSurface, makeVolumeSurfaceTool},
    {Controller::OrthoplaneLine, makeOrthoplaneLineTool},
    {Controller::Trim, makeTrimTool},
    {Controller::Extend, makeExtendTool},
    {Controller::Intersect, makeIntersectTool},
};
// Checks the number of rows, not their ids: a repeated id would leave another slot null, which the
// assert in toolOf catches in debug builds when that slot is looked up.
static_assert(std::size(kRows) == kToolCount, "one row for each tool id");

const std::array<std::unique_ptr<CadTool>, kToolCount>& tools() {
    static const auto table = [] {
        std::array<std::unique_ptr<CadTool>, kToolCount> made;
        // Slots follow the id, not the row position, so the rows may stand in any order.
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
