/*
 * Turns noisy rotations between pairs of poses into one rotation for each pose. The pairs pass a
 * triangle check and then a cut to the largest connected component. What is left becomes a graph
 * with its poses renumbered from 0, gets start rotations from a spanning tree or a linear solve,
 * and is refined as a whole under a robust loss. Edge k of the graph and entry k of the list are
 * read as the same pair, so the list must not be filtered or reordered without building the graph
 * again.
 */
#include "sfm/global/rotation_averaging.h"

#include "sfm/global/graph_solver.h"
#include "sfm/graph/view_graph.h"

#include <Eigen/Geometry>
#include <Eigen/SVD>
#include <Eigen/SparseCholesky>
#include <ceres/autodiff_cost_function.h>
#include <ceres/loss_function.h>
#include <ceres/manifold.h>

#include <numbers>

namespace multiview::sfm {
namespace {

using Eigen::Quaterniond;
using Relatives = std::vector<RelativeRotation>;

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kLargestDisagreement = 5 * kDegree;

/// Errors count squared up to these angles, and linearly beyond.
constexpr double kL2LossScale = 0.5 * kDegree;
constexpr double kL1LossScale = 0.02 * kDegree;

// The sum of the products is the trace of the rotation between the two, which is 1 + 2 cos(angle).
// Equal matrices give 3 and so a cosine of 1; at 5 degrees the limit is about 0.9962. Comparing
// cosines avoids an acos of a value that rounding has pushed above 1.
bool agree(const Mat3& first, const Mat3& second) {
    return (first.cwiseProduct(second).sum() - 1) / 2 > std::cos(kLargestDisagreement);
}

// Going from a to b and on to c must give the same rotation as going straight from a to c. One
// triangle that closes is enough to keep an edge, even if others with that edge fail.
Relatives keepThoseInClosingTriangles(const Relatives& relatives) {
    std::vector<bool> closes(relatives.size());
    for (const Triangle& triangle : listTriangles(buildIndexedGraph(pairsOf(relatives)))) {
        const auto [ab, ac, bc] = triangle.edges;
        if (agree(relatives[bc].Rij * relatives[ab].Rij, relatives[ac].Rij))
            closes[ab] = closes[ac] = closes[bc] = true;
    }
    Relatives kept;
    for (std::size_t edge = 0; edge < relatives.size(); ++edge)
        if (closes[edge])
            kept.push_back(relatives[edge]);
    return kept;
}

Relatives keepLargestComponent(Relatives relatives) {
    const std::set<Index> ids = largestComponent(buildIndexedGraph(pairsOf(relatives)));
    // Both ends of a pair lie in the same component, so testing one of them is enough.
    std::erase_if(relatives, [&](const RelativeRotation& relative) { return !ids.contains(relative.i); });
    return relatives;
}

// Relies on the tree's order to list a parent before its children. A root is its own parent and
// keeps the identity.
std::vector<Quaterniond> chainAlongSpanningTree(const IndexedGraph& graph, const Relatives& relatives) {
    const SpanningForest tree(graph);
    std::vector<Quaterniond> rotations(graph.ids.size(), Quaterniond::Identity());
    for (const Index node : tree.order)
        if (const Index parent = tree.parent[node]; parent != node) {
            const Quaterniond step(relatives[tree.parentEdge[node]].Rij);
            // Edges point from the smaller node to the larger, so a step down to a smaller node
            // needs the inverse. The product is normalised again to keep rounding from piling up
            // along long chains.
            rotations[node] = ((parent < node ? step : step.conjugate()) * rotations[parent]).normalized();
        }
    return rotations;
}

// The closest rotation in the least squares sense. When the plain product U V' is a reflection,
// with determinant -1, the direction of the smallest singular value is flipped to make it a
// rotation.
Quaterniond nearestRotation(const Mat3& matrix) {
    const Eigen::JacobiSVD<Mat3> svd(matrix, Eigen::ComputeFullU | Eigen::ComputeFullV);
    const Vec3 signs(1, 1, (svd.matrixU() * svd.matrixV().transpose()).determinant());
    return Quaterniond(Mat3(svd.matrixU() * signs.asDiagonal() * svd.matrixV().transpose())).normalized();
}

/// Minimises the sum of |Rj - Rij Ri|^2 over arbitrary matrices, with the first tied to the identity.
std::vector<Quaterniond> solveChordal(const IndexedGraph& graph, const Relatives& relatives) {
    std::vector<Eigen::Triplet<double>> entries;
    const auto addBlock = [&](Index row, Index column, const Mat3& block) {
        // Eigen stores a matrix by columns, so i = 5 is row 2, column 1. Entries that fall on the
        // same place are summed by setFromTriplets, which is how a node gathers the weights of all
        // its edges.
        for (int i = 0; i < 9; ++i)
            entries.emplace_back(3 * row + i % 3, 3 * column + i / 3, block(i));
    };
    // Without this tie the system would be singular, since multiplying every rotation from the
    // right by one matrix leaves the errors between pairs unchanged.
    addBlock(0, 0, Mat3::Identity());
    for (std::size_t edge = 0; edge < relatives.size(); ++edge) {
        const auto [i, j] = graph.edges[edge];
        const double weight = relatives[edge].weight;
        addBlock(i, i, weight * Mat3::Identity());
        addBlock(j, j, weight * Mat3::Identity());
        // Only the block below the diagonal is filled in, which needs i < j: SimplicialLDLT reads
        // just the lower triangle by default.
        addBlock(j, i, -weight * relatives[edge].Rij);
    }

    const auto size = 3 * Eigen::Index(graph.ids.size());
    Eigen::SparseMatrix<double> lowerNormal(size, size);
    lowerNormal.setFromTriplets(entries.begin(), entries.end());
    const Eigen::MatrixXd firstIsIdentity = Eigen::MatrixXd::Identity(size, 3);
    const Eigen::MatrixXd stacked =
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>>(lowerNormal).solve(firstIsIdentity);

    std::vector<Quaterniond> rotations;
    for (Eigen::Index row = 0; row < size; row += 3)
        rotations.push_back(nearestRotation(stacked.middleRows<3>(row)));
    return rotations;
}

/// The rotation that is left between a measured pair and two global rotations; its length is about the angle.
struct RotationResidual {
    Quaterniond measured;
    double weight;

    template <class T>
    bool operator()(const T* first, const T* second, T* residuals) const {
        using Rotation = Eigen::Map<const Eigen::Quaternion<T>>;
        // The inverse of Rj times Rij Ri, which is the identity for a perfect fit. The vector part
        // of a quaternion has length sin(angle / 2), so an error of 2 degrees gives 2 sin(1
        // degree) = 0.0349, about 2 degrees in radians.
        const Eigen::Quaternion<T> left = Rotation(second).conjugate() * measured.cast<T>() * Rotation(first);
        Eigen::Vector3<T>::Map(residuals) = T(2 * weight) * left.vec();
        return true;
    }
};

bool refine(const IndexedGraph& graph, const Relatives& relatives, double lossScale,
            std::vector<Quaterniond>& rotations) {
    ceres::Problem problem;
    for (Quaterniond& rotation : rotations)
        problem.AddParameterBlock(rotation.coeffs().data(), 4, new ceres::EigenQuaternionManifold);
    // Holding the first rotation removes the freedom to turn all of them together.
    problem.SetParameterBlockConstant(rotations.front().coeffs().data());
    for (std::size_t edge = 0; edge < relatives.size(); ++edge) {
        const auto [i, j] = graph.edges[edge];
        // The cost squares the residual, so the root of the weight goes in for the weight itself
        // to come out.
        auto* residual = new RotationResidual{Quaterniond(relatives[edge].Rij), std::sqrt(relatives[edge].weight)};
        problem.AddResidualBlock(new ceres::AutoDiffCostFunction<RotationResidual, 3, 4, 4>(residual),
                                 new ceres::SoftLOneLoss(lossScale), rotations[i].coeffs().data(),
                                 rotations[j].coeffs().data());
    }
    return solveGraphProblem(problem);
}

} // namespace

std::vector<Pair> pairsOf(const Relatives& relatives) {
    std::vector<Pair> pairs;
    for (const RelativeRotation& relative : relatives)
        pairs.emplace_back(relative.i, relative.j);
    return pairs;
}

GlobalRotations averageRotations(RotationAveragingMethod method, const Relatives& relatives) {
    const Relatives trusted = keepLargestComponent(keepThoseInClosingTriangles(relatives));
    if (trusted.empty())
        return {};

    const IndexedGraph graph = buildIndexedGraph(pairsOf(trusted));
    const bool isL1 = method == RotationAveragingMethod::L1;
    std::vector<Quaterniond> rotations = isL1 ? chainAlongSpanningTree(graph, trusted) : solveChordal(graph, trusted);
    if (!refine(graph, trusted, isL1 ? kL1LossScale : kL2LossScale, rotations))
        return {};

    GlobalRotations result;
    for (std::size_t node = 0; node < rotations.size(); ++node)
        result.rotations[graph.ids[node]] = rotations[node].normalized().toRotationMatrix();
    // Pairs dropped before the solve are not looked at again, so they are not listed even if they
    // happen to fit.
    for (const RelativeRotation& relative : trusted)
        if (agree(relative.Rij * result.rotations.at(relative.i), result.rotations.at(relative.j)))
            result.usedPairs.emplace_back(relative.i, relative.j);
    return result;
}

} // namespace multiview::sfm
