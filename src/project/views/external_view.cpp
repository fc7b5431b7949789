/*
 * Places outside images in the scene and gathers them in groups. A group shares its views, relays
 * their signals, and adds signals of its own when views come or go, so that a listener needs to
 * watch only the group.
 */
#include "project/views/external_view.h"

#include <stdexcept>

MorvaneExternalView::MorvaneExternalView(const QString& name, const Eigen::Vector3d& center,
                                         const Eigen::Matrix3d& rotation, std::unique_ptr<Image> image)
    : m_center(center), m_rotation(rotation), m_image(std::move(image)) {
    if (!m_image)
        throw std::logic_error("`image` cannot be empty");
    setName(name);
    setRendered(true);
}

void MorvaneExternalView::transform(const Eigen::Affine3d& similarity) {
    const Eigen::Matrix3d turn = similarity.linear() / similarity.linear().col(2).norm();
    m_center = similarity * m_center;
    // The rotation leads from world to camera, so the turn is undone on its right. A moved point
    // then keeps its direction in the image, and only its distance scales.
    m_rotation = m_rotation * turn.transpose();
    notifyModelChanged();
}

void MorvaneExternalViewGroup::setName(const QString& name) {
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT modelChanged(false);
}

void MorvaneExternalViewGroup::addExternalView(const MorvaneExternalView::Ptr& view) {
    m_views.push_back(view);
    connect(view.get(), &MorvaneExternalView::modelChanged, this, &MorvaneExternalViewGroup::modelChanged);
    connect(view.get(), &MorvaneExternalView::renderChanged, this, &MorvaneExternalViewGroup::renderChanged);
}

void MorvaneExternalViewGroup::addExternalViews(MorvaneExternalView::Vector views) {
    for (const auto& view : views)
        addExternalView(view);
    Q_EMIT externalViewsAdded(views);
    Q_EMIT modelChanged(false);
    Q_EMIT renderChanged(false);
}

// The list is a copy, so a caller can pass `views()` itself without the loop erasing from what it
// walks.
void MorvaneExternalViewGroup::removeExternalViews(MorvaneExternalView::Vector views) {
    for (const auto& view : views) {
        // Others may still hold the view, and the group would go on repeating its signals.
        view->disconnect(this);
        std::erase(m_views, view);
    }
    Q_EMIT externalViewsRemoved(views);
    if (views.empty())
        return;
    Q_EMIT renderChanged(false);
    Q_EMIT modelChanged(false);
}

void MorvaneExternalViewGroup::transform(const Eigen::Affine3d& similarity) {
    QSignalBlocker quiet(this);
    for (const auto& view : m_views)
        view->transform(similarity);
    // The blocker silences the group's own signals too, so it has to end before the one for the
    // whole move.
    quiet.unblock();
    Q_EMIT modelChanged(false);
}
