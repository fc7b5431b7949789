/// The predicates and filter-selectors that several tools' flows are built from. Internal to the tools' sources.
#pragma once

#include "view/cad/tools/kinds/cad_tool.h"
#include "view/cad/tools/polyline_kinds.h"

#include <climits>

namespace cad {

/// The snapper event classes of the lines and measurements, for flows written once for both.
template <class K>
struct EventsOf {
    using Segment = typename PolylineKind<K>::SegmentEvent;
    using Midpoint = typename PolylineKind<K>::MidpointEvent;
    using Vertex = typename PolylineKind<K>::VertexEvent;
    using Perpendicular = typename PolylineKind<K>::PerpendicularEvent;
};

/// Matches no element index.
inline constexpr int kNoCurrentElement = INT_MIN;

/// The index by which events name the current item's element of kind K: its stored index, -1 while it is drawn.
template <class K>
int currentIndexOf(const Session& session) {
    if (!session.currentItem().element<K>())
        return kNoCurrentElement;
    return session.currentItem().storedIndex();
}

/// The event is on the current item's element of kind K.
template <class K, class E>
bool onCurrent(const Session& session, const E& event) {
    return event.currentItem || event.index == currentIndexOf<K>(session);
}

/// Lets through the events of class E that are not on the current item's element of kind K, and all others.
template <class K, class E>
Predicate::Ptr offCurrent(const Session* session, std::string label) {
    return whenA<E>([session](const E& event) { return !onCurrent<K>(*session, event); }, std::move(label));
}

/// What a state that holds the current item's element of kind K, named `kindName`, tells apart: `off` is `selector`
/// without the events of class E on that element, `on` lets through only those.
struct AroundCurrent {
    FilterSelector::PlainPtr off;
    Predicate::Ptr on;
};

template <class K, class E>
AroundCurrent aroundCurrent(const FilterSelector::Plain& selector, const Session* session,
                            const std::string& kindName) {
    Predicate::Ptr on = satisfying(
        [session](const QEvent& event) {
            const auto* element = eventCast<E>(event);
            return element && onCurrent<K>(*session, *element);
        },
        "on the current " + kindName);
    return {extended(selector, {offCurrent<K, E>(session, "not on the current " + kindName)}), std::move(on)};
}

inline bool ctrlHeld(const SnapperEventBase& event) {
    return (event.modifiers & Qt::ControlModifier) != 0;
}

inline bool altHeld(const SnapperEventBase& event) {
    return (event.modifiers & Qt::AltModifier) != 0;
}

inline Predicate::Ptr withCtrl(bool held) {
    return whenA<SnapperEventBase>([held](const SnapperEventBase& event) { return ctrlHeld(event) == held; },
                                   held ? "Ctrl held" : "Ctrl not held");
}

/// A click on a snapped position of any class.
inline FilterSelector::Ptr snappedClick(const FilterSelector::Plain& selector, Predicate::List further = {}) {
    further.insert(further.begin(), inGroup<Click>());
    return selectingA<SnapperEventBase>(extended(selector, std::move(further)));
}

template <class E>
FilterSelector::Ptr selectedIn(const FilterSelector::Plain& selector, Predicate::List further) {
    return selectingA<E>(extended(selector, std::move(further)));
}

/// The vertex that follows the pointer in the current item of kind K, or -1.
template <class K>
int activeVertexOf(const Session& session) {
    const auto* item = session.currentItem().itemAs<typename PolylineKind<K>::VertexItem>();
    return item ? item->vertex : -1;
}

/// Leaves out the events on the current polyline next to its floating or moving vertex: the two segments that meet
/// there and their midpoints, the neighbouring vertices and the vertex itself, and with `perpendiculars` the feet
/// on the segments within one vertex of it. Without a vertex item of kind K nothing is left out.
template <class K>
Predicate::List nearActiveVertex(const Session* session, bool perpendiculars) {
    using Events = EventsOf<K>;
    // The current-item flag names the element already; its index may be the stored one or -1.
    const auto active = [session](bool isCurrent) {
        const int vertex = activeVertexOf<K>(*session);
        return vertex >= 0 && isCurrent ? vertex : INT_MIN;
    };
    const auto awayFromSegment = [active](const auto& event) {
        const int vertex = active(event.currentItem);
        return vertex == INT_MIN || (event.vertexA != vertex && event.vertexB != vertex);
    };
    Predicate::List exclusions{
        whenA<typename Events::Segment>(awayFromSegment, "segment away from the active vertex"),
        whenA<typename Events::Midpoint>(awayFromSegment, "midpoint away from the active vertex"),
        whenA<typename Events::Vertex>(
            [active](const typename Events::Vertex& event) {
                const int vertex = active(event.currentItem);
                return vertex == INT_MIN || std::abs(event.vertex - vertex) > 1;
            },
            "vertex away from the active vertex"),
    };
    if (perpendiculars)
        exclusions.push_back(whenA<typename Events::Perpendicular>(
            [session](const auto& event) {
                const int vertex = activeVertexOf<K>(*session);
                if (vertex < 0 || event.index != currentIndexOf<K>(*session))
                    return true;
                const bool near = std::max(event.vertexA, event.vertexB) > vertex - 2 &&
                                  std::min(event.vertexA, event.vertexB) < vertex + 2;
                return !near;
            },
            "perpendicular away from the active vertex"));
    return exclusions;
}

} // namespace cad
