/*
 * Keeps the views of an X-ray and reports their changes. Three fixed slots hold the standard
 * views, and a list holds the others. The X-ray and each view emit their own `modelChanged`;
 * nothing here passes a view's signal on to the X-ray.
 */
#include "project/views/xray.h"

#include "project/cloud/point_cloud.h"

#include <stdexcept>

namespace {

constexpr double kDirectionPrecision = 1e-12;

// Compares directions only, whatever the column's length; `direction` must have length 1. A column
// of (0, 0, -5) becomes (0, 0, -1) and so points straight down. A zero column matches nothing.
bool pointsAlong(const Eigen::Vector4d& column, const Eigen::Vector3d& direction) {
    return column.head<3>().normalized().isApprox(direction, kDirectionPrecision);
}

std::size_t standardSlot(int index) {
    if (index < 0 || index >= MorvaneXray::kStandardViewCount)
        throw std::out_of_range("invalid array<T, N> subscript");
    return static_cast<std::size_t>(index);
}

} // namespace

void MorvaneXrayView::setStandardView(int standardView) {
    // `exchange` stores the new value and returns the old one, which tells whether anything
    // changed.
    if (std::exchange(m_standardView, standardView) != standardView)
        Q_EMIT modelChanged();
}

void MorvaneXrayView::setViewMatrix(const Eigen::Matrix4d& matrix, double planeOffset) {
    if (matrix == m_viewMatrix && planeOffset == m_planeOffset)
        return;
    m_viewMatrix = matrix;
    m_planeOffset = planeOffset;
    Q_EMIT modelChanged();
}

bool MorvaneXrayView::isLayout() const {
    return pointsAlong(m_viewMatrix.col(2), -Eigen::Vector3d::UnitZ());
}

bool MorvaneXrayView::isSection() const {
    return pointsAlong(m_viewMatrix.col(1), Eigen::Vector3d::UnitZ());
}

void MorvaneXrayView::setOrthophoto(const MorvaneDOF::Ptr& orthophoto) {
    // Compares pointers, so setting the same orthophoto again after changing its content emits
    // nothing.
    if (orthophoto == m_orthophoto)
        return;
    m_orthophoto = orthophoto;
    Q_EMIT modelChanged();
}

void MorvaneXray::setPointCloud(MorvanePointCloud* cloud) {
    if (cloud == m_pointCloud)
        return;
    // Otherwise the end of the former cloud would clear the pointer to the new one.
    disconnect(m_cloudDestroyed);
    m_pointCloud = cloud;
    // Direct, or the pointer would dangle for a while when a job drops the last reference.
    if (cloud)
        m_cloudDestroyed = connect(
            cloud, &QObject::destroyed, this, [this] { setPointCloud(nullptr); }, Qt::DirectConnection);
    Q_EMIT modelChanged();
}

void MorvaneXray::setTransform(const Eigen::Matrix4d& transform) {
    m_transform = transform;
    Q_EMIT modelChanged();
}

MorvaneXrayView* MorvaneXray::view(int index) const {
    return m_views[standardSlot(index)].get();
}

void MorvaneXray::setView(int index, OwnedView view) {
    // Deletes the view that was in the slot, so pointers to it from `view()` or `allViews()`
    // become invalid. A null `view` empties the slot.
    m_views[standardSlot(index)] = std::move(view);
    Q_EMIT modelChanged();
}

void MorvaneXray::addOtherView(OwnedView view) {
    m_otherViews.push_back(std::move(view));
    Q_EMIT modelChanged();
}

bool MorvaneXray::removeOtherView(const MorvaneXrayView* view) {
    const auto found = std::ranges::find(m_otherViews, view, &OwnedView::get);
    if (found == m_otherViews.end())
        return false;
    m_otherViews.erase(found);
    Q_EMIT modelChanged();
    return true;
}

void MorvaneXray::clearOtherViews() {
    m_otherViews.clear();
    Q_EMIT modelChanged();
}

std::vector<MorvaneXrayView*> MorvaneXray::allViews() const {
    std::vector<MorvaneXrayView*> views;
    // Spans let one loop walk both the array and the vector. Slots not yet set are skipped, so a
    // position in the result is not a slot number.
    for (const std::span<const OwnedView> list : {std::span<const OwnedView>(m_views), std::span(m_otherViews)})
        for (const OwnedView& view : list)
            if (view)
                views.push_back(view.get());
    return views;
}
