/// The primitives that paint the CAD tools' feedback, recorded as the shapes that reach the paint engine, on a real
/// view's camera over the site at map coordinates.
#include "project/project.h"
#include "support/view/recording_device.h"
#include "support/view/view_fixture.h"
#include "view/cad/overlay/overlay_painter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using RenderUtility::SnappedPoint;

/// One shape as the engine received it.
struct Shape {
    // Kind follows the paint engine call that delivered the shape, not the painter call behind it.
    enum Kind { Rect, Line, Polyline, Polygon, Ellipse, Path } kind;
    // A rectangle, and the bounds of an ellipse, are held as corner points, so boundingRect()
    // gives the rectangle back. Empty for a Path.
    QPolygonF points;
    // Filled for a Path only.
    QPainterPath path;
    // Transparent where the shape was painted with no pen, as the brush is where there was no
    // fill, so a test can read both from the colour alone.
    QColor pen;
    double penWidth = 0;
    QColor brush;
};

// A copy of what was recorded, which outlives the recorder and its painter.
struct Shapes {
    std::vector<Shape> all;

    const std::vector<Shape>& shapes() const { return all; }
    // Keeps the order of painting. The tests rely on it to tell a shape's wider first pass from
    // the pass painted over it.
    std::vector<Shape> of(Shape::Kind kind) const {
        std::vector<Shape> found;
        std::ranges::copy_if(all, std::back_inserter(found), [&](const Shape& s) { return s.kind == kind; });
        return found;
    }
};

/// Records every shape painted on it.
class ShapeRecorder : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<Shape>& shapes() const { return m_engine.shapes; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        return support::recordingDeviceMetric(metric, QSize(400, 300));
    }

private:
    class Engine : public support::RecordingPaintEngine {
    public:
        // Qt passes on only the parts of the state that changed, so the pen and the brush are kept
        // from one call to the next and read when a shape arrives.
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyPen)
                pen = state.pen();
            if (state.state() & DirtyBrush)
                brush = state.brush();
        }
        void drawRects(const QRectF* rects, int count) override {
            for (int k = 0; k < count; ++k)
                add(Shape::Rect, QPolygonF(rects[k]));
        }
        void drawLines(const QLineF* lines, int count) override {
            for (int k = 0; k < count; ++k)
                add(Shape::Line, QPolygonF(QVector<QPointF>{lines[k].p1(), lines[k].p2()}));
        }
        // PolylineMode is the open, unfilled form. The other modes are filled outlines and count
        // as Polygon.
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
            add(mode == PolylineMode ? Shape::Polyline : Shape::Polygon,
                QPolygonF(QVector<QPointF>(points, points + count)));
        }
        void drawEllipse(const QRectF& rect) override { add(Shape::Ellipse, QPolygonF(rect)); }
        // The path is set after add(), which takes points only; add() still notes the pen and the
        // brush.
        void drawPath(const QPainterPath& path) override {
            add(Shape::Path, {});
            shapes.back().path = path;
        }
        void add(Shape::Kind kind, const QPolygonF& points) {
            // The values go in by position, so they must keep the order of the fields of Shape.
            shapes.push_back({kind,
                              points,
                              {},
                              pen.color(),
                              pen.widthF(),
                              brush.style() == Qt::NoBrush ? QColor(Qt::transparent) : brush.color()});
            // A pen of style NoPen still carries a colour, black by default, which would read as a
            // visible outline.
            if (pen.style() == Qt::NoPen)
                shapes.back().pen = Qt::transparent;
        }

        QPen pen;
        QBrush brush;
        std::vector<Shape> shapes;
    };
    // Mutable because paintEngine() is const but has to hand out an engine that can be written to.
    mutable Engine m_engine;
};

drawing::Line lineOf(std::initializer_list<Eigen::Vector3f> vertices, bool closed = false) {
    drawing::Line line;
    for (const Eigen::Vector3f& vertex : vertices)
        line.appendVertex(vertex);
    line.closed = closed;
    return line;
}

class OverlayPainter : public support::ViewFixture {
protected:
    void SetUp() override {
        lookFrom(40);
        view->capture();
    }

    // Runs `paintWith` with an overlay painter on the view's camera and the project's drawing, and
    // returns the shapes that it caused. `widthLimit` is the widest core, in pixels, that an
    // element's line may get.
    template <class Paint>
    Shapes paint(const Paint& paintWith, float widthLimit = 10) {
        ShapeRecorder recorder;
        {
            // The painter lives in a block of its own so that it has ended before the shapes are
            // copied and before its device goes.
            QPainter painter(&recorder);
            const CadOverlayPainter overlay(view->camera(), &painter, project->geometryData().get(), widthLimit);
            paintWith(overlay);
        }
        return {recorder.shapes()};
    }

    // Handles are centred on whole pixels: a vertex projected to (100.4, 57.7) has its handle at
    // (100, 58). Lines are compared with the unrounded placeOf() instead.
    QPointF roundedPlaceOf(const Eigen::Vector3d& offset) const {
        const QPointF place = placeOf(offset);
        return {double(qRound(place.x())), double(qRound(place.y()))};
    }
};

TEST_F(OverlayPainter, ElementWidthFollowsElementThenLayerAndStaysWithinTheLimit) {
    MorvaneGeometryData& data = *project->geometryData();
    drawing::Layer thin;
    thin.setName("thin");
    // A weight of 0 still has to give a line that can be seen, so the first case expects 1 px.
    thin.lineWeight = 0;
    const int thinLayer = data.addLayer(thin);
    drawing::Layer thick;
    thick.setName("thick");
    thick.lineWeight = 4;
    const int thickLayer = data.addLayer(thick);
    struct Case {
        std::optional<float> own;
        int layer;
        float limit;
        double core;
    };
    // In turn: the layer's 0 is raised to 1; the layer's 4 is taken; the element's 2.5 wins over
    // the layer's 4; 20 is cut to the limit of 10; and -1 is raised to 1 rather than falling back
    // to the layer's 4.
    for (const Case& c : {Case{std::nullopt, thinLayer, 10, 1}, Case{std::nullopt, thickLayer, 10, 4},
                          Case{2.5f, thickLayer, 10, 2.5}, Case{20, thinLayer, 10, 10}, Case{-1, thickLayer, 10, 1}}) {
        drawing::Line line = lineOf({{-5, 0, 0}, {5, 0, 0}});
        line.lineWeight = c.own;
        line.layerId = c.layer;
        const Shapes recorder =
            paint([&](const CadOverlayPainter& p) { p.paintPolylineElement(true, line, support::kSite, false, {}); },
                  c.limit);
        const auto polylines = recorder.of(Shape::Polyline);
        // The line is painted twice, a translucent white halo first and the black core over it.
        // For a core of 4 px the halo is 7 px, which leaves 1.5 px showing on each side.
        ASSERT_EQ(polylines.size(), 2u);
        EXPECT_DOUBLE_EQ(polylines[0].penWidth, c.core + 3);
        EXPECT_EQ(polylines[0].pen, QColor(255, 255, 255, 128));
        EXPECT_DOUBLE_EQ(polylines[1].penWidth, c.core);
        EXPECT_EQ(polylines[1].pen, QColor(0, 0, 0, 128));
    }
}

TEST_F(OverlayPainter, HandlesSitOnTheRoundedVerticesAndShowTheirMarks) {
    const drawing::Line line = lineOf({{-5, 0, 0}, {5, 0, 0}, {5, 5, 0}});
    const Shapes marked = paint([&](const CadOverlayPainter& p) {
        p.paintPolylineElement(true, line, support::kSite, true, VertexMark{1, VertexMark::Filled});
    });
    const auto rects = marked.of(Shape::Rect);
    // Two squares for each of the three vertices: the white one at the even index, then the one
    // over it that carries the mark's fill.
    ASSERT_EQ(rects.size(), 6u);
    for (int vertex = 0; vertex < 3; ++vertex) {
        const QRectF square = rects[2 * std::size_t(vertex)].points.boundingRect();
        EXPECT_EQ(square.center(), roundedPlaceOf(line.vertices[vertex].position.cast<double>()));
        EXPECT_EQ(square.size(), QSizeF(9, 9));
        EXPECT_EQ(rects[2 * std::size_t(vertex)].pen, QColor(255, 255, 255, 128));
        // Only vertex 1 is marked, so only its second square is filled red.
        EXPECT_EQ(rects[2 * std::size_t(vertex) + 1].brush, vertex == 1 ? QColor(255, 0, 0) : QColor(Qt::transparent));
    }

    // Without the line only a marked vertex shows, by its fill; a hidden vertex has no handle.
    const Shapes bare = paint([&](const CadOverlayPainter& p) {
        p.paintPolylineElement(false, line, support::kSite, true, VertexMark{2, VertexMark::Hidden});
    });
    EXPECT_TRUE(bare.of(Shape::Polyline).empty());
    const auto bareRects = bare.of(Shape::Rect);
    // Vertices 0 and 1 still send their two squares each, without a visible outline, while the
    // hidden vertex 2 sends none.
    ASSERT_EQ(bareRects.size(), 4u);
    for (const Shape& shape : bareRects)
        EXPECT_EQ(shape.pen.alpha(), 0);
}

// The second vertex, at 100 m, is above the camera and so has no place on the screen. The segment
// must be cut rather than dropped, or the line would vanish whenever one end leaves the front of
// the camera.
TEST_F(OverlayPainter, AVertexBehindTheCameraHasNoHandleWhileItsSegmentStillShows) {
    // The camera is 40 m above the site, looking down.
    const drawing::Line line = lineOf({{0, 0, 0}, {3, 0, 100}});
    const Shapes recorder =
        paint([&](const CadOverlayPainter& p) { p.paintPolylineElement(true, line, support::kSite, true, {}); });
    // One handle, drawn twice, for the vertex in front.
    EXPECT_EQ(recorder.of(Shape::Rect).size(), 2u);
    const auto polylines = recorder.of(Shape::Polyline);
    ASSERT_EQ(polylines.size(), 2u);
    // Only the visible end can be compared with a projected place.
    EXPECT_LT(QLineF(polylines[0].points.first(), placeOf({0, 0, 0})).length(), 0.01);
}

// Mode 1 is what brings the markers out: the same call with modes 0 and 2 paints nothing.
TEST_F(OverlayPainter, MidpointMarkersNeedTheirModeAndMarkTheHoveredSegment) {
    const drawing::Line triangle = lineOf({{-6, -4, 0}, {6, -4, 0}, {0, 6, 0}}, true);
    EXPECT_TRUE(paint([&](const CadOverlayPainter& p) {
                    p.paintMidpointMarkers({0, 2}, triangle, support::kSite, 2, 0);
                })
                    .shapes()
                    .empty());
    // The closing segment, from the last vertex to the first, is addressed with second index 0.
    const auto paths = paint([&](const CadOverlayPainter& p) {
                           p.paintMidpointMarkers({1}, triangle, support::kSite, 2, 0);
                       }).of(Shape::Path);
    // Two paths for each of the three segments, the inner one second.
    ASSERT_EQ(paths.size(), 6u);
    for (int segment = 0; segment < 3; ++segment) {
        const Shape& inner = paths[2 * std::size_t(segment) + 1];
        // The remainder closes the triangle: segment 2 joins vertices 2 and 0, (0, 6) and (-6,
        // -4), with its middle at (-3, 1).
        const Eigen::Vector3d middle =
            (triangle.vertices[segment].position + triangle.vertices[(segment + 1) % 3].position).cast<double>() / 2;
        // The path starts at the marker's tip, 7 px above the middle of the segment. Screen y
        // grows downwards, hence the +7 that leads back to it.
        const QPointF apex = inner.path.elementAt(0);
        EXPECT_LT(QLineF(apex + QPointF(0, 7), placeOf(middle)).length(), 1e-3) << segment;
        EXPECT_EQ(inner.brush, segment == 2 ? QColor(255, 255, 0, 128) : QColor(Qt::transparent));
    }
}

TEST_F(OverlayPainter, MeasurementsEndInArrowheadsOrStartWithADotForAzimuths) {
    const QPointF p(100, 150), q(250, 150);
    for (const bool azimuth : {false, true}) {
        const auto paths =
            paint([&](const CadOverlayPainter& o) { o.paintMeasurementArrows(p, q, 2, azimuth); }).of(Shape::Path);
        ASSERT_EQ(paths.size(), 2u);
        EXPECT_EQ(paths[1].brush, QColor(0, 0, 0, 128));
        bool curved = false;
        // QPainterPath stores a round dot as curves, while arrowheads consist of straight sides,
        // so a single curve element shows that the dot is there.
        for (int k = 0; k < paths[1].path.elementCount(); ++k)
            curved |= paths[1].path.elementAt(k).isCurveTo();
        EXPECT_EQ(curved, azimuth);
        // The path reaches exactly to q, so the bounds are widened a little against rounding.
        EXPECT_TRUE(paths[1].path.boundingRect().adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(q));
    }
    // An arrowhead has sides of 3w + 10 px, 18 degrees either side of its segment.
    const QPolygonF head = measurementArrowhead(q, p, 16);
    // The size of 16 px is what a line of width 2 gives: 3 * 2 + 10.
    EXPECT_NEAR(QLineF(head[0], head[1]).length(), 16, 1e-9);
    EXPECT_NEAR(QLineF(head[0], head[2]).length(), 16, 1e-9);
    // angleTo() answers between 0 and 360 degrees, so a side turned by -18 degrees reads as 342.
    EXPECT_NEAR(QLineF(q, p).angleTo(QLineF(head[0], head[1])), 360 - 18, 1e-9);
    EXPECT_NEAR(QLineF(q, p).angleTo(QLineF(head[0], head[2])), 18, 1e-9);
}

TEST_F(OverlayPainter, PlaneGuidesLeadToThePlanePointUnlessOnTheSamePixel) {
    // The point lies 3 m straight above its foot on the plane, which the camera sees at another
    // pixel because it is not directly overhead.
    const SnappedPoint above{{Eigen::Vector3f(2, 1, 3), {}}, support::kSite};
    const Eigen::Vector3d foot = support::kSite + Eigen::Vector3d(2, 1, 0);
    const Shapes guide = paint([&](const CadOverlayPainter& p) { p.paintPlaneGuide(std::optional(above), foot); });
    const auto lines = guide.of(Shape::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(QLineF(lines[0].points[1], placeOf({2, 1, 0})).length(), 1e-3);
    EXPECT_EQ(guide.of(Shape::Ellipse).size(), 1u);
    // A plane point only 0.1 mm from the snapped point falls on the same pixel, where a guide
    // would have no length.
    EXPECT_TRUE(paint([&](const CadOverlayPainter& p) {
                    p.paintPlaneGuide(std::optional(above), support::kSite + Eigen::Vector3d(2, 1, 3.0001));
                })
                    .shapes()
                    .empty());
    EXPECT_TRUE(paint([&](const CadOverlayPainter& p) { p.paintPlaneGuide(std::optional(above), std::nullopt); })
                    .shapes()
                    .empty());
}

TEST_F(OverlayPainter, RightAnglesMarkThePerpendicularFootOnSegmentsOfTheWorkingPlane) {
    const drawing::Line line = lineOf({{-10, 0, 0}, {10, 0, 0}, {10, 8, 0}});
    PerpendicularContext context;
    // Dropped from (2, 5), the perpendicular meets the first segment, along y = 0, at (2, 0) and
    // the second, along x = 10, at (10, 5). Both feet lie within their segments.
    context.previousVertex = SnappedPoint{{Eigen::Vector3f(2, 5, 0), {}}, support::kSite};
    const auto markers = [&](const PerpendicularContext& c, const std::vector<int>& modes) {
        return paint(
                   [&](const CadOverlayPainter& p) { p.paintPerpendicularMarkers(c, modes, line, support::kSite, 0); })
            .of(Shape::Polygon);
    };
    const auto drawn = markers(context, {6});
    // Feet on both segments: (2, 0) and (10, 5); each marker is drawn twice, highlighted segment 0 in black.
    ASSERT_EQ(drawn.size(), 4u);
    // Point 0 of the polygon is the corner at the foot. Polygons 0 and 1 belong to segment 0, and
    // 2 and 3 to segment 1.
    EXPECT_LT(QLineF(drawn[0].points[0], placeOf({2, 0, 0})).length(), 1e-3);
    EXPECT_EQ(drawn[1].pen, QColor(Qt::black));
    EXPECT_LT(QLineF(drawn[2].points[0], placeOf({10, 5, 0})).length(), 1e-3);
    EXPECT_EQ(drawn[3].pen, QColor(Qt::darkGray));
    // The arms run along the segment and towards the previous vertex, 32 px long.
    EXPECT_NEAR(QLineF(drawn[0].points[0], drawn[0].points[2]).length(), 32, 1e-3);

    // Without mode 6 there are no markers, whatever the context.
    EXPECT_TRUE(markers(context, {0, 1}).empty());
    PerpendicularContext edited = context;
    // While a stored vertex is being edited the markers stay away even in their mode.
    edited.editsStoredVertex = true;
    EXPECT_TRUE(markers(edited, {6}).empty());
    // On a working plane 3 m above the line nothing is marked; on the line's own plane both are.
    PerpendicularContext planar = context;
    planar.plane = cad::WorkingPlane{support::kSite + Eigen::Vector3d(0, 0, 3), Eigen::Vector3d::UnitZ(), {}};
    EXPECT_TRUE(markers(planar, {6}).empty());
    // Only the plane's point moves, its normal stays, so it is the distance from the plane that
    // decides.
    planar.plane->point = support::kSite;
    EXPECT_EQ(markers(planar, {6}).size(), 4u);
}

TEST_F(OverlayPainter, AConnectorRunsFromTheStartToTheTargetWithAHandleThere) {
    const drawing::Line line = lineOf({{-5, 0, 0}, {5, 0, 0}});
    const SnappedPoint start{{Eigen::Vector3f(5, 0, 0), {}}, support::kSite};
    const SnappedPoint target{{Eigen::Vector3f(9, 0, 0), {}}, support::kSite};
    const Shapes recorder =
        paint([&](const CadOverlayPainter& p) { p.paintLineWithConnector(line, support::kSite, start, target, true); });
    const auto polylines = recorder.of(Shape::Polyline);
    // A single pass here, fainter than the usual halo, and no black core: the black stroke is the
    // connector's.
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0].pen, QColor(255, 255, 255, 96));
    const auto lines = recorder.of(Shape::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(QLineF(lines[0].points[1], placeOf({9, 0, 0})).length(), 1e-3);
    EXPECT_EQ(lines[0].pen, QColor(0, 0, 0, 128));
    // Two handles on the element and one at the target, each drawn twice.
    const auto rects = recorder.of(Shape::Rect);
    // The element's four squares come first, so index 4 is the first of the target's two.
    ASSERT_EQ(rects.size(), 6u);
    EXPECT_EQ(rects[4].points.boundingRect().center(), roundedPlaceOf({9, 0, 0}));
}

} // namespace
