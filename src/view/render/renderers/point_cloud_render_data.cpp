#include "view/render/renderers/point_cloud_render_data.h"

#include "project/cloud/point_cloud.h"
#include "view/render/gl/shader_pass.h"

#include <tbb/parallel_reduce.h>

#include <map>

namespace {

std::map<const MorvaneCloud*, std::weak_ptr<PointCloudRenderData>>& sharedData() {
    static std::map<const MorvaneCloud*, std::weak_ptr<PointCloudRenderData>> data;
    return data;
}

template <class Visit>
void forEachDrawnIndex(std::size_t count, std::size_t maxPoints, const Visit& visit) {
    const double share = std::min(static_cast<double>(maxPoints) / static_cast<double>(count), 1.0);
    for (std::size_t index = 0, kept = 0; index < count; ++index) {
        if (static_cast<double>(index) * share >= static_cast<double>(kept)) {
            visit(index);
            ++kept;
        }
    }
}

/// A cloud without a class table shows all its points.
PointClassFilter drawnClasses(const MorvaneCloud& cloud) {
    const auto* classified = qobject_cast<const MorvanePointCloud*>(&cloud);
    return classified && !classified->pointClasses().empty() ? cloud.editableClasses() : PointClassFilter();
}

} // namespace

std::shared_ptr<PointCloudRenderData> PointCloudRenderData::of(const MorvaneCloud::Ptr& cloud) {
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
        connect(classified, &MorvanePointCloud::pointClassRenderChanged, this,
                &PointCloudRenderData::visibleClassesChanged);
        connect(classified, &MorvanePointCloud::pointClassesModelChanged, this,
                [this] { markChanged(MorvaneCloud::Everything); });
    }
}

PointCloudRenderData::~PointCloudRenderData() {
    sharedData().erase(m_cloud.get());
}

void PointCloudRenderData::setMaxPoints(std::size_t count) {
    if (std::exchange(m_maxPoints, count) != count)
        markChanged(MorvaneCloud::Everything);
}

void PointCloudRenderData::markChanged(MorvaneCloud::ChangeTypes change) {
    m_dirty |= change;
    if (change == MorvaneCloud::Everything)
        m_listedCloudSize.reset();
    if (change & MorvaneCloud::Positions)
        Q_EMIT pointsChanged();
    else
        Q_EMIT appearanceChanged();
}

const std::vector<std::size_t>& PointCloudRenderData::drawList() {
    if (m_listedCloudSize != m_cloud->size())
        rebuildDrawList();
    return m_drawList;
}

void PointCloudRenderData::rebuildDrawList() {
    const MorvaneCloud& cloud = *m_cloud;
    std::array<std::size_t, 256> counts{};
    forEachDrawnIndex(cloud.size(), m_maxPoints, [&](std::size_t index) { ++counts[cloud.pointClass(index)]; });

    std::size_t total = 0;
    for (std::size_t code = 0; code < counts.size(); ++code) {
        m_classRanges[code] = {total, total};
        total += counts[code];
    }
    m_drawList = std::vector<std::size_t>(total);
    forEachDrawnIndex(cloud.size(), m_maxPoints,
                      [&](std::size_t index) { m_drawList[m_classRanges[cloud.pointClass(index)].last++] = index; });
    m_listedCloudSize = cloud.size();
    m_dirty = MorvaneCloud::Everything;
}

std::vector<PointCloudRenderData::Range> PointCloudRenderData::visibleRanges() {
    drawList();
    const PointClassFilter classes = drawnClasses(*m_cloud);
    std::vector<Range> ranges;
    for (std::size_t code = 0; code < m_classRanges.size(); ++code) {
        const Range& range = m_classRanges[code];
        if (range.first == range.last || !classes.accepts(static_cast<std::uint8_t>(code)))
            continue;
        if (!ranges.empty() && ranges.back().last == range.first)
            ranges.back().last = range.last;
        else
            ranges.push_back(range);
    }
    return ranges;
}

Eigen::AlignedBox3d PointCloudRenderData::boundingBox() {
    Eigen::AlignedBox3f box;
    for (const auto& [first, last] : visibleRanges()) {
        box.extend(tbb::parallel_reduce(
            tbb::blocked_range(first, last), Eigen::AlignedBox3f(),
            [this](const auto& range, Eigen::AlignedBox3f part) {
                for (std::size_t at = range.begin(); at != range.end(); ++at)
                    part.extend(m_cloud->point(m_drawList[at]).position());
                return part;
            },
            [](const Eigen::AlignedBox3f& a, const Eigen::AlignedBox3f& b) { return a.merged(b); }));
    }
    return box.cast<double>();
}

void PointCloudRenderData::uploadBuffers() {
    const std::size_t count = drawList().size();
    const auto point = [this](std::size_t at) -> const PointXYZRGBL& { return m_cloud->point(m_drawList[at]); };
    if (m_dirty & MorvaneCloud::Positions)
        m_positions.gather(count, [&](std::size_t at) { return point(at).position(); });
    if (m_dirty & MorvaneCloud::Colors)
        m_colors.gather(count, [&](std::size_t at) { return RgbColor::fromQRgb(point(at).color); });
    if (m_dirty & MorvaneCloud::Labels)
        m_selection.gather(count, [&](std::size_t at) { return std::uint8_t{point(at).isSelected()}; });
    if (!m_cloud->hasNormals())
        m_normals.destroy();
    else if ((m_dirty & MorvaneCloud::Normals) || !m_normals.exists())
        m_normals.gather(count, [&](std::size_t at) { return point(at).normal(); });
    m_dirty = {};
}

void PointCloudRenderData::attachTo(ShaderPass& pass) {
    uploadBuffers();
    pass.attach(Attribute::Position, m_positions);
    pass.attach(Attribute::Value, m_positions, sizeof(Eigen::Vector3f), 2 * sizeof(float));
    pass.attach(Attribute::Color, m_colors);
    pass.attach(Attribute::Selected, m_selection);
    if (m_normals.exists())
        pass.attach(Attribute::Normal, m_normals);
}

void PointCloudRenderData::draw(ShaderPass& pass) {
    for (const auto& [first, last] : visibleRanges())
        pass.drawArrays(GL_POINTS, first, last - first);
}
