/*
 * Turns the stored settings into the on or off state of every snapper. The shared setters save a
 * value and call the virtual `updateSnappers`, which derives the states afresh from all settings,
 * so the order of the setter calls does not matter. Most groups combine their switch with a mode
 * through `follows`; UCS ignores the modes, clouds use two flags of their own, and trim and extend
 * obey only `setFunction`. `appendSinks` gives out raw pointers to snappers that the aggregator
 * owns, so it must outlive their use.
 */
#include "view/cad/snapping/aggregators.h"

using RenderUtility::PolylineKind;

// Modes are stored even while snap by modes is off, and take effect once `setSnapByModes(true)`
// runs the update again.
void AbstractSnapperAggregator::setSnapModes(const RenderUtility::SnapModeOptions& modes) {
    m_snapModes = modes;
    updateSnappers();
}

void AbstractSnapperAggregator::setEnabled(bool on) {
    // The switch starts off, so a first call with false updates nothing.
    if (on == m_enabled)
        return;
    m_enabled = on;
    updateSnappers();
}

void AbstractSnapperAggregator::setSnapByModes(bool on) {
    m_snapByModes = on;
    updateSnappers();
}

// UCS

UCSSnapperAggregator::UCSSnapperAggregator(const QvRenderAreaCamera& camera, const ControllerHandle& controller)
    : cachedItem(camera, controller), extrusion(camera, controller) {
    // The snappers are already built here, and a virtual call in a constructor runs this class's
    // own `updateSnappers`, not one from a class derived from it.
    m_enabled = true;
    updateSnappers();
}

void UCSSnapperAggregator::appendSinks(SinkList& sinks) {
    sinks << &cachedItem << &extrusion;
}

void UCSSnapperAggregator::updateSnappers() {
    cachedItem.setEnabled(m_enabled);
    extrusion.setEnabled(m_enabled);
}

// Points

PointSnapperAggregator::PointSnapperAggregator(const QvRenderAreaCamera& camera, const RenderCache& project,
                                               const RenderCache& currentItem)
    : point(camera, project, currentItem) {}

void PointSnapperAggregator::appendSinks(SinkList& sinks) {
    sinks << &point;
}

void PointSnapperAggregator::updateSnappers() {
    // With the group on, snap by modes on and modes {0, 2}, this gives off; with snap by modes off
    // the same set gives on.
    point.setEnabled(follows(4));
}

// Clouds

CloudSnapperAggregator::CloudSnapperAggregator(const QvRenderAreaCamera& camera, const CloudSnapView& view)
    : point(camera, view), picker(camera, point) {
    // The picker is built from `point`, so `point` must stay declared before it in the class.
    // These signals are passed on unchanged.
    connect(&point, &CloudPointSnapper::pointHovered, this, &CloudSnapperAggregator::pointHovered);
    connect(&point, &CloudPointSnapper::pointClicked, this, &CloudSnapperAggregator::pointClicked);
    connect(&point, &CloudPointSnapper::pointReset, this, &CloudSnapperAggregator::pointReset);
}

void CloudSnapperAggregator::appendSinks(SinkList& sinks) {
    sinks << &point << &picker;
}

void CloudSnapperAggregator::updateSnappers() {
    // Example: cloud point on, interpolation off, snap by modes on and modes {4} leave `point` on
    // and `picker` off. Without mode 4 both are off.
    const bool modes = !m_snapByModes || has(4);
    point.setEnabled(m_cloudPointEnabled && modes);
    picker.setEnabled(m_interpolateEnabled && modes);
}

void CloudSnapperAggregator::setCloudPointEnabled(bool on) {
    m_cloudPointEnabled = on;
    updateSnappers();
}

void CloudSnapperAggregator::setInterpolateEnabled(bool on) {
    m_interpolateEnabled = on;
    updateSnappers();
}

void CloudSnapperAggregator::setInterpolateRadius(double radius) {
    // The value must fit an int, as converting one that does not is undefined. No switch depends
    // on the radius, so no update follows.
    picker.setRadius(static_cast<int>(radius));
}

// Lines and measurements

template <PolylineKind Kind>
PolylineSnappers<Kind>::PolylineSnappers(const QvRenderAreaCamera& camera, const RenderCache& project,
                                         const RenderCache& currentItem, const ControllerHandle& controller)
    : element(camera, project, currentItem, &controller),
      midpoint(camera, project, currentItem),
      vertex(camera, project, currentItem),
      perpendicular(camera, project, currentItem, controller) {}

template <PolylineKind Kind>
void PolylineSnappers<Kind>::append(SinkList& sinks) {
    sinks << &element << &midpoint << &vertex << &perpendicular;
}

// Recomputes all four switches and both fractions on each call, so that nothing from an earlier
// setting remains.
template <PolylineKind Kind>
void PolylineSnappers<Kind>::update(bool enabled, bool snapByModes, const RenderUtility::SnapModeOptions& modes) {
    // Without modes only the element and vertex snappers can be on. Both fractions are cleared, or
    // a share set earlier under the modes would still apply.
    if (!snapByModes) {
        element.setEnabled(enabled);
        vertex.setEnabled(enabled);
        midpoint.setEnabled(false);
        perpendicular.setEnabled(false);
        midpoint.clearFraction();
        vertex.clearFraction();
        return;
    }
    const auto has = [&](int mode) { return modes.contains(mode); };
    element.setEnabled(enabled && has(2));
    midpoint.setEnabled(enabled && has(1));
    vertex.setEnabled(enabled && has(0));
    perpendicular.setEnabled(enabled && has(6));
    // Shares exist only while mode 2 is off. Modes {0, 1} give midpoint 0.5 and vertex 0.25, {1}
    // gives midpoint 1.0, and {0} gives vertex 0.5. The midpoint share plus twice the vertex share
    // is 1 in each case, so change them together.
    const std::optional<double> midpointShare = has(1) && !has(2) ? std::optional(has(0) ? 0.5 : 1.0) : std::nullopt;
    const std::optional<double> vertexShare = has(0) && !has(2) ? std::optional(has(1) ? 0.25 : 0.5) : std::nullopt;
    const auto apply = [](auto& snapper, bool on, const std::optional<double>& share) {
        if (on && share)
            snapper.setFraction(*share);
        else
            snapper.clearFraction();
    };
    // Reads the switches back, so the `setEnabled` calls above must come first.
    apply(midpoint, midpoint.isEnabled(), midpointShare);
    apply(vertex, vertex.isEnabled(), vertexShare);
}

// The member bodies are in this source file, so another kind needs its own instantiation here to
// link.
template class PolylineSnappers<PolylineKind::Line>;
template class PolylineSnappers<PolylineKind::Measurement>;

LineSnapperAggregator::LineSnapperAggregator(const QvRenderAreaCamera& camera, const RenderCache& project,
                                             const RenderCache& currentItem, const ControllerHandle& controller)
    : snappers(camera, project, currentItem, controller) {}

MeasurementSnapperAggregator::MeasurementSnapperAggregator(const QvRenderAreaCamera& camera, const RenderCache& project,
                                                           const RenderCache& currentItem,
                                                           const ControllerHandle& controller)
    : snappers(camera, project, currentItem, controller) {}

// Circles

CircleSnapperAggregator::CircleSnapperAggregator(const QvRenderAreaCamera& camera, const RenderCache& project,
                                                 const RenderCache& currentItem)
    : circle(camera, project, currentItem), centre(camera, project, currentItem) {}

void CircleSnapperAggregator::appendSinks(SinkList& sinks) {
    sinks << &circle << &centre;
}

void CircleSnapperAggregator::updateSnappers() {
    circle.setEnabled(follows(2));
    centre.setEnabled(follows(3));
    // True for modes {3} with the group and snap by modes on; false for {2, 3}, where the outline
    // snapper is on itself, and false whenever snap by modes is off.
    centre.setCentreFromOutline(m_snapByModes && m_enabled && has(3) && !has(2));
}

// Surfaces

VolumeSurfaceAggregator::VolumeSurfaceAggregator(const QvRenderAreaCamera& camera)
    : m_snapper(std::make_unique<VolumeSurfaceSnapper>(camera)) {}

void VolumeSurfaceAggregator::appendSinks(SinkList& sinks) {
    // The snapper is made once in the constructor and never replaced, so the pointer stays valid
    // as long as the aggregator.
    sinks << m_snapper.get();
}

void VolumeSurfaceAggregator::updateSnappers() {
    m_snapper->setEnabled(follows(5));
}

TriangleAreaAggregator::TriangleAreaAggregator(const QvRenderAreaCamera& camera)
    : m_snapper(std::make_unique<TriangleAreaSnapper>(camera)) {
    connect(m_snapper.get(), &TriangleAreaSnapper::pointHovered, this, &TriangleAreaAggregator::pointHovered);
    connect(m_snapper.get(), &TriangleAreaSnapper::pointReset, this, &TriangleAreaAggregator::pointReset);
}

void TriangleAreaAggregator::appendSinks(SinkList& sinks) {
    sinks << m_snapper.get();
}

void TriangleAreaAggregator::updateSnappers() {
    // Shares mode 5 with the volume surface group; only the two group switches tell them apart.
    m_snapper->setEnabled(follows(5));
}

// Functions

FunctionsSnapperAggregator::FunctionsSnapperAggregator(const QvRenderAreaCamera& camera, const RenderCache& project,
                                                       const ControllerHandle& controller)
    : trim(camera, project, controller), extend(camera, project, controller) {}

void FunctionsSnapperAggregator::appendSinks(SinkList& sinks) {
    sinks << &trim << &extend;
}

// At most one of the two is on, and any other function turns both off. As `updateSnappers` is
// empty here, the shared setters never undo this choice.
void FunctionsSnapperAggregator::setFunction(Snappers::Functions function) {
    trim.setEnabled(function == Snappers::Trim);
    extend.setEnabled(function == Snappers::Extend);
}
