/// The child states of the edit tool and the transitions that its element states share. Internal to the edit tool.
#pragma once

#include "view/cad/tools/kinds/flow_helpers.h"

namespace cad {

struct EditStates {
    /// A selected line or measurement.
    struct Polyline {
        QState* selected = nullptr;
        QState* vertexSelected = nullptr;
        QState* vertexMoving = nullptr;
    };
    struct Circle {
        QState* selected = nullptr;
        QState* radiusMoving = nullptr;
        QState* centreMoving = nullptr;
    };
    struct Point {
        QState* selected = nullptr;
        QState* moving = nullptr;
    };

    QState* idle = nullptr;
    Polyline line;
    Circle circle;
    Point point;
    Polyline measurement;
};

/// Escape and the right button, hovering, Ctrl+click to the selection tool and the routing of plain clicks.
void addElementEditTransitions(MachineBuilder& builder, const EditStates& edit, QState* state,
                               const FilterSelector::Plain& selector, QAbstractState* cancelTarget,
                               std::function<void()> cancel);

/// The selected, vertex-selected and vertex-moving states of the polylines of kind K, `states` of `edit`.
template <class K>
void buildPolylineEditStates(MachineBuilder& builder, const EditStates& edit, const EditStates::Polyline& states);

extern template void buildPolylineEditStates<drawing::Line>(MachineBuilder&, const EditStates&,
                                                            const EditStates::Polyline&);
extern template void buildPolylineEditStates<drawing::Measurement>(MachineBuilder&, const EditStates&,
                                                                   const EditStates::Polyline&);

} // namespace cad
