/// The render batches of a drawing, the texts of its labels and of the info box, and the drawing in a real view.
#include "core/settings/core_settings.h"
#include "core/settings/languages.h"
#include "project/project.h"
#include "support/view/recording_device.h"
#include "support/view/view_fixture.h"
#include "view/cad/overlay/cad_drawing.h"
#include "view/cad/overlay/cad_labels.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/cad/overlay/geometry_data_batches.h"
#include "view/cad/overlay/info_box.h"
#include "view/render/gl/shader_pass.h"
#include "view/widgets/models/display_texts.h"
#include "view/widgets/toolbar/viewer_toolbar.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>

#include <numbers>
#include <sstream>

using namespace RenderUtility;

namespace {

std::shared_ptr<MorvaneGeometryData> drawingWithLayers() {
    auto data = std::make_shared<MorvaneGeometryData>();
    drawing::Layer hidden;
    hidden.setName("hidden");
    hidden.visible = false;
    data->addLayer(hidden);
    return data;
}

drawing::Line lineOf(std::initializer_list<Eigen::Vector3f> vertices, bool closed, int layer = 0) {
    drawing::Line line;
    for (const Eigen::Vector3f& vertex : vertices)
        line.appendVertex(vertex);
    line.closed = closed;
    line.layerId = layer;
    return line;
}

TEST(GeometryBatches, RepeatTheFirstVertexOfClosedLinesAndLeaveOutHiddenLayers) {
    const auto data = drawingWithLayers();
    const Eigen::Vector3d origin(500000, 5100000, 300);
    const Eigen::Vector3f a(0, 0, 0), b(1, 0, 0), c(1, 1, 0.5f);
    data->addLines({lineOf({a, b, c}, true), lineOf({a, b, c}, false), lineOf({a}, true), lineOf({a, b}, false, 1)},
                   origin);
    Eigen::Vector3d scene = Eigen::Vector3d::Zero();
    BatchBounds bounds;
    GeometryDataBatch batch;
    appendGeometryData(data, scene, bounds, batch);
    EXPECT_EQ(scene, data->origin());
    ASSERT_EQ(batch.lineRanges.size(), 3u); // the hidden layer is left out
    EXPECT_EQ(batch.lineRanges[0].count, 4);
    EXPECT_EQ(batch.lines.vertices[3], batch.lines.vertices[0]);
    EXPECT_EQ(batch.lineRanges[1].first, 4);
    EXPECT_EQ(batch.lineRanges[1].count, 3);
    EXPECT_EQ(batch.lineRanges[2].count, 1);
    EXPECT_EQ(batch.lines.elementIndices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(batch.lineWidths, (std::vector<float>{1, 1, 1}));
    // Without any colour, white shows on the dark background.
    EXPECT_EQ(batch.lines.vertices[0].color, RgbColor(255, 255, 255));
    EXPECT_DOUBLE_EQ(bounds.maximum.z(), 0.5);
    // A layer that the drawing does not hold counts as hidden.
    appendLine(data.get(), Eigen::Vector3d::Zero(), lineOf({a, b}, false, 42), 9, batch, bounds, false);
    EXPECT_EQ(batch.lineRanges.size(), 3u);

    // The element on a hidden layer is drawn while it is edited.
    RenderUtility::GeometryDataCurrentItem current;
    current.item = std::make_shared<GeometryDataCurrentItem::LineItem>(data->lines()[3], data->origin(),
                                                                       GeometryDataCurrentItem::LineParams{{true, 3}});
    GeometryDataBatch edited;
    appendCurrentItem(current, data, scene, bounds, edited);
    ASSERT_EQ(edited.lineRanges.size(), 1u);
    EXPECT_EQ(edited.lines.elementIndices, std::vector<int>{3});
}

TEST(GeometryBatches, ColourFallsFromVertexToElementToLayer) {
    EXPECT_EQ(displayColor(std::nullopt, qRgb(0, 0, 0)), qRgba(255, 255, 255, 255));
    EXPECT_EQ(displayColor(qRgb(0, 0, 0), qRgb(10, 20, 30)), qRgba(255, 255, 255, 255));
    EXPECT_EQ(displayColor(qRgb(1, 2, 3), qRgb(10, 20, 30)), qRgba(1, 2, 3, 255));

    auto data = drawingWithLayers();
    drawing::Layer red = data->layer(0);
    red.color = qRgb(255, 0, 0);
    data->setLayer(0, red);
    drawing::Line line = lineOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false);
    line.vertices[1].color = qRgb(0, 0, 255);
    drawing::Line green = line;
    green.color = qRgb(0, 255, 0);
    data->addLines({line, green}, data->origin());
    Eigen::Vector3d scene = Eigen::Vector3d::Zero();
    BatchBounds bounds;
    GeometryDataBatch batch;
    appendGeometryData(data, scene, bounds, batch);
    const auto& v = batch.lines.vertices;
    EXPECT_EQ(v[0].color, RgbColor(255, 0, 0));
    EXPECT_EQ(v[1].color, RgbColor(0, 0, 255));
    EXPECT_EQ(v[3].color, RgbColor(0, 255, 0));
}

TEST(GeometryBatches, CirclesHaveBoundedSegmentCounts) {
    EXPECT_EQ(circleSegmentCount(10, 0.001), 223);
    EXPECT_EQ(circleSegmentCount(0.0001, 0.001), 16);
    EXPECT_EQ(circleSegmentCount(0, 0.001), 16);
    // Beyond the radii where single precision gives up, the count stays finite and bounded.
    for (const double radius : {40000.0, 1e7, 1e12, std::numeric_limits<double>::infinity()}) {
        const int count = circleSegmentCount(radius, 0.001);
        EXPECT_GE(count, 16) << radius;
        EXPECT_LE(count, 1 << 16) << radius;
    }
    drawing::Circle circle;
    circle.radius = 10;
    circle.center = {1, 2, 3};
    const auto outline = tessellateCircle(circle, Eigen::Vector3d(100, 0, 0), RgbColor(1, 2, 3));
    ASSERT_EQ(outline.size(), 224u);
    EXPECT_EQ(outline.front(), outline.back());
    for (const ColoredVertex& vertex : outline) {
        EXPECT_NEAR(std::hypot(vertex.x - 101, vertex.y - 2), 10, 1e-4);
        EXPECT_EQ(vertex.z, 3);
    }
}

TEST(CadDrawing, CircleChordsStayWithinTheScreenTolerance) {
    for (const int segments : {16, 223, 1 << 16})
        for (const double radius : {0.1, 1.0, 3.0, 10.0, 250.0, 1e4, 1e7, std::numeric_limits<double>::infinity()}) {
            const int stride = circleStride(segments, radius);
            const auto strays = [&](int s) { return radius * (1 - std::cos(std::numbers::pi * s / segments)); };
            EXPECT_GE(stride, 1);
            EXPECT_GE(segments / stride, 8) << segments << " " << radius;
            if (stride > 1) {
                EXPECT_LE(strays(stride), kCircleScreenTolerance) << segments << " " << radius;
            }
            if (segments / (stride + 1) >= 8) {
                EXPECT_GT(strays(stride + 1), kCircleScreenTolerance) << segments << " " << radius;
            }
        }
}

TEST(GeometryBatches, TriangulateClosedMeasurementsOnly) {
    auto data = drawingWithLayers();
    drawing::Measurement square;
    for (const Eigen::Vector3f& vertex : {Eigen::Vector3f(0, 0, 0), {1, 0, 0}, {1, 1, 0}, {0, 1, 0}})
        square.appendVertex(vertex);
    square.closed = true;
    drawing::Measurement open = square;
    open.closed = false;
    data->addMeasurements({open, square}, data->origin());
    Eigen::Vector3d scene = Eigen::Vector3d::Zero();
    BatchBounds bounds;
    GeometryDataBatch batch;
    appendGeometryData(data, scene, bounds, batch);
    ASSERT_EQ(batch.measurementTriangleRanges.size(), 2u);
    EXPECT_EQ(batch.measurementTriangleRanges[0].count, 0);
    EXPECT_EQ(batch.measurementTriangleRanges[1].count, 2);
    for (const auto& triangle : batch.measurementTriangles)
        for (std::uint64_t corner : triangle)
            EXPECT_LT(corner, 4u);
    EXPECT_EQ(batch.measurementRanges[1].count, 5);
}

TEST(CadLabels, SegmentTextsFollowTheUnitsAndDecimals) {
    const cadlabels::Units metres;
    const cadlabels::SegmentSwitches all{true, true, true, true, true};
    // 12.345 m to the north-east, 1.234 m up.
    const double leg = 12.345 / std::sqrt(2.0);
    const QVector3D a{0, 0, 0};
    const QVector3D b{float(leg), float(leg), 1.234f};
    EXPECT_EQ(cadlabels::segmentText(a, b, all, metres),
              QString::fromUtf8("12.345 m, 12.407 m, 5.708°, Δ 1.234 m, ∠45.000°"));
    EXPECT_EQ(cadlabels::segmentText({0, 0, 0}, {0, 0, 5}, {false, false, true, false, true}, metres),
              QString::fromUtf8("90.000°, ∠N/A"));
    EXPECT_EQ(cadlabels::segmentText({0, 0, 0}, {-1, 0, 0}, {false, false, false, false, true}, metres),
              QString::fromUtf8("∠270.000°"));
    cadlabels::Units feet;
    feet.lengthSymbol = "ft";
    feet.lengthFactor = 0.3048;
    EXPECT_EQ(cadlabels::segmentText({0, 0, 0}, {12.3456f, 0, 0}, {true}, feet), "40.504 ft");
    EXPECT_EQ(cadlabels::totalText(30, metres), QString::fromUtf8("∑: 30.000 m"));
}

// A view of 600 x 400 with its toolbars as the 3D view places them: the main one at the top left, the navigation one
// down the right edge, and the one of typed lengths along the bottom to its left.
TEST(CadLabels, ABlockUnderAToolbarMovesBesideItWithinTheView) {
    const QRect main(12, 12, 308, 50);
    const QRect navigation(540, 200, 48, 188);
    const QRect typed(300, 340, 228, 48);
    const cadlabels::Clearance clearance{QRect(0, 0, 600, 400), {main, navigation, typed}};
    const struct {
        const char* where;
        QPointF anchor;
        QRectF expected;
    } cases[] = {
        {"clear of every bar: where it is", {100, 200}, {110, 180, 90, 40}},
        {"under the navigation bar: on the anchor's left", {530, 260}, {430, 240, 90, 40}},
        {"under the bar of typed lengths on both sides: above it", {400, 350}, {410, 300, 90, 40}},
        {"under the main bar, no room on the left: below it", {100, 40}, {110, 62, 90, 40}},
        {"under both lower bars: on the left, above the navigation bar", {560, 380}, {460, 160, 90, 40}},
    };
    for (const auto& [where, anchor, expected] : cases) {
        // As the totals lie: 10 px right of their anchor, from 20 px above it to 20 px below.
        const QRectF block(anchor.x() + 10, anchor.y() - 20, 90, 40);
        EXPECT_EQ(cadlabels::clearOfToolbars(block, anchor, clearance), expected) << where;
    }
    const QRectF tall(110, 20, 90, 420);
    EXPECT_EQ(cadlabels::clearOfToolbars(tall, {100, 40}, clearance), tall) << "no place is clear: it stays";
}

TEST(InfoBox, LinesFollowTheAxesAndTheDecimalPlaces) {
    const CsHandler metric = CsHandler::fromUnit("m", 1);
    const InfoData::PointLocation location(Eigen::Vector3f(0.1234f, 0.5f, 0.25f), Origin(500000, 5100000, 312));
    const QStringList plain = infoLines(location, metric);
    ASSERT_EQ(plain.size(), 3);
    EXPECT_TRUE(plain[0].endsWith(": 500000.123 m")) << plain[0].toStdString();
    EXPECT_TRUE(plain[1].endsWith(": 5100000.500 m")) << plain[1].toStdString();
    EXPECT_TRUE(plain[2].endsWith(": 312.250 m")) << plain[2].toStdString();
    CoreSettings::kDecimalPlacesCad.setValue(1);
    EXPECT_TRUE(infoLines(location, metric)[2].endsWith(": 312.2 m") ||
                infoLines(location, metric)[2].endsWith(": 312.3 m"));
    CoreSettings::kDecimalPlacesCad.setValue(3);

    const InfoData::CADPoint codeOnly(Eigen::Vector3f::Zero(), Origin::Zero(), false, false, true, "P1", 12, "TREE");
    EXPECT_EQ(infoLines(codeOnly, metric), QStringList{"TREE"});
    const InfoData::Volume cut(Eigen::Vector3f::Zero(), Origin::Zero(), 310.0, 309.5);
    EXPECT_EQ(infoLines(cut, metric), (QStringList{"Before: 310.000 m", "After: 309.500 m", "Cut: -0.500 m"}));
    const InfoData::Volume level(Eigen::Vector3f::Zero(), Origin::Zero(), 310.0, 310.0);
    EXPECT_EQ(infoLines(level, metric)[2], "Cut: 0.000 m");
}

// French sets a no-break space before the colon of every label, the axes' letters as the volume's words.
TEST(InfoBox, FrenchLinesSpaceTheirColons) {
    RunningLanguage french;
    french.load(":/translations/i18n_fr.qm");
    const CsHandler metric = CsHandler::fromUnit("m", 1);
    const InfoData::PointLocation location(Eigen::Vector3f::Zero(), Origin(500000, 5100000, 312));
    const InfoData::Volume cut(Eigen::Vector3f::Zero(), Origin::Zero(), 310.0, 309.5);
    for (const QStringList& lines : {infoLines(location, metric), infoLines(cut, metric)}) {
        ASSERT_EQ(lines.size(), 3);
        for (const QString& line : lines)
            EXPECT_TRUE(QRegularExpression(QString::fromUtf8("^[^:]*\\S\u00A0: [^:]*$")).match(line).hasMatch())
                << line.toStdString();
    }
}

class CadInAView : public support::ViewFixture {
protected:
    /// Where the tool bar along the view's right edge stands.
    QRect sideToolbar() const {
        const QvViewerToolbar* side = nullptr;
        for (const QvViewerToolbar* bar : view->findChildren<QvViewerToolbar*>())
            if (bar->isVisible() && bar->height() > bar->width())
                side = bar;
        EXPECT_TRUE(side);
        return side ? side->geometry() : QRect();
    }

    /// Puts `measurement` alone in the drawing, selects it, and paints the labels over the view into `device`.
    void paintSelected(const drawing::Measurement& measurement, cad::Controller& controller, QvCadLayer& layer,
                       support::TextRecorder& device) {
        project->geometryData()->clear();
        project->geometryData()->addMeasurement(measurement, support::kSite);
        view->renderCadData(false);
        ASSERT_TRUE(support::waitUntil([&] { return controller.isRunning(); }));
        controller.session().applyAreaSelection(false, {}, {}, {}, {0});
        QPainter painter(&device);
        layer.paintPass(RenderAreaExtension::PainterPass::Drawing, view->camera(), &painter);
    }
    /// Of the measurement labels painted on `device`, in size 10 and bold.
    static QFontMetricsF labelMetrics(support::TextRecorder& device) {
        QFont font = QPainter(&device).font();
        font.setPointSize(10);
        font.setWeight(QFont::Bold);
        return QFontMetricsF(font, &device);
    }
};

TEST_F(CadInAView, DrawsTheDrawingAndPaintsItsLabels) {
    auto controller = std::make_shared<cad::Controller>(project);
    QvCadLayer layer(view.get(), controller);
    MorvaneGeometryData& data = *project->geometryData();
    data.addLine(lineOf({{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}}, false), support::kSite);
    drawing::Circle circle;
    circle.center = {-4, 4, 0};
    circle.radius = 3;
    data.addCircle(circle, support::kSite);
    drawing::Point point;
    point.location = {0, 0, 0};
    point.name = "P1";
    point.code = "TREE";
    data.addPoint(point, support::kSite);
    drawing::Measurement measurement;
    measurement.appendVertex({-6, 6, 0});
    measurement.appendVertex({6, 6, 0});
    data.addMeasurement(measurement, support::kSite);
    view->renderCadData(false);
    lookFrom(40);
    EXPECT_TRUE(isDrawn(Eigen::Vector3d(0, -5, 0)));       // on the line
    EXPECT_TRUE(isDrawn(Eigen::Vector3d(-4, 7, 0)));       // on the circle
    EXPECT_FALSE(isDrawn(Eigen::Vector3d(-2.5, -2.5, 0))); // inside neither
    EXPECT_TRUE(isDrawn(Eigen::Vector3d(0, 6, 0)));        // on the painted measurement
    support::saveScreenshot(view->capture(), "cad_in_a_view");
}

TEST_F(CadInAView, CirclesStayRoundFromNearAndFar) {
    QvCadLayer layer(view.get(), std::make_shared<cad::Controller>(project));
    drawing::Circle circle;
    circle.radius = 3;
    project->geometryData()->addCircle(circle, support::kSite);
    view->renderCadData(false);
    for (const double height : {60.0, 12.0, 5.0}) {
        lookFrom(height);
        const QRectF inner = QRectF(view->rect()).adjusted(3, 3, -3, -3);
        for (int k = 0; k < 24; ++k) {
            const double angle = 2 * std::numbers::pi * (k + 0.5) / 24;
            const Eigen::Vector3d on(3 * std::cos(angle), 3 * std::sin(angle), 0);
            if (const auto at = view->camera().project(support::kSite + on, {}, true); at && inner.contains(*at)) {
                EXPECT_TRUE(isDrawn(on)) << height << " " << k;
            }
        }
        EXPECT_FALSE(isDrawn({0, 0, 0})) << height;
        EXPECT_FALSE(isDrawn({2.4, 0, 0})) << height;
    }
}

/// A label of six capitals 1 m tall, as survey drawings set them beside a point, lies around its point as its
/// justification says: left of it where it is right-justified, below it where it is top-justified, and so on.
TEST_F(CadInAView, TextsLieAroundTheirPointAsTheirJustificationSays) {
    using H = drawing::TextHorizontal;
    using V = drawing::TextVertical;
    QvCadLayer layer(view.get(), std::make_shared<cad::Controller>(project));
    MorvaneGeometryData& data = *project->geometryData();
    const auto drawnWithin = [&](double left, double bottom, double right, double top) {
        const double ratio = view->devicePixelRatioF();
        const QRect area =
            QRectF(placeOf({left, bottom, 0}) * ratio, placeOf({right, top, 0}) * ratio).normalized().toAlignedRect();
        const QImage picture = view->capture().copy(area);
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += picture.pixel(x, y) != support::kViewBackground;
        return drawn > 0;
    };
    const struct {
        H horizontal;
        V vertical;
        std::array<bool, 4> leftRightAboveBelow;
    } cases[] = {
        {H::Left, V::Baseline, {false, true, true, false}},  {H::Centre, V::Baseline, {true, true, true, false}},
        {H::Right, V::Baseline, {true, false, true, false}}, {H::Middle, V::Baseline, {true, true, true, true}},
        {H::Right, V::Top, {true, false, false, true}},      {H::Centre, V::Middle, {true, true, true, true}},
    };
    for (const auto& [horizontal, vertical, expected] : cases) {
        data.clear();
        drawing::Text text;
        text.text = "HHHHHH";
        text.height = 1;
        text.horizontal = horizontal;
        text.vertical = vertical;
        // Where a CAD program found its left end, which a justified text does not go by.
        text.position = text.isJustified() ? Eigen::Vector3f(-30, -30, 0) : Eigen::Vector3f::Zero();
        data.addText(text, support::kSite);
        view->renderCadData(false);
        lookFrom(20);
        const std::array found{drawnWithin(-5, -0.9, -0.3, 0.9), drawnWithin(0.3, -0.9, 5, 0.9),
                               drawnWithin(-5, 0.15, 5, 0.9), drawnWithin(-5, -0.9, 5, -0.15)};
        EXPECT_EQ(found, expected) << int(horizontal) << " " << int(vertical);
        support::saveScreenshot(view->capture(), QString("cad_text_%1_%2").arg(int(horizontal)).arg(int(vertical)));
    }
}

using support::TextRecorder;

TEST_F(CadInAView, SelectedElementsStandOutAndClosedMeasurementsShowTheirAreas) {
    auto controller = std::make_shared<cad::Controller>(project);
    QvCadLayer layer(view.get(), controller);
    MorvaneGeometryData& data = *project->geometryData();
    // Rises 10 m over 10 m to the north: 100 m² in plan, 141.421 m² on the slope.
    drawing::Measurement slope;
    for (const Eigen::Vector3f& vertex :
         {Eigen::Vector3f(-5, -5, 0), Eigen::Vector3f(5, -5, 0), Eigen::Vector3f(5, 5, 10), Eigen::Vector3f(-5, 5, 10)})
        slope.appendVertex(vertex);
    slope.closed = true;
    slope.displayDist2d = true;
    slope.displayArea2d = true;
    slope.displayArea3d = true;
    data.addMeasurement(slope, support::kSite);
    drawing::Measurement open = slope;
    open.closed = false;
    for (drawing::Vertex& vertex : open.vertices)
        vertex.position += Eigen::Vector3f(20, 0, 0);
    data.addMeasurement(open, support::kSite);
    drawing::Point point;
    point.location = {-12, 0, 0};
    point.name = "P1";
    data.addPoint(point, support::kSite);
    view->renderCadData(false);
    lookFrom(80);
    ASSERT_TRUE(support::waitUntil([&] { return controller->isRunning(); }));

    TextRecorder device;
    const auto paint = [&] {
        device.clear();
        QPainter painter(&device);
        layer.paintPass(RenderAreaExtension::PainterPass::Drawing, view->camera(), &painter);
    };
    const QString plan = QString::fromUtf8("100.000 m²");
    const QString onSlope = QString::fromUtf8("141.421 m²");
    paint();
    EXPECT_TRUE(device.find(plan).empty()) << "areas show only while selected";
    EXPECT_TRUE(device.find("P1").empty()) << "the stored labels are painted once, into an image";

    controller->session().applyAreaSelection(false, {}, {}, {0}, {0, 1});
    paint();
    const auto plans = device.find(plan);
    const auto slopes = device.find(onSlope);
    ASSERT_EQ(plans.size(), 1u) << "the open measurement shows no area";
    ASSERT_EQ(slopes.size(), 1u);
    EXPECT_EQ(plans[0].pen, QColor(Qt::white));
    EXPECT_LT(plans[0].at.y(), slopes[0].at.y()) << "the plan area stands above the other";
    QPointF centre;
    for (const drawing::Vertex& vertex : slope.vertices)
        centre += placeOf(vertex.position.cast<double>());
    centre /= 4;
    QFont font = QPainter(&device).font();
    font.setPointSize(10);
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font, &device);
    EXPECT_NEAR(plans[0].at.x() + metrics.horizontalAdvance(plan) / 2, centre.x(), 2);
    EXPECT_NEAR((plans[0].at.y() + slopes[0].at.y()) / 2, centre.y(), 2);

    // Every segment label and the point's name come twice at one place, in translucent white and then black.
    const auto emphasis = [&](const QString& text) {
        std::vector<QColor> pens;
        for (const auto& found : device.find(text))
            pens.push_back(found.pen);
        return pens;
    };
    const std::vector<QColor> whiteThenBlack{QColor(255, 255, 255, 128), QColor(0, 0, 0, 128)};
    EXPECT_EQ(emphasis("P1"), whiteThenBlack);
    // The level segments: two of each measurement.
    std::vector<QColor> levelSegments;
    for (int segment = 0; segment < 4; ++segment)
        levelSegments.insert(levelSegments.end(), whiteThenBlack.begin(), whiteThenBlack.end());
    EXPECT_EQ(emphasis("10.000 m, 10.000 m"), levelSegments);
    view->repaint();
    support::saveScreenshot(view->capture(), "cad_selected_areas");
}

/// Where two short segments meet, their labels, each wider than its segment, would lie over one another: each keeps its
/// values, and one that would cover a label of its element placed before stands on the line's other side or further
/// out.
TEST_F(CadInAView, SegmentLabelsAtACornerOfShortSegmentsStandApart) {
    auto controller = std::make_shared<cad::Controller>(project);
    QvCadLayer layer(view.get(), controller);
    const std::vector<std::vector<Eigen::Vector3f>> shapes{
        {{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}},
        {{0, 0, 0}, {1.2f, 0, 0.3f}, {0, 0.9f, 0}},
        {{-1.5f, 0, 0}, {-0.5f, 0.2f, 0}, {0.5f, 0, 0}, {1.5f, 0.2f, 0}},
    };
    lookFrom(40);
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        drawing::Measurement measurement;
        for (const Eigen::Vector3f& vertex : shapes[shape])
            measurement.appendVertex(vertex);
        measurement.closed = shape == 1;
        measurement.displayDist2d = true;
        measurement.displayDist3d = true;
        TextRecorder device;
        ASSERT_NO_FATAL_FAILURE(paintSelected(measurement, *controller, layer, device));
        const QFontMetricsF metrics = labelMetrics(device);
        QStringList texts;
        std::vector<QPolygonF> outlines;
        for (const TextRecorder::Text& text : device.texts()) {
            if (text.pen != QColor(0, 0, 0, 128) || text.text.startsWith(QChar(0x2211)))
                continue;
            texts << text.text;
            const QPointF at = text.transform.inverted().map(text.at);
            outlines.push_back(text.transform.map(
                QPolygonF(QRectF(at - QPointF(0, metrics.ascent()), metrics.size(Qt::TextSingleLine, text.text)))));
        }
        const std::size_t segments = shapes[shape].size() - (measurement.closed ? 0 : 1);
        ASSERT_EQ(texts.size(), int(segments)) << shape << ": every segment keeps its label";
        for (std::size_t first = 0; first < outlines.size(); ++first)
            for (std::size_t second = first + 1; second < outlines.size(); ++second)
                EXPECT_FALSE(outlines[first].intersects(outlines[second]))
                    << shape << ": " << texts[int(first)].toStdString() << " and " << texts[int(second)].toStdString();
        view->repaint();
        support::saveScreenshot(view->capture(), QString("cad_segment_labels_%1").arg(shape));
    }
}

/// A measurement that shows every value of its segments has labels much wider than its segments: the segment label
/// running past the end leaves the totals there readable, as the measure tool shows them while one measures.
TEST_F(CadInAView, TheTotalsAtTheEndOfAMeasurementStandApartFromItsSegmentLabels) {
    auto controller = std::make_shared<cad::Controller>(project);
    QvCadLayer layer(view.get(), controller);
    lookFrom(40);
    const std::vector<std::vector<Eigen::Vector3f>> shapes{
        {{-1, 0.5f, 0}, {1, 0, 0.3f}},
        {{-1.5f, 0, 0}, {0, 0.3f, 0.2f}, {1.5f, 0, 0.5f}},
    };
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        drawing::Measurement measurement;
        for (const Eigen::Vector3f& vertex : shapes[shape])
            measurement.appendVertex(vertex);
        measurement.displayDist2d = measurement.displayDist3d = measurement.displaySlope = true;
        measurement.displayDeltaHeight = measurement.displayAzimuth = true;
        measurement.displayTotalDistance2d = measurement.displayTotalDistance3d = true;
        TextRecorder device;
        ASSERT_NO_FATAL_FAILURE(paintSelected(measurement, *controller, layer, device));
        const QFontMetricsF metrics = labelMetrics(device);
        std::vector<QPolygonF> totals, segments;
        std::vector<QString> pieces;
        for (const TextRecorder::Text& text : device.texts()) {
            if (text.pen != QColor(0, 0, 0, 128))
                continue;
            const QPointF at = text.transform.inverted().map(text.at);
            const QPolygonF outline = text.transform.map(
                QPolygonF(QRectF(at - QPointF(0, metrics.ascent()), metrics.size(Qt::TextSingleLine, text.text))));
            const bool total = text.text.startsWith(QChar(0x2211));
            (total ? totals : segments).push_back(outline);
            if (!total)
                pieces.push_back(text.text);
        }
        ASSERT_EQ(totals.size(), 2u) << shape;
        // A label may come in pieces, one for each run of a script.
        ASSERT_GE(segments.size(), shapes[shape].size() - 1) << shape;
        for (const QPolygonF& total : totals)
            for (std::size_t piece = 0; piece < segments.size(); ++piece)
                EXPECT_FALSE(total.intersects(segments[piece]))
                    << shape << ": a total under " << pieces[piece].toStdString();
        view->repaint();
        support::saveScreenshot(view->capture(), QString("cad_totals_beside_segment_labels_%1").arg(shape));
    }
}

TEST_F(CadInAView, TheTotalsOfAMeasurementEndingUnderAToolbarAreSeenBesideIt) {
    auto controller = std::make_shared<cad::Controller>(project);
    QvCadLayer layer(view.get(), controller);
    lookFrom(40);
    waitUntilStill();
    const QRect bar = sideToolbar();
    ASSERT_FALSE(bar.isNull());
    // The measurement ends a few pixels inside the bar, halfway down it.
    Eigen::Vector3d end = Eigen::Vector3d::Zero();
    for (int step = 0; step < 10000 && placeOf(end).x() < bar.left() + 4; ++step)
        end.x() += 0.01;
    for (int step = 0; step < 10000 && placeOf(end).y() < bar.center().y(); ++step)
        end.y() -= 0.01;
    ASSERT_TRUE(bar.contains(placeOf(end).toPoint()));
    drawing::Measurement measurement;
    measurement.appendVertex({0, 0, 0});
    measurement.appendVertex(end.cast<float>());
    measurement.displayTotalDistance2d = true;
    measurement.displayTotalDistance3d = true;
    TextRecorder device;
    ASSERT_NO_FATAL_FAILURE(paintSelected(measurement, *controller, layer, device));
    const QFontMetricsF metrics = labelMetrics(device);
    int totals = 0;
    for (const TextRecorder::Text& text : device.texts()) {
        if (!text.text.startsWith(QChar(0x2211)))
            continue;
        ++totals;
        const QRectF drawn(text.at.x(), text.at.y() - metrics.ascent(), metrics.horizontalAdvance(text.text),
                           metrics.height());
        EXPECT_FALSE(drawn.intersects(QRectF(bar)))
            << text.text.toStdString() << " at " << text.at.x() << ", " << text.at.y() << " under the bar at "
            << bar.x() << ", " << bar.y();
        EXPECT_TRUE(QRectF(view->rect()).contains(drawn));
    }
    EXPECT_EQ(totals, 4) << "both totals, each in white and then black";
    view->repaint();
    support::saveScreenshot(view->capture(), "cad_totals_beside_the_toolbar");
}

/// The line tool on, over a grid of cloud points a metre apart.
class LinesOnAGrid : public CadInAView {
protected:
    using Item = RenderUtility::GeometryDataCurrentItem;

    void SetUp() override {
        project->addPointCloud(support::gridCloud(10));
        layer = std::make_unique<QvCadLayer>(view.get(), controller);
        view->setTab(TabMode::Cad);
        lookFrom(40);
        ASSERT_TRUE(support::waitUntil([&] { return controller->isRunning(); }));
        controller->postToolSwitch(cad::Controller::DrawLine);
    }

    /// Moves the pointer to the grid point at `offset` until the tool hovers it.
    void hoverGridPoint(const Eigen::Vector3d& offset) {
        using CloudPoint = cad::HoveredItems::Item<unsigned long long, cad::HoveredItems::PointcloudPointParams>;
        int wiggle = 0;
        ASSERT_TRUE(support::waitUntil([&] {
            view->requestFrame();
            support::moveMouse(*view, placeOf(offset) + QPointF(0.2 * (wiggle++ % 2), 0));
            return layer->cloudAggregator().point.isReady() &&
                   dynamic_cast<const CloudPoint*>(controller->hoveredItem().get());
        }));
    }

    /// Moves the pointer to the grid point at `offset` until the floating vertex of the line being drawn is there.
    void pointAt(const Eigen::Vector3d& offset) {
        int wiggle = 0;
        ASSERT_TRUE(support::waitUntil([&] {
            support::moveMouse(*view, placeOf(offset) + QPointF(0.2 * (wiggle++ % 2), 0));
            const auto vertices = drawnVertices();
            return !vertices.empty() && (vertices.back() - offset).norm() < 1e-4;
        }));
    }

    /// The vertices of the line being drawn, as offsets from the site; none without one.
    std::vector<Eigen::Vector3d> drawnVertices() const {
        std::vector<Eigen::Vector3d> vertices;
        if (const auto* line = controller->currentItem().itemAs<Item::LineVertexItem>())
            for (const drawing::Vertex& vertex : line->element.vertices)
                vertices.push_back(vertex.position.cast<double>() + line->origin - support::kSite);
        return vertices;
    }

    std::shared_ptr<cad::Controller> controller = std::make_shared<cad::Controller>(project);
    std::unique_ptr<QvCadLayer> layer;
};

using DrawnLinesOnAGrid = support::WithOpenGl<LinesOnAGrid>;

std::string describe(const std::vector<Eigen::Vector3d>& vertices) {
    std::ostringstream text;
    for (const Eigen::Vector3d& vertex : vertices)
        text << "(" << vertex.transpose() << ") ";
    return text.str();
}

TEST_F(DrawnLinesOnAGrid, ATypedLengthFixesTheVertexAtThatDistanceAlongThePointer) {
    using support::click, support::keyboardFocus, support::typeKeys, support::waitUntil;
    // Snapped to the grid's points: from (0, 0) towards (3, 4).
    hoverGridPoint({0, 0, 0});
    click(*view, placeOf({0, 0, 0}));
    pointAt({3, 4, 0});
    CADInputWidget* input = layer->inputWidget();
    ASSERT_TRUE(input);
    ASSERT_TRUE(waitUntil([&] { return input->isActive() && input->isVisible(); }));
    // The first digit, typed over the view, opens the field, which takes the keys that follow, a Backspace among them;
    // the Enter gives the view the keys back with the line still open, and a second length runs on from the first
    // towards the pointer.
    const struct {
        std::vector<Qt::Key> keys;
        Eigen::Vector3d fixed;
    } lengths[] = {{{Qt::Key_1, Qt::Key_0, Qt::Key_Return}, {6, 8, 0}},
                   {{Qt::Key_4, Qt::Key_Backspace, Qt::Key_5, Qt::Key_Return}, {3, 4, 0}}};
    for (std::size_t typed = 0; typed < std::size(lengths); ++typed) {
        typeKeys(*view, lengths[typed].keys);
        // Time for what the keys left to the tools' machine.
        support::processEvents();
        EXPECT_EQ(&keyboardFocus(*view), view.get()) << keyboardFocus(*view).metaObject()->className();
        const std::vector<Eigen::Vector3d> vertices = drawnVertices();
        ASSERT_EQ(vertices.size(), typed + 3) << describe(vertices);
        EXPECT_LT((vertices[typed + 1] - lengths[typed].fixed).norm(), 1e-4) << describe(vertices);
        EXPECT_LT((vertices.back() - Eigen::Vector3d(3, 4, 0)).norm(), 1e-4) << describe(vertices);
    }
}

// While another window is active, a move of the pointer over the view leaves a length that is being typed alone.
TEST_F(DrawnLinesOnAGrid, ALengthBeingTypedStaysWhileAnotherWindowIsActive) {
    hoverGridPoint({0, 0, 0});
    support::click(*view, placeOf({0, 0, 0}));
    pointAt({3, 4, 0});
    support::typeKeys(*view, {Qt::Key_1});
    QApplication::setActiveWindow(nullptr);
    pointAt({0, 4, 0});
    QApplication::setActiveWindow(view->window());
    support::typeKeys(*view, {Qt::Key_0, Qt::Key_Return});
    support::processEvents();
    const std::vector<Eigen::Vector3d> vertices = drawnVertices();
    ASSERT_EQ(vertices.size(), 3u) << describe(vertices);
    EXPECT_LT((vertices[1] - Eigen::Vector3d(0, 10, 0)).norm(), 1e-4) << describe(vertices);
}

// On a busy machine the click that starts a line, the pointer's move and the length typed after them wait in one batch,
// and the tools' machine has not taken the click when the first digit comes.
TEST_F(DrawnLinesOnAGrid, KeysTypedBeforeTheToolTookTheClickGoIntoTheLengthFieldInTheirOrder) {
    hoverGridPoint({3, 4, 0});
    hoverGridPoint({0, 0, 0});
    support::click(*view, placeOf({0, 0, 0}));
    support::moveMouse(*view, placeOf({3, 4, 0}));
    support::typeKeys(*view, {Qt::Key_1, Qt::Key_0, Qt::Key_Return});
    support::processEvents();
    const std::vector<Eigen::Vector3d> vertices = drawnVertices();
    ASSERT_EQ(vertices.size(), 3u) << describe(vertices);
    EXPECT_LT(vertices[0].norm(), 1e-4) << describe(vertices);
    EXPECT_LT((vertices[1] - Eigen::Vector3d(6, 8, 0)).norm(), 1e-4) << describe(vertices);
    EXPECT_LT((vertices[2] - Eigen::Vector3d(3, 4, 0)).norm(), 1e-4) << describe(vertices);
    EXPECT_EQ(&support::keyboardFocus(*view), view.get()) << support::keyboardFocus(*view).metaObject()->className();
}

TEST_F(LinesOnAGrid, TheCloudSnapperBecomesReadyAgainForACloudAddedAfterOneWasRemoved) {
    const auto ready = [&] {
        return support::waitUntil([&] {
            view->requestFrame();
            return layer->cloudAggregator().point.isReady();
        });
    };
    ASSERT_TRUE(ready());
    project->removePointClouds(project->pointClouds().objects());
    project->addPointCloud(support::gridCloud(10));
    EXPECT_TRUE(ready());
}

TEST_F(DrawnLinesOnAGrid, ThePointSnappingSwitchPicksCloudPointsAndShowsTheirCoordinates) {
    QStatusBar statusBar;
    layer->setStatusBar(&statusBar);
    QPushButton snapping("Point snapping");
    model.mirror(&snapping, &MorViewModel::pointSnapping);
    snapping.show();
    view->renderPointClouds(false);
    lookFrom(40);
    ASSERT_TRUE(support::waitUntil([&] { return controller->currentTool() == cad::Controller::DrawLine; }));

    support::clickOn(snapping);
    ASSERT_TRUE(support::waitUntil([&] { return controller->currentTool() == cad::Controller::PointSnapping; }));
    const QString expected = coordinatesText(csHandler, support::kSite + Eigen::Vector3d(3, 4, 0));
    EXPECT_THAT(expected.toStdString(), testing::HasSubstr("500003.123 m"));
    int wiggle = 0;
    EXPECT_TRUE(support::waitUntil([&] {
        view->requestFrame();
        support::moveMouse(*view, placeOf({3, 4, 0}) + QPointF(0.2 * (wiggle++ % 2), 0));
        return statusBar.currentMessage() == expected;
    })) << statusBar.currentMessage().toStdString();

    support::clickOn(snapping);
    EXPECT_TRUE(support::waitUntil([&] { return controller->currentTool() == cad::Controller::NoTool; }));

    // Greying the switch out changes no tool.
    controller->postToolSwitch(cad::Controller::DrawLine);
    ASSERT_TRUE(support::waitUntil([&] { return controller->currentTool() == cad::Controller::DrawLine; }));
    model.setPointSnappingEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(controller->currentTool() == cad::Controller::DrawLine);
}

/// Writes down the passes of each frame, as "g1" for `GlPass::Drawing` and "p0" for `PainterPass::Drawing`.
class PassLog final : public RenderAreaExtension {
public:
    void renderPass(GlPass pass, const QvRenderAreaCamera&) override { log += "g" + QString::number(int(pass)); }
    void paintPass(PainterPass pass, const QvRenderAreaCamera&, QPainter*) override {
        log += "p" + QString::number(int(pass));
    }

    QString log;
};

/// How many pixels of a square around `centre` differ between two frames.
int changedAround(const QImage& before, const QImage& after, QPoint centre, int reach) {
    int changed = 0;
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y)
        for (int x = centre.x() - reach; x <= centre.x() + reach; ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    return changed;
}

// The view's readying paints each thing first writing no colours and then writing them, which makes the driver's code
// of its fragment stage for frames. The layer readied a marker at a paint, so that the paint writing colours came to
// the next marker, and the markers painted writing no colours alone had their code made in frames on show. Each of the
// layer's readying paints is now painted both ways, and the outline and the fill of a marker, which the painter draws
// with programs of their own, at paints of their own.
TEST_F(CadInAView, TheReadyingPaintsEachMarkerPartAndTheInfoBoxWritingNoColoursAndThenColours) {
    QvCadLayer layer(view.get(), std::make_shared<cad::Controller>(project));
    view->renderCadData(false);
    TextRecorder device;
    const auto paint = [&](bool writes) {
        ShaderPass::setReadying(true);
        ShaderPass::setReadyingWritesColours(writes);
        {
            QPainter painter(&device);
            layer.paintPass(RenderAreaExtension::PainterPass::InfoBox, view->camera(), &painter);
        }
        ShaderPass::setReadyingWritesColours(true);
        ShaderPass::setReadying(false);
        return device.takeShapes();
    };
    std::vector<QStringList> readied;
    for (int at = 0; at < 4; ++at) {
        SCOPED_TRACE(at);
        const QStringList unwritten = paint(false);
        readied.push_back(paint(true));
        EXPECT_EQ(unwritten, readied.back());
    }
    EXPECT_EQ(readied[0], QStringList{"ellipse outlined"});
    EXPECT_EQ(readied[1], QStringList{"ellipse filled"});
    EXPECT_EQ(readied[2], QStringList({"path outlined filled", "path filled"})); // The box, and its text.
    EXPECT_EQ(readied[3], QStringList());
}

/// Where white is painted over black.
QRect whiteArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 250)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The info box of a point near the bottom or the right of the view was drawn below or right of it, past the view's
// edge, and showed its first line only. It is whole wherever the point is.
TEST_F(CadInAView, TheInfoBoxIsWholeWhereverThePointIs) {
    // Wide enough for the box on either side of a point beside the right tool bar whatever the font: at 400 px a box of
    // 173 px, as some systems' fonts make it, has no place there that is whole, clear of both tool bars and beside the
    // point.
    view->resize(560, 300);
    QvCadLayer layer(view.get(), std::make_shared<cad::Controller>(project));
    lookFrom(40);
    waitUntilStill();
    const QSize size = view->size();
    const auto boxFor = [&](const Eigen::Vector3d& offset) {
        Q_EMIT layer.infoDataChanged(std::make_shared<InfoData::PointLocation>(offset.cast<float>(), support::kSite));
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            layer.paintPass(RenderAreaExtension::PainterPass::InfoBox, view->camera(), &painter);
        }
        return whiteArea(image);
    };
    // An offset that lies `inset` pixels from the right and the bottom edges, where asked.
    const auto nearEdges = [&](bool right, bool bottom) {
        Eigen::Vector3d offset = Eigen::Vector3d::Zero();
        for (int step = 0; step < 10000 && right && placeOf(offset).x() < size.width() - 8; ++step)
            offset.x() += 0.01;
        for (int step = 0; step < 10000 && bottom && placeOf(offset).y() < size.height() - 8; ++step)
            offset.y() -= 0.01;
        return offset;
    };
    // In the left half, where the tool bars along the view's right edge are not in the way.
    Eigen::Vector3d roomy = Eigen::Vector3d::Zero();
    for (int step = 0; step < 10000 && placeOf(roomy).x() > size.width() / 4; ++step)
        roomy.x() -= 0.01;
    const QRect middle = boxFor(roomy);
    ASSERT_FALSE(middle.isEmpty());
    EXPECT_GT(middle.left(), placeOf(roomy).x()) << "right of the point where there is room";
    for (const auto& [right, bottom] : {std::pair{false, true}, {true, false}, {true, true}}) {
        SCOPED_TRACE(std::string(right ? "right " : "") + (bottom ? "bottom" : ""));
        const Eigen::Vector3d offset = nearEdges(right, bottom);
        const QRect box = boxFor(offset);
        EXPECT_EQ(box.size(), middle.size());
        EXPECT_TRUE(QRect(QPoint(), size).contains(box));
        EXPECT_FALSE(box.contains(placeOf(offset).toPoint())) << "the box leaves the point in sight";
    }
    // Left of the tool bar along the view's right edge, so near that the box, whole inside the view on the point's
    // right, would lie under the bar.
    const QRect bar = sideToolbar();
    ASSERT_FALSE(bar.isNull());
    Eigen::Vector3d offset = Eigen::Vector3d::Zero();
    for (int step = 0; step < 10000 && placeOf(offset).x() < bar.left() - middle.width(); ++step)
        offset.x() += 0.01;
    for (int step = 0; step < 10000 && placeOf(offset).x() > bar.left() - middle.width(); ++step)
        offset.x() -= 0.01;
    for (int step = 0; step < 10000 && placeOf(offset).y() < bar.top() - middle.height() / 2; ++step)
        offset.y() -= 0.01;
    const QRect beside = boxFor(offset);
    EXPECT_EQ(beside.size(), middle.size());
    EXPECT_FALSE(beside.intersects(bar)) << "under the tool bar at " << bar.x() << ", " << bar.y() << ": box at "
                                         << beside.x() << ", " << beside.y();
    EXPECT_FALSE(beside.contains(placeOf(offset).toPoint()));
}

// In the volumes tab the volume tool hovers the volume's surfaces; the marker and the info box of the hover are
// painted there, and a frame that only they change starts from the kept scene.
TEST_F(CadInAView, TheVolumesTabPaintsOnlyTheHoverOverTheKeptScene) {
    using support::moveMouse, support::waitUntil;
    using TrianglePoint = cad::HoveredItems::Item<unsigned long long, cad::HoveredItems::TrianglePointParams>;
    auto controller = std::make_shared<cad::Controller>(project);
    QvCadLayer layer(view.get(), controller);
    project->addVolume(support::wedgeVolume(qRgb(90, 90, 90)));
    view->setTab(TabMode::Volumes);
    lookFrom(40);
    // Until the camera has settled its frames are moving ones, and the first still frame draws the whole scene again.
    ASSERT_TRUE(waitUntil([&] { return !view->isCameraMoving(); }));
    ASSERT_TRUE(waitUntil([&] { return controller->isRunning(); }));
    controller->postToolSwitch(cad::Controller::VolumeSurface);
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::VolumeSurface; }));
    PassLog passes;
    view->addExtension(&passes);

    const QPointF off = placeOf({16, 0, 0});
    const QPointF on = placeOf({4, 3, 0});
    const QPoint pixel = (on * view->devicePixelRatioF()).toPoint();
    moveMouse(*view, off);
    const QImage plain = view->capture();
    const auto hovers = [&] { return dynamic_cast<const TrianglePoint*>(controller->hoveredItem().get()) != nullptr; };
    int wiggle = 0;
    ASSERT_TRUE(waitUntil([&] {
        moveMouse(*view, on + QPointF(0.2 * (wiggle++ % 2), 0));
        return hovers();
    }));
    ASSERT_TRUE(waitUntil([&] { return changedAround(plain, view->capture(), pixel, 8) > 0; }))
        << "the marker of the hovered point";
    support::saveScreenshot(view->capture(), "volume_hover");

    // Another point of the surface: its frame draws none of the lasting scene again.
    passes.log.clear();
    moveMouse(*view, on + QPointF(3, 0));
    ASSERT_TRUE(waitUntil([&] {
        view->capture();
        return passes.log.contains("p0");
    }));
    EXPECT_FALSE(passes.log.contains("g1")) << passes.log.toStdString();
    EXPECT_TRUE(hovers());

    // Leaving the volume, or leaving the tool, takes the marker and the info box away.
    moveMouse(*view, off);
    ASSERT_TRUE(waitUntil([&] { return !controller->hoveredItem(); }));
    EXPECT_TRUE(view->capture() == plain);
    ASSERT_TRUE(waitUntil([&] {
        moveMouse(*view, on + QPointF(0.2 * (wiggle++ % 2), 0));
        return hovers();
    }));
    controller->postToolSwitch(cad::Controller::NoTool);
    ASSERT_TRUE(waitUntil([&] { return !controller->hoveredItem(); }));
    EXPECT_TRUE(view->capture() == plain);
}

} // namespace

// Back on a vertex that a click has just placed, as when an outline is closed, the box shows that vertex, not the
// last position that it showed before.
TEST_F(DrawnLinesOnAGrid, TheInfoBoxShowsAVertexJustPlacedWhenThePointerComesBackToIt) {
    using support::click, support::moveMouse, support::waitUntil;
    std::shared_ptr<InfoData::AbstractData> shown;
    QObject::connect(layer.get(), &QvCadLayer::infoDataChanged,
                     [&](std::shared_ptr<InfoData::AbstractData> info) { shown = std::move(info); });
    moveMouse(*view, placeOf({0, 0, 0}));
    ASSERT_TRUE(waitUntil([&] {
        view->requestFrame();
        return layer->cloudAggregator().point.isReady();
    }));
    const auto linesOf = [&](const Eigen::Vector3d& offset) {
        return infoLines(InfoData::PointLocation(offset.cast<float>(), support::kSite), csHandler);
    };
    const auto boxLines = [&] { return shown ? infoLines(*shown, csHandler) : QStringList(); };
    // Until the box shows `offset`, or for five seconds.
    const auto hover = [&](const Eigen::Vector3d& offset) {
        int wiggle = 0;
        (void)waitUntil(
            [&] {
                moveMouse(*view, placeOf(offset) + QPointF(0.2 * (wiggle++ % 2), 0));
                return boxLines() == linesOf(offset);
            },
            std::chrono::seconds(5));
        return boxLines().join(" / ").toStdString();
    };
    using VertexOfTheLine = cad::HoveredItems::Item<drawing::Line, cad::HoveredItems::LineVertexParams>;
    struct Case {
        cad::Controller::Tool tool;
        Eigen::Vector3d first, second, aside;
    };
    // Apart, so that the measurement's vertices lie on no stored line.
    const Case cases[] = {{cad::Controller::DrawLine, {0, 0, 0}, {3, 4, 0}, {5, 0, 0}},
                          {cad::Controller::Measure, {-4, -3, 0}, {-1, 1, 0}, {-6, 2, 0}}};
    for (const auto& [tool, first, second, aside] : cases) {
        controller->postToolSwitch(tool);
        ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == tool; }));
        ASSERT_EQ(hover(first), linesOf(first).join(" / ").toStdString());
        click(*view, placeOf(first));
        ASSERT_EQ(hover(second), linesOf(second).join(" / ").toStdString());
        click(*view, placeOf(second));
        ASSERT_EQ(hover(aside), linesOf(aside).join(" / ").toStdString());
        EXPECT_EQ(hover(first), linesOf(first).join(" / ").toStdString()) << "tool " << tool;
        if (tool == cad::Controller::DrawLine) {
            EXPECT_TRUE(dynamic_cast<const VertexOfTheLine*>(controller->hoveredItem().get()))
                << "the pointer is on the line's first vertex";
        }
    }
}

// Over the panel beside the view, as after a click there, neither the box, nor the hovered point's marker, nor the
// status bar tells of a place. The marker comes back with the pointer.
TEST_F(DrawnLinesOnAGrid, TheInfoBoxTheMarkerAndTheCoordinatesGoWhenThePointerLeavesTheView) {
    using support::moveMouse, support::waitUntil;
    QStatusBar statusBar;
    layer->setStatusBar(&statusBar);
    const auto detach = qScopeGuard([&] { layer->setStatusBar(nullptr); });
    std::shared_ptr<InfoData::AbstractData> shown;
    QObject::connect(layer.get(), &QvCadLayer::infoDataChanged,
                     [&](std::shared_ptr<InfoData::AbstractData> info) { shown = std::move(info); });
    const Eigen::Vector3d hovered(3, 4, 0);
    const QPoint marker = (placeOf(hovered) * view->devicePixelRatioF()).toPoint();
    moveMouse(*view, placeOf({16, 16, 0}));
    ASSERT_TRUE(waitUntil([&] {
        view->requestFrame();
        return layer->cloudAggregator().point.isReady() && !controller->hoveredItem();
    }));
    const QImage plain = view->capture();
    int wiggle = 0;
    const auto hover = [&] {
        return waitUntil([&] {
            view->requestFrame();
            moveMouse(*view, placeOf(hovered) + QPointF(0.2 * (wiggle++ % 2), 0));
            return shown && (shown->absolute() - support::kSite - hovered).norm() < 1e-4;
        });
    };
    ASSERT_TRUE(hover());
    ASSERT_TRUE(waitUntil([&] { return changedAround(plain, view->capture(), marker, 6) > 0; }))
        << "the marker of the hovered point";
    // Inside the box's white margin, clear of its text: below and right of the point, or where the view's edge is
    // near, on the other side.
    const auto boxPainted = [&] {
        const QImage frame = view->capture();
        for (const QPointF side : {QPointF(14, 14), QPointF(-14, 14), QPointF(14, -14), QPointF(-14, -14)})
            if (const QPoint margin = ((placeOf(hovered) + side) * view->devicePixelRatioF()).toPoint();
                frame.rect().contains(margin) && frame.pixel(margin) == qRgb(255, 255, 255))
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil(boxPainted));
    support::saveScreenshot(view->capture(), "cad_info_box");
    EXPECT_FALSE(statusBar.currentMessage().isEmpty());
    support::leave(*view);
    EXPECT_TRUE(waitUntil([&] { return !boxPainted(); })) << "the box is still painted";
    EXPECT_EQ(changedAround(plain, view->capture(), marker, 6), 0) << "the marker is still painted";
    EXPECT_TRUE(statusBar.currentMessage().isEmpty()) << statusBar.currentMessage().toStdString();
    ASSERT_TRUE(hover());
    EXPECT_TRUE(waitUntil([&] { return changedAround(plain, view->capture(), marker, 6) > 0; }))
        << "the marker is not back with the pointer";
}
