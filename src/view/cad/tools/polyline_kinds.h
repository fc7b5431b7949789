/// What the drawing and editing operations of the tools need to know of lines and measurements, so that each
/// operation is written once for both, and the session's templates. Internal to the tools' sources.
#pragma once

#include "project/cad/geometry_data.h"
#include "view/cad/tools/controller.h"
#include "view/cad/tools/element_lists.h"
#include "view/cad/tools/event_cast.h"
#include "view/cad/tools/geometry_data_current_item.h"
#include "view/cad/tools/session.h"

#include <type_traits>

namespace cad {

/// Lines and measurements: which of the two K is picks the item, hover and event classes and the calls of the CAD
/// data.
template <class K>
struct PolylineKind {
    static_assert(std::is_same_v<K, drawing::Line> || std::is_same_v<K, drawing::Measurement>);
    static constexpr bool kIsLine = std::is_same_v<K, drawing::Line>;
    template <class OfLine, class OfMeasurement>
    using Pick = std::conditional_t<kIsLine, OfLine, OfMeasurement>;
    using CurrentItems = RenderUtility::GeometryDataCurrentItem;
    static constexpr ElementFamily kFamily = kIsLine ? ElementFamily::Line : ElementFamily::Measurement;
    using EventBase = GeomdataElementEventBase<kFamily>;

    using ElementItem = Pick<CurrentItems::LineItem, CurrentItems::MeasurementItem>;
    using VertexItem = Pick<CurrentItems::LineVertexItem, CurrentItems::MeasurementVertexItem>;
    using SegmentParams = Pick<HoveredItems::LineParams, HoveredItems::MeasurementParams>;
    using MidpointParams = Pick<HoveredItems::LineMidpointParams, HoveredItems::MeasurementMidpointParams>;
    using VertexParams = Pick<HoveredItems::LineVertexParams, HoveredItems::MeasurementVertexParams>;
    using SegmentEvent = GeomdataSegmentEvent<EventBase, SnapRole::Segment>;
    using MidpointEvent = GeomdataSegmentEvent<EventBase, SnapRole::Midpoint>;
    using VertexEvent = GeomdataVertexEvent<EventBase>;
    using PerpendicularEvent = GeomdataFamilyPerpendicularEvent<kFamily>;
    /// Of the trim, extend and intersect events, and of `ElementKind`.
    static constexpr int kKind = kIsLine ? LineElement : MeasurementElement;

    static void add(MorvaneGeometryData& data, const K& element, const Origin& origin) {
        if constexpr (kIsLine)
            data.addLine(element, origin);
        else
            data.addMeasurement(element, origin);
    }
    static void update(MorvaneGeometryData& data, int index, const K& element, const Origin& origin,
                       bool notify = true) {
        if constexpr (kIsLine)
            data.updateLine(index, element, origin, notify);
        else
            data.updateMeasurement(index, element, origin, notify);
    }
    static void remove(MorvaneGeometryData& data, int index) {
        if constexpr (kIsLine)
            data.removeLine(index);
        else
            data.removeMeasurement(index);
    }
    static K create(MorvaneGeometryData& data) {
        if constexpr (kIsLine)
            return data.createLine();
        else
            return data.createMeasurement();
    }
};

/// Makes the vertex item of `element`.
template <class K>
std::shared_ptr<typename PolylineKind<K>::VertexItem>
makeVertexItem(const K& element, const Origin& origin,
               RenderUtility::GeometryDataCurrentItem::ElementReference reference, int vertex, bool moving, bool ucs) {
    using VertexItem = typename PolylineKind<K>::VertexItem;
    return std::make_shared<VertexItem>(element, origin,
                                        typename VertexItem::ParamsType{{reference}, vertex, moving, ucs});
}

template <class K>
std::shared_ptr<typename PolylineKind<K>::ElementItem>
makeElementItem(const K& element, const Origin& origin,
                RenderUtility::GeometryDataCurrentItem::ElementReference reference) {
    using ElementItem = typename PolylineKind<K>::ElementItem;
    return std::make_shared<ElementItem>(element, origin, typename ElementItem::ParamsType{reference});
}

/// `position`, relative to `origin`, as an absolute position.
inline Eigen::Vector3d absoluteOf(const Eigen::Vector3f& position, const Origin& origin) {
    return position.cast<double>() + origin;
}

inline RenderUtility::SimplePoint simplePointAt(const Eigen::Vector3f& position) {
    RenderUtility::SimplePoint point;
    point.position = position;
    return point;
}

/// The reference of an item to its stored element.
inline RenderUtility::GeometryDataCurrentItem::ElementReference
referenceOf(const RenderUtility::GeometryDataCurrentItem::ElementReference& item) {
    return {item.stored, item.index};
}

/// Records the element set, then turns a vertex item of kind K into the item of its whole polyline.
template <class K>
void recordAndHoldWholePolyline(Session& session) {
    session.recordCurrentItemElements();
    if (const auto* vertexItem = session.currentItem().itemAs<typename PolylineKind<K>::VertexItem>())
        session.currentItem().item = makeElementItem(vertexItem->element, vertexItem->origin, referenceOf(*vertexItem));
}

template <class K>
const K* Session::storedCurrentElement() const {
    if (!m_currentItem.element<K>())
        return nullptr;
    return storedElement<K>(geometryData(), m_currentItem.storedIndex());
}

/// Moves the anchor (a circle's centre, a point's location) of the current item, an `ItemClass` whose element is a
/// K, to the pointer; under the tool UCS and without Alt it is held to the axes through the stored anchor.
template <class ItemClass, class K>
void moveAnchor(Session& session, Eigen::Vector3f K::*anchor, const RenderUtility::SimplePoint& point,
                const Origin& origin, bool alt) {
    const auto* current = session.currentItem().itemAs<ItemClass>();
    if (!current)
        return;
    std::optional<Eigen::Vector3d> reference;
    if (const K* stored = session.storedCurrentElement<K>(); stored && !alt && session.isToolUCSEnabled())
        reference = (stored->*anchor).template cast<double>() + session.geometryData().origin();
    auto moved = std::make_shared<ItemClass>(*current);
    moved->element.*anchor = session.resolveInputPoint(point, origin, reference);
    moved->moving = true;
    session.currentItem().item = std::move(moved);
    session.currentItemChanged();
}

template <class K, class Params>
void Session::hoverElement(bool isCurrent, int index, const Params& params,
                           const std::optional<RenderUtility::SnappedPoint>& info) {
    std::shared_ptr<HoveredItems::Base> item;
    if (isCurrent) {
        if (const K* current = m_currentItem.element<K>())
            item = HoveredItems::make(true, *current, m_currentItem.item->origin, params);
    } else if (const K* stored = storedElement<K>(geometryData(), index)) {
        item = HoveredItems::make(false, *stored, geometryData().origin(), params);
    }
    m_hoveredItem = std::move(item);
    // A hover without a position to show empties the box, which would otherwise go on showing the last one.
    if (m_infoDisplayed && info)
        Q_EMIT m_controller.infoDataChanged(
            std::make_shared<InfoData::PointLocation>(info->point.position, info->origin));
    else if (m_infoDisplayed)
        Q_EMIT m_controller.infoDataChanged({});
    Q_EMIT m_controller.hoveredItemChanged();
}

template <class K>
std::pair<const K*, Origin> Session::hoveredElement(bool isCurrent, int index) const {
    if (!isCurrent)
        return {storedElement<K>(geometryData(), index), geometryData().origin()};
    if (m_currentItem.isEmpty())
        return {nullptr, geometryData().origin()};
    return {m_currentItem.element<K>(), m_currentItem.item->origin};
}

} // namespace cad
