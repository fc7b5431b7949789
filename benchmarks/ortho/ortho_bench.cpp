// Run one at a time to read its peak memory.
#include "core/files/folders.h"
#include "core/progress/approximator.h"
#include "image/raster/image_container.h"
#include "ortho/dsm/dsm_calculation.h"
#include "ortho/mosaic/orthophoto_calculation.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "ortho/true_ortho/true_orthophoto_cost.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "project/project.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>

#include <mutex>
#include <random>

namespace {

MorvaneMeshCloud::Ptr calculateDsm(const MorvaneCloud::Ptr& cloud, float cellSize) {
    const MorDsmCalculation::Options options{.cellSize = cellSize, .cloud = cloud};
    Approximator::Root progress;
    return MorDsmCalculation(std::make_shared<MorDsmCalculation::Options>(options)).run(progress);
}

/// 2000 x 2000 cells from 50 million points in random order, around a lake of a given radius in cells. Target: 20 s.
void dsmOf50MillionPoints(benchmark::State& state) {
    constexpr std::size_t kPoints = 50'000'000;
    const float lakeRadius = 0.1f * float(state.range(0));
    const auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setOrigin({500'000, 5'000'000, 300});
    cloud->storedPoints().reserve(kPoints);
    std::minstd_rand random;
    std::uniform_real_distribution<float> coordinate(-100, 100);
    while (cloud->pointCount() < kPoints) {
        const float x = coordinate(random), y = coordinate(random);
        if (x * x + y * y >= lakeRadius * lakeRadius)
            cloud->storedPoints().push_back({.x = x, .y = y, .z = x * y / 1000, .color = QRgb(random())});
    }
    cloud->resetHistory();
    for (auto _ : state)
        state.counters["nodes"] = double(calculateDsm(cloud, 0.1f)->size());
    reportPeakMemory(state);
}
BENCHMARK(dsmOf50MillionPoints)->ArgName("lake")->Arg(0)->Arg(600)->Apply(runOnce);

MorvaneCloud::Ptr tiePoints(const Bundle& bundle) {
    const auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setOrigin(bundle.poses.begin()->second.center());
    for (const auto& [id, landmark] : bundle.landmarks)
        cloud->storedPoints().emplace_back().setPosition((landmark.position - cloud->origin()).cast<float>());
    cloud->resetHistory();
    return cloud;
}

/// The oriented project that TOLLVIK_BENCH_PROJECT names, with a surface model of 10 cm cells from its first cloud or
/// else its tie points; null, and the benchmark skipped, without one.
std::shared_ptr<MorvaneProject> benchProject(benchmark::State& state, MorDofCalculationOptions& options) {
    const QString path = qEnvironmentVariable("TOLLVIK_BENCH_PROJECT");
    if (path.isEmpty()) {
        state.SkipWithError("TOLLVIK_BENCH_PROJECT is not set");
        return nullptr;
    }
    const auto project = MorvaneProject::load(path);
    const MorvaneImageSet::Ptr& images = project->imageSet();
    const auto cloud = project->pointClouds().empty() ? tiePoints(*images->bundle()) : project->pointClouds().front();
    options = {.dsm = calculateDsm(cloud, 0.1f), .imageSet = images, .resolution = int(state.range(0))};
    return project;
}

/// Of the bench project. The picture goes to the project's results folder. Target for "beach" at resolution 5: 30 s
/// and 4 GB.
void orthophotoOfProject(benchmark::State& state) {
    MorDofCalculationOptions options;
    const auto project = benchProject(state, options);
    if (!project)
        return;
    const MorvaneImageSet::Ptr& images = options.imageSet;
    MorvaneDOF::Ptr orthophoto;
    for (auto _ : state) {
        Approximator::Root progress;
        orthophoto = MorDofCalculation::calculate(options, progress);
    }
    reportPeakMemory(state);
    if (!orthophoto)
        return state.SkipWithError("No image sees the surface");
    state.counters["pixels"] = double(orthophoto->width() * orthophoto->height());
    if (!ensureResultsDirectory(images->baseDirectory()) ||
        !DofManipulation::toImage(*orthophoto)
             .save(resultsDirectory(images->baseDirectory()).filePath("orthophoto.jpg")))
        state.SkipWithError("The picture could not be saved");
}
BENCHMARK(orthophotoOfProject)->ArgName("resolution")->Arg(5)->Arg(20)->Apply(runOnce);

/// The size that the orthophoto dialog shows for the bench project, found in the background. Target: a tenth of a
/// second, so that the label follows the typing.
void orthophotoSizeOfProject(benchmark::State& state) {
    MorDofCalculationOptions options;
    if (!benchProject(state, options))
        return;
    QSize size;
    for (auto _ : state)
        size = MorDofCalculation::imageSize(options);
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
    state.counters["nodes"] = double(options.dsm->grid().size());
}
BENCHMARK(orthophotoSizeOfProject)->ArgName("resolution")->Arg(5)->Unit(benchmark::kMillisecond);

/// The amounts that the time of the drawing follows, and the time that they foresee.
void reportModelledSeconds(benchmark::State& state, const MorvaneMesh& mesh, double pixelSize) {
    const TrueOrthophotoWork work = trueOrthophotoWork(mesh, pixelSize);
    state.counters["megatexels"] = work.texels / 1e6;
    state.counters["blocks"] = double(trueOrthophotoBlocks(work.image));
    state.counters["modelledS"] = trueOrthophotoSeconds(work);
}

/// With TOLLVIK_BENCH_OUTPUT set, writes the picture there as a PNG, to be compared with another build's, and beside
/// it the stored colours and transparency of each compressed tile, as they are.
void saveForComparison(benchmark::State& state, const MorvaneDOF& orthophoto) {
    const QString output = qEnvironmentVariable("TOLLVIK_BENCH_OUTPUT");
    if (output.isEmpty())
        return;
    if (!DofManipulation::toImage(orthophoto).save(output, "PNG", 100))
        state.SkipWithError("The picture could not be saved");
    const auto saveBytes = [&](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            state.SkipWithError("A tile's bytes could not be saved");
    };
    for (std::size_t index = 0; index < orthophoto.subimages().size(); ++index) {
        const auto* tile = dynamic_cast<const CompressedRgbaImageContainer*>(orthophoto.subimages()[index].image.get());
        if (!tile)
            continue;
        saveBytes(QStringLiteral("%1.tile%2.jpg").arg(output).arg(index), tile->rgb().bytes());
        saveBytes(QStringLiteral("%1.tile%2.png").arg(output).arg(index), tile->alpha().bytes());
    }
}

/// The true orthophoto of the bench project's first textured mesh at the resolution in millimetres a pixel, as the
/// reconstruction draws it. Target: all cores busy, and the bar moved at least every 2 s.
void trueOrthophotoOfProject(benchmark::State& state) {
    const QString path = qEnvironmentVariable("TOLLVIK_BENCH_PROJECT");
    if (path.isEmpty())
        return state.SkipWithError("TOLLVIK_BENCH_PROJECT is not set");
    const auto project = MorvaneProject::load(path);
    const auto textured = std::ranges::find_if(project->meshes(), [](const auto& mesh) { return mesh->hasTextures(); });
    if (textured == project->meshes().end())
        return state.SkipWithError("The bench project has no textured mesh");
    const MorvaneMesh& mesh = **textured;
    MorvaneDOF::Ptr orthophoto;
    double longestStand = 0;
    double longestStandAt = 0;
    for (auto _ : state) {
        MeshTrueOrthophotoCalculation calculation(mesh);
        calculation.setPixelSize(double(state.range(0)) / 1000);
        if (!calculation.createSurface())
            return state.SkipWithError("No OpenGL surface");
        Approximator::Root progress;
        QElapsedTimer sinceMove;
        sinceMove.start();
        double lastValue = 0;
        std::mutex reports;
        QObject::connect(&progress, &Approximator::Base::progressChanged, [&](double value) {
            const std::lock_guard lock(reports);
            if (value == lastValue)
                return;
            if (const double stand = sinceMove.restart() / 1000.0; stand > longestStand) {
                longestStand = stand;
                longestStandAt = lastValue;
            }
            lastValue = value;
        });
        orthophoto = calculation.run(&progress);
        if (const double stand = sinceMove.elapsed() / 1000.0; stand > longestStand) {
            longestStand = stand;
            longestStandAt = lastValue;
        }
    }
    reportPeakMemory(state);
    state.counters["photographs"] = double(project->imageSet()->bundle()->views.size());
    state.counters["triangles"] = double(mesh.triangleCount());
    state.counters["textures"] = double(mesh.textures().size());
    state.counters["pixels"] = double(orthophoto->width()) * double(orthophoto->height());
    state.counters["longestStandS"] = longestStand;
    state.counters["longestStandFrom"] = longestStandAt;
    reportModelledSeconds(state, mesh, double(state.range(0)) / 1000);
    saveForComparison(state, *orthophoto);
}
BENCHMARK(trueOrthophotoOfProject)->ArgName("millimetres")->Arg(20)->Apply(runOnce);

/// A rolling terrain of 200 x 240 m far from the coordinates' origin, as a grid of about `triangles` triangles in
/// `textures` strips, each with an atlas of `atlasSide` texels a side compressed as the texturing stores it.
MorvaneMesh::Ptr texturedTerrain(std::int64_t triangles, int textures, int atlasSide) {
    constexpr double kWidth = 200, kHeight = 240;
    const auto mesh = std::make_shared<MorvaneMesh>();
    mesh->setOrigin({500'000, 5'000'000, 300});
    const auto rows = int(std::sqrt(double(triangles) / 2 * kHeight / kWidth));
    const int columns = int(double(triangles) / 2 / rows / textures);
    const double stripWidth = kWidth / textures;
    std::minstd_rand random;
    for (int strip = 0; strip < textures; ++strip) {
        const auto first = std::uint32_t(strip * (rows + 1) * (columns + 1));
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const float u = float(column) / float(columns), v = float(row) / float(rows);
                const auto x = float(stripWidth * (strip + u)), y = float(kHeight * v);
                PointXYZRGBL vertex;
                vertex.setPosition({x, y, 3 * std::sin(x / 17) * std::cos(y / 23) + float(random() % 100) / 1000});
                mesh->addPoint(vertex);
                mesh->uvs().push_back({u, v});
            }
        }
        std::vector<std::int64_t> ids;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const std::uint32_t corner = first + std::uint32_t(row * (columns + 1) + column);
                const std::uint32_t above = corner + std::uint32_t(columns + 1);
                for (const MorvaneMesh::Triangle& triangle :
                     {MorvaneMesh::Triangle{corner, corner + 1, above + 1}, {corner, above + 1, above}}) {
                    ids.push_back(std::int64_t(mesh->triangleCount()));
                    mesh->triangles().push_back(triangle);
                }
            }
        }
        QImage atlas(atlasSide, atlasSide, QImage::Format_ARGB32);
        for (int y = 0; y < atlasSide; ++y) {
            auto* line = reinterpret_cast<QRgb*>(atlas.scanLine(y));
            for (int x = 0; x < atlasSide; ++x)
                line[x] = qRgba(int(random() % 32) + (x >> 6) % 200, (y >> 5) % 220, int(random() % 64) + 90, 255);
        }
        mesh->textures().emplace_back(std::make_unique<CompressedRgbaImageContainer>(atlas), std::move(ids));
    }
    mesh->triangleUvIds() = mesh->triangles();
    mesh->resetHistory();
    return mesh;
}

/// Of a terrain as the reconstruction textures it, at 2 cm a pixel: 10,000 x 12,000 pixels. Millions of triangles,
/// and atlases of 8192 texels a side.
void trueOrthophotoOfTerrain(benchmark::State& state) {
    const auto mesh = texturedTerrain(state.range(0) * 1'000'000, int(state.range(1)), 8192);
    MorvaneDOF::Ptr orthophoto;
    for (auto _ : state) {
        MeshTrueOrthophotoCalculation calculation(*mesh);
        calculation.setPixelSize(0.02);
        if (!calculation.createSurface())
            return state.SkipWithError("No OpenGL surface");
        orthophoto = calculation.run();
    }
    reportPeakMemory(state);
    state.counters["triangles"] = double(mesh->triangleCount());
    state.counters["pixels"] = double(orthophoto->width()) * double(orthophoto->height());
    reportModelledSeconds(state, *mesh, 0.02);
    saveForComparison(state, *orthophoto);
}
BENCHMARK(trueOrthophotoOfTerrain)->ArgNames({"millions", "atlases"})->Args({2, 4})->Apply(runOnce);

} // namespace
