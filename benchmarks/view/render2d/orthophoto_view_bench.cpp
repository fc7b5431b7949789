/// The orthophoto view over a 40,000 x 40,000 pixel orthophoto: opening it, panning and zooming, and the memory of
/// the decoded tiles. Frames are painted as the window would paint them; decoding goes on behind.
#include "crs/cs_handler.h"
#include "project/project.h"
#include "support/common/environment.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <tbb/parallel_for.h>

#include <chrono>

namespace {

constexpr int kSide = 40000;
constexpr int kTile = 2048;
constexpr double kPixelSize = 0.02;
const QSize kViewport(1600, 900);

/// Gradients and a grid, different in every tile, so that no two tiles share their encoded bytes.
QImage tilePixels(const QRect& rect) {
    QImage pixels(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int wx = rect.left() + x, wy = rect.top() + y;
            row[x] = qRgb((wx / 37) % 256, (wy / 41) % 256, ((wx + wy) / 97) % 256);
        }
    }
    QPainter painter(&pixels);
    painter.setPen(Qt::white);
    for (int line = 0; line < pixels.width(); line += 256)
        painter.drawLine(line, 0, line, pixels.height());
    painter.drawText(40, 80, QString("%1, %2").arg(rect.left()).arg(rect.top()));
    return pixels;
}

MorvaneDOF::Ptr largeOrthophoto() {
    static const MorvaneDOF::Ptr orthophoto = [] {
        const std::vector<QRect> rects = MorvaneDOF::tileGrid({kSide, kSide}, kTile);
        MorvaneDOF::Subimages tiles(rects.size());
        tbb::parallel_for(std::size_t{0}, rects.size(), [&](std::size_t i) {
            tiles[i] = MorvaneDOF::Subimage(tilePixels(rects[i]), rects[i].topLeft());
        });
        WorldInfo world = makeWorldInfo(kPixelSize, -kPixelSize, {500000, 5000800});
        return MorvaneDOF::create(std::move(tiles), world, "large");
    }();
    return orthophoto;
}

struct Session {
    CsHandler csHandler = CsHandler::fromUnit("m", 1);
    MorvaneProject::Ptr project = MorvaneProject::create();
    QvDofRenderArea view{csHandler, project, nullptr};

    Session() {
        view.resize(kViewport);
        view.show();
        QApplication::processEvents();
    }

    /// One frame as the window paints it, in milliseconds.
    double paintFrame() {
        QElapsedTimer timer;
        timer.start();
        view.viewport()->repaint();
        return double(timer.nsecsElapsed()) / 1e6;
    }

    /// Handles the deliveries that came meanwhile, and returns the longest frame painted on the way.
    double frameAfterEvents() {
        QApplication::processEvents();
        return paintFrame();
    }

    bool isComplete() { return view.tileCache().pendingCount() == 0; }
};

/// From the call until every tile in view is shown at the resolution of the screen.
void openOrthophoto(benchmark::State& state) {
    const MorvaneDOF::Ptr orthophoto = largeOrthophoto();
    for (auto _ : state) {
        Session session;
        QElapsedTimer timer;
        timer.start();
        session.view.render({orthophoto}, true);
        double longest = session.paintFrame();
        while (!session.isComplete())
            longest = std::max(longest, session.frameAfterEvents());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.counters["longestFrameMs"] = longest;
        state.counters["decodedMB"] = double(session.view.tileCache().peakBytesHeld()) / (1 << 20);
    }
}

/// A flight over the orthophoto: pans across it at several zooms, in and out by wheel steps, painting every step while
/// tiles come in behind.
void panAndZoom(benchmark::State& state) {
    const MorvaneDOF::Ptr orthophoto = largeOrthophoto();
    for (auto _ : state) {
        Session session;
        session.view.render({orthophoto}, true);
        double longest = 0;
        int frames = 0;
        const auto step = [&] {
            longest = std::max(longest, session.frameAfterEvents());
            ++frames;
        };
        for (int zoomStep = 0; zoomStep < 40; ++zoomStep) {
            session.view.scale(1.1, 1.1);
            for (int pan = 0; pan < 10; ++pan) {
                session.view.translate(-40 / session.view.transform().m11(), 0);
                step();
            }
        }
        for (int zoomStep = 0; zoomStep < 40; ++zoomStep) {
            session.view.scale(1 / 1.1, 1 / 1.1);
            session.view.translate(0, 30 / session.view.transform().m11());
            step();
        }
        while (!session.isComplete())
            step();
        state.counters["longestFrameMs"] = longest;
        state.counters["frames"] = frames;
        state.counters["decodedMB"] = double(session.view.tileCache().peakBytesHeld()) / (1 << 20);
        state.counters["budgetMB"] = double(session.view.tileCache().budget()) / (1 << 20);
    }
}

BENCHMARK(openOrthophoto)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(panAndZoom)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

/// Widgets need a QApplication, which the shared benchmark main does not make.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const support::IsolatedHome home;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    support::prepareApplication();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
