/// The import dialogs over big files: the preview must open within a second whatever the size, and an import through
/// the dialog must take no longer than the importer alone, as a script runs it. Run under Xvfb:
/// `xvfb-run -a build/bin/bench_view_popups`. TOLLVIK_BENCH_BYTES sets the size of the big file (1 GiB).
#include "core/progress/approximator.h"
#include "crs/cs_handler.h"
#include "io/importers/generic_point_cloud_importer.h"
#include "project/cloud/point_cloud.h"
#include "project/project.h"
#include "support/common/environment.h"
#include "support/host/fake_host.h"
#include "view/popups/crs/crs_selector_widget.h"
#include "view/popups/import/frozen_table.h"
#include "view/popups/import/load_point_cloud_dialog.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kDefaultBytes = qint64(1) << 30;
constexpr int kImportedLines = 10'000'000;

/// Coloured points on a 0.07 m grid at real map coordinates, until the file has `bytes`.
QString writePoints(const QTemporaryDir& folder, const QString& name, qint64 bytes, qint64 lines) {
    QByteArray block;
    for (int i = 0; i < 20'000; ++i)
        block += QString::asprintf("%.3f %.3f %.3f %d %d %d\n", 500000 + i % 2000 * 0.071, 5094000 + i / 2000 * 0.053,
                                   300 + i % 977 * 0.01, i % 256, i % 251, i % 241)
                     .toUtf8();
    const qint64 linesPerBlock = 20'000;
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    for (qint64 written = 0; (bytes > 0 && file.size() < bytes) || (lines > 0 && written < lines);
         written += linesPerBlock)
        file.write(block);
    file.close();
    return file.fileName();
}

const QTemporaryDir& folder() {
    static const QTemporaryDir dir;
    return dir;
}

qint64 bigFileBytes() {
    const qint64 bytes = qEnvironmentVariableIntValue("TOLLVIK_BENCH_BYTES");
    return bytes > 0 ? bytes : kDefaultBytes;
}

/// Until the dialog is on show with its preview filled. Must stay below 1 s.
void PreviewOfABigFile(benchmark::State& state) {
    static const QString path = writePoints(folder(), "big.txt", bigFileBytes(), 0);
    const auto project = MorvaneProject::create();
    support::FakeHost host;
    for (auto _ : state) {
        std::shared_ptr<MorvanePointCloud> cloud;
        LoadPointCloudDialog dialog(host, CsHandler::metric(), &cloud, project, path);
        dialog.show();
        QApplication::processEvents();
        if (dialog.previewTable().rowCount() != 51)
            state.SkipWithError("The preview is incomplete");
    }
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(PreviewOfABigFile)->Unit(benchmark::kMillisecond)->UseRealTime();

const QString& importedFile() {
    static const QString path = writePoints(folder(), "points.txt", 0, kImportedLines);
    return path;
}

/// What a script does.
void ImportByTheImporter(benchmark::State& state) {
    for (auto _ : state) {
        auto cloud = std::make_shared<MorvanePointCloud>();
        GenericPointCloudImporter importer(&cloud);
        importer.setDefaults();
        importer.setFileName(importedFile());
        importer.setSettings(LocalCsSettings{});
        Approximator::Root progress;
        if (importer.import(&progress, nullptr) != DsvImporter::Success)
            state.SkipWithError("The import failed");
        cloud->resetHistory();
    }
    state.SetItemsProcessed(state.iterations() * kImportedLines);
}
BENCHMARK(ImportByTheImporter)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same file from the click on Import, through the runner and its progress dialog. Must be within 10 % of the
/// importer alone.
void ImportThroughTheDialog(benchmark::State& state) {
    const auto project = MorvaneProject::create();
    support::FakeHost host;
    for (auto _ : state) {
        state.PauseTiming();
        std::shared_ptr<MorvanePointCloud> cloud;
        LoadPointCloudDialog dialog(host, CsHandler::metric(), &cloud, project, importedFile());
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.show();
        dialog.crsSelectorWidget().localRadio().click();
        QApplication::processEvents();
        state.ResumeTiming();
        dialog.importPushButton().click();
        if (!cloud || cloud->size() != std::size_t(kImportedLines))
            state.SkipWithError("The import failed");
    }
    state.SetItemsProcessed(state.iterations() * kImportedLines);
}
BENCHMARK(ImportThroughTheDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const support::IsolatedHome home;
    const QApplication application(argc, argv);
    support::prepareApplication();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
