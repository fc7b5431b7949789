#include "geometry/grid/membrane_solver.h"

#include <Eigen/SparseCholesky>

#include <memory>
#include <utility>

namespace Interpolation {
namespace {

using Eigen::Index;
using Eigen::VectorXd;

constexpr Index kLargestDirectSystem = 2000;
/// A correction that is constant over four cells is about half of what a smooth error needs.
constexpr double kOverCorrection = 1.8;
/// A compact hole takes some twenty; this only ends the search when rounding keeps the tolerance out of reach.
constexpr int kMostIterations = 1000;

/// One level of a multigrid cycle, whose next level has an unknown for each square of two by two cells.
class Multigrid {
public:
    /// `matrix` must outlive this.
    Multigrid(const SparseMatrix& matrix, const std::vector<Cell>& cells) : m_matrix(matrix) {
        if (isDirect()) {
            m_factors.compute(matrix);
            return;
        }
        m_inverseDiagonal = matrix.diagonal().cwiseInverse();
        const std::vector<Cell> squares = groupIntoSquares(cells);
        sumOverSquares(std::ssize(squares));
        m_coarser = std::make_unique<Multigrid>(m_coarseMatrix, squares);
    }

    bool isDirect() const { return m_matrix.rows() <= kLargestDirectSystem; }

    /// Symmetric in the right-hand side, as conjugate gradients need it, because the two sweeps mirror each other.
    VectorXd approximate(const VectorXd& rightSide) const {
        if (isDirect())
            return m_factors.solve(rightSide);
        const Index count = rightSide.size();
        VectorXd values = VectorXd::Zero(count);
        for (Index i = 0; i < count; ++i)
            values[i] += residual(i, rightSide, values) * m_inverseDiagonal[i];

        VectorXd coarse = VectorXd::Zero(m_coarseMatrix.rows());
        for (Index i = 0; i < count; ++i)
            coarse[m_squareOf[i]] += residual(i, rightSide, values);
        coarse = m_coarser->approximate(coarse);
        for (Index i = 0; i < count; ++i)
            values[i] += kOverCorrection * coarse[m_squareOf[i]];

        for (Index i = count - 1; i >= 0; --i)
            values[i] += residual(i, rightSide, values) * m_inverseDiagonal[i];
        return values;
    }

private:
    double residual(Index i, const VectorXd& rightSide, const VectorXd& values) const {
        double rest = rightSide[i];
        for (SparseMatrix::InnerIterator entry(m_matrix, i); entry; ++entry)
            rest -= entry.value() * values[entry.index()];
        return rest;
    }

    std::vector<Cell> groupIntoSquares(const std::vector<Cell>& cells) {
        Cell last{0, 0};
        for (const Cell& cell : cells)
            last = {std::max(last.row, cell.row), std::max(last.column, cell.column)};
        Eigen::MatrixXi numbers = Eigen::MatrixXi::Constant(last.row / 2 + 1, last.column / 2 + 1, -1);
        std::vector<Cell> squares;
        for (const Cell& cell : cells) {
            int& number = numbers(cell.row / 2, cell.column / 2);
            if (number < 0) {
                number = int(squares.size());
                squares.push_back({cell.row / 2, cell.column / 2});
            }
            m_squareOf.push_back(number);
        }
        return squares;
    }

    void sumOverSquares(Index squareCount) {
        m_coarseMatrix.resize(squareCount, squareCount);
        m_coarseMatrix.reserve(Eigen::VectorXi::Constant(squareCount, 5));
        for (Index i = 0; i < m_matrix.cols(); ++i)
            for (SparseMatrix::InnerIterator entry(m_matrix, i); entry; ++entry)
                m_coarseMatrix.coeffRef(m_squareOf[entry.index()], m_squareOf[i]) += entry.value();
        m_coarseMatrix.makeCompressed();
    }

    const SparseMatrix& m_matrix;
    Eigen::SimplicialLDLT<SparseMatrix> m_factors; ///< Only on the last level, which has nothing below.
    VectorXd m_inverseDiagonal;
    std::vector<int> m_squareOf;
    SparseMatrix m_coarseMatrix;
    std::unique_ptr<Multigrid> m_coarser;
};

} // namespace

VectorXd solveMembrane(const SparseMatrix& matrix, const VectorXd& rightSide, const std::vector<Cell>& cells,
                       double tolerance, const ApproximatorHalter* halter) {
    const Multigrid multigrid(matrix, cells);
    VectorXd direction = multigrid.approximate(rightSide);
    if (multigrid.isDirect())
        return direction;

    // Conjugate gradients, with the cycle as their preconditioner.
    const double goal = tolerance * rightSide.norm();
    VectorXd values = VectorXd::Zero(rightSide.size()), residual = rightSide, image;
    double energy = residual.dot(direction);
    for (int iteration = 0; iteration < kMostIterations && residual.norm() > goal; ++iteration) {
        if (halter)
            halter->check();
        image.noalias() = matrix.transpose() * direction;
        const double step = energy / direction.dot(image);
        values += step * direction;
        residual -= step * image;
        const VectorXd correction = multigrid.approximate(residual);
        const double previousEnergy = std::exchange(energy, residual.dot(correction));
        direction = correction + energy / previousEnergy * direction;
    }
    return values;
}

} // namespace Interpolation
