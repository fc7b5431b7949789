#include "stereo/fusion/fusion.h"

#include "compute/for_each.h"
#include "core/log.h"
#include "core/pipeline.h"
#include "stereo/errors.h"
#include "stereo/fusion/out_of_core_octree.h"
#include "stereo/workspace/pixel_footprint.h"

#include <cerrno>

namespace stereo {
namespace {

using PointRows = std::vector<std::vector<CompressedPoint>>;

std::vector<CompressedPoint> pointsOfRow(const SrcView& view, int y) {
    std::vector<CompressedPoint> points;
    points.reserve(view.width - std::count(view.depth.row(y), view.depth.row(y) + view.width, 0.0f));
    for (int x = 0; x < view.width; ++x) {
        const float depth = view.depth(y, x);
        if (depth == 0)
            continue;
        const Eigen::Vector3f position = view.unprojectPixel(x, y);
        if (!position.allFinite())
            continue;
        const Eigen::Vector3f& normal = view.normal(y, x);
        const float footprint = pixelFootprint(view, {float(x), float(y)}, normal, depth);
        points.push_back(toCompressed({position, view.rotateNormalBack(normal), footprint, kNoView, view.color(y, x)}));
    }
    return points;
}

PointRows pointsOf(const std::shared_ptr<SrcView>& view) {
    PointRows rows(view ? view->height : 0);
    compute::forEachOnHost(std::ssize(rows), [&](std::int64_t y) { rows[y] = pointsOfRow(*view, int(y)); });
    return rows;
}

} // namespace

ViewBlockSteps::ViewBlockSteps(int views, int blockSteps, AbstractProgress* progress)
    : m_views(views), m_blockSteps(blockSteps), m_progress(progress) {}

void ViewBlockSteps::block() {
    // A step is kept for the end of this view and of each one after it.
    if (m_told + 1 + (m_views - m_viewsDone) <= totalSteps(m_views, m_blockSteps))
        tell(1);
}

void ViewBlockSteps::endView() {
    const int viewsLeft = m_views - m_viewsDone - 1;
    const int onShare = (m_viewsDone + 1) * (1 + m_blockSteps);
    tell(std::min(std::max(onShare, m_told + 1), totalSteps(m_views, m_blockSteps) - viewsLeft) - m_told);
    ++m_viewsDone;
}

void ViewBlockSteps::tell(int steps) {
    if (steps <= 0)
        return;
    m_told += steps;
    if (m_progress)
        m_progress->increment(steps);
}

Fusion::Fusion(std::shared_ptr<Workspace> workspace, std::string folder)
    : m_workspace(std::move(workspace)), m_folder(std::move(folder)) {}

std::shared_ptr<SrcView> Fusion::loadView(int id, bool geometric) const {
    auto view = makeSrcView(m_workspace->views[id]);
    if (m_workspace->load(id, geometric, {.mask = applyMask, .color = true, .depth = true, .normal = true}, *view))
        return view;
    logErr() << "Failed to load view (" + m_workspace->depthMapPath(id, geometric) + ")\n";
    return nullptr;
}

void Fusion::run(std::vector<std::string>& leafFiles, bool geometric, const Eigen::Vector3f& sceneMin,
                 const Eigen::Vector3f& sceneMax, AbstractProgress* progress) const {
    // Writing out what the views left in memory takes seconds at the end, and counts as a few views do, in steps of
    // the points written. A view whose points make the tree write or read back a leaf, which takes seconds on a large
    // job, has a step for each block of that up to the largest leaf's, and counts the rest at its end.
    constexpr int kFlushSteps = 16;
    OutOfCoreOctree tree(m_folder, sceneMin, sceneMax);
    const int views = int(m_workspace->views.size());
    const int blockSteps = int(std::clamp<std::uint64_t>(tree.maxLeafPoints / tree.kLimitBlockPoints, 1, 64));
    if (progress)
        progress->setTotalSteps(ViewBlockSteps::totalSteps(views, blockSteps) + kFlushSteps);
    ViewBlockSteps steps(views, blockSteps, progress);
    tree.afterLimitBlock = [&] { steps.block(); };

    const auto convert = [&](int id) { return pointsOf(loadView(id, geometric)); };
    const auto insert = [&](const PointRows& rows) {
        if (progress)
            progress->checkpoint(1);
        for (const auto& row : rows)
            tree.insert(row);
        steps.endView();
    };
    processInOrder(m_workspace->views.size(), std::max(maxTokens, 1), convert, insert);

    int flushSteps = 0;
    const bool flushed = tree.flushAll([&](double share) {
        for (const int reached = int(share * kFlushSteps); progress && flushSteps < reached; ++flushSteps)
            progress->increment(1);
    });
    if (!flushed)
        throw FileError(FileReason::kWrite, "Error flushing to files").atFile(QString::fromStdString(m_folder), errno);
    for (; progress && flushSteps < kFlushSteps; ++flushSteps)
        progress->increment(1);
    logOut() << "Fusion::run 112 tree.totalPoints() = " << tree.totalPoints() << '\n';
    leafFiles = tree.leafFiles();
}

} // namespace stereo
