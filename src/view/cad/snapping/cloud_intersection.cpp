/*
 * Splits a point cloud into chunks, indexes each with a kd-tree on a background thread, and
 * answers radius and region queries from the trees that have arrived. `startBuild` schedules the
 * layout, `copySlice` copies positions in short turns and gives each full chunk to a worker, and
 * `Inbox` queues the finished tree back to `handOver`. A generation number goes with the work, and
 * later stages drop what no longer matches it. The list of trees is changed only on the
 * calculator's own thread, so queries there need no lock.
 */
#include "view/cad/snapping/cloud_intersection.h"

#include "project/cloud/point.h"
#include "view/cad/snapping/search_threads.h"
#include "view/widgets/jobs/background.h"

#include <QElapsedTimer>
#include <nanoflann.hpp>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

constexpr std::size_t kLeafSize = 10;
/// Below this many points a chunk is not worth a thread of its own.
constexpr std::size_t kLeastPointsPerChunk = 200'000;
constexpr std::size_t kLeastChunks = 2;

// With 8 search threads, 1,000,000 points give 5 chunks; with 4 threads, 4. Small and empty clouds
// still give 2.
std::size_t chunkCount(std::size_t points) {
    const auto threads = static_cast<std::size_t>(snapping::searchThreads());
    return std::clamp(points / kLeastPointsPerChunk, kLeastChunks, std::max(kLeastChunks, threads));
}

} // namespace

/// One chunk: its own copy of the positions (12 bytes a point), read by nanoflann through this dataset interface.
struct CloudIntersectionCalculator::Tree {
    using Index =
        nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, Tree>, Tree, 3, std::uint32_t>;

    // Cloud index of `points[0]`; added to a position in this chunk it gives the index in the
    // provider.
    std::size_t first = 0;
    std::vector<Eigen::Vector3f> points;
    // The box of the whole cloud, not of this chunk; empty when the provider has none.
    Eigen::AlignedBox3f bounds;
    std::unique_ptr<Index> index;

    std::size_t kdtree_get_point_count() const { return points.size(); }
    float kdtree_get_pt(std::uint32_t i, std::size_t axis) const { return points[i][Eigen::Index(axis)]; }
    template <class Box>
    bool kdtree_get_bbox(Box& box) const {
        // On false nanoflann works out the box from the points.
        if (bounds.isEmpty())
            return false;
        for (int axis = 0; axis < 3; ++axis)
            box[axis] = {bounds.min()[axis], bounds.max()[axis]};
        return true;
    }

    // The index keeps a reference to this object, so the tree must not move and `points` must not
    // change afterwards. An empty chunk gets no index, which the queries check for.
    void build() {
        if (!points.empty())
            index = std::make_unique<Index>(3, *this, nanoflann::KDTreeSingleIndexAdaptorParams(kLeafSize));
    }
};

/// Where workers deliver: the calculator while it lives, and the generation it wants.
struct CloudIntersectionCalculator::Inbox {
    std::mutex mutex;
    CloudIntersectionCalculator* calculator = nullptr;
    std::atomic<std::uint64_t> generation{0};

    // The lock is held until the call is posted, so the calculator cannot be destroyed in between.
    // Qt discards a posted call whose receiver dies before it runs.
    void deliver(const std::shared_ptr<Tree>& tree, std::uint64_t built) {
        const std::lock_guard lock(mutex);
        if (calculator)
            QMetaObject::invokeMethod(
                calculator, [target = calculator, tree, built] { target->handOver(tree, built); },
                Qt::QueuedConnection);
    }
};

void AbstractPointProvider::copyPositions(std::size_t first, std::size_t count, Eigen::Vector3f* out) const {
    for (std::size_t index = first; index < first + count; ++index) {
        const PointXYZRGBL* point = this->point(index);
        *out++ = {point->x, point->y, point->z};
    }
}

CloudIntersectionCalculator::CloudIntersectionCalculator(AbstractPointProvider* provider)
    : m_provider(provider), m_inbox(std::make_shared<Inbox>()) {
    m_inbox->calculator = this;
    connect(provider, &AbstractPointProvider::enabledChanged, this, &CloudIntersectionCalculator::startBuild);
    connect(provider, &AbstractPointProvider::dataChanged, this, &CloudIntersectionCalculator::restart);
}

// Waits for a delivery in progress, then makes later ones do nothing. Workers share ownership of
// the inbox, so it outlives the calculator where needed.
CloudIntersectionCalculator::~CloudIntersectionCalculator() {
    const std::lock_guard lock(m_inbox->mutex);
    m_inbox->calculator = nullptr;
    m_inbox->generation = 0;
}

void CloudIntersectionCalculator::setWanted(bool wanted) {
    m_wanted = wanted;
    startBuild();
}

// The generation moves on even if `startBuild` then returns early, so work on the old data is
// dropped in any case.
void CloudIntersectionCalculator::restart() {
    m_trees.clear();
    m_copying.clear();
    m_pending = 0;
    ++m_generation;
    m_inbox->generation = m_generation;
    startBuild();
}

void CloudIntersectionCalculator::startBuild() {
    // Finished trees or a build under way block another one, so switching the provider off and on
    // again reuses the trees.
    if (!m_wanted || !m_provider->isEnabled() || !m_trees.empty() || m_pending > 0)
        return;
    ++m_generation;
    m_inbox->generation = m_generation;
    m_copying.clear();
    // The provider is first read at a later turn of its own, after the events already posted, such as the showing of a
    // new view, so that a cloud's arrival costs those turns nothing; until then one chunk stands for those to come.
    m_pending = 1;
    m_layingOut = m_generation;
    m_layOut.start();
}

void CloudIntersectionCalculator::layOutChunks(std::uint64_t generation) {
    if (generation != m_generation)
        return;
    const std::size_t size = m_provider->size();
    const std::size_t chunks = chunkCount(size);
    Eigen::Vector3d minimum, maximum;
    const bool hasBox = m_provider->boundingBox(minimum, maximum);
    const Eigen::Vector3d origin = m_provider->origin();
    for (std::size_t chunk = 0, first = 0; chunk < chunks; ++chunk) {
        auto tree = std::make_shared<Tree>();
        // The remainder goes to the first chunks: 10 points in 3 chunks give counts 4, 3, 3 and
        // starts 0, 4, 7.
        const std::size_t count = size / chunks + (chunk < size % chunks ? 1 : 0);
        tree->first = first;
        // Taken relative to the origin, the frame in which the queries read the copied positions.
        if (hasBox)
            tree->bounds = Eigen::AlignedBox3f((minimum - origin).cast<float>(), (maximum - origin).cast<float>());
        first += count;
        m_copying.push_back({std::move(tree), count});
    }
    // Replaces the placeholder of 1. Empty chunks count too, so `built` is also emitted for an
    // empty cloud.
    m_pending = int(chunks);
    copyLater(generation);
}

void CloudIntersectionCalculator::copyLater(std::uint64_t generation) {
    m_slicing = generation;
    m_nextSlice.start();
}

void CloudIntersectionCalculator::copySlice(std::uint64_t generation) {
    // The provider is read on this thread only, a slice per turn of the event loop, a turn of its own, so that the loop
    // never waits long.
    constexpr qint64 kSliceNanoseconds = 8'000'000;
    constexpr std::size_t kPointsBetweenClockReads = 16384;
    if (generation != m_generation)
        return;
    QElapsedTimer clock;
    clock.start();
    // What the provider readies first, such as a list of its points, is a slice of its own where it takes long.
    m_provider->prepareCopy();
    if (clock.nsecsElapsed() > kSliceNanoseconds && !m_copying.empty()) {
        copyLater(generation);
        return;
    }
    while (!m_copying.empty()) {
        Copying& chunk = m_copying.front();
        std::vector<Eigen::Vector3f>& points = chunk.tree->points;
        if (points.size() != chunk.count)
            points.resize(chunk.count);
        // A chunk of 40,000 points is copied in steps of 16384, 16384 and 7232, with a clock read
        // after each.
        const std::size_t step = std::min(kPointsBetweenClockReads, chunk.count - chunk.copied);
        m_provider->copyPositions(chunk.tree->first + chunk.copied, step, points.data() + chunk.copied);
        chunk.copied += step;
        if (chunk.copied == chunk.count) {
            // The worker takes over the tree, and this thread does not touch it again until it is
            // delivered.
            runInBackground([tree = std::move(chunk.tree), inbox = m_inbox, generation] {
                // An overtaken build does not start; one that has started runs to its end and is dropped on arrival.
                if (inbox->generation.load() != generation)
                    return;
                tree->build();
                inbox->deliver(tree, generation);
            });
            m_copying.erase(m_copying.begin());
        }
        if (clock.nsecsElapsed() > kSliceNanoseconds && !m_copying.empty()) {
            copyLater(generation);
            return;
        }
    }
}

void CloudIntersectionCalculator::handOver(const std::shared_ptr<Tree>& tree, std::uint64_t generation) {
    if (generation != m_generation)
        return;
    // Trees arrive in any order, which is harmless because each carries its own `first`. Queries
    // already see the early ones, so results may be partial until `built`.
    m_trees.push_back(tree);
    if (--m_pending == 0)
        Q_EMIT built();
}

// Returns false and leaves `out` alone when the provider is off or no tree has arrived; otherwise
// replaces `out`, even with an empty set.
bool CloudIntersectionCalculator::radiusSearch(const Eigen::Vector3d& centre, float radius,
                                               std::set<std::size_t>& out) const {
    if (!m_provider->isEnabled() || m_trees.empty())
        return false;
    // The origin is subtracted in double before the cast, since large coordinates would lose their
    // small digits as floats.
    const Eigen::Vector3f query = (centre - m_provider->origin()).cast<float>();
    std::set<std::size_t> found;
    std::vector<std::pair<std::uint32_t, float>> matches;
    for (const auto& tree : m_trees) {
        if (!tree->index)
            continue;
        matches.clear();
        // The metric works with squared distances, so a radius of 0.5 is passed as 0.25. Sorting
        // is off because the set orders the indices.
        tree->index->radiusSearch(query.data(), radius * radius, matches, nanoflann::SearchParams(32, 0, false));
        for (const auto& match : matches)
            found.insert(tree->first + match.first);
    }
    out = std::move(found);
    return !out.empty();
}

namespace {

using Node = CloudIntersectionCalculator::Tree::Index::Node;

// A point is inside a plane when normal · point + w is at least 0. For plane (1, 0, 0, -5), a box
// with x from 0 to 4 gives -1 and is outside, while one up to 6 gives 1 and is kept. A kept box
// may still miss the region, and a region without planes excludes nothing.
bool isOutside(const SearchRegion& region, const Eigen::AlignedBox3f& box) {
    for (const Eigen::Vector4d& plane : region) {
        // The corner farthest along the plane's normal.
        const Eigen::Vector3d corner((plane.x() >= 0 ? box.max() : box.min()).x(),
                                     (plane.y() >= 0 ? box.max() : box.min()).y(),
                                     (plane.z() >= 0 ? box.max() : box.min()).z());
        if (plane.head<3>().dot(corner) + plane.w() < 0)
            return true;
    }
    return false;
}

} // namespace

// Visits every point of each leaf whose box is not ruled out, so `visit` must test the point
// itself where exactness matters. The region and the positions passed on are relative to the
// provider's origin.
void CloudIntersectionCalculator::visitRegion(
    const SearchRegion& region, const std::function<void(std::size_t, const Eigen::Vector3f&)>& visit) const {
    if (!m_provider->isEnabled())
        return;
    for (const auto& tree : m_trees) {
        if (!tree->index || !tree->index->root_node)
            continue;
        const Tree::Index& index = *tree->index;
        Eigen::AlignedBox3f rootBox;
        for (int axis = 0; axis < 3; ++axis) {
            rootBox.min()[axis] = index.root_bbox[axis].low;
            rootBox.max()[axis] = index.root_bbox[axis].high;
        }
        const std::function<void(const Node*, const Eigen::AlignedBox3f&)> descend =
            [&](const Node* node, const Eigen::AlignedBox3f& box) {
                if (isOutside(region, box))
                    return;
                if (!node->child1 && !node->child2) {
                    // A leaf holds a half-open range of `vAcc`, which maps the tree's order to
                    // positions in `points`.
                    for (auto i = node->node_type.lr.left; i < node->node_type.lr.right; ++i) {
                        const std::uint32_t at = index.vAcc[i];
                        visit(tree->first + at, tree->points[at]);
                    }
                    return;
                }
                const int axis = node->node_type.sub.divfeat;
                Eigen::AlignedBox3f lower = box, upper = box;
                // Each child gets a tighter box: x from 0 to 10 with `divlow` 4 and `divhigh` 6
                // becomes 0 to 4 and 6 to 10, so the empty gap is never searched.
                lower.max()[axis] = node->node_type.sub.divlow;
                upper.min()[axis] = node->node_type.sub.divhigh;
                descend(node->child1, lower);
                descend(node->child2, upper);
            };
        descend(index.root_node, rootBox);
    }
}
