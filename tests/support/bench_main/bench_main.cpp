/*
 * Runs the registered benchmarks, with their flags taken from argv before the isolated home and Qt
 * are set up.
 */
#include "support/common/environment.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const support::IsolatedHome home;
    const QGuiApplication application(argc, argv);
    support::prepareApplication();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
