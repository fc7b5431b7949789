/// The image triangulation panel in the window: where it appears, when it shows, how it comes back, and what it does
/// to a point picked on a processed survey.
#include "app/window/triangulation_dock_opener.h"
#include "project/cloud/cloud.h"
#include "support/triangulation/observed_scene.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/cad/panel/cad_tab.h"
#include "view/cad/panel/triangulation/triangulation_dock.h"
#include "view/cad/panel/triangulation/triangulation_widget.h"
#include "view/cad/tools/points.h"
#include "view/render/renderer_registry.h"
#include "view/render/renderers/point_cloud_render.h"
#include "view/render2d/observation/view_observation_render_area.h"
#include "view/widgets/toolbar/viewer_toolbar.h"
#include "window_fixture.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include <optional>

using namespace support;

namespace {

/// The views of the panel, in the order shown.
std::vector<QvViewObservationRenderArea*> viewsOf(const QvCadItemTriangulationDockWidget& dock) {
    std::vector<QvViewObservationRenderArea*> views;
    dock.triangulationWidget().viewList().forEachView(
        [&views](QvViewObservationRenderArea& view) { views.push_back(&view); });
    return views;
}

/// The frame and client area that the first image triangulation dock to show had when it showed.
class FirstShownDock : public QObject {
public:
    FirstShownDock() { qApp->installEventFilter(this); }

    std::optional<QRect> frame;
    std::optional<QRect> client;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !client)
            if (auto* dock = qobject_cast<QvCadItemTriangulationDockWidget*>(watched); dock && dock->isWindow()) {
                frame = dock->frameGeometry();
                client = dock->geometry();
            }
        return false;
    }
};

class TriangulationDockInTheWindow : public WindowFixture {
protected:
    TriangulationDockInTheWindow() : scene(pictures.path()) {
        drawing::Point point = scene.project->geometryData()->createPoint();
        scene.project->geometryData()->addPoint(point, scene.target);
        // A project from a file, which opens on the 3D view rather than on the start page.
        scene.project->saveAs(folder.filePath("scene.qvx"));
        start({folder.filePath("scene.qvx")});
        window->resize(1200, 800);
        EXPECT_TRUE(waitUntil([&] {
            return window->project()->hasFilePath() && window->view().renderArea() &&
                   window->view().triangulationDock();
        }));
    }

    TriangulationDockOpener& opener() const { return *window->view().triangulationDock(); }
    cad::Controller& controller() const { return *window->view().cadController(); }
    QTabWidget& tabs() const { return find<QTabWidget>(window->view()); }

    QTemporaryDir pictures;
    ObservedScene scene;
};

TEST_F(TriangulationDockInTheWindow, FloatsBesideTheViewWithTheCadTabAndComesBackFromItsToolbar) {
    // Outside the CAD tab a new current item makes nothing, and showing the tab makes nothing either.
    cad::Points(controller().session()).edit(false, 0);
    processEvents();
    EXPECT_FALSE(opener().dock());
    showTab(tabs(), "CAD");
    processEvents();
    EXPECT_FALSE(opener().dock());
    settle(*window->renderArea());

    const FirstShownDock firstShown;
    cad::Points(controller().session()).edit(false, 0);
    ASSERT_TRUE(waitUntil([&] { return opener().dock() && opener().dock()->isVisible(); }));
    QvCadItemTriangulationDockWidget& dock = *opener().dock();
    EXPECT_TRUE(dock.isFloating());
    EXPECT_EQ(dock.allowedAreas(), Qt::LeftDockWidgetArea);
    QvRenderArea& view = *window->renderArea();
    const int bar = view.mainToolbarHeight();
    ASSERT_GT(bar, 0);
    // It shows in its place from its first frame, not at the screen's corner over the menus, to move there later.
    ASSERT_TRUE(firstShown.frame);
    const QRect place(view.mapToGlobal(QPoint(0, 2 * bar)), QSize(dock.width(), view.height() - 3 * bar));
    EXPECT_EQ(firstShown.frame->topLeft(), place.topLeft());
    EXPECT_EQ(firstShown.frame->size(), place.size()) << "it would change its shape right after it showed";
    EXPECT_TRUE(place.contains(*firstShown.client)) << firstShown.client->x() << ", " << firstShown.client->y();
    ASSERT_TRUE(waitUntil([&] { return dock.frameGeometry().top() == view.mapToGlobal(QPoint()).y() + 2 * bar; }));
    EXPECT_EQ(dock.frameGeometry().height(), view.height() - 3 * bar);
    EXPECT_EQ(dock.frameGeometry().left(), view.mapToGlobal(QPoint()).x());
    ASSERT_TRUE(waitUntil([&] { return viewsOf(dock).size() == 5; }));

    TriangulationToolbar& toolbar = *opener().toolbar();
    EXPECT_FALSE(toolbar.isVisible());
    EXPECT_EQ(toolbar.parentWidget(), &view);
    EXPECT_EQ(toolbar.x(), -8);
    EXPECT_EQ(toolbar.y(), view.height() / 2 - toolbar.height() / 2);
    EXPECT_EQ(toolbar.button()->toolTip(), "Show image triangulation panel");

    // Closed by the user it only hides, and the toolbar offers it again, with the CAD tab only.
    dock.close();
    ASSERT_TRUE(waitUntil([&] { return toolbar.isVisible(); }));
    EXPECT_FALSE(dock.isVisible());
    showTab(tabs(), "Point clouds");
    EXPECT_FALSE(toolbar.isVisible());
    showTab(tabs(), "CAD");
    EXPECT_TRUE(toolbar.isVisible());
    EXPECT_FALSE(dock.isVisible());
    cad::Points(controller().session()).edit(false, 0);
    processEvents();
    EXPECT_FALSE(dock.isVisible()) << "a new current item does not undo the user's close";
    click(*toolbar.button());
    ASSERT_TRUE(waitUntil([&] { return dock.isVisible(); }));
    EXPECT_FALSE(toolbar.isVisible());

    // Another tab hides the dock, and the CAD tab brings it back.
    showTab(tabs(), "Point clouds");
    EXPECT_FALSE(dock.isVisible());
    showTab(tabs(), "CAD");
    EXPECT_TRUE(dock.isVisible());

    window->resize(1000, 700);
    ASSERT_TRUE(waitUntil([&] { return toolbar.y() == view.height() / 2 - toolbar.height() / 2; }));
    EXPECT_EQ(toolbar.x(), -8);
    screenshot(*window, "triangulation_dock_synthetic");

    // A new project takes the dock and its toolbar with it.
    const QPointer<QvCadItemTriangulationDockWidget> gone = &dock;
    const QPointer<TriangulationToolbar> toolbarGone = &toolbar;
    window->setProject(MorvaneProject::create());
    ASSERT_TRUE(waitUntil([&] { return gone.isNull() && toolbarGone.isNull(); }));
}

/// On a processed survey, with the mouse.
class TriangulationOnTheBeach : public WindowFixture {
protected:
    using Hovered = cad::Controller::HoveredItem;
    using CloudHover = Hovered::Item<unsigned long long, Hovered::PointcloudPointParams>;

    void SetUp() override {
        const QString site = qEnvironmentVariable("TOLLVIK_BEACH_SITE");
        if (site.isEmpty())
            GTEST_SKIP() << "TOLLVIK_BEACH_SITE names no processed beach project";
        for (const QString& name : QDir(site).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(site).filePath(name), folder.filePath(name)));
        start({folder.filePath("site.qvx")});
        window->resize(1500, 950);
        ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath() && window->renderArea(); }));
        view = window->renderArea();
        layer = window->view().cadLayer();
        ASSERT_TRUE(layer);
        ASSERT_TRUE(waitUntil([&] { return !view->renderers().pointClouds().empty(); }));
        // The project opens on its textured mesh, and the CAD tab keeps what the view showed last: the cloud to pick
        // from is brought up through its own tab first.
        auto& tabs = find<QTabWidget>(window->view());
        showTab(tabs, "Point clouds");
        showTab(tabs, "CAD");
        ASSERT_TRUE(waitUntil([&] { return controller().isRunning() && controller().currentTool() == 1; }));
    }

    cad::Controller& controller() const { return *window->view().cadController(); }
    MorvaneGeometryData& data() const { return *window->project()->geometryData(); }
    const MorvaneImageSet& images() const { return *window->project()->imageSet(); }
    Eigen::Vector3d pointPosition() const { return data().points()[0].location.cast<double>() + data().origin(); }

    void chooseTool(const QString& text) {
        for (QToolBar* bar : window->view().cadTab()->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (action->text() == text) {
                    click(*bar->widgetForAction(action));
                    ASSERT_TRUE(
                        waitUntil([&] { return layer->cloudAggregator().point.isReady(); }, std::chrono::seconds(120)));
                    return;
                }
        FAIL() << "no tool " << text.toStdString();
    }

    /// Hovers near `at` until a cloud point is under the pointer, and clicks it.
    void pickCloud(QPointF at) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            const QPointF place = at + QPointF(attempt % 7, attempt / 7);
            const Hovered::Base* before = controller().hoveredItem().get();
            moveMouse(*view, place);
            if (waitUntil(
                    [&] {
                        const Hovered::Base* now = controller().hoveredItem().get();
                        return now != before && dynamic_cast<const CloudHover*>(now);
                    },
                    std::chrono::milliseconds(500))) {
                click(*view, place);
                return;
            }
        }
        FAIL() << "no cloud point near " << at.x() << ", " << at.y();
    }

    /// The window with the 3D view's last frame and the floating dock over it.
    void windowShot(QvCadItemTriangulationDockWidget& dock, const QString& name) {
        QImage image = screenshot(*window, name + "_grab");
        QPainter painter(&image);
        painter.drawImage(view->mapTo(window.get(), QPoint(0, 0)), view->capture());
        painter.drawImage(window->mapFromGlobal(dock.mapToGlobal(QPoint())), dock.grab().toImage());
        painter.end();
        saveScreenshot(image, name);
    }

    /// The views that see `world` inside the picture, by the scene's own cameras.
    std::set<std::uint64_t> viewsSeeing(const Eigen::Vector3d& world) const {
        std::set<std::uint64_t> seeing;
        for (const auto& [viewId, viewData] : images().bundle()->views)
            if (const std::optional<ViewCamera> camera = cameraOfView(images(), viewId);
                camera && camera->model->projectToImage(camera->pose.apply(world), false))
                seeing.insert(viewId);
        return seeing;
    }

    QvRenderArea* view = nullptr;
    QvCadLayer* layer = nullptr;
};

TEST_F(TriangulationOnTheBeach, APickedPointShowsInEveryPhotographAndFollowsItsDraggedMarks) {
    chooseTool("Draw points tool");
    ASSERT_TRUE(waitUntil([&] { return controller().currentTool() == cad::Controller::DrawPoint; }));
    pickCloud(QPointF(view->width() / 2.0 - 80, view->height() / 2.0 + 40));
    ASSERT_TRUE(waitUntil([&] { return data().points().size() == 1; }));
    const Eigen::Vector3d picked = pointPosition();

    // The edit tool makes the point current with a click on it.
    chooseTool("Edit tool");
    ASSERT_TRUE(waitUntil([&] { return controller().currentTool() == cad::Controller::Edit; }));
    const std::optional<QPointF> onScreen = view->camera().project(picked, {}, true);
    ASSERT_TRUE(onScreen);
    moveMouse(*view, *onScreen);
    ASSERT_TRUE(waitUntil(
        [&] { return view->lastMousePos() == onScreen->toPoint() && controller().hoveredItem() != nullptr; }));
    click(*view, *onScreen);
    TriangulationDockOpener& opener = *window->view().triangulationDock();
    ASSERT_TRUE(waitUntil([&] { return opener.dock() && opener.dock()->isVisible(); }));
    QvCadItemTriangulationDockWidget& dock = *opener.dock();
    QvCadItemTriangulationWidget& panel = dock.triangulationWidget();

    // Every photograph that sees the point, and no other, each with its crosshair on the projection.
    const std::set<std::uint64_t> seeing = viewsSeeing(picked);
    ASSERT_GE(seeing.size(), 3u);
    ASSERT_TRUE(waitUntil([&] { return viewsOf(dock).size() == seeing.size(); }));
    EXPECT_EQ(panel.countLabel().text(), QString("%1/%2").arg(seeing.size()).arg(images().bundle()->views.size()));
    double worst = 0;
    QScrollBar& scroll = *panel.scrollArea().verticalScrollBar();
    for (QvViewObservationRenderArea* shown : viewsOf(dock)) {
        const std::uint64_t viewId = *shown->requestedView();
        EXPECT_TRUE(seeing.contains(viewId)) << viewId;
        scroll.setValue(shown->y());
        ASSERT_TRUE(waitUntil([&] {
            return shown->imageItem().hasPicture() && shown->currentItem().crosshairs().size() == 1 &&
                   shown->currentItem().crosshairs()[0]->isVisible();
        }));
        const std::optional<ViewCamera> camera = cameraOfView(images(), viewId);
        const Eigen::Vector2d expected = camera->model->projectWithPose(camera->pose, picked);
        const QPointF at = shown->currentItem().crosshairs()[0]->scenePos();
        worst = std::max(worst, (Eigen::Vector2d(at.x(), at.y()) - expected).norm());
        EXPECT_TRUE(shown->mapToScene(shown->viewport()->rect()).boundingRect().contains(at)) << viewId;
    }
    EXPECT_LT(worst, 2.0);
    RecordProperty("worst_crosshair_offset_px", std::to_string(worst));
    scroll.setValue(0);
    ASSERT_TRUE(waitUntil([&] { return viewsOf(dock).front()->imageItem().hasPicture(); }));
    ASSERT_TRUE(waitUntilSteady(dock));
    windowShot(dock, "triangulation_dock_beach");

    // Marks dragged in three photographs to where a point 0.86 m away, mostly below, would show. Two put it there, so
    // the third crosshair is dragged aside first.
    panel.zoomSlider().setValue(20);
    processEvents();
    const Eigen::Vector3d moved = picked + Eigen::Vector3d(0.3, -0.2, -0.78);
    std::vector<ImageMark> marks;
    std::vector<double> agreements;
    const std::vector<QvViewObservationRenderArea*> shownViews = viewsOf(dock);
    for (std::size_t k = 0; k < 3; ++k) {
        QvViewObservationRenderArea* shown = shownViews[k];
        const std::uint64_t viewId = *shown->requestedView();
        scroll.setValue(shown->y());
        ASSERT_TRUE(waitUntil([&] { return shown->imageItem().hasPicture(); }));
        processEvents();
        const std::optional<ViewCamera> camera = cameraOfView(images(), viewId);
        const Eigen::Vector2d target = camera->model->projectWithPose(camera->pose, moved);
        // Each answer rebuilds the crosshairs and may refit the view.
        const auto dragToTarget = [&](const QPointF& aside) {
            const Eigen::Vector3d before = pointPosition();
            const QPointF from = shown->currentItem().crosshairs().at(0)->scenePos();
            drag(*shown->viewport(), shown->viewportTransform().map(from),
                 shown->viewportTransform().map(QPointF(target.x(), target.y())) + aside);
            ASSERT_TRUE(waitUntil([&] { return pointPosition() != before; })) << k;
            processEvents();
        };
        if (k == 2) {
            ASSERT_NO_FATAL_FAILURE(dragToTarget({30, 20}));
        }
        ASSERT_NO_FATAL_FAILURE(dragToTarget({}));
        const auto& observations = panel.landmarks().itemState().landmarks.at(0)->observations;
        ASSERT_TRUE(observations.contains(viewId));
        marks.push_back({camera->model.get(), camera->pose, observations.at(viewId).position});
        if (marks.size() >= 2)
            agreements.push_back((pointPosition() - triangulateLinear(marks)).norm());
    }
    ASSERT_EQ(agreements.size(), 2u);
    EXPECT_LT(agreements[0], 1e-3);
    EXPECT_LT(agreements[1], 1e-3);
    RecordProperty("two_marks_vs_linear_m", std::to_string(agreements[0]));
    RecordProperty("three_marks_vs_linear_m", std::to_string(agreements[1]));
    RecordProperty("vs_intended_m", std::to_string((pointPosition() - moved).norm()));
    ASSERT_TRUE(waitUntilSteady(dock));
    windowShot(dock, "triangulation_dock_beach_moved");
}

} // namespace
