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
#include <fstream>
#include <numeric>
#include <span>

namespace stereo {
namespace {

using LoadedView = std::shared_ptr<const SrcView>;

constexpr unsigned char kKept = 255;

/// What the filtering's parts cost, in seconds of a core, as measured on `beach` at High on seven cores: loading a
/// view, whose colour is decoded from its photograph, goes with its pixels (110 ms for 2.25 million); checking a view
/// goes with its pixels that have a depth (0.8 s for a million), and hardly with its sources: a pixel is mostly
/// confirmed by its first few. The views of `beach`, of 8 to 16 sources, took 113 to 193 ms a million pixels of depth
/// on seven cores with no trend, and `bench_stereo depthMapFilter` 0.87 to 1.0 s of a core for a million with 5, 10 and
/// 20 sources, on one thread as on seven. The loading of the next view runs beside the check of the last, so both take
/// the cores' time.
constexpr double kLoadSecondsPerPixel = 0.05e-6;
constexpr double kCheckSecondsPerDepthPixel = 0.8e-6;
/// Every this many rows of a depth map are read to foresee how many of its pixels have a depth: those of `beach` hold
/// from a sixth to two thirds of their pixels, the emptier ones first.
constexpr int kSampledRowStep = 8;
/// The units of the bar that the whole filtering counts.
constexpr double kBarUnits = 1'000'000;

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

/// The views that the neighbourhood of a view holds: the view and its sources.
std::span<const int> sourcesOf(const WorkspaceView& view, int maxSourceViews) {
    return std::span(view.sources).first(std::min(view.sources.size(), std::size_t(std::max(maxSourceViews, 0))));
}

/// The pixels of a view's depth map that have a depth, foreseen from every `kSampledRowStep`th row: all of them when
/// the map is no ".bin" file, none when it cannot be read.
double foreseenDepthPixels(const Workspace& workspace, int id, bool geometric) {
    const WorkspaceView& view = workspace.views[id];
    const double pixels = double(view.width) * view.height;
    const std::string path = workspace.depthMapPath(id, geometric);
    if (!path.ends_with(".bin"))
        return pixels;
    std::ifstream stream(path, std::ios::binary);
    if (!readBinaryImageHeader(stream, view.width, view.height, sizeof(float)))
        return 0;
    const std::streamoff first = stream.tellg();
    std::vector<float> row(std::size_t(view.width));
    std::int64_t sampledRows = 0;
    std::int64_t withDepth = 0;
    for (int y = 0; y < view.height; y += kSampledRowStep) {
        stream.seekg(first + std::streamoff(y) * view.width * std::streamoff(sizeof(float)));
        if (!stream.read(reinterpret_cast<char*>(row.data()), std::streamsize(row.size() * sizeof(float))))
            return 0;
        withDepth += std::ranges::count_if(row, [](float depth) { return depth != 0; });
        ++sampledRows;
    }
    return sampledRows == 0 ? 0 : double(withDepth) * view.height / double(sampledRows);
}

/// The views that each neighbourhood loads where the cache holds the neighbourhood before and nothing else.
std::vector<std::vector<int>> loadedByEach(const Workspace& workspace, int maxSourceViews) {
    std::vector<std::vector<int>> loaded(workspace.views.size());
    std::vector<int> before;
    for (std::size_t id = 0; id < workspace.views.size(); ++id) {
        std::vector<int> held = {int(id)};
        std::ranges::copy(sourcesOf(workspace.views[id], maxSourceViews), std::back_inserter(held));
        for (const int view : held)
            if (std::ranges::find(before, view) == before.end())
                loaded[id].push_back(view);
        before = std::move(held);
    }
    return loaded;
}

/// What each view's filtering is foreseen to cost, in seconds of a core: loading it once, and checking it.
struct FilterCosts {
    std::vector<double> loading;
    std::vector<double> checking;
    /// The views that each neighbourhood loads (`loadedByEach`).
    std::vector<std::vector<int>> loaded;

    FilterCosts(const Workspace& workspace, bool geometric, int maxSourceViews)
        : loading(workspace.views.size()),
          checking(workspace.views.size()),
          loaded(loadedByEach(workspace, maxSourceViews)) {
        compute::forEachOnHost(std::ssize(checking), [&](std::int64_t id) {
            checking[std::size_t(id)] = kCheckSecondsPerDepthPixel * foreseenDepthPixels(workspace, int(id), geometric);
        });
        for (std::size_t id = 0; id < loading.size(); ++id) {
            const WorkspaceView& view = workspace.views[id];
            loading[id] = kLoadSecondsPerPixel * double(view.width) * view.height;
        }
    }

    /// Of the whole filtering.
    double seconds() const {
        double seconds = 0;
        for (std::size_t id = 0; id < checking.size(); ++id) {
            seconds += checking[id];
            for (const int view : loaded[id])
                seconds += loading[std::size_t(view)];
        }
        return seconds;
    }
};

/// The units of the bar that each view's filtering counts, by what its parts cost: the loading of the views of its
/// neighbourhood that the one before did not hold, as they load, then its check, as its pixels of depth are checked.
/// The cache may hold more views than the neighbourhood before: what a neighbourhood's loading did not count goes with
/// its check. `progress` may be null; the operations may be called from any thread.
class FilterBar {
public:
    FilterBar(const Workspace& workspace, bool geometric, int maxSourceViews, AbstractProgress* progress)
        : m_progress(progress), m_views(workspace.views.size()) {
        const FilterCosts costs(workspace, geometric, maxSourceViews);
        const double seconds = costs.seconds();
        const double unitsPerSecond = seconds > 0 ? kBarUnits / seconds : 0;
        m_loadUnits.resize(m_views.size());
        for (std::size_t id = 0; id < m_views.size(); ++id)
            m_loadUnits[id] = std::int64_t(costs.loading[id] * unitsPerSecond);
        for (std::size_t id = 0; id < m_views.size(); ++id) {
            for (const int view : costs.loaded[id])
                m_views[id].loading += m_loadUnits[std::size_t(view)];
            m_views[id].checking = std::max<std::int64_t>(1, std::int64_t(costs.checking[id] * unitsPerSecond));
            m_total += m_views[id].loading + m_views[id].checking;
        }
    }

    int total() const { return int(m_total); }
    /// The units of `id`'s loading, and of loading `view` once.
    std::int64_t loading(int id) const { return m_views[std::size_t(id)].loading; }
    std::int64_t loadOf(int view) const { return m_loadUnits[std::size_t(view)]; }
    std::int64_t checking(int id) const { return m_views[std::size_t(id)].checking; }

    void count(std::int64_t units) const {
        if (m_progress && units > 0)
            m_progress->increment(int(units));
    }

private:
    struct ViewUnits {
        std::int64_t loading = 0;
        std::int64_t checking = 0;
    };

    AbstractProgress* m_progress;
    std::vector<ViewUnits> m_views;
    std::vector<std::int64_t> m_loadUnits;
    std::int64_t m_total = 0;
};

/// Counts units of the bar as work is done, up to a budget, from any thread.
class Budget {
public:
    explicit Budget(std::int64_t units) : m_units(units) {}

    /// The units of `units` more that are within the budget.
    std::int64_t spend(std::int64_t units) {
        const std::int64_t before = m_spent.fetch_add(units, std::memory_order_relaxed);
        return std::clamp<std::int64_t>(m_units - before, 0, units);
    }
    std::int64_t left() const { return std::max<std::int64_t>(0, m_units - m_spent.load(std::memory_order_relaxed)); }

private:
    std::int64_t m_units;
    std::atomic<std::int64_t> m_spent = 0;
};

/// A view to be filtered. `reference` is null when it could not be loaded.
struct Neighbourhood {
    int id = 0;
    LoadedView reference;
    std::vector<LoadedView> sources;
    FilterTimes times;
    /// What the neighbourhood's loading left of its units.
    std::int64_t loadingLeft = 0;
};

/// Shares loaded views between the neighbourhoods in flight, and keeps those of the last one for the next, which
/// mostly needs the same. One thread uses it at a time.
class SmartCache {
public:
    SmartCache(const Workspace& workspace, bool geometric, int maxSourceViews)
        : m_workspace(workspace),
          m_geometric(geometric),
          m_maxSourceViews(maxSourceViews),
          m_views(workspace.views.size()) {}

    /// Counts the units of `bar` for each view of the neighbourhood that it loads, as it is loaded.
    Neighbourhood acquireWithSources(int id, const FilterBar& bar) {
        const Clock::time_point start = Clock::now();
        std::atomic<int> loads = 0;
        Budget loading(bar.loading(id));
        const auto loaded = [&](int view) { bar.count(loading.spend(bar.loadOf(view))); };
        LoadedView reference = acquire(id, loads, loaded);
        if (!reference)
            return {id, {}, {}, {.loads = loads, .loadMilliseconds = millisecondsSince(start)}, loading.left()};
        const std::span<const int> sourceIds = sourcesOf(m_workspace.views[id], m_maxSourceViews);
        std::vector<LoadedView> sources(sourceIds.size());
        for (std::size_t i = 0; i < sources.size(); ++i)
            sources[i] = m_views.at(sourceIds[i]).lock();
        m_last = {};
        compute::forEachOnHost(std::ssize(sources), [&](std::int64_t i) {
            if (!sources[i])
                sources[i] = load(sourceIds[i], loads, loaded);
        });
        for (std::size_t i = 0; i < sources.size(); ++i)
            m_views[sourceIds[i]] = sources[i];
        std::erase(sources, nullptr);
        m_last = {id,
                  std::move(reference),
                  std::move(sources),
                  {.loads = loads, .loadMilliseconds = millisecondsSince(start)},
                  loading.left()};
        return m_last;
    }

private:
    template <class Loaded>
    LoadedView acquire(int id, std::atomic<int>& loads, const Loaded& loaded) {
        LoadedView view = m_views[id].lock();
        if (!view)
            m_views[id] = view = load(id, loads, loaded);
        return view;
    }

    /// Calls `loaded` with the view's id once it is loaded or failed to.
    template <class Loaded>
    LoadedView load(int id, std::atomic<int>& loads, const Loaded& loaded) const {
        loads.fetch_add(1, std::memory_order_relaxed);
        auto view = makeSrcView(m_workspace.views[id]);
        const bool read = m_workspace.load(id, m_geometric, {.color = true, .depth = true, .normal = true}, *view);
        loaded(id);
        return read ? view : nullptr;
    }

    const Workspace& m_workspace;
    bool m_geometric;
    int m_maxSourceViews;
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

/// The pixels of the view that have a depth, row by row.
std::vector<std::int64_t> depthPixelsByRow(const SrcView& view) {
    std::vector<std::int64_t> rows(std::size_t(view.height));
    compute::forEachOnHost(view.height, [&](std::int64_t y) {
        for (int x = 0; x < view.width; ++x)
            rows[std::size_t(y)] += view.depth(int(y), x) != 0;
    });
    return rows;
}

/// Counts the units of `bar` of the view's check, and those that its loading left, as its pixels of depth are checked,
/// whichever thread checks them.
ViewMask computeMask(const DepthmapFilter& limits, const Neighbourhood& views, const FilterBar& bar) {
    const std::int64_t units = bar.checking(views.id) + views.loadingLeft;
    if (!views.reference) {
        bar.count(units);
        return {views.id, {}, views.times};
    }
    const Clock::time_point start = Clock::now();
    Image<unsigned char> mask(views.reference->width, views.reference->height);
    const std::vector<std::int64_t> depthPixels = depthPixelsByRow(*views.reference);
    const std::int64_t allDepthPixels = std::accumulate(depthPixels.begin(), depthPixels.end(), std::int64_t(0));
    const auto unitsAt = [&](std::int64_t checked) {
        return allDepthPixels > 0 ? std::int64_t(double(units) * double(checked) / double(allDepthPixels)) : 0;
    };
    std::atomic<std::int64_t> checked = 0;
    compute::forEachOnHost(mask.height(), [&](std::int64_t y) {
        ConsistencyTest test(limits, views);
        for (int x = 0; x < mask.width(); ++x)
            mask(int(y), x) = test.checkPixel(x, int(y)) ? kKept : 0;
        const std::int64_t row = depthPixels[std::size_t(y)];
        const std::int64_t before = checked.fetch_add(row, std::memory_order_relaxed);
        bar.count(unitsAt(before + row) - unitsAt(before));
    });
    bar.count(units - unitsAt(allDepthPixels));
    FilterTimes times = views.times;
    times.depthPixels = allDepthPixels;
    times.checkMilliseconds = millisecondsSince(start);
    return {views.id, std::move(mask), times, views.sources.size()};
}

} // namespace

DepthmapFilter::DepthmapFilter(std::shared_ptr<Workspace> workspace) : m_workspace(std::move(workspace)) {}

double foreseenDepthPixels(const Workspace& workspace, bool geometric) {
    std::vector<double> depthPixels(workspace.views.size());
    compute::forEachOnHost(std::ssize(depthPixels), [&](std::int64_t id) {
        depthPixels[std::size_t(id)] = foreseenDepthPixels(workspace, int(id), geometric);
    });
    return std::accumulate(depthPixels.begin(), depthPixels.end(), 0.0);
}

double DepthmapFilter::foreseenSeconds(bool geometric) const {
    return FilterCosts(*m_workspace, geometric, maxSourceViews).seconds();
}

void DepthmapFilter::run(bool geometric, AbstractProgress* progress) const {
    const Clock::time_point begun = Clock::now();
    logOut() << "filtering " << m_workspace->views.size() << " views on " << tbb::this_task_arena::max_concurrency()
             << " threads\n";
    SmartCache cache(*m_workspace, geometric, maxSourceViews);
    const FilterBar bar(*m_workspace, geometric, maxSourceViews, progress);
    if (progress)
        progress->setTotalSteps(bar.total());

    const auto acquire = [&](std::size_t id) { return cache.acquireWithSources(int(id), bar); };
    const auto check = [&](const Neighbourhood& views) {
        if (progress)
            progress->checkpoint(int(bar.checking(views.id) + views.loadingLeft));
        return computeMask(*this, views, bar);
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
