/*
 * Keeps a point cloud's scanner attributes and class table in step with its stored points. Growing
 * goes through `append`, which settles earlier deletions, adds the points, shifts them to this
 * cloud's origin and extends or drops each attribute array. Deleting goes through the history
 * overrides, which swap and cut array entries alongside the points, so entry i still belongs to
 * point i. Some methods that change the class table emit signals; others leave that to their
 * caller.
 */
#include "project/cloud/point_cloud.h"

#include "project/cloud/for_each_point.h"
#include "project/cloud/point_classes.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Indices = std::optional<std::span<const std::size_t>>;

/// Appends the listed entries of `source`, or else its first `count`. The two vectors may be the same.
template <class T>
void appendEntries(std::vector<T>& target, const std::vector<T>& source, const Indices& indices, std::size_t count) {
    // Both sides may be one vector, so the loop runs to a `count` fixed beforehand and not to the
    // growing size.
    target.reserve(target.size() + count);
    for (std::size_t i = 0; i < count; ++i)
        target.push_back(source.at(indices ? (*indices)[i] : i));
}

template <class T>
void appendOrDrop(bool survives, std::vector<T>& target, const std::vector<T>& source, const Indices& indices,
                  std::size_t count) {
    if (survives)
        appendEntries(target, source, indices, count);
    else
        target = std::vector<T>();
}

/// An incomplete array is dropped: cut to size, it would pass for complete although deletions never reordered it.
template <class T>
void cutAttribute(std::vector<T>& values, std::size_t stored, std::size_t shown) {
    // With 10 stored and 7 shown points, an array of 10 entries keeps its first 7, while one of 4
    // entries becomes empty.
    values.resize(values.size() == stored ? shown : 0);
    values.shrink_to_fit();
}

} // namespace

MorvanePointCloud::MorvanePointCloud(const MorvanePointCloud& source, std::span<const std::size_t> indices)
    : MorvaneCloud(source.storedPoints(), indices), m_gpsTimesRelative(source.m_gpsTimesRelative) {
    setOrigin(source.origin());
    setHasNormals(source.hasNormals());
    // Creates a default entry for each code that occurs; the loop below then copies name and
    // visibility from the source, where its table has the code.
    rebuildPointClasses();
    for (auto& [code, entry] : m_pointClasses)
        if (const auto known = source.m_pointClasses.find(code); known != source.m_pointClasses.end())
            entry = known->second;
    appendOrDrop(source.hasIntensity(), m_intensity, source.m_intensity, indices, indices.size());
    appendOrDrop(source.hasGpsTimes(), m_gpsTimes, source.m_gpsTimes, indices, indices.size());
    appendOrDrop(source.hasReturns(), m_returns, source.m_returns, indices, indices.size());
}

void MorvanePointCloud::append(const MorvanePointCloud& source, bool keepOrigin, Indices indices) {
    // New points go behind the stored ones, so deleted points must leave the tail first, or they
    // would end up among the shown ones.
    if (canUndo())
        commitHistory();

    const std::size_t first = pointCount();
    const std::size_t count = indices ? indices->size() : source.size();
    // Settled before anything grows, because `hasIntensity()` and its siblings compare with the
    // current `pointCount()`. Relative and absolute times cannot share an array, but an empty side
    // has none to conflict.
    const bool clocksAgree = first == 0 || source.size() == 0 || m_gpsTimesRelative == source.m_gpsTimesRelative;
    const bool keepsIntensity = hasIntensity() && source.hasIntensity();
    const bool keepsGpsTimes = hasGpsTimes() && source.hasGpsTimes() && clocksAgree;
    const bool keepsReturns = hasReturns() && source.hasReturns();

    if (first == 0 && !keepOrigin)
        setOrigin(source.origin());
    if (first == 0 && keepsGpsTimes && source.size() > 0)
        m_gpsTimesRelative = source.m_gpsTimesRelative;
    // `merge` moves entries out of its argument, hence the copy. Codes already in this table keep
    // their own entry.
    m_pointClasses.merge(PointClasses(source.m_pointClasses));

    appendEntries(storedPoints(), source.storedPoints(), indices, count);
    // Keeps world positions: with a source origin of 100 and an own origin of 40, a local 5
    // becomes 65, and both mean 105. The origin must be final by now.
    const Eigen::Vector3d offset = source.origin() - origin();
    forEachPoint(std::span(storedPoints()).subspan(first), [&](PointXYZRGBL& point) { point.translate(offset); });
    appendOrDrop(keepsIntensity, m_intensity, source.m_intensity, indices, count);
    appendOrDrop(keepsGpsTimes, m_gpsTimes, source.m_gpsTimes, indices, count);
    appendOrDrop(keepsReturns, m_returns, source.m_returns, indices, count);
    resetHistory();
}

void MorvanePointCloud::rebuildPointClasses() {
    std::array<bool, 256> occurs{};
    for (const PointXYZRGBL& point : storedPoints())
        occurs[point.classCode()] = true;
    // The counter is wider than a code, since a byte would wrap from 255 to 0 and the loop would
    // not end.
    for (std::size_t code = 0; code < occurs.size(); ++code) {
        if (occurs[code])
            m_pointClasses.try_emplace(static_cast<std::uint8_t>(code));
        else
            m_pointClasses.erase(static_cast<std::uint8_t>(code));
    }
}

MorvanePointCloud::Code MorvanePointCloud::addPointClass(std::uint8_t code, const PointClass& pointClass) {
    if (m_pointClasses.try_emplace(code, pointClass).second) {
        Q_EMIT pointClassesModelChanged();
        Q_EMIT pointClassModelChanged(Code{code});
    }
    return Code{code};
}

MorvanePointCloud::Code MorvanePointCloud::addUserPointClass(const PointClass& pointClass) {
    // With 64 and 65 taken, the result is 66. The search stops at 255 without testing it, so the
    // byte cannot wrap into the standard codes.
    std::uint8_t code = USER_DEFINED_START;
    while (code < USER_DEFINED_END && m_pointClasses.contains(code))
        ++code;
    return addPointClass(code, pointClass);
}

bool MorvanePointCloud::setPointClassInfo(std::uint8_t code, const PointClass& pointClass) {
    const auto entry = m_pointClasses.find(code);
    if (entry == m_pointClasses.end() || entry->second == pointClass)
        return false;
    entry->second = pointClass;
    Q_EMIT pointClassRenderChanged(Code{code});
    Q_EMIT pointClassModelChanged(Code{code});
    return true;
}

void MorvanePointCloud::setClassOfPoints(std::span<const std::size_t> indices, std::uint8_t code,
                                         const PointClass& pointClass) {
    m_pointClasses.try_emplace(code, pointClass);
    for (const std::size_t index : indices)
        storedPoints().at(index).setClassCode(code);
    Q_EMIT pointClassesModelChanged();
}

bool MorvanePointCloud::reassignPointClass(std::uint8_t from, std::uint8_t to) {
    bool changed = m_pointClasses.erase(from) > 0;
    // An existing target keeps its name and visibility; a missing one starts visible and unnamed.
    // `|=` runs the insertion even when `changed` is already true, as `||` would not.
    changed |= m_pointClasses.try_emplace(to).second;
    for (PointXYZRGBL& point : storedPoints()) {
        if (point.classCode() == from) {
            point.setClassCode(to);
            changed = true;
        }
    }
    return changed;
}

bool MorvanePointCloud::removePointClass(std::uint8_t code) {
    const bool existed = m_pointClasses.contains(code);
    if (existed)
        reassignPointClass(code, NA);
    Q_EMIT pointClassesModelChanged();
    return existed;
}

void MorvanePointCloud::colorByClassIfBlack() {
    if (!std::ranges::all_of(storedPoints(), [](const PointXYZRGBL& point) { return (point.color & RGB_MASK) == 0; }))
        return;
    // Or-ing works because the colour bits were just found to be zero; the mask leaves the point's
    // other bits alone. A class without a colour gives 0 and stays black.
    forEachPoint(storedPoints(),
                 [](PointXYZRGBL& point) { point.color |= defaultClassColor(point.classCode()) & RGB_MASK; });
}

void MorvanePointCloud::clear() {
    m_intensity.clear();
    m_gpsTimes.clear();
    m_returns.clear();
    MorvaneCloud::clear();
}

void MorvanePointCloud::commitHistory() {
    // The arrays go first: `cutAttribute` recognises a complete one by the stored count, which
    // still includes the deleted points here.
    cutAttribute(m_intensity, pointCount(), size());
    cutAttribute(m_gpsTimes, pointCount(), size());
    cutAttribute(m_returns, pointCount(), size());
    MorvaneCloud::commitHistory();
}

void MorvanePointCloud::partitionByHistoryLevel(std::size_t count, int level) {
    // An absent array has no entries to match these positions, so it takes no part in the swaps.
    const bool withIntensity = hasIntensity(), withGpsTimes = hasGpsTimes(), withReturns = hasReturns();
    partitionWith(count, level, [&](std::size_t from, std::size_t to) {
        std::swap(point(from), point(to));
        if (withIntensity)
            std::swap(m_intensity[from], m_intensity[to]);
        if (withGpsTimes)
            std::swap(m_gpsTimes[from], m_gpsTimes[to]);
        if (withReturns)
            std::swap(m_returns[from], m_returns[to]);
    });
}

MorvanePointCloud::Ptr mergePointClouds(const MorvanePointCloud::Vector& clouds) {
    if (clouds.empty())
        throw std::runtime_error("Error merging PointClouds");
    std::size_t total = 0;
    for (const auto& cloud : clouds)
        total += cloud->size();

    auto merged = std::make_shared<MorvanePointCloud>();
    merged->storedPoints().reserve(total);
    for (const auto& cloud : clouds) {
        merged->append(*cloud);
        merged->setName(mergedName(merged->name(), cloud->name()));
    }
    // `append` does not set this flag, so it is decided here: one cloud without normals is enough
    // to clear it.
    merged->setHasNormals(std::ranges::all_of(clouds, &MorvaneCloud::hasNormals));
    return merged;
}
