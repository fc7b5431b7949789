/*
 * Measures how many text lines a second a point cloud import reads, for one generated file and
 * three kinds of coordinate settings. The file is written before the timed loop, and each pass
 * imports it into a new cloud. The settings come in as a function and are made anew in each pass,
 * so the lookup of the systems and of the operation counts towards the time.
 */
#include "core/progress/approximator.h"
#include "io/importers/generic_point_cloud_importer.h"
#include "project/cloud/point_cloud.h"

#include <benchmark/benchmark.h>

#include <QTemporaryFile>

#include <cstdio>

namespace {

constexpr int kLines = 3'000'000;

void writeColouredPoints(QTemporaryFile& file) {
    file.open();
    for (int i = 0; i < kLines; ++i) {
        char line[80];
        file.write(line, std::snprintf(line, sizeof line, "%.3f %.3f %.3f %d %d %d\n", 500000 + i % 2000 * 0.071,
                                       5094000 + i / 2000 * 0.053, 300 + i % 977 * 0.01, i % 256, i % 251, i % 241));
    }
    // Flushes the buffer, so that the importer, which opens the file by its name, finds every
    // line. The file itself stays until `file` is destroyed.
    file.close();
}

/// Must reach 2 million lines a second.
void ImportTextPointCloud(benchmark::State& state, GenericImporterBase::Settings (*settings)()) {
    QTemporaryFile file;
    writeColouredPoints(file);
    for (auto _ : state) {
        // Declared before the importer, which is given the address of this pointer, so that the
        // pointer outlives it.
        auto cloud = std::make_shared<MorvanePointCloud>();
        GenericPointCloudImporter importer(&cloud);
        importer.setDefaults();
        importer.setFileName(file.fileName());
        importer.setSettings(settings());
        Approximator::Root progress;
        if (importer.import(&progress, nullptr) != DsvImporter::Success)
            state.SkipWithError("The import failed");
    }
    // Makes the reported items lines: 2 million a second means that one pass takes at most 1.5 s.
    state.SetItemsProcessed(state.iterations() * kLines);
}

GenericImporterBase::Settings local() {
    return LocalCsSettings{};
}

GenericImporterBase::Settings reprojected() {
    // The written coordinates lie on the central meridian of UTM zone 33N near 46 degrees north,
    // in Slovenia, whose national grid is the target.
    const MorvaneCRS target = MorvaneCRS::fromUserInput("EPSG:3794");
    return FixedOperationSettings{MorvaneCRS::Operation::best(MorvaneCRS::fromUserInput("EPSG:32633"), target), target};
}

/// Reads the file twice.
GenericImporterBase::Settings autodetected() {
    const MorvaneCRS crs = MorvaneCRS::fromUserInput("EPSG:32633");
    return OperationAutodetectionSettings{crs, crs};
}

BENCHMARK_CAPTURE(ImportTextPointCloud, Local, local)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportTextPointCloud, Reprojected, reprojected)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportTextPointCloud, Autodetected, autodetected)->Unit(benchmark::kMillisecond);

} // namespace
