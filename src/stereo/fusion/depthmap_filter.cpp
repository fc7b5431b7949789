#include "stereo/fusion/depthmap_filter.h"

#include "compute/for_each.h"
#include "core/log.h"
#include "core/pipeline.h"
#include "stereo/errors.h"
#include "stereo/workspace/map_files.h"

#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>

namespace stereo {
namespace {

using LoadedView = std::shared_ptr<const SrcView>;

constexpr unsigned char kKept = 255;
/// A view's check counts in bands of its rows: on a large flight one view's check takes seconds.
constexpr int kCheckSteps = 8;

using Clock = std::chrono::steady_clock;

std::int64_t millisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

/// What a view's filtering took, for the log.
struct FilterTimes {
    int loads = 0;
    std::int64_t loadMilliseconds = 0;
    std::int64_t depthPixels = 0;
    std::int64_t checkMilliseconds = 0;
};

/// A view to be filtered. `reference` is null when it could not be loaded.
struct Neighbourhood {
    int id = 0;
    LoadedView reference;
    std::vector<LoadedView> sources;
    FilterTimes times;
};

/// Shares loaded views between the neighbourhoods in flight, and keeps those of the last one for the next, which
/// mostly needs the same. One thread uses it at a time.
class SmartCache {
public:
    SmartCache(const Workspace& workspace, bool geometric, int maxSourceViews)
        : m_workspace(workspace),
          m_geometric(geometric),
          m_maxSourceViews(std::max(maxSourceViews, 0)),
          m_views(workspace.views.size()) {}

    /// The views that the neighbourhood of `id` holds: the view and its sources.
    int neighbourhoodSize(int id) const {
        return 1 + int(std::min(m_workspace.views[id].sources.size(), m_maxSourceViews));
    }

    /// Counts one step of `progress` for each view of the neighbourhood as it is ready, loaded or kept.
    Neighbourhood acquireWithSources(int id, AbstractProgress* progress) {
        const Clock::time_point start = Clock::now();
        const int size = neighbourhoodSize(id);
        std::atomic<int> loads = 0;
        LoadedView reference = acquire(id, loads);
        if (!reference) {
            if (progress)
                progress->increment(size);
            return {id, {}, {}, {.loads = loads, .loadMilliseconds = millisecondsSince(start)}};
        }
        if (progress)
            progress->increment(1);
        const std::vector<int>& sourceIds = m_workspace.views[id].sources;
        std::vector<LoadedView> sources(size - 1);
        for (std::size_t i = 0; i < sources.size(); ++i)
            sources[i] = m_views.at(sourceIds[i]).lock();
        m_last = {};
        compute::forEachOnHost(std::ssize(sources), [&](std::int64_t i) {
            if (!sources[i])
                sources[i] = load(sourceIds[i], loads);
            if (progress)
                progress->increment(1);
        });
        for (std::size_t i = 0; i < sources.size(); ++i)
            m_views[sourceIds[i]] = sources[i];
        std::erase(sources, nullptr);
        m_last = {id,
                  std::move(reference),
                  std::move(sources),
                  {.loads = loads, .loadMilliseconds = millisecondsSince(start)}};
        return m_last;
    }

private:
    LoadedView acquire(int id, std::atomic<int>& loads) {
        LoadedView view = m_views[id].lock();
        if (!view)
            m_views[id] = view = load(id, loads);
        return view;
    }

    LoadedView load(int id, std::atomic<int>& loads) const {
        loads.fetch_add(1, std::memory_order_relaxed);
        auto view = makeSrcView(m_workspace.views[id]);
        const bool loaded = m_workspace.load(id, m_geometric, {.color = true, .depth = true, .normal = true}, *view);
        return loaded ? view : nullptr;
    }

    const Workspace& m_workspace;
    bool m_geometric;
    std::size_t m_maxSourceViews;
    std::vector<std::weak_ptr<const SrcView>> m_views;
    Neighbourhood m_last;
};

/// The square of a distance that weighs the channels roughly as the eye does.
float squaredColorDistance(const RGBColor& a, const RGBColor& b) {
    const auto squared = [](int difference) { return float(difference * difference); };
    const float red = float(a.r + b.r) * 0.5f;
    return (red / 256 + 2) * squared(a.r - b.r) + 4 * squared(a.g - b.g) + ((255 - red) / 256 + 2) * squared(a.b - b.b);
}

/// Rounds a position that is not negative, with halves going up.
int nearestPixel(float position) {
    return int(double(position) + 0.5);
}

/// The search for pixels that confirm a pixel. It keeps its scratch from call to call, so each task has its own.
class ConsistencyTest {
public:
    ConsistencyTest(const DepthmapFilter& limits, const Neighbourhood& views)
        : m_limits(limits),
          m_reference(*views.reference),
          m_sources(views.sources),
          m_minNormalCosine(std::cos(limits.maxNormalAngle)) {}

    /// Breadth first: the pixel's own point is projected into every source, then the point of each confirming pixel.
    bool checkPixel(int x, int y) {
        if (m_reference.depth(y, x) == 0)
            return false;
        const Observation observation = {{float(x), float(y)},
                                         m_reference.unprojectPixel(x, y),
                                         m_reference.rotateNormalBack(m_reference.normal(y, x)),
                                         m_reference.color(y, x)};
        m_points.assign(1, observation.point);
        m_visited.clear();
        for (std::size_t next = 0; next < m_points.size() && !isConfirmed(); ++next)
            for (std::size_t source = 0; source < m_sources.size() && !isConfirmed(); ++source)
                visit(observation, source, m_points[next]);
        return isConfirmed();
    }

private:
    struct Observation {
        Eigen::Vector2f pixel;
        Eigen::Vector3f point;
        Eigen::Vector3f normal;
        RGBColor color;
    };

    static constexpr std::int64_t kNoPixel = -1;

    bool isConfirmed() const { return std::ssize(m_points) - 1 >= m_limits.minConsistentViews; }

    void visit(const Observation& observation, std::size_t sourceIndex, Eigen::Vector3f point) {
        const SrcView& source = *m_sources[sourceIndex];
        float depth = 0;
        const Eigen::Vector2f projection = source.project(point, &depth);
        if (!source.canInterpolate(projection, depth)) {
            m_visited.push_back(kNoPixel);
            return;
        }
        const int x = nearestPixel(projection.x());
        const int y = nearestPixel(projection.y());
        if (isFirstVisit(sourceIndex, std::int64_t(y) * source.width + x) && agrees(observation, source, x, y))
            m_points.push_back(source.unprojectPixel(x, y));
    }

    bool isFirstVisit(std::size_t sourceIndex, std::int64_t pixel) {
        bool first = true;
        for (std::size_t i = sourceIndex; i < m_visited.size(); i += m_sources.size())
            first &= m_visited[i] != pixel;
        m_visited.push_back(pixel);
        return first;
    }

    bool agrees(const Observation& observation, const SrcView& source, int x, int y) const {
        const float depth = source.depth(y, x);
        return depth != 0 &&
               m_limits.maxDepthRatioError > std::abs(source.depthOf(observation.point) - depth) / depth &&
               m_limits.maxColorError * m_limits.maxColorError >
                   squaredColorDistance(observation.color, source.color(y, x)) &&
               std::max(source.rotateNormalBack(source.normal(y, x)).dot(observation.normal), -1.0f) >=
                   m_minNormalCosine &&
               m_limits.maxReprojectionError * m_limits.maxReprojectionError >
                   (m_reference.project(source.unprojectPixel(x, y)) - observation.pixel).squaredNorm();
    }

    const DepthmapFilter& m_limits;
    const SrcView& m_reference;
    const std::vector<LoadedView>& m_sources;
    float m_minNormalCosine;
    std::vector<Eigen::Vector3f> m_points; ///< The pixel's own point, then those of the confirming pixels.
    std::vector<std::int64_t> m_visited;   ///< For each point projected so far, its pixel in each source.
};

struct ViewMask {
    int id = 0;
    Image<unsigned char> mask; ///< Empty when the view could not be loaded.
    FilterTimes times;
    std::size_t sources = 0;
};

/// Counts `kCheckSteps` steps of `progress`, which may be null, as the rows are checked, whichever thread checks them.
ViewMask computeMask(const DepthmapFilter& limits, const Neighbourhood& views, AbstractProgress* progress) {
    if (!views.reference) {
        if (progress)
            progress->increment(kCheckSteps);
        return {views.id, {}, views.times};
    }
    const Clock::time_point start = Clock::now();
    Image<unsigned char> mask(views.reference->width, views.reference->height);
    const std::int64_t rows = mask.height();
    std::atomic<std::int64_t> rowsDone = 0;
    std::atomic<std::int64_t> depthPixels = 0;
    compute::forEachOnHost(rows, [&](std::int64_t y) {
        ConsistencyTest test(limits, views);
        std::int64_t withDepth = 0;
        for (int x = 0; x < mask.width(); ++x) {
            withDepth += views.reference->depth(int(y), x) != 0;
            mask(int(y), x) = test.checkPixel(x, int(y)) ? kKept : 0;
        }
        depthPixels.fetch_add(withDepth, std::memory_order_relaxed);
        const std::int64_t done = rowsDone.fetch_add(1, std::memory_order_relaxed) + 1;
        if (progress && done * kCheckSteps / rows > (done - 1) * kCheckSteps / rows)
            progress->increment(int(done * kCheckSteps / rows - (done - 1) * kCheckSteps / rows));
    });
    if (progress && rows == 0)
        progress->increment(kCheckSteps);
    FilterTimes times = views.times;
    times.depthPixels = depthPixels;
    times.checkMilliseconds = millisecondsSince(start);
    return {views.id, std::move(mask), times, views.sources.size()};
}

} // namespace

DepthmapFilter::DepthmapFilter(std::shared_ptr<Workspace> workspace) : m_workspace(std::move(workspace)) {}

void DepthmapFilter::run(bool geometric, AbstractProgress* progress) const {
    const Clock::time_point begun = Clock::now();
    logOut() << "filtering " << m_workspace->views.size() << " views on " << tbb::this_task_arena::max_concurrency()
             << " threads\n";
    SmartCache cache(*m_workspace, geometric, maxSourceViews);
    // The first neighbourhood loads all its views before any mask is made: loading counts as the checking does.
    int steps = 0;
    for (int id = 0; id < int(m_workspace->views.size()); ++id)
        steps += cache.neighbourhoodSize(id) + kCheckSteps;
    if (progress)
        progress->setTotalSteps(steps);

    const auto acquire = [&](std::size_t id) { return cache.acquireWithSources(int(id), progress); };
    const auto check = [&](const Neighbourhood& views) {
        if (progress)
            progress->checkpoint(kCheckSteps);
        return computeMask(*this, views, progress);
    };
    const auto write = [&](const ViewMask& view) {
        logOut() << "filtering view " << view.id << ": " << view.times.loads << " views loaded in "
                 << view.times.loadMilliseconds << " ms, " << view.times.depthPixels << " pixels of depth of "
                 << view.mask.width() * std::int64_t(view.mask.height()) << " checked against " << view.sources
                 << " sources in " << view.times.checkMilliseconds << " ms, done at " << millisecondsSince(begun)
                 << " ms\n";
        const std::string path = m_workspace->maskPath(view.id, geometric);
        errno = 0;
        if (!view.mask.empty() && !writeMap(path, view.mask))
            throw FileError(FileReason::kWrite, "Failed writing file: " + path)
                .atFile(QString::fromStdString(path), errno);
    };
    constexpr auto kSerial = tbb::filter_mode::serial_in_order;
    GuardedPipeline pipeline;
    pipeline.run(std::max<std::size_t>(maxTokens, 1), pipeline.indices(m_workspace->views.size()) &
                                                          pipeline.stage<std::size_t, Neighbourhood>(kSerial, acquire) &
                                                          pipeline.stage<Neighbourhood, ViewMask>(kSerial, check) &
                                                          pipeline.sink<ViewMask>(kSerial, write));
}

} // namespace stereo
