/*
 * Estimates the relative pose of each matched pair in parallel and files the results by pose ids.
 * A table of one view for each pose is built first; pairs with a view outside it are passed over,
 * but still count as steps. The tasks share that table read-only and write to separate slots,
 * which are gathered into the map once all of them are done.
 */
#include "sfm/global/relative_poses.h"

#include "core/log.h"
#include "sfm/report/progress.h"

#include <QElapsedTimer>
#include <tbb/parallel_for.h>

#include <iostream>

namespace multiview::sfm {
namespace {

// Maps a view to its pose for the first view met with that pose. The undefined index starts out as
// taken, so views without a pose drop out by the same test.
std::map<Index, Index> poseOfEachLeadingView(const SfM_Data& scene) {
    std::set<Index> taken = {kUndefinedIndex};
    std::map<Index, Index> poseOf;
    for (const auto& [id, view] : scene.views)
        if (view && taken.insert(view->id_pose).second)
            poseOf[id] = view->id_pose;
    return poseOf;
}

std::optional<RelativePose> estimateInPoseOrder(const SfM_Data& scene, const Features_Provider& features,
                                                const std::map<Index, Index>& poseOf, Pair views,
                                                IndexMatches matches) {
    if (!poseOf.contains(views.first) || !poseOf.contains(views.second))
        return std::nullopt;
    // Example: views 3 and 8 with poses 20 and 11 become 8 and 3. Each match must swap its two
    // features along with them, or they would be looked up in the wrong view.
    if (poseOf.at(views.first) > poseOf.at(views.second)) {
        std::swap(views.first, views.second);
        for (IndexMatch& match : matches)
            std::swap(match.first, match.second);
    }
    auto found = estimatePairPose(scene, features, views, matches, kQuickPairEstimate);
    return found ? std::optional(RelativePose{std::move(*found), views}) : std::nullopt;
}

} // namespace

RelativePoses estimateRelativePoses(const SfM_Data& scene, const Features_Provider& features,
                                    const PairWiseMatches& matches, const HaltCheck& haltCheck,
                                    Approximator::Proxy* steps) {
    QElapsedTimer timer;
    timer.start();
    const std::map<Index, Index> poseOf = poseOfEachLeadingView(scene);
    // The parallel loop needs access by number, which a map lacks. The pointers stay valid as long
    // as `matches` is unchanged.
    std::vector<const PairWiseMatches::value_type*> entries;
    for (const auto& entry : matches)
        entries.push_back(&entry);

    LogStream console(LogChannel::Out);
    C_Progress_display bar(std::uint32_t(entries.size()), console, "\n- Relative pose computation -\n");
    const auto pairs = stepperOf(steps, entries.size());
    std::vector<std::optional<RelativePose>> estimates(entries.size());
    tbb::parallel_for(std::size_t{0}, entries.size(), [&](std::size_t i) {
        haltCheck();
        estimates[i] = estimateInPoseOrder(scene, features, poseOf, entries[i]->first, entries[i]->second);
        ++bar;
        if (pairs)
            pairs->advance();
    });

    RelativePoses relatives;
    for (std::optional<RelativePose>& estimate : estimates)
        if (estimate)
            relatives.try_emplace({poseOf.at(estimate->views.first), poseOf.at(estimate->views.second)},
                                  std::move(*estimate));
    logOut() << "Relative motion computation took: " << timer.elapsed() << "(ms)\n";
    return relatives;
}

} // namespace multiview::sfm
