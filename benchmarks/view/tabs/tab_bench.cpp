/// How soon a large cloud appears in the point-cloud tab, and what showing one of its classes costs. Run under
/// xvfb-run, or with QT_QPA_PLATFORM=offscreen.
#include "support/common/environment.h"
#include "support/tabs/fake_tab_host.h"
#include "view/tabs/clouds/point_cloud_list_model.h"
#include "view/tabs/clouds/point_cloud_tab.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t kPoints = 50'000'000;

/// Grey points in four classes, as a laser scan of a site would come.
MorvanePointCloud::Ptr largeCloud() {
    auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setName("scan");
    cloud->setOrigin({500000, 5000000, 100});
    auto& points = cloud->storedPoints();
    points.resize(kPoints);
    for (std::size_t index = 0; index < kPoints; ++index) {
        PointXYZRGBL& point = points[index];
        point.setPosition({float(index % 7000) * 0.1f, float(index / 7000) * 0.1f, float(index % 13) * 0.01f});
        point.setRgb(128, 128, 128);
        point.setClassCode(static_cast<std::uint8_t>(index % 4 + 1));
    }
    cloud->resetHistory();
    return cloud;
}

/// From the call that adds the cloud to the row of its last class in the tab's tree.
void addLargeCloud(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        support::FakeTabHost host;
        QvPointCloudTab tab(host);
        tab.show();
        QApplication::processEvents();
        auto cloud = largeCloud();
        state.ResumeTiming();

        host.project()->addPointCloud(cloud);
        QApplication::processEvents();
        const PointCloudListModel& model = tab.treeModel();
        const QModelIndex row = model.index(0, 0, model.index(0, 0));
        if (model.rowCount(row) != 4)
            state.SkipWithError("The classes are not listed");

        state.PauseTiming();
        host.project()->removePointClouds({cloud});
        cloud.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(addLargeCloud)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Hiding and showing one class of the large cloud through its row, and how often the tree was built for it.
void toggleClass(benchmark::State& state) {
    support::FakeTabHost host;
    QvPointCloudTab tab(host);
    tab.show();
    host.project()->addPointCloud(largeCloud());
    QApplication::processEvents();
    PointCloudListModel& model = tab.treeModel();
    const int rebuilds = model.rebuildCount();
    bool shown = false;
    for (auto _ : state) {
        const QModelIndex classRow = model.index(1, 0, model.index(0, 0, model.index(0, 0)));
        model.setData(classRow, shown ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        QApplication::processEvents();
        shown = !shown;
    }
    state.counters["rebuilds"] = model.rebuildCount() - rebuilds;
}
BENCHMARK(toggleClass)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const support::IsolatedHome home;
    QApplication application(argc, argv);
    support::prepareApplication();
    registerProjectMetaTypes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
