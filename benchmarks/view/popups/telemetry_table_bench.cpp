/// The telemetry table of a big flight: filling it, which every change of the telemetry repeats, must not stall the
/// window. Run under Xvfb: `xvfb-run -a build/bin/bench_view_popups --benchmark_filter=Telemetry`.
#include "crs/crs.h"
#include "crs/cs_handler.h"
#include "crs/epsg/registries.h"
#include "project/project.h"
#include "support/host/fake_host.h"
#include "view/popups/images/show_telemetry_dialog.h"

#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {

std::shared_ptr<MorvaneProject> flightOf(int images) {
    auto project = MorvaneProject::create();
    crs::loadEpsgDatabase();
    project->setProjection(MorvaneCRS::fromUserInput("EPSG:32633"));
    MorvaneImageSet& set = *project->imageSet();
    Bundle& bundle = *set.bundle();
    for (int id = 0; id < images; ++id) {
        const auto view = std::uint64_t(id);
        bundle.views[view] = {
            .image_path = QString("DJI_%1.JPG").arg(id, 5, 10, QChar('0')), .id_view = view, .id_pose = view};
        BundlePosePrior& prior = bundle.poses_prior[view];
        prior.position = {500000.0 + id % 100 * 12.5, 5100000.0 + id / 100 * 9.5, 420};
        prior.position_precision = {0.05, 0.05, 0.1};
        prior.height_above_ground_level = 120;
    }
    set.syncMetadataWithViews();
    return project;
}

/// One rebuild of the whole table, as after an edit.
void TelemetryTableFill(benchmark::State& state) {
    const auto project = flightOf(int(state.range(0)));
    support::FakeHost host;
    ShowTelemetryDialog dialog(host, CsHandler::metric(), project, false);
    for (auto _ : state)
        dialog.fillTable();
    if (dialog.findChild<QTableWidget*>()->rowCount() != state.range(0))
        state.SkipWithError("Rows are missing");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TelemetryTableFill)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
