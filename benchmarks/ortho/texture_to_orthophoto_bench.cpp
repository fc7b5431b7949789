// The end of a reconstruction with texture and true orthophoto, as the reconstruction runs it on the surface made:
// the mesh's texture, the copy of the textured mesh in the results folder, and the true orthophoto. Run one at a time.
#include "core/log.h"
#include "core/progress/approximator.h"
#include "crs/cs_handler.h"
#include "image/raster/image_container.h"
#include "io/result_copies.h"
#include "mesh/mesh_finishing.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "project/project.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"

#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <iostream>
#include <mutex>

namespace {

/// The dialog's bar has this many steps; a report that leaves it on the same step does not move it.
constexpr double kBarSteps = 100'000;
/// Stands at least this long are listed.
constexpr qint64 kListedStandMs = 500;

/// Where the bar of a job stood, with the step that was running when each stand began.
class BarWatch final : private LogSink {
public:
    BarWatch() : m_sink(*this) { m_clock.start(); }

    void setStep(const std::string& step) {
        const std::lock_guard lock(m_mutex);
        m_step = step;
    }

    void follow(Approximator::Root& job) {
        QObject::connect(&job, &Approximator::Base::progressChanged, [this](double share) {
            const std::lock_guard lock(m_mutex);
            const double bar = std::floor(share * kBarSteps);
            if (bar == m_bar)
                return;
            endStand();
            m_bar = bar;
            m_from = m_clock.elapsed();
            m_fromStep = m_step;
        });
    }

    /// The stands of at least `kListedStandMs`, longest first, and the longest.
    void finish(benchmark::State& state) {
        const std::lock_guard lock(m_mutex);
        endStand();
        std::ranges::sort(m_stands, [](const Stand& a, const Stand& b) { return a.ms > b.ms; });
        for (const Stand& stand : m_stands)
            std::cout << "stand " << double(stand.ms) / 1000 << " s from " << double(stand.from) / 1000 << " s at "
                      << stand.bar / kBarSteps * 100 << " % (" << stand.step << ")\n";
        state.counters["longestStandS"] = m_stands.empty() ? 0 : double(m_stands.front().ms) / 1000;
    }

    qint64 elapsed() const { return m_clock.elapsed(); }

private:
    struct Stand {
        qint64 ms;
        qint64 from;
        double bar;
        std::string step;
    };

    /// The texture's steps are told in its log.
    void write(LogChannel, std::string_view text) override {
        constexpr std::string_view kStep = "MeshTexturizer::run ";
        if (const auto at = text.find(kStep); at != std::string_view::npos) {
            const std::lock_guard lock(m_mutex);
            m_step = "texture: " + std::string(text.substr(at + kStep.size()));
            while (!m_step.empty() && (m_step.back() == '\n' || m_step.back() == '"'))
                m_step.pop_back();
        }
    }

    void endStand() {
        const qint64 ms = m_clock.elapsed() - m_from;
        if (ms >= kListedStandMs)
            m_stands.push_back({ms, m_from, m_bar, m_fromStep});
    }

    std::mutex m_mutex;
    QElapsedTimer m_clock;
    ScopedLogSink m_sink;
    std::string m_step = "start";
    std::string m_fromStep = "start";
    double m_bar = 0;
    qint64 m_from = 0;
    std::vector<Stand> m_stands;
};

QByteArray md5(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(12);
}

/// The stored bytes of each atlas, and each file of the mesh's copy, by their MD5.
void printDigests(const MorvaneMesh& mesh, const QString& copies) {
    for (std::size_t index = 0; index < mesh.textures().size(); ++index)
        if (const auto* atlas = dynamic_cast<const CompressedRgbaImageContainer*>(mesh.texture(index).image.get()))
            std::cout << "atlas " << index << ' ' << atlas->width() << " x " << atlas->height() << ": colours "
                      << md5(atlas->rgb().bytes()).toStdString() << ", transparency "
                      << md5(atlas->alpha().bytes()).toStdString() << '\n';
    std::vector<QString> files;
    for (QDirIterator it(copies, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files.push_back(it.next());
    std::ranges::sort(files);
    for (const QString& path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            std::cout << QFileInfo(path).fileName().toStdString() << ": " << md5(file.readAll()).toStdString() << '\n';
    }
}

/// The first textured mesh of the project that TOLLVIK_BENCH_PROJECT names, textured again from its photographs as the
/// reconstruction textures a surface (or with the textures that it has where "texture" is 0), copied to a results
/// folder as the reconstruction copies it, and drawn as a true orthophoto at the resolution in millimetres a pixel. The
/// bar is shared by the three by their times on the flight at Low. Prints each stand of the bar of half a second or
/// more, and the atlases', the copy's and the orthophoto's digests. Target: no stand over 1 s.
void textureToTrueOrthophotoOfProject(benchmark::State& state) {
    const QString path = qEnvironmentVariable("TOLLVIK_BENCH_PROJECT");
    if (path.isEmpty())
        return state.SkipWithError("TOLLVIK_BENCH_PROJECT is not set");
    const auto project = MorvaneProject::load(path);
    const auto textured = std::ranges::find_if(project->meshes(), [](const auto& mesh) { return mesh->hasTextures(); });
    if (textured == project->meshes().end())
        return state.SkipWithError("The bench project has no textured mesh");
    MorvaneMesh& mesh = **textured;
    const QTemporaryDir results;
    MorvaneDOF::Ptr orthophoto;
    double textureS = 0, copyS = 0, orthophotoS = 0;
    for (auto _ : state) {
        BarWatch watch;
        Approximator::Root job;
        watch.follow(job);
        const auto parts = job.main({20, 3, 8});
        if (state.range(1) != 0) {
            const auto texturizer = makeMeshTexturizer(project->imageSet());
            texturizer->setMesh(&mesh);
            texturizer->run(&parts->part(0));
            texturizer->setMesh(nullptr);
        } else {
            parts->part(0).finish();
        }
        textureS = double(watch.elapsed()) / 1000;
        watch.setStep("copy of the mesh");
        if (!saveMeshResult(QDir(results.path()), mesh, CsHandler::metric(), &parts->part(1)))
            return state.SkipWithError("The mesh could not be copied");
        copyS = double(watch.elapsed()) / 1000 - textureS;
        watch.setStep("true orthophoto");
        MeshTrueOrthophotoCalculation calculation(mesh);
        calculation.setPixelSize(double(state.range(0)) / 1000);
        if (!calculation.createSurface())
            return state.SkipWithError("No OpenGL surface");
        orthophoto = calculation.run(&parts->part(2));
        orthophotoS = double(watch.elapsed()) / 1000 - textureS - copyS;
        watch.finish(state);
    }
    reportPeakMemory(state);
    state.counters["triangles"] = double(mesh.triangleCount());
    state.counters["vertices"] = double(mesh.size());
    state.counters["textureS"] = textureS;
    state.counters["copyS"] = copyS;
    state.counters["orthophotoS"] = orthophotoS;
    printDigests(mesh, results.path());
    const QImage picture = DofManipulation::toImage(*orthophoto);
    std::cout
        << "orthophoto " << picture.width() << " x " << picture.height() << ": "
        << md5(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes())).toStdString()
        << std::endl;
}
BENCHMARK(textureToTrueOrthophotoOfProject)
    ->ArgNames({"millimetres", "texture"})
    ->Args({20, 1})
    ->Args({20, 0})
    ->Apply(runOnce);

} // namespace
