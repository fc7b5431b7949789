/// What the trim and extend tools share: a click applies the candidate that the hovered item shows. Internal to
/// the tools' sources.
#pragma once

#include "view/cad/tools/kinds/flow_helpers.h"
#include "view/cad/tools/polyline_functions.h"

namespace cad {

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

/// The trim and the extend tool: Escape to the edit tool, a click on the candidate of class E that the hovered item
/// shows (with parameters of class Params) applies it, hovering shows the candidates.
template <class E, class Params>
class FunctionTool : public CadTool {
public:
    using Apply = std::function<void(PolylineFunctions&, const E&)>;

    FunctionTool(Snappers::Functions function, ToolbarEntry entry, Apply apply)
        : CadTool(
              {.setup = ToolSetup::functionSnappers(function), .initialStateName = "picking", .toolbarEntry = entry}),
          m_apply(std::move(apply)) {}

    void buildFlow(const ToolFlow& flow, Session* session) const override {
        QState* picking = flow.states.initial;
        flow.builder.addEscapeToEditTransition(picking);
        addEventTransition<E>(picking, nullptr, extended(flow.selector, {inGroup<Click>()}),
                              [session, apply = m_apply](const E& event) {
                                  if (isShownCandidate<Params>(*session, event)) {
                                      PolylineFunctions functions(*session);
                                      apply(functions, event);
                                  }
                              });
        flow.builder.addHoverTransitions(picking, flow.selector, {});
    }

private:
    Apply m_apply;
};

} // namespace cad
