/*
 * Carries changes both ways between the shared model and one view. The model's signals are passed
 * on as `changed`, and readers then project the current values afresh, as no geometry is stored
 * here. Writes go through `placed` and return the scene position that was really used.
 */
#include "view/render2d/cad/element_adapters.h"

#include <limits>

namespace Render2d {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

GeometryDataElementAdapter::GeometryDataElementAdapter(Uid uid, GeometryDataModel& model, const RenderAreaView& view,
                                                       QObject* parent)
    : QObject(parent), m_uid(uid), m_model(model), m_view(view) {
    connect(&m_model, &GeometryDataModel::modelReset, this, [this] {
        // Disconnecting first keeps a second reset from emitting again, and the flag is set before
        // the signal so that its slots already read `isDefunct()` as true.
        disconnect(&m_model, nullptr, this, nullptr);
        m_defunct = true;
        Q_EMIT defunct();
    });
}

void GeometryDataElementAdapter::deferCommit() {
    // Found by name at run time: `commitDefer` must remain a slot with this spelling, as the
    // compiler does not check it.
    QMetaObject::invokeMethod(this, "commitDefer", Qt::QueuedConnection);
}

std::pair<QPointF, Eigen::Vector3d> GeometryDataElementAdapter::placed(const QPointF& scene) const {
    const QPointF clamped = m_view.clampToView(scene);
    // Unprojects the clamped point, not the given one, so that both halves of the pair are the
    // same place.
    return {clamped, m_view.unproject(clamped)};
}

GeometryDataLineAdapter::GeometryDataLineAdapter(Uid uid, GeometryDataModel& model, const RenderAreaView& view,
                                                 QObject* parent)
    : GeometryDataElementAdapter(uid, model, view, parent) {
    connect(&model, &GeometryDataModel::selectionCleared, this, &GeometryDataLineAdapter::changed);
    connect(&model.notifier(ElementKind::Line, uid), &ElementNotifier::changed, this,
            &GeometryDataLineAdapter::changed);
}

ProjectedSegment GeometryDataLineAdapter::segment(int a, int b) const {
    Eigen::Vector3d first = m_model.lineVertex(m_uid, a);
    Eigen::Vector3d second = m_model.lineVertex(m_uid, b);
    // Clipping works on local copies, so the model keeps its vertices. The item finds the NaN ends
    // with its finite test and draws nothing.
    if (!first.allFinite() || !second.allFinite() || !m_view.clipSegment(first, second))
        return {{{kNaN, kNaN}, false}, {{kNaN, kNaN}, false}};
    return {project(first), project(second)};
}

ProjectedPoint GeometryDataLineAdapter::segmentMidpoint(int a, int b) const {
    // Halved in world coordinates and then projected, so it can lie outside the view.
    return project((m_model.lineVertex(m_uid, a) + m_model.lineVertex(m_uid, b)) / 2);
}

QPointF GeometryDataLineAdapter::setVertex(int index, const QPointF& scene) {
    const auto [clamped, world] = placed(scene);
    m_model.setLineVertex(m_uid, index, world);
    return clamped;
}

GeometryDataPointAdapter::GeometryDataPointAdapter(Uid uid, GeometryDataModel& model, const RenderAreaView& view,
                                                   QObject* parent)
    : GeometryDataElementAdapter(uid, model, view, parent) {
    connect(&model, &GeometryDataModel::selectionCleared, this, &GeometryDataPointAdapter::changed);
    connect(&model.notifier(ElementKind::Point, uid), &ElementNotifier::changed, this,
            &GeometryDataPointAdapter::changed);
}

QPointF GeometryDataPointAdapter::setPosition(const QPointF& scene) {
    const auto [clamped, world] = placed(scene);
    m_model.setPointPosition(m_uid, world);
    return clamped;
}

} // namespace Render2d
