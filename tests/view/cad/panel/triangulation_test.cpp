/// The image triangulation panel: from marks in distorted photographs to the CAD vertex, by the panel's state and by
/// the mouse in its views.
#include "support/gui/gui.h"
#include "support/triangulation/observed_scene.h"
#include "view/cad/panel/triangulation/triangulation_dock.h"
#include "view/cad/panel/triangulation/triangulation_widget.h"
#include "view/cad/tools/controller.h"
#include "view/cad/tools/points.h"
#include "view/cad/tools/polylines.h"
#include "view/camera/clip_box.h"
#include "view/camera/render_area_camera.h"
#include "view/render2d/observation/view_observation_render_area.h"

#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

using namespace support;
using Landmark = QvViewObservationRenderAreaLandmark;

namespace {

/// How far the CAD point starts from the target that the marks show.
const Eigen::Vector3d kStartOffset(0.4, -0.3, 0.5);

class Triangulation : public testing::Test {
protected:
    explicit Triangulation(ObservedSceneOptions options = {}) : scene(folder.path(), options) {
        controller = std::make_shared<cad::Controller>(scene.project);
        // location is given relative to the origin passed to addPoint(), here the target, so the
        // point starts about 0.71 from it: the square root of 0.16 + 0.09 + 0.25.
        drawing::Point point = data().createPoint();
        point.location = kStartOffset.cast<float>();
        data().addPoint(point, scene.target);
        // Read back from the stored point, not computed as target plus offset: the location is
        // kept in floats, and later tests compare with start for exact equality.
        start = absolute(data().points()[0].location);
    }

    MorvaneGeometryData& data() const { return *scene.project->geometryData(); }
    const MorvaneImageSet& images() const { return *scene.project->imageSet(); }
    // Stored locations are floats relative to the data's origin. Widening to double before the sum
    // keeps the result from being rounded to float at large coordinates.
    Eigen::Vector3d absolute(const Eigen::Vector3f& position) const {
        return position.cast<double>() + data().origin();
    }
    Eigen::Vector3d pointPosition() const { return absolute(data().points()[0].location); }

    /// The exact mark of the target in a view.
    Eigen::Vector2d markOfTarget(std::uint64_t viewId) const { return scene.pixelOf(viewId, scene.target); }
    // The distance in pixels between a mark and the place where the CAD point, as it stands in the
    // data now, projects into that view. It is near zero whenever the point lies on the ray of the
    // mark, however far along it, so it cannot by itself tell a triangulated point from one merely
    // moved onto the ray.
    double reprojection(std::uint64_t viewId, const Eigen::Vector2d& mark) const {
        return (scene.pixelOf(viewId, pointPosition()) - mark).norm();
    }

    // Declared before the scene because the scene is built in its path. Members are destroyed in
    // reverse order, so the folder is removed after the scene and the controller are gone.
    QTemporaryDir folder;
    ObservedScene scene;
    std::shared_ptr<cad::Controller> controller;
    Eigen::Vector3d start;
};

/// The panel's state, fed as the panel feeds it and written back through the controller.
class TriangulationState : public Triangulation {
protected:
    // Makes point 0 the current item before the first refresh(), since the landmarks are built
    // from a snapshot of the current item.
    TriangulationState() {
        cad::Points(controller->session()).edit(false, 0);
        refresh();
    }

    // The order matters: rebuild() makes the landmarks of the current item, and
    // updateProjections() then fills in where the images see them. Without the second step the
    // checks on visible views would have nothing current to go by.
    void refresh() {
        const cad::CurrentItemSnapshot item = controller->currentItem().makeSnapshot();
        landmarks.rebuild(&item);
        landmarks.updateProjections(images());
    }

    /// Writes the landmarks into the point, and reads them back as the panel does on the controller's signal.
    void apply() {
        // The edits made on the landmarks reach the CAD data only here: applyLandmarks() turns
        // them into a record, and the controller writes it. Until then pointPosition() still gives
        // the old place.
        const auto record = landmarks.applyLandmarks();
        ASSERT_TRUE(record);
        ASSERT_TRUE(controller->currentItem().applySnapshot(*record));
        refresh();
    }

    // A point has a single vertex, hence the fixed index 0. Call it again after refresh() rather
    // than keeping the reference, as the landmarks are rebuilt there.
    const Landmark& landmark() const { return *landmarks.itemState().landmarks.at(0); }

    TriangulationLandmarks landmarks;
};

// Walks one vertex through no mark, one, two and none again. Landmark index 0 and the view ids 1
// and 3 go with each mark, and each edit is followed by apply(), so that every stage is judged by
// the point in the CAD data and not just by the panel's state.
TEST_F(TriangulationState, OneMarkPutsTheVertexOnItsRayTwoTriangulateItAndResetRestoresIt) {
    ASSERT_EQ(landmarks.itemState().landmarks.size(), 1u);
    EXPECT_EQ(landmarks.visibleViews().size(), 5u);
    EXPECT_EQ(landmarks.orientedViewCount(), 5u);
    EXPECT_GT((start - scene.target).norm(), 0.5);

    ASSERT_TRUE(landmarks.observe(images(), 0, 1, markOfTarget(1)));
    apply();
    // Twentieths of a pixel leave room for the rounding of the location to floats.
    EXPECT_LT(reprojection(1, markOfTarget(1)), 0.05);
    EXPECT_GT((pointPosition() - scene.target).norm(), 0.01); // somewhere on the ray
    // The rebuilt landmark has its observation back from the cache.
    ASSERT_EQ(landmark().observations.size(), 1u);

    ASSERT_TRUE(landmarks.observe(images(), 0, 3, markOfTarget(3)));
    apply();
    // The rays of two exact marks cross at the target, so the distance left is rounding and solver
    // error, far below the 0.71 of the start.
    EXPECT_LT((pointPosition() - scene.target).norm(), 1e-3);
    for (const std::uint64_t viewId : {1, 3})
        EXPECT_LT(reprojection(viewId, markOfTarget(viewId)), 0.05);

    ASSERT_TRUE(landmarks.resetAllObservations(0));
    apply();
    // Exact equality is meant: the reset puts back the remembered position and does not compute a
    // new one.
    EXPECT_EQ(pointPosition(), start);
    EXPECT_TRUE(landmark().observations.empty());
}

// Follows what remains after each deletion: two marks, then the first alone, two again, then the
// second alone, and finally none after confirming.
TEST_F(TriangulationState, DeletingObservationsGoesBackToWhatIsLeft) {
    // Moves the mark of view 1 about 3.6 pixels off the target. With exact marks the triangulated
    // point would lie on both rays, and a vertex simply left in place after a deletion would pass
    // the reprojection check as well.
    const Eigen::Vector2d off(3, -2);
    ASSERT_TRUE(landmarks.observe(images(), 0, 1, markOfTarget(1) + off));
    apply();
    ASSERT_TRUE(landmarks.observe(images(), 0, 2, markOfTarget(2)));
    apply();
    // Kept to compare with the result when the same two marks are set again further down.
    const Eigen::Vector3d twoMarks = pointPosition();

    // One of two deleted: from the initial position onto the remaining ray.
    ASSERT_TRUE(landmarks.resetObservation(images(), 0, 2));
    apply();
    EXPECT_LT(reprojection(1, markOfTarget(1) + off), 0.05);
    // Repeats the expected step on a copy, starting from initialPosition. The reprojection check
    // above accepts any place on the ray; this one also fixes the place along it, which would
    // differ if the projection had started from where two marks had put the vertex.
    TriangulationLandmarks::Landmark expected = landmark();
    expected.position = expected.initialPosition;
    TriangulationLandmarks::projectOntoObservationRay(images(), 1, expected.observations.at(1), expected);
    EXPECT_LT((pointPosition() - expected.position).norm(), 1e-5);

    // Keeping only the mark of view 2, after a second one is back.
    ASSERT_TRUE(landmarks.observe(images(), 0, 2, markOfTarget(2)));
    apply();
    // The same two marks give the same place, whatever was deleted and set in between. The
    // tolerance covers float storage.
    EXPECT_LT((pointPosition() - twoMarks).norm(), 1e-5);
    // The view id names the mark to keep here, while in resetObservation() it names the one to
    // drop.
    ASSERT_TRUE(landmarks.resetOtherObservations(images(), 0, 2));
    apply();
    ASSERT_EQ(landmark().observations.size(), 1u);
    EXPECT_TRUE(landmark().observations.contains(2));
    EXPECT_LT(reprojection(2, markOfTarget(2)), 0.05);

    // Confirming keeps the place and forgets the marks, but not where the vertex was before them.
    const Eigen::Vector3d confirmed = pointPosition();
    // No observation is left after this, yet the resetAllObservations() below still succeeds,
    // because the vertex is away from its initial position.
    ASSERT_TRUE(landmarks.confirmObservations(0));
    apply();
    EXPECT_EQ(pointPosition(), confirmed);
    EXPECT_TRUE(landmark().observations.empty());
    ASSERT_TRUE(landmarks.resetAllObservations(0));
    apply();
    EXPECT_EQ(pointPosition(), start);
}

// The item has one landmark, index 0, and the scene has views 0 to 4. Other indices and ids must
// be refused with false, and the state must stay as it was, which the last two checks confirm.
TEST_F(TriangulationState, EditsOfWhatIsNoLongerThereChangeNothing) {
    EXPECT_FALSE(landmarks.observe(images(), 1, 1, markOfTarget(1)));
    EXPECT_FALSE(landmarks.observe(images(), 0, 99, markOfTarget(1)));
    EXPECT_FALSE(landmarks.resetObservation(images(), 0, 99));
    EXPECT_FALSE(landmarks.resetOtherObservations(images(), 5, 1));
    EXPECT_FALSE(landmarks.resetAllObservations(1));
    // The largest index there is: a bounds check that added one to it would wrap round to zero and
    // let it through.
    EXPECT_FALSE(landmarks.confirmObservations(std::numeric_limits<std::size_t>::max()));
    EXPECT_TRUE(landmark().observations.empty());
    EXPECT_EQ(landmark().position, start);
}

// Observations are cached per vertex and come back only while the vertex is where they left it.
// The first half shows that they survive a change of item, the second that they are dropped once
// the position differs.
TEST_F(TriangulationState, AVertexMovedByOtherMeansStartsAfresh) {
    ASSERT_TRUE(landmarks.observe(images(), 0, 1, markOfTarget(1)));
    apply();
    const Eigen::Vector3d onRay = pointPosition();
    // Another item in between leaves the cache as it was.
    controller->currentItem().reset();
    // A null snapshot means that no item is current; it leaves no landmarks and so no visible
    // views.
    landmarks.rebuild(nullptr);
    landmarks.updateProjections(images());
    EXPECT_TRUE(landmarks.visibleViews().empty());
    cad::Points(controller->session()).edit(false, 0);
    refresh();
    EXPECT_EQ(landmark().observations.size(), 1u);

    // A shift of 0.01 is far beyond the tolerance of isSameVertex(), so the cached marks no longer
    // fit. The new place then becomes the initial position that a reset would go back to.
    controller->currentItem().setPosition(onRay + Eigen::Vector3d(0.01, 0, 0));
    refresh();
    EXPECT_TRUE(landmark().observations.empty());
    EXPECT_EQ(landmark().initialPosition, pointPosition());
}

TEST(TriangulationLandmarksSameVertex, AgreesToOnePartIn100000AndTakesBothFramesIntoAccount) {
    // Fixes y, z and the first two ids, so that a case differs just in x, in the origin or in the
    // last id.
    const auto landmark = [](float x, const Eigen::Vector3d& origin, std::uint64_t uid = 3) {
        drawing::Vertex vertex(Eigen::Vector3f(x, 20, 5));
        return Landmark({1, 2, uid}, vertex, origin);
    };
    const Eigen::Vector3d origin(512000, 5421000, 300);
    struct Case {
        Landmark a, b;
        bool same;
    };
    // A step from 10 to 10.00005 is 5e-6 of the value and passes; 10.0002 is 2e-5 and does not.
    // Measured against the vector's length of about 22.9 the latter would pass, so coordinates are
    // compared one by one. Measured against 512000 the tolerance would be over 5, so the origins
    // must not be added in. In the fourth case 9 from an origin shifted by 1 is the same place as
    // 10. At zero a relative tolerance leaves no room, hence the last case.
    const Case cases[] = {
        {landmark(10, origin), landmark(10, origin), true},
        {landmark(10, origin), landmark(10.00005f, origin), true},
        {landmark(10, origin), landmark(10.0002f, origin), false},
        {landmark(10, origin), landmark(9, origin + Eigen::Vector3d(1, 0, 0)), true},
        {landmark(10, origin), landmark(10, origin, 4), false},
        {landmark(0, origin), landmark(0, origin), true},
        {landmark(0, origin), landmark(1e-30f, origin), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(TriangulationLandmarks::isSameVertex(cases[i].a, cases[i].b), cases[i].same) << i;
}

TEST_F(TriangulationState, ViewsThatLookAsTheEyeDoesComeFirstAndThoseWithoutTheCurrentVertexLast) {
    const Bundle& bundle = *images().bundle();
    // Row 2 of the rotation from world to camera is the camera's z axis in world coordinates, used
    // here as the direction in which the view looks.
    const auto axisOf = [&](std::uint64_t viewId) {
        return Eigen::Vector3d(bundle.poses.at(viewId).rotation().row(2).transpose());
    };
    // The eye at view 3's place, looking as it does, then the opposite way.
    TriangulationLandmarks::Eye eye{bundle.poses.at(3).center(), axisOf(3)};
    std::vector<std::uint64_t> order = landmarks.viewOrder(bundle, eye);
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order.front(), 3u);
    eye.direction = -axisOf(3);
    order = landmarks.viewOrder(bundle, eye);
    EXPECT_EQ(order.back(), 3u) << "it looks the other way, the others less so";

    // A line whose current vertex only views 0 and 1 see.
    drawing::Line line = data().createLine();
    // Thirty to the side, so that part of the views lose sight of it.
    const Eigen::Vector3d far = scene.target + Eigen::Vector3d(30, 5, 0);
    for (const Eigen::Vector3d& at : {scene.target, far})
        line.appendVertex((at - scene.target).cast<float>());
    data().addLine(line, scene.target);
    cad::Polylines<drawing::Line>(controller->session()).editVertex(false, 0, 1);
    refresh();
    ASSERT_EQ(landmarks.itemState().currentIndex, 1);
    // The views are taken from the projections instead of being written down. The two asserts
    // below make sure that they are neither none nor all, as the loop over the order would
    // otherwise prove nothing.
    std::set<std::uint64_t> seeing;
    for (const auto& [viewId, projection] : landmarks.itemState().landmarks[1]->projections)
        if (projection.enabled)
            seeing.insert(viewId);
    ASSERT_FALSE(seeing.empty());
    ASSERT_LT(seeing.size(), 5u);
    eye = {bundle.poses.at(0).center(), -Eigen::Vector3d::UnitZ()};
    order = landmarks.viewOrder(bundle, eye);
    ASSERT_EQ(order.size(), 5u);
    // The seeing views must fill the front without a gap: with two of them, places 0 and 1 hold
    // them and places 2 to 4 hold the others.
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(seeing.contains(order[i]), i < seeing.size()) << i;

    // A target at a camera's centre has no score, and that view goes last.
    eye.position = far;
    cad::Polylines<drawing::Line>(controller->session()).editVertex(false, 0, 0);
    refresh();
    MorvaneImageSet& set = *scene.project->imageSet();
    // From a centre that coincides with the target there is no direction to compare with the
    // eye's. The pose is changed after refresh(), so the stored projections still come from the
    // old one, and it is through the bundle that viewOrder() meets the new centre.
    set.bundle()->poses.at(4) = multiview::Pose3(bundle.poses.at(4).rotation(), scene.target);
    order = landmarks.viewOrder(*set.bundle(), eye);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), 4u);
}

/// The panel as the user meets it.
class TriangulationPanel : public Triangulation {
protected:
    explicit TriangulationPanel(ObservedSceneOptions options = {}) : Triangulation(options) {}

    // Hands over the camera as it is now, which is null unless makeCamera() ran before.
    void open(QSize size = {420, 900}) {
        panel = std::make_unique<QvCadItemTriangulationWidget>(controller.get(), camera.get());
        panel->resize(size);
        show(*panel);
    }

    // Gives the views in the order of the list. The pointers are borrowed from the panel, so
    // collect them again after anything that may change the list.
    std::vector<QvViewObservationRenderArea*> views() const {
        std::vector<QvViewObservationRenderArea*> found;
        panel->viewList().forEachView([&found](QvViewObservationRenderArea& view) { found.push_back(&view); });
        return found;
    }

    // Throws instead of returning null, so that a missing view ends the test with its id in the
    // message.
    QvViewObservationRenderArea& viewOf(std::uint64_t viewId) const {
        for (QvViewObservationRenderArea* view : views())
            if (view->requestedView() == viewId)
                return *view;
        throw std::runtime_error("no view " + std::to_string(viewId));
    }

    /// Scrolls the view into sight and waits until it shows its picture and its crosshairs.
    void waitForView(QvViewObservationRenderArea& view) const {
        // Scrolling comes first: views out of sight hold no picture, and the wait below would run
        // out.
        panel->scrollArea().verticalScrollBar()->setValue(view.y());
        ASSERT_TRUE(waitUntil([&] {
            return view.imageItem().hasPicture() && view.currentItem().crosshairs().size() == 1 &&
                   view.currentItem().crosshairs()[0]->isVisible();
        }));
        processEvents();
    }

    /// Drags the crosshair of the CAD point in a view to the target's exact mark, and waits for the point to move.
    void dragToTarget(std::uint64_t viewId) {
        // Throughout, the position is taken from the scene and mapped to the viewport just before
        // use, as scrolling and zooming change that mapping.
        QvViewObservationRenderArea& view = viewOf(viewId);
        ASSERT_NO_FATAL_FAILURE(waitForView(view));
        const auto& crosshair = *view.currentItem().crosshairs()[0];
        const QPointF from = view.viewportTransform().map(crosshair.scenePos());
        const Eigen::Vector2d mark = markOfTarget(viewId);
        // The scene of a view is measured in image pixels, so a mark maps to the viewport just as
        // the crosshair does.
        const QPointF to = view.viewportTransform().map(QPointF(mark.x(), mark.y()));
        // Any change at all ends the wait below. How near the point came is left to the caller.
        const Eigen::Vector3d before = pointPosition();
        drag(*view.viewport(), from, to);
        ASSERT_TRUE(waitUntil([&] { return pointPosition() != before; }));
        processEvents();
    }

    /// A camera of a 3D view, as the window's view moves it.
    void makeCamera() {
        // The camera keeps pointers to the clip box and to worldCentre, so both are set up first.
        // Call this before open(), which passes the camera on to the panel.
        clipBox = std::make_unique<ClipBox>();
        worldCentre = scene.target;
        camera = std::make_unique<QvRenderAreaCamera>(clipBox.get(), &worldCentre);
        camera->resizeViewport({800, 600});
    }

    // The order of these members is that of their dependence: the camera points to the two before
    // it and the panel to the camera, so destruction in reverse takes the panel first.
    std::unique_ptr<ClipBox> clipBox;
    Eigen::Vector3d worldCentre = Eigen::Vector3d::Zero();
    std::unique_ptr<QvRenderAreaCamera> camera;
    std::unique_ptr<QvCadItemTriangulationWidget> panel;
};

// The label reads as views that see the item over oriented views, so its second number stays 5
// even when nothing is current.
TEST_F(TriangulationPanel, FollowsTheCurrentItemAndCountsTheViewsThatSeeIt) {
    open();
    EXPECT_EQ(panel->countLabel().text(), "0/5");
    EXPECT_FALSE(panel->zoomSlider().isEnabled());
    EXPECT_FALSE(panel->columnToolBar().isEnabled());
    EXPECT_FALSE(panel->scrollArea().isEnabled());
    EXPECT_TRUE(views().empty());

    cad::Points(controller->session()).edit(false, 0);
    ASSERT_TRUE(waitUntil([&] { return views().size() == 5; }));
    EXPECT_EQ(panel->countLabel().text(), "5/5");
    EXPECT_TRUE(panel->zoomSlider().isEnabled());
    EXPECT_TRUE(panel->scrollArea().isEnabled());
    // Lets the layout settle, without which the new views would not have their square size yet.
    processEvents();
    for (QvViewObservationRenderArea* view : views())
        EXPECT_EQ(view->height(), view->width());

    // A point that no photograph sees.
    drawing::Point away = data().createPoint();
    data().addPoint(away, scene.target + Eigen::Vector3d(500, 0, 0));
    cad::Points(controller->session()).edit(false, 1);
    ASSERT_TRUE(waitUntil([&] { return views().empty(); }));
    EXPECT_EQ(panel->countLabel().text(), "0/5");
    screenshot(*panel, "triangulation_panel_empty");
}

TEST_F(TriangulationPanel, ZoomAndColumnsApplyToEveryView) {
    open();
    cad::Points(controller->session()).edit(false, 0);
    ASSERT_TRUE(waitUntil([&] { return views().size() == 5; }));
    QSlider& slider = panel->zoomSlider();
    // The scale is 2 to the power of value / 10: 40 gives 16, -40 gives 0.0625 shown as 6%, and 1
    // gives 1.072 shown as 107%. Zero comes last, after 40, so that it is a real change of the
    // slider.
    for (const auto& [value, text] : {std::pair{-40, "6%"}, {-1, "93%"}, {1, "107%"}, {40, "1600%"}, {0, "100%"}}) {
        slider.setValue(value);
        EXPECT_EQ(slider.toolTip(), text) << value;
    }
    slider.setValue(10);
    for (QvViewObservationRenderArea* view : views())
        EXPECT_DOUBLE_EQ(view->zoomScale(), 2);

    QToolBar& columns = panel->columnToolBar();
    const QList<QAction*> actions = columns.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[1]->text(), "Number of columns: 2");
    const std::vector<QvViewObservationRenderArea*> before = views();
    click(*columns.widgetForAction(actions[1]));
    ASSERT_TRUE(waitUntil([&] { return panel->viewList().columnCount() == 2; }));
    processEvents();
    // Compares pointers: the same view objects in the same order, only placed anew. The next three
    // checks show rows being filled from left to right, with view 2 starting the second row.
    EXPECT_EQ(views(), before) << "the views are kept";
    EXPECT_EQ(before[0]->y(), before[1]->y());
    EXPECT_LT(before[0]->x(), before[1]->x());
    EXPECT_GT(before[2]->y(), before[0]->y());
    EXPECT_THROW(panel->viewList().setColumnCount(0), std::logic_error);
    // In a panel 420 wide, two columns give views of about 210, and the five fill three rows of
    // some 630 in height. All are in sight, so all must get pictures.
    ASSERT_TRUE(waitUntil(
        [&] { return std::ranges::all_of(views(), [](auto* view) { return view->imageItem().hasPicture(); }); }));
    processEvents();
    screenshot(*panel, "triangulation_panel_two_columns");
}

TEST_F(TriangulationPanel, DraggedMarksMoveThePointOntoTheRayThenTriangulateItAndTheMenuPutsItBack) {
    open();
    cad::Points(controller->session()).edit(false, 0);
    ASSERT_TRUE(waitUntil([&] { return views().size() == 5; }));
    // Close enough that a screen pixel is a small part of an image pixel.
    panel->zoomSlider().setValue(40);
    processEvents();

    ASSERT_NO_FATAL_FAILURE(dragToTarget(1));
    // The mark is read from the panel's state, because a drag ends at a screen position and so
    // only near the exact mark. The point is then held against the mark that was really stored.
    const Eigen::Vector2d mark1 = panel->landmarks().itemState().landmarks[0]->observations.at(1).position;
    EXPECT_LT((mark1 - markOfTarget(1)).norm(), 0.05);
    EXPECT_LT(reprojection(1, mark1), 0.05);

    ASSERT_NO_FATAL_FAILURE(dragToTarget(3));
    const Eigen::Vector2d mark3 = panel->landmarks().itemState().landmarks[0]->observations.at(3).position;
    EXPECT_LT((pointPosition() - scene.target).norm(), 1e-3);
    // A second opinion: the linear triangulation of the very marks that the drags left, so that
    // dragging errors do not count against the panel.
    const Eigen::Vector3d linear =
        triangulateLinear({{&scene.camera(), scene.pose(1), mark1}, {&scene.camera(), scene.pose(3), mark3}});
    EXPECT_LT((pointPosition() - linear).norm(), 1e-3);
    RecordProperty("dragged_vs_truth_m", std::to_string((pointPosition() - scene.target).norm()));
    RecordProperty("dragged_vs_linear_m", std::to_string((pointPosition() - linear).norm()));
    screenshot(*panel, "triangulation_panel_triangulated");

    // "Delete all observations for this point", chosen in the crosshair's menu.
    QvViewObservationRenderArea& view = viewOf(3);
    ASSERT_NO_FATAL_FAILURE(waitForView(view));
    const QPointF at = view.viewportTransform().map(view.currentItem().crosshairs()[0]->scenePos());
    // The menu runs an event loop of its own, so requestContextMenu() does not return while it is
    // open. The choice has to be queued beforehand and is made from inside that loop.
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
        QWidget& menu = *QApplication::activePopupWidget();
        // Nothing is highlighted when the menu opens, so the third press lands on the third entry.
        // The count depends on the order of the entries.
        for (int step = 0; step < 3; ++step)
            hitKey(menu, Qt::Key_Down);
        hitKey(menu, Qt::Key_Return);
    });
    requestContextMenu(*view.viewport(), at);
    ASSERT_TRUE(waitUntil([&] { return pointPosition() == start; }));
    EXPECT_TRUE(panel->landmarks().itemState().landmarks[0]->observations.empty());
}

TEST_F(TriangulationPanel, ThePlainWheelZoomsAPhotographAndWithControlScrollsTheList) {
    open();
    cad::Points(controller->session()).edit(false, 0);
    ASSERT_TRUE(waitUntil([&] { return views().size() == 5; }));
    QvViewObservationRenderArea& first = *views().front();
    ASSERT_NO_FATAL_FAILURE(waitForView(first));
    QScrollBar& scroll = *panel->scrollArea().verticalScrollBar();
    // The first view sits at the top, so waitForView() leaves the list at 0, and the later checks
    // can tell scrolling from zooming.
    ASSERT_EQ(scroll.value(), 0);
    const double scale = first.transform().m11();
    wheel(*first.viewport(), 1);
    EXPECT_GT(first.transform().m11(), scale);
    EXPECT_TRUE(first.isUserMoved());
    EXPECT_EQ(scroll.value(), 0);
    // Turned the other way, as the list is at its top and can only move down. Had this turn zoomed
    // as well, it would have worked against the first one; the last check shows the photograph
    // still enlarged.
    wheel(*first.viewport(), -1, {}, Qt::ControlModifier);
    EXPECT_GT(scroll.value(), 0);
    EXPECT_GT(first.transform().m11(), scale);
}

/// Many photographs, as a real flight gives.
class CrowdedTriangulationPanel : public TriangulationPanel {
protected:
    CrowdedTriangulationPanel() : TriangulationPanel({.viewCount = 40}) {}
};

TEST_F(CrowdedTriangulationPanel, OnlyViewsInSightHoldPicturesAndCameraMovesThatKeepTheOrderChangeNothing) {
    makeCamera();
    open({360, 700});
    cad::Points(controller->session()).edit(false, 0);
    ASSERT_TRUE(waitUntil([&] { return views().size() == 40; }));
    // The views whose image item is active, by id, taken afresh at each call.
    const auto holding = [&] {
        std::set<std::uint64_t> ids;
        for (QvViewObservationRenderArea* view : views())
            if (view->imageItem().isActive())
                ids.insert(*view->requestedView());
        return ids;
    };
    ASSERT_TRUE(waitUntil([&] { return !holding().empty(); }));
    processEvents();
    const std::set<std::uint64_t> first = holding();
    // Views are square and at most 360 wide, so 700 of height shows parts of three at most.
    EXPECT_LE(first.size(), 3u);

    QScrollBar& scroll = *panel->scrollArea().verticalScrollBar();
    const std::uint64_t last = *views().back()->requestedView();
    scroll.setValue(scroll.maximum());
    ASSERT_TRUE(waitUntil([&] { return holding().contains(last); }));
    processEvents();
    // Pictures are not just loaded on the way down but given up again behind it, which keeps their
    // number bounded by what is in sight and not by the forty views.
    for (const std::uint64_t viewId : first)
        EXPECT_FALSE(holding().contains(viewId)) << viewId;
    EXPECT_LE(holding().size(), 3u);

    // A camera change that keeps the order touches no view.
    const std::vector<QvViewObservationRenderArea*> before = views();
    // The list is still at its end here, so a rebuild that jumped back to the top would show.
    const int position = scroll.value();
    CameraState state;
    state.projection.perspective(50, 4.0f / 3, 1, 1000);
    camera->setMatrices(state);
    processEvents();
    EXPECT_EQ(views(), before);
    EXPECT_EQ(scroll.value(), position);
}

TEST_F(TriangulationPanel, TheDockStaysClosedUntilReopenedAndGoesWithItsController) {
    cad::Points(controller->session()).edit(false, 0);
    // Created without a parent and not deleted by the test: the dock has to go when its controller
    // does, and the guarded pointer tells when that has happened.
    auto* dock = new QvCadItemTriangulationDockWidget(controller.get(), nullptr);
    const QPointer<QvCadItemTriangulationDockWidget> alive = dock;
    EXPECT_EQ(dock->windowTitle(), "Image triangulation");
    show(*dock);
    dock->close();
    EXPECT_FALSE(dock->isVisible());
    EXPECT_TRUE(dock->isClosedByUser());
    // An ordinary request to show, such as one from restoring a layout, does not undo the user's
    // closing; reopen() does.
    dock->setVisible(true);
    EXPECT_FALSE(dock->isVisible());
    dock->reopen();
    EXPECT_TRUE(dock->isVisible());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dock, &escape);
    // Left unaccepted, the key is free for others to handle.
    EXPECT_FALSE(escape.isAccepted());

    // An answer still queued when the controller goes finds nothing to write to.
    Q_EMIT dock->triangulationWidget().viewList().currentLandmarkObservationsResetAll(0);
    // Drops the test's hold on the controller with the answer still pending; the wait then runs
    // the event loop until the dock is gone.
    controller.reset();
    ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }));
}

} // namespace
