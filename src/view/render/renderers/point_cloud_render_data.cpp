/*
 * Keeps one set of buffers for each cloud, shared by its renderers, at two levels: a thinning for
 * still frames and a coarser one for moving frames. Each level has a draw list sorted by class and
 * buffers with an entry for each place in that list, so a class is one range and hiding it needs
 * no upload. Changes to the cloud only mark the levels; the next use lists a level again where
 * needed and uploads what is dirty, at once or in stretches. `uploaded` is how far such stretches
 * have come, and the dirty flags are cleared only when they reach the end of the list.
 */
#include "view/render/renderers/point_cloud_render_data.h"

#include "project/cloud/point_cloud.h"
#include "view/render/gl/shader_pass.h"

#include <tbb/parallel_for.h>
#include <tbb/parallel_reduce.h>

#include <functional>
#include <map>
#include <span>

namespace {

// The pointers are weak, so the map keeps no data alive: its renderers do. There is no lock, so
// `of` and the destructor have to run on the same thread.
std::map<const MorvaneCloud*, std::weak_ptr<PointCloudRenderData>>& sharedData() {
    static std::map<const MorvaneCloud*, std::weak_ptr<PointCloudRenderData>> data;
    return data;
}

/// The cloud's index of each drawn point when a cloud of `count` points is thinned evenly in storage order to at most
/// `maxPoints`; empty when all are drawn, where the index is the place in the list.
std::vector<std::size_t> thinnedIndices(std::size_t count, std::size_t maxPoints) {
    std::vector<std::size_t> kept;
    if (count <= maxPoints)
        return kept;
    const double share = static_cast<double>(maxPoints) / static_cast<double>(count);
    kept.reserve(maxPoints + 1);
    for (std::size_t index = 0; index < count; ++index) {
        // A point is kept when its scaled index reaches the number kept so far. Thinning 10 points
        // to 4 gives a share of 0.4 and keeps 0, 3, 5 and 8.
        if (static_cast<double>(index) * share >= static_cast<double>(kept.size()))
            kept.push_back(index);
    }
    return kept;
}

/// A cloud without a class table shows all its points.
PointClassFilter drawnClasses(const MorvaneCloud& cloud) {
    const auto* classified = qobject_cast<const MorvanePointCloud*>(&cloud);
    return classified && !classified->pointClasses().empty() ? cloud.editableClasses() : PointClassFilter();
}

/// The shown points of `classes`, counted in parallel.
std::size_t countOf(const MorvaneCloud& cloud, const PointClassFilter& classes) {
    constexpr std::size_t kPointsPerTask = 1 << 16;
    const std::span<const PointXYZRGBL> points = cloud.shownPoints();
    return tbb::parallel_reduce(
        tbb::blocked_range<std::size_t>(0, points.size(), kPointsPerTask), std::size_t{0},
        [&](const tbb::blocked_range<std::size_t>& range, std::size_t part) {
            for (std::size_t index = range.begin(); index != range.end(); ++index)
                part += classes.accepts(points[index]) ? 1 : 0;
            return part;
        },
        std::plus<>());
}

} // namespace

std::shared_ptr<PointCloudRenderData> PointCloudRenderData::of(const MorvaneCloud::Ptr& cloud) {
    // For a new cloud this makes an empty entry, whose `lock` gives null, and so the data is made
    // below.
    auto& entry = sharedData()[cloud.get()];
    std::shared_ptr<PointCloudRenderData> data = entry.lock();
    if (!data) {
        data.reset(new PointCloudRenderData(cloud));
        entry = data;
    }
    return data;
}

PointCloudRenderData::PointCloudRenderData(MorvaneCloud::Ptr cloud) : m_cloud(std::move(cloud)) {
    connect(m_cloud.get(), &MorvaneCloud::cloudModelChanged, this, &PointCloudRenderData::markChanged);
    if (const auto* classified = qobject_cast<const MorvanePointCloud*>(m_cloud.get())) {
        // Passed on without marking a level: `visibleRanges` asks for the classes' filter at each
        // call, and the list holds hidden classes as well.
        connect(classified, &MorvanePointCloud::pointClassRenderChanged, this,
                &PointCloudRenderData::visibleClassesChanged);
        // Points may now belong to other classes, which makes the order of the lists stale, so
        // they have to be made again.
        connect(classified, &MorvanePointCloud::pointClassesModelChanged, this,
                [this] { markChanged(MorvaneCloud::Everything); });
    }
}

PointCloudRenderData::~PointCloudRenderData() {
    // `m_cloud` is still held here, as members are destroyed after this body, so no other cloud
    // can have taken over the address that is the key.
    sharedData().erase(m_cloud.get());
}

void PointCloudRenderData::setMaxPoints(std::size_t count) {
    if (std::exchange(m_maxPoints, count) != count)
        markChanged(MorvaneCloud::Everything);
}

void PointCloudRenderData::markChanged(MorvaneCloud::ChangeTypes change) {
    for (Level* level : {&m_still, &m_moving}) {
        level->dirty |= change;
        // Stretches uploaded before this change may hold outdated entries, so the upload starts
        // over.
        level->uploaded = 0;
        if (change == MorvaneCloud::Everything)
            level->listedCloudSize.reset();
    }
    // On `pointsChanged` renderers drop the values they derived from the points; on
    // `appearanceChanged` they only draw again.
    if (change & MorvaneCloud::Positions)
        Q_EMIT pointsChanged();
    else
        Q_EMIT appearanceChanged();
}

const std::vector<std::size_t>& PointCloudRenderData::drawList() {
    return listed(m_still, m_maxPoints).drawList;
}

bool PointCloudRenderData::hasMovingLevel() {
    // Unthinned, a still frame draws every shown point, as many as the list would hold: the first moving frame does not
    // wait for the list.
    const std::size_t drawn = m_cloud->size() <= m_maxPoints ? m_cloud->size() : drawList().size();
    return drawn > kMovingPoints;
}

const std::vector<std::size_t>& PointCloudRenderData::movingDrawList() {
    return levelFor(true).drawList;
}

// Without a moving level a moving frame gets the still one, so callers must take list, ranges and
// buffers from the level returned here and not assume which it is.
PointCloudRenderData::Level& PointCloudRenderData::levelFor(bool moving) {
    if (!moving || !hasMovingLevel())
        return listed(m_still, m_maxPoints);
    return listed(m_moving, kMovingPoints);
}

PointCloudRenderData::Level& PointCloudRenderData::listed(Level& level, std::size_t maxPoints) {
    const MorvaneCloud& cloud = *m_cloud;
    // A cloud that has grown or shrunk is noticed here without any signal. After a reset the
    // optional equals no size, so the list is made again.
    if (level.listedCloudSize == cloud.size())
        return level;
    const std::vector<std::size_t> thinned = thinnedIndices(cloud.size(), maxPoints);
    const std::size_t total = thinned.empty() ? cloud.size() : thinned.size();
    const auto indexAt = [&](std::size_t place) { return thinned.empty() ? place : thinned[place]; };

    // A counting sort by class in blocks of the list: each block counts its classes, then writes its points from
    // where those of the blocks before it end, so that each class keeps the storage order. A job may give the points
    // other classes meanwhile, as a class given to the selected ones does: each class is read once, so that the places
    // written are the places counted.
    constexpr std::size_t kBlock = 1 << 16;
    using ClassCounts = std::array<std::size_t, 256>;
    // The last block may be shorter. An empty cloud has no blocks, which leaves every class range
    // empty.
    std::vector<ClassCounts> starts((total + kBlock - 1) / kBlock, ClassCounts{});
    std::vector<std::uint8_t> codes(total);
    const auto eachBlock = [&](const auto& visit) {
        tbb::parallel_for(std::size_t{0}, starts.size(), [&](std::size_t block) {
            visit(starts[block], block * kBlock, std::min(total, (block + 1) * kBlock));
        });
    };
    eachBlock([&](ClassCounts& counts, std::size_t first, std::size_t last) {
        for (std::size_t place = first; place < last; ++place)
            ++counts[codes[place] = cloud.pointClass(indexAt(place))];
    });
    // Turns counts into the places where each block starts writing each class. If two blocks hold
    // 3 and 2 points of class 2, and 1 and 4 of class 5, class 2 starts at 0 and 3 and has the
    // range 0 to 5; class 5 starts at 5 and 6 and ends at 10.
    std::size_t end = 0;
    for (std::size_t code = 0; code < level.classRanges.size(); ++code) {
        level.classRanges[code].first = end;
        for (ClassCounts& counts : starts) {
            const std::size_t count = counts[code];
            counts[code] = end;
            end += count;
        }
        level.classRanges[code].last = end;
    }
    level.drawList.assign(total, 0);
    // Blocks write to places that do not overlap, so the parallel tasks need no lock.
    eachBlock([&](ClassCounts& next, std::size_t first, std::size_t last) {
        for (std::size_t place = first; place < last; ++place)
            level.drawList[next[codes[place]]++] = indexAt(place);
    });
    level.listedCloudSize = cloud.size();
    // Each place may now stand for another point, so no buffer entry can be kept.
    level.dirty = MorvaneCloud::Everything;
    level.uploaded = 0;
    return level;
}

std::vector<PointCloudRenderData::Range> PointCloudRenderData::visibleRanges() {
    return visibleRanges(listed(m_still, m_maxPoints));
}

std::vector<PointCloudRenderData::Range> PointCloudRenderData::visibleRanges(const Level& level) const {
    const PointClassFilter classes = drawnClasses(*m_cloud);
    std::vector<Range> ranges;
    for (std::size_t code = 0; code < level.classRanges.size(); ++code) {
        const Range& range = level.classRanges[code];
        if (range.first == range.last || !classes.accepts(static_cast<std::uint8_t>(code)))
            continue;
        // Neighbouring visible classes become one draw call: 0 to 5 and 5 to 10 give 0 to 10.
        // Ranges come out in ascending order, which `drawPart` relies on.
        if (!ranges.empty() && ranges.back().last == range.first)
            ranges.back().last = range.last;
        else
            ranges.push_back(range);
    }
    return ranges;
}

Eigen::AlignedBox3d PointCloudRenderData::boundingBox() {
    // Unthinned, the drawn points are the shown ones of the drawn classes, which the cloud measures without the list.
    if (m_cloud->size() <= m_maxPoints)
        return m_cloud->boxOf(drawnClasses(*m_cloud)).cast<double>();
    // Fetched before the parallel loop, because the call may rebuild the list.
    const std::vector<std::size_t>& drawn = drawList();
    Eigen::AlignedBox3f box;
    for (const auto& [first, last] : visibleRanges()) {
        box.extend(tbb::parallel_reduce(
            tbb::blocked_range(first, last), Eigen::AlignedBox3f(),
            [&](const auto& range, Eigen::AlignedBox3f part) {
                for (std::size_t at = range.begin(); at != range.end(); ++at)
                    part.extend(m_cloud->point(drawn[at]).position());
                return part;
            },
            [](const Eigen::AlignedBox3f& a, const Eigen::AlignedBox3f& b) { return a.merged(b); }));
    }
    return box.cast<double>();
}

std::vector<Eigen::Vector3d> PointCloudRenderData::samplePositions(std::size_t count) const {
    const PointClassFilter classes = drawnClasses(*m_cloud);
    // The inner `max` prevents a division by zero, the outer one a stride of 0 that would never
    // advance. 10,000 points and a count of 1,024 give a stride of 9. Points of hidden classes are
    // passed over without a substitute, so fewer samples may come back.
    const std::size_t stride = std::max<std::size_t>(1, m_cloud->size() / std::max<std::size_t>(count, 1));
    std::vector<Eigen::Vector3d> positions;
    for (std::size_t at = 0; at < m_cloud->size() && positions.size() < count; at += stride)
        if (const PointXYZRGBL& point = m_cloud->point(at); classes.accepts(point))
            positions.push_back(point.position().cast<double>());
    return positions;
}

void PointCloudRenderData::followNormals(Level& level) const {
    // Normals that the cloud has gained count as a change, and the upload restarts so that they
    // reach the entries already passed. Where the flag is set already nothing restarts, or an
    // upload in stretches would never get on.
    if (m_cloud->hasNormals() && !level.normals.exists() && !(level.dirty & MorvaneCloud::Normals)) {
        level.dirty |= MorvaneCloud::Normals;
        level.uploaded = 0;
    }
    if (!m_cloud->hasNormals())
        level.normals.destroy();
}

void PointCloudRenderData::uploadBuffers(Level& level, std::size_t end) {
    followNormals(level);
    if (!level.dirty)
        return;
    const std::size_t count = level.drawList.size();
    const std::size_t first = level.uploaded;
    // Never goes back behind what is uploaded: with 40 of 100 entries done, an end of 0 uploads
    // nothing, 70 uploads 40 to 70, and 500 uploads 40 to 100.
    const std::size_t last = std::clamp(end, first, count);
    const auto point = [&](std::size_t at) -> const PointXYZRGBL& { return m_cloud->point(level.drawList[at]); };
    if (level.dirty & MorvaneCloud::Positions)
        level.positions.gatherPart(count, first, last, [&](std::size_t at) { return point(at).position(); });
    if (level.dirty & MorvaneCloud::Colors)
        level.colors.gatherPart(count, first, last,
                                [&](std::size_t at) { return RgbColor::fromQRgb(point(at).color); });
    if (level.dirty & MorvaneCloud::Labels)
        level.selection.gatherPart(count, first, last,
                                   [&](std::size_t at) { return std::uint8_t{point(at).isSelected()}; });
    if (m_cloud->hasNormals() && (level.dirty & MorvaneCloud::Normals))
        level.normals.gatherPart(count, first, last, [&](std::size_t at) { return point(at).normal(); });
    level.uploaded = last;
    // Until the last entry is in, the flags stay set, so that the next call goes on from
    // `uploaded` for the same kinds of data.
    if (last == count) {
        level.dirty = {};
        level.uploaded = 0;
    }
}

void PointCloudRenderData::attachTo(ShaderPass& pass, bool moving) {
    Level& level = levelFor(moving);
    // With an end of 0 no further entries are uploaded yet; `draw` and `drawPart` do that after
    // the buffers are attached.
    uploadBuffers(level, 0);
    pass.attach(Attribute::Position, level.positions);
    // Reads the third float of each position, so the height scale needs no buffer of its own.
    pass.attach(Attribute::Value, level.positions, sizeof(Eigen::Vector3f), 2 * sizeof(float));
    pass.attach(Attribute::Color, level.colors);
    pass.attach(Attribute::Selected, level.selection);
    if (level.normals.exists())
        pass.attach(Attribute::Normal, level.normals);
}

void PointCloudRenderData::draw(ShaderPass& pass, bool moving) {
    Level& level = levelFor(moving);
    // Hidden classes are uploaded too, as ranges refer to places in the whole list.
    uploadBuffers(level, level.drawList.size());
    for (const auto& [first, last] : visibleRanges(level))
        pass.drawArrays(GL_POINTS, first, last - first);
}

void PointCloudRenderData::upload(bool moving) {
    Level& level = levelFor(moving);
    uploadBuffers(level, level.drawList.size());
}

std::size_t PointCloudRenderData::visibleCount() {
    // Unthinned and not listed yet, the drawn points are the shown ones of the drawn classes, which are counted without
    // making the list.
    if (m_still.listedCloudSize != m_cloud->size() && m_cloud->size() <= m_maxPoints)
        return countOf(*m_cloud, drawnClasses(*m_cloud));
    std::size_t count = 0;
    for (const auto& [first, last] : visibleRanges())
        count += last - first;
    return count;
}

void PointCloudRenderData::drawPart(ShaderPass& pass, std::size_t first, std::size_t last) {
    std::vector<Range> drawn; // In the draw list.
    std::size_t skipped = 0;  // Of the visible points before the range in hand.
    // Translates a stretch of visible points into places in the list. With visible ranges 0 to 100
    // and 300 to 500, the points 50 to 150 are drawn as 50 to 100 and 300 to 350.
    for (const Range& range : visibleRanges()) {
        const std::size_t size = range.last - range.first;
        const std::size_t from = std::max(first, skipped);
        const std::size_t to = std::min(last, skipped + size);
        if (from < to)
            drawn.push_back({range.first + (from - skipped), range.first + (to - skipped)});
        skipped += size;
    }
    if (drawn.empty())
        return;
    // The last stretch ends furthest along the list, so this covers all of them, along with any
    // hidden points in between.
    uploadBuffers(m_still, drawn.back().last);
    for (const auto& [from, to] : drawn)
        pass.drawArrays(GL_POINTS, from, to - from);
}

bool PointCloudRenderData::reserveStill() {
    Level& level = levelFor(false);
    followNormals(level);
    const std::size_t count = level.drawList.size();
    // The chain below stops at the first `reserve` that returns true, so the remaining buffers
    // wait for further calls, until one returns false.
    const auto changed = [&](MorvaneCloud::ChangeTypes change) { return bool(level.dirty & change); };
    // The driver clears what it makes: a buffer at a call, those of a large cloud each take long.
    if ((changed(MorvaneCloud::Positions) && level.positions.reserve<Eigen::Vector3f>(count)) ||
        (changed(MorvaneCloud::Colors) && level.colors.reserve<RgbColor>(count)) ||
        (changed(MorvaneCloud::Labels) && level.selection.reserve<std::uint8_t>(count)) ||
        (m_cloud->hasNormals() && changed(MorvaneCloud::Normals) && level.normals.reserve<Eigen::Vector3f>(count)))
        return true;
    uploadBuffers(level, 0);
    return false;
}

void PointCloudRenderData::prepareMoving(std::size_t part, std::size_t parts) {
    if (!hasMovingLevel() || parts == 0)
        return;
    Level& level = listed(m_moving, kMovingPoints);
    // Multiplying before dividing makes the last part end exactly at the list's end: 1,000 points
    // in 3 parts end at 333, 666 and 1,000. If a change restarts the upload midway, the next part
    // also covers the earlier ones.
    uploadBuffers(level, level.drawList.size() * std::min(part + 1, parts) / parts);
}
