// The mesh fusion of the reconstruction's mesh stage on a terrain seen by a block of nadir photographs, as the
// window's bar would show it: every stand of the bar over half a second, with the log lines around it that name the
// step it fell in. The bar is that of a job whose mesh stage has the share it has on a large flight at Medium (8.5 %
// of the bar, in steps of a thousandth of a percent, as the dialog shows it).
//
// The arguments are the depth maps' width and height. 1273 x 955, 168 maps, is a flight of 3600 x 2700 photographs at
// Medium (204 million depths); 636 x 477 a quarter of that. The depth maps are written once into TMPDIR and take
// 5 bytes a pixel. 159 x 119 is a small run that prints the mesh's MD5 quickly.
//
//     bench_mesh --benchmark_filter=meshFusionStands/636
#include "compute/device.h"
#include "core/progress/approximator.h"
#include "dense/surface/simplify_mesh_io.h"
#include "stereo/meshfusion/adaptive_mesh_fusion.h"
#include "stereo/progress.h"
#include "stereo/workspace/map_files.h"
#include "stereo/workspace/pixel_footprint.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kColumns = 12; ///< Along the flight lines.
constexpr int kRows = 14;
constexpr float kAltitude = 100;
constexpr float kLineSpacing = 30;  ///< 70 % side overlap for a focal length of the map's width.
constexpr float kPhotoSpacing = 15; ///< 80 % forward overlap.
constexpr double kStageShare = 0.085;
constexpr double kBarSteps = 100'000;
constexpr double kReportedStand = 0.5;
constexpr std::size_t kLinesInAStand = 8; ///< The last lines written during a stand that are printed with it.
constexpr std::int64_t kFlightsVoxelBudget = 29'429'745;

/// Gentle hills with a finer ripple and a hash of a few centimetres, so that the depths are not too smooth.
float terrainHeight(float x, float y) {
    return 5 * std::sin(x / 37) * std::cos(y / 23) + 2 * std::sin(x / 7 + y / 11) +
           0.3f * std::sin(x * 1.7f) * std::cos(y * 1.3f);
}

stereo::WorkspaceView nadirView(int column, int row, int width, int height) {
    stereo::WorkspaceView view = {"photo_" + std::to_string(row) + '_' + std::to_string(column) + ".jpg", width,
                                  height};
    const float focal = float(width);
    view.K << focal, 0, float(width - 1) / 2, 0, focal, float(height - 1) / 2, 0, 0, 1;
    view.R << 1, 0, 0, 0, -1, 0, 0, 0, -1;
    view.C = {float(row) * kLineSpacing, float(column) * kPhotoSpacing, kAltitude};
    view.depthMin = kAltitude - 30;
    view.depthMax = kAltitude + 30;
    return view;
}

stereo::Image<float> renderDepths(const stereo::WorkspaceView& camera, const stereo::View& view) {
    stereo::Image<float> depths(view.width, view.height, 0.f);
    const Eigen::Matrix3f toWorld = camera.R.transpose();
    const Eigen::Vector3f& centre = camera.C;
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            const Eigen::Vector3f ray = toWorld * stereo::unitDepthPoint(view, {x, y});
            float depth = centre.z();
            for (int iteration = 0; iteration < 12; ++iteration)
                depth = centre.z() - terrainHeight(centre.x() + depth * ray.x(), centre.y() + depth * ray.y());
            depths(y, x) = depth;
        }
    }
    return depths;
}

struct TerrainScene {
    TerrainScene(const std::string& folder, int width, int height) {
        workspace->workingFolder = folder;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                workspace->views.push_back(nadirView(column, row, width, height));
        const stereo::Image<unsigned char> mask(width, height, 255);
        for (int id = 0; id < std::ssize(workspace->views); ++id) {
            const auto view = stereo::makeRefView(workspace->views[std::size_t(id)]);
            if (!stereo::writeMap(workspace->depthMapPath(id, false),
                                  renderDepths(workspace->views[std::size_t(id)], *view)) ||
                !stereo::writeMap(workspace->maskPath(id, false), mask))
                throw std::runtime_error("Cannot write the maps of the terrain");
        }
    }

    stereo::AdaptiveMeshFusionOptions options() const {
        const float east = float(kRows - 1) * kLineSpacing, north = float(kColumns - 1) * kPhotoSpacing;
        stereo::AdaptiveMeshFusionOptions options = {.sceneMin = {-40, -30, -12},
                                                     .sceneMax = {east + 40, north + 30, 12},
                                                     .computeReliability = true,
                                                     .simplificationFactor = 20,
                                                     .meshPostProcess = simplifyMeshIO};
        options.devices = {compute::kHostDeviceIndex};
        options.maxVoxelsInMemory = kFlightsVoxelBudget;
        return options;
    }

    const std::shared_ptr<stereo::Workspace> workspace = std::make_shared<stereo::Workspace>();
};

/// Keeps what the fusion writes on the standard output, line by line with its time, and what the bar shows.
class Recorder : std::streambuf {
public:
    explicit Recorder(Approximator::Root& progress) : m_previous(std::cout.rdbuf(this)) {
        QObject::connect(&progress, &Approximator::Base::progressChanged, [this](double bar) {
            const std::lock_guard lock(m_mutex);
            if (std::lround(bar * kBarSteps) != std::lround(m_lastBar * kBarSteps)) {
                m_moves.push_back({now(), bar, m_lines.size()});
                m_lastBar = bar;
            }
        });
    }
    ~Recorder() override { std::cout.rdbuf(m_previous); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    double now() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

    /// Prints each stand over `least` seconds, with the last line before it and the first after.
    int printStands(double end, double least, std::ostream& out) const {
        const std::lock_guard lock(m_mutex);
        int stands = 0;
        double longest = 0;
        Move previous = {0, 0, 0};
        const auto report = [&](const Move& next) {
            const double stand = next.at - previous.at;
            longest = std::max(longest, stand);
            if (stand < least)
                return;
            ++stands;
            out << std::fixed << std::setprecision(2) << "stand of " << stand << " s from " << previous.at << " s at "
                << std::setprecision(3) << 100 * previous.bar << " %\n    after:  " << lineBefore(previous.line)
                << '\n';
            const std::size_t shown = std::min(next.line - previous.line, kLinesInAStand);
            for (std::size_t line = next.line - shown; line < next.line; ++line)
                out << "    then:   " << m_lines[line] << '\n';
        };
        for (const Move& move : m_moves) {
            report(move);
            previous = move;
        }
        report({end, 1, m_lines.size()});
        out << std::setprecision(2) << "length " << end << " s, " << m_moves.size() << " moves, longest stand "
            << longest << " s, " << stands << " over " << least << " s\n";
        return stands;
    }

private:
    struct Move {
        double at;
        double bar;
        std::size_t line; ///< Lines written before it.
    };

    int overflow(int character) override {
        const std::lock_guard lock(m_mutex);
        if (character == '\n') {
            m_lines.push_back(std::to_string(now()).substr(0, 8) + " s  " + m_pending);
            m_pending.clear();
        } else if (character != EOF) {
            m_pending += char(character);
        }
        return character;
    }

    std::string lineBefore(std::size_t count) const { return count == 0 ? "(start)" : m_lines[count - 1]; }

    std::streambuf* m_previous;
    Clock::time_point m_start = Clock::now();
    mutable std::recursive_mutex m_mutex;
    std::vector<std::string> m_lines;
    std::string m_pending;
    std::vector<Move> m_moves;
    double m_lastBar = 0;
};

void meshFusionStands(benchmark::State& state) {
    const QTemporaryDir temporary;
    const std::string folder = temporary.path().toStdString();
    const TerrainScene scene(folder, int(state.range(0)), int(state.range(1)));
    stereo::AdaptiveMeshFusionOptions options = scene.options();
    int stands = 0;
    std::string path;
    for (auto _ : state) {
        Approximator::Root root;
        const auto parts = root.toMain(2);
        parts->setPart(0, 1 - kStageShare);
        parts->setPart(1, kStageShare);
        parts->part(0).finish();
        stereo::AbstractProgress progress(parts->part(1));
        options.progress = &progress;
        double end = 0;
        {
            const Recorder recorder(root);
            path = stereo::adaptiveMeshFusion(scene.workspace, folder, options, true, true);
            end = recorder.now();
            stands = recorder.printStands(end, kReportedStand, std::cerr);
        }
        state.counters["seconds"] = end;
    }
    state.counters["stands"] = stands;
    QFile mesh(QString::fromStdString(path));
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (mesh.open(QIODevice::ReadOnly) && hash.addData(&mesh))
        std::cerr << "mesh " << path << " MD5 " << hash.result().toHex().toStdString() << '\n';
    reportPeakMemory(state);
}
BENCHMARK(meshFusionStands)
    ->ArgNames({"width", "height"})
    ->Args({159, 119})
    ->Args({636, 477})
    ->Args({1273, 955})
    ->Apply(runOnce);

} // namespace
