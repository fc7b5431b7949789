/// The view of the current CAD item in one photograph, driven with the mouse as a user drives it.
#include "support/gui/gui.h"
#include "support/triangulation/observed_scene.h"
#include "view/render2d/observation/view_observation_render_area.h"

#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

using namespace support;
using QvViewObservationRenderUtility::CurrentCadItem;
using Landmark = QvViewObservationRenderAreaLandmark;

namespace {

/// What the view tells, in the order told.
struct Reports {
    // names, offsets and views grow together, so one index reads the same report in all three. An
    // offset is the index of the vertex in the line.
    std::vector<std::string> names;
    std::vector<std::size_t> offsets;
    std::vector<std::size_t> views;
    // Filled by "updated" alone, so its indices match those of names only while no other kind of
    // report has come.
    std::vector<QPointF> positions;

    // The lambdas hold `this` and stay connected as long as the view lives. A Reports must
    // therefore not be copied or moved, and the view must not emit once it is gone.
    explicit Reports(QvViewObservationRenderArea& view) {
        using View = QvViewObservationRenderArea;
        QObject::connect(&view, &View::currentLandmarkObservationsUpdated,
                         [this](std::size_t offset, std::size_t viewId, QPointF position) {
                             record("updated", offset, viewId);
                             positions.push_back(position);
                         });
        QObject::connect(&view, &View::currentLandmarkObservationsReset,
                         [this](std::size_t offset, std::size_t viewId) { record("reset", offset, viewId); });
        QObject::connect(&view, &View::currentLandmarkObservationsResetOther,
                         [this](std::size_t offset, std::size_t viewId) { record("reset_other", offset, viewId); });
        // This signal and the next carry no view, as they concern the vertex in all views;
        // kUndefinedId keeps the lists equally long.
        QObject::connect(&view, &View::currentLandmarkObservationsResetAll,
                         [this](std::size_t offset) { record("reset_all", offset, kUndefinedId); });
        QObject::connect(&view, &View::currentLandmarkObservationsConfirm,
                         [this](std::size_t offset) { record("confirm", offset, kUndefinedId); });
    }

    void record(const std::string& name, std::size_t offset, std::size_t viewId) {
        names.push_back(name);
        offsets.push_back(offset);
        views.push_back(viewId);
    }
};

// Holds a scene with several photographs, the state of the current item and the view that shows
// it. A test calls makeLine(), adjusts the state, then calls open(), and after later changes to
// the state rebuild(). The view keeps a pointer to the state, so the tests change it in place.
class ObservationView : public testing::Test {
protected:
    static constexpr std::uint64_t kShown = 1;

    /// Three vertices about the target, 2 m apart, projected into every view as the triangulation panel does.
    void makeLine(bool closed = false, std::int64_t current = 0) {
        state.landmarks.clear();
        for (int i = 0; i < 3; ++i) {
            // The offsets from the target are (-2, 0), (0, 1) and (2, 0), so the middle vertex
            // stands off the line between the other two.
            drawing::Vertex vertex(Eigen::Vector3f(float(2 * i - 2), float(i % 2), 0));
            vertex.uid = i;
            state.landmarks.push_back(
                std::make_shared<Landmark>(Landmark::Key{1, 7, std::uint64_t(i)}, vertex, scene.target));
        }
        state.closed = closed;
        // The index of the current vertex, or -1 for none.
        state.currentIndex = current;
        project();
    }

    // Has to run again after a landmark's position changes, since the projections are stored and
    // not derived when read.
    void project() {
        for (const auto& landmark : state.landmarks) {
            landmark->projections.clear();
            for (const auto& [viewId, pose] : scene.project->imageSet()->bundle()->poses) {
                Landmark::ProjectedObservation projection;
                // The position is filled in even where the projection is not enabled: a vertex out
                // of the picture still gives its segments a direction.
                projection.position = scene.pixelOf(viewId, landmark->position);
                projection.enabled = scene.camera().projectToImage(pose.apply(landmark->position), false);
                landmark->projections[viewId] = projection;
            }
        }
    }

    /// Shows view `viewId` and waits until its picture and its crosshairs are there.
    QvViewObservationRenderArea& open(std::uint64_t viewId = kShown, bool withPicture = true) {
        view = std::make_unique<QvViewObservationRenderArea>(scene.project, &state);
        view->resize(320, 320);
        // The picture is read only when the view is painted, so the widget must be on the screen
        // before the wait below can succeed.
        show(*view);
        view->setView(viewId);
        view->viewport()->update();
        // Pass withPicture as false for a view whose picture cannot be read, or the wait can only
        // time out. It is an EXPECT because an ASSERT cannot return from a function that gives
        // back a reference.
        EXPECT_TRUE(waitUntil([&] {
            return view->shownView() == viewId && (!withPicture || view->imageItem().hasPicture()) &&
                   view->currentItem().crosshairs().size() == state.landmarks.size();
        }));
        processEvents();
        return *view;
    }

    // The index is that of the landmark. Fetch the item again after rebuild() instead of keeping
    // the reference.
    CurrentCadItem::CrosshairItem& crosshair(std::size_t index) const {
        return *view->currentItem().crosshairs().at(index);
    }

    /// Where a scene point lies on the viewport.
    QPointF onScreen(const QPointF& scenePoint) const { return view->viewportTransform().map(scenePoint); }
    QPointF onScreen(const CurrentCadItem::CrosshairItem& item) const { return onScreen(item.scenePos()); }
    QRectF visibleScene() const { return view->mapToScene(view->viewport()->rect()).boundingRect(); }
    QWidget& viewport() const { return *view->viewport(); }

    /// Rebuilds the items from the state, as the panel has them do after every edit.
    void rebuild() {
        view->updateCurrentLandmarks();
        processEvents();
    }

    // The order of the members matters: the scene needs the path of the folder, and the view,
    // declared last, is destroyed before the state and the scene it uses.
    QTemporaryDir folder;
    // View 3 keeps its camera but has no picture to read.
    ObservedScene scene{folder.path(), {.missingPictures = {3}}};
    ItemState state;
    std::unique_ptr<QvViewObservationRenderArea> view;
};

TEST_F(ObservationView, ShowsEachVertexAtItsObservationElseAtAProjectionThatMayBeShown) {
    makeLine();
    // The observation wins over the projection that makeLine() stored for the same view.
    state.landmarks[0]->observations[kShown].position = {100.25, 120.5};
    // Without an observation, a projection that is not enabled leaves nothing to show, so this
    // crosshair is hidden.
    state.landmarks[2]->projections[kShown].enabled = false;
    open();
    EXPECT_EQ(crosshair(0).pos(), QPointF(100.25, 120.5));
    EXPECT_TRUE(crosshair(0).isObservation());
    const Eigen::Vector2d projected = state.landmarks[1]->projections[kShown].position;
    EXPECT_EQ(crosshair(1).pos(), QPointF(projected.x(), projected.y()));
    EXPECT_FALSE(crosshair(1).isObservation());
    EXPECT_TRUE(crosshair(1).isVisible());
    EXPECT_FALSE(crosshair(2).isVisible());
    // Rings mark the current vertex only.
    const auto rings = [](const QGraphicsItem& item) {
        return std::ranges::count_if(item.childItems(),
                                     [](QGraphicsItem* child) { return child->type() == QGraphicsEllipseItem::Type; });
    };
    EXPECT_EQ(rings(crosshair(0)), 3);
    EXPECT_EQ(rings(crosshair(1)), 0);
    state.currentIndex = -1;
    rebuild();
    EXPECT_EQ(rings(crosshair(0)), 0);
    // The crosshairs keep their size on the screen whatever the zoom.
    const auto widthOnScreen = [&] {
        // The device transform includes what the item does to undo the zoom, so this is the width
        // in screen pixels.
        return crosshair(1).deviceTransform(view->viewportTransform()).mapRect(crosshair(1).boundingRect()).width();
    };
    const double before = widthOnScreen();
    const double scale = view->transform().m11();
    wheel(viewport(), 1, onScreen(crosshair(1)));
    // One wheel step scales by 1.1, which shows that the zoom did change while the crosshair did
    // not.
    EXPECT_NEAR(view->transform().m11(), 1.1 * scale, 1e-6);
    EXPECT_NEAR(widthOnScreen(), before, 1e-9);
    screenshot(*view, "observation_view");
}

TEST_F(ObservationView, ADraggedCrosshairReportsWhereItWasDroppedWithinThePicture) {
    makeLine();
    open();
    Reports reports(*view);
    const QPointF start = crosshair(1).pos();
    const QPointF from = onScreen(crosshair(1));

    // A press and a release in place report nothing.
    click(viewport(), from);
    processEvents();
    EXPECT_TRUE(reports.names.empty());

    press(viewport(), from);
    moveMouse(viewport(), from + QPointF(10, 5));
    moveMouse(viewport(), from + QPointF(30, -20));
    // During a drag the other crosshairs fade to half and the reset buttons are hidden; the
    // opacity comes back on release.
    EXPECT_EQ(crosshair(0).opacity(), 0.5);
    EXPECT_EQ(crosshair(1).opacity(), 1.0);
    for (QGraphicsItem* child : view->currentItem().childItems()) {
        if (dynamic_cast<CurrentCadItem::ResetButtonItem*>(child)) {
            EXPECT_FALSE(child->isVisible());
        }
    }
    release(viewport(), from + QPointF(30, -20));
    // The two moves and the release make a single report, which may arrive only after the release
    // has been handled.
    ASSERT_TRUE(waitUntil([&] { return reports.names.size() == 1; }));
    EXPECT_EQ(reports.names[0], "updated");
    EXPECT_EQ(reports.offsets[0], 1u);
    EXPECT_EQ(reports.views[0], kShown);
    const double scale = view->transform().m11();
    // A distance on the screen divided by the scale is a distance in the picture: at a scale of 2,
    // 30 to the right and 20 up would be 15 and 10. The tolerance is one screen pixel.
    const QPointF expected = start + QPointF(30, -20) / scale;
    EXPECT_NEAR(reports.positions[0].x(), expected.x(), 1 / scale);
    EXPECT_NEAR(reports.positions[0].y(), expected.y(), 1 / scale);
    EXPECT_EQ(crosshair(0).opacity(), 1.0);
    // The view only reports: the state, and so the crosshair once rebuilt, is the panel's to change.
    rebuild();
    // No observation was stored, so the rebuilt crosshair is back at its projection.
    EXPECT_EQ(crosshair(1).pos(), start);

    // Dragged beyond the picture, it stops at the border and shows that it may not go further.
    view->setZoomScale(0.25);
    processEvents();
    const QPointF edgeward = onScreen(crosshair(1));
    // Same height as the crosshair and far to the left of the picture, so only x should be
    // limited.
    const QPointF outside = onScreen(QPointF(-300, start.y()));
    press(viewport(), edgeward);
    moveMouse(viewport(), (edgeward + outside) / 2);
    moveMouse(viewport(), outside);
    EXPECT_EQ(crosshair(1).cursor().shape(), Qt::ForbiddenCursor);
    release(viewport(), outside);
    ASSERT_TRUE(waitUntil([&] { return reports.names.size() == 2; }));
    EXPECT_EQ(reports.offsets[1], 1u);
    // Pixel centres have whole coordinates, so the left border of the picture is at -0.5 and not
    // at 0.
    EXPECT_EQ(reports.positions[1].x(), -0.5);
    EXPECT_NEAR(reports.positions[1].y(), start.y(), 2 / view->transform().m11());
}

TEST_F(ObservationView, ReadsThePictureOnlyWhenPaintedAndGivesItBackOutOfSight) {
    makeLine();
    view = std::make_unique<QvViewObservationRenderArea>(scene.project, &state);
    int loads = 0;
    // Active without a picture is the state in which one has been asked for but has not arrived,
    // so each such change counts as one load.
    QObject::connect(&view->imageItem(), &QvViewObservationRenderUtility::ViewImageItem::changed, [&] {
        if (view->imageItem().isActive() && !view->imageItem().hasPicture())
            ++loads;
    });
    view->setView(kShown);
    // Setting the same view twice must not lead to a second load.
    view->setView(kShown);
    processEvents();
    EXPECT_FALSE(view->imageItem().isActive()); // not painted yet
    view->resize(300, 300);
    show(*view);
    ASSERT_TRUE(waitUntil([&] { return view->imageItem().hasPicture(); }));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(view->imageItem().boundingRect(), QRectF(-0.5, -0.5, ObservedScene::kWidth, ObservedScene::kHeight));

    Reports reports(*view);
    view->hide();
    // Hiding comes first, as the release applies to a hidden view. It gives up the picture and the
    // shown view, but not the choice of view.
    view->releaseIfHidden();
    EXPECT_FALSE(view->imageItem().isActive());
    EXPECT_FALSE(view->shownView());
    view->show();
    // No setView() is needed: the first paint after showing reads the picture of the chosen view
    // again.
    ASSERT_TRUE(waitUntil([&] { return view->imageItem().hasPicture(); }));
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(reports.names.empty());

    // A picture that cannot be read leaves a faint placeholder of the camera's size.
    view->setView(3);
    view->viewport()->update();
    // For a picture that cannot be read, the end of the attempt shows as the item turning
    // inactive, so waiting for hasPicture() would never end well.
    ASSERT_TRUE(waitUntil([&] { return view->shownView() == 3u && !view->imageItem().isActive(); }));
    processEvents();
    const QList<QGraphicsItem*> children = view->imageItem().childItems();
    ASSERT_EQ(children.size(), 1);
    ASSERT_EQ(children[0]->type(), QGraphicsRectItem::Type);
    EXPECT_EQ(children[0]->opacity(), 0.125);
    EXPECT_EQ(children[0]->boundingRect(), QRectF(-0.5, -0.5, ObservedScene::kWidth, ObservedScene::kHeight));

    // Without a camera there is no size to hold the place of the missing picture.
    scene.project->imageSet()->metadata(3)->setEnabled(false);
    // View 3 is already set, so going by way of view 2 makes the next call a real change.
    view->setView(2);
    view->setView(3);
    view->viewport()->update();
    ASSERT_TRUE(waitUntil([&] { return view->shownView() == 3u && !view->imageItem().isActive(); }));
    processEvents();
    EXPECT_FALSE(view->camera());
    EXPECT_TRUE(view->imageItem().childItems().isEmpty());
}

TEST_F(ObservationView, FramesTheCurrentVertexCloserByTheZoomScaleUntilTheUserZooms) {
    makeLine();
    open();
    const QRectF plain = visibleScene();
    EXPECT_TRUE(plain.contains(crosshair(0).pos()));
    // At least a tenth of the picture around the vertex.
    EXPECT_GE(std::min(plain.width(), plain.height()), 0.1 * ObservedScene::kHeight);
    // Less than half the picture is visible, so the view did close in on the vertex.
    EXPECT_LT(plain.width(), ObservedScene::kWidth / 2.0);

    view->setZoomScale(2);
    processEvents();
    const QRectF closer = visibleScene();
    // Twice the zoom scale shows half the width and height. The 2% leave room for rounding to
    // whole screen pixels.
    EXPECT_NEAR(closer.width(), plain.width() / 2, plain.width() * 0.02);
    EXPECT_NEAR(closer.height(), plain.height() / 2, plain.height() * 0.02);
    EXPECT_NEAR(closer.center().x(), crosshair(0).pos().x(), 1);
    EXPECT_NEAR(closer.center().y(), crosshair(0).pos().y(), 1);

    // After a wheel zoom a rebuild leaves the view where the user put it, as long as the vertex stays in sight.
    wheel(viewport(), -2, onScreen(crosshair(0)) + QPointF(20, 0));
    EXPECT_TRUE(view->isUserMoved());
    const QRectF chosen = visibleScene();
    // Moves the current vertex by 3 pixels, enough to shift the frame if the rebuild centred on it
    // again.
    state.landmarks[0]->observations[kShown].position =
        Eigen::Vector2d(crosshair(0).pos().x() + 3, crosshair(0).pos().y());
    rebuild();
    EXPECT_EQ(visibleScene(), chosen);
    // The scale is already 2, yet setting it again ends the user's own zoom and frames the vertex
    // anew.
    view->setZoomScale(2);
    processEvents();
    EXPECT_FALSE(view->isUserMoved());
    EXPECT_NEAR(visibleScene().width(), closer.width(), closer.width() * 0.02);
}

TEST_F(ObservationView, MenusAndButtonsOfferWhatTheObservationsAllow) {
    makeLine();
    // Vertex 0 is observed here only, vertex 1 here and in view 2, vertex 2 only in views 0 and 2.
    state.landmarks[0]->observations[kShown].position = {300, 250};
    state.landmarks[1]->observations[kShown].position = {420, 260};
    state.landmarks[1]->observations[2].position = {400, 300};
    state.landmarks[2]->observations[0].position = {400, 300};
    state.landmarks[2]->observations[2].position = {410, 300};
    open();

    struct Case {
        std::size_t vertex;
        // One flag for each entry in menu order, separators left out: this observation, the
        // others, all, confirm.
        std::vector<bool> enabled;
    };
    for (const auto& [vertex, enabled] :
         {Case{0, {true, false, true, true}}, Case{1, {true, true, true, true}}, Case{2, {false, false, true, true}}}) {
        // The caller owns the menu, which is only inspected here and never opened.
        const std::unique_ptr<QMenu> menu = crosshair(vertex).makeContextMenu();
        std::vector<bool> found;
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) {
                found.push_back(action->isEnabled());
                texts << action->text();
            }
        // Vertex 2 has two observations elsewhere, yet deleting the others is disabled for it:
        // that entry needs an observation in the shown view to keep.
        EXPECT_EQ(found, enabled) << vertex;
        EXPECT_EQ(texts, QStringList({"Delete this observation", "Delete other observations for this point",
                                      "Delete all observations for this point",
                                      "Confirm position and delete all observations for this point"}));
    }

    std::vector<CurrentCadItem::ResetButtonItem*> buttons;
    for (QGraphicsItem* child : view->currentItem().childItems())
        if (auto* button = dynamic_cast<CurrentCadItem::ResetButtonItem*>(child))
            buttons.push_back(button);
    // One button for each vertex, in the order of the vertices, so buttons[2] belongs to vertex 2.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[0]->isActive());
    EXPECT_EQ(buttons[0]->toolTip(), "Delete this observation");
    EXPECT_FALSE(buttons[2]->isActive());
    EXPECT_EQ(buttons[2]->toolTip(), "Has observations on other images");
    const auto disc = [](const CurrentCadItem::ResetButtonItem& button) {
        // Relies on the disc being the first child of the button; the cast is not checked.
        return static_cast<QGraphicsEllipseItem*>(button.childItems().at(0))->brush().color();
    };
    EXPECT_EQ(disc(*buttons[0]), QColor(Qt::red));
    EXPECT_EQ(disc(*buttons[2]), QColor(Qt::gray));

    Reports reports(*view);
    // The grey button does nothing; the red one deletes its observation.
    const auto buttonCentre = [&](const CurrentCadItem::ResetButtonItem& button) {
        // The button is drawn up and to the right of its own origin, so the click aims at (12,
        // -12) in its coordinates, mapped to the screen.
        return button.deviceTransform(view->viewportTransform()).map(QPointF(12, -12));
    };
    click(viewport(), buttonCentre(*buttons[2]));
    processEvents();
    EXPECT_TRUE(reports.names.empty());
    click(viewport(), buttonCentre(*buttons[0]));
    ASSERT_TRUE(waitUntil([&] { return reports.names.size() == 1; }));
    EXPECT_EQ(reports.names[0], "reset");
    EXPECT_EQ(reports.offsets[0], 0u);
    EXPECT_EQ(reports.views[0], kShown);

    // The real menu, worked with the keys: the second entry of vertex 0 is disabled and skipped.
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
        QWidget& menu = *QApplication::activePopupWidget();
        // The first press goes to entry one, the second passes over the disabled entry two to
        // entry three, which deletes all observations.
        hitKey(menu, Qt::Key_Down);
        hitKey(menu, Qt::Key_Down);
        hitKey(menu, Qt::Key_Return);
    });
    // The click on the red button only sent a report, so vertex 0 still has its observation and
    // its menu is as checked above.
    requestContextMenu(viewport(), onScreen(crosshair(0)));
    ASSERT_TRUE(waitUntil([&] { return reports.names.size() == 2; }));
    EXPECT_EQ(reports.names[1], "reset_all");
    EXPECT_EQ(reports.offsets[1], 0u);
}

TEST_F(ObservationView, ResetsNeedAShownViewButResettingAllDoesNot) {
    makeLine();
    view = std::make_unique<QvViewObservationRenderArea>(scene.project, &state);
    Reports reports(*view);
    // No view has been set. A reset or a change would have to name the view it applies to, so both
    // are dropped; the last two signals need only the vertex and go through.
    Q_EMIT view->currentItem().observationReset(0);
    Q_EMIT view->currentItem().observationChanged(0, {1, 2});
    Q_EMIT view->currentItem().observationResetAll(1);
    Q_EMIT view->currentItem().observationConfirm(2);
    processEvents();
    EXPECT_EQ(reports.names, (std::vector<std::string>{"reset_all", "confirm"}));
}

/// The two ends of each segment of the line.
std::vector<std::pair<QPointF, QPointF>> segmentsOf(const CurrentCadItem& item) {
    std::vector<std::pair<QPointF, QPointF>> segments;
    for (QGraphicsItem* child : item.childItems())
        if (dynamic_cast<CurrentCadItem::LineItem*>(child)) {
            // The path is the first child of the line item; the cast relies on that.
            const QPainterPath path = static_cast<QGraphicsPathItem*>(child->childItems().at(0))->path();
            // Each segment takes two path elements, a move to its start and a line to its end,
            // hence the step of two. An empty path gives no segments.
            for (int i = 0; i + 1 < path.elementCount(); i += 2)
                segments.emplace_back(path.elementAt(i), path.elementAt(i + 1));
        }
    return segments;
}

TEST_F(ObservationView, TheLineRunsToTheBorderTowardsAVertexOutOfThePicture) {
    // No vertex is current, so the frame does not depend on the one that is moved away.
    makeLine(false, -1);
    const QRectF image(-0.5, -0.5, ObservedScene::kWidth, ObservedScene::kHeight);
    const auto onBorder = [&image](const QPointF& point) {
        return std::abs(point.x() - image.left()) < 1e-6 || std::abs(point.x() - image.right()) < 1e-6 ||
               std::abs(point.y() - image.top()) < 1e-6 || std::abs(point.y() - image.bottom()) < 1e-6;
    };
    // The middle vertex lies on the ground 60 m away, in front of the camera but out of the picture.
    auto& middle = *state.landmarks[1];
    middle.position = scene.target + Eigen::Vector3d(0, 60, 0);
    project();
    ASSERT_FALSE(middle.projections[kShown].enabled);
    open();
    ASSERT_FALSE(crosshair(1).isVisible());
    const auto segments = segmentsOf(view->currentItem());
    ASSERT_EQ(segments.size(), 2u);
    for (const auto& [from, to] : segments) {
        // Each segment starts at its visible vertex, so the second one runs from vertex 2 back
        // towards vertex 1.
        EXPECT_TRUE(crosshair(0).pos() == from || crosshair(2).pos() == from);
        EXPECT_TRUE(onBorder(to)) << to.x() << ", " << to.y();
    }
    // Closed, the outline also joins the last vertex to the first.
    state.closed = true;
    rebuild();
    // The added segment joins vertices 2 and 0, both in the picture.
    EXPECT_EQ(segmentsOf(view->currentItem()).size(), 3u);

    // Behind the camera, far enough that the first step already leaves the picture: no segment towards it.
    state.closed = false;
    const multiview::Pose3& pose = scene.pose(kShown);
    // Starts at the camera centre and goes 1e7 directly away from the target, so the vertex lies
    // on the line of sight extended backwards.
    middle.position = pose.center() + 1e7 * (pose.center() - scene.target).normalized();
    project();
    rebuild();
    // Both segments of the open line end at the middle vertex, so neither is left.
    EXPECT_TRUE(segmentsOf(view->currentItem()).empty());
}

} // namespace
