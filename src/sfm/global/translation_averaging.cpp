#include "sfm/global/translation_averaging.h"

#include "sfm/global/graph_solver.h"

#include <ClpSimplex.hpp>
#include <CoinBuild.hpp>
#include <ceres/autodiff_cost_function.h>
#include <ceres/loss_function.h>

namespace multiview::sfm {
namespace {

using Centers = std::map<Index, Vec3>;
using Triplets = std::vector<TripletShape>;

/// As a share of a triplet's size: errors count squared up to this, and linearly beyond.
constexpr double kLossScale = 0.02;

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
        const Eigen::Matrix3<T> centers = aboutTheirMean(first, second, third);
        Eigen::Matrix3<T>::Map(residuals) = centers / centers.norm() - shape.cast<T>();
        return true;
    }
};

template <class Residual>
bool fitShapes(const Triplets& triplets, bool robust, Centers& centers) {
    ceres::Problem problem;
    for (const TripletShape& triplet : triplets) {
        auto* loss = new ceres::ScaledLoss(robust ? new ceres::SoftLOneLoss(kLossScale) : nullptr, triplet.weight,
                                           ceres::TAKE_OWNERSHIP);
        problem.AddResidualBlock(new ceres::AutoDiffCostFunction<Residual, 9, 3, 3, 3>(new Residual{triplet.centers}),
                                 loss, centers.at(triplet.poses[0]).data(), centers.at(triplet.poses[1]).data(),
                                 centers.at(triplet.poses[2]).data());
    }
    problem.SetParameterBlockConstant(centers.begin()->second.data());
    return solveGraphProblem(problem);
}

/// Minimises the absolute errors of two sides of every triplet, each triplet having a scale of at least 1.
class ShapeProgram {
public:
    ShapeProgram(const Triplets& triplets, const Centers& centers) {
        for (const auto& [id, center] : centers) {
            const double bound = id == centers.begin()->first ? 0 : COIN_DBL_MAX;
            m_firstColumn[id] = int(m_columns.size());
            m_columns.insert(m_columns.end(), 3, {-bound, bound, 0});
        }
        for (const TripletShape& triplet : triplets)
            addTriplet(triplet);
    }

    bool solve(Centers& centers) {
        ClpSimplex simplex;
        simplex.setLogLevel(0);
        simplex.resize(0, int(m_columns.size()));
        for (int i = 0; i < simplex.numberColumns(); ++i) {
            simplex.setColumnBounds(i, m_columns[i].lower, m_columns[i].upper);
            simplex.setObjectiveCoefficient(i, m_columns[i].cost);
        }
        simplex.addRows(m_rows);
        simplex.dual();
        for (auto& [id, center] : centers)
            center = Vec3::Map(simplex.primalColumnSolution() + m_firstColumn.at(id));
        return simplex.isProvenOptimal();
    }

private:
    struct Column {
        double lower, upper, cost;
    };

    int addColumn(double lower, double cost) {
        m_columns.push_back({lower, COIN_DBL_MAX, cost});
        return int(m_columns.size()) - 1;
    }

    void addTriplet(const TripletShape& triplet) {
        const int scale = addColumn(1, 0);
        for (const int corner : {1, 2})
            for (int axis = 0; axis < 3; ++axis) {
                const int excess = addColumn(0, triplet.weight);
                const int shortfall = addColumn(0, triplet.weight);
                const int columns[] = {m_firstColumn.at(triplet.poses[corner]) + axis,
                                       m_firstColumn.at(triplet.poses[0]) + axis, scale, excess, shortfall};
                const double factors[] = {1, -1, triplet.centers(axis, 0) - triplet.centers(axis, corner), -1, 1};
                m_rows.addRow(int(std::size(columns)), columns, factors, 0, 0);
            }
    }

    std::map<Index, int> m_firstColumn;
    std::vector<Column> m_columns;
    CoinBuild m_rows;
};

bool solve(TranslationAveragingMethod method, const Triplets& triplets, Centers& centers) {
    if (method == TranslationAveragingMethod::L1)
        return ShapeProgram(triplets, centers).solve(centers);
    const bool robust = method == TranslationAveragingMethod::SoftL1;
    return fitShapes<ScaledShapeResidual>(triplets, robust, centers) &&
           fitShapes<UnitShapeResidual>(triplets, robust, centers);
}

} // namespace

Centers averageTranslations(TranslationAveragingMethod method, const Triplets& triplets) {
    Centers centers;
    for (const TripletShape& triplet : triplets)
        for (const Index pose : triplet.poses)
            centers[pose] = Vec3::Zero();
    return !centers.empty() && solve(method, triplets, centers) ? centers : Centers();
}

} // namespace multiview::sfm
