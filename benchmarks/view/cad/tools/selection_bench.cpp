/// The two operations of the selection tool whose cost grows with the drawing: select similar over a drawing of
/// 100,000 lines (the target is at most 50 ms), and the move of 10,000 selected lines (at most 100 ms), each
/// including the controller's follow-up of the CAD data's change signal.
#include "project/project.h"
#include "view/cad/tools/controller.h"
#include "view/cad/tools/polylines.h"

#include <benchmark/benchmark.h>

namespace {

const Origin kOrigin(512040.0, 5421010.0, 300.0);

std::shared_ptr<MorvaneProject> projectWithLines(int count) {
    auto project = MorvaneProject::create();
    MorvaneGeometryData& data = *project->geometryData();
    std::vector<drawing::Line> lines;
    lines.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        drawing::Line line = data.createLine();
        line.layerId = MorvaneGeometryData::kDefaultLayer;
        for (int v = 0; v < 3; ++v)
            line.appendVertex({float(i % 1000), float(i / 1000 + v), 1});
        lines.push_back(std::move(line));
    }
    data.addLines(std::move(lines), kOrigin);
    return project;
}

void selectSimilar(benchmark::State& state) {
    const auto project = projectWithLines(int(state.range(0)));
    cad::Controller controller(project);
    cad::Polylines<drawing::Line>(controller.session()).edit(false, 0);
    for (auto _ : state)
        controller.session().selectSimilar(true);
    if (controller.session().selectedIndices(cad::LineElement).size() != std::size_t(state.range(0)))
        state.SkipWithError("not every line was selected");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(selectSimilar)->Arg(100'000)->Unit(benchmark::kMillisecond);

void moveSelection(benchmark::State& state) {
    const int selected = int(state.range(0));
    const auto project = projectWithLines(2 * selected);
    cad::Controller controller(project);
    std::set<int> indices;
    for (int i = 0; i < selected; ++i)
        indices.insert(2 * i);
    controller.session().applyAreaSelection(false, indices, {}, {}, {});
    double direction = 1;
    for (auto _ : state) {
        controller.session().setMoveOrigin(kOrigin);
        controller.session().setMoveTarget(kOrigin + Eigen::Vector3d(direction * 2.5, 0, 0));
        controller.session().moveSelection();
        direction = -direction;
    }
    if (controller.session().selectedIndices(cad::LineElement).size() != std::size_t(selected))
        state.SkipWithError("the selection did not survive the move");
    state.SetItemsProcessed(state.iterations() * selected);
}
BENCHMARK(moveSelection)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
