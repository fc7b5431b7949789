/*
 * Fills masked cells of a grid with a smooth surface in which each cell is the mean of its usable
 * neighbours. Membrane numbers the masked cells that are connected to known values, sets up one
 * linear equation for each and writes the solution back into the caller's block. interpolate()
 * does this for a given mask, while interpolateRegion() cuts a window around one labelled hole and
 * builds the mask from its label. The result is true when no masked cell was left unfilled.
 */
#include "geometry/grid/interpolation.h"

#include "geometry/grid/membrane_solver.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Interpolation {
namespace {

using Eigen::Index;

// Visits the up to four cells that share a side with this one. Those beyond the grid are skipped,
// so a cell at the edge averages over fewer.
template <typename Visit>
void forEachNeighbour(const Cell& cell, const Mask& mask, Visit visit) {
    const auto [row, column] = cell;
    for (const Cell& other : {Cell{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}})
        if (other.row >= 0 && other.row < mask.rows() && other.column >= 0 && other.column < mask.cols())
            visit(other.row, other.column);
}

template <typename Scalar>
class Membrane {
public:
    using Block = Eigen::Ref<Eigen::MatrixX<Scalar>>;

    Membrane(Block& block, const Mask& mask, Scalar noData, const ApproximatorHalter* halter)
        : m_block(block), m_mask(mask), m_noData(noData), m_halter(halter), m_numbers(mask.rows(), mask.cols()) {
        m_numbers.setConstant(kUnnumbered);
    }

    bool fill() {
        // The order matters: the flood finds which cells can be solved, the renumbering settles
        // their final indices, and solve() uses these as rows and columns.
        numberReachableCells();
        renumberByColumns();
        if (!m_unknowns.empty()) {
            const Eigen::VectorXd values = solve();
            for (Index i = 0; i < values.size(); ++i)
                m_block(m_unknowns[i].row, m_unknowns[i].column) = Scalar(values[i]);
        }
        // Masked cells without a path to a fixed one keep their old value and make this false. An
        // empty mask gives true.
        return Index(m_unknowns.size()) == m_mask.count();
    }

private:
    static constexpr int kUnnumbered = -1;
    static constexpr double kTolerance = std::is_same_v<Scalar, float> ? 1e-7 : 1e-11;

    bool isFixed(Index row, Index column) const {
        // The test for finite values is needed besides the comparison, since a NaN differs from
        // everything, even from a noData of NaN.
        return !m_mask(row, column) && std::isfinite(m_block(row, column)) && m_block(row, column) != m_noData;
    }

    void number(Index row, Index column) {
        // Numbering a cell again does nothing, so callers may offer the same one repeatedly.
        if (m_mask(row, column) && m_numbers(row, column) == kUnnumbered) {
            m_numbers(row, column) = int(m_unknowns.size());
            m_unknowns.push_back({row, column});
        }
    }

    /// Spreads from the fixed cells. Masked cells that this misses would make the system singular.
    void numberReachableCells() {
        // Takes the cell by value, because number() may grow m_unknowns and move the element it
        // came from.
        const auto numberNeighbours = [&](Cell cell) {
            forEachNeighbour(cell, m_mask, [&](Index row, Index column) { number(row, column); });
        };
        for (Index column = 0; column < m_mask.cols(); ++column)
            for (Index row = 0; row < m_mask.rows(); ++row)
                if (isFixed(row, column))
                    numberNeighbours({row, column});
        // The list grows while it is walked and serves as the queue of the flood, so the size must
        // be read anew each time.
        for (std::size_t i = 0; i < m_unknowns.size(); ++i)
            numberNeighbours(m_unknowns[i]);
    }

    /// Keeps neighbours near each other in memory.
    void renumberByColumns() {
        m_unknowns.clear();
        for (Index column = 0; column < m_mask.cols(); ++column)
            for (Index row = 0; row < m_mask.rows(); ++row)
                if (std::exchange(m_numbers(row, column), kUnnumbered) != kUnnumbered)
                    number(row, column);
    }

    Eigen::VectorXd solve() const {
        const auto count = Index(m_unknowns.size());
        SparseMatrix matrix(count, count);
        // Up to four neighbours and the diagonal.
        matrix.reserve(Eigen::VectorXi::Constant(count, 5));
        Eigen::VectorXd fixedSums = Eigen::VectorXd::Zero(count);
        for (Index i = 0; i < count; ++i) {
            int neighbours = 0;
            // With fixed neighbours 10 and 20, one masked neighbour u and one without data, the
            // equation is 3v - u = 30. The cell without data adds nothing and is not counted.
            forEachNeighbour(m_unknowns[i], m_mask, [&](Index row, Index column) {
                if (isFixed(row, column))
                    fixedSums[i] += m_block(row, column);
                else if (!m_mask(row, column))
                    return;
                else
                    matrix.insert(m_numbers(row, column), i) = -1;
                ++neighbours;
            });
            matrix.insert(i, i) = neighbours;
        }
        matrix.makeCompressed();
        return solveMembrane(matrix, fixedSums, m_unknowns, kTolerance, m_halter);
    }

    Block& m_block;
    const Mask& m_mask;
    Scalar m_noData;
    const ApproximatorHalter* m_halter;
    Eigen::MatrixXi m_numbers;
    std::vector<Cell> m_unknowns;
};

template <typename Scalar>
bool fillBlock(Eigen::Ref<Eigen::MatrixX<Scalar>>& block, const Mask& mask, Scalar noData,
               const ApproximatorHalter* halter) {
    // The mask's coordinates index the block directly, so the sizes must agree.
    if (block.rows() != mask.rows() || block.cols() != mask.cols())
        throw std::invalid_argument(QCoreApplication::translate("Interpolation", "matrices_not_match").toStdString());
    return Membrane<Scalar>(block, mask, noData, halter).fill();
}

template <typename Scalar>
bool fillRegion(Eigen::MatrixX<Scalar>& grid, const Eigen::MatrixXi& labels, const HoleRegion& region, Scalar noData,
                FillMode fillMode, bool force, const ApproximatorHalter* halter) {
    // A region that is not interior is filled only when force and the OUTER mode come together.
    if (!region.isInterior(grid.rows(), grid.cols()) && !(force && (fillMode & OUTER)))
        return false;
    // A margin of one cell brings in the known values around the hole. Rows 5 to 7 give a window
    // from 4 to 8; at the edge of the grid it is clipped.
    const Index top = std::max(region.minRow - 1, 0);
    const Index left = std::max(region.minCol - 1, 0);
    const Index rows = std::min<Index>(region.maxRow + 2, grid.rows()) - top;
    const Index columns = std::min<Index>(region.maxCol + 2, grid.cols()) - left;
    // Other holes in the window stay unmasked, so they are not filled here.
    const Mask mask = (labels.block(top, left, rows, columns).array() == region.label).cast<std::uint8_t>();
    // The block refers to the grid itself, so the values land there without a copy.
    return interpolate(grid.block(top, left, rows, columns), mask, noData, halter);
}

} // namespace

bool interpolate(Eigen::Ref<Eigen::MatrixXd> block, const Mask& mask, double noData, const ApproximatorHalter* halter) {
    return fillBlock(block, mask, noData, halter);
}

bool interpolate(Eigen::Ref<Eigen::MatrixXf> block, const Mask& mask, float noData, const ApproximatorHalter* halter) {
    return fillBlock(block, mask, noData, halter);
}

bool interpolateRegion(Eigen::MatrixXd& grid, const Eigen::MatrixXi& labels, const HoleRegion& region, double noData,
                       FillMode fillMode, bool force, const ApproximatorHalter* halter) {
    return fillRegion(grid, labels, region, noData, fillMode, force, halter);
}

bool interpolateRegion(Eigen::MatrixXf& grid, const Eigen::MatrixXi& labels, const HoleRegion& region, float noData,
                       FillMode fillMode, bool force, const ApproximatorHalter* halter) {
    return fillRegion(grid, labels, region, noData, fillMode, force, halter);
}

} // namespace Interpolation
