/// The snappers of the trim and extend tools: what the tool would do to the line or measurement segment under the
/// pointer. They search the project cache only; crossings are judged in the 2D coordinates of the controller's
/// drawing plane, so lines that cross in a plan view of it count as crossing whatever their heights.
#pragma once

#include "view/cad/snapping/element_part.h"
#include "view/cad/snapping/polyline_snappers.h"
#include "view/cad/snapping/snapper_common.h"

struct ExtendCandidate {
    int elementKind = 0; ///< 1 line, 2 measurement.
    int elementIndex = -1;
    int vertex = -1;     ///< The end vertex that moves.
    int nextVertex = -1; ///< -1 before the first vertex, the vertex count after the last.
    RenderUtility::SimplePoint point;
    float depth = 0;
};

struct TrimCandidate {
    int elementKind = 0;
    int elementIndex = -1;
    int vertex = -1;
    int nextVertex = -1;
    RenderUtility::SimplePoint cutStart;
    RenderUtility::SimplePoint cutEnd;
    RenderUtility::SimplePoint point;
    float depth = 0;
};

/// The segments of both element kinds of one cache, and the plane in which they are compared.
struct FunctionScene {
    RenderUtility::ElementPart parts[2]; ///< Lines, then measurements.
    Eigen::Vector3d normal = Eigen::Vector3d::UnitZ();
    /// From positions to the plane's 2D coordinates.
    Eigen::Matrix<double, 2, 3> toPlane = Eigen::Matrix<double, 2, 3>::Zero();
};

/// An open line or measurement lengthened at the end nearer to the pointer, along its end segment, up to the nearest
/// crossing with another segment.
class GeomdataExtendSnapper : public GeomdataSnapper<ExtendCandidate> {
public:
    GeomdataExtendSnapper(const QvRenderAreaCamera& camera, const Cache& project, ControllerHandle controller);

private:
    void scan(const QMouseEvent& event, std::vector<ExtendCandidate>& found) override;
    QEvent* makeEvent(int type, const ExtendCandidate* candidate, int modifiers) const override;

    const Cache& m_project;
    ControllerHandle m_controller;
};

/// The piece of the hovered segment between the nearest crossings on either side of the pointer; the whole segment
/// when nothing crosses it.
class GeomdataTrimSnapper : public GeomdataSnapper<TrimCandidate> {
public:
    GeomdataTrimSnapper(const QvRenderAreaCamera& camera, const Cache& project, ControllerHandle controller);

private:
    void scan(const QMouseEvent& event, std::vector<TrimCandidate>& found) override;
    QEvent* makeEvent(int type, const TrimCandidate* candidate, int modifiers) const override;

    const Cache& m_project;
    ControllerHandle m_controller;
};
