/*
 * Has the painters fill a QGraphicsScene with small made-up orthophotos, contour lines, profiles,
 * control points, drawings and measurements, and compares the items found there with places,
 * colours and texts worked out by hand. Scene coordinates are offsets from the origin passed in: y
 * grows north for a view, which turns it upright itself, and is negated where the mirror flag asks
 * for a page. Items are picked by type in stacking order, so many checks rely on the order in
 * which a painter adds them. Where a label keeps its size on the screen, a QGraphicsView at
 * several zooms supplies the pixels. The last test decodes tiles without a scene, on two different
 * threads.
 */
#include "orthophoto_fixture.h"

#include "view/render2d/composition/geometry_data_painter.h"
#include "view/render2d/composition/scene_painters.h"
#include "view/render2d/items/arrow_item.h"
#include "view/render2d/items/measurement_item.h"
#include "view/render2d/orthophoto/subimage_decoder.h"
#include "view/render2d/orthophoto/tile_item.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QTextDocument>
#include <QThread>

#include <thread>

using namespace render2d_test;

namespace {

// Lists the items of one type from the bottom of the stack to the top, children included, which is
// what lets tests index the result. The cast accepts subclasses too, and the pointers stay owned
// by the scene.
template <class Item>
std::vector<Item*> itemsOf(QGraphicsScene& scene) {
    std::vector<Item*> found;
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder))
        if (auto* typed = dynamic_cast<Item*>(item))
            found.push_back(typed);
    return found;
}

// Corners run counter-clockwise where y grows north, and the first one is not repeated: a line
// made from them is closed by its flag.
QPolygonF square(double side) {
    return QPolygonF({{0, 0}, {side, 0}, {side, side}, {0, side}});
}

} // namespace

// The parameter is the rotation given to the orthophoto. Parameterised tests are registered under
// the prefix Rotations, so the plain test of the same suite name further down stays apart from
// them.
class TileComposition : public testing::TestWithParam<double> {};

TEST_P(TileComposition, PlacesEveryPixelWhereTheViewDoes) {
    const double rotation = GetParam();
    // The size is no multiple of 128, so the last column and row hold smaller tiles: 300 leaves 44
    // and 200 leaves 72.
    const auto orthophoto = markedOrthophoto({300, 200}, 128, {}, 1, rotation);
    const QPointF origin(500003, 4999998);
    for (const bool mirror : {false, true}) {
        QGraphicsScene scene;
        drawDofTilesOnScene(scene, {orthophoto}, mirror, origin);
        const auto tiles = itemsOf<ImageGraphicsItem>(scene);
        ASSERT_EQ(tiles.size(), orthophoto->subimages().size());
        for (const MorvaneDOF::Subimage& tile : orthophoto->subimages()) {
            // The transform at the tile's offset carries the tile's own pixel (0, 0) into the
            // scene, so its translation is where the item's corner has to be.
            const QTransform expected = pixelToSceneTransform(orthophoto->transformAtPixel(tile.offset), origin);
            // Items are matched to tiles by that corner alone, whatever order the painter added
            // them in. A wrong scale or turn still passes here and is caught by the pixels below.
            const auto found = std::ranges::find_if(tiles, [&](const ImageGraphicsItem* item) {
                const QPointF corner = item->sceneTransform().map(QPointF(0, 0));
                return QLineF(corner, mirror ? QPointF(expected.dx(), -expected.dy()) : expected.map(QPointF()))
                           .length() < 1e-9;
            });
            ASSERT_NE(found, tiles.end()) << "tile at " << tile.offset.x() << ", " << tile.offset.y();
            // Three points that are not on one line settle an affine map, so these stand for the
            // whole tile. Row 71 is the last one of the lower tiles, 128 + 72 = 200.
            for (const QPointF pixel : {QPointF(0, 0), QPointF(127, 0), QPointF(5, 71)}) {
                const QPointF world = pixelCentre(*orthophoto, pixel + tile.offset);
                // Whole item coordinates fall on pixel centres, not on pixel corners, so an item
                // that left out the half pixel would be off by half a pixel here.
                const QPointF scene = (*found)->sceneTransform().map(pixel);
                const QPointF wanted =
                    mirror ? QPointF(world.x() - origin.x(), -(world.y() - origin.y())) : world - origin;
                EXPECT_LT(QLineF(scene, wanted).length(), 1e-6);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rotations, TileComposition, testing::Values(0.0, 25.0));

TEST(TileComposition, ExportedPictureShowsTheMarksAtTheirPixels) {
    // One mark lies well inside the first tile, one on the corner where four tiles meet, and one
    // in the last column, so a gap or shift between tiles would show.
    const std::vector<QPoint> marks = {{40, 30}, {128, 128}, {250, 170}};
    const auto orthophoto = markedOrthophoto({300, 200}, 128, marks, 5);
    // Since whole numbers are pixel centres, half a pixel back in both directions is the outer
    // corner of the orthophoto. With it as origin the mirrored scene starts at (0, 0) and grows
    // right and down as a picture does.
    const QPointF origin = pixelCentre(*orthophoto, {-0.5, -0.5});
    QGraphicsScene scene;
    drawDofTilesOnScene(scene, {orthophoto}, true, origin);
    // One picture pixel for each orthophoto pixel, its top-left at the orthophoto's corner.
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        // Source and target have the same proportions, so render fills the picture without
        // borders. The block ends the painter before the picture is read.
        QPainter painter(&picture);
        scene.render(&painter, QRectF(0, 0, 300, 200), QRectF(0, 0, 300 * kPixelSize, 200 * kPixelSize));
    }
    for (const QPoint& mark : marks) {
        // The mark at (40, 30) fills the picture's pixel from 40 to 41 and 30 to 31, so its centre
        // is sought round (40.5, 30.5).
        const auto seen = markCentre(picture, QPointF(mark) + QPointF(0.5, 0.5), 6);
        ASSERT_TRUE(seen);
        EXPECT_NEAR(seen->x(), mark.x() + 0.5, 0.5);
        EXPECT_NEAR(seen->y(), mark.y() + 0.5, 0.5);
    }
}

TEST(ContourComposition, ColoursMajorLevelsAndLabelsLongLines) {
    const CsHandler handler = CsHandler::fromUnit("m", 1);
    MorvaneContourLines::Levels levels;
    // A zigzag with every vertex at 12.5, whatever level it is filed under, so that the label
    // tells which of the two its height comes from.
    const auto line = [](int vertices) {
        MorvaneContourLines::Polyline polyline;
        for (int i = 0; i < vertices; ++i)
            polyline.emplace_back(float(i), float(i % 2), 12.5f);
        return polyline;
    };
    // 10 and -5 are multiples of five and count as major, 11 and -6 do not; the negative pair
    // checks the remainder below zero. Level 10 alone gets a fifth vertex, and with it the one
    // label expected.
    for (const int level : {10, 11, -5, -6})
        levels[level] = {line(level == 10 ? 5 : 4)};
    const auto contours = std::make_shared<MorvaneContourLines>(levels, 0.5, Eigen::Vector3d(500000, 5000000, 100));
    QGraphicsScene scene;
    drawContourLinesOnScene(scene, {contours}, handler, false, true, QPointF(500000, 5000000));
    const auto paths = itemsOf<QGraphicsPathItem>(scene);
    ASSERT_EQ(paths.size(), 4u);
    const QColor brown(165, 82, 0), orange(255, 127, 0);
    // Levels in ascending order: -6, -5, 10, 11.
    EXPECT_EQ(paths[0]->pen().color(), orange);
    EXPECT_EQ(paths[1]->pen().color(), brown);
    EXPECT_EQ(paths[2]->pen().color(), brown);
    EXPECT_EQ(paths[3]->pen().color(), orange);
    EXPECT_DOUBLE_EQ(paths[0]->pen().widthF(), 0.05);
    const auto labels = itemsOf<QGraphicsTextItem>(scene);
    ASSERT_EQ(labels.size(), 1u);
    // The height is the vertices' 12.5 above the origin's 100. Worked out from level 10 and the
    // interval of 0.5 it would have read 105.00.
    EXPECT_EQ(labels[0]->toPlainText(), "112.50");
}

/// Rings round a heap's top that all start on its east side, as traced lines do, would pile their labels up there: a
/// label that would overlap one placed is left out, the thick lines' first, then the longest lines'.
TEST(ContourComposition, LabelsWhereLinesStartTogetherDoNotOverlap) {
    const CsHandler handler = CsHandler::fromUnit("m", 1);
    const auto ring = [](double radius, int level) {
        MorvaneContourLines::Polyline polyline;
        // Steps of 10 degrees; step 36 comes round to the start again, so the ring is closed by a
        // repeated vertex.
        for (int step = 0; step <= 36; ++step) {
            const double angle = step * M_PI / 18;
            polyline.emplace_back(float(radius * std::cos(angle)), float(radius * std::sin(angle)), float(level));
        }
        return polyline;
    };
    MorvaneContourLines::Levels levels;
    // Radii run from 11.7 at level 1 down to 9.3 at level 9, so the starts lie 0.3 apart on the
    // east side, too close for nine labels. Level 5 is the only thick line and level 1 the
    // longest, hence the two texts that must survive.
    for (int level = 1; level <= 9; ++level)
        levels[level] = {ring(12 - 0.3 * level, level)};
    const auto contours = std::make_shared<MorvaneContourLines>(levels, 1, Eigen::Vector3d(500000, 5000000, 100));
    for (const bool mirror : {false, true}) {
        QGraphicsScene scene;
        drawContourLinesOnScene(scene, {contours}, handler, mirror, true, QPointF(500000, 5000000));
        QStringList texts;
        std::vector<QPolygonF> outlines;
        for (const QGraphicsTextItem* label : itemsOf<QGraphicsTextItem>(scene)) {
            texts << label->toPlainText();
            // A text item's bounding rectangle has an empty document margin round the letters. It
            // is taken off, as margins may overlap without harm to reading. The rest is mapped as
            // a polygon because labels are turned along their lines.
            const double margin = label->document()->documentMargin();
            outlines.push_back(label->mapToScene(label->boundingRect().adjusted(margin, margin, -margin, -margin)));
        }
        for (std::size_t first = 0; first < outlines.size(); ++first)
            for (std::size_t second = first + 1; second < outlines.size(); ++second)
                EXPECT_FALSE(outlines[first].intersects(outlines[second]))
                    << texts[int(first)].toStdString() << " and " << texts[int(second)].toStdString();
        EXPECT_TRUE(texts.contains("105.00")) << "the thick line's";
        EXPECT_TRUE(texts.contains("101.00")) << "the longest line's";
        EXPECT_GE(texts.size(), 3) << "a label is left out only where it would overlap";
        // If all nine labels fitted, the case would not exercise the choice between them.
        EXPECT_LT(texts.size(), 9);
    }
}

/// A label along a line that runs west would read upside down: on the screen and on the page every contour's height and
/// profile's name reads left to right and upright, over the stretch of its line that the label of a line drawn the
/// other way would cover.
TEST(LineLabelComposition, ReadLeftToRightAndUprightAlongTheStartOfTheirLineWhicheverWayItRuns) {
    const CsHandler handler = CsHandler::fromUnit("m", 1);
    const QPointF origin(500000, 5000000);
    for (const double heading : {0.0, 60.0, 90.0, 120.0, 180.0, 225.0, 270.0, 330.0}) {
        // fromPolar measures angles for a y axis that points down, so a heading of 90 gives (0,
        // -2). The sign of y is turned wherever the step is used in world coordinates, which makes
        // 90 run north.
        const QPointF step = QLineF::fromPolar(1, heading).p2() * 2;
        QPolygonF plan;
        MorvaneContourLines::Polyline polyline;
        // Five vertices, since the contour test above gets no label on a line of four.
        for (int vertex = 0; vertex < 5; ++vertex) {
            const QPointF at = QPointF(3, 4) + vertex * QPointF(step.x(), -step.y());
            // The profile takes its plan in world coordinates, while the contour line stores
            // floats relative to the origin of its set. Both describe the same line.
            plan << origin + at;
            polyline.emplace_back(float(at.x()), float(at.y()), 7.25f);
        }
        MorvaneContourLines::Levels levels;
        levels[1] = {polyline};
        const auto contours =
            std::make_shared<MorvaneContourLines>(levels, 1, Eigen::Vector3d(origin.x(), origin.y(), 0));
        auto profile = std::make_shared<MorvaneProfile>();
        profile->definitionLine = plan;
        profile->setName("P1");
        for (const bool mirror : {false, true}) {
            QGraphicsScene scene;
            drawContourLinesOnScene(scene, {contours}, handler, mirror, true, origin);
            drawProfilesOnScene(scene, {profile}, mirror, true, origin);
            const auto labels = itemsOf<QGraphicsTextItem>(scene);
            ASSERT_EQ(labels.size(), 2u);
            for (const QGraphicsTextItem* label : labels) {
                const std::string what = label->toPlainText().toStdString() + " along a line heading " +
                                         std::to_string(int(heading)) + (mirror ? " on the page" : " on the screen");
                // As seen: the page keeps the scene's axes, the screen shows the scene with y turned north.
                const QTransform seen = label->sceneTransform() * QTransform::fromScale(1, mirror ? 1 : -1);
                // The images of the label's unit vectors, with the translation taken out: where
                // its text runs and where the foot of its letters points, on axes with y down.
                const QPointF forward = seen.map(QLineF(0, 0, 1, 0)).p2() - seen.map(QPointF());
                const QPointF down = seen.map(QLineF(0, 0, 0, 1)).p2() - seen.map(QPointF());
                // On a vertical line this is 0 but for rounding, hence the small tolerance; the
                // text may then run up or down.
                EXPECT_GT(forward.x(), -1e-9) << what << " reads right to left";
                // The cross product keeps its sign under a turn and changes it under a reflection.
                // A label that runs up the page has forward (0, -1) and down (1, 0), which gives
                // 1.
                EXPECT_GT(forward.x() * down.y() - forward.y() * down.x(), 0) << what << " is mirrored";
                EXPECT_GE(down.y(), -1e-9) << what << " is upside down";
                // Its centre lies beside the line's first stretch, not behind its start.
                const QPointF centre = label->mapToScene(label->boundingRect().center());
                const QPointF start = mirror ? QPointF(3, -4) : QPointF(3, 4);
                // The same direction as the line in the scene's axes: the page negates the world's
                // y, which cancels the sign turned for the heading.
                const QPointF along = mirror ? QPointF(step.x(), step.y()) : QPointF(step.x(), -step.y());
                // Projects the centre on the line and counts in steps between vertices: 0 is the
                // start, 4 the fifth and last vertex, 8 m further on.
                const double ahead = QPointF::dotProduct(centre - start, along) / QPointF::dotProduct(along, along);
                EXPECT_GT(ahead, 0) << what;
                EXPECT_LT(ahead, 4) << what;
            }
        }
    }
}

TEST(GroundControlPointComposition, ColoursByRoleAndLeavesOutUntriangulatedPoints) {
    Bundle bundle;
    bundle.setRendered(true);
    // The prior holds the point's name, role and target size, the other map its triangulated
    // position; both are keyed by the same id. A point with control set is the one expected in
    // green.
    const auto addPoint = [&](std::uint64_t id, bool validation, double x, double diameter) {
        bundle.ground_control_points[id].position = {x, 5000000, 10};
        bundle.ground_control_points_prior[id] = {.position = {x, 5000000, 10},
                                                  .name = QString("P%1").arg(id),
                                                  .control = validation,
                                                  .parameters = std::make_shared<CircleGCPParameters>(diameter)};
    };
    addPoint(1, false, 500000, 0.4);
    addPoint(2, true, 500010, 0);
    addPoint(3, false, 500020, 0.4);
    // The prior of point 3 keeps its valid position, so falling back on it would draw the point
    // and bring six discs instead of four.
    bundle.ground_control_points[3].position.setConstant(std::numeric_limits<double>::quiet_NaN());
    QGraphicsScene scene;
    drawGroundControlPointsOnScene(scene, bundle, false, QPointF(500000, 5000000));
    // Two discs belong to each drawn point, so indices 0 and 2 are the first discs of points 1 and
    // 2. Their widths are 0.75 of the target: 0.3 for 0.4, and 0.75 for a size of 0.
    const auto discs = itemsOf<QGraphicsEllipseItem>(scene);
    ASSERT_EQ(discs.size(), 4u);
    EXPECT_EQ(discs[0]->brush().color(), QColor(255, 128, 0)) << "a control point";
    EXPECT_NEAR(discs[0]->rect().width(), 0.75 * 0.4, 1e-12);
    EXPECT_EQ(discs[2]->brush().color(), QColor(128, 255, 0)) << "a validation point";
    EXPECT_NEAR(discs[2]->rect().width(), 0.75, 1e-12) << "a target of no size is drawn as one of 1";
    EXPECT_NEAR(discs[2]->rect().center().x(), 10, 1e-9);
    for (const QGraphicsEllipseItem* disc : discs)
        EXPECT_TRUE(std::isfinite(disc->rect().center().x()));
}

// Holds one drawing whose default layer is visible and has a known line weight. Tests add objects
// with vertices relative to m_origin, then hand m_data to the painter; the data starts afresh for
// each test but not for each pass of a loop inside one.
class CadComposition : public testing::Test {
protected:
    CadComposition() {
        m_data.setRendered(true);
        // A copy of the layer, so the changes count only once setLayer has written them back.
        drawing::Layer layer = m_data.layer(MorvaneGeometryData::kDefaultLayer);
        layer.visible = true;
        layer.lineWeight = 3;
        m_data.setLayer(MorvaneGeometryData::kDefaultLayer, layer);
    }

    drawing::Line polyline(bool closed) {
        drawing::Line line = m_data.createLine();
        for (const QPointF& corner : square(10))
            line.appendVertex({float(corner.x()), float(corner.y()), 1});
        // The fourth side exists through this flag alone; an open line has the same four vertices
        // and three sides.
        line.closed = closed;
        return line;
    }

    const CsHandler m_handler = CsHandler::fromUnit("m", 1);
    const Eigen::Vector3d m_origin{500000, 5000000, 100};
    MorvaneGeometryData m_data;
};

TEST_F(CadComposition, FillsAndLabelsClosedLinesOnly) {
    m_data.addLine(polyline(true), m_origin);
    m_data.addLine(polyline(false), m_origin);
    QGraphicsScene scene;
    drawGeometryDataOnScene(scene, m_data, m_handler, false, false, m_origin, false);
    // The closed line comes first with its area label straight after it, then the open line, which
    // gets neither fill nor label.
    const auto paths = itemsOf<QGraphicsPathItem>(scene);
    ASSERT_EQ(paths.size(), 3u) << "two lines and one area label";
    EXPECT_EQ(paths[0]->brush().color().alpha(), 128);
    EXPECT_EQ(paths[1]->brush().color().alpha(), 255) << "the label is white";
    EXPECT_EQ(paths[2]->brush().color(), QColor(Qt::transparent));
    // The middle of the square of side 10.
    EXPECT_NEAR(paths[1]->pos().x(), 5, 0.2);
    EXPECT_NEAR(paths[1]->pos().y(), 5, 0.2);
}

TEST_F(CadComposition, DarkViewDrawsBlackWhiteAndPrintUsesWorldWidths) {
    m_data.addLine(polyline(false), m_origin);
    QGraphicsScene onScreen;
    // Screen and print are both drawn with the dark setting on, so the difference in colour comes
    // from printing. A cosmetic pen keeps its width in pixels at any zoom; the printed one is in
    // scene units and scales with the page.
    drawGeometryDataOnScene(onScreen, m_data, m_handler, false, true, m_origin, false);
    const QPen screenPen = itemsOf<QGraphicsPathItem>(onScreen).front()->pen();
    EXPECT_EQ(screenPen.color(), QColor(Qt::white));
    EXPECT_TRUE(screenPen.isCosmetic());
    QGraphicsScene printed;
    drawGeometryDataOnScene(printed, m_data, m_handler, true, true, m_origin, true);
    const QPen printPen = itemsOf<QGraphicsPathItem>(printed).front()->pen();
    EXPECT_EQ(printPen.color(), QColor(Qt::black));
    EXPECT_FALSE(printPen.isCosmetic());
    EXPECT_NEAR(printPen.widthF(), 0.2, 1e-9);
}

TEST_F(CadComposition, StacksThePointLabelsAndSkipsHiddenLayers) {
    drawing::Point point = m_data.createPoint();
    point.location = {3, 4, 2.5f};
    point.name = "A";
    point.code = "tree";
    m_data.addPoint(point, m_origin);
    // Its layer 77 is not among those handed to restore, so it has no visible layer and must not
    // be drawn.
    drawing::Point lost = m_data.createPoint();
    lost.layerId = 77;
    // Replaces the whole contents, taking the origin and layers back from m_data. The origin was
    // set by adding the point above, so that call has to come first.
    m_data.restore({m_data.origin(), 0, m_data.layers(), {}, {}, {point, lost}, {}});
    QGraphicsScene scene;
    // Heights are shown above the origin's z; a view passes 0.
    drawGeometryDataOnScene(scene, m_data, m_handler, false, false, {m_origin.x(), m_origin.y(), 0}, false);
    EXPECT_EQ(itemsOf<QGraphicsEllipseItem>(scene).size(), 1u);
    const auto labels = itemsOf<QGraphicsTextItem>(scene);
    ASSERT_EQ(labels.size(), 3u);
    // y grows north in a scene that is not mirrored, so the larger value is higher on the screen:
    // the name on top, the height in the middle, the code below. The height is 100 + 2.5 - 0.
    std::map<QString, double> heights;
    for (const QGraphicsTextItem* label : labels)
        heights[label->toPlainText()] = label->pos().y();
    ASSERT_TRUE(heights.contains("102.500"));
    EXPECT_GT(heights["A"], heights["102.500"]);
    EXPECT_GT(heights["102.500"], heights["tree"]);
}

TEST_F(CadComposition, MeasurementsAreLabelledInTheDisplayUnit) {
    drawing::Measurement measurement = m_data.createMeasurement();
    measurement.appendVertex({0, 0, 0});
    measurement.appendVertex({12.3456f, 0, 0});
    measurement.displayDist2d = true;
    // Switched off so that the label holds a single value: 12.3456 m are 40.504 ft.
    measurement.displayDist3d = false;
    const CsHandler feet = CsHandler::fromUnit("ft", 0.3048);
    EXPECT_EQ(MeasurementGraphicsItem::segmentLabel(measurement, 0, 1, feet),
              QString::number(12.3456f / 0.3048, 'f', 3) + " ft");
    measurement.displayAzimuth = true;
    // With both ends in one place the segment has no direction, and the label must say so after
    // the angle sign instead of giving a number. The azimuth is the last value of the label.
    measurement.vertices[1].position = {0, 0, 0};
    EXPECT_THAT(MeasurementGraphicsItem::segmentLabel(measurement, 0, 1, feet).toStdString(),
                testing::EndsWith(QString(QChar(0x2220)).toStdString() + "N/A"));
}

/// In the orthophoto's view and its print, a text's capitals are as tall as its height, and the point that its
/// justification names lies at its anchor, as the drawing that it came from has it; aligned and fitted texts span from
/// position to alignment point.
TEST_F(CadComposition, TextsAreDrawnToScaleWithTheirJustificationsPointAtTheirAnchor) {
    using H = drawing::TextHorizontal;
    using V = drawing::TextVertical;
    const Eigen::Vector3f anchor(20, 30, 0);
    // Six capitals are taken to be about 6 m wide at a height of 1, so a centred text runs from -3
    // to 3. Right and top at 90 degrees has its letters' tops facing west and its end at the
    // anchor: the box lies from 0 to 1 east of the anchor and reaches south from it. Fit stretches
    // the letters to 8 m and keeps their height; Aligned leaves the height open.
    const struct {
        H horizontal;
        V vertical;
        float rotation;
        QPointF expectedLeftBottom; ///< Of the letters' box, from the anchor, in metres; NaN where not known.
        QPointF expectedRightTop;
    } cases[] = {
        {H::Left, V::Baseline, 0, {0, 0}, {NAN, 1}},     {H::Centre, V::Baseline, 0, {-3, 0}, {3, 1}},
        {H::Right, V::Baseline, 0, {NAN, 0}, {0, 1}},    {H::Middle, V::Baseline, 0, {-3, NAN}, {3, NAN}},
        {H::Right, V::Top, 0, {NAN, -1}, {0, 0}},        {H::Centre, V::Middle, 0, {-3, -0.5}, {3, 0.5}},
        {H::Left, V::Bottom, 0, {0, NAN}, {NAN, NAN}},   {H::Right, V::Top, 90, {0, NAN}, {1, 0}},
        {H::Aligned, V::Baseline, 0, {-8, 0}, {0, NAN}}, {H::Fit, V::Baseline, 0, {-8, 0}, {0, 1}},
    };
    // The mirror flag also serves as the print flag below, so the second pass covers both.
    for (const bool mirror : {false, true})
        for (const auto& [horizontal, vertical, rotation, leftBottom, rightTop] : cases) {
            SCOPED_TRACE(
                QString("%1 %2 %3 %4").arg(int(horizontal)).arg(int(vertical)).arg(rotation).arg(mirror).toStdString());
            // The fixture is shared by the cases, and a text left from the last one would add a
            // second path.
            m_data.clear();
            drawing::Text text;
            text.text = "HHHHHH";
            text.height = 1;
            text.rotation = rotation;
            text.horizontal = horizontal;
            text.vertical = vertical;
            const bool stretched = horizontal == H::Aligned || horizontal == H::Fit;
            // A stretched text runs from its position, 8 m west of its alignment point; another keeps an old position.
            text.position = stretched ? anchor - Eigen::Vector3f(8, 0, 0) : anchor - Eigen::Vector3f(40, 40, 0);
            text.alignmentPoint = anchor;
            // A text without justification is placed by its position, so the old one 40 m away
            // would put it far from the anchor.
            if (!text.isJustified())
                text.position = anchor;
            m_data.addText(text, m_origin);
            QGraphicsScene scene;
            drawGeometryDataOnScene(scene, m_data, m_handler, mirror, false, m_origin, mirror);
            const auto paths = itemsOf<QGraphicsPathItem>(scene);
            ASSERT_EQ(paths.size(), 1u);
            QRectF box = paths[0]->sceneBoundingRect();
            // Turns a mirrored box back so that y grows north in both passes. The rectangle's top
            // is then its southern edge, which is why top is compared with the expected bottom.
            if (mirror)
                box = QRectF(box.left(), -box.bottom(), box.width(), box.height());
            box.translate(-anchor.x(), -anchor.y());
            // The capitals' side bearings keep them a little inside their advance, the more where it is stretched.
            const double side = stretched ? 0.25 : 0.15;
            const auto near = [&](double actual, double expected, double tolerance) {
                if (!std::isnan(expected)) {
                    EXPECT_NEAR(actual, expected, tolerance);
                }
            };
            near(box.left(), leftBottom.x(), side);
            near(box.top(), leftBottom.y(), side);
            near(box.right(), rightTop.x(), side);
            near(box.bottom(), rightTop.y(), side);
            // A text turned by 90 degrees has its length as the height of the box, and an aligned
            // one has no fixed height.
            if (rotation == 0 && horizontal != H::Aligned) {
                EXPECT_NEAR(box.height(), 1, 0.02) << "the capitals are as tall as the text";
            }
        }
}

/// The area label of a closed line keeps its size on the screen; where it would cover a text of the drawing, as a name
/// written across the middle of a rectangle, it stands clear of it at every zoom, and is painted where it is free.
TEST_F(CadComposition, AnAreaLabelStandsClearOfTheDrawingsTexts) {
    drawing::Line rectangle = m_data.createLine();
    for (const Eigen::Vector3f& corner : {Eigen::Vector3f(0, 0, 1), {20, 0, 1}, {20, 10, 1}, {0, 10, 1}})
        rectangle.appendVertex(corner);
    rectangle.closed = true;
    m_data.addLine(rectangle, m_origin);
    drawing::Text name;
    name.text = "Depo A";
    name.height = 1;
    name.horizontal = drawing::TextHorizontal::Middle;
    // The very middle of the rectangle of 20 by 10, where the area label would otherwise stand.
    name.position = name.alignmentPoint = {10, 5, 0};
    m_data.addText(name, m_origin);
    for (const double pixelsPerMetre : {4.0, 16.0, 64.0}) {
        SCOPED_TRACE(pixelsPerMetre);
        QGraphicsScene scene;
        drawGeometryDataOnScene(scene, m_data, m_handler, false, true, m_origin, false);
        const auto paths = itemsOf<QGraphicsPathItem>(scene);
        ASSERT_EQ(paths.size(), 3u) << "the line, its area label and the text";
        QGraphicsPathItem* label = paths[1];
        QGraphicsPathItem* text = paths[2];
        QGraphicsView view(&scene);
        view.resize(800, 600);
        // The scene's y grows north and the widget's down, hence the negative factor. The label
        // keeps its size in pixels, so at 4 pixels a metre it covers 16 times the width in metres
        // that it does at 64, and a clearance that works at one zoom need not at another.
        view.setTransform(QTransform::fromScale(pixelsPerMetre, -pixelsPerMetre));
        view.centerOn(10, 5);
        const auto picture = [&] { return view.viewport()->grab().toImage(); };
        // What each of the two paints, as the pixels that it changes.
        const auto paintedBy = [&](QGraphicsItem* shown, QGraphicsItem* hidden) {
            hidden->setVisible(false);
            shown->setVisible(false);
            const QImage without = picture();
            shown->setVisible(true);
            const QImage with = picture();
            hidden->setVisible(true);
            // A null rectangle joined with another gives the other, so the box starts at the first
            // changed pixel and stays null if nothing was painted.
            QRect box;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y))
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        const QRect labelBox = paintedBy(label, text);
        const QRect textBox = paintedBy(text, label);
        // Empty boxes do not intersect, so without this check an item that is not painted at all
        // would pass the next one.
        ASSERT_FALSE(labelBox.isEmpty() || textBox.isEmpty()) << "both are painted";
        EXPECT_FALSE(labelBox.intersects(textBox))
            << "label " << labelBox.x() << "," << labelBox.y() << " " << labelBox.width() << "x" << labelBox.height()
            << ", text " << textBox.x() << "," << textBox.y() << " " << textBox.width() << "x" << textBox.height();
        support::saveScreenshot(picture(), QString("area_label_clear_of_texts_%1").arg(pixelsPerMetre));
    }
}

TEST(MeasurementItem, BuildsArrowsLabelsTotalsAndAreas) {
    const CsHandler handler = CsHandler::fromUnit("m", 1);
    drawing::Measurement triangle;
    // The first segment runs north from the origin to (0, 10), which puts the middle, and so its
    // label, at (0, 5).
    for (const auto& [x, y] : {std::pair(0.f, 0.f), {0.f, 10.f}, {8.f, 0.f}})
        triangle.appendVertex({x, y, 0});
    triangle.closed = true;
    triangle.displayDist2d = triangle.displaySlope = triangle.displayDeltaHeight = triangle.displayAzimuth = true;
    triangle.displayArea2d = triangle.displayArea3d = true;
    const MeasurementGraphicsItem item(triangle, handler, Qt::yellow, 1, true, false);
    // Counts the direct children that are of the type or hold one themselves, since texts sit
    // inside a parent item that carries position and turn. A child holding several counts once.
    // The null pointer passed in only names the type.
    const auto count = [&](auto* typed) {
        using Item = std::remove_pointer_t<decltype(typed)>;
        return std::ranges::count_if(item.childItems(), [](QGraphicsItem* child) {
            if (dynamic_cast<Item*>(child))
                return true;
            return std::ranges::any_of(child->childItems(),
                                       [](QGraphicsItem* grand) { return dynamic_cast<Item*>(grand) != nullptr; });
        });
    };
    EXPECT_EQ(count(static_cast<ArrowGraphicsItem*>(nullptr)), 3) << "the closing segment too";
    EXPECT_EQ(count(static_cast<QGraphicsTextItem*>(nullptr)), 4) << "three segment labels and the totals";
    EXPECT_EQ(count(static_cast<QGraphicsSimpleTextItem*>(nullptr)), 1) << "the areas";
    // The first segment runs north: its label is turned by 270 degrees.
    const QList<QGraphicsItem*> children = item.childItems();
    const auto labelled =
        std::ranges::find_if(children, [](QGraphicsItem* child) { return child->pos() == QPointF(0, 5); });
    ASSERT_NE(labelled, children.end());
    EXPECT_DOUBLE_EQ((*labelled)->rotation(), 270);

    // One vertex makes no segment, so neither arrows nor segment labels appear. No display flag is
    // set here: the totals show by default and stand at the vertex.
    drawing::Measurement single;
    single.appendVertex({3, 4, 0});
    const MeasurementGraphicsItem lone(single, handler, Qt::yellow, 1, true, false);
    EXPECT_TRUE(std::ranges::none_of(
        lone.childItems(), [](QGraphicsItem* child) { return dynamic_cast<ArrowGraphicsItem*>(child) != nullptr; }));
    ASSERT_EQ(lone.childItems().size(), 1);
    EXPECT_EQ(lone.childItems().front()->pos(), QPointF(3, 4));
    const auto* total = dynamic_cast<QGraphicsTextItem*>(lone.childItems().front()->childItems().front());
    ASSERT_TRUE(total);
    EXPECT_THAT(total->toPlainText().toStdString(), testing::HasSubstr(": 0.000 m"));
}

/// A measurement that shows every value of its segments has labels far wider than its segments on the screen, at
/// any zoom, since they keep their size there: the segment label running past the end leaves the totals readable.
TEST(MeasurementItem, TheTotalsAtTheEndStandApartFromTheSegmentLabelsAtEveryZoom) {
    const CsHandler handler = CsHandler::fromUnit("m", 1);
    // One segment running down to the end, then two whose labels could also meet each other. The
    // ends lie at different heights so that slope and height difference have something to show.
    const std::vector<std::vector<Eigen::Vector3f>> shapes{
        {{-5, 2.5f, 0}, {5, 0, 1.5f}},
        {{-7.5f, 0, 0}, {0, 1.5f, 1}, {7.5f, 0, 2.5f}},
    };
    for (std::size_t shape = 0; shape < shapes.size(); ++shape)
        for (const double pixelsPerMetre : {4.0, 16.0, 64.0}) {
            drawing::Measurement measurement;
            for (const Eigen::Vector3f& vertex : shapes[shape])
                measurement.appendVertex(vertex);
            measurement.displayDist2d = measurement.displayDist3d = measurement.displaySlope = true;
            measurement.displayDeltaHeight = measurement.displayAzimuth = true;
            measurement.displayTotalDistance2d = measurement.displayTotalDistance3d = true;
            QGraphicsScene scene;
            // The scene takes ownership in addItem and deletes the item at the end of each pass.
            auto* item = new MeasurementGraphicsItem(measurement, handler, Qt::yellow, 1, true, false);
            scene.addItem(item);
            QGraphicsView view(&scene);
            view.resize(1000, 700);
            view.setTransform(QTransform::fromScale(pixelsPerMetre, -pixelsPerMetre));
            view.centerOn(shapes[shape].back().x(), shapes[shape].back().y());
            const QImage painted = view.viewport()->grab().toImage();
            std::vector<QPolygonF> totals, segments;
            std::vector<QString> texts;
            // A std::function because the lambda calls itself by name to go down through nested
            // items.
            std::function<void(QGraphicsItem*)> collect = [&](QGraphicsItem* parent) {
                for (QGraphicsItem* child : parent->childItems()) {
                    collect(child);
                    const auto* text = dynamic_cast<QGraphicsTextItem*>(child);
                    if (!text)
                        continue;
                    const double margin = text->document()->documentMargin();
                    const QRectF box = text->boundingRect().marginsRemoved(QMarginsF(margin, margin, margin, margin));
                    // deviceTransform accounts for items that ignore the view's scale, which
                    // sceneTransform does not, so the outlines are in pixels as painted and can be
                    // compared at each zoom.
                    const QPolygonF outline = text->deviceTransform(view.viewportTransform()).map(QPolygonF(box));
                    // Totals start with the summation sign, and that is what tells them from
                    // segment labels.
                    const bool total = text->toPlainText().startsWith(QChar(0x2211));
                    (total ? totals : segments).push_back(outline);
                    if (!total)
                        texts.push_back(text->toPlainText());
                }
            };
            collect(item);
            // The distances in plan and in space are two separate texts, and each segment has one
            // label: one for the first shape, two for the second.
            ASSERT_EQ(totals.size(), 2u);
            ASSERT_EQ(segments.size(), shapes[shape].size() - 1);
            for (const QPolygonF& total : totals)
                for (std::size_t at = 0; at < segments.size(); ++at)
                    EXPECT_FALSE(total.intersects(segments[at]))
                        << shape << " at " << pixelsPerMetre << " px/m: a total under " << texts[at].toStdString();
            for (std::size_t at = 1; at < segments.size(); ++at)
                EXPECT_FALSE(segments[at - 1].intersects(segments[at])) << shape << " at " << pixelsPerMetre;
            support::saveScreenshot(painted,
                                    QString("measurement_2d_totals_apart_%1_%2").arg(shape).arg(pixelsPerMetre));
        }
}

namespace {

// Gives the second tile an alpha plane of 7 by 7 beside colours of the tile's full size. The PNG
// itself is valid, so the mismatch comes to light when the two are put together, not when the
// alpha is loaded.
MorvaneDOF::Ptr withDamagedTile(const MorvaneDOF::Ptr& orthophoto) {
    MorvaneDOF::Subimages tiles = orthophoto->subimages();
    CompressedRgbaImageContainer::Component smaller("PNG");
    QImage alpha(7, 7, QImage::Format_Grayscale8);
    alpha.fill(128);
    EXPECT_TRUE(smaller.setImage(alpha));
    EXPECT_TRUE(dynamic_cast<CompressedRgbaImageContainer&>(*tiles[1].image).loadAlphaBytes(smaller.bytes()));
    return MorvaneDOF::create(std::move(tiles), orthophoto->worldInfo(), "damaged");
}

} // namespace

TEST(SubimageDecoding, DeliversEveryTileOnTheCallingThreadAndReportsDamage) {
    const auto orthophoto = markedOrthophoto({300, 200}, 100, {}, 1);
    for (const bool onWorker : {false, true}) {
        std::set<const MorvaneDOF::Subimage*> delivered;
        std::set<QThread*> threads;
        // Starts as text that success cannot produce: the final call sets it to an empty string,
        // so a call that does not come shows as a failure.
        QString error = "not finished";
        // The callbacks write to these locals without a lock, which relies on them running on the
        // calling thread. Nothing runs an event loop afterwards, so the tiles and the final call
        // must have come by the time decodeSubimages returns.
        const auto decode = [&] {
            decodeSubimages(
                {orthophoto},
                [&](const MorvaneDOF::Subimage* tile, const QImage& image) {
                    EXPECT_EQ(image.size(), tile->image->size());
                    delivered.insert(tile);
                    threads.insert(QThread::currentThread());
                },
                [&](const QString& failure) { error = failure; });
        };
        QThread* caller = QThread::currentThread();
        if (onWorker) {
            std::thread worker([&] {
                // A std::thread gets its own QThread object on first asking. After join the
                // pointer is only compared, not followed.
                caller = QThread::currentThread();
                decode();
            });
            // Waits for the worker, so the checks below read the results when nothing else can
            // write them.
            worker.join();
        } else {
            decode();
        }
        EXPECT_EQ(delivered.size(), orthophoto->subimages().size()) << onWorker;
        EXPECT_EQ(threads, std::set<QThread*>{caller}) << onWorker;
        EXPECT_EQ(error, "") << onWorker;
    }
    QGraphicsScene scene;
    // Drawing on a scene has no callback for errors, so a damaged tile has to surface as an
    // exception instead of leaving a hole in the picture.
    EXPECT_THROW(drawDofTilesOnScene(scene, {withDamagedTile(orthophoto)}, true, {}), std::runtime_error);
}
