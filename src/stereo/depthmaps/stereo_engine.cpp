/*
 * Sets up and drives the patch-match computation of one view's depth and normal maps, on a CUDA
 * device or on the host. The constructor uploads the images, allocates the buffers and gathers
 * their handles and all derived constants in one `Problem`, which is then copied to the device for
 * the kernels. `run` gives the order of the stages: first planes, their scores, the scheduled
 * sweeps, then the filter that writes the maps. The stages pass their results on only through the
 * buffers behind that `Problem`, so calling them singly needs the same order. On the host, scoring
 * and sweeping split into parallel tasks, and on a device into launches of limited height.
 */
#include "stereo/depthmaps/stereo_engine.h"

#include "compute/cuda_exception.h"
#include "compute/for_each.h"
#include "compute/scoped_timer.h"
#include "stereo/depthmaps/host_kernels.h"
#include "stereo/depthmaps/kernels.h"

#include <atomic>
#include <random>

namespace stereo::cuda {
namespace {

// One sweep for each quarter turn: `sweepSchedule` takes the sweep's index modulo this as
// `quarterTurns`, which must stay within 0 to 3.
constexpr int kSweepsPerIteration = 4;
/// In radians, for a perturbation of 1.
constexpr float kNormalReach = 0.35f;
/// Neighbouring columns read the same parts of the sources, so a task of the host takes several.
constexpr int kColumnsPerTask = 8;
/// A CUDA device that also drives a display ends launches that run for long.
constexpr int kRowsPerLaunch = 128;

// The factor n in exp(-n x²), so that kernels need no division: a sigma of 3 gives 1/18. Sigma
// must not be 0.
float gaussianNormalization(float sigma) {
    return 1 / (2 * sigma * sigma);
}

/// The middle of the block that a window offset belongs to.
Eigen::Vector2f blockMiddleOf(int dx, int dy) {
    const auto outwards = [](int offset, float distance) { return std::copysign(distance, float(offset)); };
    // Offsets of 2 to 5 on both axes form the 4 x 4 corners. Ties nearer the centre go to the
    // vertical blocks: (1, -1) belongs to (0, -3). The blocks above and below therefore hold 15
    // pixels, those at the sides 13, and with 4 x 16 in the corners that makes 120.
    if (std::abs(dx) > 1 && std::abs(dy) > 1)
        return {outwards(dx, 3.5f), outwards(dy, 3.5f)};
    return std::abs(dx) > std::abs(dy) ? Eigen::Vector2f(outwards(dx, 3), 0) : Eigen::Vector2f(0, outwards(dy, 3));
}

WindowLayout windowLayout(float spatialDispersion, int imageStride) {
    constexpr int kSide = 2 * kWindowRadius + 1;
    constexpr int kHalfOfBlocks = WindowLayout::kBlocks / 2;
    // Only half of the blocks are listed. Block i + 4 is block i mirrored through the centre, so
    // the order here fixes the order of both halves.
    const std::array<Eigen::Vector2f, kHalfOfBlocks> middles = {{{-3.5f, -3.5f}, {0, -3}, {3.5f, -3.5f}, {-3, 0}}};
    WindowLayout layout{};
    int usedLanes[kHalfOfBlocks] = {};
    for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
        const int dx = pixel % kSide - kWindowRadius;
        const int dy = pixel / kSide - kWindowRadius;
        const Eigen::Vector2f middle = blockMiddleOf(dx, dy);
        const int block = int(std::ranges::find(middles, middle) - middles.begin());
        // A pixel of the mirrored half finds no middle here and is skipped, because its opposite
        // pixel writes both.
        if (block == kHalfOfBlocks || (dx == 0 && dy == 0))
            continue;
        // Both pixels take the same lane within their blocks, so lane i + 64 always mirrors lane
        // i.
        for (const int sign : {1, -1}) {
            const int signedBlock = sign > 0 ? block : block + kHalfOfBlocks;
            const int lane = signedBlock * kBlockLanes + usedLanes[block];
            layout.dx[lane] = float(sign * dx);
            layout.dy[lane] = float(sign * dy);
            // For a dispersion of 3, the offset (3, 0) weighs exp(-9/18), about 0.61. Lanes never
            // reached keep the 0 from the initialisation of `layout`.
            layout.spatialWeight[lane] = std::exp(-gaussianNormalization(spatialDispersion) * float(dx * dx + dy * dy));
            // The stride counts floats from row to row of the pitched image, which may be more
            // than its width.
            layout.imageOffset[lane] = sign * (dy * imageStride + dx);
            layout.blockDx[signedBlock] = float(sign) * middle.x();
            layout.blockDy[signedBlock] = float(sign) * middle.y();
        }
        ++usedLanes[block];
    }
    return layout;
}

void setSource(PerSource3& lanes, int source, const Eigen::Vector3d& value) {
    lanes.x[source] = float(value.x());
    lanes.y[source] = float(value.y());
    lanes.z[source] = float(value.z());
}

// The products are formed in double and rounded once, when stored. Lanes beyond the source count
// stay 0.
SourceCameras sourceCameras(const CudaWorkspaceInterface& workspace) {
    SourceCameras cameras{};
    for (int s = 0; s < workspace.getSourceCount(); ++s) {
        const SrcView& source = workspace.source(s);
        const Eigen::Matrix3d K = source.K.cast<double>();
        const Eigen::Matrix3d A = K * source.R.cast<double>() * workspace.ref().Kinv.cast<double>();
        for (int column = 0; column < 3; ++column)
            setSource(cameras.A[column], s, A.col(column));
        setSource(cameras.b, s, K * source.t.cast<double>());
        setSource(cameras.center, s, source.C.cast<double>());
    }
    return cameras;
}

SelectionModel selectionModel(const StereoOptions& options) {
    const double sigma = options.colorSimilaritySigma;
    // The integral of exp(-(1 - c)² / (2 sigma²)) over all similarities c from -1 to 1. Its
    // inverse makes that Gaussian a density: for a sigma of 0.6 the area is about 0.75 and the
    // factor 1.33.
    const double gaussianArea = std::sqrt(std::numbers::pi / 2) * sigma * std::erf(std::numbers::sqrt2 / sigma);
    return {.similarityNormalization = gaussianNormalization(options.colorSimilaritySigma),
            .visibilityNormalization = float(1 / gaussianArea),
            .incidentNormalization = gaussianNormalization(options.incidentAngleSigma),
            .triangulationNormalization = 1 / squared(options.minTriangulationAngle),
            .minTriangulationAngle = options.minTriangulationAngle};
}

// The generator starts from its default seed, so each run gives a column the same state. The
// messages are left at zero, since `resetMessages` sets them at the first row of every sweep.
compute::LinearMemory<ColumnState> seededColumns(const compute::Device& device, int count) {
    std::vector<ColumnState> columns(count);
    std::mt19937 seeds;
    for (ColumnState& column : columns) {
        // Two statements fix the order of the draws. The mask then keeps 16 bits of the first and
        // all 32 of the second.
        const std::uint64_t high = seeds();
        const std::uint64_t low = seeds();
        column.random.state = (high << 32 | low) & RandStateLCG::kMask;
    }
    compute::LinearMemory<ColumnState> memory(device, columns.size());
    memory.writeData(columns.data());
    return memory;
}

// A size of 640 gives 5 to 635. Sizes up to 10 give an end at or before the start, for which
// `pieceCount` returns 0.
Range insideFrame(int size) {
    return {kWindowRadius, size - kWindowRadius};
}

// Rounds up: 630 rows in pieces of 128 make 5, the last with 118.
int pieceCount(Range range, int pieceSize) {
    return (range.end - range.first + pieceSize - 1) / pieceSize;
}

Range pieceOf(Range range, int pieceSize, std::int64_t index) {
    const int first = range.first + int(index) * pieceSize;
    return {first, std::min(first + pieceSize, range.end)};
}

/// Counts the tasks of a stage, as they finish on any thread, as `parts` steps of `progress`, which may be null; the
/// steps that the tasks have not counted are counted at the end.
class StageParts {
public:
    // At least one task is assumed, so that `finishTask` never divides by zero. A stage with 0
    // tasks leaves all its steps to `finishStage`.
    StageParts(AbstractProgress* progress, std::int64_t tasks, int parts)
        : m_progress(progress), m_tasks(std::max<std::int64_t>(tasks, 1)), m_parts(parts) {}
    StageParts(const StageParts&) = delete;
    StageParts& operator=(const StageParts&) = delete;

    void finishTask() {
        // The atomic increment gives each task its own number, so exactly one thread sees each
        // step being crossed. With 10 tasks and 4 parts, these are the tasks that finish 3rd, 5th,
        // 8th and 10th.
        const std::int64_t finished = ++m_finished;
        if (m_progress && finished * m_parts / m_tasks > (finished - 1) * m_parts / m_tasks) {
            ++m_counted;
            m_progress->increment(1);
        }
    }

    // Call it once, after the last task. With fewer tasks than parts, one task can cross several
    // steps but counts one, and the rest are made up here.
    void finishStage() {
        if (m_progress && m_counted < m_parts)
            m_progress->increment(m_parts - m_counted);
    }

private:
    AbstractProgress* m_progress;
    std::int64_t m_tasks;
    int m_parts;
    std::atomic<std::int64_t> m_finished = 0;
    std::atomic<int> m_counted = 0;
};

} // namespace

StereoEngine::StereoEngine(const CudaWorkspaceInterface& workspace, const StereoOptions& options)
    : m_workspace(workspace),
      m_options(options),
      m_device(compute::Device::fromIndex(options.deviceIds.at(options.deviceIndex))) {
    const RefView& ref = workspace.ref();
    const int sourceCount = workspace.getSourceCount();
    if (sourceCount == 0)
        throw std::runtime_error("Invalid number of channels");
    // The batch of `PixelSolver` has room for `kMaxSources` only.
    if (sourceCount > kMaxSources)
        compute::checkCuda(compute::CudaException::kInvalidValue);

    // Comes first because the window layout below needs the pitch of the uploaded reference image.
    uploadImages();
    m_normalDepth = {m_device, std::size_t(ref.width), std::size_t(ref.height)};
    m_evidence = {m_device, std::size_t(ref.width) * 2 * sourceCount, std::size_t(ref.height)};
    // The longer side, because sweeps along the rows use one state for each image row.
    m_columns = seededColumns(m_device, std::max(ref.width, ref.height));
    m_problem = {.layout = windowLayout(options.spatialDispersion, int(m_refImage.pitch() / sizeof(float))),
                 .cameras = sourceCameras(workspace),
                 .model = selectionModel(options),
                 .Kinv = Float3x3::fromColumnMajor(ref.Kinv.data()),
                 .width = ref.width,
                 .height = ref.height,
                 .sourceCount = sourceCount,
                 .monteCarloSamples = std::max(options.monteCarloSamples, 0),
                 .depthMin = options.depthMin,
                 .depthMax = options.depthMax,
                 .colorNormalization = gaussianNormalization(options.colorDispersion),
                 .earlyExit = options.earlyExit,
                 .refImage = m_refImage.deviceImage(),
                 .srcTextures = m_srcTextures.textureObject(),
                 .normalDepth = m_normalDepth.deviceImage(),
                 .evidence = m_evidence.deviceImage(),
                 .columns = m_columns.data()};
    // The kernels read this copy, so a later change to `m_problem` would not reach them. Both hold
    // plain handles to the member buffers, which must therefore not be reallocated.
    m_deviceProblem = {m_device, 1};
    m_deviceProblem.writeData(&m_problem);
}

void StereoEngine::uploadImages() {
    const RefView& ref = m_workspace.ref();
    m_refImage = {m_device, std::size_t(ref.width), std::size_t(ref.height)};
    m_refImage.writeData(ref.image.data());

    const Eigen::Vector2i size = m_workspace.getMaxSrcSize();
    // All layers have the size of the largest source, and each image passes its own size below.
    m_srcTextures = {m_device, size.x(), size.y(), m_workspace.getSourceCount()};
    compute::forEachOnHost(m_workspace.getSourceCount(), [&](std::int64_t s) {
        const Image<float>& image = m_workspace.source(int(s)).image;
        m_srcTextures.writeData(int(s), image.data(), image.width(), image.height());
    });
}

void StereoEngine::run(AbstractProgress* progress) {
    const compute::ScopedTimer timer("depth map");
    initializeRefView();
    computeInitialColorSimilarities(progress);
    for (const Sweep& next : sweepSchedule()) {
        if (progress)
            progress->checkpoint(0);
        sweep(next, progress);
    }
    filter();
}

void StereoEngine::initializeRefView() {
    compute::forEach(m_device, m_problem.width, InitializeRefView{m_deviceProblem.data()});
}

void StereoEngine::computeInitialColorSimilarities(AbstractProgress* parts) {
    // On a device no task is counted, so both steps come at the end.
    StageParts stage(parts, m_device.isHost() ? m_problem.height : 0, kPartsOfFirstScores);
    if (m_device.isHost()) {
        compute::forEachOnHost(m_problem.height, [&](std::int64_t y) {
            computeInitialRowOnHost(m_problem, int(y));
            stage.finishTask();
        });
    } else {
        // The host path takes every row, and `isInsideFrame` drops the frame there.
        const Range rows = insideFrame(m_problem.height);
        for (int launch = 0; launch < pieceCount(rows, kRowsPerLaunch); ++launch) {
            const Range piece = pieceOf(rows, kRowsPerLaunch, launch);
            compute::forEach(m_device, std::int64_t(piece.end - piece.first) * m_problem.width,
                             ComputeInitialColorSimilarities{m_deviceProblem.data(), piece.first});
        }
    }
    stage.finishStage();
}

// Negative iterations count as none. `stepCount` and `sweepSchedule` both rely on this, so
// progress and work agree.
int StereoEngine::sweepCount(const StereoOptions& options) {
    return kSweepsPerIteration * std::max(options.iterations, 0);
}

int StereoEngine::stepCount(const StereoOptions& options) {
    // Five iterations make 20 sweeps of 4 parts and 2 parts of first scores: 82 steps.
    return sweepCount(options) * kPartsPerSweep + kPartsOfFirstScores;
}

std::vector<Sweep> StereoEngine::sweepSchedule() const {
    std::vector<Sweep> schedule;
    const int count = sweepCount(m_options);
    for (int k = 0; k < count; ++k) {
        // The reach shrinks a little with every sweep, by 2^(1/4): 1, 0.84, 0.71, 0.59, then 0.5
        // as the second pass starts.
        const auto perturbation = float(m_options.initialPerturbation / std::exp2(double(k) / kSweepsPerIteration));
        schedule.push_back({.quarterTurns = k % kSweepsPerIteration,
                            .perturbation = perturbation,
                            .cosNormalReach = std::cos(kNormalReach * perturbation),
                            .transitionProbability = 1 - float(k) / float(count)});
    }
    return schedule;
}

void StereoEngine::sweep(const Sweep& sweep, AbstractProgress* parts) {
    // Odd quarter turns swap width and height, so these ranges are in the turned image.
    const Range columns = insideFrame(sweep.columns(m_problem));
    const Range rows = insideFrame(sweep.rows(m_problem));
    const std::int64_t tasks = pieceCount(columns, kColumnsPerTask);
    StageParts stage(parts, m_device.isHost() ? tasks : 0, kPartsPerSweep);
    if (m_device.isHost()) {
        // Each task walks its columns through all rows. Columns share no state, so the tasks may
        // finish in any order.
        compute::forEachOnHost(tasks, [&](std::int64_t task) {
            sweepBlockOnHost(m_problem, sweep, pieceOf(columns, kColumnsPerTask, task), rows);
            stage.finishTask();
        });
    } else {
        // The launches must run in ascending order: each goes on from the messages and random
        // states in `ColumnState`, and its first row reads the planes of the row before.
        for (int launch = 0; launch < pieceCount(rows, kRowsPerLaunch); ++launch)
            compute::forEach(m_device, columns.end - columns.first,
                             SweepColumn{m_deviceProblem.data(), sweep, pieceOf(rows, kRowsPerLaunch, launch)});
    }
    stage.finishStage();
}

void StereoEngine::filter() {
    // The normals are copied straight into the workspace's array of Eigen vectors, which needs
    // elements of equal size.
    static_assert(sizeof(Float3) == sizeof(Eigen::Vector3f));
    const compute::PitchMemory<Float3> normals(m_device, m_problem.width, m_problem.height);
    const compute::PitchMemory<float> depths(m_device, m_problem.width, m_problem.height);
    compute::forEach(m_device, std::int64_t(m_problem.width) * m_problem.height,
                     Filter{m_deviceProblem.data(), m_options.filterMinSources, std::cos(m_options.filterMinAngle),
                            m_options.filterSimilarity, normals.deviceImage(), depths.deviceImage()});
    normals.readData(reinterpret_cast<Float3*>(m_workspace.getRefNormals()));
    depths.readData(m_workspace.getRefDepth());
}

} // namespace stereo::cuda
