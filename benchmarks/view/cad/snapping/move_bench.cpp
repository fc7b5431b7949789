/// One mouse move over a large scene: a drawing of 100,000 elements, a cloud of 50 million drawn points and a mesh of
/// 10 million triangles, with every snapper on, as the view's fan-out asks them. The search structures are built
/// first; how long that takes, and the longest the event loop waits meanwhile, are reported beside.
///
/// TOLLVIK_BENCH_SCALE (default 1) scales the cloud and the mesh, for machines with less memory.
#include "project/cloud/point.h"
#include "support/bench_main/peak_memory.h"
#include "view/cad/snapping/aggregators.h"
#include "view/camera/camera_rig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Geometry is kept as float offsets from this origin. A float near 5,000,000 has steps of 0.5 m,
// too coarse for snapping, while offsets within 700 m keep well under a millimetre.
const Origin kSite(500000, 5000000, 300);
constexpr double kHalfSize = 700; ///< Of the square site, in metres.

// At 0.1 the cloud gets 5 million points and the mesh 707 cells a side, so 999,698 triangles. The
// mesh takes the root of the scale because its triangles grow with the square of the side. The
// drawing keeps its 100,000 elements at whatever scale.
double scale() {
    const QByteArray value = qgetenv("TOLLVIK_BENCH_SCALE");
    return value.isEmpty() ? 1.0 : value.toDouble();
}

/// Rolling ground.
float groundAt(double x, double y) {
    // Takes offsets from kSite and gives a height above it. Cloud, mesh and drawing share this one
    // function, so they lie on the same surface and compete for the same pixels.
    return float(8 * std::sin(x / 90) * std::cos(y / 130) + 0.02 * x);
}

// Spreads neighbouring inputs over the whole 64-bit range. It depends on nothing but its argument,
// so a point or element gets the same place in each run and results can be compared.
std::uint64_t mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

// Keeps the upper 53 bits, as many as a double holds exactly, and divides by 2^53. The result lies
// in [0, 1): the largest value, 2^53 - 1, still gives less than 1.
double unit(std::uint64_t value) {
    return double(mix(value) >> 11) / double(1ull << 53);
}

/// Points on the ground, made on request, so that the cloud itself takes no memory.
class GroundPoints : public AbstractPointProvider {
public:
    explicit GroundPoints(std::size_t count) : m_count(count) {}
    bool isEnabled() const override { return true; }
    std::size_t size() const override { return m_count; }
    // Point k draws its x from input 2k and its y from 2k + 1, so no two coordinates share an
    // input. The result points to one member that the next call overwrites, so a caller has to
    // copy what it wants to keep.
    const PointXYZRGBL* point(std::size_t index) const override {
        const double x = (unit(2 * index) * 2 - 1) * kHalfSize;
        const double y = (unit(2 * index + 1) * 2 - 1) * kHalfSize;
        m_scratch.x = float(x);
        m_scratch.y = float(y);
        // Up to 1 cm of noise above the ground, so the cloud does not coincide exactly with the
        // mesh.
        m_scratch.z = groundAt(x, y) + float(0.01 * unit(index ^ 0x5555));
        return &m_scratch;
    }
    Origin origin() const override { return kSite; }
    bool boundingBox(Eigen::Vector3d& minimum, Eigen::Vector3d& maximum) const override {
        minimum = kSite + Eigen::Vector3d(-kHalfSize, -kHalfSize, -20);
        maximum = kSite + Eigen::Vector3d(kHalfSize, kHalfSize, 30);
        return true;
    }

private:
    std::size_t m_count;
    mutable PointXYZRGBL m_scratch;
};

// A square grid of cells with two triangles each, computed from the index instead of stored. At
// scale 1 it has 2236 cells a side, which makes 9,999,392 triangles with legs of about 0.63 m.
class GroundMesh : public AbstractTriangleProvider {
public:
    explicit GroundMesh(int cells) : m_cells(cells), m_step(2 * kHalfSize / cells) {}
    bool isEnabled() const override { return true; }
    std::size_t size() const override { return std::size_t(m_cells) * std::size_t(m_cells) * 2; }
    // Two successive indices share a cell, and cells run along x first. With 2236 cells a side,
    // index 4473 is cell 2236, so column 0 of row 1, and being odd it is the triangle on the far
    // side of the diagonal. Both halves use the same diagonal corners, so no gap opens between
    // them.
    void triangle(std::size_t index, Triangle& out) const override {
        const auto cell = index / 2;
        const double x = -kHalfSize + double(cell % std::size_t(m_cells)) * m_step;
        const double y = -kHalfSize + double(cell / std::size_t(m_cells)) * m_step;
        const auto at = [&](double dx, double dy) {
            return Eigen::Vector3f(float(x + dx), float(y + dy), groundAt(x + dx, y + dy));
        };
        out = index % 2 == 0 ? Triangle{at(0, 0), at(m_step, 0), at(m_step, m_step)}
                             : Triangle{at(0, 0), at(m_step, m_step), at(0, m_step)};
    }
    using AbstractTriangleProvider::triangle;
    Origin origin() const override { return kSite; }

private:
    int m_cells;
    double m_step;
};

/// 100,000 elements over the site: polylines, measurements, points and circles.
RenderUtility::GeometryDataBatch drawing() {
    RenderUtility::GeometryDataBatch batch;
    const auto vertex = [](double x, double y) {
        // Lifted 0.2 m, above the cloud's 1 cm of noise, so the drawing is not buried in the
        // ground.
        return RenderUtility::ColoredVertex(QVector3D(float(x), float(y), groundAt(x, y) + 0.2f));
    };
    // Appends one element to the parallel arrays of a part. Ranges, indices, locks and widths must
    // each grow by one entry per element, or later elements would be paired with the wrong
    // vertices.
    const auto polyline = [&](RenderUtility::ElementVertices& part, std::vector<RenderUtility::VertexRange>& ranges,
                              std::vector<float>& widths, int index) {
        const double x = (unit(7 * index) * 2 - 1) * kHalfSize, y = (unit(7 * index + 1) * 2 - 1) * kHalfSize;
        // From 2 to 5 vertices: index 7 gives 2 + 7 % 4 = 5. The range has to be recorded before
        // the vertices are appended, as its start is the current end of the array.
        const int count = 2 + index % 4;
        ranges.push_back({int(part.vertices.size()), count});
        for (int v = 0; v < count; ++v)
            part.vertices.push_back(vertex(x + 6 * v, y + 4 * std::sin(v + index)));
        part.elementIndices.push_back(index);
        part.locked.push_back(false);
        widths.push_back(1);
    };
    for (int i = 0; i < 50'000; ++i)
        polyline(batch.lines, batch.lineRanges, batch.lineWidths, i);
    // Measurement i takes the same indices as line i and so lies exactly on it, which gives the
    // line and measurement snappers equal candidates at 10,000 places.
    for (int i = 0; i < 10'000; ++i)
        polyline(batch.measurements, batch.measurementRanges, batch.measurementWidths, i);
    for (int i = 0; i < 30'000; ++i) {
        batch.points.vertices.push_back(
            vertex((unit(3 * i) * 2 - 1) * kHalfSize, (unit(3 * i + 1) * 2 - 1) * kHalfSize));
        batch.points.elementIndices.push_back(i);
        batch.points.locked.push_back(false);
    }
    for (int i = 0; i < 10'000; ++i) {
        const double x = (unit(5 * i) * 2 - 1) * kHalfSize, y = (unit(5 * i + 1) * 2 - 1) * kHalfSize;
        constexpr int kSegments = 32;
        batch.circleRanges.push_back({int(batch.circles.vertices.size()), kSegments + 1});
        for (int k = 0; k <= kSegments; ++k) {
            // The modulo takes the last vertex, k = 32, back to angle 0, so it equals the first
            // bit for bit and the ring closes. That is why the range counts 33 vertices for 32
            // segments.
            const double angle = 2 * M_PI * (k % kSegments) / kSegments;
            batch.circles.vertices.push_back(vertex(x + 3 * std::cos(angle), y + 3 * std::sin(angle)));
        }
        batch.circles.elementIndices.push_back(i);
        batch.circles.locked.push_back(false);
        batch.circleWidths.push_back(1);
        batch.circleCenters.push_back(vertex(x, y));
        batch.circleRadii.push_back(3);
    }
    return batch;
}

/// The last frame's depths, made by casting the mesh once per pixel.
class DepthMap : public CloudSnapView {
public:
    // Casts one ray per pixel, 1.6 million for a view of 1600 by 1000, with the camera as it
    // stands now. The rig must have its size, lens and pose beforehand, and must outlive this
    // object, which keeps a reference to it. Later poses leave these depths as they are.
    DepthMap(const CameraRig& rig, const QvRenderAreaCamera& camera, GroundMesh& mesh) : m_rig(rig) {
        TriangleIntersectionCalculator caster(&mesh);
        caster.setEnabled(true);
        const QRect viewport = camera.viewport();
        m_size = viewport.size();
        // NaN marks a pixel whose ray misses the mesh; nearestDepth passes over it.
        m_depths.assign(std::size_t(m_size.width() * m_size.height()), std::numeric_limits<float>::quiet_NaN());
        for (int y = 0; y < m_size.height(); ++y)
            for (int x = 0; x < m_size.width(); ++x) {
                const auto ray = camera.ray(QPointF(x, y));
                const Eigen::Vector3d from(ray.origin.x(), ray.origin.y(), ray.origin.z());
                Eigen::Vector3d hit;
                // The camera's rays are relative to its world centre while the caster works in
                // world coordinates, so the centre is added to the ray's origin and taken off the
                // hit again before the depth is computed.
                if (caster.intersect(from + camera.worldCenter(),
                                     Eigen::Vector3d(ray.direction.x(), ray.direction.y(), ray.direction.z()), hit)) {
                    const Eigen::Vector3d local = hit - camera.worldCenter();
                    m_depths[std::size_t(y * m_size.width() + x)] =
                        camera.viewSpaceDepth(QVector3D(float(local.x()), float(local.y()), float(local.z())));
                }
            }
    }

    std::pair<double, double> nearFar() const override { return m_rig.nearFar(); }
    // Searches the square around the pixel and keeps what lies strictly within the circle: with
    // radius 2, the offset (1, 1) counts and (2, 0) does not. Radius 0 excludes even the pixel
    // itself. The result is empty when nothing was hit there.
    std::optional<float> nearestDepth(const QPoint& pixel, float radius) const override {
        std::optional<float> nearest;
        const int reach = int(std::ceil(radius));
        for (int y = pixel.y() - reach; y <= pixel.y() + reach; ++y)
            for (int x = pixel.x() - reach; x <= pixel.x() + reach; ++x) {
                if (x < 0 || y < 0 || x >= m_size.width() || y >= m_size.height() ||
                    std::hypot(x - pixel.x(), y - pixel.y()) >= radius)
                    continue;
                const float depth = m_depths[std::size_t(y * m_size.width() + x)];
                // The greatest value is taken as the nearest, since view-space depths are negative
                // in front of the eye: of -1500 and -1490, the second wins.
                if (std::isfinite(depth))
                    nearest = std::max(nearest.value_or(depth), depth);
            }
        return nearest;
    }

private:
    const CameraRig& m_rig;
    QSize m_size;
    std::vector<float> m_depths;
};

struct Scene {
    Scene()
        : points(std::size_t(50'000'000 * scale())),
          mesh(int(std::sqrt(5'000'000 * scale()))),
          controller(),
          ucs(rig.camera(), controller),
          point(rig.camera(), project, current),
          line(rig.camera(), project, current, controller),
          circle(rig.camera(), project, current),
          measurement(rig.camera(), project, current, controller),
          volume(rig.camera()),
          triangle(rig.camera()),
          functions(rig.camera(), project, controller) {
        rig.resize({1600, 1000});
        rig.frame({kSite.array() - kHalfSize, kSite.array() + kHalfSize});
        // The eye stands 1500 m from the centre and about 2060 m from the farthest corner of the
        // site, so this far plane cuts nothing off.
        rig.setLens({.farPlane = 5000});
        const Eigen::Matrix3d orientation(Eigen::AngleAxisd(0.5, Eigen::Vector3d::UnitX()));
        rig.setPose(rig.poseFromWorld({kSite + 1500 * orientation.col(2), orientation}));
        project.setBatch(drawing());
        // Must follow setPose, because the depths are cast at once. The cloud aggregator takes a
        // reference to them, which is why both are pointers filled in here and not in the
        // initializer list.
        depths = std::make_unique<DepthMap>(rig, rig.camera(), mesh);
        cloud = std::make_unique<CloudSnapperAggregator>(rig.camera(), *depths);
        // The order of this list sets the order of the sinks, and with it the numbers in the
        // "sink0Ms" counters.
        for (AbstractSnapperAggregator* aggregator : std::initializer_list<AbstractSnapperAggregator*>{
                 &ucs, &point, cloud.get(), &line, &circle, &measurement, &volume, &triangle, &functions})
            aggregator->appendSinks(sinks);
        RenderUtility::SnapModeOptions modes;
        for (int mode : {0, 1, 2, 3, 4, 5, 6})
            modes.add(mode);
        for (AbstractSnapperAggregator* aggregator : std::initializer_list<AbstractSnapperAggregator*>{
                 &point, &line, &circle, &measurement, &volume, &triangle}) {
            aggregator->setSnapByModes(true);
            aggregator->setSnapModes(modes);
            aggregator->setEnabled(true);
        }
        cloud->setSnapByModes(true);
        cloud->setSnapModes(modes);
        cloud->setCloudPointEnabled(true);
        cloud->setInterpolateEnabled(true);
        triangle.snapper().addProvider(&mesh);
    }

    /// Builds the trees while the event loop runs, and returns the longest wait between two turns of it.
    double buildTrees(double& seconds) {
        // The restart in the timer's handler returns the milliseconds since the previous tick.
        // With a tick due every millisecond, a handler that blocks the loop for 250 ms shows up as
        // a gap of about 250.
        QElapsedTimer clock, sinceLast;
        clock.start();
        sinceLast.start();
        double longest = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, double(sinceLast.restart())); });
        tick.start(1);
        // The points are added after the clock has started, so their preparation counts in the
        // build time.
        cloud->point.addProvider(&points);
        qDeleteAll(moveAt({800, 500}));
        while (!cloud->point.isReady() || !triangle.snapper().isBuilt())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        seconds = double(clock.elapsed()) / 1000;
        return longest;
    }

    // Asks the sinks in turn and joins their answers. The caller owns the returned events and has
    // to delete them. The mouse event itself lives on the stack and is gone after the call.
    QList<QEvent*> moveAt(const QPointF& position) {
        QMouseEvent event(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QList<QEvent*> events;
        for (MouseEventHandler::Sink* sink : std::as_const(sinks))
            events.append(sink->mouseMoveEvent(&event));
        return events;
    }

    // Members are constructed in the order of declaration, whatever the initializer list says. The
    // rig, the two caches and the controller must stay above the aggregators, whose constructors
    // receive them.
    CameraRig rig;
    RenderUtility::GeometryDataRenderCache project, current;
    GroundPoints points;
    GroundMesh mesh;
    ControllerHandle controller;
    std::unique_ptr<DepthMap> depths;
    UCSSnapperAggregator ucs;
    PointSnapperAggregator point;
    std::unique_ptr<CloudSnapperAggregator> cloud;
    LineSnapperAggregator line;
    CircleSnapperAggregator circle;
    MeasurementSnapperAggregator measurement;
    VolumeSurfaceAggregator volume;
    TriangleAreaAggregator triangle;
    FunctionsSnapperAggregator functions;
    SinkList sinks;
    std::map<std::string, double> figures;
};

// Built at the first call and kept until the process ends, since the library may call a benchmark
// several times to settle its iteration count. The figures are measured once and copied to the
// counters of each run.
Scene& scene(benchmark::State& state) {
    static Scene* made = nullptr;
    if (!made) {
        made = new Scene;
        double seconds = 0;
        const double stall = made->buildTrees(seconds);
        QElapsedTimer clock;
        clock.start();
        // Timed after the trees are ready, so it shows what the first move costs beyond the tree
        // build.
        qDeleteAll(made->moveAt({800, 500}));
        made->figures = {
            {"firstMoveMs", double(clock.nsecsElapsed()) / 1e6}, {"treeBuildS", seconds}, {"longestStallMs", stall}};
    }
    for (const auto& [name, value] : made->figures)
        state.counters[name] = value;
    return *made;
}

void moveOverEverything(benchmark::State& state) {
    Scene& built = scene(state);
    int step = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        ++step;
        // Stays within x 300 to 1299 and y 200 to 799, inside the view. Step 1 gives (337, 253),
        // and the positions repeat after 3000 moves, so successive moves land far apart.
        const QPointF position(300 + (step * 37) % 1000, 200 + (step * 53) % 600);
        QList<QEvent*> answer = built.moveAt(position);
        events += std::size_t(answer.size());
        qDeleteAll(answer);
    }
    state.counters["eventsPerMove"] = double(events) / double(state.iterations());
    if (qEnvironmentVariableIsSet("TOLLVIK_BENCH_SINKS")) {
        for (int i = 0; i < built.sinks.size(); ++i) {
            QElapsedTimer clock;
            clock.start();
            for (int k = 0; k < 20; ++k) {
                QMouseEvent event(QEvent::MouseMove, QPointF(300 + (k * 37) % 1000, 200 + (k * 53) % 600), Qt::NoButton,
                                  Qt::NoButton, Qt::NoModifier);
                qDeleteAll(built.sinks[i]->mouseMoveEvent(&event));
            }
            // Nanoseconds of 20 moves divided by 20e6 give milliseconds per move: 40,000,000 ns
            // become 2 ms.
            state.counters["sink" + std::to_string(i) + "Ms"] = double(clock.nsecsElapsed()) / 20e6;
        }
    }
    reportPeakMemory(state);
}
BENCHMARK(moveOverEverything)->Unit(benchmark::kMillisecond)->MinTime(3);

/// The same after every change of camera, which projects the drawing again.
void moveAfterTurning(benchmark::State& state) {
    Scene& built = scene(state);
    int step = 0;
    for (auto _ : state) {
        ++step;
        // Alternates between 0.501 and 0.5 radians, so the pose differs from the previous one at
        // each iteration. The eye shifts by about 1.5 m and keeps its distance of 1500 m.
        const Eigen::Matrix3d orientation(Eigen::AngleAxisd(0.5 + 0.001 * (step % 2), Eigen::Vector3d::UnitX()));
        built.rig.setPose(built.rig.poseFromWorld({kSite + 1500 * orientation.col(2), orientation}));
        qDeleteAll(built.moveAt({300.0 + (step * 37) % 1000, 200.0 + (step * 53) % 600}));
    }
}
BENCHMARK(moveAfterTurning)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
