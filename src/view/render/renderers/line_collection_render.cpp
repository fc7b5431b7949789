/*
 * Draws pairs of world points as lines, where subclasses supply the pairs through `buildLines()`
 * and the base class turns them into a vertex buffer. A signal from the bundle only marks the
 * buffer as outdated, and the next `render()` rebuilds it. This also keeps the virtual
 * `buildLines()` out of the base constructor, where the subclass does not exist yet.
 */
#include "view/render/renderers/line_collection_render.h"

#include "image/scene/bundle.h"
#include "view/camera/conversions.h"

namespace {

using Segments = std::vector<LineCollectionRender::Segment>;

constexpr double kMotionScale = 10;

Segments motionOfPoses(const Bundle& bundle) {
    Segments segments;
    for (const auto& [id, pose] : bundle.poses)
        if (pose.hasMotion())
            segments.emplace_back(pose.center(), pose.centerAt(kMotionScale));
    return segments;
}

Segments motionOfPriors(const Bundle& bundle) {
    Segments segments;
    for (const auto& [id, view] : bundle.views) {
        // Several views may share a pose, and each then adds its own segment. Views without a
        // prior are skipped.
        const auto found = bundle.poses_prior.find(view.id_pose);
        if (found == bundle.poses_prior.end())
            continue;
        const BundlePosePrior& prior = found->second;
        // A readout time of 0.03 and a velocity of 2 along x give a segment 0.6 long.
        const Eigen::Vector3d way = kMotionScale * prior.sensor_readout_time * prior.motion.velocity;
        // A NaN or infinite time or velocity would otherwise spread into the vertices and the
        // bounding box.
        if (prior.hasMotion() && way.allFinite())
            segments.emplace_back(prior.position, prior.position + way);
    }
    return segments;
}

} // namespace

LineCollectionRender::LineCollectionRender(std::shared_ptr<const Bundle> bundle, const QColor& color)
    : m_bundle(std::move(bundle)), m_color(color) {
    for (const auto signal : {&Bundle::bundleChanged, &Bundle::posesPriorChanged}) {
        connect(m_bundle.get(), signal, this, [this] {
            m_upToDate = false;
            announceNewData();
        });
    }
}

void LineCollectionRender::rebuild() {
    const Segments segments = buildLines();
    // Offsets from the first start fit floats better than world coordinates. Without segments the
    // old origin stays, and the buffer becomes empty.
    if (!segments.empty())
        m_origin = segments.front().first;
    std::vector<RenderUtility::ColoredVertex> vertices;
    for (const auto& [start, end] : segments)
        vertices.insert(vertices.end(), {toQVector(start - m_origin), toQVector(end - m_origin)});
    m_lines.assign(std::move(vertices));
}

void LineCollectionRender::render(const QvRenderAreaCamera& camera) {
    if (!std::exchange(m_upToDate, true))
        rebuild();
    PrimitivePass(camera, {m_origin}).draw(GL_LINES, m_lines, m_color);
}

Eigen::AlignedBox3d LineCollectionRender::boundingBox() const {
    Eigen::AlignedBox3d box;
    // Built afresh rather than from the buffer, so the box is right even before the first frame or
    // after a change not drawn yet.
    for (const auto& [start, end] : buildLines())
        box.extend(start).extend(end);
    return box;
}

CameraMotionRender::CameraMotionRender(std::shared_ptr<const Bundle> bundle, bool fromPriors)
    : LineCollectionRender(std::move(bundle), QColor(255, 127, 0)), m_fromPriors(fromPriors) {}

Segments CameraMotionRender::buildLines() const {
    return m_fromPriors ? motionOfPriors(bundle()) : motionOfPoses(bundle());
}

TelemetryErrorRender::TelemetryErrorRender(std::shared_ptr<const Bundle> bundle)
    : LineCollectionRender(std::move(bundle), QColor(0, 127, 255)) {}

Segments TelemetryErrorRender::buildLines() const {
    Segments segments;
    // Only poses that have a prior under the same id give a segment.
    for (const auto& [id, pose] : bundle().poses)
        if (const auto prior = bundle().poses_prior.find(id); prior != bundle().poses_prior.end())
            segments.emplace_back(pose.center(), prior->second.center());
    return segments;
}
