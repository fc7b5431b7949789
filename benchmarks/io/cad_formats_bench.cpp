/*
 * Times the writing and reading of a drawing of mixed elements, with the format chosen by the
 * file's extension. Both directions use the same generated drawing and a temporary folder that
 * goes when the benchmark ends. Making the drawing, and writing the file that a load reads, happen
 * before the timed loop.
 */
#include "core/progress/approximator.h"
#include "io/object_files.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

/// 100,000 elements: points, circles, texts and polylines of five vertices in equal numbers.
MorvaneGeometryData::Ptr makeDrawing() {
    auto data = std::make_shared<MorvaneGeometryData>();
    for (int i = 0; i < 25'000; ++i) {
        // Lays the elements out in 125 rows of 200, with heights that repeat every 17. Element 201
        // stands one step along both axes, at 500003.7, 5094004.1.
        const Eigen::Vector3d origin(500000 + i % 200 * 3.7, 5094000 + i / 200 * 4.1, 300 + i % 17 * 0.31);
        drawing::Line line;
        // The vertices are small offsets in single precision, a zigzag 2.8 long; the large
        // coordinates stay in the origin, which is held in doubles.
        for (int vertex = 0; vertex < 5; ++vertex)
            line.appendVertex({vertex * 0.7f, vertex % 2 * 0.3f, 0});
        drawing::Circle circle;
        circle.radius = 0.4f;
        drawing::Text text;
        text.text = "Manhole";
        data->addLine(line, origin);
        data->addCircle(circle, origin);
        data->addText(text, origin);
        data->addPoint({}, origin);
    }
    return data;
}

void save(const MorvaneGeometryData& data, const QString& path) {
    Approximator::Root progress;
    saveWithFormat(*geometryDataSaveFormatForExtension(path), data, path, progress, CsHandler::metric());
}

void saveDrawing(benchmark::State& state, const char* name) {
    const QTemporaryDir folder;
    const auto data = makeDrawing();
    for (auto _ : state)
        save(*data, folder.filePath(name));
}

void loadDrawing(benchmark::State& state, const char* name) {
    const QTemporaryDir folder;
    // The load needs a file to read, so it is written here, outside the measured time.
    save(*makeDrawing(), folder.filePath(name));
    for (auto _ : state) {
        Approximator::Root progress;
        MorvaneGeometryData::Ptr data;
        loadGeometryData(*geometryDataFormatForExtension(name), data, folder.filePath(name), progress,
                         CsHandler::metric());
    }
}

BENCHMARK_CAPTURE(saveDrawing, dxf, "a.dxf")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(loadDrawing, dxf, "a.dxf")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(saveDrawing, landXml, "a.xml")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(loadDrawing, landXml, "a.xml")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(saveDrawing, shapefile, "a.shp")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
