/// The child states of the edit tool and the transitions that its element states share. Internal to the edit tool.
#pragma once

#include "view/cad/tools/kinds/flow_helpers.h"

namespace cad {

struct EditStates {
    QState* idle = nullptr;
    QState* lineSelected = nullptr;
    QState* lineVertexSelected = nullptr;
    QState* lineVertexMoving = nullptr;
    QState* circleSelected = nullptr;
    QState* circleRadiusMoving = nullptr;
    QState* circleCentreMoving = nullptr;
    QState* pointSelected = nullptr;
    QState* pointMoving = nullptr;
    QState* measurementSelected = nullptr;
    QState* measurementVertexSelected = nullptr;
    QState* measurementVertexMoving = nullptr;
};

/// Escape and the right button, hovering, Ctrl+click to the selection tool and the routing of plain clicks.
void addElementEditTransitions(MachineBuilder& builder, const EditStates& edit, QState* state,
                               const FilterSelector::Plain& selector, QAbstractState* cancelTarget,
                               std::function<void()> cancel);

/// The selected, vertex-selected and vertex-moving states of the polylines of kind K.
template <class K>
void buildPolylineEditStates(MachineBuilder& builder, const EditStates& edit, QState* element, QState* vertex,
                             QState* moving);

extern template void buildPolylineEditStates<drawing::Line>(MachineBuilder&, const EditStates&, QState*, QState*,
                                                            QState*);
extern template void buildPolylineEditStates<drawing::Measurement>(MachineBuilder&, const EditStates&, QState*, QState*,
                                                                   QState*);

} // namespace cad
