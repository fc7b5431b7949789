/*
 * Finds camera centres whose triplets match given shapes, by one of two routes. The L1 method
 * writes everything as one linear program and solves it with Clp. The other methods run two Ceres
 * fits in a row: a convex one that can start with all centres at zero, and then one at unit size
 * that needs the first one's result as its start. Both routes work in place on the same map of
 * centres, which must hold every pose of the triplets beforehand, and pin its first centre to
 * remove the free shift.
 */
#include "sfm/global/translation_averaging.h"

#include "sfm/global/graph_solver.h"

#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>
#include <ceres/autodiff_cost_function.h>
#include <ceres/loss_function.h>

namespace multiview::sfm {
namespace {

using Centers = std::map<Index, Vec3>;
using Triplets = std::vector<TripletShape>;

/// As a share of a triplet's size: errors count squared up to this, and linearly beyond.
constexpr double kLossScale = 0.02;

// Puts the three centres in columns and takes away their mean, so that the shift of the triplet
// drops out and it compares directly with a shape whose columns sum to zero.
template <class T>
Eigen::Matrix3<T> aboutTheirMean(const T* first, const T* second, const T* third) {
    using Center = Eigen::Map<const Eigen::Vector3<T>>;
    Eigen::Matrix3<T> centers;
    centers << Center(first), Center(second), Center(third);
    const Eigen::Vector3<T> mean = centers.rowwise().sum() / T(3);
    return centers.colwise() - mean;
}

/// The distance to the shape at its best scale of at least 1. The sum is convex and so needs no start value, but it
/// pulls the block together, because errors shrink with it.
struct ScaledShapeResidual {
    Mat3 shape;

    template <class T>
    bool operator()(const T* first, const T* second, const T* third, T* residuals) const {
        const Eigen::Matrix3<T> centers = aboutTheirMean(first, second, third);
        // The shape has unit size, so this sum is its best scale in the least squares sense.
        // Centres at 5 times the shape give 5 and no error; centres that all coincide give 0,
        // which is raised to 1 and leaves an error of size 1. Without that floor, putting all
        // cameras in one point would be a perfect fit.
        const T scale = std::max(centers.cwiseProduct(shape.cast<T>()).sum(), T(1));
        Eigen::Matrix3<T>::Map(residuals) = centers - scale * shape.cast<T>();
        return true;
    }
};

/// The distance between the shapes at unit size, which favours no scale but has local minima.
struct UnitShapeResidual {
    Mat3 shape;

    template <class T>
    bool operator()(const T* first, const T* second, const T* third, T* residuals) const {
        // The three centres must not coincide, or the norm is 0 and the division fails. This is
        // why the fit cannot start from the zeros that the centres are first filled with.
        const Eigen::Matrix3<T> centers = aboutTheirMean(first, second, third);
        Eigen::Matrix3<T>::Map(residuals) = centers / centers.norm() - shape.cast<T>();
        return true;
    }
};

template <class Residual>
bool fitShapes(const Triplets& triplets, bool robust, Centers& centers, Approximator::Proxy* progress) {
    ceres::Problem problem;
    for (const TripletShape& triplet : triplets) {
        // Ceres takes a null inner loss as the plain squared error, so only the weight acts then.
        // The outer loss owns the inner one, and the problem owns the outer one and the cost
        // function.
        auto* loss = new ceres::ScaledLoss(robust ? new ceres::SoftLOneLoss(kLossScale) : nullptr, triplet.weight,
                                           ceres::TAKE_OWNERSHIP);
        // The blocks point straight into the map, so the solver leaves its result there. No centre
        // may be added or removed through a copy of the map in between.
        problem.AddResidualBlock(new ceres::AutoDiffCostFunction<Residual, 9, 3, 3, 3>(new Residual{triplet.centers}),
                                 loss, centers.at(triplet.poses[0]).data(), centers.at(triplet.poses[1]).data(),
                                 centers.at(triplet.poses[2]).data());
    }
    problem.SetParameterBlockConstant(centers.begin()->second.data());
    constexpr std::uint64_t kSolverSteps = 1'000'000;
    const auto steps = progress ? progress->stepper(kSolverSteps) : nullptr;
    return solveGraphProblem(problem, steps.get());
}

/// Minimises the absolute errors of two sides of every triplet, each triplet having a scale of at least 1.
class ShapeProgram {
public:
    ShapeProgram(const Triplets& triplets, const Centers& centers) {
        for (const auto& [id, center] : centers) {
            // Equal bounds of 0 fix the first centre at the origin. COIN_DBL_MAX stands for
            // infinity in Clp, so the other coordinates are free to be negative.
            const double bound = id == centers.begin()->first ? 0 : COIN_DBL_MAX;
            m_firstColumn[id] = int(m_costs.size());
            for (int axis = 0; axis < 3; ++axis)
                addColumn(-bound, bound, 0);
        }
        for (const TripletShape& triplet : triplets)
            addTriplet(triplet);
    }

    bool solve(Centers& centers) {
        // Zeros as both the lower and the upper limit of the rows make each row an equation.
        const CoinPackedMatrix matrix(true, m_rows.data(), m_columns.data(), m_factors.data(), int(m_factors.size()));
        const std::vector<double> zeros(m_rowCount);
        ClpSimplex simplex;
        simplex.setLogLevel(0);
        simplex.loadProblem(matrix, m_lower.data(), m_upper.data(), m_costs.data(), zeros.data(), zeros.data());
        simplex.dual();
        // Copied whatever the outcome, so the centres mean something only when the result is true.
        for (auto& [id, center] : centers)
            center = Vec3::Map(simplex.primalColumnSolution() + m_firstColumn.at(id));
        return simplex.isProvenOptimal();
    }

private:
    int addColumn(double lower, double upper, double cost) {
        m_lower.push_back(lower);
        m_upper.push_back(upper);
        m_costs.push_back(cost);
        return int(m_costs.size()) - 1;
    }

    /// The factors times their columns sum to zero.
    void addEquation(std::initializer_list<std::pair<double, int>> terms) {
        for (const auto& [factor, column] : terms) {
            m_rows.push_back(m_rowCount);
            m_columns.push_back(column);
            m_factors.push_back(factor);
        }
        ++m_rowCount;
    }

    // Needs the columns of the centres to exist already. Each equation reads: side - scale * shape
    // side = excess - shortfall. With a side of 7, a shape side of 0.5 and a scale of 10 the
    // excess is 2; with a side of 3 the shortfall is 2. As both cost the same and cannot be
    // negative, the optimum does not raise both at once, and their sum is the absolute error.
    void addTriplet(const TripletShape& triplet) {
        const int scale = addColumn(1, COIN_DBL_MAX, 0);
        for (const int corner : {1, 2})
            for (int axis = 0; axis < 3; ++axis) {
                const int excess = addColumn(0, COIN_DBL_MAX, triplet.weight);
                const int shortfall = addColumn(0, COIN_DBL_MAX, triplet.weight);
                addEquation({{1, m_firstColumn.at(triplet.poses[corner]) + axis},
                             {-1, m_firstColumn.at(triplet.poses[0]) + axis},
                             {triplet.centers(axis, 0) - triplet.centers(axis, corner), scale},
                             {-1, excess},
                             {1, shortfall}});
            }
    }

    std::map<Index, int> m_firstColumn;
    std::vector<double> m_lower, m_upper, m_costs;
    int m_rowCount = 0;
    std::vector<int> m_rows, m_columns; ///< Of each of the factors.
    std::vector<double> m_factors;
};

bool solve(TranslationAveragingMethod method, const Triplets& triplets, Centers& centers,
           Approximator::Proxy* progress) {
    if (method == TranslationAveragingMethod::L1) {
        const bool solved = ShapeProgram(triplets, centers).solve(centers);
        if (progress)
            progress->finish();
        return solved;
    }
    const bool robust = method == TranslationAveragingMethod::SoftL1;
    // The fit at unit size starts where the convex one ended, and takes about as long.
    const auto fits = progress ? progress->main(2) : nullptr;
    // If the first fit fails, the second is not tried.
    return fitShapes<ScaledShapeResidual>(triplets, robust, centers, fits ? &fits->part(0) : nullptr) &&
           fitShapes<UnitShapeResidual>(triplets, robust, centers, fits ? &fits->part(1) : nullptr);
}

} // namespace

Centers averageTranslations(TranslationAveragingMethod method, const Triplets& triplets,
                            Approximator::Proxy* progress) {
    Centers centers;
    for (const TripletShape& triplet : triplets)
        for (const Index pose : triplet.poses)
            centers[pose] = Vec3::Zero();
    // The test for empty comes first because the solvers read the first centre without checking
    // that there is one.
    return !centers.empty() && solve(method, triplets, centers, progress) ? centers : Centers();
}

} // namespace multiview::sfm
