/// The main window while it first shows a mesh read from a file, as the load command hands it to the project, the 3D
/// view fitted to it: the longest that its thread handled no event (`longestStallMs`) over the first `kWatchMs`, and
/// how many triangles the file gave. With `TOLLVIK_BENCH_CAPTURE=STEM` the view's frame is saved at the end as
/// STEM-NAME.png. Run under `xvfb-run -a --server-args='-screen 0 1366x768x24'`.
///
/// - `stackedFaces`: what a file whose one face lists its three vertices 300,000 times was read as before, 899,998
///   triangles over three vertices, each as large as the mesh; given here as as many faces of their own, which a
///   reader keeps.
/// - `oneRepeatingFace`: that file itself, one OBJ face of 900,000 corners.
/// - `surface`: a surface model of 2,000,000 triangles.
#include "app/window/main_window.h"
#include "app/window/project_view.h"
#include "core/progress/approximator.h"
#include "io/object_files.h"
#include "project/project.h"
#include "support/bench_main/run_once.h"
#include "view/render/render_area.h"
#include "view/render/renderers/mesh_render.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTickMs = 10;
constexpr int kWatchMs = 20'000;
constexpr int kCopies = 300'000;

QString writeFile(const QString& name, const QByteArray& bytes) {
    static const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

constexpr char kTriangle[] = "v 500000 5094000 300\nv 500100 5094000 300\nv 500000 5094100 310\n";

QString stackedFaces() {
    QByteArray text = kTriangle;
    for (int i = 0; i < 3 * kCopies - 2; ++i)
        text += "f 1 2 3\n";
    return writeFile("stacked.obj", text);
}

QString oneRepeatingFace() {
    QByteArray text = QByteArray(kTriangle) + "f";
    for (int i = 0; i < kCopies; ++i)
        text += " 1 2 3";
    return writeFile("repeating.obj", text + "\n");
}

QString surface() {
    constexpr int kSide = 1001;
    QByteArray text;
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
            text += QString("v %1 %2 %3\n")
                        .arg(500000 + column * 0.5)
                        .arg(5094000 + row * 0.5)
                        .arg(300 + std::sin(column / 30.0) * 3)
                        .toLatin1();
    for (int row = 0; row + 1 < kSide; ++row)
        for (int column = 0; column + 1 < kSide; ++column) {
            const int corner = row * kSide + column + 1;
            text += QString("f %1 %2 %3\nf %1 %3 %4\n")
                        .arg(corner)
                        .arg(corner + 1)
                        .arg(corner + kSide + 1)
                        .arg(corner + kSide)
                        .toLatin1();
        }
    return writeFile("surface.obj", text);
}

void watch(benchmark::State& state, const QString& path) {
    if (path.isEmpty())
        return state.SkipWithError("The file could not be written");
    QvMorvane window;
    window.resize(1366, 768);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        Approximator::Root progress;
        const auto mesh = loadMesh(*meshFormatForExtension(path), path, progress, CsHandler::metric());
        mesh->setRendered(true);
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        window.project()->addMesh(mesh);
        window.view().makeTabCurrent(ObjectTab::Meshes);
        QApplication::processEvents();
        QvRenderArea& view = *window.view().renderArea();
        if (MeshRender* renderer = view.meshRenderer(mesh.get()))
            view.zoomTo(*renderer);
        sinceTick.start();
        ticks.start(kTickMs);
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < kWatchMs)
            QApplication::processEvents(QEventLoop::AllEvents, kTickMs);
        ticks.stop();
        state.PauseTiming();
        if (const QString shot = qEnvironmentVariable("TOLLVIK_BENCH_CAPTURE"); !shot.isEmpty())
            window.view().renderArea()->grabFramebuffer().save(shot + "-" + QFileInfo(path).completeBaseName() +
                                                               ".png");
        state.counters["triangles"] = double(mesh->triangleCount());
        state.counters["longestStallMs"] = double(std::max<qint64>(0, longestGap - kTickMs));
        window.setProject(MorvaneProject::create());
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void stacked(benchmark::State& state) {
    watch(state, stackedFaces());
}
BENCHMARK(stacked)->Apply(runOnce);

void repeating(benchmark::State& state) {
    watch(state, oneRepeatingFace());
}
BENCHMARK(repeating)->Apply(runOnce);

void surfaceModel(benchmark::State& state) {
    watch(state, surface());
}
BENCHMARK(surfaceModel)->Apply(runOnce);

} // namespace
