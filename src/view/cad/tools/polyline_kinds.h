/// What the drawing and editing operations of the tools need to know of lines and measurements, so that each
/// operation is written once for both, and the session's templates. Internal to the tools' sources.
#pragma once

#include "project/cad/geometry_data.h"
#include "view/cad/tools/controller.h"
#include "view/cad/tools/element_lists.h"
#include "view/cad/tools/event_cast.h"
#include "view/cad/tools/geometry_data_current_item.h"
#include "view/cad/tools/session.h"

namespace cad {

template <class K>
struct PolylineKind;

template <>
struct PolylineKind<drawing::Line> {
    using ElementItem = RenderUtility::GeometryDataCurrentItem::LineItem;
    using VertexItem = RenderUtility::GeometryDataCurrentItem::LineVertexItem;
    using SegmentParams = HoveredItems::LineParams;
    using MidpointParams = HoveredItems::LineMidpointParams;
    using VertexParams = HoveredItems::LineVertexParams;
    using SegmentEvent = GeomdataLineEvent;
    using MidpointEvent = GeomdataLineMidpointEvent;
    using VertexEvent = GeomdataLineVertexEvent;
    using PerpendicularEvent = GeomdataLinePerpendicularEvent;
    static constexpr int kKind = 1; ///< Of the trim, extend and intersect events, and of `ElementKind`.

    static void add(MorvaneGeometryData& data, const drawing::Line& line, const Origin& origin) {
        data.addLine(line, origin);
    }
    static void update(MorvaneGeometryData& data, int index, const drawing::Line& line, const Origin& origin,
                       bool notify = true) {
        data.updateLine(index, line, origin, notify);
    }
    static void remove(MorvaneGeometryData& data, int index) { data.removeLine(index); }
    static drawing::Line create(MorvaneGeometryData& data) { return data.createLine(); }
};

template <>
struct PolylineKind<drawing::Measurement> {
    using ElementItem = RenderUtility::GeometryDataCurrentItem::MeasurementItem;
    using VertexItem = RenderUtility::GeometryDataCurrentItem::MeasurementVertexItem;
    using SegmentParams = HoveredItems::MeasurementParams;
    using MidpointParams = HoveredItems::MeasurementMidpointParams;
    using VertexParams = HoveredItems::MeasurementVertexParams;
    using SegmentEvent = GeomdataMeasurementEvent;
    using MidpointEvent = GeomdataMeasurementMidpointEvent;
    using VertexEvent = GeomdataMeasurementVertexEvent;
    using PerpendicularEvent = GeomdataMeasurementPerpendicularEvent;
    static constexpr int kKind = 2;

    static void add(MorvaneGeometryData& data, const drawing::Measurement& measurement, const Origin& origin) {
        data.addMeasurement(measurement, origin);
    }
    static void update(MorvaneGeometryData& data, int index, const drawing::Measurement& measurement,
                       const Origin& origin, bool notify = true) {
        data.updateMeasurement(index, measurement, origin, notify);
    }
    static void remove(MorvaneGeometryData& data, int index) { data.removeMeasurement(index); }
    static drawing::Measurement create(MorvaneGeometryData& data) { return data.createMeasurement(); }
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

/// The reference of an item to its stored element.
inline RenderUtility::GeometryDataCurrentItem::ElementReference
referenceOf(const RenderUtility::GeometryDataCurrentItem::ElementReference& item) {
    return {item.stored, item.index};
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
