// The exports of an orthophoto and of a surface model at the size of a real flight: the time of each, its longest
// stand of the bar, and the cores that it kept busy (the CPU time beside the real time).
//
// TOLLVIK_BENCH_ORTHOPHOTO names a GeoTIFF orthophoto to export; TOLLVIK_BENCH_REPEAT lays it that many times across
// and down in one tile, for an orthophoto of a larger flight. TOLLVIK_BENCH_KEEP names a folder that keeps the files,
// to compare them between builds. Without an orthophoto, one of 5088 pixels a side is drawn.

#include "core/progress/approximator.h"
#include "crs/cs_handler.h"
#include "io/kml/kmz_overlay_format.h"
#include "io/orthophoto_files.h"
#include "io/raster/elevation_format.h"
#include "io/raster/orthophoto_formats.h"
#include "project/mesh/mesh_cloud.h"
#include "support/bench_main/bar_watch.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

constexpr int kDrawnSide = 5088;
/// Of the place of the beach's orthophoto, in WGS 84 / UTM zone 15N.
constexpr int kSystem = 32615;
const QPointF kCorner(576666.31, 5188208.41);
constexpr double kPixel = 0.018333333333333;

MorvaneDOF::Ptr drawnOrthophoto() {
    QImage image(kDrawnSide, kDrawnSide, QImage::Format_RGBA8888);
    std::minstd_rand random;
    for (int y = 0; y < image.height(); ++y) {
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            const double field = 40 * std::sin(x / 300.0) * std::cos(y / 410.0);
            const uchar grain = uchar(random() % 24 + field + 40);
            std::ranges::copy(std::array<uchar, 4>{uchar(90 + grain), uchar(110 + grain), uchar(60 + grain), 255},
                              pixel);
        }
    }
    MorvaneDOF::Subimages tiles;
    tiles.emplace_back(image, QPoint());
    return MorvaneDOF::create(std::move(tiles), makeWorldInfo(kPixel, -kPixel, kCorner));
}

/// The orthophoto `times` times across and down, in one tile as the orthophotos of a flight are made.
MorvaneDOF::Ptr repeated(const MorvaneDOF& orthophoto, int times) {
    if (times <= 1)
        return nullptr;
    const QImage one = orthophoto.subimages().front().image->toImage().convertToFormat(QImage::Format_RGBA8888);
    QImage all(one.width() * times, one.height() * times, QImage::Format_RGBA8888);
    all.fill(Qt::transparent);
    QPainter painter(&all);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = 0; y < times; ++y)
        for (int x = 0; x < times; ++x)
            painter.drawImage(x * one.width(), y * one.height(), one.mirrored(x % 2 == 1, y % 2 == 1));
    painter.end();
    MorvaneDOF::Subimages tiles;
    tiles.emplace_back(std::make_unique<LosslessImageContainer>(all), QPoint());
    return MorvaneDOF::create(std::move(tiles), orthophoto.worldInfo());
}

const MorvaneDOF& orthophoto() {
    static const MorvaneDOF::Ptr kept = [] {
        const QString path = qEnvironmentVariable("TOLLVIK_BENCH_ORTHOPHOTO");
        MorvaneDOF::Ptr loaded;
        if (path.isEmpty()) {
            loaded = drawnOrthophoto();
        } else {
            Approximator::Root progress;
            loaded = loadDOF(*dofFormatForExtension(path), path, progress, CsHandler::metric());
        }
        const MorvaneDOF::Ptr larger = repeated(*loaded, qEnvironmentVariableIntValue("TOLLVIK_BENCH_REPEAT"));
        return larger ? larger : loaded;
    }();
    return *kept;
}

/// A smooth terrain with a hole, of as many cells a side as the orthophoto has pixels over four.
MorvaneMeshCloud surfaceModel() {
    const int side = std::max(orthophoto().extent().width() / 4, 1);
    MorvaneMeshCloud dsm(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            dsm.grid()(y, x) = std::hypot(x - side / 2, y - side / 2) < side / 20
                                   ? MorvaneMeshCloud::kNoData
                                   : 12.5 * std::sin(x / 97.0) + 8 * std::cos(y / 61.0) + 0.001 * x;
    dsm.setCellSize(4 * kPixel);
    dsm.setOrigin({kCorner.x(), kCorner.y() - side * 4 * kPixel, 250});
    return dsm;
}

QString outputFolder(const QTemporaryDir& temporary) {
    const QString keep = qEnvironmentVariable("TOLLVIK_BENCH_KEEP");
    if (keep.isEmpty())
        return temporary.path();
    QDir().mkpath(keep);
    return keep;
}

const CsHandler& handler() {
    static const CsHandler kHandler =
        CsHandler::fromCrs(MorvaneCRS::fromAuthorityCode("EPSG", QString::number(kSystem)), CsHandler::metric());
    return kHandler;
}

/// Times one save, with its longest stand of the bar.
template <class Save>
void timeSave(benchmark::State& state, const Save& save) {
    const QTemporaryDir temporary;
    const QString folder = outputFolder(temporary);
    double longest = 0;
    for (auto _ : state) {
        Approximator::Root progress;
        support::BarWatch watch(progress);
        save(folder, progress);
        watch.finish();
        longest = watch.longestSeconds();
        state.counters["longestStandFrom"] = watch.longestFromSeconds();
    }
    state.counters["longestStand"] = longest;
    state.counters["side"] = orthophoto().extent().width();
    reportPeakMemory(state);
}

void saveOrthophoto(benchmark::State& state, const char* name, const LoadSaveFormat<MorvaneDOF>::Ptr& format) {
    orthophoto();
    timeSave(state, [&](const QString& folder, Approximator::Proxy& progress) {
        saveDOF(*format, orthophoto(), QDir(folder).filePath(name), progress, handler());
    });
}

void exportGeoTiff(benchmark::State& state) {
    saveOrthophoto(state, "whole.tif", dofSaveFormatForExtension("a.tif"));
}
BENCHMARK(exportGeoTiff)->Apply(runOnce);

/// In parts of 2048 pixels a side.
void exportGeoTiffParts(benchmark::State& state) {
    const auto format = std::make_shared<TIFLoadSaveFormat<MorvaneDOF>>();
    format->maxTileSize = 2048;
    saveOrthophoto(state, "parts.tif", format);
}
BENCHMARK(exportGeoTiffParts)->Apply(runOnce);

/// At half the orthophoto's own resolution.
void exportGeoTiffResampled(benchmark::State& state) {
    const auto format = std::make_shared<TIFLoadSaveFormat<MorvaneDOF>>();
    format->resolution = 2 * orthophoto().pixelWidth();
    saveOrthophoto(state, "resampled.tif", format);
}
BENCHMARK(exportGeoTiffResampled)->Apply(runOnce);

void exportJpegWithWorldFile(benchmark::State& state) {
    saveOrthophoto(state, "whole.jpg", dofSaveFormatForExtension("a.jpg"));
}
BENCHMARK(exportJpegWithWorldFile)->Apply(runOnce);

void exportPngWithWorldFile(benchmark::State& state) {
    saveOrthophoto(state, "whole.png", dofSaveFormatForExtension("a.png"));
}
BENCHMARK(exportPngWithWorldFile)->Apply(runOnce);

void exportKmz(benchmark::State& state) {
    const auto format = std::make_shared<KMLLoadSaveFormat<MorvaneDOF>>();
    format->crs = MorvaneCRS::fromAuthorityCode("EPSG", QString::number(kSystem));
    saveOrthophoto(state, "whole.kmz", format);
}
BENCHMARK(exportKmz)->Apply(runOnce);

void exportSurfaceModel(benchmark::State& state) {
    const MorvaneMeshCloud dsm = surfaceModel();
    timeSave(state, [&](const QString& folder, Approximator::Proxy& progress) {
        const auto status = TIFLoadSaveFormat<MorvaneMesh>().save(
            {QDir(folder).filePath("dsm.tif"), &progress, std::make_shared<CsHandler>(handler())}, dsm);
        status.throwIfFailed(QDir(folder).filePath("dsm.tif"));
    });
    state.counters["cells"] = double(dsm.grid().size());
}
BENCHMARK(exportSurfaceModel)->Apply(runOnce);

} // namespace
