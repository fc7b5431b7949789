/*
 * Measures the shapes of camera triplets and later keeps the matches of those that the final
 * centres confirm. Each triangle in the graph of relative poses is a candidate. They are measured
 * in batches, strongest first, until no candidate is left that could link edges not yet linked;
 * the largest linked part is returned. Links are kept between edges and not poses, since two
 * triplets pass on their scale only through a shared pair. Edge numbers tie together the graph,
 * the list of relative poses and the disjoint sets, so all three must keep the order of the
 * relative poses.
 */
#include "sfm/global/triplets.h"

#include "core/disjoint_sets.h"
#include "multiview/matching/tracks.h"
#include "sfm/global/triplet_solver.h"
#include "sfm/graph/view_graph.h"
#include "sfm/report/progress.h"

#include <tbb/parallel_for.h>

namespace multiview::sfm {
namespace {

/// A shape from fewer points than this counts for less.
constexpr double kPointsOfFullWeight = 100;

/// Between shapes of unit size.
constexpr double kLargestShapeDistance = 0.3;

// Shift and size are taken out of the placed centres, which leaves the form and direction to
// compare. Equal shapes are 0 apart and a shape and its negative 2, so 0.3 allows a turn of about
// 17 degrees as seen from the origin of the shapes' space. Each pose must have a centre, or `at`
// throws.
bool isBorneOut(const TripletShape& shape, const std::map<Index, Vec3>& centers) {
    Mat3 placed;
    for (int corner = 0; corner < 3; ++corner)
        placed.col(corner) = centers.at(shape.poses[corner]);
    placed.colwise() -= Vec3(placed.rowwise().mean());
    return (placed.normalized() - shape.centers).norm() < kLargestShapeDistance;
}

// The step of one pixel at the image origin, used as a small angle in radians.
double pixelAngleOf(const IntrinsicBase& camera) {
    return (camera.imageToCamera({1, 0}) - camera.imageToCamera({0, 0})).norm();
}

bool areLinked(const Triangle& triangle, DisjointSets& edgeSets) {
    const std::size_t set = edgeSets.find(triangle.edges[0]);
    return edgeSets.find(triangle.edges[1]) == set && edgeSets.find(triangle.edges[2]) == set;
}

// Two joins put all three edges in one set. Triangles ABC and BCD share the edge BC, so linking
// both leaves their five edges in a single set; triangles that share only a pose stay apart.
void link(const Triangle& triangle, DisjointSets& edgeSets) {
    edgeSets.join(triangle.edges[0], triangle.edges[1]);
    edgeSets.join(triangle.edges[0], triangle.edges[2]);
}

/// Takes from `candidates`, in their order, those that would link something new if all of them proved sound.
std::vector<Triangle> takeNextBatch(std::vector<Triangle>& candidates, DisjointSets edgeSets) {
    // Drops for good what sound triplets have linked already. The first candidate left is
    // therefore not linked yet and goes into the batch, so a batch is empty only when no
    // candidates remain, and the caller's loop ends.
    std::erase_if(candidates, [&](const Triangle& triangle) { return areLinked(triangle, edgeSets); });
    std::vector<Triangle> batch, reserve;
    for (const Triangle& triangle : candidates) {
        (areLinked(triangle, edgeSets) ? reserve : batch).push_back(triangle);
        // Links as if the triangle were sound, but only in this function's own copy of the sets.
        // With four poses, ABC, ABD and ACD each add an edge and form the batch, while BCD has
        // nothing new and waits. It gets its turn only if one of the others fails.
        link(triangle, edgeSets);
    }
    candidates = std::move(reserve);
    return batch;
}

class TripletSurvey {
public:
    // Keeps references to its arguments and pointers into `relatives`, so these must outlive the
    // survey.
    TripletSurvey(const SfM_Data& scene, const Features_Provider& features, const RelativePoses& relatives,
                  const std::map<Index, Mat3>& rotations)
        : m_scene(scene), m_features(features), m_rotations(rotations), m_edgeSets(relatives.size()) {
        std::vector<Pair> pairs;
        for (const auto& [poses, relative] : relatives) {
            pairs.push_back(poses);
            m_edges.push_back(&relative);
        }
        m_graph = buildIndexedGraph(pairs);
    }

    void measureUntilLinked(const HaltCheck& haltCheck, Approximator::Proxy* progress) {
        std::vector<Triangle> candidates = trianglesBestFirst();
        const auto steps = stepperOf(progress, candidates.size());
        while (!candidates.empty()) {
            const std::size_t before = candidates.size();
            const std::vector<Triangle> batch = takeNextBatch(candidates, m_edgeSets);
            // Counts the candidates that were dropped unmeasured, so that the steps still add up
            // to the total. With 10 before, 6 in the batch and 3 in reserve, 1 is counted here and
            // 6 as they are measured.
            if (steps)
                steps->advance(before - batch.size() - candidates.size());
            std::vector<std::optional<MeasuredTriplet>> results(batch.size());
            // The tasks only read the survey and write to their own slots. Linking waits until all
            // of them are done, which keeps the sets out of the parallel part and the order of the
            // triplets independent of scheduling.
            tbb::parallel_for(std::size_t{0}, batch.size(), [&](std::size_t i) {
                haltCheck();
                results[i] = measure(batch[i]);
                if (steps)
                    steps->advance();
            });
            for (std::size_t i = 0; i < batch.size(); ++i)
                if (results[i]) {
                    link(batch[i], m_edgeSets);
                    // One edge is enough to find the set later, as the link has just put all three
                    // in it.
                    m_triplets.emplace_back(batch[i].edges[0], std::move(*results[i]));
                }
        }
    }

    // Size is counted in distinct poses, not in triplets. Moves the triplets out, so it can be
    // called only once. Without triplets `largest` points at the end, but the loop that reads it
    // does not run then and the result is empty.
    std::vector<MeasuredTriplet> takeLargestLinkedPart() {
        std::map<std::size_t, std::set<Index>> posesOfSet;
        for (const auto& [edge, triplet] : m_triplets)
            posesOfSet[m_edgeSets.find(edge)].insert(triplet.shape.poses.begin(), triplet.shape.poses.end());
        const auto largest =
            std::ranges::max_element(posesOfSet, {}, [](const auto& set) { return set.second.size(); });

        std::vector<MeasuredTriplet> linked;
        for (auto& [edge, triplet] : m_triplets)
            if (m_edgeSets.find(edge) == largest->first)
                linked.push_back(std::move(triplet));
        return linked;
    }

private:
    std::vector<Triangle> trianglesBestFirst() const {
        std::vector<Triangle> triangles = listTriangles(m_graph);
        // A triangle is as strong as its weakest pair: 200, 150 and 40 inliers count as 40. The
        // stable sort keeps the listed order among equals, so that runs repeat.
        std::ranges::stable_sort(triangles, std::greater(), [&](const Triangle& triangle) {
            const auto [ab, ac, bc] = triangle.edges;
            return std::min({m_edges[ab]->inliers.size(), m_edges[ac]->inliers.size(), m_edges[bc]->inliers.size()});
        });
        return triangles;
    }

    std::vector<std::array<Index, 3>> commonFeatures(const Triangle& triangle,
                                                     const std::array<Index, 3>& views) const {
        PairWiseMatches matches;
        for (const Index edge : triangle.edges)
            matches.emplace(m_edges[edge]->views, m_edges[edge]->inliers);
        const Tracks tracks(matches, 3);
        std::vector<std::array<Index, 3>> features(tracks.size());
        // Reading the feature without a test relies on every track reaching all three views, which
        // is what the minimum length of 3 is there for.
        for (Index track = 0; track < tracks.size(); ++track)
            for (int corner = 0; corner < 3; ++corner)
                features[track][corner] = *tracks.featureIn(track, views[corner]);
        return features;
    }

    std::optional<MeasuredTriplet> measure(const Triangle& triangle) const {
        // The edges of a triangle come as ab, ac, bc and the views of a pair in the order of their
        // poses. So ab gives the first two views and ac the third, in the same order as the
        // triangle's nodes.
        const Pair& firstTwo = m_edges[triangle.edges[0]]->views;
        MeasuredTriplet triplet{.views = {firstTwo.first, firstTwo.second, m_edges[triangle.edges[1]]->views.second}};
        const std::vector<std::array<Index, 3>> features = commonFeatures(triangle, triplet.views);

        std::vector<Mat3> rays(features.size());
        double pixelAngle = 0;
        for (int corner = 0; corner < 3; ++corner) {
            const Index view = triplet.views[corner];
            triplet.shape.poses[corner] = m_graph.ids[triangle.nodes[corner]];
            // The centre is not known yet and set to zero; only the directions of the rays in
            // world axes are used.
            const Pose3 attitude(m_rotations.at(triplet.shape.poses[corner]), Vec3::Zero());
            const PosedCamera turned{attitude, *findIntrinsic(m_scene, *m_scene.views.at(view))};
            for (std::size_t i = 0; i < features.size(); ++i)
                rays[i].col(corner) = turned.ray(m_features.feature(view, features[i][corner]).position());
            // The coarsest of the three cameras sets the tolerance for the whole triplet.
            pixelAngle = std::max(pixelAngle, pixelAngleOf(turned.camera));
        }

        const std::optional<TripletFit> fit = estimateTripletCenters(rays, pixelAngle);
        if (!fit)
            return std::nullopt;
        triplet.shape.centers = fit->centers;
        // 25 inliers give a weight of 0.25; from 100 on it stays at 1.
        triplet.shape.weight = std::min(1.0, double(fit->inliers.size()) / kPointsOfFullWeight);
        for (const Index inlier : fit->inliers)
            triplet.inlierFeatures.push_back(features[inlier]);
        return triplet;
    }

    const SfM_Data& m_scene;
    const Features_Provider& m_features;
    const std::map<Index, Mat3>& m_rotations;
    std::vector<const RelativePose*> m_edges;
    IndexedGraph m_graph;
    DisjointSets m_edgeSets;                                   ///< Edges are in one set when sound triplets link them.
    std::vector<std::pair<Index, MeasuredTriplet>> m_triplets; ///< Each with one of its edges.
};

} // namespace

std::vector<MeasuredTriplet> estimateTriplets(const SfM_Data& scene, const Features_Provider& features,
                                              const RelativePoses& relatives, const std::map<Index, Mat3>& rotations,
                                              const HaltCheck& haltCheck, Approximator::Proxy* progress) {
    TripletSurvey survey(scene, features, relatives, rotations);
    survey.measureUntilLinked(haltCheck, progress);
    return survey.takeLargestLinkedPart();
}

// Needs a centre for every pose of the triplets. Shapes that the centres contradict give no
// matches.
PairWiseMatches validatedMatches(const std::vector<MeasuredTriplet>& triplets, const std::map<Index, Vec3>& centers) {
    PairWiseMatches matches;
    for (const MeasuredTriplet& triplet : triplets) {
        if (!isBorneOut(triplet.shape, centers))
            continue;
        // Pairs the first view with each of the others; the second and third are joined through
        // it. Triplets with the same pair add to one list, so a match found in two of them is in
        // it twice.
        for (const int corner : {1, 2}) {
            IndexMatches& list = matches[{triplet.views[0], triplet.views[corner]}];
            for (const auto& features : triplet.inlierFeatures)
                list.push_back({features[0], features[corner]});
        }
    }
    return matches;
}

} // namespace multiview::sfm
