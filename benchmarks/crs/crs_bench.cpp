/*
 * Times coordinate conversion, with and without a height system in the target, and the loading of
 * the EPSG database and of the presets. The converter is made before its timed loop, while each
 * load starts afresh inside its own.
 */
#include "crs/converters.h"
#include "crs/epsg/fb_loader.h"
#include "crs/presets.h"

#include <benchmark/benchmark.h>

namespace {

/// Must stay under 1.5 s.
void ConvertMillionPoints(benchmark::State& state, const char* target) {
    const CrsUtils::PointConverter convert = CrsUtils::makeOperationConverter(
        MorvaneCRS::Operation::best(MorvaneCRS::fromUserInput("EPSG:4326"), MorvaneCRS::fromUserInput(target)));
    for (auto _ : state) {
        double x = 0, y = 0, z = 0;
        // The steps of 1e-8 degrees keep the million points within 0.01 degrees, from 15 to 15.01
        // east and 46 to 46.01 north.
        for (int i = 0; i < 1'000'000; ++i)
            benchmark::DoNotOptimize(convert(15 + i * 1e-8, 46 + i * 1e-8, 300, x, y, z));
    }
}
BENCHMARK_CAPTURE(ConvertMillionPoints, Utm, "EPSG:32633")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertMillionPoints, UtmWithGeoid, "EPSG:32633+5773")->Unit(benchmark::kMillisecond);

/// Must stay under 100 ms.
void LoadEpsgDatabase(benchmark::State& state) {
    for (auto _ : state) {
        crs::Registries registries;
        const crs::FbLoader loader(registries);
    }
}
BENCHMARK(LoadEpsgDatabase)->Unit(benchmark::kMillisecond);

void LoadPresets(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CrsUtils::Preset::loadAll());
}
BENCHMARK(LoadPresets)->Unit(benchmark::kMillisecond);

} // namespace
