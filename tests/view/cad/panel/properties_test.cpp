/// The property panel of the CAD tab: its targets over a drawing at map coordinates, its rows in every situation,
/// and edits made through its editors with real events.
#include "core/settings/languages.h"
#include "crs/crs.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "view/cad/panel/cad_tab.h"
#include "view/cad/panel/layer_list_model.h"
#include "view/cad/panel/layers_tree_view.h"
#include "view/cad/panel/properties/line_weight_widget.h"
#include "view/cad/panel/properties/point_code_widgets.h"
#include "view/cad/panel/properties/property_descriptors.h"
#include "view/cad/panel/properties/property_list_model.h"
#include "view/cad/panel/properties/property_value_delegate.h"
#include "view/cad/panel/properties/tool_properties_widget.h"
#include "view/cad/tools/circles.h"
#include "view/cad/tools/controller.h"
#include "view/cad/tools/point_codes.h"
#include "view/cad/tools/points.h"
#include "view/cad/tools/polylines.h"
#include "view/widgets/controls/icon_buttons.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/jobs/out_stream.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

using namespace support;
using Model = GeomDataPropertyListModel;

namespace {

// In feet this is 2,500,000 east and 750,000 north, which keeps the foot test readable. Elements
// store float offsets from it: a float near 762000 moves in steps of 1/16 m, too coarse for the
// millimetres that the rows show.
const Eigen::Vector3d kOrigin(762000.0, 228600.0, 100.0);
constexpr double kFoot = 0.3048;

MorvaneCRS epsg(int code) {
    return MorvaneCRS::fromUserInput(QString("EPSG:%1").arg(code));
}

// The vertices are offsets from the origin that is passed when the line is added, not map
// coordinates. Layer 0 is the default layer.
drawing::Line polyline(std::initializer_list<Eigen::Vector3f> vertices, bool closed, int layer = 0) {
    drawing::Line line;
    for (const auto& vertex : vertices)
        line.appendVertex(vertex);
    line.closed = closed;
    line.layerId = layer;
    return line;
}

drawing::Measurement measurement(std::initializer_list<Eigen::Vector3f> vertices, bool closed) {
    drawing::Measurement m;
    for (const auto& vertex : vertices)
        m.appendVertex(vertex);
    m.closed = closed;
    return m;
}

/// A square of side 10 m tilted by 30 degrees about its first side: 100 m2 in space, 86.603 m2 in plan.
drawing::Measurement tiltedSquare() {
    // c is 8.660 and s is 5, so a sloping side is 8.660 long in plan and sqrt(75 + 25) = 10 in
    // space. The perimeter is therefore 37.321 in plan and 40 in space.
    const float c = float(10 * std::cos(std::numbers::pi / 6));
    const float s = float(10 * std::sin(std::numbers::pi / 6));
    return measurement({{0, 0, 0}, {10, 0, 0}, {10, c, s}, {0, c, s}}, true);
}

class Panel : public testing::Test {
protected:
    Panel() {
        drawing::Layer second;
        second.visible = true;
        second.setName("kerbs");
        second.color = qRgb(0, 200, 0);
        second.lineWeight = 0.5f;
        // Passing false leaves the default layer selected, which is why the tool rows read
        // "Layer=Default" although "kerbs" exists.
        data().addLayer(second, false);
        data().addLine(polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true), kOrigin);
        // The open line on "kerbs" rises 1 m over 10 m, so it is 10 m long in plan and sqrt(101) =
        // 10.050 m in space. The difference tells the 2D and 3D totals apart.
        data().addLine(polyline({{20, 0, 0}, {30, 0, 1}}, false, 1), kOrigin);
        drawing::Circle circle;
        circle.center = {5, 5, 1};
        circle.radius = 1.5f;
        data().addCircle(circle, kOrigin);
        // The same object is changed and added again, so the two circles differ in x and radius
        // but share y and z. Tests of common and mixed values rest on this.
        circle.center = {8, 5, 1};
        circle.radius = 2.5f;
        data().addCircle(circle, kOrigin);
        drawing::Point point;
        point.location = {1, 1, 0};
        point.name = "P1";
        point.code = "TREE";
        data().addPoint(point, kOrigin);
        // Code, y and z stay as set for the first point, so a selection of both points has these
        // in common while x and name are mixed.
        point.location = {2, 1, 0};
        point.name = "P2";
        data().addPoint(point, kOrigin);
        data().addMeasurement(tiltedSquare(), kOrigin);
        // A 3-4-5 diagonal: open, 5 m long both in plan and in space, and without an area.
        data().addMeasurement(measurement({{0, 0, 0}, {3, 4, 0}}, false), kOrigin);
    }

    MorvaneGeometryData& data() const { return *project->geometryData(); }

    // Works on the session directly, so the selection holds as soon as this returns, with no
    // waiting. A current item is dropped before the tool changes, and a later call replaces the
    // earlier selection instead of adding to it.
    void select(const std::set<int>& lines, const std::set<int>& circles, const std::set<int>& points,
                const std::set<int>& measurements) {
        controller->session().clearCurrentItem();
        controller->session().setCurrentTool(cad::Controller::Selection);
        controller->session().applyAreaSelection(false, lines, circles, points, measurements);
    }

    std::shared_ptr<PropertyTargets> selection(const std::set<int>& lines, const std::set<int>& circles,
                                               const std::set<int>& points, const std::set<int>& measurements) {
        select(lines, circles, points, measurements);
        return targets();
    }

    // Answers for what the controller has at the moment of the call: a current item, a selection
    // or just the active tool. Tests ask again after they change one of these.
    std::shared_ptr<PropertyTargets> targets() const { return PropertyTargets::of(controller, &handler); }

    support::FakeHost host;
    MorvaneProject::Ptr project = host.project();
    std::shared_ptr<cad::Controller> controller = std::make_shared<cad::Controller>(project);
    // A separate metric handler, not the host's. Targets, models and views get its address, so a
    // test can change the coordinate system under them by swapping its contents.
    CsHandler handler = CsHandler::metric();
};

/// What the row of `key` reads over the targets.
PropertyState state(const std::shared_ptr<PropertyTargets>& targets, const char* key) {
    return propertyDescriptor(key).state(*targets);
}

// A sum carries a status beside its value: Valid, Nothing when no element contributes, or
// Incalculable when a contribution cannot be worked out. Check the status before trusting a
// number.
PropertySum sum(const std::shared_ptr<PropertyTargets>& targets, const char* key) {
    return propertyDescriptor(key).sum(*targets);
}

/// The common displayed coordinate of the position of `kind` along `axis`.
std::optional<double> coordinate(const std::shared_ptr<PropertyTargets>& targets, PropertyKind kind, int axis) {
    // The axis counts from 0. The result is empty when the elements disagree, and an axis beyond 2
    // throws std::logic_error.
    return coordinateDescriptor(kind, axis).state(*targets).single<double>();
}

// Targets

TEST_F(Panel, SumsLengthsAndAreasOfClosedOutlinesOnly) {
    {
        const auto square = selection({}, {}, {}, {0});
        // Four vertices give four sides here, because the closing side from the last vertex back
        // to the first counts in a closed outline.
        EXPECT_NEAR(sum(square, "total_length_3d").value, 40, 1e-3);
        EXPECT_EQ(sum(square, "total_area_3d").status(), PropertySum::Valid);
        EXPECT_NEAR(sum(square, "total_area_3d").value, 100, 1e-3);
        EXPECT_NEAR(sum(square, "total_area_2d").value, 86.603, 1e-3);
    }
    // An open measurement adds its length but no area.
    const auto both = selection({}, {}, {}, {0, 1});
    // 40 m around the square plus 5 m along the open measurement.
    EXPECT_NEAR(sum(both, "total_length_3d").value, 45, 1e-3);
    EXPECT_NEAR(sum(both, "total_area_3d").value, 100, 1e-3);
    EXPECT_NEAR(sum(both, "total_area_2d").value, 86.603, 1e-3);
    EXPECT_EQ(tristateOf(state(both, "closed")), TristateMixed);
    // With no closed outline among the targets the status is Nothing, which keeps "no area at all"
    // apart from an area of zero.
    EXPECT_EQ(sum(selection({}, {}, {}, {1}), "total_area_3d").status(), PropertySum::Nothing);

    // A closed outline that cannot be triangulated makes the total unknown, whatever the others give.
    data().addLine(polyline({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, true), kOrigin);
    const auto crossing = selection({0, 2}, {}, {}, {});
    EXPECT_EQ(sum(crossing, "total_area_2d").status(), PropertySum::Incalculable);
    EXPECT_NEAR(sum(selection({0}, {}, {}, {}), "total_area_2d").value, 100, 1e-9);
}

TEST_F(Panel, CommonValuesOfASelection) {
    const auto circles = selection({}, {0, 1}, {}, {});
    EXPECT_TRUE(state(circles, "radius").mixed);
    // The circumferences add up: 2π · 1.5 + 2π · 2.5 = 2π · 4.
    EXPECT_NEAR(sum(circles, "circumference").value, 2 * std::numbers::pi * 4, 1e-5);
    // An empty optional never equals a number, so this also proves that the circles share their y.
    // Whole metres are exact in a float, hence no tolerance. Their x, 5 and 8, have no common
    // value.
    EXPECT_EQ(coordinate(circles, CircleKind, 1), kOrigin.y() + 5);
    EXPECT_FALSE(coordinate(circles, CircleKind, 0));
    EXPECT_THROW(coordinate(circles, CircleKind, 3), std::logic_error);

    const auto lines = selection({0, 1}, {}, {}, {});
    EXPECT_FALSE(state(lines, "layer").single<int>());
    // The mode and the value are judged apart. Neither line has a colour or weight of its own, so
    // both agree on ByLayer, although their layers then give different colours and weights and no
    // single value comes out.
    EXPECT_EQ(valueMode(propertyDescriptor("color"), *lines), ValueMode::ByLayer);
    EXPECT_EQ(valueMode(propertyDescriptor("line_weight"), *lines), ValueMode::ByLayer);
    EXPECT_EQ(commonLineWeight(propertyDescriptor("line_weight"), *lines),
              -1.0f); // 1.0 on the default layer, 0.5 on "kerbs"
    EXPECT_FALSE(state(lines, "color").single<QRgb>());

    const auto points = selection({}, {}, {0, 1}, {});
    EXPECT_EQ(state(points, "code").single<QString>(), QString("TREE"));
    EXPECT_FALSE(state(points, "name").single<QString>());
    // A mode of None means that the property does not exist for these elements; a point has no
    // line weight, and its rows show none.
    EXPECT_EQ(valueMode(propertyDescriptor("line_weight"), *points), ValueMode::None);
    EXPECT_EQ(state(points, "color").single<QRgb>(), cad::kFallbackColor);
    EXPECT_EQ(state(points, "font_size").single<int>(), 10);
}

TEST_F(Panel, SelectionSkipsElementsThatAreGone) {
    auto targets = selection({0, 1}, {}, {}, {});
    data().removeLine(1);
    EXPECT_NEAR(sum(targets, "total_length_2d").value, 40, 1e-9);
    propertyDescriptor("closed").set(*targets, false);
    EXPECT_FALSE(data().lines()[0].closed);
    EXPECT_EQ(data().lines().size(), 1);
}

TEST_F(Panel, SelectionWritesEachKindWithOneSignalPair) {
    select({0, 1}, {}, {0, 1}, {});
    // The this-> is needed: within its own initialiser the name targets already means the new
    // variable, not the fixture's method.
    const auto targets = this->targets();
    std::vector<std::string> order;
    // Both signals append to one list, so their order relative to each other can be checked. They
    // are connected after the selection is made, which keeps its own signals out of the list.
    QObject::connect(&data(), &MorvaneGeometryData::geomDataModelChanged, [&] { order.emplace_back("data"); });
    QObject::connect(controller.get(), &cad::Controller::currentItemChanged, [&] { order.emplace_back("item"); });
    propertyDescriptor("color").set(*targets, QRgb(qRgb(255, 0, 0)));
    // One pair stands for the lines and one for the points. Two lines changed together still give
    // a single pair, and the data signal comes before the item signal.
    EXPECT_THAT(order, testing::ElementsAre("data", "item", "data", "item"));
    EXPECT_EQ(data().points()[1].color, qRgb(255, 0, 0));
    order.clear();
    // Points have no line weight, so just the lines are written and one pair follows. The layer
    // value -1 stands for no change and must stay silent, which is why the two calls together
    // leave a single pair.
    propertyDescriptor("line_weight").set(*targets, double(0.7f));
    propertyDescriptor("layer").set(*targets, -1);
    EXPECT_THAT(order, testing::ElementsAre("data", "item"));
}

TEST_F(Panel, ItemAndToolTargetsAnswerForWhatTheyLack) {
    // With a drawing tool active and no item, the targets stand for what the tool will draw next.
    // Questions that need geometry get an empty or negative answer instead of an error: not
    // closed, no coordinate, no vertices, area incalculable.
    controller->session().setCurrentTool(cad::Controller::DrawPoint);
    controller->toolProperties().setPointCode("MH");
    const auto tool = targets();
    EXPECT_TRUE(tool->onlyOf(PointKind));
    EXPECT_FALSE(tool->kinds() & LineKind);
    EXPECT_EQ(tool->source(), ToolSource);
    EXPECT_EQ(tristateOf(state(tool, "closed")), TristateNo);
    EXPECT_EQ(sum(tool, "area_2d").status(), PropertySum::Incalculable);
    EXPECT_EQ(state(tool, "name").single<QString>(), QString());
    EXPECT_EQ(state(tool, "code").single<QString>(), QString("MH"));
    EXPECT_FALSE(coordinate(tool, PointKind, 0));
    EXPECT_EQ(tool->vertexCount(), 0);

    // Opening point 1 for editing moves the targets from the tool to the item. A point counts as
    // one vertex, which is the selected one.
    cad::Points(controller->session()).edit(false, 1);
    const auto item = targets();
    EXPECT_EQ(item->vertexCount(), 1);
    EXPECT_EQ(item->selectedVertex(), 0);
    EXPECT_EQ(coordinate(item, PointKind, 0), kOrigin.x() + 2);
    EXPECT_THROW(coordinate(item, PointKind, 5), std::logic_error);
    // The descriptor takes map coordinates and stores the offset from the origin: 100.25 becomes
    // 0.25, which a float holds exactly.
    propertyDescriptor("point_z").set(*item, kOrigin.z() + 0.25);
    EXPECT_EQ(data().points()[1].location, Eigen::Vector3f(2, 1, 0.25f));

    cad::Polylines<drawing::Measurement>(controller->session()).edit(false, 1);
    // A single open measurement as the current item reports Incalculable, whereas a selection of
    // the same measurement reports Nothing.
    EXPECT_EQ(sum(targets(), "area_3d").status(), PropertySum::Incalculable);
    cad::Polylines<drawing::Measurement>(controller->session()).edit(false, 0);
    EXPECT_NEAR(sum(targets(), "area_3d").value, 100, 1e-3);
}

// Rows

/// The rows as "label=value" with a flag: e editable, r read-only, d disabled.
QStringList rowsOf(const Model& model) {
    // The model has two levels: groups at the top, their properties below, with the label in
    // column 0 and the value in column 1. Group titles go into the list too, so the order and
    // membership of groups are compared along with the rows.
    QStringList rows;
    for (int group = 0; group < model.rowCount(); ++group) {
        const QModelIndex parent = model.index(group, 0);
        rows << "[" + parent.data().toString() + "]";
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const Qt::ItemFlags flags = model.flags(model.index(row, 1, parent));
            // The enabled flag is tested first, so a disabled cell reads "d" even if it is also
            // flagged editable.
            const char* state = !(flags & Qt::ItemIsEnabled) ? "d" : (flags & Qt::ItemIsEditable) ? "e" : "r";
            rows << QString("%1=%2 %3")
                        .arg(model.index(row, 0, parent).data().toString(),
                             model.index(row, 1, parent).data().toString(), state);
        }
    }
    return rows;
}

TEST_F(Panel, RowsOfEverySituationAreEditableOrReadOnlyAsSpecified) {
    // One model lives through the whole table and nothing refreshes it by hand, so it has to
    // follow each change of item, selection and tool by itself. The tester checks its signals on
    // the way.
    Model model(&handler, controller, project);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QStringList measurementDisplay = {"[Display]",
                                            "Font size=10 e",
                                            "Distance 2D=No e",
                                            "Distance 3D=Yes e",
                                            "Area (2D)=No e",
                                            "Area (3D)=No e",
                                            "Slope=No e",
                                            "ΔHeight=No e",
                                            "∠Azimuth=No e",
                                            "Total Distance 2D=Yes e",
                                            "Total Distance 3D=Yes e"};
    struct Case {
        const char* name;
        std::function<void()> enter;
        QStringList rows;
    };
    // The cases run in this order on one controller, and each starts from what the one before left
    // behind. In the vertex case, index 2 is shown as vertex 3: the corner at (10, 8.660, 5),
    // hence 762010.000, 228608.660 and 105.000.
    const Case cases[] = {
        {"current closed line",
         [&] { cad::Polylines<drawing::Line>(controller->session()).edit(false, 0); },
         {"[General]", "Type=Polyline d", "Layer=Default e", "Color=(By layer) e", "Line Weight=1.00 (By layer) e",
          "[Attributes]", "Closed=Yes e", "[Geometry]", "Vertex=None e", "Vertex X=(no vertex selected) d",
          "Vertex Y=(no vertex selected) d", "Vertex Z=(no vertex selected) d", "Length (2D)=40.000 m d",
          "Length (3D)=40.000 m d", "Area (2D)=100.000 m² d"}},
        {"current vertex of a measurement",
         [&] { cad::Polylines<drawing::Measurement>(controller->session()).editVertex(false, 0, 2); },
         QStringList{"[General]", "Type=Measurement d", "Layer=Default e", "Color=(By layer) e",
                     "Line Weight=1.00 (By layer) e", "[Attributes]", "Closed=Yes e", "[Geometry]", "Vertex=3 e",
                     "Vertex X=762010.000 m e", "Vertex Y=228608.660 m e", "Vertex Z=105.000 m e",
                     "Length (2D)=37.321 m d", "Length (3D)=40.000 m d", "Area (2D)=86.603 m² d",
                     "Area (3D)=100.000 m² d"} +
             measurementDisplay},
        {"current circle",
         [&] { cad::Circles(controller->session()).edit(false, 0); },
         {"[General]", "Type=Circle d", "Layer=Default e", "Color=(By layer) e", "Line Weight=1.00 (By layer) e",
          "[Geometry]", "Center X=762005.000 m e", "Center Y=228605.000 m e", "Center Z=101.000 m e",
          "Radius=1.500 m e", "Circumference=9.425 m d"}},
        {"current point",
         [&] { cad::Points(controller->session()).edit(false, 0); },
         {"[General]", "Type=Point d", "Layer=Default e", "Color=(By layer) e", "[Attributes]", "Name=P1 e",
          "Code=TREE e", "[Geometry]", "Point X=762001.000 m e", "Point Y=228601.000 m e", "Point Z=100.000 m e",
          "[Display]", "Font size=10 e", "Name=Yes e", "Height=Yes e", "Code=Yes e"}},
        {"selection of lines",
         [&] {
             // Lengths are 40 + 10 in plan and 40 + 10.050 in space, and just the closed line
             // gives an area. The weight row names the layer but no number, because the layers
             // give 1.00 and 0.50.
             select({0, 1}, {}, {}, {});
         },
         {"[General]", "Type=Polyline d", "Layer=(Mixed) e", "Color=(By layer) e", "Line Weight=(By layer) e",
          "[Attributes]", "Closed=(Mixed) e", "[Geometry]", "Total Length (2D)=50.000 m d",
          "Total Length (3D)=50.050 m d", "Total Area (2D)=100.000 m² d"}},
        {"selection of circles",
         [&] {
             // Centres at x 5 and 8 with equal y and z leave X and Radius mixed. The circumference
             // row belongs to a single current circle and is absent here.
             select({}, {0, 1}, {}, {});
         },
         {"[General]", "Type=Circle d", "Layer=Default e", "Color=(By layer) e", "Line Weight=1.00 (By layer) e",
          "[Geometry]", "Center X=(Mixed) e", "Center Y=228605.000 m e", "Center Z=101.000 m e", "Radius=(Mixed) e"}},
        {"selection of points",
         [&] {
             select({}, {}, {0, 1}, {});
         },
         {"[General]", "Type=Point d", "Layer=Default e", "Color=(By layer) e", "[Attributes]", "Name=(Mixed) e",
          "Code=TREE e", "[Geometry]", "Point X=(Mixed) e", "Point Y=228601.000 m e", "Point Z=100.000 m e",
          "[Display]", "Font size=10 e", "Name=Yes e", "Height=Yes e", "Code=Yes e"}},
        {"selection of measurements",
         [&] {
             // The plan lengths are 37.321 + 5 = 42.321 and those in space 40 + 5 = 45. The areas
             // are those of the tilted square alone.
             select({}, {}, {}, {0, 1});
         },
         QStringList{"[General]", "Type=Measurement d", "Layer=Default e", "Color=(By layer) e",
                     "Line Weight=1.00 (By layer) e", "[Attributes]", "Closed=(Mixed) e", "[Geometry]",
                     "Total Length (2D)=42.321 m d", "Total Length (3D)=45.000 m d", "Total Area (2D)=86.603 m² d",
                     "Total Area (3D)=100.000 m² d"} +
             measurementDisplay},
        {"selection of a line and a point",
         [&] { select({1}, {}, {0}, {}); },
         {"[General]", "Type=Mixed d", "Layer=(Mixed) e", "Color=(By layer) e", "Line Weight=0.50 (By layer) e"}},
        {"empty selection", [&] { select({}, {}, {}, {}); }, {}},
        {"point tool",
         [&] {
             // Without this the item or selection of an earlier case could still answer instead of
             // the tool. The two tool cases after it merely switch the tool and count on the
             // cleared item.
             controller->session().clearCurrentItem();
             controller->session().setCurrentTool(cad::Controller::DrawPoint);
         },
         {"[General]", "Type=Point d", "Layer=Default d", "Color=(By layer) e"}},
        {"measure-area tool",
         [&] { controller->session().setCurrentTool(cad::Controller::MeasureArea); },
         {"[General]", "Type=Measurement d", "Layer=Default d", "Color=(By layer) e", "Line Weight=1.00 (By layer) e"}},
        {"edit tool without an item", [&] { controller->session().setCurrentTool(cad::Controller::Edit); }, {}},
    };
    for (const Case& c : cases) {
        c.enter();
        // EXPECT_EQ lets the remaining cases run after a failure, and the name says which
        // situation went wrong.
        EXPECT_EQ(rowsOf(model), c.rows) << c.name;
    }
}

TEST_F(Panel, ColourRowsAndIcons) {
    Model model(&handler, controller, project);
    select({0, 1}, {}, {}, {});
    // Row 2 of the first group is Color, after Type and Layer. The two lines take different
    // colours from their layers, so the cell shows the mixed icon. QIcon has no comparison, hence
    // the rendered images are compared.
    const QModelIndex color = model.index(2, 1, model.index(0, 0));
    EXPECT_EQ(color.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
              Model::mixedColorIcon().pixmap(16).toImage());
    // Plain black gets the split icon: the sampled pixel near the top left is black and the one
    // towards the bottom right is white.
    const QImage split = Model::colorIcon(qRgb(0, 0, 0)).pixmap(16).toImage();
    EXPECT_EQ(split, Model::blackWhiteIcon().pixmap(16).toImage());
    EXPECT_EQ(split.pixelColor(12, 12), QColor(Qt::white));
    EXPECT_EQ(split.pixelColor(3, 3), QColor(Qt::black));
    // An opaque colour written as a signed int would be negative, which the row reads as "no change".
    EXPECT_TRUE(model.setData(color, QVariant::fromValue(uint(qRgb(255, 0, 0)))));
    EXPECT_EQ(data().lines()[1].color, qRgb(255, 0, 0));
    // The index is fetched again because a write may rebuild the rows, and a QModelIndex should
    // not be kept across such a change. The value -1 is accepted but leaves the red in place.
    EXPECT_TRUE(model.setData(model.index(2, 1, model.index(0, 0)), -1.0));
    EXPECT_EQ(data().lines()[1].color, qRgb(255, 0, 0));
    // An invalid QVariant takes the line's own colour away, so the layer's colour applies again.
    EXPECT_TRUE(model.setData(model.index(2, 1, model.index(0, 0)), QVariant()));
    EXPECT_FALSE(data().lines()[1].color);
}

TEST_F(Panel, RefusesRadiiAndCoordinatesThatCannotBeStored) {
    Model model(&handler, controller, project);
    cad::Circles(controller->session()).edit(false, 0);
    const QModelIndex geometry = model.index(1, 0);
    // Looks the cell up at each use: group 1 is Geometry, and row 3 follows the three centre
    // coordinates. The check of the label below catches a changed row order before the wrong cell
    // is tested.
    const auto radius = [&] { return model.index(3, 1, model.index(1, 0)); };
    ASSERT_EQ(radius().siblingAtColumn(0).data().toString(), "Radius");
    // A radius must be positive and finite as a float. 1e39 is a valid double but exceeds the
    // largest float, about 3.4e38, and would be stored as infinity.
    for (const double bad : {0.0, -2.0, 1e39, std::nan("")})
        EXPECT_FALSE(model.setData(radius(), bad)) << bad;
    EXPECT_FALSE(model.setData(model.index(0, 1, geometry), 1e39));
    EXPECT_EQ(data().circles()[0].radius, 1.5f);
    EXPECT_EQ(data().circles()[0].center, Eigen::Vector3f(5, 5, 1));
    // The same cell takes a good value, which shows that the refusals above came from the numbers
    // and not from a cell that cannot be written.
    EXPECT_TRUE(model.setData(radius(), 2.0));
    EXPECT_EQ(data().circles()[0].radius, 2.0f);
}

// Editing with real events

class PanelView : public Panel {
protected:
    // The fixed size gives the rows a layout with real rectangles, which the double clicks of
    // openEditor aim at.
    void open(QvCadPropertiesTreeView& view) {
        view.resize(420, 640);
        show(view);
    }

    /// The value cell of the row with this label.
    static QModelIndex valueOf(const QvCadPropertiesTreeView& view, const QString& label) {
        // The first match from the top wins, which matters for labels that occur twice. A point
        // has "Name" and "Code" both under Attributes and under Display, and this finds the
        // attribute, not the display switch.
        const Model& model = *view.propertyModel();
        for (int group = 0; group < model.rowCount(); ++group)
            for (int row = 0; row < model.rowCount(model.index(group, 0)); ++row)
                if (model.index(row, 0, model.index(group, 0)).data().toString() == label)
                    return model.index(row, 1, model.index(group, 0));
        throw std::runtime_error("No row " + label.toStdString());
    }

    template <class Editor>
    static Editor& openEditor(QvCadPropertiesTreeView& view, const QString& label) {
        const QModelIndex index = valueOf(view, label);
        // A row outside the viewport has no place there to click on, so it is scrolled into view
        // before its rectangle is taken.
        view.scrollTo(index);
        doubleClick(*view.viewport(), QRectF(view.visualRect(index)).center());
        Editor* editor = nullptr;
        // The editor may appear some events after the double click, so the cell is polled until it
        // holds a widget of the wanted type. A different editor type therefore ends in a timeout.
        EXPECT_TRUE(waitUntil([&] { return (editor = qobject_cast<Editor*>(view.indexWidget(index))) != nullptr; }));
        // An ASSERT macro cannot leave a function that returns a reference; throwing ends the test
        // before a null pointer is used.
        if (!editor)
            throw std::runtime_error("No editor for " + label.toStdString());
        return *editor;
    }

    /// Clicks the header, which takes the focus from the editor as a user does.
    static void clickAway(QvCadPropertiesTreeView& view) {
        click(*view.viewport(), QPointF(view.viewport()->width() - 5, view.viewport()->height() - 5));
        // Lets the loss of focus run its course, so that the editor has committed or dropped its
        // value before the caller looks at the data.
        processEvents();
    }
};

TEST_F(PanelView, TypedCoordinateInAFootCrsWithNorthFirstAxes) {
    cad::Points(controller->session()).edit(false, 0);
    QvCadPropertiesTreeView view(&handler, controller, project);
    open(view);
    // The window's handler takes the project's coordinate system in place.
    CsHandler feet = CsHandler::fromCrs(epsg(5588), CsHandler::metric());
    // The view was built with the address of handler, so the contents are exchanged and the object
    // stays. Afterwards feet holds the metric system.
    handler.swap(feet);
    ASSERT_TRUE(handler.isSwapped());
    ASSERT_EQ(handler.axisUnit(1), "ft");
    const QString north = "Point " + handler.axisAbbreviation(1);
    // Axis 1 is the north one in this system and has to show the stored y: 228601 m / 0.3048 =
    // 750003.281 ft. Axis 2 shows the stored x, 2500003.281 ft.
    EXPECT_EQ(valueOf(view, north).data().toString(), QString::number((kOrigin.y() + 1) / kFoot, 'f', 3) + " ft");
    EXPECT_EQ(valueOf(view, "Point " + handler.axisAbbreviation(2)).data().toString(),
              QString::number((kOrigin.x() + 1) / kFoot, 'f', 3) + " ft");

    auto& spin = openEditor<QDoubleSpinBox>(view, north);
    EXPECT_EQ(spin.suffix(), " ft");
    typeText(spin, "750008.202");
    hitKey(spin, Qt::Key_Return);
    // The stored offset was 1.0, so any other value means that the edit has arrived.
    ASSERT_TRUE(waitUntil([&] { return data().points()[0].location.y() != 1.0f; }));
    const Eigen::Vector3d stored = data().points()[0].location.cast<double>() + data().origin();
    // 750008.202 ft is 228602.49997 m. The unit has to be converted and the axes swapped back on
    // writing; with the swap forgotten the number would land in x, which the next check would
    // show.
    EXPECT_NEAR(stored.y(), 750008.202 * kFoot, 1e-6);
    EXPECT_NEAR(stored.x(), kOrigin.x() + 1, 1e-9);
    EXPECT_NEAR(stored.z(), kOrigin.z(), 1e-9);
    screenshot(view, "panel_point_feet");

    // Lengths and areas follow the unit of the first axis.
    select({}, {}, {}, {0});
    // A length is divided by the foot once and an area twice: 40 m become 131.234 ft, and 100 m²
    // become 1076.391 ft².
    const auto inFeet = [](double metres, int power) {
        return QString::number(metres / std::pow(kFoot, power), 'f', 3) + (power == 1 ? " ft" : " ft²");
    };
    EXPECT_EQ(valueOf(view, "Total Length (3D)").data().toString(), inFeet(40, 1));
    EXPECT_EQ(valueOf(view, "Total Area (3D)").data().toString(), inFeet(100, 2));
    EXPECT_EQ(valueOf(view, "Total Area (2D)").data().toString(), inFeet(50 * std::sqrt(3.0), 2));
    screenshot(view, "panel_measurement_feet");
}

TEST_F(PanelView, InGermanADecimalCommaIsReadAndEnterConfirms) {
    RunningLanguage running;
    // The language is loaded before the view is built, and the rows are looked up by their German
    // labels from here on.
    running.load(":/translations/i18n_de.qm");
    cad::Points(controller->session()).edit(false, 0);
    QvCadPropertiesTreeView view(&handler, controller, project);
    open(view);
    const auto stored = [&] { return data().points()[0].location.cast<double>() + data().origin(); };
    auto& height = openEditor<QDoubleSpinBox>(view, "Punkt Z");
    EXPECT_EQ(height.text(), "100,000 m");
    typeText(height, "359,5");
    hitKey(height, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return stored().z() != kOrigin.z(); }));
    EXPECT_NEAR(stored().z(), 359.5, 1e-4);
    EXPECT_EQ(valueOf(view, "Punkt Z").data().toString(), "359,500 m");

    // A point serves as well where it groups nothing; where it groups thousands, it reads as German writes them.
    auto& easting = openEditor<QDoubleSpinBox>(view, "Punkt X");
    // One digit after the point cannot be a group of thousands, so the point is read as a decimal
    // sign: 762010.5.
    typeText(easting, "762010.5");
    hitKey(easting, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return stored().x() != kOrigin.x() + 1; }));
    EXPECT_NEAR(stored().x(), 762010.5, 1e-6);
    auto& grouped = openEditor<QDoubleSpinBox>(view, "Punkt Y");
    // Three digits after the point form a group of thousands in German, so this means 228650 and
    // not 228.65.
    typeText(grouped, "228.650");
    hitKey(grouped, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return stored().y() != kOrigin.y() + 1; }));
    EXPECT_NEAR(stored().y(), 228650, 1e-6);
    EXPECT_EQ(valueOf(view, "Punkt Y").data().toString(), "228650,000 m");

    // A number that no reading gives stays in the editor, refused; leaving it writes nothing, not the 228,6 that a part
    // of it gave on the way.
    auto& northing = openEditor<QDoubleSpinBox>(view, "Punkt Y");
    typeText(northing, "228,6,01");
    hitKey(northing, Qt::Key_Return);
    processEvents();
    // The same widget is still in the cell, so Return did not close the editor on a text that
    // cannot be read.
    EXPECT_EQ(view.indexWidget(valueOf(view, "Punkt Y")), &northing);
    // The cast relies on the coordinate editor being a DecimalField, which openEditor has checked
    // merely as far as QDoubleSpinBox.
    EXPECT_FALSE(static_cast<DecimalField&>(northing).refusal().isEmpty());
    screenshot(view, "panel_point_german");
    // The text is typed once more to try the other way out, losing the focus, which must not write
    // anything either.
    typeText(northing, "228,6,01");
    clickAway(view);
    EXPECT_NEAR(stored().y(), 228650, 1e-6);
}

TEST_F(PanelView, LeavingMixedEditorsUntouchedChangesNothing) {
    select({}, {0, 1}, {}, {});
    QvCadPropertiesTreeView view(&handler, controller, project);
    open(view);
    // Taken before an editor opens, as the state that the loop below compares with.
    const auto circles = data().circles().elements();
    for (const char* label : {"Center X", "Radius"}) {
        auto& spin = openEditor<QDoubleSpinBox>(view, label);
        // With no common value the editor starts at 0. If leaving it wrote that number, both
        // circles would move to x = 0 or get a radius of 0.
        EXPECT_EQ(spin.value(), 0.0);
        clickAway(view);
    }
    select({}, {}, {0, 1}, {});
    const auto points = data().points().elements();
    openEditor<QLineEdit>(view, "Name");
    clickAway(view);
    openEditor<QDoubleSpinBox>(view, "Point X");
    // Return is an explicit confirmation, yet with nothing typed it must not write the editor's
    // starting value over the two different coordinates.
    hitKey(*view.focusWidget(), Qt::Key_Return);
    processEvents();
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(data().circles()[k].center, circles[std::size_t(k)].center);
        EXPECT_EQ(data().circles()[k].radius, circles[std::size_t(k)].radius);
        EXPECT_EQ(data().points()[k].name, points[std::size_t(k)].name);
        EXPECT_EQ(data().points()[k].location, points[std::size_t(k)].location);
    }
    // A typed name reaches both.
    auto& name = openEditor<QLineEdit>(view, "Name");
    // The counterpart to the checks above: once something is typed, the mixed row does write, and
    // to both points.
    typeText(name, "GATE");
    hitKey(name, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return data().points()[1].name == "GATE"; }));
    EXPECT_EQ(data().points()[0].name, "GATE");
}

TEST_F(PanelView, DropDownsCommitTheChosenEntry) {
    select({0, 1}, {}, {}, {});
    QvCadPropertiesTreeView view(&handler, controller, project);
    open(view);
    auto& layer = openEditor<QComboBox>(view, "Layer");
    EXPECT_EQ(layer.itemText(0), "(Mixed)");
    EXPECT_FALSE(qobject_cast<QStandardItemModel*>(layer.model())->item(0)->isEnabled());
    // The keys go to the popup list, so it has to be visible before they are sent.
    ASSERT_TRUE(waitUntil([&] { return layer.view()->isVisible(); }));
    hitKey(*layer.view(), Qt::Key_Down);
    hitKey(*layer.view(), Qt::Key_Down);
    hitKey(*layer.view(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return data().lines()[0].layerId == 1; }));
    EXPECT_EQ(data().lines()[1].layerId, 1);
    EXPECT_EQ(valueOf(view, "Layer").data().toString(), "kerbs");

    auto& closed = openEditor<QComboBox>(view, "Closed");
    ASSERT_TRUE(waitUntil([&] { return closed.view()->isVisible(); }));
    // The mixed entry is current but cannot be chosen; the second line, of two vertices, stays open anyway.
    EXPECT_EQ(closed.itemText(0), "(Mixed)");
    hitKey(*closed.view(), Qt::Key_Down);
    hitKey(*closed.view(), Qt::Key_Down);
    hitKey(*closed.view(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !data().lines()[0].closed; }));
    EXPECT_EQ(valueOf(view, "Closed").data().toString(), "No");
    screenshot(view, "panel_lines_selection");
}

TEST_F(PanelView, LineWeightAndCodeEditors) {
    cad::Polylines<drawing::Line>(controller->session()).edit(false, 1);
    QvCadPropertiesTreeView view(&handler, controller, project);
    open(view);
    auto& weight = openEditor<QvLineWeightWidget>(view, "Line Weight");
    auto& spin = find<QDoubleSpinBox>(weight);
    // While the weight comes from the layer the number is shown but locked; 0.50 is the weight of
    // "kerbs". Ticking the box gives the line a weight of its own and unlocks the field.
    EXPECT_FALSE(spin.isEnabled());
    EXPECT_EQ(spin.text(), "0.50 (By layer)");
    clickOn(find<QCheckBox>(weight));
    EXPECT_TRUE(spin.isEnabled());
    typeText(spin, "0.8");
    clickAway(view);
    ASSERT_TRUE(waitUntil([&] { return data().lines()[1].lineWeight.has_value(); }));
    EXPECT_FLOAT_EQ(*data().lines()[1].lineWeight, 0.8f);
    screenshot(view, "panel_line");

    // The codes are set before the editor opens, since its list is filled from them. "TREE" is the
    // code the point already has.
    cad::setPointCodes({"WALL", "TREE"});
    cad::Points(controller->session()).edit(false, 1);
    auto& code = openEditor<QvPointCodeWidget>(view, "Code");
    EXPECT_EQ(find<QComboBox>(code).count(), 2);
    EXPECT_EQ(find<QComboBox>(code).currentText(), "TREE");
    clickAway(view);
    EXPECT_EQ(data().points()[1].code, "TREE");
    // Clicking away closed the first editor, so a new one is opened instead of using the old
    // reference.
    auto& again = openEditor<QvPointCodeWidget>(view, "Code");
    typeText(*find<QComboBox>(again).lineEdit(), "WALL");
    clickAway(view);
    ASSERT_TRUE(waitUntil([&] { return data().points()[1].code == "WALL"; }));
    screenshot(view, "panel_point");
}

TEST_F(PanelView, ScreenshotsOfTheOtherKinds) {
    QvCadPropertiesTreeView view(&handler, controller, project);
    open(view);
    cad::Circles(controller->session()).edit(false, 0);
    // The panel follows the controller through events, which have to be handled before the picture
    // is taken.
    processEvents();
    screenshot(view, "panel_circle");
    cad::Polylines<drawing::Measurement>(controller->session()).editVertex(false, 0, 2);
    processEvents();
    screenshot(view, "panel_measurement");
    select({}, {}, {0, 1}, {});
    processEvents();
    screenshot(view, "panel_points_selection");
    controller->session().clearCurrentItem();
    controller->session().setCurrentTool(cad::Controller::DrawLine);
    processEvents();
    screenshot(view, "panel_line_tool");
    EXPECT_TRUE(rawKeysOnShow(view).isEmpty());
}

/// The panel over a line, a point, a mixed selection and a measurement, in English and in German, to be looked at.
TEST_F(PanelView, ScreenshotsInTwoLanguages) {
    const std::pair<const char*, std::function<void()>> situations[] = {
        {"line", [&] { cad::Polylines<drawing::Line>(controller->session()).edit(false, 0); }},
        {"point", [&] { cad::Points(controller->session()).edit(false, 0); }},
        {"mixed_selection", [&] { select({1}, {0}, {0}, {1}); }},
        {"measurement", [&] { cad::Polylines<drawing::Measurement>(controller->session()).editVertex(false, 0, 2); }},
        {"measurements_selection",
         [&] {
             select({}, {}, {}, {0, 1});
         }},
    };
    for (const char* language : {"en", "de"}) {
        // Declared before the view, so it is destroyed after it. The view is built anew for each
        // language, once that language is in place.
        RunningLanguage running;
        if (QString(language) == "de")
            running.load(":/translations/i18n_de.qm");
        QvCadPropertiesTreeView view(&handler, controller, project);
        open(view);
        for (const auto& [name, enter] : situations) {
            enter();
            processEvents();
            // A situation that yields no rows would otherwise give an empty picture without any
            // failure.
            EXPECT_GT(view.propertyModel()->rowCount(), 0) << name;
            screenshot(view, QString("panel_%1_%2").arg(name, language));
        }
    }
}

TEST_F(PanelView, CustomColourComesFromTheColourDialog) {
    cad::Polylines<drawing::Line>(controller->session()).edit(false, 1);
    QvCadPropertiesTreeView view(&handler, controller, project);
    open(view);
    // An ASSERT inside the lambda returns from the lambda alone, so the waits after each call are
    // what stop the test.
    const auto chooseCustom = [&] {
        auto& combo = openEditor<QComboBox>(view, "Color");
        ASSERT_TRUE(waitUntil([&] { return combo.view()->isVisible(); }));
        EXPECT_EQ(combo.currentText(), "By layer");
        hitKey(*combo.view(), Qt::Key_Down);
        hitKey(*combo.view(), Qt::Key_Return);
    };
    {
        // The answer is set up before the entry is chosen, because choosing it brings up the
        // dialog.
        const auto cancel = expectDialog<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
        chooseCustom();
        // Waits for the editor to disappear as well as for the dialog. Otherwise the next
        // openEditor could find the old combo box still in the cell.
        ASSERT_TRUE(waitUntil([&] { return cancel.wasAnswered() && !view.indexWidget(valueOf(view, "Color")); }));
    }
    EXPECT_FALSE(data().lines()[1].color);
    {
        const auto choose = expectDialog<QColorDialog>([](QColorDialog& dialog) {
            dialog.setCurrentColor(QColor(200, 30, 40));
            dialog.accept();
        });
        chooseCustom();
        ASSERT_TRUE(waitUntil([&] { return data().lines()[1].color.has_value(); }));
    }
    EXPECT_EQ(*data().lines()[1].color, qRgb(200, 30, 40));
    EXPECT_EQ(valueOf(view, "Color").data().toString(), "(Custom)");
}

TEST_F(Panel, LineWeightEditorTellsWhatTheUserChose) {
    QvLineWeightWidget mixed(std::nullopt, -1, ValueMode::Mixed);
    show(mixed);
    auto& spin = find<QDoubleSpinBox>(mixed);
    EXPECT_EQ(spin.text(), "(Mixed)");
    // The editor has three kinds of answer: -1 for an untouched mixed value, the same mark that
    // the colour row takes as no change; a number for a weight of its own; and an invalid QVariant
    // for by layer. The two clicks below lead from the first to the second and then to the third.
    EXPECT_EQ(mixed.value(), QVariant(-1.0));
    clickOn(find<QCheckBox>(mixed));
    EXPECT_EQ(mixed.value(), QVariant(1.0));
    clickOn(find<QCheckBox>(mixed));
    EXPECT_FALSE(mixed.value().isValid());
    EXPECT_EQ(spin.text(), "(By layer)");

    QvLineWeightWidget custom(0.35f, 1.0f, ValueMode::Custom);
    show(custom);
    EXPECT_TRUE(find<QCheckBox>(custom).isChecked());
    EXPECT_EQ(find<QDoubleSpinBox>(custom).text(), "0.35 (Custom)");
}

TEST_F(Panel, PointCodeEditorReportsAnUntouchedCode) {
    cad::setPointCodes({"WALL"});
    QvPointCodeWidget editor("KERB");
    show(editor);
    QSignalSpy commits(&editor, &QvPointCodeWidget::closeAndCommit);
    auto& combo = find<QComboBox>(editor);
    // "KERB" is not among the offered codes and is still shown, so opening the editor does not
    // replace an unknown code by a listed one.
    EXPECT_EQ(combo.currentText(), "KERB");
    EXPECT_TRUE(editor.value().value<PointCodeEdit>().unchanged);
    // Tab out of an untouched field must not ask the view to commit.
    hitKey(*combo.lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(commits.count(), 0);
    typeText(*combo.lineEdit(), "WALL");
    const auto edit = editor.value().value<PointCodeEdit>();
    EXPECT_FALSE(edit.unchanged);
    EXPECT_EQ(edit.code, "WALL");
}

TEST_F(Panel, ImportedCodesAreTheNonEmptyLines) {
    QTemporaryDir folder;
    QFile file(folder.filePath("codes.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("P1\n\nP2\nP1\n");
    // Closing flushes the text to disk, so the loader, which opens the file by name, reads it in
    // full.
    file.close();
    MorOutStream stream;
    // The empty line is dropped, but the repeated "P1" stays: loading keeps the file's order and
    // duplicates, and storeCodes sorts out the duplicates later. A missing file gives an empty
    // list.
    EXPECT_EQ(PointCodeComboBox::loadCodesFromFile(file.fileName(), &stream), QVector<QString>({"P1", "P2", "P1"}));
    EXPECT_TRUE(PointCodeComboBox::loadCodesFromFile(folder.filePath("missing.txt"), &stream).isEmpty());
}

// Tool settings

TEST_F(Panel, ToolSettingsFollowTheActiveTool) {
    QvCadToolPropertiesWidget widget(host, controller, project);
    widget.resize(420, 200);
    show(widget);
    QList<bool> shown;
    QObject::connect(&widget, &QvCadToolPropertiesWidget::viewChanged, [&](bool visible) { shown << visible; });
    EXPECT_TRUE(waitUntil([&] { return controller->isRunning(); }));

    controller->postToolSwitch(cad::Controller::DrawLine);
    // The last report counts, not how many there were, as a switch may report more than once.
    ASSERT_TRUE(waitUntil([&] { return shown.endsWith(true); }));
    processEvents(); // new rows show once the event loop has run
    // Searches afresh at each call, because switching the tool replaces the check boxes and a kept
    // reference would dangle.
    const auto box = [&](const QString& label) -> QCheckBox& {
        for (QCheckBox* check : widget.findChildren<QCheckBox*>())
            if (check->text() == label)
                return *check;
        throw std::runtime_error("No check box " + label.toStdString());
    };
    // The point settings depend on each other: Name and the code list are locked until "Point on
    // Vertex" is ticked, and the code list also needs "Point Code".
    EXPECT_FALSE(box("Name").isEnabled());
    EXPECT_FALSE(find<PointCodeComboBox>(widget).isEnabled());
    clickOn(box("Point on Vertex"));
    EXPECT_TRUE(controller->toolProperties().isPointOnVertex());
    EXPECT_TRUE(box("Name").isEnabled());
    EXPECT_TRUE(find<PointCodeComboBox>(widget).isEnabled());
    setChecked(box("Point Code"), false);
    EXPECT_FALSE(find<PointCodeComboBox>(widget).isEnabled());
    EXPECT_FALSE(controller->toolProperties().displayCode());
    clickOn(box("2D distance"));
    EXPECT_TRUE(controller->infoOptions().distance2d);
    screenshot(widget, "tool_settings_line");

    controller->postToolSwitch(cad::Controller::Measure);
    // The single QSpinBox marks the measuring rows as built; a QDoubleSpinBox would not be
    // counted, as it is not derived from QSpinBox.
    ASSERT_TRUE(waitUntil([&] { return widget.findChildren<QSpinBox*>().size() == 1; }));
    processEvents();
    clickOn(box("2D area"));
    EXPECT_TRUE(controller->toolProperties().measurementFlag(cad::MeasurementFlag::Area2d));
    controller->postToolSwitch(cad::Controller::MeasureArea);
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::MeasureArea; }));
    processEvents();
    // The two measuring tools keep separate flags, so the 2D area just ticked for Measure is not
    // ticked for MeasureArea.
    EXPECT_FALSE(box("2D area").isChecked());

    controller->postToolSwitch(cad::Controller::Selection);
    ASSERT_TRUE(waitUntil([&] { return shown.endsWith(false); }));
    // The selection tool has no settings, so the widget reports itself hidden and its check boxes
    // are gone.
    EXPECT_TRUE(widget.findChildren<QCheckBox*>().isEmpty());
}

TEST_F(Panel, PointCodesAreStoredNewestLast) {
    controller->session().setCurrentTool(cad::Controller::DrawPoint);
    cad::setPointCodes({"a1"});
    PointCodeComboBox combo(host, controller, project);
    combo.resize(200, 30);
    show(combo);
    // Codes differ by case: "A1" is stored as a second code beside "a1" instead of being taken for
    // it.
    typeText(*combo.lineEdit(), "A1");
    hitKey(*combo.lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return controller->toolProperties().pointCode() == "A1"; }));
    EXPECT_EQ(cad::pointCodes(), QStringList({"a1", "A1"}));
    // The list shows the newest first, after a spacer row, and ends with its two commands.
    QListWidget& list = find<PointCodeListWidget>(combo);
    // Row 0 is the spacer, rows 1 and 2 hold "A1" and "a1", row 4 clears the codes and row 5
    // imports them.
    ASSERT_EQ(list.count(), 6);
    EXPECT_EQ(list.item(1)->data(Qt::UserRole).toString(), "A1");
    EXPECT_EQ(list.item(5)->data(Qt::UserRole).toInt(), PointCodeComboBox::Import);
    // The delete button of a row shows under the pointer and removes that code.
    click(combo, QPointF(combo.width() - 6, combo.height() / 2.0));
    ASSERT_TRUE(waitUntil([&] { return list.isVisible(); }));
    auto* row = qobject_cast<PointCodeListItemWidget*>(list.itemWidget(list.item(2)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->code(), "a1");
    // The button stays hidden until the pointer is over its row, so the pointer has to enter
    // before the button can be clicked.
    enter(*row);
    auto& remove = find<IconifiedButton>(*row);
    ASSERT_TRUE(waitUntil([&] { return remove.isVisible(); }));
    click(remove);
    ASSERT_TRUE(waitUntil([&] { return cad::pointCodes() == QStringList({"A1"}); }));
    // The list stays open after a code is removed and is closed here before the codes are changed
    // directly.
    hitKey(list, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !list.isVisible(); }));

    combo.storeCodes({"a1"});
    // A code already in the list is not added twice: "P1" keeps its first place, and the order
    // becomes A1, a1, P1, P2.
    combo.storeCodes({"P1", "P2", "P1"});
    EXPECT_EQ(cad::pointCodes(), QStringList({"A1", "a1", "P1", "P2"}));
    // Removal also heeds case: "A1" goes and "a1" stays.
    combo.removeCode("A1");
    EXPECT_EQ(cad::pointCodes(), QStringList({"a1", "P1", "P2"}));
    // The clear row has no delete button.
    EXPECT_TRUE(qobject_cast<PointCodeListItemWidget*>(list.itemWidget(list.item(list.count() - 2)))
                    ->findChildren<IconifiedButton*>()
                    .isEmpty());
}

} // namespace
