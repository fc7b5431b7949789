/*
 * Fuses the depth maps of all views into one point cloud. Views take turns as the reference: each
 * of its unconsumed pixels is lifted to a point, compared with the samples where its neighbours
 * see that point, and averaged with those that agree. The agreeing pixels are marked as consumed,
 * so a later reference does not start a second point from them. Views that share features are
 * neighbours, and the next reference is chosen for how many of its neighbours are already loaded.
 */
#include "dense/mve/scene2pset_job.h"

#include "core/log.h"
#include "io/object_files.h"

#include <QDebug>
#include <tbb/parallel_for.h>

namespace dense {
namespace {

using Eigen::Vector3f;
using Records = std::vector<std::shared_ptr<FusionViewData>>;

/// A neighbour's sample agrees when it lies within this many footprints of the reference's.
constexpr float kPixelConsiderArea = 3;
/// The one mode there is: consumed pixels start no point, but may support one.
constexpr int kPixelConsiderMode = 3;
/// Agreeing views that a point needs, its own included; all of them where there are fewer.
constexpr int kMinAgreeingViews = 3;

/// Samples, each weighted by its confidence.
struct MergedSample {
    // These are weighted sums, not means, until `toPoint` divides them.
    Vector3f position = Vector3f::Zero();
    Vector3f normal = Vector3f::Zero();
    float scale = 0;
    float weight = 0;
    int count = 0;

    void add(const Vector3f& point, const SurfaceSample& sample) {
        position += sample.confidence * point;
        normal += sample.confidence * sample.normal;
        scale += sample.confidence * sample.scale;
        weight += sample.confidence;
        ++count;
    }

    // Needs a positive weight. The confidence is the mean over the samples: 1, 1 and 0.5 give 2.5
    // / 3, about 0.83. Position and scale are divided by the weight instead, so samples of low
    // confidence pull them less.
    PointXYZRGBL toPoint(const multiview::RGBColor& colour) const {
        PointXYZRGBL point{.confidence = weight / float(count), .scale = scale / weight};
        point.setPosition(position / weight);
        point.setNormal(normal.normalized());
        point.setRgb(colour.r, colour.g, colour.b);
        return point;
    }
};

/// The pixel nearest to where `point` appears, if that has a depth.
std::optional<Eigen::Vector2i> pixelWithDepth(const stereo::SrcView& view, const Vector3f& point) {
    float depth = 0;
    const Eigen::Vector2f seen = view.project(point, &depth);
    // Written as a negation so that NaN is rejected too. The upper limits keep the rounding below
    // inside the image: at a width of 640, x = 639 rounds to 639, the last column.
    if (!(depth > 0 && seen.x() >= 0 && seen.x() <= float(view.width - 1) && seen.y() >= 0 &&
          seen.y() <= float(view.height - 1)))
        return std::nullopt;
    const Eigen::Vector2i nearest = (seen.array() + 0.5f).cast<int>();
    return view.depth(nearest.y(), nearest.x()) > 0 ? std::optional(nearest) : std::nullopt;
}

/// The reference is one of its own neighbours, so its sample counts twice.
MergedSample mergePixel(const FusionViewData& reference, int x, int y, const Records& neighbours) {
    const Vector3f point = reference.view().unprojectPixel(x, y);
    // At a depth of 2 and a focal length of 400 pixels, a footprint is 0.005 and the tolerance
    // 0.015.
    const float tolerance = kPixelConsiderArea * footprintAt(reference.view(), x, y);
    MergedSample merged;
    merged.add(point, reference.sample(x, y));
    for (const auto& neighbour : neighbours) {
        const auto pixel = pixelWithDepth(neighbour->view(), point);
        if (!pixel)
            continue;
        const Vector3f other = neighbour->view().unprojectPixel(pixel->x(), pixel->y());
        if ((other - point).squaredNorm() <= tolerance * tolerance) {
            // Happens before the number of agreeing views is known, so these pixels stay consumed
            // even if `fuseRow` then drops the point.
            neighbour->consume(pixel->x(), pixel->y());
            merged.add(other, neighbour->sample(pixel->x(), pixel->y()));
        }
    }
    return merged;
}

MorvaneCloud::Points fuseRow(const FusionViewData& reference, const multiview::RgbImage& colours, int y,
                             const Records& neighbours) {
    // The count must exceed this because the reference is in it twice. With three or more
    // neighbours it has to reach 4: the reference's two samples and those of two other views.
    const int needed = std::min(int(neighbours.size()), kMinAgreeingViews);
    MorvaneCloud::Points points;
    for (int x = 0; x < colours.width(); ++x) {
        if (!(reference.view().depth(y, x) > 0) || reference.isConsumed(x, y))
            continue;
        const MergedSample merged = mergePixel(reference, x, y, neighbours);
        if (merged.count > needed && merged.weight > 0)
            points.push_back(merged.toPoint(colours(y, x)));
    }
    return points;
}

Records acquireAll(FusionViewCache& cache, const std::vector<int>& ids) {
    Records records(ids.size());
    tbb::parallel_for(std::size_t(0), ids.size(), [&](std::size_t i) { records[i] = cache.acquire(ids[i]); });
    // Ids without a depth map or a reduced photograph gave null. The records that remain hold
    // their views in memory until the caller lets go of them.
    std::erase(records, nullptr);
    return records;
}

} // namespace

void Scene2PsetJob::run(const QString& outputPath, Approximator::Proxy& progress) {
    const auto parts = progress.toMain(3);
    parts->setPart(0, 0.03, "Scene2Pset:Construct");
    parts->setPart(1, 0.82, "Scene2Pset:Process");
    parts->setPart(2, 0.15, "Scene2Pset:SavePC");
    logNote() << "pixel_consider_area" << kPixelConsiderArea;
    logNote() << "pixel_consider_mode" << kPixelConsiderMode;

    NeighbourMap waiting = neighbourIds();
    parts->part(0).finish();

    MorvanePointCloud cloud;
    const auto stepper = parts->part(1).toStepper(waiting.size());
    while (!waiting.empty()) {
        // Extracting the entry removes the view from those waiting, so it is the reference once
        // and the loop ends.
        const auto next = waiting.extract(chooseNextView(waiting));
        logNote() << "starting view" << next.key();
        fuseView(next.key(), next.mapped(), cloud.storedPoints());
        stepper->advance();
        stepper->checkHalt();
    }
    cloud.setHasNormals(true);
    cloud.resetHistory();
    saveWithFormat(*pointCloudFormatForExtension(outputPath), cloud, outputPath, parts->part(2), CsHandler::metric());
}

Scene2PsetJob::NeighbourMap Scene2PsetJob::neighbourIds() const {
    NeighbourMap neighbours;
    // Every view gets an entry, even if no feature mentions it. A feature's views are inserted
    // whole, which makes each view it mentions a neighbour of itself.
    for (const auto& [id, view] : m_scene.views)
        neighbours.try_emplace(id);
    for (const SceneFeature& feature : m_scene.features)
        for (const int id : feature.views)
            if (const auto entry = neighbours.find(id); entry != neighbours.end())
                entry->second.insert(feature.views.begin(), feature.views.end());
    return neighbours;
}

int Scene2PsetJob::chooseNextView(const NeighbourMap& waiting) const {
    const std::set<int> loaded = m_cache.loadedViews();
    int best = -1;
    // Starting below zero lets the first view win when nothing is loaded yet. On a tie the earlier
    // one stays.
    std::ptrdiff_t bestCount = -1;
    for (const auto& [id, neighbours] : waiting) {
        const auto count = std::ranges::count_if(neighbours, [&](int other) { return loaded.contains(other); });
        if (count > bestCount) {
            best = id;
            bestCount = count;
        }
    }
    return best;
}

void Scene2PsetJob::fuseView(int id, const std::set<int>& neighbourIds, MorvaneCloud::Points& points) {
    const auto reference = m_cache.acquire(id);
    if (!reference)
        return;
    const multiview::RgbImage colours = m_scene.views.at(id).loadReducedPhotograph();
    const Records neighbours = acquireAll(m_cache, {neighbourIds.begin(), neighbourIds.end()});

    // Within the reference a pixel consumes only itself, so its rows are independent.
    std::vector<MorvaneCloud::Points> rows(colours.height());
    tbb::parallel_for(0, colours.height(), [&](int y) { rows[y] = fuseRow(*reference, colours, y, neighbours); });
    // Joined in row order, so the order of the points does not depend on which thread finished
    // first.
    for (const MorvaneCloud::Points& row : rows)
        points.insert(points.end(), row.begin(), row.end());
}

} // namespace dense
