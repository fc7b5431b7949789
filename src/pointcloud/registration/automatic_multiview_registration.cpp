/*
 * Refines the poses of several clouds together, in rounds of matching samples and adjusting all
 * poses. `run` puts the reference first, loads a `Frame` for each cloud, drops those that no chain
 * of pairs links to the reference, fills in missing normals and then iterates. Index 0 stands for
 * the reference throughout, so each step has to keep the order of the frames. The poses live in
 * the frames, in coordinates relative to the reference's origin, and `resultOf` turns them into
 * world transforms at the end.
 */
#include "pointcloud/registration/automatic_multiview_registration.h"

#include "core/disjoint_sets.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/registration/pose_optimisation.h"

#include <QCoreApplication>

namespace {

constexpr double kMaxDistance = AutomaticMultiviewRegistration::maxCorrespondenceDistance;

/// The first cloud is the reference, and its origin that of the common frame.
Frames loadFrames(const std::vector<MorvaneCloud*>& clouds, double samplingPercentage,
                  const Approximator::Base& progress) {
    Frames frames(clouds.size());
    // Each task fills its own slot, so the frames keep the order of the clouds without locking.
    tbb::parallel_for(std::size_t{0}, clouds.size(), [&](std::size_t i) {
        progress.checkHalt();
        frames[i] = std::make_unique<Frame>(*clouds[i], samplingPercentage, clouds[i]->origin() - clouds[0]->origin());
    });
    return frames;
}

void keepFramesJoinedToReference(Frames& frames, const Approximator::Base& progress) {
    DisjointSets groups(frames.size());
    for (const FramePair& pair : findPairs(frames, kMaxDistance, progress))
        groups.join(pair.source, pair.target);
    // Relies on the group of the reference being represented by 0. Frames are first reset and
    // erased only afterwards, so that indices still match the groups during the loop.
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (groups.find(i) != 0)
            frames[i].reset();
    std::erase(frames, nullptr);
}

void computeMissingNormals(const Frames& frames, Approximator::Proxy& progress) {
    const auto parts = progress.main(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i]->cloud().hasNormals()) {
            parts->part(i).finish();
            continue;
        }
        CloudNormalsCalculator calculator(&frames[i]->cloud());
        calculator.setPointIndices({}); // Distances from a plane do not depend on its side.
        calculator.run(&parts->part(i));
    }
}

/// Samples just beyond the rim of an overlap are matched with a surface that they are not on, and all pull one way: by
/// a decimetre where a wall or a ridge lies there. So the gate closes, slowly at first, while the clouds settle.
double gateOf(std::uint64_t round, std::uint64_t iterations) {
    constexpr double kLastShare = 0.01;
    // Round 0 is set apart because a single iteration would divide 0 by 0. With 20 rounds the gate
    // is 0.5 m at first, about 0.14 m in round 10 and 0.005 m in round 19.
    const double done = round == 0 ? 0 : static_cast<double>(round) / static_cast<double>(iterations - 1);
    return kMaxDistance * std::pow(kLastShare, done * done);
}

void iterate(const Frames& frames, std::uint64_t iterations, Approximator::Proxy& progress) {
    const auto stepper = progress.stepper(iterations);
    for (std::uint64_t round = 0; round < iterations; ++round) {
        stepper->setStatus(QCoreApplication::translate("AutomaticMultiviewRegistration", "iteration_round").arg(round));
        // Sought afresh with the full distance, since new poses change which samples are nearest;
        // the narrowing gate goes to `vetPairs`.
        std::vector<FramePair> pairs = findPairs(frames, kMaxDistance, progress);
        vetPairs(frames, pairs, gateOf(round, iterations));
        optimisePoses(frames, pairs, progress);
        stepper->advance();
        stepper->checkHalt();
    }
}

RegisteredCloud resultOf(const Frame& frame, const Eigen::Vector3d& commonOrigin) {
    const Eigen::Vector3d offset = frame.cloud().origin() - commonOrigin;
    // Undoes the starting offset, so a pose that never changed gives the identity.
    const Eigen::Isometry3d motion = frame.pose * Eigen::Translation3d(-offset);
    // Read from the right: world to common frame, the motion there, and back to the world.
    return {&frame.cloud(),
            (Eigen::Translation3d(commonOrigin) * motion * Eigen::Translation3d(-commonOrigin)).matrix()};
}

} // namespace

std::vector<RegisteredCloud> AutomaticMultiviewRegistration::run(Approximator::Proxy& progress) const {
    if (m_clouds.empty())
        return {};
    std::vector<MorvaneCloud*> clouds = m_clouds;
    clouds.insert(clouds.begin(), m_reference);
    // Precedes loading, because a `Frame` needs finite points for its tree.
    std::ranges::for_each(clouds, CloudNormalsCalculator::checkCloud);

    const double loadingWeight = std::ranges::all_of(clouds, &MorvaneCloud::hasNormals) ? 0.05 : 0.5;
    const auto parts = progress.main({loadingWeight, static_cast<double>(m_iterations) * m_samplingPercentage / 100});
    progress.setStatus(QCoreApplication::translate("AutomaticMultiviewRegistration", "load_clouds"));
    Frames frames = loadFrames(clouds, m_samplingPercentage, progress);
    progress.setStatus(QCoreApplication::translate("AutomaticMultiviewRegistration", "compute_pose_neighbours"));
    // Done before the normals, so that none are computed for clouds that drop out.
    keepFramesJoinedToReference(frames, progress);
    if (frames.size() == 1)
        return {};
    computeMissingNormals(frames, parts->part(0));
    iterate(frames, m_iterations, parts->part(1));

    std::vector<RegisteredCloud> results;
    // Starts at 1 to leave out the reference.
    for (std::size_t i = 1; i < frames.size(); ++i)
        results.push_back(resultOf(*frames[i], m_reference->origin()));
    return results;
}
