/// The template elements from which the drawing tools start new elements, and the active tool id that selects one.
/// Reached as `cad::Controller::ToolProperties`. The setters change only a template and emit nothing.
/// GUI thread only.
#pragma once

#include "view/cad/tools/element_properties.h"

namespace cad {

class Controller;

class ToolProperties : public ElementProperties<ToolProperties> {
public:
    explicit ToolProperties(Controller* controller);

    Controller* controller;
    drawing::Line line;                   ///< Tool 3.
    drawing::Circle circle;               ///< Tool 4.
    drawing::Point point;                 ///< Tool 5.
    drawing::Point vertexPoint;           ///< The points that tool 3 puts on the vertices of a new line.
    drawing::Measurement measurement;     ///< Tool 6.
    drawing::Measurement areaMeasurement; ///< Tool 7.
    int tool = 1;                         ///< The controller's active tool id.
    bool pointOnVertex = false;           ///< Tool 3's "point_on_vertex" option.

    // Tool side of the property panel (the shared attributes come from `ElementProperties`)

    /// One of the drawing tools 3 to 7 is active.
    bool isActive() const { return tool >= 3 && tool <= 7; }
    bool isLine() const { return tool == 3; }
    bool isCircle() const { return tool == 4; }
    bool isPoint() const { return tool == 5; }
    bool isMeasurement() const { return tool == 6 || tool == 7; }

    bool isPointOnVertex() const { return tool == 3 && pointOnVertex; }
    void setPointOnVertex(bool on);

    /// The active tool's template as the given part, by the table of templates; null where it has none.
    template <class T>
    const T* part() const {
        return const_cast<ToolProperties*>(this)->mutablePart<T>();
    }
    template <class T>
    void edit(const std::function<void(T&)>& change) {
        if (T* part = mutablePart<T>())
            change(*part);
    }
    const MorvaneGeometryData& geometryData() const;

private:
    template <class T>
    T* mutablePart();
};

template <class T>
T* ToolProperties::mutablePart() {
    // Point codes and label flags of tool 3 belong to the points on its vertices, not to the line.
    if constexpr (std::is_same_v<T, drawing::Point>)
        return tool == 3 ? &vertexPoint : tool == 5 ? &point : nullptr;
    switch (tool) {
    case 3:
        return partOf<T>(line);
    case 4:
        return partOf<T>(circle);
    case 5:
        return partOf<T>(point);
    case 6:
        return partOf<T>(measurement);
    case 7:
        return partOf<T>(areaMeasurement);
    default:
        return nullptr;
    }
}

} // namespace cad
