// The property panel over a large selection: a rebuild with a read of every cell, as after each move of the
// rubber band, and one edit of all selected points.
#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/cad/panel/properties/property_list_model.h"
#include "view/cad/tools/controller.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPoints = 100'000;

struct SelectedPoints {
    SelectedPoints() {
        std::vector<drawing::Point> points(kPoints);
        for (int k = 0; k < kPoints; ++k) {
            points[std::size_t(k)].location = {float(k % 1000), float(k / 1000), 1.0f};
            points[std::size_t(k)].name = QString("P%1").arg(k);
        }
        project->geometryData()->addPoints(points, {512000, 5421000, 300});
        controller->session().setCurrentTool(cad::Controller::Selection);
        std::set<int> all;
        for (int k = 0; k < kPoints; ++k)
            all.insert(all.end(), k);
        controller->session().applyAreaSelection(false, {}, {}, all, {});
    }

    MorvaneProject::Ptr project = MorvaneProject::create();
    std::shared_ptr<cad::Controller> controller = std::make_shared<cad::Controller>(project);
    CsHandler handler = CsHandler::metric();
};

/// What a view asks of every cell when it paints.
void readAll(const QAbstractItemModel& model, const QModelIndex& parent = {}) {
    for (int row = 0; row < model.rowCount(parent); ++row)
        for (int column = 0; column < 2; ++column) {
            const QModelIndex index = model.index(row, column, parent);
            for (const int role : {Qt::DisplayRole, Qt::DecorationRole, Qt::FontRole, Qt::ToolTipRole})
                benchmark::DoNotOptimize(index.data(role));
            benchmark::DoNotOptimize(model.flags(index));
            if (column == 0)
                readAll(model, index);
        }
}

void rebuildAndPaint(benchmark::State& state) {
    SelectedPoints scene;
    GeomDataPropertyListModel model(&scene.handler, scene.controller, scene.project);
    for (auto _ : state) {
        Q_EMIT scene.controller->selectAreaChanged();
        readAll(model);
        readAll(model); // a second paint reads what the first one found
    }
    state.counters["points"] = kPoints;
}
BENCHMARK(rebuildAndPaint)->Unit(benchmark::kMillisecond);

void renameAll(benchmark::State& state) {
    SelectedPoints scene;
    GeomDataPropertyListModel model(&scene.handler, scene.controller, scene.project);
    int round = 0;
    for (auto _ : state) {
        const QModelIndex attributes = model.index(1, 0);
        model.setData(model.index(0, 1, attributes), QString("R%1").arg(++round));
        readAll(model);
    }
    state.counters["points"] = kPoints;
}
BENCHMARK(renameAll)->Unit(benchmark::kMillisecond);

} // namespace
