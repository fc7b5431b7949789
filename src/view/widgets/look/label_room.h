/// The room for labels that must not cover one another, and the order in which contour lines' labels take it.
#pragma once

#include "project/results/contour_lines.h"

#include <QMarginsF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

/// The least room between two labels, in the label's own pixels: side by side, about a space, so that two numbers do
/// not read as one.
constexpr QMarginsF kLabelGap(2, 1, 2, 1);

/// A label takes its outline where no label taken before overlaps it. The outlines are rectangles, turned or not, in
/// any one plane: window pixels in the 3D view, world units on a plan. The overlays of a frame share one, emptied
/// before they are painted.
class LabelRoom {
public:
    /// `cell` is the side of the square cells in which the outlines are kept, best about two labels wide.
    explicit LabelRoom(double cell = 64) : m_cell(cell) {}

    /// False, and nothing taken, where `box` overlaps one taken before.
    bool take(const QRectF& box);
    /// As for a box, of the rectangle whose corners `outline` holds in turn, as a turned rectangle maps them.
    bool take(const QPolygonF& outline);
    void clear() { m_cells.clear(); }

private:
    using Corners = std::array<QPointF, 4>;
    struct Outline {
        Corners corners;
        QRectF bounds;
    };

    bool take(const Corners& corners);

    double m_cell;
    std::unordered_map<std::int64_t, std::vector<Outline>> m_cells;
};

/// How many line heights from its place a label may be moved, across its segment and along it, to keep clear of those
/// before it.
constexpr int kLabelSteps = 6;

/// Where a label of `width` and height `h` stands in its segment's frame (`frame` maps it to the room's plane, x along
/// the segment from its middle, y down), as the offset of its bottom's middle from the segment's: `lift` above the
/// line, unless a label placed before lies there; then the nearest place clear of them, below the line or a whole
/// number of line heights across or along it, at most `kLabelSteps` away. Takes the outline from `room`; where no
/// place is clear, the first.
QPointF clearPlace(LabelRoom& room, const QTransform& frame, double width, double h, double lift);

/// The longest first, of equal lengths the earlier: where labels would overlap, the long lines keep theirs.
std::vector<const MorvaneContourLines::Polyline*>
longestContoursFirst(std::vector<const MorvaneContourLines::Polyline*> lines);
