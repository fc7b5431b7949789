/// Drawing and measuring on a processed survey in the window, with the mouse and the keys only.
#include "cad_hands.h"
#include "core/settings/core_settings.h"
#include "project/cloud/cloud.h"
#include "project/mesh/mesh.h"
#include "support/view/recording_device.h"
#include "view/cad/overlay/cad_labels.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/cad/panel/cad_tab.h"
#include "view/cad/panel/layer_list_model.h"
#include "view/cad/panel/layers_tree_view.h"
#include "view/cad/panel/properties/property_list_model.h"
#include "view/cad/panel/properties/property_value_delegate.h"
#include "view/render/renderer_registry.h"
#include "view/render/renderers/point_cloud_render.h"
#include "view/widgets/cad/cad_input_widget.h"

#include <QDoubleSpinBox>
#include <QPaintEngine>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace support;

namespace {

using Hovered = cad::Controller::HoveredItem;
using TriangleHover = Hovered::Item<unsigned long long, Hovered::TrianglePointParams>;

/// The distance from `p` to the triangle, in double.
double distanceToTriangle(const Eigen::Vector3d& p, const Eigen::Vector3d& a, const Eigen::Vector3d& b,
                          const Eigen::Vector3d& c) {
    // The cross product is perpendicular to the triangle and as long as twice its area, so a
    // length of zero means that the corners coincide or lie on one line.
    const Eigen::Vector3d normal = (b - a).cross(c - a);
    // Such a triangle has no plane to project onto. Infinity drops out of the caller's std::min,
    // so it can't pass for the nearest triangle.
    if (normal.squaredNorm() == 0)
        return std::numeric_limits<double>::infinity();
    const Eigen::Vector3d unit = normal.normalized();
    // The foot is p moved along the normal onto the plane. With corners (0,0,0), (1,0,0), (0,1,0)
    // and p = (0.2,0.2,3) it is (0.2,0.2,0), inside the triangle, and the distance is 3.
    const Eigen::Vector3d foot = p - (p - a).dot(unit) * unit;
    // Tells whether the foot lies on the inner side of the edge from u to v, or on the edge
    // itself. The normal comes from the same corner order, so the test holds for either winding as
    // long as the edges are passed in the order a, b, c.
    const auto inside = [&](const Eigen::Vector3d& u, const Eigen::Vector3d& v) {
        return (v - u).cross(foot - u).dot(normal) >= 0;
    };
    if (inside(a, b) && inside(b, c) && inside(c, a))
        return (p - foot).norm();
    // Reached when the foot lies outside: the nearest place is then on an edge. Clamping t keeps
    // it between the ends: for u = (0,0,0), v = (1,0,0), p = (2,0,0), t is 2, becomes 1, and the
    // distance is 1. The division is by a positive length, as coinciding corners returned infinity
    // above.
    const auto toSegment = [&](const Eigen::Vector3d& u, const Eigen::Vector3d& v) {
        const double t = std::clamp((p - u).dot(v - u) / (v - u).squaredNorm(), 0.0, 1.0);
        return (u + t * (v - u) - p).norm();
    };
    return std::min({toSegment(a, b), toSegment(b, c), toSegment(c, a)});
}

/// Records the texts painted on it, and paints nothing.
class TextRecorder : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QStringList& texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        return support::recordingDeviceMetric(metric, QSize(2000, 2000));
    }

private:
    class Engine : public QPaintEngine {
    public:
        // QPainter becomes active on the device only if this returns true; with false no text
        // would reach drawTextItem.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // Keeps one list entry for each text item that the painter hands over, in painting order.
        // Nothing empties the list, so a fresh recorder is needed for each painting that is
        // checked by itself.
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }
        QStringList texts;
    };
    // Mutable because paintEngine() is const and yet has to hand out a pointer through which the
    // painter changes the engine.
    mutable Engine m_engine;
};

/// These draw at places about the centre of the whole view.
class CadInTheWindow : public CadOnTheBeach {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp and the test body, so chooseTool
    // already sees it on its first call. The tests work out the view's centre before they choose a
    // tool; a panel left open would narrow the view and shift what lies under those places.
    CadInTheWindow() { closesTriangulationPanel = true; }
};

TEST_F(CadInTheWindow, DrawsAndMeasuresOnTheCloudWithSnappedPoints) {
    showCloudsAlone();
    // showCloudsAlone leaves the "Point clouds" tab current. Taking up the window again brings the
    // CAD tab back, whose tool bars chooseTool clicks in.
    takeUp(*window);
    const QPointF centre(view->width() / 2.0, view->height() / 2.0);
    chooseTool("Draw lines tool");
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::DrawLine; }));
    windowShot("cad_beach_before");
    std::vector<Eigen::Vector3d> picked;
    for (const QPointF offset : {QPointF(-300, 180), QPointF(-200, 250), QPointF(-100, 180)})
        picked.push_back(pick(centre + offset));
    // The clicks add vertices to one line; Return finishes it, which is why a single line with
    // three vertices is expected.
    hitKey(*view, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return data().lines().size() == 1; }));
    // A copy, so that it can still be compared after later steps have added to the drawing.
    const drawing::Line line = data().lines()[0];
    ASSERT_EQ(line.vertices.size(), 3);
    for (int k = 0; k < 3; ++k) {
        // Positions are stored as floats relative to the drawing's origin, and absolute() adds
        // that origin in double. The tolerance leaves room for the float rounding.
        EXPECT_LT((absolute(line.vertices[k].position) - picked[std::size_t(k)]).norm(), 1e-4) << k;
        // Measures against the cloud's own points, so a wrong point reported by the hover would
        // not pass merely because the line stored the same one.
        EXPECT_LT(distanceToCloud(absolute(line.vertices[k].position)), 1e-4) << k;
    }

    chooseTool("Draw circles tool");
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::DrawCircle; }));
    const Eigen::Vector3d centrePoint = pick(centre + QPointF(-250, 100));
    // The drawn circle itself lies under the pointer now, and its radius follows it.
    ASSERT_TRUE(hoverAt(centre + QPointF(-190, 100)));
    click(*view, centre + QPointF(-190, 100));
    ASSERT_TRUE(waitUntil([&] { return data().circles().size() == 1; }));
    EXPECT_LT((absolute(data().circles()[0].center) - centrePoint).norm(), 1e-4);
    // The pointer moved about 60 pixels from the centre. How long that is on the ground depends on
    // the camera, so the check asks just for a radius clearly above zero.
    EXPECT_GT(data().circles()[0].radius, 0.1f);

    chooseTool("Draw points tool");
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::DrawPoint; }));
    // A single click completes a point, so no Return follows here, unlike with the line and the
    // measurement.
    const Eigen::Vector3d pointPicked = pick(centre + QPointF(-60, 260));
    ASSERT_TRUE(waitUntil([&] { return data().points().size() == 1; }));
    EXPECT_LT((absolute(data().points()[0].location) - pointPicked).norm(), 1e-4);

    chooseTool("Measure tool");
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::Measure; }));
    const Eigen::Vector3d from = pick(centre + QPointF(-380, 150));
    const Eigen::Vector3d to = pick(centre + QPointF(-230, 330));
    hitKey(*view, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return data().measurements().size() == 1; }));
    const drawing::Measurement measurement = data().measurements()[0];
    ASSERT_EQ(measurement.vertices.size(), 2);
    EXPECT_LT((absolute(measurement.vertices[0].position) - from).norm(), 1e-4);
    EXPECT_LT((absolute(measurement.vertices[1].position) - to).norm(), 1e-4);

    // The label reads the length of the stored segment, to the CAD decimal places.
    moveMouse(*view, centre + QPointF(300, 250));
    // The view keeps the pointer's place in whole pixels, hence toPoint() on the expected side.
    ASSERT_TRUE(waitUntil([&] { return view->lastMousePos() == (centre + QPointF(300, 250)).toPoint(); }));
    ASSERT_TRUE(framesSettle());
    windowShot("cad_on_beach");
    for (const int decimals : {3, 4}) {
        // The label function gets no precision as an argument, so the setting is written before
        // each painting. A length of 12.34567 has to read "12.346 m" on the first pass and
        // "12.3457 m" on the second.
        CoreSettings::kDecimalPlacesCad.setValue(decimals);
        const double length3d =
            (absolute(measurement.vertices[1].position) - absolute(measurement.vertices[0].position)).norm();
        const QString expected = QString::number(length3d, 'f', decimals) + " m";
        TextRecorder recorder;
        {
            // The inner block ends the painter before the recorded texts are read.
            QPainter painter(&recorder);
            // Moves vertices from the drawing's origin to the camera's centre: with an origin at
            // 500000, a centre at 500010 and a stored 12, the local value is 2. The sum is made in
            // double and only the small result becomes a float, because floats near 500000 lie
            // about 0.03 apart, too coarse for three decimals.
            const Eigen::Vector3d offset = data().origin() - view->camera().worldCenter();
            std::vector<QVector3D> local;
            for (const drawing::Vertex& vertex : measurement.vertices) {
                const Eigen::Vector3d at = vertex.position.cast<double>() + offset;
                local.emplace_back(float(at.x()), float(at.y()), float(at.z()));
            }
            cadlabels::paintMeasurementLabels(&painter, view->camera(), local, measurement, 1,
                                              cadlabels::Units::of(*view->csHandler()));
        }
        // contains() compares whole entries, so a label with further digits or other text around
        // the length does not match.
        EXPECT_TRUE(recorder.texts().contains(expected))
            << expected.toStdString() << " not in " << recorder.texts().join(" | ").toStdString();
    }

    // Hovering the drawn line with the line tool highlights it: halo, vertex handles and the snapped vertex.
    chooseTool("Draw lines tool");
    const Eigen::Vector3d corner = absolute(line.vertices[1].position);
    const auto cornerOnScreen = view->camera().project(corner);
    ASSERT_TRUE(cornerOnScreen);
    using LineVertexHover = Hovered::Item<drawing::Line, Hovered::LineVertexParams>;
    // The pointer alternates between the corner and one pixel beside it, so that each poll sends a
    // real move and the hover is worked out again.
    int wiggle = 0;
    EXPECT_TRUE(waitUntil([&] {
        moveMouse(*view, *cornerOnScreen + QPointF(wiggle++ % 2, 0));
        // The type of the hovered item tells a vertex of the drawn line from the cloud point that
        // it was snapped to at the same place. With nothing hovered the cast gives null and the
        // wait goes on.
        return dynamic_cast<const LineVertexHover*>(controller->hoveredItem().get()) != nullptr;
    }));
    ASSERT_TRUE(framesSettle());
    windowShot("cad_hover_on_beach");
    hitKey(*view, Qt::Key_Escape);

    // The tab lists the layer that holds them all, as selected.
    const int selected = data().selectedLayer();
    for (int key : {line.layerId, data().circles()[0].layerId, data().points()[0].layerId, measurement.layerId})
        EXPECT_EQ(key, selected);
    GeomDataLayerListModel& model = *tab->layersView()->layerModel();
    bool listed = false;
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.keyOf(row) == selected) {
            listed = model.index(row, GeomDataLayerListModel::Selected).data(Qt::EditRole).toBool();
            EXPECT_EQ(model.index(row, GeomDataLayerListModel::Name).data().toString(), data().layer(selected).name());
        }
    // Stays false both when no row carries the layer's key and when its row is not marked as
    // selected.
    EXPECT_TRUE(listed);
}

/// The Point clouds tab's measuring uses the CAD tools; the length box in the view's corner reads the segment that
/// the pointer draws, as it is drawn.
TEST_F(CadInTheWindow, TheLengthBoxReadsTheSegmentThatThePointerMeasures) {
    showCloudsAlone();
    QWidget& clouds = showObjectTab(*window, "Point clouds");
    QPushButton* measurement = nullptr;
    for (QPushButton* button : clouds.findChildren<QPushButton*>())
        if (button->text() == "Measurement")
            measurement = button;
    ASSERT_TRUE(measurement);
    clickOn(*measurement);
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::Measure; }));
    // The tool was started from another tab and not through chooseTool, so the waits for the cloud
    // snapper and for a settled view are made here.
    ASSERT_TRUE(waitUntil([&] { return layer->cloudAggregator().point.isReady(); }, std::chrono::seconds(120)));
    settle(*view);
    auto* box = view->findChild<CADInputWidget*>();
    ASSERT_TRUE(box);
    auto* field = box->findChild<QDoubleSpinBox*>();
    // Gives -1 while there is no visible field. The expected length is checked to be above 1, so a
    // hidden box can't be taken for a matching one.
    const auto shown = [&] { return field && field->isVisible() ? field->value() : -1.0; };

    const QPointF centre(view->width() / 2.0, view->height() / 2.0);
    const Eigen::Vector3d from = pick(centre + QPointF(-200, 120));
    const Eigen::Vector3d to = pick(centre + QPointF(-60, 200));
    // The assignment is intended: the field is searched for again on each poll, since the search
    // before the clicks may have found none.
    ASSERT_TRUE(waitUntil([&] { return field = box->findChild<QDoubleSpinBox*>(); }));
    ASSERT_TRUE(waitUntil([&] { return box->isVisible(); }));
    // Hovers without clicking, so the segment from the second point to the pointer stays open. The
    // box has to read that one and not the finished first segment.
    const Eigen::Vector3d further = hoverCloud(centre + QPointF(80, 120));
    const double expected = (further - to).norm();
    EXPECT_GT(expected, 1.0);
    EXPECT_TRUE(waitUntil([&] { return std::abs(shown() - expected) < 1e-3; }))
        << "shows " << shown() << " for a segment of " << expected << " m (the first was " << (to - from).norm()
        << " m)";
    windowShot("measurement_length_box");
    EXPECT_FALSE(box->hasInputFocus()) << "the keys stay with the view";
    hitKey(*view, Qt::Key_Escape);
}

TEST_F(CadInTheWindow, SelectedPointShowsAndTakesItsPropertiesInThePanel) {
    showCloudsAlone();
    takeUp(*window);
    const QPointF centre(view->width() / 2.0, view->height() / 2.0);
    chooseTool("Draw points tool");
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::DrawPoint; }));
    pick(centre + QPointF(-60, 260));
    ASSERT_TRUE(waitUntil([&] { return data().points().size() == 1; }));
    const Eigen::Vector3d before = absolute(data().points()[0].location);

    chooseTool("Selection tool");
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::Selection; }));
    // Over the drawn point, where the view shows it now, the selection tool hovers it, and a click selects it.
    using PointHover = Hovered::Item<drawing::Point, Hovered::PointParams>;
    // Subtracts the camera's centre in double before the narrowing to float, to keep the precision
    // of large coordinates.
    const Eigen::Vector3d local = before - view->camera().worldCenter();
    const auto placed = view->camera().projectLocal(QVector3D(float(local.x()), float(local.y()), float(local.z())));
    ASSERT_TRUE(placed);
    lastPlace = *placed;
    const auto hoversPoint = [&] {
        return dynamic_cast<const PointHover*>(controller->hoveredItem().get()) != nullptr;
    };
    // Tries places in rows of three around the projected point, from (-1,-1) to (0,1), and stops
    // once the point is hovered. A miss does not fail here; the selection check after the click
    // decides.
    for (int attempt = 0; attempt < 8 && !hoversPoint(); ++attempt) {
        moveMouse(*view, lastPlace + QPointF(attempt % 3 - 1, attempt / 3 - 1));
        static_cast<void>(waitUntil(hoversPoint, std::chrono::milliseconds(300)));
    }
    click(*view, lastPlace);
    ASSERT_TRUE(waitUntil([&] { return controller->session().selectedIndices(cad::PointElement).size() == 1; }));

    // The panel lists the point's rows; its height is typed into the value cell.
    QvCadPropertiesTreeView& panel = *tab->propertiesView();
    const GeomDataPropertyListModel& model = *panel.propertyModel();
    QModelIndex height;
    // The rows may appear some turns after the selection, so the whole model is searched on each
    // poll. The height is the third row of a group whose tool tip starts with "Point ", and its
    // value is in column 1.
    ASSERT_TRUE(waitUntil([&] {
        for (int group = 0; group < model.rowCount(); ++group)
            for (int row = 0; row < model.rowCount(model.index(group, 0)); ++row)
                if (model.index(row, 0, model.index(group, 0)).data(Qt::ToolTipRole).toString().startsWith("Point ") &&
                    row == 2)
                    height = model.index(row, 1, model.index(group, 0));
        return height.isValid();
    }));
    const CsHandler& handler = window->csHandler();
    EXPECT_EQ(height.data().toString(),
              QString::number(handler.toAxis3(before.x(), before.y(), before.z()), 'f', 3) + ' ' + handler.axisUnit(3));
    // The cell has to be scrolled into sight before it can be clicked. visualRect is in viewport
    // coordinates, so the double click goes to the viewport and not to the panel.
    panel.scrollTo(height);
    doubleClick(*panel.viewport(), QRectF(panel.visualRect(height)).center());
    QDoubleSpinBox* spin = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (spin = qobject_cast<QDoubleSpinBox*>(panel.indexWidget(height))) != nullptr; }));
    // Adds 1.234 and rounds to three decimals, so that the typed text is the exact value to
    // expect: 5.0004 gives 6234.4, then 6234, then 6.234.
    const double typed = std::round(handler.toAxis3(0, 0, before.z()) * 1000 + 1234) / 1000;
    typeText(*spin, QString::number(typed, 'f', 3));
    hitKey(*spin, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return absolute(data().points()[0].location).z() != before.z(); }));
    const Eigen::Vector3d after = absolute(data().points()[0].location);
    EXPECT_NEAR(handler.toAxis3(after.x(), after.y(), after.z()), typed, 1e-4);
    // Typing a height must leave the horizontal position alone, hence a far tighter tolerance than
    // for the height.
    EXPECT_NEAR((after - before).head<2>().norm(), 0, 1e-9);
    ASSERT_TRUE(waitUntilSteady(*mainWindow));
    windowShot("cad_panel_on_beach");
}

TEST_F(CadInTheWindow, SnapsToTheTrianglesOfTheMesh) {
    ASSERT_FALSE(window->project()->meshes().empty());
    const MorvaneMesh::Ptr mesh = window->project()->meshes()[0];
    ASSERT_TRUE(waitUntil([&] { return !view->renderers().meshes().empty(); }));
    chooseTool("Draw points tool");
    ASSERT_TRUE(waitUntil([&] { return controller->currentTool() == cad::Controller::DrawPoint; }));
    // The mesh is shown after the tool was chosen, by the view's own switch; with the cloud, the volume and the other
    // meshes hidden only this mesh lies under the pointer.
    for (QPushButton* button : view->findChildren<QPushButton*>())
        if (button->toolTip() == QvRenderArea::tr("point_clouds_dsm"))
            click(*button);
    // Done after chooseTool, which waits for the cloud's snapper to be ready. The flag is set
    // first and the notification then tells the view.
    cloud->setRendered(false);
    cloud->notifyRenderChanged();
    for (const auto& volume : window->project()->volumes()) {
        volume->setRendered(false);
        volume->notifyRenderChanged();
    }
    for (const auto& other : window->project()->meshes())
        if (other != mesh) {
            other->setRendered(false);
            other->notifyRenderChanged();
        }
    // The renderers may follow the switches later, so the pointer moves only once the cloud is
    // gone and the mesh is there.
    ASSERT_TRUE(waitUntil([&] {
        return !view->renderers().pointClouds().front()->isVisible() && view->renderers().meshes().front()->isVisible();
    }));

    const QPointF centre(view->width() / 2.0, view->height() / 2.0);
    std::vector<Eigen::Vector3d> hits;
    for (const QPointF offset : {QPointF(-200, 120), QPointF(0, 0), QPointF(150, -90)}) {
        // The mesh is indexed in the background on the first ray that needs it; until then moves find nothing.
        int wiggle = 0;
        // Remembers the item hovered at the previous place. Without the comparison, that old
        // triangle would satisfy the wait before the pointer had reached the new place.
        const Hovered::Base* before = controller->hoveredItem().get();
        const auto hoversTriangle = [&] {
            const Hovered::Base* now = controller->hoveredItem().get();
            if (now != before && dynamic_cast<const TriangleHover*>(now))
                return true;
            moveMouse(*view, centre + offset + QPointF(wiggle++ % 2, 0));
            return false;
        };
        ASSERT_TRUE(waitUntil(hoversTriangle, std::chrono::seconds(120)))
            << "no triangle under " << offset.x() << ", " << offset.y() << ": snapper "
            << layer->triangleAggregator().snapper().isEnabled() << ", indexed "
            << layer->triangleAggregator().snapper().isBuilt();
        // The wiggle may have ended one pixel to the right. The hit has to belong to the exact
        // place, because the click below repeats the last offset and is compared with the last
        // hit.
        moveMouse(*view, centre + offset);
        ASSERT_TRUE(waitUntil([&] {
            const auto* now = dynamic_cast<const TriangleHover*>(controller->hoveredItem().get());
            return now && view->lastMousePos() == (centre + offset).toPoint();
        }));
        hits.push_back(dynamic_cast<TriangleHover&>(*controller->hoveredItem()).snappedPoint.absolute());
    }
    windowShot("cad_mesh_snap");
    click(*view, centre + QPointF(150, -90));
    ASSERT_TRUE(waitUntil([&] { return data().points().size() == 1; }));
    EXPECT_LT((absolute(data().points()[0].location) - hits.back()).norm(), 1e-4);

    // Goes through all triangles of the mesh rather than asking the snapper, so the check does not
    // depend on the index under test.
    for (const Eigen::Vector3d& hit : hits) {
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t t = 0; t < mesh->triangleCount(); ++t) {
            const auto corners = mesh->triangleCorners(t);
            // Corners are relative to the mesh's origin, which is added in double to match the
            // absolute hit.
            nearest = std::min(nearest, distanceToTriangle(hit, corners[0].cast<double>() + mesh->origin(),
                                                           corners[1].cast<double>() + mesh->origin(),
                                                           corners[2].cast<double>() + mesh->origin()));
        }
        EXPECT_LT(nearest, 1e-4) << hit.transpose();
    }
}

} // namespace
