/*
 * Holds the small dense solvers behind the estimators. The projective fit conditions both point
 * sets, sums its equations into a normal matrix, takes the eigenvector of the smallest eigenvalue
 * as the answer and then undoes the conditioning. When the eigenvector cannot be had, the fit
 * passes the empty optional on to its caller.
 */
#include "multiview/solvers/linear_algebra.h"

#include <Eigen/Cholesky>
#include <Eigen/Eigenvalues>
#include <Eigen/Geometry>

namespace multiview {

namespace {

template <class Vector, class Matrix>
std::optional<Vector> firstEigenvector(const Matrix& symmetric) {
    if (!symmetric.allFinite())
        return std::nullopt;
    const Eigen::SelfAdjointEigenSolver<Matrix> solver(symmetric);
    if (solver.info() != Eigen::Success)
        return std::nullopt;
    // Eigen sorts the eigenvalues in increasing order, so column 0 belongs to the smallest one.
    return solver.eigenvectors().col(0);
}

/// The homogeneous map that puts the chosen points around the origin, at a mean distance of 1.
template <int N>
Eigen::Matrix<double, N + 1, N + 1> conditioner(std::span<const Eigen::Vector<double, N>> points,
                                                std::span<const Index> chosen) {
    Eigen::Vector<double, N> centre = Eigen::Vector<double, N>::Zero();
    for (const Index i : chosen)
        centre += points[i] / double(chosen.size());
    double spread = 0;
    for (const Index i : chosen)
        spread += (points[i] - centre).norm() / double(chosen.size());
    Eigen::Matrix<double, N + 1, N + 1> map = decltype(map)::Identity() / spread;
    // This also overwrites the 1 / spread that the scaled identity left in the corner. Along one
    // axis, points 0 and 4 have centre 2 and spread 2 and map to -1 and 1. A spread of exactly 0
    // gives entries that are not finite, which `firstEigenvector` later turns into an empty
    // result.
    map.col(N) << -centre / spread, 1;
    return map;
}

} // namespace

std::optional<Vec4> smallestEigenvector(const Eigen::Matrix4d& symmetric) {
    return firstEigenvector<Vec4>(symmetric);
}

std::optional<Eigen::VectorXd> smallestEigenvector(const Eigen::MatrixXd& symmetric) {
    return firstEigenvector<Eigen::VectorXd>(symmetric);
}

Eigen::VectorXd solvePositive(const Eigen::MatrixXd& symmetric, const Eigen::VectorXd& rightSide) {
    return symmetric.ldlt().solve(rightSide);
}

Mat3 rotationOf(const Vec3& angleAxis) {
    // `normalized` returns a zero vector unchanged, and with angle 0 that gives the identity.
    return Eigen::AngleAxisd(angleAxis.norm(), angleAxis.normalized()).toRotationMatrix();
}

template <int N>
std::optional<Eigen::Matrix<double, 3, N + 1>> fitProjectiveMap(std::span<const Eigen::Vector<double, N>> points,
                                                                std::span<const Vec2> pixels,
                                                                std::span<const Index> chosen) {
    using Point = Eigen::Vector<double, N + 1>;
    constexpr int unknowns = 3 * (N + 1);
    const auto pointMap = conditioner<N>(points, chosen);
    const Mat3 pixelMap = conditioner<2>(pixels, chosen);

    Eigen::MatrixXd normal = Eigen::MatrixXd::Zero(unknowns, unknowns);
    for (const Index i : chosen) {
        const Point point = pointMap * points[i].homogeneous();
        const Vec3 pixel = pixelMap * pixels[i].homogeneous();
        Eigen::Vector<double, unknowns> across, down;
        // With h1, h2, h3 the rows of the map, u = h1.X / h3.X becomes h1.X - u h3.X = 0, and
        // likewise for v with h2. The unknowns are stacked row by row, hence the row-major view of
        // the solution below.
        across << point, Point::Zero(), -pixel.x() * point;
        down << Point::Zero(), point, -pixel.y() * point;
        normal += across.lazyProduct(across.transpose()) + down.lazyProduct(down.transpose());
    }
    const auto solution = smallestEigenvector(normal);
    if (!solution)
        return std::nullopt;
    return pixelMap.inverse() * Eigen::Map<const Eigen::Matrix<double, 3, N + 1, Eigen::RowMajor>>(solution->data()) *
           pointMap;
}

// The template's body lives in this source file, so any other N needs its own instantiation here
// to link.
template std::optional<Mat3> fitProjectiveMap<2>(std::span<const Vec2>, std::span<const Vec2>, std::span<const Index>);
template std::optional<Mat34> fitProjectiveMap<3>(std::span<const Vec3>, std::span<const Vec2>, std::span<const Index>);

} // namespace multiview
