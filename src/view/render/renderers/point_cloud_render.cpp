/*
 * Draws a point cloud from data that all renderers of the cloud share, and adds what belongs to
 * one renderer: point size, the scale of values and the colour selection. A frame first attaches
 * buffers and sets uniforms in `prepare`, then draws the shared data whole, in a piece or in its
 * coarser moving thinning. Still frames also ready, in shares matching their pieces, what a later
 * moving frame draws. The scale buffers have one entry for each place in a draw list, so a change
 * of points or of type destroys them, and the next frame that needs them fills them again.
 */
#include "view/render/renderers/point_cloud_render.h"

#include "project/cloud/point_cloud.h"
#include "view/camera/scene_framing.h"
#include "view/render/gl/gl_functions.h"
#include "view/render/gl/shader_pass.h"

namespace {

/// Points enough to tell the places of a cloud apart, few enough to group at every Reset view.
constexpr std::size_t kFramingSamples = 1024;

// The index is the upper four bits: 0x21 gives 2, and no result exceeds 15.
int returnIndexOf(std::uint8_t returnData) {
    return returnData >> 4;
}

// A cloud that is no `MorvanePointCloud` casts to null and so has the height scale only.
// `uploadScaleValues` relies on this answer for its unchecked cast.
bool hasValuesFor(const MorvaneCloud& cloud, HeightmapType type) {
    const auto* scan = qobject_cast<const MorvanePointCloud*>(&cloud);
    switch (type) {
    case HeightmapType::Height:
        return true;
    case HeightmapType::Intensity:
        return scan && scan->hasIntensity();
    case HeightmapType::GpsTime:
        return scan && scan->hasGpsTimes();
    case HeightmapType::ReturnData:
        return scan && scan->hasReturns();
    default:
        return false;
    }
}

/// From 0 to 1 over the points that a still frame draws, for those of `drawn`. Values that are all equal lie outside
/// every scale.
template <class T>
void uploadNormalised(GlBuffer& buffer, const std::vector<T>& values, const std::vector<std::size_t>& still,
                      const std::vector<std::size_t>& drawn) {
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    // The bounds come from the still list even when `drawn` is the moving one, so that a point
    // keeps its colour when the camera starts to move. With still values from 10 to 30, a value of
    // 15 becomes 0.25.
    for (const std::size_t index : still) {
        lowest = std::min<double>(lowest, values[index]);
        highest = std::max<double>(highest, values[index]);
    }
    buffer.gather(drawn.size(), [&](std::size_t at) {
        return highest > lowest ? static_cast<float>((values[drawn[at]] - lowest) / (highest - lowest)) : -1.0f;
    });
}

} // namespace

PointCloudRender::PointCloudRender(const MorvaneCloud::Ptr& cloud)
    : AbstractCloudRender(*cloud), m_data(PointCloudRenderData::of(cloud)) {
    connect(m_data.get(), &PointCloudRenderData::pointsChanged, this, [this] {
        m_scaleValues.destroy();
        m_movingScaleValues.destroy();
        m_lastReturnIndex.reset();
        announceNewData();
    });
    // The scale buffers stay: draw lists include the hidden classes, so showing or hiding one
    // changes only which ranges are drawn.
    connect(m_data.get(), &PointCloudRenderData::visibleClassesChanged, this, &PointCloudRender::announceNewData);
    connect(m_data.get(), &PointCloudRenderData::appearanceChanged, this, &PointCloudRender::requestUpdate);
}

const MorvaneCloud::Ptr& PointCloudRender::cloud() const {
    return m_data->cloud();
}

void PointCloudRender::render(const QvRenderAreaCamera& camera) {
    ShaderPass pass("point_cloud", camera, {origin(), true, modelMatrix()});
    const bool moving = ShaderPass::isMovingFrame() && m_data->hasMovingLevel();
    prepare(pass, moving);
    if (moving) {
        drawMoving(pass);
        return;
    }
    m_data->draw(pass);
    // A frame drawn whole counts as the last piece, so everything that a moving frame needs is
    // readied here.
    prepareMoving(0, 1);
}

// A software renderer sets up and sorts into tiles everything that a frame draws on the window's thread, and starts
// rasterising it on its own threads only when it is handed over. Handed over now, the points are rasterised while the
// objects after them are set up.
void PointCloudRender::drawMoving(ShaderPass& pass) {
    m_data->draw(pass, true);
    gl().glFlush();
}

std::size_t PointCloudRender::pieceCount() {
    // Rounded up: 300,000 visible points make one piece, 300,001 make four. A cloud with nothing
    // visible still has one.
    const std::size_t count = m_data->visibleCount();
    return count <= kOnePiecePoints ? 1 : (count + kPiecePoints - 1) / kPiecePoints;
}

void PointCloudRender::renderPiece(const QvRenderAreaCamera& camera, std::size_t piece) {
    ShaderPass pass("point_cloud", camera, {origin(), true, modelMatrix()});
    prepare(pass, false);
    // A cloud of one piece may hold more points than a piece of a larger one.
    const std::size_t pieces = pieceCount();
    // The bounds count visible points, not places in the draw list: piece 2 runs from 200,000 up
    // to 300,000.
    m_data->drawPart(pass, piece * kPiecePoints,
                     pieces == 1 ? std::numeric_limits<std::size_t>::max() : (piece + 1) * kPiecePoints);
    prepareMoving(piece, pieces);
}

bool PointCloudRender::prepareStill() {
    return m_data->reserveStill();
}

// Listing and uploading the coarser thinning took a fifth of the readying turn in which the driver makes the code of
// the cloud's first moving draw.
bool PointCloudRender::prepareBuffers() {
    m_data->upload(ShaderPass::isMovingFrame() && m_data->hasMovingLevel());
    return false;
}

void PointCloudRender::prepareMoving(std::size_t piece, std::size_t pieces) {
    if (!m_data->hasMovingLevel())
        return;
    m_data->prepareMoving(piece, pieces);
    // Unlike the shared buffers, the scale values are filled in one go, with the last piece.
    // Height needs none, as it is read from the positions.
    const HeightmapType type = heightmapType();
    if (piece + 1 >= pieces && type != HeightmapType::None && type != HeightmapType::Height &&
        !m_movingScaleValues.exists())
        uploadScaleValues(m_movingScaleValues, type, m_data->movingDrawList());
}

void PointCloudRender::prepare(ShaderPass& pass, bool moving) {
    // This comes first because it attaches the heights as `Attribute::Value`, which the values of
    // another scale then replace.
    m_data->attachTo(pass, moving);
    const HeightmapType type = heightmapType();
    if (type != HeightmapType::None && type != HeightmapType::Height) {
        GlBuffer& values = moving ? m_movingScaleValues : m_scaleValues;
        if (!values.exists())
            uploadScaleValues(values, type, moving ? m_data->movingDrawList() : m_data->drawList());
        pass.attach(Attribute::Value, values);
    }
    setColorUniforms(pass, type);
    // Return indices are uploaded as they are, from 0 to 15, whereas intensity and time are shares
    // of their range.
    pass.set("heightmap_discrete", type == HeightmapType::ReturnData);
    pass.set("shading_enabled", shadingEnabled() && cloud()->hasNormals());
    pass.set("circle_enabled", m_pointSize > 1);
    pass.set("color_based_selection_enabled", m_colorSelectionEnabled);
    pass.set("color_based_selection_tolerance", m_colorSelectionTolerance);
    pass.set("color_based_selection_reference_color", m_colorSelectionReference);
    pass.setPointSize(m_pointSize);
}

void PointCloudRender::uploadScaleValues(GlBuffer& values, HeightmapType type, const std::vector<std::size_t>& drawn) {
    const auto& scan = static_cast<const MorvanePointCloud&>(*cloud());
    // `drawn` stays valid through this call: a moving list belongs to the other level, and a still
    // one is already current.
    const std::vector<std::size_t>& still = m_data->drawList();
    if (type == HeightmapType::Intensity)
        uploadNormalised(values, scan.intensity(), still, drawn);
    else if (type == HeightmapType::GpsTime)
        uploadNormalised(values, scan.gpsTimes(), still, drawn);
    else
        values.gather(drawn.size(), [&](std::size_t at) { return float(returnIndexOf(scan.returns()[drawn[at]])); });
}

Eigen::AlignedBox3d PointCloudRender::boundingBox() const {
    return boxInWorld(m_data->boundingBox(), origin());
}

Eigen::AlignedBox3d PointCloudRender::framingBox() const {
    const Eigen::AlignedBox3d whole = boundingBox();
    // Points of one place never lie apart.
    if (whole.isEmpty() || whole.diagonal().norm() <= kGroupGapPerSpan * kLeastGroupSpan)
        return whole;
    std::vector<Eigen::AlignedBox3d> samples;
    for (const Eigen::Vector3d& position : m_data->samplePositions(kFramingSamples))
        samples.emplace_back(position + origin(), position + origin());
    const Eigen::AlignedBox3d part = framedPart(samples);
    // Where one part holds every sample, the whole box is returned, since at most 1,024 samples
    // may miss the outermost points.
    const bool together =
        std::ranges::all_of(samples, [&](const Eigen::AlignedBox3d& sample) { return part.contains(sample); });
    return together || part.isEmpty() ? whole : part;
}

HeightmapType PointCloudRender::heightmapType() const {
    // The type asked for is kept, so it takes effect as soon as the cloud has its values.
    return hasValuesFor(*cloud(), m_heightmapType) ? m_heightmapType : HeightmapType::None;
}

void PointCloudRender::setHeightmapType(HeightmapType type) {
    if (change(m_heightmapType, type)) {
        // `prepare` fills only buffers that do not exist; left in place, these would show the
        // former type's values under the new one.
        m_scaleValues.destroy();
        m_movingScaleValues.destroy();
    }
}

std::size_t PointCloudRender::maxPoints() const {
    return m_data->maxPoints();
}

void PointCloudRender::setMaxPoints(std::size_t count) {
    m_data->setMaxPoints(count);
}

const std::vector<std::size_t>& PointCloudRender::drawnPointIndices() const {
    return m_data->drawList();
}

std::vector<PointCloudRenderData::Range> PointCloudRender::visibleDrawnRanges() const {
    return m_data->visibleRanges();
}

int PointCloudRender::lastReturnIndex() const {
    if (!m_lastReturnIndex) {
        const auto* scan = qobject_cast<const MorvanePointCloud*>(cloud().get());
        // The largest byte also has the largest upper half, so the raw maximum serves: of 0x1F and
        // 0x20 the second wins and gives 2.
        m_lastReturnIndex = scan && !scan->returns().empty() ? returnIndexOf(std::ranges::max(scan->returns())) : 0;
    }
    return *m_lastReturnIndex;
}
