/*
 * Walks the views of a workspace, loads a depth map or a pyramid for those that have a depth range
 * and may see the requested box, and hands them to a visitor. Loading and visiting are two
 * functions joined by processInOrder; an empty LoadedView passes between them for a view that was
 * skipped or failed. Pyramids are kept as files, so later walks can read them in place of the
 * depth maps until removeCache deletes them.
 */
#include "stereo/meshfusion/view_loader.h"

#include "core/log.h"
#include "core/pipeline.h"

#include <filesystem>

namespace stereo::meshfusion {
namespace {

constexpr int kViewsInFlight = 4;
constexpr double kMinValidFraction = 0.5;

bool hasDepthRange(const WorkspaceView& view) {
    return view.depthMin != 0 || view.depthMax != 0;
}

/// Points inside have plane . (x, y, z, 1) >= 0.
std::array<Eigen::RowVector4d, 6> frustumPlanes(const WorkspaceView& view) {
    Eigen::Matrix<double, 3, 4> pose;
    pose << view.R.cast<double>(), -view.R.cast<double>() * view.C.cast<double>();
    const Eigen::Matrix<double, 3, 4> projection = view.K.cast<double>() * pose;
    const Eigen::RowVector4d depth = pose.row(2);
    const Eigen::RowVector4d one = Eigen::RowVector4d::UnitW();
    // Pixel x is row 0 over the depth, so 0 <= x <= width turns into two tests without a division.
    // For width 1920, depth 2 and a row value of 4000, x is 2000, and 3840 - 4000 = -160 is
    // outside.
    return {projection.row(0),           view.width * depth - projection.row(0),
            projection.row(1),           view.height * depth - projection.row(1),
            depth - view.depthMin * one, view.depthMax * one - depth};
}

} // namespace

bool viewSeesBox(const WorkspaceView& view, const Eigen::AlignedBox3f& box) {
    const auto reachesInside = [&](const Eigen::RowVector4d& plane) {
        // The corner farthest along the plane's normal: if it is outside, so is the whole box. A
        // normal of (1, -2, 0) takes max x, min y and max z. A box near an edge of the frustum can
        // pass all six planes without touching it, so true means only that the view may see it.
        const Eigen::Vector3f farthest = (plane.head<3>().transpose().array() >= 0).select(box.max(), box.min());
        return plane.head<3>().dot(farthest.cast<double>()) + plane.w() >= 0;
    };
    return hasDepthRange(view) && std::ranges::all_of(frustumPlanes(view), reachesInside);
}

std::shared_ptr<SrcView> loadDepthView(const Workspace& workspace, int id, bool geometric, bool filtered) {
    std::shared_ptr<SrcView> view = makeSrcView(workspace.views[id]);
    if (workspace.load(id, geometric, {.mask = filtered, .depth = true}, *view))
        return view;
    logErr() << "Failed to load view (" + workspace.depthMapPath(id, geometric, filtered) + ")\n";
    return nullptr;
}

std::unique_ptr<DepthSampler> LoadedView::sampler(bool nearestNeighbour) const {
    // The pyramid wins over nearestNeighbour, because a view whose pyramid came from the cache has
    // no depth map loaded.
    if (pyramid)
        return std::make_unique<DepthSamplerPyramid>(*view, *pyramid);
    if (nearestNeighbour)
        return std::make_unique<DepthSamplerNearestNeighbor>(*view);
    return std::make_unique<DepthSamplerGauss>(*view, kMinValidFraction);
}

ViewLoader::ViewLoader(const Workspace& workspace, const std::string& folder, const AdaptiveMeshFusionOptions& options)
    : m_workspace(workspace), m_options(options), m_cacheFolder(folder + "/mipmaps") {}

void ViewLoader::forEachView(const Request& request, const std::function<void(const LoadedView&)>& visit) const {
    const Checkpoint checkpoint(m_options.progress);
    const bool pyramids = request.pyramids && m_options.mipmaps;
    if (pyramids)
        std::filesystem::create_directory(m_cacheFolder);
    const auto load = [&](std::size_t id) -> LoadedView {
        const WorkspaceView& view = m_workspace.views[id];
        if (request.box ? !viewSeesBox(view, *request.box) : !hasDepthRange(view))
            return {};
        checkpoint.checkWithoutMoving();
        return pyramids ? loadViewWithPyramid(int(id)) : loadView(int(id));
    };
    // Must use the same test as load, so that the share reaches 1 when all these views load: of
    // 40, the tenth gives 0.25. If none passes, use returns before it divides.
    const std::size_t seen = std::size_t(std::ranges::count_if(m_workspace.views, [&](const WorkspaceView& view) {
        return request.box ? viewSeesBox(view, *request.box) : hasDepthRange(view);
    }));
    std::size_t used = 0;
    const auto use = [&](const LoadedView& loaded) {
        if (!loaded.view)
            return;
        visit(loaded);
        checkpoint.done(double(++used) / double(seen));
    };
    processInOrder(m_workspace.views.size(), kViewsInFlight, load, use);
}

void ViewLoader::removeCache() const {
    if (m_options.mipmaps)
        std::filesystem::remove_all(m_cacheFolder);
}

LoadedView ViewLoader::loadView(int id) const {
    return {loadDepthView(m_workspace, id, m_options.geometricDepthmaps, m_options.filteredVoting)};
}

LoadedView ViewLoader::loadViewWithPyramid(int id) const {
    const std::string& imagePath = m_workspace.views[id].imagePath;
    const std::string imageName = imagePath.substr(imagePath.find_last_of("\\/") + 1);
    // The id keeps apart images of the same name from different folders: view 7 with a/img.jpg
    // gives 7_img.jpg_pyramid.bin.
    const std::string path = m_cacheFolder + '/' + std::to_string(id) + '_' + imageName + "_pyramid.bin";
    if (std::filesystem::exists(path))
        return {makeSrcView(m_workspace.views[id]), MipMap::DepthPyramid::load(path)};

    // A failed load saves nothing, so the next walk tries the view again.
    LoadedView loaded = loadView(id);
    if (loaded.view)
        loaded.pyramid.emplace(loaded.view->depth, m_options.mipmapLevels).save(path);
    return loaded;
}

} // namespace stereo::meshfusion
