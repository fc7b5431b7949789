/*
 * Turns the photographs of a scene into depth maps. The photographs are reduced first, because a
 * view gets a place in the workspace only if it has a reduced one. Cameras and features then fill
 * the workspace, and the stereo engine runs for one selected view after another. A view's id and
 * its workspace index are different numbers, joined by `m_indices`. The maps are saved through the
 * scene's views, from which the fusion loads them.
 */
#include "dense/mve/dm_recon_job.h"

#include "dense/depthmaps/workspace_preparation.h"
#include "dense/errors.h"
#include "dense/run_support.h"
#include "dense/stereo_progres.h"
#include "stereo/depthmaps/stereo_engine.h"
#include "stereo/workspace/map_files.h"

#include <tbb/parallel_for.h>

namespace dense {
namespace {

constexpr int kSupportingSources = 3;

void loadGrey(const stereo::WorkspaceView& view, stereo::View& target) {
    readOrThrow(QString::fromStdString(view.imagePath),
                [&] { return stereo::readGreyFloat(view.imagePath, target.image, view.width, view.height); });
}

} // namespace

void DMReconJob::run(const std::set<std::uint64_t>& selected, Approximator::Proxy& progress) {
    reducePhotographs(progress.keys().halter());
    fillWorkspace();
    // The whole selection is checked before the first depth map, so a missing photograph fails
    // early and `m_indices.at` below finds its entry.
    for (const std::uint64_t id : selected)
        if (!m_indices.contains(int(id)))
            throw std::runtime_error("View " + std::to_string(id) + " has no photograph");

    const auto stepper = progress.toStepper(selected.size());
    for (const std::uint64_t id : selected) {
        if (const multiview::FloatImage depth = computeDepthMap(m_indices.at(int(id)), progress); !depth.empty())
            m_scene.views.at(int(id)).saveDepthMap(depth);
        stepper->advance();
    }
    progress.checkHalt();
}

void DMReconJob::reducePhotographs(const ApproximatorHalter& halter) {
    std::vector<SceneView*> views;
    for (auto& [id, view] : m_scene.views)
        views.push_back(&view);
    forEachImage(views.size(), halter, [&](std::size_t i) { views[i]->reducePhotograph(m_scale); });
}

void DMReconJob::fillWorkspace() {
    for (const auto& [id, view] : m_scene.views) {
        if (view.reduced()) {
            // The index is the size before the push, so a view without a photograph leaves no gap:
            // with ids 0, 2 and 5 and no photograph for 2, view 5 gets index 1.
            m_indices[id] = int(m_workspace.views.size());
            m_workspace.views.push_back(*view.reduced());
        }
    }
    for (const SceneFeature& feature : m_scene.features) {
        stereo::WorkspacePoint& point = m_workspace.points.emplace_back(feature.position);
        for (const int id : feature.views) {
            if (const auto index = m_indices.find(id); index != m_indices.end()) {
                const stereo::WorkspaceView& view = m_workspace.views[index->second];
                point.observations[index->second] = (view.K * view.R * (feature.position - view.C)).hnormalized();
            }
        }
    }
    m_workspace.initialize();
}

multiview::FloatImage DMReconJob::computeDepthMap(int index, Approximator::Proxy& progress) const {
    stereo::StereoOptions options = photometricOptions({compute::kHostDeviceIndex});
    std::vector<int> ranked;
    if (!m_workspace.selectSources(index, ranked) ||
        !m_workspace.computeDepthRange(index, options.depthMin, options.depthMax))
        return {};

    const stereo::WorkspaceView& view = m_workspace.views[index];
    const auto reference = stereo::makeRefView(view);
    loadGrey(view, *reference);
    // Sized beforehand, so that each parallel task writes only its own slot.
    std::vector<std::shared_ptr<stereo::SrcView>> sources(std::min(options.maxSourceViews, int(ranked.size())));
    tbb::parallel_for(std::size_t(0), sources.size(), [&](std::size_t i) {
        sources[i] = stereo::makeRelativeSrcView(view, m_workspace.views[ranked[i]]);
        loadGrey(m_workspace.views[ranked[i]], *sources[i]);
    });

    // A pixel cannot be supported by more sources than there are: with two sources the minimum
    // drops from 3 to 2.
    options.filterMinSources = std::min(kSupportingSources, int(sources.size()));
    StereoProgres haltChecks(progress);
    stereo::cuda::StereoEngine({*reference, sources}, options).run(&haltChecks);
    return std::move(reference->depth);
}

} // namespace dense
