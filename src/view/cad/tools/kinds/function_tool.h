/// What the trim and extend tools share: a click applies the candidate that the hovered item shows. Internal to
/// the tools' sources.
#pragma once

#include "view/cad/tools/kinds/flow_helpers.h"

namespace cad::flows {

/// Whether a trim or extend event is the candidate that the hovered item shows, on the element as it is now. The
/// snappers hand their last candidates to every click, also after the CAD data changed under them.
template <class Params>
bool isShownCandidate(const Session& session, const GeomdataFunctionsBaseEvent& event) {
    const auto matches = [&]<class K>(const K* stored) {
        const auto* shown = dynamic_cast<const HoveredItems::Item<K, Params>*>(session.hoveredItem().get());
        return stored && shown && shown->element.uid == stored->uid &&
               shown->element.vertices.size() == stored->vertices.size();
    };
    if (event.kind == PolylineKind<drawing::Line>::kKind)
        return matches(storedElement<drawing::Line>(session.geometryData(), event.index));
    if (event.kind == PolylineKind<drawing::Measurement>::kKind)
        return matches(storedElement<drawing::Measurement>(session.geometryData(), event.index));
    return false;
}

/// The flow of the trim and the extend tool: Escape to the edit tool, a click on a candidate of class E applies it
/// with `apply`, hovering shows the candidates.
template <class E>
void buildFunctionFlow(MachineBuilder& builder, QState* idle, std::function<void(Session&, const E&)> apply) {
    Session* session = &builder.session();
    builder.addEscapeToEditTransition(idle);
    addEventTransition<E>(idle, nullptr, extended(builder.toolSelector(), {inGroup<Click>()}),
                          [session, apply](const E& event) { apply(*session, event); });
    builder.addHoverTransitions(idle, builder.toolSelector(), {});
}

} // namespace cad::flows
