/*
 * Draws and edits circles by building new current items in the session and announcing the change.
 * Drawing runs from `start` through `setDrawnRadius` to `commitDrawn`; editing opens a stored
 * circle with `edit`, drags its radius or centre, and ends in `commitEdit` or `resetEdit`. The
 * commits and `remove` are what write the result to the project's geometry data.
 */
#include "view/cad/tools/circles.h"

#include "view/cad/tools/polyline_kinds.h"

#include <cmath>

namespace cad {

namespace {

using Item = RenderUtility::GeometryDataCurrentItem;
using drawing::Circle;

std::shared_ptr<Item::CircleItem> makeCircleItem(const Circle& circle, const Origin& origin,
                                                 Item::ElementReference reference) {
    return std::make_shared<Item::CircleItem>(circle, origin, Item::CircleParams{reference});
}

} // namespace

void Circles::start(const SimplePoint& point, const Origin& origin) {
    m_session.recordCurrentItemElements();
    // Must precede `resolveInputPoint`, which answers relative to the current item's origin while
    // there is an item. Without one the centre counts from `origin`, as the new item does.
    item().reset();
    Circle circle = m_session.geometryData().createCircle();
    circle.layerId = m_session.toolProperties().circle.layerId;
    circle.color = m_session.toolProperties().circle.color;
    circle.lineWeight = m_session.toolProperties().circle.lineWeight;
    circle.center = m_session.resolveInputPoint(point, origin);
    m_session.recordCurrentItemElements();
    item().item = makeCircleItem(circle, origin, {false, -1});
    m_session.currentItemChanged();
}

void Circles::setRadiusAt(const SimplePoint& point, const Origin& origin) {
    const auto* current = item().itemAs<Item::CircleItem>();
    if (!current)
        return;
    const Eigen::Vector3f pointer = m_session.resolveInputPoint(point, origin);
    Circle circle = current->element;
    // Measured in x and y only: centre (1,1) and pointer (4,5) give 5 at any height.
    circle.radius = static_cast<float>(
        std::hypot(double(pointer.x()) - circle.center.x(), double(pointer.y()) - circle.center.y()));
    SimplePoint handle;
    // The guide joins the point at the centre's height to the pointer itself, so it is vertical
    // and has no length when both heights agree.
    handle.position = {pointer.x(), pointer.y(), circle.center.z()};
    SimplePoint guideEnd;
    guideEnd.position = pointer;
    m_session.recordCurrentItemElements();
    auto resized = makeCircleItem(circle, current->origin, referenceOf(*current));
    resized->hasRadiusGuide = true;
    resized->radiusGuide = {handle, guideEnd};
    item().item = std::move(resized);
    m_session.currentItemChanged();
}

void Circles::setDrawnRadius(const SimplePoint& point, const Origin& origin) {
    if (!m_session.isPlaneChanging())
        setRadiusAt(point, origin);
}

void Circles::commitDrawn(const SimplePoint& point, const Origin& origin) {
    // While the plane is changing this does nothing, and a positive radius set earlier is still
    // stored below.
    setDrawnRadius(point, origin);
    if (const auto* current = item().itemAs<Item::CircleItem>(); current && current->element.radius > 0) {
        // Holds the item, and with it `current`, alive during the call, even if the current item
        // is replaced meanwhile.
        const auto keep = item().item;
        m_session.geometryData().addCircle(current->element, current->origin);
    }
    m_session.clearCurrentItem();
}

void Circles::setEditedRadius(const SimplePoint& point, const Origin& origin) {
    setRadiusAt(point, origin);
}

void Circles::moveCenter(const SimplePoint& point, const Origin& origin, bool alt) {
    moveAnchor<Item::CircleItem>(m_session, &Circle::center, point, origin, alt);
}

void Circles::edit(bool isCurrent, int index) {
    if (!isCurrent)
        editStored<Circle>(index, [index](const Circle& circle, const Origin& origin) {
            return makeCircleItem(circle, origin, {true, index});
        });
}

void Circles::commitEdit() {
    if (const auto* current = item().itemAs<Item::CircleItem>()) {
        if (const int index = current->stored ? item().storedIndex() : -1; index >= 0) {
            const auto keep = item().item;
            m_session.geometryData().updateCircle(index, current->element, current->origin);
        }
    }
    // Comes after the update, since it reloads the stored circle and would otherwise discard the
    // edit.
    resetEdit();
}

void Circles::resetEdit() {
    const auto* current = item().itemAs<Item::CircleItem>();
    if (!current)
        return;
    m_session.clearTrackingPositions();
    m_session.recordCurrentItemElements();
    // The stored circle, so that a drag that was given up neither shows nor reaches the next commit.
    if (const Circle* stored = m_session.storedCurrentElement<Circle>())
        item().item = makeCircleItem(*stored, m_session.geometryData().origin(), referenceOf(*current));
    else
        item().item = makeCircleItem(current->element, current->origin, referenceOf(*current));
    m_session.currentItemChanged();
}

void Circles::remove() {
    const auto* current = item().itemAs<Item::CircleItem>();
    // Read before the clearing, which drops the item. A circle that was never stored gives -1, and
    // nothing is removed from the data.
    const int index = current && current->stored ? item().storedIndex() : -1;
    m_session.clearCurrentAndHoveredItem();
    m_session.recordCurrentItemElements();
    if (index >= 0)
        m_session.geometryData().removeCircle(index);
}

} // namespace cad
