/*
 * Times pulling still frames out of a video with two strategies, a fixed step and `Smart`. ffmpeg
 * encodes the clip into a temporary folder before the timed loop, so the encoding is not measured.
 * Missing test data or a failed encoding skips the benchmark with an error.
 */
#include "core/progress/approximator.h"
#include "support/bench_main/run_once.h"
#include "support/common/environment.h"
#include "video/image_extractor.h"
#include "video/smart.h"

#include <benchmark/benchmark.h>

using namespace ImageExtraction;

namespace {

/// Pans over a real photograph at 1080p, 30 frames a second and a drone's bit rate. "played" counts the seconds of
/// video that one second gets through.
void extract(benchmark::State& state, const std::shared_ptr<ImageExtractorStrategy>& strategy, int seconds) {
    if (support::testDataPath().isEmpty())
        return state.SkipWithError("TOLLVIK_TEST_DATA is not set");
    const QTemporaryDir folder;
    const QString video = folder.filePath("pan.mp4");
    const QString photograph = QDir(support::testDataPath("beach/photos")).entryInfoList(QDir::Files)[0].filePath();
    // The loop filter repeats the one picture endlessly, so `-t` ends the clip. The crop shifts 6
    // pixels a frame: in 10 seconds x reaches 6 * 299 = 1794. Options are split at spaces, so no
    // filter may contain one.
    const QString options = "-vf loop=-1:1,crop=1920:1080:6*n:500,setpts=N/30/TB -r 30 -c:v libx264 -preset veryfast "
                            "-b:v 40M -g 30 -pix_fmt yuv420p -t %1";
    if (support::runTool("ffmpeg", QStringList{"-i", photograph} + options.arg(seconds).split(' ') << video).exitCode)
        return state.SkipWithError("ffmpeg failed");

    for (auto _ : state) {
        ImageExtractor extractor;
        extractor.setVideo(video);
        extractor.setStrategy(strategy);
        extractor.setOutputDirectory(folder.filePath("frames"));
        Approximator::Root progress;
        state.counters["frames"] = double(extractor.run(progress).size());
    }
    // 10 seconds of video extracted in 2 seconds give 5.
    state.counters["played"] = {double(seconds), benchmark::Counter::kIsIterationInvariantRate};
}

BENCHMARK_CAPTURE(extract, everyTenthFrame, std::make_shared<NthFrame>(10), 10)->Apply(runOnce);
BENCHMARK_CAPTURE(extract, automatic, std::make_shared<Smart>(), 2)->Apply(runOnce);

} // namespace
