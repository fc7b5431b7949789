// The normal equations are one graph Laplacian for all three channels. Solving those is many times faster than giving
// the residuals to a general solver.
#include "mesh/texturing/offset_solver.h"

#include "core/log.h"
#include "core/progress/approximator.h"

#include <Eigen/IterativeLinearSolvers>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

namespace {

using Laplacian = Eigen::SparseMatrix<double, Eigen::RowMajor>;

constexpr double kHuberScale = 2;
constexpr int kMaxIterations = 5;
constexpr double kFunctionTolerance = 1e-3;
/// Relative to the diagonal. Nothing else ties the offsets to zero.
constexpr double kFirstDamping = 1e-4;
constexpr double kDampingDecay = 3;
constexpr int kMaxLinearIterations = 500;
constexpr double kLinearTolerance = 0.02;

struct NormalEquations {
    Laplacian matrix;
    Eigen::MatrixX3d descent;
    double cost = 0;
};

using Entry = Eigen::Triplet<double>;

/// The steps of one Gauss-Newton iteration. Gathering the entries and assembling the matrix take about as long as
/// each other, and are counted iteration by iteration.
constexpr int kGatherSteps = 192;
/// The matrix is assembled in as many bands of rows, side by side.
constexpr int kRowBands = 16;
constexpr int kStepsPerBand = 12;
constexpr int kLinearizeSteps = kGatherSteps + kRowBands * kStepsPerBand;
constexpr int kSolveSteps = 1024;
/// The linear solves grow as the damping falls: on `beach` and on `ranch` at Medium each took 1, 1.5, 2.3, 2.8 and 2.6
/// times the iterations of the first (169 and 143 of them), so that the last three hold two thirds of the solves' time.
/// Each solve has its share of the steps of all five by those factors.
constexpr std::array<double, kMaxIterations> kSolveGrowth{1, 1.5, 2.3, 2.8, 2.6};
constexpr double kFirstLinearIterations = 150;
/// Each solve foresees its iterations from those of the solve before it and the growth between them, and counts that
/// share of its steps evenly through them; past them, the rest of its steps ever more slowly, and what is left is
/// counted when it ends.
constexpr double kForeseenShare = 0.7;

/// Equal to `setFromTriplets` over all `entries`, to the bit: each row keeps the order of its entries, so that
/// duplicates add up in the same order. The bands of rows are assembled side by side, and counted as each is done.
Laplacian assembleByRows(Eigen::Index size, const std::vector<Entry>& entries, Approximator::Stepper& stepper) {
    const auto bandOf = [&](Eigen::Index row) { return std::size_t(row * kRowBands / size); };
    const auto firstRow = [&](std::size_t band) { return (Eigen::Index(band) * size + kRowBands - 1) / kRowBands; };
    std::array<std::vector<Entry>, kRowBands> bandEntries;
    for (const Entry& entry : entries)
        bandEntries[bandOf(entry.row())].push_back(entry);
    std::array<Laplacian, kRowBands> bands;
    tbb::parallel_for(std::size_t(0), std::size_t(kRowBands), [&](std::size_t band) {
        const Eigen::Index first = firstRow(band);
        for (Entry& entry : bandEntries[band])
            entry = Entry(entry.row() - first, entry.col(), entry.value());
        bands[band].resize(firstRow(band + 1) - first, size);
        bands[band].setFromTriplets(bandEntries[band].begin(), bandEntries[band].end());
        std::vector<Entry>().swap(bandEntries[band]);
        stepper.advance(kStepsPerBand);
    });
    Laplacian matrix(size, size);
    Eigen::Index nonZeros = 0;
    for (const Laplacian& band : bands)
        nonZeros += band.nonZeros();
    matrix.resizeNonZeros(nonZeros);
    Eigen::Index offset = 0;
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const Laplacian& part = bands[band];
        std::copy_n(part.innerIndexPtr(), part.nonZeros(), matrix.innerIndexPtr() + offset);
        std::copy_n(part.valuePtr(), part.nonZeros(), matrix.valuePtr() + offset);
        for (Eigen::Index row = 0; row < part.rows(); ++row)
            matrix.outerIndexPtr()[firstRow(band) + row] = part.outerIndexPtr()[row] + int(offset);
        offset += part.nonZeros();
    }
    matrix.outerIndexPtr()[size] = int(offset);
    return matrix;
}

NormalEquations linearize(const OffsetProblem& problem, const Eigen::MatrixX3d& offsets, double damping,
                          Approximator::Stepper& stepper) {
    NormalEquations equations{Laplacian(offsets.rows(), offsets.rows()), Eigen::MatrixX3d::Zero(offsets.rows(), 3)};
    Eigen::VectorXd diagonal = Eigen::VectorXd::Zero(offsets.rows());
    std::vector<Entry> entries;
    entries.reserve(2 * (problem.neighbours.size() + problem.seams.size()) + problem.offsetCount);
    const std::size_t terms = problem.neighbours.size() + problem.seams.size();
    std::size_t added = 0, counted = 0;
    const auto add = [&](std::uint32_t a, std::uint32_t b, const Eigen::RowVector3d& residual, double weight) {
        entries.emplace_back(a, b, -weight);
        entries.emplace_back(b, a, -weight);
        diagonal[a] += weight;
        diagonal[b] += weight;
        equations.descent.row(a) -= weight * residual;
        equations.descent.row(b) += weight * residual;
        // Half the square at weight 1, and Huber's loss at his weights.
        equations.cost += residual.squaredNorm() * weight * (1 - weight / 2);
        for (++added; counted < kGatherSteps && added * kGatherSteps >= (counted + 1) * terms; ++counted)
            stepper.advance();
    };
    for (const auto& [a, b] : problem.neighbours)
        add(a, b, offsets.row(a) - offsets.row(b), 1);
    for (const auto& [a, b, step] : problem.seams) {
        const Eigen::RowVector3d residual = offsets.row(a) + step.transpose() - offsets.row(b);
        add(a, b, residual, kHuberScale / std::max(residual.norm(), kHuberScale));
    }
    stepper.advance(kGatherSteps - counted);
    for (std::uint32_t i = 0; i < problem.offsetCount; ++i)
        entries.emplace_back(i, i, diagonal[i] * (1 + damping));
    equations.matrix = assembleByRows(offsets.rows(), entries, stepper);
    return equations;
}

/// Conjugate gradients with the diagonal as preconditioner, for one channel, in as many calls as the caller likes. The
/// arithmetic is that of Eigen's `ConjugateGradient` on the same matrix and right-hand side, step for step, so the
/// result is the same to the bit; only the loop lets the caller count its iterations, and the product of the matrix
/// and the search direction is left to the caller, who makes those of all three channels in one pass over the matrix.
template <typename Rhs>
class ChannelSolver {
public:
    ChannelSolver(const Laplacian& matrix, const Eigen::DiagonalPreconditioner<double>& preconditioner, const Rhs& rhs)
        : m_preconditioner(preconditioner), m_x(Eigen::VectorXd::Zero(matrix.cols())) {
        m_residual = rhs - matrix * m_x;
        m_product.resize(matrix.rows());
        const double rhsNorm2 = rhs.squaredNorm();
        if (rhsNorm2 == 0) {
            m_converged = true;
            return;
        }
        m_threshold = std::max(kLinearTolerance * kLinearTolerance * rhsNorm2, std::numeric_limits<double>::min());
        if (m_residual.squaredNorm() < m_threshold) {
            m_converged = true;
            return;
        }
        m_direction = m_preconditioner.solve(m_residual);
        m_absNew = m_residual.dot(m_direction);
    }

    bool done() const { return m_converged || m_iterations >= kMaxLinearIterations; }
    const Eigen::VectorXd& step() const { return m_x; }

    /// The vector that the matrix multiplies in the next iteration, and where its product goes.
    const Eigen::VectorXd& direction() const { return m_direction; }
    Eigen::VectorXd& product() { return m_product; }

    /// The rest of an iteration, once `product()` holds the matrix times `direction()`.
    void iterateAfterProduct() {
        const double alpha = m_absNew / m_direction.dot(m_product);
        m_x += alpha * m_direction;
        m_residual -= alpha * m_product;
        if (m_residual.squaredNorm() < m_threshold) {
            m_converged = true;
            return;
        }
        m_preconditioned = m_preconditioner.solve(m_residual);
        const double absOld = std::exchange(m_absNew, m_residual.dot(m_preconditioned));
        m_direction = m_preconditioned + (m_absNew / absOld) * m_direction;
        ++m_iterations;
    }

private:
    const Eigen::DiagonalPreconditioner<double>& m_preconditioner;
    Eigen::VectorXd m_x, m_residual, m_direction, m_product, m_preconditioned;
    double m_threshold = 0;
    double m_absNew = 0;
    int m_iterations = 0;
    bool m_converged = false;
};

/// The rows of the matrix that one task multiplies.
constexpr Eigen::Index kRowsPerProductBlock = 8192;
constexpr std::size_t kChannels = 3;

/// `matrix` (compressed, as `assembleByRows` makes it) times the direction of each of `channels`, into its product, in
/// one pass over the matrix, which reads more than the rest of an iteration. Each row's sum is the one that Eigen's
/// product of a row-major matrix and a vector adds to a zeroed vector, term by term in the row's order, so that the
/// products are the same to the bit whatever the tasks.
template <typename Solver>
void multiplyDirections(const Laplacian& matrix, std::span<Solver* const> channels) {
    const int* starts = matrix.outerIndexPtr();
    const int* columns = matrix.innerIndexPtr();
    const double* values = matrix.valuePtr();
    std::array<const double*, kChannels> directions{};
    std::array<double*, kChannels> products{};
    const std::size_t count = std::min(channels.size(), kChannels);
    for (std::size_t c = 0; c < count; ++c) {
        directions[c] = channels[c]->direction().data();
        products[c] = channels[c]->product().data();
    }
    const auto multiplyRows = [&]<std::size_t kCount>(Eigen::Index first, Eigen::Index end) {
        for (Eigen::Index row = first; row < end; ++row) {
            std::array<double, kCount> sums{};
            for (int entry = starts[row]; entry < starts[row + 1]; ++entry)
                for (std::size_t c = 0; c < kCount; ++c)
                    sums[c] += values[entry] * directions[c][columns[entry]];
            for (std::size_t c = 0; c < kCount; ++c)
                products[c][row] = 0.0 + 1.0 * sums[c];
        }
    };
    const Eigen::Index rows = matrix.rows();
    const Eigen::Index blocks = (rows + kRowsPerProductBlock - 1) / kRowsPerProductBlock;
    tbb::parallel_for(Eigen::Index(0), blocks, [&](Eigen::Index block) {
        const Eigen::Index first = block * kRowsPerProductBlock, end = std::min(rows, first + kRowsPerProductBlock);
        switch (count) {
        case 3:
            multiplyRows.template operator()<3>(first, end);
            break;
        case 2:
            multiplyRows.template operator()<2>(first, end);
            break;
        case 1:
            multiplyRows.template operator()<1>(first, end);
            break;
        default:
            break;
        }
    });
}

/// The steps of the solve of Gauss-Newton iteration `iteration`, by its share of the growth.
std::uint64_t solveSteps(int iteration) {
    const double all = std::accumulate(kSolveGrowth.begin(), kSolveGrowth.end(), 0.0);
    return std::uint64_t(std::llround(kMaxIterations * kSolveSteps * kSolveGrowth[std::size_t(iteration)] / all));
}

std::uint64_t allSolveSteps() {
    std::uint64_t steps = 0;
    for (int iteration = 0; iteration < kMaxIterations; ++iteration)
        steps += solveSteps(iteration);
    return steps;
}

/// The iterations that the solve of Gauss-Newton iteration `iteration` is foreseen to take, after `before` in the solve
/// before it.
double foreseenLinearIterations(int iteration, int before) {
    if (iteration == 0 || before <= 0)
        return kFirstLinearIterations;
    return std::max(1.0, before * kSolveGrowth[std::size_t(iteration)] / kSolveGrowth[std::size_t(iteration) - 1]);
}

/// The share of a solve's steps after `done` of its `foreseen` iterations: even up to `kForeseenShare`, then ever more
/// slowly towards all of them, at first at the same pace.
double solveShareAfter(double done, double foreseen) {
    const double x = done / foreseen;
    if (x <= 1)
        return kForeseenShare * x;
    return 1 - (1 - kForeseenShare) * std::pow(x, -kForeseenShare / (1 - kForeseenShare));
}

/// Returns the linear iterations that it took.
int takeStep(const NormalEquations& equations, Eigen::MatrixX3d& offsets, double foreseen, std::uint64_t steps,
             Approximator::Stepper& stepper) {
    using Column = decltype(equations.descent.col(0));
    const Eigen::DiagonalPreconditioner<double> preconditioner(equations.matrix);
    std::vector<std::optional<ChannelSolver<Column>>> channels(kChannels);
    tbb::parallel_for(0, int(kChannels), [&](int channel) {
        channels[std::size_t(channel)].emplace(equations.matrix, preconditioner, equations.descent.col(channel));
    });
    const auto stepsAfter = [&](int iterations) {
        return std::uint64_t(double(steps) * solveShareAfter(iterations, foreseen));
    };
    using Solver = ChannelSolver<Column>;
    std::vector<Solver*> running;
    int iteration = 0;
    for (;; ++iteration) {
        running.clear();
        for (auto& channel : channels)
            if (!channel->done())
                running.push_back(&*channel);
        if (running.empty())
            break;
        stepper.checkHalt();
        multiplyDirections<Solver>(equations.matrix, running);
        tbb::parallel_for(std::size_t(0), running.size(),
                          [&](std::size_t channel) { running[channel]->iterateAfterProduct(); });
        stepper.advance(stepsAfter(iteration + 1) - stepsAfter(iteration));
    }
    stepper.advance(steps - stepsAfter(iteration));
    logOut() << "[color adjustment] " << iteration << " linear iterations\n";
    for (int channel = 0; channel < 3; ++channel)
        offsets.col(channel) += channels[std::size_t(channel)]->step();
    return iteration;
}

} // namespace

Eigen::MatrixX3d solveOffsets(const OffsetProblem& problem, Approximator::Proxy& progress) {
    const auto stepper = progress.stepper(kMaxIterations * kLinearizeSteps + allSolveSteps());
    Eigen::MatrixX3d offsets = Eigen::MatrixX3d::Zero(problem.offsetCount, 3);
    double damping = kFirstDamping, lastCost = INFINITY;
    int linearIterations = 0;
    for (int iteration = 0; iteration < kMaxIterations && !problem.seams.empty(); ++iteration) {
        stepper->checkHalt();
        const NormalEquations equations = linearize(problem, offsets, damping, *stepper);
        logOut() << "[color adjustment] iteration " << iteration << ", cost " << equations.cost << '\n';
        if (equations.cost >= std::exchange(lastCost, equations.cost) * (1 - kFunctionTolerance))
            break;
        linearIterations = takeStep(equations, offsets, foreseenLinearIterations(iteration, linearIterations),
                                    solveSteps(iteration), *stepper);
        damping /= kDampingDecay;
    }
    stepper->complete();
    return offsets;
}
