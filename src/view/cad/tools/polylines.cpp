/*
 * Edits a polyline either in the session's current item or directly in the CAD data. The current
 * item holds its own copy of the element with an origin and a reference that says whether, and at
 * which index, it is stored. Items are changed by copying, altering the copy and putting it in
 * place of the old item. Dragging a vertex touches only that copy until the commit writes it back,
 * while inserting and deleting write a stored polyline at once. A polyline still being drawn has
 * no stored index, so its changes stay in the current item.
 */
#include "view/cad/tools/polylines.h"

#include "view/cad/tools/polyline_kinds.h"

namespace cad {

using ElementReference = RenderUtility::GeometryDataCurrentItem::ElementReference;

// With `isCurrent`, only a vertex item changes: it becomes the whole polyline again and keeps its
// reference, so a stored polyline still knows its index. Any other current item stays as it is.
template <class K>
void Polylines<K>::edit(bool isCurrent, int index) {
    using Kind = PolylineKind<K>;
    if (isCurrent) {
        if (const auto* vertexItem = m_session.currentItem().itemAs<typename Kind::VertexItem>()) {
            m_session.recordCurrentItemElements();
            m_session.currentItem().item =
                makeElementItem(vertexItem->element, vertexItem->origin, referenceOf(*vertexItem));
            m_session.currentItemChanged();
        }
        return;
    }
    editStored<K>(index, [index](const K& element, const Origin& origin) {
        return makeElementItem(element, origin, {true, index});
    });
}

// Takes the polyline from the current item, in whole or vertex form, or from the CAD data at
// `index`. The origin and reference set up first are those of a stored element; a current item
// replaces both with its own.
template <class K>
void Polylines<K>::editVertex(bool isCurrent, int index, int vertex) {
    using Kind = PolylineKind<K>;
    const K* element = nullptr;
    Origin origin = m_session.geometryData().origin();
    ElementReference reference{true, index};
    if (isCurrent) {
        const ElementReference* current = m_session.currentItem().itemAs<typename Kind::ElementItem>();
        if (!current)
            current = m_session.currentItem().itemAs<typename Kind::VertexItem>();
        element = m_session.currentItem().element<K>();
        if (current) {
            origin = m_session.currentItem().item->origin;
            reference = referenceOf(*current);
        }
    } else {
        element = storedElement<K>(m_session.geometryData(), index);
    }
    // A vertex outside the polyline leaves the current item alone, whereas a missing polyline goes
    // on and empties it below.
    if (element && !element->vertices.hasIndex(vertex))
        return;
    m_session.recordCurrentItemElements();
    if (element)
        m_session.currentItem().item =
            makeVertexItem(*element, origin, reference, vertex, false, m_session.isToolUCSEnabled());
    else
        m_session.currentItem().reset();
    m_session.currentItemChanged();
}

template <class K>
void Polylines<K>::moveVertex(const SimplePoint& point, const Origin& origin, bool alt) {
    const auto* current = m_session.currentItem().itemAs<typename PolylineKind<K>::VertexItem>();
    if (!current || !current->element.vertices.hasIndex(current->vertex))
        return;
    // The axes run through the stored position of the vertex, not the dragged one, so the
    // constraint does not drift with each move. `alt` lifts it.
    std::optional<Eigen::Vector3d> reference;
    const K* stored = m_session.storedCurrentElement<K>();
    if (!alt && m_session.isToolUCSEnabled() && stored && stored->vertices.hasIndex(current->vertex))
        reference = absoluteOf(stored->vertices[current->vertex].position, m_session.geometryData().origin());
    auto moved = std::make_shared<typename PolylineKind<K>::VertexItem>(*current);
    moved->element.vertices[current->vertex].position = m_session.resolveInputPoint(point, origin, reference);
    moved->moving = true;
    m_session.currentItem().item = std::move(moved);
    m_session.currentItemChanged();
}

template <class K>
void Polylines<K>::commitVertexEdit() {
    if (const auto* current = m_session.currentItem().itemAs<typename PolylineKind<K>::VertexItem>()) {
        const int index = m_session.currentItem().storedIndex();
        if (index >= 0) {
            // Holds a share of the item, so that `current` stays valid through the update even if
            // the data's change signal makes the session replace or drop the item.
            const auto keep = m_session.currentItem().item;
            PolylineKind<K>::update(m_session.geometryData(), index, current->element, current->origin);
        }
    }
    // Reads the polyline back from the CAD data, so the vertex item ends up with what is really
    // stored.
    resetVertexEdit();
}

template <class K>
void Polylines<K>::resetVertexEdit() {
    if (const auto* current = m_session.currentItem().itemAs<typename PolylineKind<K>::VertexItem>()) {
        m_session.clearTrackingPositions();
        auto reset = std::make_shared<typename PolylineKind<K>::VertexItem>(*current);
        reset->moving = false;
        // Without a stored polyline the item keeps its own vertices, moved ones included; only the
        // moving mark goes.
        if (const K* stored = m_session.storedCurrentElement<K>()) {
            reset->element = *stored;
            reset->origin = m_session.geometryData().origin();
        }
        m_session.currentItem().item = std::move(reset);
        m_session.currentItemChanged();
    }
    m_session.clearHoveredItem();
}

template <class K>
void Polylines<K>::leaveVertex() {
    if (const auto* current = m_session.currentItem().itemAs<typename PolylineKind<K>::VertexItem>()) {
        m_session.recordCurrentItemElements();
        m_session.currentItem().item = makeElementItem(current->element, current->origin, referenceOf(*current));
        m_session.currentItemChanged();
    }
    m_session.clearHoveredItem();
}

template <class K>
void Polylines<K>::insertVertex(bool isCurrent, int index, int vertexA, const SimplePoint& point,
                                const Origin& origin) {
    using Kind = PolylineKind<K>;
    MorvaneGeometryData& data = m_session.geometryData();
    // The new vertex goes right after `vertexA`: 1 puts it at index 2, and the last index appends
    // it. The subtraction comes before the cast to float, so large coordinates keep their
    // precision.
    const auto insert = [&](K& element, const Origin& frame) {
        if (vertexA < 0 || vertexA >= element.vertices.size())
            return false;
        element.insertVertex(vertexA + 1, drawing::Vertex((absoluteOf(point.position, origin) - frame).cast<float>()));
        return true;
    };
    if (isCurrent) {
        const auto* whole = m_session.currentItem().itemAs<typename Kind::ElementItem>();
        if (!whole)
            return;
        auto inserted = std::make_shared<typename Kind::ElementItem>(*whole);
        if (!insert(inserted->element, inserted->origin))
            return;
        // Read before the item is replaced, because `whole` points into the old one.
        const int storedIndex = whole->stored ? m_session.currentItem().storedIndex() : -1;
        m_session.currentItem().item = inserted;
        if (storedIndex >= 0)
            Kind::update(data, storedIndex, inserted->element, inserted->origin);
        m_session.currentItemChanged();
        return;
    }
    const K* stored = storedElement<K>(data, index);
    if (!stored)
        return;
    // Works on a copy, so a refused insert leaves the stored polyline untouched.
    K copy = *stored;
    if (!insert(copy, data.origin()))
        return;
    Kind::update(data, index, copy, data.origin());
    // A current item that shows the same stored polyline holds a copy from before the insert, so
    // it is loaded again.
    const auto* whole = m_session.currentItem().itemAs<typename Kind::ElementItem>();
    if (whole && whole->stored && m_session.currentItem().storedIndex() == index)
        edit(false, index);
}

template <class K>
void Polylines<K>::deleteVertex() {
    using Kind = PolylineKind<K>;
    const auto* current = m_session.currentItem().itemAs<typename Kind::VertexItem>();
    if (!current || !current->element.vertices.hasIndex(current->vertex))
        return;
    auto shortened = std::make_shared<typename Kind::VertexItem>(*current);
    shortened->element.vertices.removeAt(current->vertex);
    m_session.currentItem().item = shortened;
    // Deleting one of two vertices leaves one, which is no polyline. `remove` clears the current
    // item, so `leaveVertex` then has only the hover to clear.
    if (shortened->element.vertices.size() < 2) {
        remove();
        leaveVertex();
        return;
    }
    // A closed triangle that loses a corner becomes an open segment.
    if (shortened->element.vertices.size() == 2)
        shortened->element.closed = false;
    const int index = m_session.currentItem().storedIndex();
    leaveVertex();
    if (index >= 0)
        Kind::update(m_session.geometryData(), index, shortened->element, shortened->origin);
}

template <class K>
void Polylines<K>::remove() {
    using Kind = PolylineKind<K>;
    recordAndHoldWholePolyline<K>(m_session);
    const auto* whole = m_session.currentItem().itemAs<typename Kind::ElementItem>();
    // Taken before the clear, which drops the item that knows the index. A polyline being drawn
    // gives -1 and is only cleared.
    const int index = whole && whole->stored ? m_session.currentItem().storedIndex() : -1;
    m_session.clearCurrentItem();
    if (index >= 0)
        Kind::remove(m_session.geometryData(), index);
}

// The header declares these instantiations extern, so a further kind needs a line in both places
// or its users fail to link.
template class Polylines<drawing::Line>;
template class Polylines<drawing::Measurement>;

} // namespace cad
